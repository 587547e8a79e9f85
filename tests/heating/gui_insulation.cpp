// Pipe and tank insulation through their real windows, opened from the insulation menu: what only
// a window shows. Their calculations are worked examples in tests/heating/examples.
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextLayout>

#include <algorithm>

#include "shell/start.h"
#include "support/gui_support.h"

using namespace guitest;

namespace {

// kPipe and kTank serve both as window titles and as the names window() finds windows by; open()
// compares against kPipe alone, so any other screen string opens the tank entry.
const QString kPipe = QStringLiteral("管子绝热包扎计算");
const QString kTank = QStringLiteral("舱柜绝热包扎计算");

// Starts from the start window, clicks Label11 to reach the insulation menu, then Label2 for the
// pipe or Label3 otherwise, and returns the window found by the screen's title; callers that
// depend on it check it is non-null.
QWidget *open(const QString &screen) {
    click(hanhai::shell::openStartWindow(), QStringLiteral("Label11"));
    click(window(QStringLiteral("绝热计算")), screen == kPipe ? QStringLiteral("Label2") : QStringLiteral("Label3"));
    return window(screen);
}

// Field and text in turn.
void fill(QWidget *w, const QStringList &pairs) {
    // Steps by two so each field name is followed by its text; an odd trailing name has no text
    // and is skipped, so five entries fill two fields.
    for (int i = 0; i + 1 < pairs.size(); i += 2) type(w, pairs[i], pairs[i + 1]);
}

// Compared exactly with the message the collector takes, so any change to its wording or
// punctuation fails the click test.
const QString kNoThickness = QStringLiteral("在计算范围内找不到满足条件的包扎厚度，请检查输入的数据");

// The worked example of the pipe: B = 114.7, the search stops at D = 259.46.
const QStringList kPipeExample = {"Text1", "0.074", "Text2", "20", "Text3", "200", "Text4", "50", "Text5", "45", "Text6", "108"};

}  // namespace

// cleanup runs after every test function and every data row, so closeAll leaves nothing open for
// the next open(), which always begins at the start window.
class Insulation : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { closeAll(); }

    // The tank screen has no Text5 or Text6, so its tab order has nine stops against the pipe's
    // eleven; both end on Command3.
    void opensWithItsTitlesMarksAndPicture_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("marked");  // design texts shown red and centred
        QTest::addColumn<QString>("frame");       // the picture's frame
        QTest::addColumn<QStringList>("tabs");    // the tab order, to the exit button
        QTest::newRow("pipe") << kPipe << QStringList{"Text1", "Text2", "Text4", "Text5"} << QStringLiteral("估算公式：")
                              << QStringList{"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Command2", "Command1",
                                             "Text7", "Command4", "Command3"};
        QTest::newRow("tank") << kTank << QStringList{"Text1", "Text4", "Text2"} << QStringLiteral("说明：")
                              << QStringList{"Text1", "Text4", "Text2", "Text3", "Command2", "Command1", "Text7", "Command4",
                                             "Command3"};
    }
    void opensWithItsTitlesMarksAndPicture() {
        QFETCH(QString, screen);
        QFETCH(QStringList, marked);
        QFETCH(QString, frame);
        QFETCH(QStringList, tabs);
        QWidget *w = open(screen);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), screen);
        QCOMPARE(text(w, "Label1"), screen);
        for (const QString &f : marked) {
            auto *e = control<QLineEdit>(w, f);
            // The centring flag is tested as a bit, so other alignment flags such as vertical ones
            // may be set as well.
            QVERIFY(e->alignment() & Qt::AlignHCenter);
            QCOMPARE(e->palette().color(QPalette::Text), QColor(Qt::red));
        }
        QCOMPARE(control<QGroupBox>(w, "Frame1")->title(), frame);
        QCOMPARE(control<QPushButton>(w, "Command2")->text(), QStringLiteral("计算结果"));
        QCOMPARE(control<QPushButton>(w, "Command1")->text(), QStringLiteral("清   除"));
        QVERIFY(!w->findChild<QWidget *>("Option1"));  // always two decimals
        QStringList order;
        // Records the focused widget before each Tab press, so n expected names take n presses;
        // this requires the window to give first focus to Text1 as soon as it opens.
        for (int i = 0; i < tabs.size(); ++i) {
            order << w->focusWidget()->objectName();
            QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(order, tabs);
    }

    void enterCalculates() {
        Messages messages;
        QWidget *w = open(kTank);
        // Only Text3 is typed: Return in that field must run the calculation, the expected 27.94
        // coming from it and the other fields as the window opened them, and no message box may
        // appear.
        auto *field = control<QLineEdit>(w, "Text3");
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("20"));
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(text(w, "Text7"), QStringLiteral("27.94"));
        QVERIFY(messages.texts.isEmpty());
    }

    // The notes keep their texts whole and break where the blanks stand.
    void pipeNotesBreakAtTheirBlanks() {
        QWidget *w = open(kPipe);
        const QStringList notes = {QStringLiteral("1、公式及参考值参照《船舶设计实用手册》轮机分     册P612-P614，国防工业出版社出版。"),
                                   QStringLiteral("2、程序中所列出的公式为估算公式，因此计算结果     仅供参考。")};
        for (int i = 0; i < notes.size(); ++i) {
            // The notes sit in Label7 and Label8, in that order.
            auto *l = control<QLabel>(w, QStringLiteral("Label%1").arg(7 + i));
            QCOMPARE(l->text(), notes[i]);
            QVERIFY(l->wordWrap());
            // the lines the label lays out in its width
            QTextLayout layout(notes[i], l->font());
            QTextOption option;
            option.setWrapMode(QTextOption::WordWrap);
            layout.setTextOption(option);
            QStringList lines;
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(l->contentsRect().width());
                lines << notes[i].mid(line.textStart(), line.textLength());
            }
            layout.endLayout();
            // Each note must wrap into exactly two lines, the first ending in the five blanks, and
            // the two lines must join back into the full text, so nothing is dropped at the break.
            QCOMPARE(lines.size(), 2);
            QVERIFY2(lines[0].endsWith(QStringLiteral("     ")), qPrintable(lines[0]));
            QCOMPARE(lines[0] + lines[1], notes[i]);
        }
        QCOMPARE(control<QGroupBox>(w, "Frame2")->title(), QStringLiteral("说明"));
    }

    void backReturnsToTheMainMenu_data() {
        QTest::addColumn<QString>("screen");
        QTest::newRow("pipe") << kPipe;
        QTest::newRow("tank") << kTank;
    }
    void backReturnsToTheMainMenu() {
        QFETCH(QString, screen);
        QWidget *w = open(screen);
        QCOMPARE(control<QPushButton>(w, "Command4")->text(), QStringLiteral("返回主界面 BACK UP"));
        click(w, "Command4");
        // Neither the insulation window nor the menu that opened it may stay open after Back.
        QCOMPARE(openWindowNames(), QStringList{QStringLiteral("主菜单")});
    }

    // The search answers for ten million diameters when none qualifies; a click still answers at once.
    void aClickWithoutADiameterAnswersWithinAFrame() {
        Messages messages;
        QWidget *w = open(kPipe);
        fill(w, kPipeExample);
        // With Text3 at 30 instead of the example's 200 no thickness qualifies, so every click
        // runs the search to its end.
        type(w, "Text3", "30");
        // Starts at a 1000 ms ceiling and keeps the fastest of five clicks, so one slow run from
        // scheduling cannot fail the test; 16 ms is roughly one frame at 60 Hz, and each click
        // must show the message exactly once.
        qint64 fastest = 1000;
        for (int i = 0; i < 5; ++i) {
            QElapsedTimer clock;
            clock.start();
            click(w, "Command2");
            fastest = std::min(fastest, clock.elapsed());
            QCOMPARE(messages.takeOne(), kNoThickness);
        }
        QVERIFY2(fastest < 16, qPrintable(QString::number(fastest)));
    }
};

// The moc include that follows is needed because the Q_OBJECT class is declared in this source
// file.
QTEST_MAIN(Insulation)
#include "gui_insulation.moc"
