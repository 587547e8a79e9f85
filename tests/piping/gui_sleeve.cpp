// Welded straight sleeve selection: both drop-downs answer each other.
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>

#include "shell/start.h"
#include "support/gui_support.h"

using namespace guitest;

namespace {

// Reads the five output fields Text1 to Text5 in order, so that one QCOMPARE checks every result
// of a pick at once.
QStringList outputs(QWidget *w) {
    QStringList out;
    for (int i = 1; i <= 5; ++i) out << text(w, QStringLiteral("Text%1").arg(i));
    return out;
}

// Clicks Label16 on the start window and returns the window found by the sleeve screen's title, or
// null when that click opened nothing.
QWidget *openSleeves() {
    click(hanhai::shell::openStartWindow(), QStringLiteral("Label16"));
    return window(QStringLiteral("焊接直通套管选择"));
}

}  // namespace

class SleeveScreen : public QObject {
    Q_OBJECT

private slots:
    // Closing every window after each test lets the next test start again from a fresh start
    // window.
    void cleanup() { closeAll(); }

    // Each pick is played in tests/piping/examples/sleeves.txt.
    void thePickedSleevesFrameAppears() {
        QWidget *w = openSleeves();
        QVERIFY(w);
        QCOMPARE(openWindowNames(), QStringList{QStringLiteral("焊接直通套管选择")});
        QCOMPARE(control<QComboBox>(w, QStringLiteral("Combo1"))->count(), 13);
        QCOMPARE(control<QComboBox>(w, QStringLiteral("Combo2"))->count(), 13);
        auto *frame = w->findChild<QGroupBox *>(QStringLiteral("Frame1"));
        QVERIFY(frame);
        QCOMPARE(frame->title(), QStringLiteral("所需直通套管："));
        // The frame of results stays hidden until a sleeve is picked.
        QVERIFY(!frame->isVisible());
        // A pick in Combo2 alone must show the frame, move Combo1 to its paired bore and fill all
        // five outputs.
        pick(w, QStringLiteral("Combo2"), QStringLiteral("无缝钢管外径DN48"));
        QVERIFY(frame->isVisible());
        QCOMPARE(comboText(w, QStringLiteral("Combo1")), QStringLiteral("无缝钢管通径DN40"));
        QCOMPARE(outputs(w), (QStringList{"60", "5", "60", "0.41", "60x5 CB*3193-83"}));
    }

    // Text typed into Combo1's edit field that matches no entry, even when confirmed with Return,
    // must leave the outputs of the last real pick and Combo2's paired entry as they were.
    void typedTextChangesNothing() {
        QWidget *w = openSleeves();
        pick(w, QStringLiteral("Combo1"), QStringLiteral("无缝钢管通径DN15"));
        auto *box = control<QComboBox>(w, QStringLiteral("Combo1"));
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), QStringLiteral("DN999"));
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        settle();
        QCOMPARE(outputs(w), (QStringList{"32", "3.5", "40", "0.10", "32x3.5 CB*3193-83"}));
        QCOMPARE(comboText(w, QStringLiteral("Combo2")), QStringLiteral("无缝钢管外径DN22"));
    }

    void backReturnsToTheMainMenu() {
        QWidget *w = openSleeves();
        // Command4 leads back: the sleeve window closes and the main menu is the only window left
        // open.
        click(w, QStringLiteral("Command4"));
        QCOMPARE(openWindowNames(), QStringList{QStringLiteral("主菜单")});
    }
};

QTEST_MAIN(SleeveScreen)
#include "gui_sleeve.moc"
