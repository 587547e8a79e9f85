// The volume calculators in their windows: reached from the volume menu, worked from the
// keyboard, opened afresh after leaving. What they compute is played in examples/volumes.txt.
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "shell/start.h"
#include "support/gui_support.h"

using namespace guitest;

namespace {

// Opens a volume screen the way the user does: main menu, volume menu, its button.
QWidget *openVolumeScreen(const QString &button, const QString &name) {
    // Label14 on the start window opens the volume menu, titled 体积计算; the screen is then found by
    // the name passed in rather than taken from the click, so that name must match the screen the
    // button opens.
    click(hanhai::shell::openStartWindow(), QStringLiteral("Label14"));
    click(window(QStringLiteral("体积计算")), button);
    return window(name);
}

}  // namespace

class VolumeScreens : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls cleanup after every test function, so closing all windows here lets each test
    // start again from the start window.
    void cleanup() { closeAll(); }

    // Each row pairs a volume menu button with the name of the window it must open; Command1 to
    // Command8 each appear once.
    void eachOpensFromItsButtonWithTheFocusInItsFirstSize_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("name");
        QTest::newRow("cylinder") << "Command1" << "圆柱体体积计算";
        QTest::newRow("cone") << "Command2" << "圆锥体体积计算";
        QTest::newRow("torus") << "Command3" << "圆环体积计算";
        QTest::newRow("cuboid") << "Command4" << "方形体计算";
        QTest::newRow("tube") << "Command5" << "圆筒体积计算";
        QTest::newRow("sphere") << "Command6" << "球体体积计算";
        QTest::newRow("frustum") << "Command7" << "圆台体积计算";
        QTest::newRow("cap") << "Command8" << "球冠体积计算";
    }
    // Comparing the whole list of open window names shows that opening a screen leaves only that
    // screen open, with neither the start window nor the volume menu still shown.
    void eachOpensFromItsButtonWithTheFocusInItsFirstSize() {
        QFETCH(QString, button);
        QFETCH(QString, name);
        QWidget *w = openVolumeScreen(button, name);
        QVERIFY(w);
        QCOMPARE(openWindowNames(), QStringList{name});
        QCOMPARE(w->focusWidget(), w->findChild<QWidget *>(QStringLiteral("Text1")));
        QVERIFY(w->findChild<QWidget *>(QStringLiteral("Frame1")));  // the drawing
        QCOMPARE(text(w, QStringLiteral("Label10")), QStringLiteral("计算结果数据小数位数"));
    }

    // Return in Text1 must work as the calculate button does; with only Text1 filled, the sphere
    // screen has enough to show a result in Text3.
    void enterComputesAsTheCalculateButtonDoes() {
        Messages messages;
        QWidget *w = openVolumeScreen(QStringLiteral("Command6"), QStringLiteral("球体体积计算"));
        QLineEdit *d = control<QLineEdit>(w, QStringLiteral("Text1"));
        d->setFocus();
        QTest::keyClicks(d, QStringLiteral("1000"));
        QTest::keyClick(d, Qt::Key_Return);
        QCOMPARE(text(w, QStringLiteral("Text3")), QStringLiteral("0.523598775666667"));
        // with a button focused, Enter presses that button instead
        auto *clear = control<QPushButton>(w, QStringLiteral("Command1"));
        // Once Command1 holds the focus, the same Return key clears both Text1 and Text3 instead
        // of calculating again.
        clear->setFocus();
        QTest::keyClick(clear, Qt::Key_Return);
        QCOMPARE(text(w, QStringLiteral("Text1")), QString());
        QCOMPARE(text(w, QStringLiteral("Text3")), QString());
        QVERIFY(messages.texts.isEmpty());
    }

    // With only Text2 filled, the cylinder's calculation stops at its message, and Text3 staying
    // empty shows that no partial result is written.
    void aMessageStopsTheCalculation() {
        Messages messages;
        QWidget *w = openVolumeScreen(QStringLiteral("Command1"), QStringLiteral("圆柱体体积计算"));
        type(w, QStringLiteral("Text2"), QStringLiteral("1000"));
        click(w, QStringLiteral("Command2"));
        QCOMPARE(messages.takeOne(), QStringLiteral("输入的半径R有误"));
        QCOMPARE(text(w, QStringLiteral("Text3")), QString());
    }

    // Clear empties all four fields, including Text4 that Option1 filled, yet leaves Option1
    // checked; leaving by Command6 and coming back through Command7 finds Option4 checked, so a
    // reopened screen starts from its design.
    void clearKeepsTheOptionAndReopeningRestoresTheDesign() {
        QWidget *w = openVolumeScreen(QStringLiteral("Command7"), QStringLiteral("圆台体积计算"));
        type(w, QStringLiteral("Text1"), QStringLiteral("1000"));
        type(w, QStringLiteral("Text2"), QStringLiteral("500"));
        type(w, QStringLiteral("Text3"), QStringLiteral("1000"));
        click(w, QStringLiteral("Option1"));
        QCOMPARE(text(w, QStringLiteral("Text4")), QStringLiteral("0.5"));
        click(w, QStringLiteral("Command1"));
        for (const char *f : {"Text1", "Text2", "Text3", "Text4"}) QCOMPARE(text(w, QString::fromUtf8(f)), QString());
        QVERIFY(control<QRadioButton>(w, QStringLiteral("Option1"))->isChecked());
        click(w, QStringLiteral("Command6"));
        QCOMPARE(openWindowNames(), QStringList{QStringLiteral("体积计算")});
        click(window(QStringLiteral("体积计算")), QStringLiteral("Command7"));
        w = window(QStringLiteral("圆台体积计算"));
        QVERIFY(control<QRadioButton>(w, QStringLiteral("Option4"))->isChecked());
    }
};

// QTEST_MAIN supplies main(), which creates the application and runs every private slot; the moc
// include is needed because Q_OBJECT sits in this .cpp file.
QTEST_MAIN(VolumeScreens)
#include "gui_volume_screens.moc"
