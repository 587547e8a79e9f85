// The two cabin ventilation screens through their real windows, opened from the ventilation
// menu: what they open with, the way the focus goes and the way back. What they calculate is
// in tests/ventilation/examples/cabins.txt.
#include <QApplication>
#include <QRadioButton>

#include "shell/start.h"
#include "support/gui_support.h"

using namespace guitest;

namespace {

const QString kRegular = QStringLiteral("舱室通风风量计算");

QWidget *openCabin(const QString &screen) {
    click(hanhai::shell::openStartWindow(), QStringLiteral("Label18"));
    click(window(QStringLiteral("通风风量计算")), screen == kRegular ? QStringLiteral("Label3") : QStringLiteral("Label4"));
    return window(screen);
}

}  // namespace

class Cabin : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { closeAll(); }

    void tabsDownEachColumnOfInputsAndBackReopensTheMainMenu_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("inputs");  // in screen order: the left column, then the right one
        QTest::newRow("regular") << kRegular << QStringLiteral("规则舱室通风风量计算")
                                 << QStringList{"Text1", "Text2", "Text3", "Text4", "Text6"};
        QTest::newRow("irregular") << QStringLiteral("不舱室通风风量计算") << QStringLiteral("不规则舱室通风风量计算")
                                   << QStringList{"Text1", "Text3", "Text4", "Text6"};
    }
    void tabsDownEachColumnOfInputsAndBackReopensTheMainMenu() {
        QFETCH(QString, screen);
        QFETCH(QString, title);
        QFETCH(QStringList, inputs);
        QWidget *w = openCabin(screen);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), title);
        QCOMPARE(text(w, "Label1"), title);
        QVERIFY(!w->findChild<QRadioButton *>());  // always two decimals
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Text1"));
        for (const QString &f : inputs.mid(1) + QStringList{"Command2", "Command1", "Text5", "Text7", "Command6", "Command7"}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), f);
        }
        type(w, "Text1", "5000");
        click(w, "Command6");
        QCOMPARE(openWindowNames(), QStringList{QStringLiteral("主菜单")});
    }
};

QTEST_MAIN(Cabin)
#include "gui_cabin.moc"
