// The start of the program: the one place that knows every screen hands the table to the shell
// and opens the main menu.
#include <QApplication>

#include "app/screens.h"
#include "shell/ui/look.h"
#include "shell/start.h"

namespace hanhai::shell {

QWidget *openStartWindow() {
    installScreens(app::screens());
    QApplication::setWindowIcon(look::programIcon());  // message boxes too
    return openScreen(QStringLiteral("主菜单"));
}

}  // namespace hanhai::shell
