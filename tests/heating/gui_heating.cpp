// The two cargo heating screens (steam and thermal oil) through their real windows: what only a
// window shows (its look, the tab order, Enter, typing into the pressure's list, going back) and
// the calculation sheets read back from the files. Their calculations are worked examples in
// tests/heating/examples.
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <vector>

#include "shell/start.h"
#include "support/gui_support.h"
#include "support/sheet_reader.h"

using namespace guitest;

namespace {

// The eight result fields in a fixed order; shownResults reads them in this order and workedTexts
// pairs them by index with Screen::results, so each screen's results list must hold eight texts in
// the same order.
const QStringList kResults = {"Text23", "Text24", "Text25", "Text26", "Text29", "Text30", "Text31", "Text32"};
// The steam screen's list shows this text when it opens, and it is not one of the list's four
// items; it sits in steam's initial map and is checked again when the screen opens.
const QString kPrompt = QStringLiteral("选择加热蒸汽压力");

// One row of the exported sheet: the row number, the text in column A and, for data rows, the
// parts expectedSheet joins into that row's column G.
struct SheetRow {
    int row;
    // field is the name of a control; its text is looked up in the fields map and placed between
    // symbol and unit.
    const char *label, *symbol, *field, *unit;  // symbol null: a heading in column A only
};

// Both sheets as the shipowner gets them; rows 18 and 19 carry the bottom before the side shell.
const SheetRow kSteamRows[] = {
    {6, "1、SPECIFIC MASS ", "ρ= ", "Text1", "kg/m^3"},
    {7, "2、OIL FIRST TEMP.", "t'=", "Text2", "℃"},
    {8, "3、OIL END TEMP.", "г=", "Text3", "℃"},
    {9, "4、OIL SPECIFIC HEAT ", "C=", "Text4", " KJ/(kg.K)"},
    {10, "5、OIL HEATING TIME ", "t=", "Text5", "h"},
    {11, "6、OUTBOARD WARTER TEMP.：", "t1=", "Text6", "℃"},
    {12, "7、OUTBOARD AIR TEMP.", "t2=", "Text7", "℃"},
    {13, "8、NO.1 NEAR TANKER TEMP.", "t3=", "Text8", "℃"},
    {14, "9、NO.2 NEAR TANKER TEMP.", "t4=", "Text35", "℃"},
    {15, "10、NO.3 NEAR TANKER TEMP.", "t5=", "Text36", "℃"},
    {16, "11、NO.4 NEAR TANKER TEMP.", "t6=", "Text37", "℃"},
    {17, "12、OIL TANK AT BILGE NEAR TO SEA WATER AREA", "F1=", "Text9", "m^2"},
    {18, "13、OIL TANK AT BOTTOM NEAR TO SEA WATER AREA", "F2=", "Text10", "m^2"},
    {19, "14、OIL TANK AT BOARD(AB.CWL) NEAR TO SEA WATER AREA", "F3=", "Text11", "m^2"},
    {20, "15、OIL TANK DECK AREA", "F4=", "Text12", "m^2"},
    {21, "16、OIL CONTACT NO.1 NEAR TANKER AREA", "F5=", "Text13", "m^2"},
    {22, "17、OIL CONTACT NO.2 NEAR TANKER AREA", "F6=", "Text38", "m^2"},
    {23, "18、OIL CONTACT NO.3 NEAR TANKER AREA", "F7=", "Text39", "m^2"},
    {24, "19、OIL CONTACT NO.4 NEAR TANKER AREA", "F8=", "Text40", "m^2"},
    {25, "20、OIL TANK AT BILGE NEAR TO SEA WATER H.T.C.", "K1=", "Text14", "w/(m^2.K)"},
    {26, "21、OIL TANK AT BOTTOM NEAR TO SEA WATER H.T.C.", "K2=", "Text15", "w/(m^2.K)"},
    {27, "22、OIL TANK AT BOARD(AB.CWL) NEAR TO SEA WATER H.T.C.", "K3=", "Text16", "w/(m^2.K)"},
    {28, "23、OIL TO DECK HEAT TRANSFER COEFFICIENT", "K4=", "Text17", "w/(m^2.K)"},
    {29, "24、OIL TO NEAR TANKER HEAT TRANSFER COFFICIENT", "K5=", "Text18", "w/(m^2.K)"},
    {30, "25、OIL TANKER CAPACITY", "V=", "Text22", "m^3"},
    {31, "26、STEAM PRESSURE", "P=", "Combo2", ""},
    {32, "27、STEAM CONDENSATION TEMP.", "гs=", "Text33", "℃"},
    {33, "28、STEAM HEATING PIPING OUTSIDE DIAMETER", "d=", "Text19", "mm"},
    {34, "29、STEAM HEATING PIPING INSIDE DIAMETER", "di=", "Text20", "mm"},
    {35, "30、THE COIL PIPE NUMBER", "Z=", "Text21", ""},
    {36, "31、THE COIL PIPE HEAT TRANSFER COEFFICIENT", "K=", "Text27", "w/(m^2.K)"},
    {37, "THE RESULT OF CALCULATION：", nullptr, nullptr, nullptr},
    {38, "32、THE REQUIREMENT HEATING QUANTITY FOR WARMING UP", "Q1=", "Text23", "KJ/h"},
    {39, "33、THE REQUIREMENT HEATING QUANTITY FOR KEEP TEMP", "Q2=", "Text24", "KJ/h"},
    {40, "34、THE TOTAL REQUIREMENT HEATING QUANTITY", "Q=", "Text25", "KJ/h"},
    {41, "35、THE REQUIREMENT QUANTITY OF STEAM", "G=", "Text26", "kg/h"},
    {42, "36、THE COIL PIPE AREA", "F=", "Text29", "m^2"},
    {43, "37、THE COIL PIPE LENGTH", "L=", "Text30", "m"},
    {44, "38、EACH COIL PIPE LENGTH", "l=", "Text31", "m"},
    {45, "39、HEATING COIL AREA/VOLUME", "R=", "Text32", "m^2/m^3"},
};

// Matches kSteamRows up to row 30, but from row 31 three thermal oil fields take the place of the
// pressure and condensation rows. Every later row therefore sits one lower, and the sheet ends at
// row 46; the neighbouring tank fields also use Text37 to Text42 here.
const SheetRow kOilRows[] = {
    {6, "1、SPECIFIC MASS ", "ρ= ", "Text1", "kg/m^3"},
    {7, "2、OIL FIRST TEMP.", "t'=", "Text2", "℃"},
    {8, "3、OIL END TEMP.", "г=", "Text3", "℃"},
    {9, "4、OIL SPECIFIC HEAT ", "C=", "Text4", " KJ/(kg.K)"},
    {10, "5、OIL HEATING TIME ", "t=", "Text5", "h"},
    {11, "6、OUTBOARD WARTER TEMP.", "t1=", "Text6", "℃"},
    {12, "7、OUTBOARD AIR TEMP.", "t2=", "Text7", "℃"},
    {13, "8、NO.1 NEAR TANKER TEMP.", "t3=", "Text8", "℃"},
    {14, "9、NO.2 NEAR TANKER TEMP.", "t4=", "Text37", "℃"},
    {15, "10、NO.3 NEAR TANKER TEMP.", "t5=", "Text38", "℃"},
    {16, "11、NO.4 NEAR TANKER TEMP.", "t6=", "Text39", "℃"},
    {17, "12、OIL TANK AT BILGE NEAR TO SEA WATER AREA", "F1=", "Text9", "m^2"},
    {18, "13、OIL TANK AT BOTTOM NEAR TO SEA WATER AREA", "F2=", "Text10", "m^2"},
    {19, "14、OIL TANK AT BOARD(AB.CWL) NEAR TO SEA WATER AREA", "F3=", "Text11", "m^2"},
    {20, "15、OIL TANK DECK AREA", "F4=", "Text12", "m^2"},
    {21, "16、OIL CONTACT NO.1 NEAR TANKER AREA", "F5=", "Text13", "m^2"},
    {22, "17、OIL CONTACT NO.2 NEAR TANKER AREA", "F6=", "Text40", "m^2"},
    {23, "18、OIL CONTACT NO.3 NEAR TANKER AREA", "F7=", "Text41", "m^2"},
    {24, "19、OIL CONTACT NO.4 NEAR TANKER AREA", "F8=", "Text42", "m^2"},
    {25, "20、OIL TANK AT BILGE NEAR TO SEA WATER H.T.C.", "K1=", "Text14", "w/(m^2.K)"},
    {26, "21、OIL TANK AT BOTTOM NEAR TO SEA WATER H.T.C.", "K2=", "Text15", "w/(m^2.K)"},
    {27, "22、OIL TANK AT BOARD(AB.CWL) NEAR TO SEA WATER H.T.C.", "K3=", "Text16", "w/(m^2.K)"},
    {28, "23、OIL TO DECK HEAT TRANSFER COEFFICIENT", "K4=", "Text17", "w/(m^2.K)"},
    {29, "24、OIL TO NEAR TANKER HEAT TRANSFER COFFICIENT", "K5=", "Text18", "w/(m^2.K)"},
    {30, "25、OIL TANKER CAPACITY", "V=", "Text22", "m^3"},
    {31, "26、THERAML OIL INLET TEMP.", "t's=", "Text28", "℃"},
    {32, "27、THERAML OIL OUTLET TEMP.", "гs=", "Text33", "℃"},
    {33, "28、THERAML OIL SPECIFIC HEAT", "CT=", "Text34", "KJ/(kg.K)"},
    {34, "29、THE HEATING COIL PIPE OUTSIDE DIAMETER", "d=", "Text19", "mm"},
    {35, "30、THE HEATING COIL PIPE INSIDE DIAMETER", "di=", "Text20", "mm"},
    {36, "31、THE COIL PIPE NUMBER", "Z=", "Text21", ""},
    {37, "32、THE COIL PIPE HEAT TRANSFER COEFFICIENT", "K=", "Text27", "w/(m^2.K)"},
    {38, "THE RESULT OF CALCULATION：", nullptr, nullptr, nullptr},
    {39, "33、THE REQUIREMENT HEATING QUANTITY FOR WARMING UP", "Q1=", "Text23", "KW"},
    {40, "34、THE REQUIREMENT HEATING QUANTITY FOR KEEP TEMP", "Q2=", "Text24", "KW"},
    {41, "35、THE TOTAL REQUIREMENT HEATING QUANTITY", "Q=", "Text25", "KW"},
    {42, "36、THE REQUIREMENT QUANTITY OF STEAM", "G=", "Text26", "kg/h"},
    {43, "37、THE COIL PIPE AREA", "F=", "Text29", "m^2"},
    {44, "38、THE COIL PIPE LENGTH", "L=", "Text30", "m"},
    {45, "39、EACH COIL PIPE LENGTH", "l=", "Text31", "m"},
    {46, "40、HEATING COIL AREA/VOLUME", "R=", "Text32", "m^2/m^3"},
};

// Everything the tests need to know about one of the two screens. menuLabel is the heating menu
// control that opens it, name is the window looked up, caption is the window title and the start
// of the file name, title is Label1's text, and shipField and tankField are the controls whose
// texts go to C1 and C4.
struct Screen {
    QString menuLabel, name, caption, title, shipField, tankField;
    QMap<QString, QString> initial;  // every field that opens with a text (Combo2: its text)
    QStringList marked;              // initial values shown red and centred
    QStringList worked;              // the worked example, field and text in turn (Combo2 is picked)
    QStringList results;             // what it shows in kResults
    // The rows expectedSheet walks, copied from kSteamRows or kOilRows.
    std::vector<SheetRow> sheet;
    QStringList tabs;                // the tab order, from the first field to the exit button
};

// Builds control names from numbers and keeps their order and any repeats; texts({14, 15}) gives
// Text14 and Text15.
QStringList texts(std::initializer_list<int> numbers) {
    QStringList out;
    for (int n : numbers) out << QStringLiteral("Text%1").arg(n);
    return out;
}

// A function-local static, so it is built once on first use and every test shares it. In the
// worked list Text33 overrides its initial 100 with 105, and Combo2 comes last, which
// aPressureTypedIntoTheList relies on when it drops the last pair. The tab list runs through 25
// fields, then Combo2, five more fields, the two buttons, the results, then the ship and tank
// fields and the three other buttons.
const Screen &steam() {
    static const Screen s{
        "Label2", "货油加热系统计算蒸汽", "货油加热系统计算（蒸汽）", "货油加热系统计算(蒸汽)", "Text34", "Text28",
        {{"Text14", "19.77"}, {"Text15", "6.98"}, {"Text16", "19.77"}, {"Text17", "8.72"}, {"Text18", "5.82"},
         {"Text21", "1"}, {"Text33", "100"}, {"Combo2", kPrompt},
         {"Text34", "40000CDWT OIL TANKER-1/2"}, {"Text28", "NO.1 H.F.O.DEEP TK."}},
        texts({14, 15, 16, 17, 18, 21, 33}),
        {"Text1", "950", "Text22", "1000", "Text2", "20", "Text3", "50", "Text4", "2", "Text5", "48",
         "Text6", "0", "Text7", "-10", "Text8", "20", "Text35", "20", "Text36", "20", "Text37", "20",
         "Text9", "100", "Text10", "150", "Text11", "50", "Text12", "150", "Text13", "80", "Text38", "80",
         "Text39", "0", "Text40", "0", "Text33", "105", "Text19", "60", "Text20", "52", "Text21", "4",
         "Text27", "110", "Combo2", "0.7MPa"},
        {"1187500", "915872.4", "2103372.4", "953.229723265632", "62.136", "329.644", "82.411", "0.062136"},
        {std::begin(kSteamRows), std::end(kSteamRows)},
        texts({1, 22, 2, 3, 4, 5, 6, 7, 8, 35, 36, 37, 9, 10, 11, 12, 13, 38, 39, 40, 14, 15, 16, 17, 18})
            << "Combo2" << texts({33, 19, 20, 21, 27}) << "Command11" << "Command12"
            << texts({23, 24, 25, 26, 29, 30, 31, 32, 34, 28}) << "Command5" << "Command4" << "Command3"};
    return s;
}

// Built like steam() but with no Combo2 at all. Its ship and tank names sit in Text36 and Text35,
// while Text28, Text33 and Text34 are worked inputs here. On the steam screen Text28 and Text34
// hold the names instead, so the same control name means a different field on each screen.
const Screen &oil() {
    static const Screen s{
        "Label3", "货油加热系统计算热油", "货油加热系统计算（热油）", "货油加热系统计算(热油)", "Text36", "Text35",
        {{"Text14", "19.77"}, {"Text15", "6.98"}, {"Text16", "19.77"}, {"Text17", "8.72"}, {"Text18", "5.82"},
         {"Text21", "1"}, {"Text36", "40000CDWT OIL TANKER-1/2"}, {"Text35", "NO.1 H.F.O.DEEP TK."}},
        texts({14, 15, 16, 17, 18, 21}),
        {"Text1", "950", "Text22", "1000", "Text2", "20", "Text3", "50", "Text4", "2", "Text5", "48",
         "Text6", "0", "Text7", "-10", "Text8", "20", "Text37", "20", "Text38", "20", "Text39", "20",
         "Text9", "100", "Text10", "150", "Text11", "50", "Text12", "150", "Text13", "80", "Text40", "80",
         "Text41", "0", "Text42", "0", "Text28", "180", "Text33", "150", "Text34", "2.1", "Text19", "60",
         "Text20", "52", "Text21", "4", "Text27", "110"},
        {"329.861111111111", "254.409", "584.270111111111", "33386.8634920635", "49.181", "260.913", "65.228", "0.049181"},
        {std::begin(kOilRows), std::end(kOilRows)},
        texts({1, 22, 2, 3, 4, 5, 6, 7, 8, 37, 38, 39, 9, 10, 11, 12, 13, 40, 41, 42, 14, 15, 16, 17, 18, 28, 33, 34, 19,
               20, 21, 27})
            << "Command11" << "Command12" << texts({23, 24, 25, 26, 29, 30, 31, 32, 36, 35}) << "Command5" << "Command4"
            << "Command3"};
    return s;
}

// The data tag "steam" selects steam(); any other key, here only "oil", selects oil().
const Screen &screen(const QString &key) { return key == QLatin1String("steam") ? steam() : oil(); }

// Label8 on the start window opens the heating menu 货油加热系统计算; the screen's menuLabel there opens
// the window, which is then looked up by name.
QWidget *open(const Screen &s) {
    click(hanhai::shell::openStartWindow(), QStringLiteral("Label8"));
    click(window(QStringLiteral("货油加热系统计算")), s.menuLabel);
    return window(s.name);
}

// Fills the worked example (the pressure picked from the list).
void fillWorkedExample(QWidget *w, const Screen &s) {
    // Reads worked as field and text pairs; the i + 1 guard skips a trailing entry that has no
    // text. Combo2 is chosen from its list, while every other field is typed.
    for (int i = 0; i + 1 < s.worked.size(); i += 2) {
        if (s.worked[i] == QLatin1String("Combo2")) pick(w, s.worked[i], s.worked[i + 1]);
        else type(w, s.worked[i], s.worked[i + 1]);
    }
}

// Keeping kResults order lets a single QCOMPARE against Screen::results check all eight fields at
// once and show which entry differs.
QStringList shownResults(QWidget *w) {
    QStringList out;
    for (const QString &f : kResults) out << text(w, f);
    return out;
}

// The control that holds the focus, by its name (the list, where its edit line has it).
QString focused(QWidget *w) {
    // Focus in an editable combo box sits on its inner line edit, which has no object name.
    QWidget *f = w->focusWidget();
    // Stepping up to the combo box reports Combo2, the name the tab list expects; with no focus
    // widget the result is an empty string.
    if (f && f->objectName().isEmpty() && qobject_cast<QComboBox *>(f->parentWidget())) f = f->parentWidget();
    return f ? f->objectName() : QString();
}

// The texts the screen shows after the worked example is calculated: initial texts first, then the
// worked inputs over them (so Combo2 becomes 0.7MPa in place of the prompt), then the results by
// index.
QMap<QString, QString> workedTexts(const Screen &s) {
    QMap<QString, QString> t = s.initial;
    for (int i = 0; i + 1 < s.worked.size(); i += 2) t[s.worked[i]] = s.worked[i + 1];
    for (int i = 0; i < kResults.size(); ++i) t[kResults[i]] = s.results[i];
    return t;
}

// The whole sheet for the texts of the screen's fields (a field not given is empty).
QMap<QString, QString> expectedSheet(const Screen &s, const QMap<QString, QString> &fields) {
    // Cells every sheet carries whatever was typed; C4 takes the tank field's text even when it is
    // empty.
    QMap<QString, QString> cells{{"A3", "ITEM："},
                                 {"B3", "CALCULATION OF CARGO TANKER HEATING"},
                                 {"A4", "OIL TANK NAME："},
                                 {"C4", fields.value(s.tankField)},
                                 {"A5", "KNOWN PARAMETER: "},
                                 {"A49", "DESIGNED："},
                                 {"D49", "CHECKED："},
                                 {"G49", "DATE："}};
    // C1 is expected only when the ship field has text, so a blank ship name leaves no C1 in the
    // map, which the last part of aSheetHoldsTheCalculationOfItsInputs checks.
    if (!fields.value(s.shipField).isEmpty()) cells["C1"] = fields.value(s.shipField);
    // Every row sets column A; heading rows with a null symbol stop there. For data rows, a field
    // missing from the map gives an empty text, so G shows just the symbol and the unit.
    for (const SheetRow &r : s.sheet) {
        cells[QStringLiteral("A%1").arg(r.row)] = QString::fromUtf8(r.label);
        if (r.symbol)
            cells[QStringLiteral("G%1").arg(r.row)] =
                QString::fromUtf8(r.symbol) + fields.value(QString::fromUtf8(r.field)) + QString::fromUtf8(r.unit);
    }
    return cells;
}

// Expected fonts for two blocks, C1 to E1 and B3 to C4; the second block is merged into the first
// map, and the two ranges share no cell.
QMap<QString, SheetFont> sheetFonts() {
    QMap<QString, SheetFont> fonts = fontBlock("C1:E1", {QStringLiteral("黑体"), true, 18});
    fonts.insert(fontBlock("B3:C4", SheetFont{QStringLiteral("Calibri"), true, 11}));
    return fonts;
}

// The shared data function, so each data-driven test runs twice: once with key "steam" and once
// with "oil".
void addScreenRows() {
    QTest::addColumn<QString>("key");
    QTest::newRow("steam") << "steam";
    QTest::newRow("thermal oil") << "oil";
}

}  // namespace

// Each test reaches its screen through the start window and the heating menu, and cleanup closes
// every window after it.
class HeatingScreens : public QObject {
    Q_OBJECT

private slots:
    // Run after each test function, so a test never finds a window left open by the one before.
    void cleanup() { closeAll(); }

    void opensWithItsTitlesMarksAndList_data() { addScreenRows(); }
    // Checks the caption, Label1, the red and centred initial values, two button texts and the
    // pressure list. The steam list shows the prompt over four pressures, while the oil screen
    // must hold no combo box anywhere.
    void opensWithItsTitlesMarksAndList() {
        QFETCH(QString, key);
        const Screen &s = screen(key);
        QWidget *w = open(s);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), s.caption);
        QCOMPARE(text(w, "Label1"), s.title);
        for (const QString &f : s.marked) {
            auto *e = control<QLineEdit>(w, f);
            // Only the horizontal centring bit is tested, so any vertical alignment flags are
            // allowed; QVERIFY2 names the field that fails.
            QVERIFY2(e->alignment() & Qt::AlignHCenter, qPrintable(f));
            QCOMPARE(e->palette().color(QPalette::Text), QColor(Qt::red));
        }
        QCOMPARE(control<QPushButton>(w, "Command12")->text(), QStringLiteral("清空数据"));
        QCOMPARE(control<QPushButton>(w, "Command5")->text(), QStringLiteral("EXPORT EXCEL IN ENGLISH"));
        if (key == QLatin1String("steam")) {
            QCOMPARE(comboText(w, "Combo2"), kPrompt);
            auto *box = control<QComboBox>(w, "Combo2");
            QStringList items;
            for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
            QCOMPARE(items, (QStringList{"0.2MPa", "0.4MPa", "0.7MPa", "0.8MPa"}));
        } else {
            QVERIFY(!w->findChild<QComboBox *>());
        }
    }

    // Tab runs through the known data, the buttons, the results and the names to back and exit;
    // Enter in a field calculates.
    void tabOrderAndEnter_data() { addScreenRows(); }
    // Records the focused name before each Tab press, once per entry in the tab list. After the
    // last press the focus must be back on the first field, so the chain closes on itself with
    // nothing extra in it.
    void tabOrderAndEnter() {
        QFETCH(QString, key);
        Messages messages;
        const Screen &s = screen(key);
        QWidget *w = open(s);
        QStringList order;
        for (int i = 0; i < s.tabs.size(); ++i) {
            order << focused(w);
            // The key goes to the current focus widget, which is the inner line edit when Combo2
            // has the focus.
            QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(order, s.tabs);
        QCOMPARE(focused(w), s.tabs.front());

        fillWorkedExample(w, s);
        auto *field = control<QLineEdit>(w, "Text1");
        field->setFocus();
        // Return in Text1 must calculate with no message, giving the same eight results as the
        // calculate button.
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(shownResults(w), s.results);
        QVERIFY(messages.texts.isEmpty());
    }

    // The pressure's list takes a pressure typed in full as well as one picked.
    void aPressureTypedIntoTheList() {
        // Types every worked input except the pressure, so calculating with the prompt still in
        // the list raises a message. Replacing the list's text by typing 0.7MPa must then give the
        // same results as picking it.
        Messages messages;
        QWidget *w = open(steam());
        QStringList inputs = steam().worked;
        // Drops the Combo2 pair, which is the last pair in steam's worked list.
        inputs.erase(inputs.end() - 2, inputs.end());  // everything but the pressure
        for (int i = 0; i + 1 < inputs.size(); i += 2) type(w, inputs[i], inputs[i + 1]);
        click(w, "Command11");
        QCOMPARE(messages.takeOne(), QStringLiteral("未选择蒸汽压力，请选择  "));
        QLineEdit *edit = control<QComboBox>(w, "Combo2")->lineEdit();
        edit->setFocus();
        edit->selectAll();
        // Deleting the selection first leaves the line edit empty, so the typed pressure is not
        // added to the prompt.
        QTest::keyClick(edit, Qt::Key_Delete);
        typeText(edit, QStringLiteral("0.7MPa"));
        click(w, "Command11");
        QVERIFY(messages.texts.isEmpty());
        QCOMPARE(shownResults(w), steam().results);
    }

    void sheetOfTheWorkedExample_data() { addScreenRows(); }
    // Calculates and then exports; exactly one file must be recorded in home.opened. compareSheet
    // returns an empty text on a match, and otherwise its difference text is shown by QVERIFY2.
    void sheetOfTheWorkedExample() {
        QFETCH(QString, key);
        Home home;
        Messages messages;
        const Screen &s = screen(key);
        QWidget *w = open(s);
        fillWorkedExample(w, s);
        click(w, "Command11");
        click(w, "Command5");
        QVERIFY(messages.texts.isEmpty());
        QCOMPARE(home.opened.size(), 1);
        const QString diff = compareSheet(home.opened[0], expectedSheet(s, workedTexts(s)), sheetFonts());
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    // The printed page names the screen the sheet came from, as its file does.
    void sheetPrintsNamedAfterItsScreen_data() { addScreenRows(); }
    // No calculate click comes before the export here, yet one file is still recorded. Its name
    // must start with the caption and a space, its left footer must hold the caption, and its
    // right footer must hold the spreadsheet page-number code &P.
    void sheetPrintsNamedAfterItsScreen() {
        QFETCH(QString, key);
        Home home;
        const Screen &s = screen(key);
        Messages messages;
        QWidget *w = open(s);
        fillWorkedExample(w, s);
        click(w, "Command5");
        QCOMPARE(home.opened.size(), 1);
        QVERIFY(QFileInfo(home.opened[0]).fileName().startsWith(s.caption + QLatin1Char(' ')));
        const sheettest::ReadSheet read = sheettest::readSheet(home.opened[0].toStdString());
        QVERIFY2(read.ok, read.error.c_str());
        QCOMPARE(QString::fromStdString(read.page.footerLeft), s.caption);
        QCOMPARE(read.page.footerRight, std::string("&P"));
        QVERIFY(read.page.fitToPage);
    }

    // A sheet holds a calculation made from the inputs it shows: the export calculates first, so a
    // volume changed after the calculation goes out with the heat worked out for it.
    void aSheetHoldsTheCalculationOfItsInputs_data() { addScreenRows(); }
    // The volume Text22 is changed to 3000 after the calculation and before the export. The
    // expected fields are rebuilt from the initial texts, the worked inputs and 3000, with the
    // results read back from the window after the export.
    void aSheetHoldsTheCalculationOfItsInputs() {
        QFETCH(QString, key);
        Home home;
        Messages messages;
        const Screen &s = screen(key);
        QWidget *w = open(s);
        fillWorkedExample(w, s);
        click(w, "Command11");
        type(w, "Text22", "3000");
        click(w, "Command5");
        QVERIFY(messages.texts.isEmpty());
        QCOMPARE(home.opened.size(), 1);
        QMap<QString, QString> fields = s.initial;
        for (int i = 0; i + 1 < s.worked.size(); i += 2) fields[s.worked[i]] = s.worked[i + 1];
        fields["Text22"] = "3000";
        for (const QString &r : kResults) fields[r] = text(w, r);  // the export's own calculation
        // A different R from the worked example's shows that the export worked the results out
        // again for the new volume.
        QVERIFY(fields["Text32"] != s.results.last());           // R is per cubic metre of tank
        const QString diff = compareSheet(home.opened[0], expectedSheet(s, fields), sheetFonts());
        QVERIFY2(diff.isEmpty(), qPrintable(diff));

        // Without a ship's name the sheet has no C1.
        type(w, s.shipField, "");
        // The second export adds a second file, and it is compared against a map with no C1.
        click(w, "Command5");
        QCOMPARE(home.opened.size(), 2);
        fields[s.shipField] = QString();
        const QMap<QString, QString> cells = expectedSheet(s, fields);
        QVERIFY(!cells.contains("C1"));
        QVERIFY2(compareSheet(home.opened[1], cells, sheetFonts()).isEmpty(), "no ship's name");
    }

    // On an empty form the calculation tells its message, and no file is written.
    void noSheetOfAFailedCalculation_data() { addScreenRows(); }
    // Exporting an empty form must raise exactly one message, record no file, leave home.sheets()
    // empty and leave every result field blank.
    void noSheetOfAFailedCalculation() {
        QFETCH(QString, key);
        Home home;
        Messages messages;
        QWidget *w = open(screen(key));
        click(w, "Command5");
        QCOMPARE(messages.texts.size(), 1);
        QCOMPARE(home.opened.size(), 0);
        QVERIFY(home.sheets().isEmpty());
        for (const QString &r : kResults) QCOMPARE(text(w, r), QString());
    }

    void backReturnsToTheMainMenu_data() { addScreenRows(); }
    // Command4's text is checked before it is clicked; afterwards the main menu 主菜单 must be the
    // only open window.
    void backReturnsToTheMainMenu() {
        QFETCH(QString, key);
        QWidget *w = open(screen(key));
        QVERIFY(w);
        QCOMPARE(control<QPushButton>(w, "Command4")->text(), QStringLiteral("返回主界面 BACK UP"));
        click(w, "Command4");
        QCOMPARE(openWindowNames(), QStringList{QStringLiteral("主菜单")});
    }
};

// QTEST_MAIN supplies main() and runs every private slot; the moc include is needed because
// Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(HeatingScreens)
#include "gui_heating.moc"
