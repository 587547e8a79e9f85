// The solid weight calculators in their windows: reached from the weight menu with the density
// of steel in their note, and the cylinder's count kept by clear but not by leaving. What they
// compute is played in examples/weights.txt.
#include "shell/start.h"
#include "support/gui_support.h"

using namespace guitest;

namespace {

// Opens a weight screen the way the user does: main menu, weight menu, its button.
QWidget *openWeightScreen(const QString &button, const QString &name) {
    click(hanhai::shell::openStartWindow(), QStringLiteral("Label3"));
    click(window(QStringLiteral("重量计算")), button);
    return window(name);
}

}  // namespace

class SolidWeightScreens : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { closeAll(); }

    void eachOpensFromTheWeightMenuAndReturnsToIt_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("name");
        QTest::newRow("cylinder") << "Command10" << "圆柱体重量计算";
        QTest::newRow("tube") << "Command6" << "圆筒重量计算";
        QTest::newRow("frustum") << "Command7" << "圆台重量计算";
        QTest::newRow("sphere") << "Command11" << "球体重量计算";
        QTest::newRow("cap") << "Command12" << "球冠重量计算";
    }
    void eachOpensFromTheWeightMenuAndReturnsToIt() {
        QFETCH(QString, button);
        QFETCH(QString, name);
        QWidget *w = openWeightScreen(button, name);
        QVERIFY(w);
        QCOMPARE(text(w, QStringLiteral("Label7")), QStringLiteral("钢的密度为7.85*10**3  kg/m**3"));
        click(w, QStringLiteral("Command6"));
        QCOMPARE(openWindowNames(), QStringList{QStringLiteral("重量计算")});
    }

    void cylinderClearKeepsTheCountUntilReopened() {
        QWidget *w = openWeightScreen(QStringLiteral("Command10"), QStringLiteral("圆柱体重量计算"));
        type(w, QStringLiteral("Text1"), QStringLiteral("100"));
        type(w, QStringLiteral("Text4"), QStringLiteral("7"));
        click(w, QStringLiteral("Command1"));
        QCOMPARE(text(w, QStringLiteral("Text1")), QString());
        QCOMPARE(text(w, QStringLiteral("Text4")), QStringLiteral("7"));
        click(w, QStringLiteral("Command6"));
        click(window(QStringLiteral("重量计算")), QStringLiteral("Command10"));
        QCOMPARE(text(window(QStringLiteral("圆柱体重量计算")), QStringLiteral("Text4")), QStringLiteral("1"));
    }
};

QTEST_MAIN(SolidWeightScreens)
#include "gui_weight_screens.moc"
