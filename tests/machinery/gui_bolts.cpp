// Bolt tightening torque through its real window: what it shows, the link to the thread pitches
// with its hover, and the page opening over the screen. The torques and the message are worked
// examples (examples/bolts.txt).
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include "shell/start.h"
#include "support/gui_support.h"

using namespace guitest;

namespace {

// The same text is the window's lookup key and, twice over, the expected title plus heading, so
// changing it moves both checks.
const QString kName = QStringLiteral("螺栓扭力计算");
const QString kThreads = QStringLiteral("常用螺纹规格");

// Opens the screen from the start window's Label17 entry and returns whatever window() finds under
// kName; only the first test checks it for null.
QWidget *openBolts() {
    click(hanhai::shell::openStartWindow(), QStringLiteral("Label17"));
    return window(kName);
}

// Types the texts into Text1, Text2 and on, in order, so fill(w, {"20", "2.5", "640"}) sets Text1
// to Text3 and leaves Text4 and Text5 as they were.
void fill(QWidget *w, const QStringList &texts) {
    for (int i = 0; i < texts.size(); ++i) type(w, QStringLiteral("Text%1").arg(i + 1), texts[i]);
}

// Joins Text1 to Text5 with '|', so an empty form reads as four bars, "||||", and a calculated one
// as, for example, "20|1.5|640|438.67|307.07".
QString fields(QWidget *w) {
    QStringList texts;
    for (int i = 1; i <= 5; ++i) texts << text(w, QStringLiteral("Text%1").arg(i));
    return texts.join('|');
}

}  // namespace

class BoltScreen : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this after every test function, so each one starts again from the start window.
    void cleanup() { closeAll(); }

    void opensEmptyBesideTheMaterials() {
        QWidget *w = openBolts();
        QVERIFY(w);
        QCOMPARE(w->windowTitle() + text(w, "Label1"), kName + kName);
        QCOMPARE(fields(w), QStringLiteral("||||"));
        QVERIFY(!w->findChild<QRadioButton *>());  // always two decimals
        QStringList labels;
        for (QLabel *l : w->findChildren<QLabel *>()) labels << l->text();
        for (const char *caption : {"螺栓规格-d ", "屈服强度-σs ", "扭  力", "实际选用扭力：", "MPa", "N.m"})
            QVERIFY2(labels.contains(QString::fromUtf8(caption)), caption);
        QCOMPARE(control<QAbstractButton>(w, "Command1")->text(), QStringLiteral("清  除"));
        QCOMPARE(control<QGroupBox>(w, "Frame1")->title(), QStringLiteral("机械性能："));
    }

    // At rest the link is bold green. Hovering turns it red, and it stays red over other controls.
    // Only reaching the window background turns it back to plain green.
    void linkTurnsBoldRedUntilTheMouseReachesTheBackground() {
        QWidget *w = openBolts();
        auto *link = control<QLabel>(w, "Label11");
        QCOMPARE(link->text(), QStringLiteral("《查看常用螺纹规格》"));
        QCOMPARE(link->font().pointSizeF(), 18.0);
        auto look = [link] {
            return QStringLiteral("%1 %2").arg(link->font().bold() ? "bold" : "plain",
                                              link->palette().color(QPalette::WindowText).name());
        };
        QCOMPARE(look(), QStringLiteral("bold #008000"));
        moveOver(link);
        QCOMPARE(look(), QStringLiteral("bold #ff0000"));
        for (const char *other : {"Text1", "Command2", "Frame1", "Text5"}) {  // not the background
            moveOver(control<QWidget>(w, other));
            QCOMPARE(look(), QStringLiteral("bold #ff0000"));
        }
        moveOverBackground(w);
        QCOMPARE(look(), QStringLiteral("plain #008000"));
        moveOver(link);
        QCOMPARE(look(), QStringLiteral("bold #ff0000"));
    }

    void threadPitchesOpenOverTheScreenWhichKeepsItsFieldsUntilCleared() {
        QWidget *w = openBolts();
        fill(w, {"20", "2.5", "640"});
        click(w, "Command2");
        type(w, "Text2", "1.5");  // typed after the calculation
        // Text2 now shows 1.5, but the two results are still the ones worked out with 2.5: typing
        // alone does not recalculate.
        const QString before = QStringLiteral("20|1.5|640|438.67|307.07");
        QCOMPARE(fields(w), before);

        click(w, "Label11");
        QWidget *page = window(kThreads);
        QVERIFY(page);
        click(w, "Label11");  // shown again, never twice
        // The same widget pointer is returned, so a second click raises the open page and does not
        // create a new one.
        QCOMPARE(window(kThreads), page);
        QCOMPARE(openWindowNames(), (QStringList{kThreads, kName}));
        QCOMPARE(fields(w), before);

        page->close();
        QCOMPARE(openWindowNames(), QStringList{kName});
        QCOMPARE(fields(w), before);
        click(w, "Command2");  // goes on with the pitch looked up
        // Recalculating with the pitch now at 1.5 moves the results from 438.67 and 307.07 to
        // 486.53 and 340.57.
        QCOMPARE(fields(w), QStringLiteral("20|1.5|640|486.53|340.57"));
        click(w, "Command1");
        QCOMPARE(fields(w), QStringLiteral("||||"));
    }
};

// QTEST_MAIN supplies main() and runs each private slot as a test; the .moc include is needed
// because the Q_OBJECT class lives in this .cpp.
QTEST_MAIN(BoltScreen)
#include "gui_bolts.moc"
