// Pipe thermal expansion through its real window, with both calculation sheets read back.
#include <QDir>
#include <QFile>
#include <QRadioButton>

#include "shell/start.h"
#include "support/gui_support.h"

using namespace guitest;

namespace {

QWidget *openExpansion() {
    click(hanhai::shell::openStartWindow(), QStringLiteral("Label4"));
    return window(QStringLiteral("管子膨胀量计算"));
}

// Fills Text1, Text2 and Text3 in the same t2, t1, L order the sheet builders take, so a call such
// as fill(w, "300", "-20", "10") matches chineseSheet("300", "-20", "10", …).
void fill(QWidget *w, const QString &t2, const QString &t1, const QString &L) {
    type(w, "Text1", t2);
    type(w, "Text2", t1);
    type(w, "Text3", L);
}

// Returns an empty array when the file cannot be opened, so a missing file and an empty file both
// fail the later non-empty check.
QByteArray contents(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QString kFormula = QStringLiteral("△L=10^(-5)×[1118(t2-t1)+0.526(t2-t1)^2]×L");

// The sheet for the texts on screen: t2, t1, L, Δt, ΔL and the name.
QMap<QString, QString> chineseSheet(const QString &t2, const QString &t1, const QString &L, const QString &dt,
                                    const QString &dL, const QString &name) {
    // Maps cell addresses to the exact expected texts, with units appended. For 300, -20 and 10
    // that gives F9 "300℃", F10 "-20℃", F11 "10m", C12 "320℃" and C13 "41.16mm". An empty name
    // leaves only the title suffix in C3.
    return {{"B7", kFormula},
            {"B8", "式中："},
            {"C8", "△L--膨胀量，mm"},
            {"C9", "t2--管子的最高温度，℃"},
            {"C10", "t1--管子的最低温度，℃"},
            {"C11", "L---管子的计算长度，m"},
            {"B13", "△L="},
            {"B12", "t2-t1="},
            {"C12", dt + "℃"},
            {"B15", "注："},
            {"B16", "1、公式引用于国防工业出版社《船舶设计实用手册》轮机分册，第631页。"},
            {"B17", "2、管子的最低温度可用技术规格书中规定的航区最低温度。"},
            {"C3", name + "膨胀量计算"},
            {"B35", "设计："},
            {"E35", "校对："},
            {"H35", "时间："},
            {"F9", t2 + "℃"},
            {"F10", t1 + "℃"},
            {"F11", L + "m"},
            {"C13", dL + "mm"}};
}

// Differs from the Chinese sheet in its captions, in a note that runs over B16 to B18, and in a
// title at B3 that carries a leading space.
QMap<QString, QString> englishSheet(const QString &t2, const QString &t1, const QString &L, const QString &dt,
                                    const QString &dL, const QString &name) {
    return {{"B7", kFormula},
            {"B8", "Where："},
            {"C8", "△L--EXPANSION (mm)"},
            {"C9", "t2--PIPE MAX.TEMP. (℃)"},
            {"C10", "t1--PIPE MIN.TEMP. (℃)"},
            {"C11", "L---PIPE LENGTH (m)"},
            {"B13", "△L="},
            {"B12", "t2-t1="},
            {"C12", dt + "℃"},
            {"B15", "NOTE："},
            {"B16", "1、FORMULA COME FROM NATIONAL DEFENCE INDUSTRY PUBLISHING COMPANY"},
            {"B17", "《MARINE DESIGN HANDBOOK》MECHANICAL PART，PAGE631."},
            {"B18", "2、PIPE MIN.TEMP.IS THE SAIL AREA MIN.TEMP IN TECHNICAL SPECIFICATION"},
            {"B3", " " + name + " EXPANSION CALCULATION"},
            {"B35", "DESIGNED："},
            {"E35", "CHECKED："},
            {"H35", "DATE："},
            {"F9", t2 + "℃"},
            {"F10", t1 + "℃"},
            {"F11", L + "m"},
            {"C13", dL + "mm"}};
}

// This is the title font block over A3:E3, passed to every compareSheet call in this file
// alongside the cell texts.
const QMap<QString, SheetFont> kTitleFont = fontBlock("A3:E3", {QStringLiteral("黑体"), true, 18});

}  // namespace

class Expansion : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { closeAll(); }

    // What the fields show is played in tests/piping/examples/expansion.txt.
    void opensWithTwoOfThreeDecimalsInTheFirstField() {
        QWidget *w = openExpansion();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("管子膨胀量计算"));
        QCOMPARE(text(w, "Label10"), QStringLiteral("膨胀量值小数位数"));
        QVERIFY(control<QRadioButton>(w, "Option2")->isChecked());
        QVERIFY(!w->findChild<QRadioButton *>("Option4"));
        QCOMPARE(w->focusWidget(), w->findChild<QWidget *>("Text1"));
        // Command1 closes the screen, and the main menu is then the only open window.
        click(w, "Command1");
        QCOMPARE(openWindowNames(), QStringList{QStringLiteral("主菜单")});
    }

    void theNameBoxLinesUpWithTheResultBoxes() {
        QWidget *w = openExpansion();
        // Each field's origin is mapped into window coordinates, so fields inside different frames
        // can be compared by x.
        auto left = [w](const char *field) { return control<QWidget>(w, field)->mapTo(w, QPoint(0, 0)).x(); };
        QCOMPARE(left("Text5"), left("Text6"));
        QCOMPARE(left("Text4"), left("Text6"));
        // and it ends where the calculate button does, inside the window
        auto right = [w](const char *control) {
            QWidget *c = guitest::control<QWidget>(w, control);
            // The right edge is the point (width, 0) mapped into the window, so the name box and
            // the button must end at the same x.
            return c->mapTo(w, QPoint(c->width(), 0)).x();
        };
        QCOMPARE(right("Text5"), right("Command2"));
    }

    void bothSheetsHoldTheScreensTexts() {
        Home home;
        Messages messages;
        QWidget *w = openExpansion();
        fill(w, "300", "-20", "10");
        // Command2 calculates, then Command4 and Command5 each export one sheet. files[0] is
        // checked as the Chinese sheet and files[1] as the English one.
        click(w, "Command2");
        click(w, "Command4");
        click(w, "Command5");
        QVERIFY(messages.texts.isEmpty());
        const QStringList files = home.opened;  // in the order written, each opened once complete
        QCOMPARE(files.size(), 2);
        QCOMPARE(home.sheets(), (QStringList{files[1], files[0]}));  // "… (2).xlsx" sorts first
        for (const QString &f : files) {
            QVERIFY2(QFileInfo(f).fileName().startsWith(QStringLiteral("管子膨胀量计算 2")), qPrintable(f));
            QVERIFY(f.endsWith(QStringLiteral(".xlsx")));
        }
        // This name is never typed; the form already holds it, as the check at the end of the
        // unwritable-folder test also shows.
        const QString name = QStringLiteral("1100TUE-9排气管");
        // Δt = 300 − (−20) = 320, and ΔL = 10^-5 × (1118×320 + 0.526×320²) × 10 = 10^-5 × 411622.4
        // × 10 ≈ 41.16.
        QString diff = compareSheet(files[0], chineseSheet("300", "-20", "10", "320", "41.16", name), kTitleFont);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        diff = compareSheet(files[1], englishSheet("300", "-20", "10", "320", "41.16", name), kTitleFont);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    // An export calculates first: from an empty form the sheet holds Δt = 0 and ΔL = 0.00, the
    // calculation of what it shows; an empty name gives the title without it.
    void aSheetOfAnEmptyFormWithNoName() {
        Home home;
        QWidget *w = openExpansion();
        // Only the name is emptied. The other inputs are still blank, so the export calculates Δt
        // = 0 and ΔL = 0.00.
        type(w, "Text5", "");
        click(w, "Command4");
        click(w, "Command5");
        const QStringList files = home.opened;
        QCOMPARE(files.size(), 2);
        QCOMPARE(text(w, "Text4"), QStringLiteral("0.00"));
        QString diff = compareSheet(files[0], chineseSheet("", "", "", "0", "0.00", ""), kTitleFont);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        diff = compareSheet(files[1], englishSheet("", "", "", "0", "0.00", ""), kTitleFont);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    // Inputs changed after a calculation go out with their own expansion, never the old one.
    void aSheetAfterAChangeHoldsTheNewCalculation() {
        Home home;
        Messages messages;
        QWidget *w = openExpansion();
        fill(w, "300", "-20", "10");
        click(w, "Command2");
        // L goes from 10 to 20 after the calculation, so the export must recalculate: 411622.4 ×
        // 20 × 10^-5 ≈ 82.32, where the stale value would be 41.16.
        type(w, "Text3", "20");
        click(w, "Command4");
        QVERIFY(messages.texts.isEmpty());
        QCOMPARE(home.opened.size(), 1);
        QCOMPARE(text(w, "Text4"), QStringLiteral("82.32"));
        const QString diff =
            compareSheet(home.opened[0], chineseSheet("300", "-20", "20", "320", "82.32", QStringLiteral("1100TUE-9排气管")), kTitleFont);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    // A calculation that cannot be shown tells its message and writes no file.
    void noSheetOfAnInvalidCalculation() {
        Home home;
        Messages messages;
        QWidget *w = openExpansion();
        // 1e308 − (−1e308) exceeds the largest double and becomes infinity, so the expansion
        // cannot be shown.
        fill(w, "1e308", "-1e308", "1e308");
        click(w, "Command4");
        QCOMPARE(messages.takeOne(), QStringLiteral("计算结果无效，请检查输入的数据"));
        QVERIFY(home.sheets().isEmpty());
        QVERIFY(home.opened.isEmpty());
    }

    void aNameWithASlashStaysInTheSheetNotTheFileName() {
        Home home;
        QWidget *w = openExpansion();
        // The slash and "../" must not reach the path: the single sheet keeps the plain prefix in
        // its file name and the name verbatim in its title.
        type(w, "Text5", "40000CDWT-1/2 ../排气管");
        click(w, "Command4");
        const QStringList files = home.sheets();
        QCOMPARE(files.size(), 1);
        QVERIFY(QFileInfo(files[0]).fileName().startsWith(QStringLiteral("管子膨胀量计算 ")));
        QVERIFY(compareSheet(files[0], chineseSheet("", "", "", "0", "0.00", "40000CDWT-1/2 ../排气管"), kTitleFont).isEmpty());
    }

    void aSecondExportNeverTouchesTheFirst() {
        Home home;
        QWidget *w = openExpansion();
        click(w, "Command4");
        // value(0) yields an empty path when nothing was opened, which then fails the non-empty
        // check below.
        const QString first = home.opened.value(0);
        const QByteArray before = contents(first);
        QVERIFY(!before.isEmpty());
        fill(w, "300", "-20", "10");
        click(w, "Command2");
        click(w, "Command4");  // within the same second: " (2)", then " (3)"
        click(w, "Command4");
        QCOMPARE(home.sheets().size(), 3);
        // Three exports give three sheets on disk and three distinct opened paths, and the first
        // file's bytes are unchanged.
        QCOMPARE(QSet<QString>(home.opened.begin(), home.opened.end()).size(), 3);
        QCOMPARE(contents(first), before);
    }

    void anUnwritableFolderIsToldAndLeavesNoFile() {
        Home home;
        Messages messages;
        QWidget *w = openExpansion();
        fill(w, "300", "-20", "10");
        click(w, "Command2");
        // A file where the folder should be: even root cannot write into it.
        QDir().mkpath(QFileInfo(home.sheetFolder()).path());
        QFile blocker(home.sheetFolder());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        click(w, "Command4");
        const QString shown = messages.takeOne();
        QVERIFY2(shown.startsWith(QStringLiteral("计算书无法保存：") + home.sheetFolder()), qPrintable(shown));
        // The message must run more than ten characters past the prefix and path, so it carries a
        // reason and not just the location.
        QVERIFY(shown.size() > QStringLiteral("计算书无法保存：").size() + home.sheetFolder().size() + 10);  // with its reason
        QVERIFY(home.opened.isEmpty());
        // The parent folder must hold only the blocking file afterwards: a failed save leaves no
        // partial or temporary file there.
        QCOMPARE(QDir(QFileInfo(home.sheetFolder()).path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                 QStringList{QFileInfo(home.sheetFolder()).fileName()});
        // A failed save leaves the calculated result and the name on screen.
        QCOMPARE(text(w, "Text4"), QStringLiteral("41.16"));
        QCOMPARE(text(w, "Text5"), QStringLiteral("1100TUE-9排气管"));
    }

    void aSheetNothingOpensIsToldWhereItIs() {
        Home home(false);
        Messages messages;
        QWidget *w = openExpansion();
        click(w, "Command5");
        QCOMPARE(home.sheets().size(), 1);
        // One Command5 on an untouched form writes exactly one sheet, and the only message gives
        // that sheet's full path after the saved prefix.
        QCOMPARE(messages.takeOne(), QStringLiteral("计算书已保存到：") + home.sheets().first());
    }
};

// QTEST_MAIN runs each private slot of Expansion as a test.
QTEST_MAIN(Expansion)
#include "gui_expansion.moc"
