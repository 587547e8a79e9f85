// The scientific calculator through its real window: keys clicked and typed, the display read.
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "shell/start.h"
#include "support/gui_support.h"
#include "tools/ui/calculator_screen.h"

using namespace guitest;

namespace {

// The calculator's window title, also used to find its window among those open.
const QString kName = QStringLiteral("科学计算器");

QWidget *openCalculator() {
    // Label13 on the start window opens the calculator; window() then finds it by title.
    click(hanhai::shell::openStartWindow(), QStringLiteral("Label13"));
    return window(kName);
}

// The key showing this caption.
QPushButton *key(QWidget *w, const QString &caption) {
    // Keys are matched by exact caption within Frame1 only. The first match wins, and a missing
    // one warns and gives null.
    for (auto *b : control<QWidget>(w, "Frame1")->findChildren<QPushButton *>())
        if (b->text() == caption) return b;
    qWarning("no key %s", qPrintable(caption));
    return nullptr;
}

void press(QWidget *w, const QStringList &captions) {
    // Each key is clicked through its object name; a caption with no key was warned about in key
    // and is skipped.
    for (const QString &c : captions)
        if (QPushButton *b = key(w, c)) click(w, b->objectName());
}

// Label2 is the display; Text1, hidden, carries the same text.
QString display(QWidget *w) { return text(w, "Label2"); }

QString clipboard() { return QApplication::clipboard()->text(); }

// A key combination pressed on the key that has the focus, as the user presses it.
void pressOn(QWidget *w, const QString &caption, QKeyCombination keys) {
    QPushButton *b = key(w, caption);
    // The key gets the focus first, so the key combination arrives at a focused key as it does for
    // the user.
    b->setFocus();
    QTest::keyClick(b, keys.key(), keys.keyboardModifiers());
}

const QKeyCombination kCtrlV(Qt::ControlModifier, Qt::Key_V);

// Counts the calculator's beeps while it lives, instead of sounding them.
class Beeps {
public:
    // Installs a counting sink and keeps the one it replaced; the destructor puts that one back.
    Beeps() : previous_(hanhai::tools::setBeepSink([this] { ++count; })) {}
    ~Beeps() { hanhai::tools::setBeepSink(previous_); }
    int count = 0;

private:
    hanhai::tools::BeepSink previous_;
};

}  // namespace

class Calculator : public QObject {
    Q_OBJECT

private slots:
    // Closing everything after each test makes each one open the calculator afresh from the start
    // window.
    void cleanup() { closeAll(); }

    void opensFromTheMainMenuInItsDesignState() {
        // Set before opening, to show that opening the calculator leaves the clipboard alone.
        QApplication::clipboard()->setText(QStringLiteral("kept"));
        QWidget *w = openCalculator();
        QVERIFY(w);
        QCOMPARE(openWindowNames(), QStringList{kName});
        QCOMPARE(w->windowTitle(), kName);
        QCOMPARE(text(w, "Label1"), QStringLiteral("科 学 计 算 器"));
        QCOMPARE(display(w), QStringLiteral("0."));
        QCOMPARE(text(w, "Text1"), QString());
        QVERIFY(!control<QWidget>(w, "Text1")->isVisible());
        QCOMPARE(control<QGroupBox>(w, "Frame1")->title(), QStringLiteral("SCIENTIFIC"));
        QCOMPARE(control<QGroupBox>(w, "Frame2")->title(), QStringLiteral("angle"));
        QStringList units;
        // Each angle option's caption, with '*' marking the checked one, so degrees should be
        // checked on opening.
        for (int i = 0; i < 3; ++i) {
            auto *o = control<QRadioButton>(w, QStringLiteral("Option2(%1)").arg(i));
            units << o->text() + (o->isChecked() ? "*" : "");
        }
        QCOMPARE(units, (QStringList{"deg*", "rad", "grd"}));
        QCOMPARE(control<QPushButton>(w, "Command400")->text(), QStringLiteral("返回主界面 BACK UP"));
        QCOMPARE(control<QPushButton>(w, "Command300")->text(), QStringLiteral(" 结束并退出  E X I T"));
        QCOMPARE(clipboard(), QStringLiteral("kept"));  // the clipboard is the user's
    }

    void everyKeyHasItsControlName() {
        // Captions compare exactly, including the trailing spaces of "X^2 " and "X^3 "; an extra,
        // missing or renamed key fails the comparison.
        const QStringList keys = {
            "Command1(0)=0", "Command1(1)=1", "Command1(2)=2", "Command1(3)=3", "Command1(4)=4", "Command1(5)=5",
            "Command1(6)=6", "Command1(7)=7", "Command1(8)=8", "Command1(9)=9", "Command1(10)=.", "Command1(11)=00",
            "Command2(0)=+", "Command2(1)=-", "Command2(2)=/", "Command2(3)=*", "Command2(4)==", "Command2(5)=ncr",
            "Command2(6)=%", "Command2(7)=npr", "Command2(8)=x^y", "Command5(0)=sin", "Command5(1)=cos",
            "Command5(2)=tan", "Command5(3)=asin", "Command5(4)=acos", "Command5(5)=atan", "Command6(0)=1/X",
            "Command6(1)=X^2 ", "Command6(2)=√", "Command6(4)=n!", "Command6(8)=X^3 ", "Command10(0)=ln",
            "Command10(1)=log", "Command10(2)=e(x)", "Command7(0)=M+", "Command7(1)=M-", "Command7(2)=M*",
            "Command7(3)=M/", "Command7(4)=MR", "Command7(5)=MC", "Command9(0)=Rnd", "Command9(1)=pi",
            "Command9(2)=e", "Command9(3)=g", "Command9(4)=h", "Command3=C", "Command4=AC", "Command11=Back",
            "Command14=+/-", "Command8(0)=push", "Command8(2)=del", "Command8(3)=copy", "Command12(0)=AND",
            "Command12(1)=OR", "Command12(2)=NOT"};
        QWidget *w = openCalculator();
        QStringList found;
        // Both lists are sorted, so the order of the children does not matter.
        for (auto *b : control<QWidget>(w, "Frame1")->findChildren<QPushButton *>()) found << b->objectName() + "=" + b->text();
        found.sort();
        QStringList expected = keys;
        expected.sort();
        QCOMPARE(found, expected);
    }

    void clickedKeysShowOnTheDisplay_data() {
        // An empty option leaves the angle unit as opened, degrees.
        QTest::addColumn<QString>("option");  // the angle unit clicked first
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("messages");
        // Operators apply left to right as pressed: (2+3)*4 is 20, not 2+12. A positive result
        // shows with a leading space.
        QTest::newRow("chain") << "" << QStringList{"2", "+", "3", "*", "4", "="} << " 20" << QStringList{};
        // Dividing by zero raises the message and leaves the dividend 10 on the display.
        QTest::newRow("divide by 0") << "" << QStringList{"1", "0", "/", "0", "="} << " 10"
                                     << QStringList{" ILLEGAL  DIVIDE  0 "};
        QTest::newRow("sin 30 deg") << "Option2(0)" << QStringList{"3", "0", "sin"} << " .5" << QStringList{};
        // Thirty radians: sin 30 is about -0.988, shown without a leading zero.
        QTest::newRow("sin 30 rad") << "Option2(1)" << QStringList{"3", "0", "sin"} << "-.988031624092862" << QStringList{};
        // 100 grads is a right angle, so its sine is exactly 1.
        QTest::newRow("sin 100 grd") << "Option2(2)" << QStringList{"1", "0", "0", "sin"} << " 1" << QStringList{};
        // Two Backs on "5" leave an empty display rather than "0".
        QTest::newRow("back to empty") << "" << QStringList{"5", "Back", "Back"} << "" << QStringList{};
        QTest::newRow("keys without action") << "" << QStringList{"4", "push", "del", "AND", "OR", "NOT"} << " 4"
                                             << QStringList{};
    }
    void clickedKeysShowOnTheDisplay() {
        QFETCH(QString, option);
        QFETCH(QStringList, keys);
        QFETCH(QString, shown);
        QFETCH(QStringList, messages);
        // recorded.texts is compared at the end against the row's expected messages.
        Messages recorded;
        QWidget *w = openCalculator();
        if (!option.isEmpty()) click(w, option);
        press(w, keys);
        QCOMPARE(display(w), shown);
        QCOMPARE(text(w, "Text1"), shown);
        QCOMPARE(recorded.texts, messages);
    }

    void typedCharactersReachTheCalculatorWhateverHasTheFocus() {
        Messages recorded;
        QWidget *w = openCalculator();
        // Typed on the window itself, not on any key.
        QTest::keyClicks(w, "2+3*4=");
        QCOMPARE(display(w), QStringLiteral(" 20"));

        auto *rad = control<QRadioButton>(w, "Option2(1)");
        rad->setFocus();
        // The radio button has the focus, yet the characters still reach the calculator.
        QTest::keyClicks(rad, "9/0=");
        QCOMPARE(recorded.takeOne(), QStringLiteral(" ILLEGAL  DIVIDE  0 "));
        QCOMPARE(display(w), QStringLiteral(" 9"));
        QVERIFY(control<QRadioButton>(w, "Option2(0)")->isChecked());  // typing chose no unit

        auto *seven = key(w, "7");
        seven->setFocus();
        // d drops the 3, so 5+2 gives 7.
        QTest::keyClicks(seven, "5+3d2=");  // d clears the entry only
        QCOMPARE(display(w), QStringLiteral(" 7"));
        // C drops the pending 5+, so only the 2 remains when = is pressed.
        QTest::keyClicks(seven, "5+3C2=");  // C starts afresh
        QCOMPARE(display(w), QStringLiteral(" 2"));
        // Characters that are no calculator key change nothing and raise no message.
        QTest::keyClicks(seven, "xyz%&");
        QCOMPARE(display(w), QStringLiteral(" 2"));
        QVERIFY(recorded.texts.isEmpty());
    }

    void enterPressesEqualsAfterClickedKeys() {
        QWidget *w = openCalculator();
        press(w, {"6", "*", "7"});
        // Return goes to whatever has the focus after the clicks, or to the window when nothing
        // has.
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return);
        QCOMPARE(display(w), QStringLiteral(" 42"));
    }

    void allClearEmptiesTheMemoryAndLeavesTheClipboard() {
        QWidget *w = openCalculator();
        // 7 goes into memory before AC.
        press(w, {"7", "M+", "+", "3"});
        QApplication::clipboard()->setText(QStringLiteral("copied"));
        press(w, {"AC"});
        QCOMPARE(display(w), QStringLiteral(" 0"));
        QCOMPARE(clipboard(), QStringLiteral("copied"));
        press(w, {"MR"});
        // MR after AC gives 0, so the memory was emptied.
        QCOMPARE(display(w), QStringLiteral(" 0"));
    }

    void copiedNumbersPasteBackIntoACalculation() {
        Messages recorded;
        Beeps beeps;
        QWidget *w = openCalculator();
        press(w, {"1", "/", "3", "=", "copy"});
        // The display drops the leading zero; the copy keeps it.
        QCOMPARE(display(w), QStringLiteral(" .333333333333333"));
        QCOMPARE(clipboard(), QStringLiteral("0.333333333333333"));

        press(w, {"AC", "5", "+"});
        pressOn(w, "7", kCtrlV);
        // The pasted number takes the place of the entry after "5 +", so = gives 5 plus a third,
        // shown to 15 significant digits.
        QCOMPARE(display(w), QStringLiteral(" 0.333333333333333"));
        press(w, {"="});
        QCOMPARE(display(w), QStringLiteral(" 5.33333333333333"));

        // a cell copied from a spreadsheet, pasted with Shift+Insert; Ctrl+C copies as the key does
        QApplication::clipboard()->setText(QStringLiteral("-2.5E3\n"));
        pressOn(w, "sin", QKeyCombination(Qt::ShiftModifier, Qt::Key_Insert));
        // The trailing newline is dropped and the number is shown as written.
        QCOMPARE(display(w), QStringLiteral("-2.5E3"));
        press(w, {"*", "2", "="});
        pressOn(w, "2", QKeyCombination(Qt::ControlModifier, Qt::Key_C));
        // -2.5E3 times 2 gives -5000.
        QCOMPARE(clipboard(), QStringLiteral("-5000"));
        QCOMPARE(display(w), QStringLiteral("-5000"));
        QCOMPARE(beeps.count, 0);
        QVERIFY(recorded.texts.isEmpty());
    }

    void whatIsNoNumberIsNeitherPastedNorCopied() {
        Messages recorded;
        Beeps beeps;
        QWidget *w = openCalculator();
        press(w, {"5", "+", "2"});
        QApplication::clipboard()->setText(QStringLiteral("12.5mm"));
        pressOn(w, "7", kCtrlV);
        QCOMPARE(beeps.count, 1);
        // Text that is no number beeps once and leaves the entry 2, so the 3 typed next makes 23,
        // and 5+23 is 28.
        QCOMPARE(display(w), QStringLiteral(" 2"));
        press(w, {"3", "="});
        QCOMPARE(display(w), QStringLiteral(" 28"));  // the calculation went on as though nothing was pasted

        QApplication::clipboard()->clear();  // nothing to paste
        pressOn(w, "7", kCtrlV);
        QCOMPARE(beeps.count, 2);
        QCOMPARE(display(w), QStringLiteral(" 28"));

        QApplication::clipboard()->setText(QStringLiteral("kept"));
        // Two Backs empty " 28"; copying an empty display only beeps.
        press(w, {"Back", "Back", "copy"});  // an empty display copies nothing
        QCOMPARE(beeps.count, 3);
        QCOMPARE(clipboard(), QStringLiteral("kept"));
        QVERIFY(recorded.texts.isEmpty());
    }

    void aLongEntryLeavesTheWindowAsItIs() {
        QWidget *w = openCalculator();
        const QSize size = w->size();
        // Two hundred nines, about 1E+200, whose square root is shown as 1E+100.
        QTest::keyClicks(w, QString(200, '9'));
        QCOMPARE(display(w), " " + QString(200, '9'));
        press(w, {"√"});
        QCOMPARE(display(w), QStringLiteral(" 1E+100"));
        // However long the entry, the window keeps its size.
        QCOMPARE(w->size(), size);
    }

    void backReopensTheMainMenuAndTheMemoryIsForgotten() {
        QWidget *w = openCalculator();
        press(w, {"7", "M+"});
        click(w, "Command400");
        // Back leaves only the main menu open, under its title.
        QCOMPARE(openWindowNames(), QStringList{QStringLiteral("主菜单")});
        w = openCalculator();
        // A reopened calculator shows its opening "0." again.
        QCOMPARE(display(w), QStringLiteral("0."));
        press(w, {"MR"});
        QCOMPARE(display(w), QStringLiteral(" 0"));
    }
};

QTEST_MAIN(Calculator)
#include "gui_calculator.moc"
