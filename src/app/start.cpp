// The start of the program: the one place that knows every screen hands the table to the shell,
// makes the record of the session (it lives as long as the program), and opens the main menu.
#include <QApplication>

#include "app/screens.h"
#include "shell/ui/look.h"
#include "shell/ui/session_record.h"
#include "shell/start.h"

namespace hanhai::shell {

QWidget *openStartWindow() {
    installScreens(app::screens());
    if (!sessionRecord()) installRecord(new SessionRecord(Record::kLimit, qApp));
    QApplication::setWindowIcon(look::programIcon());  // message boxes too
    return openScreen(QStringLiteral("主菜单"));
}

}  // namespace hanhai::shell
