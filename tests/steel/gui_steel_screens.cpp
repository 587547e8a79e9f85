// Plate, checkered plate and rolled-section weight screens through their real windows: how each
// opens from the weight menu and goes back to it, its lists, a weight worked out by typing into
// its fields and picking from its lists, and sizes typed into a list by hand. What the weights
// are, every message and what stays after one are in examples/*.txt.
#include <QComboBox>
#include <QRadioButton>

#include "shell/start.h"
#include "support/gui_support.h"

using namespace guitest;

namespace {

// Opens a new start window, clicks Label3 to reach the weight menu titled 重量计算, clicks the
// screen's button there and returns the window found by name. The menu has to be open before its
// button can be clicked. The result is checked with QVERIFY by the data-driven tests.
QWidget *openWeightScreen(const QString &button, const QString &name) {
    click(hanhai::shell::openStartWindow(), QStringLiteral("Label3"));
    click(window(QStringLiteral("重量计算")), button);
    return window(name);
}

// Types a text into an editable drop-down, as the user does.
void typeInto(QWidget *w, const QString &combo, const QString &text) {
    // The drop-down must be editable, because lineEdit() is null for a non-editable QComboBox.
    auto *box = control<QComboBox>(w, combo);
    // Selecting everything and pressing Delete clears the current text first. Without this, the
    // typed size would be appended to the prompt or to an earlier size.
    box->lineEdit()->selectAll();
    QTest::keyClick(box->lineEdit(), Qt::Key_Delete);
    typeText(box->lineEdit(), text);
}

}  // namespace

// QtTest runs each private slot as a test function, and a slot ending in _data supplies the rows
// for the slot of the same name.
class SteelScreens : public QObject {
    Q_OBJECT

private slots:
    // Runs after every test function and after every data row. The next row then opens from a
    // fresh start window, and openWindowNames() sees only what that row left.
    void cleanup() { closeAll(); }

    // Each screen's menu button, title, options, lists and first field; back leads to the menu.
    void opensFromTheWeightMenu_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("first");    // the field that has the focus
        QTest::addColumn<QStringList>("options");  // one, two (chosen), three decimals
        QTest::addColumn<QStringList>("lists");    // list: prompt, entries, first entry, last entry
        // Radio button names shared by every screen except the equal-angle one, which names its
        // own Option4 to Option6.
        const QStringList standard{"Option1", "Option2", "Option3"};
        // The plate screens have only text fields, so their lists entry is empty and the list loop
        // checks nothing.
        QTest::newRow("plain") << "Command5" << "普通钢板重量计算" << "普通钢板重量计算" << "Text1" << standard << QStringList{};
        QTest::newRow("web") << "Command8" << "腹板重量计算" << "腹板重量计算" << "Text1" << standard << QStringList{};
        QTest::newRow("triangle") << "Command9" << "直角三角板重量计算" << "直角三角板重量计算" << "Text1" << standard
                                  << QStringList{};
        QTest::newRow("duct") << "Command14" << "矩形风道重量计算" << "矩形风道重量计算" << "Text1" << standard << QStringList{};
        QTest::newRow("checkered") << "Command16" << "花钢板重量计算" << "花钢板重量计算" << "Combo2" << standard
                                   << QStringList{"Combo2|请选择花钢板的花纹型状|3|扁豆形|圆豆形",
                                                  "Combo1|请选择花钢板的厚度|10|2.5厚|8.0厚"};
        // For rolled sections the window title and the Label1 heading differ: the heading adds 热扎.
        QTest::newRow("channel") << "Command1" << "槽钢重量计算" << "热扎槽钢重量计算" << "Combo1" << standard
                                 << QStringList{"Combo1|请选择槽钢的尺寸|41|[ 50x37x4.5|[ 400x104x14.5"};
        QTest::newRow("I-beam") << "Command4" << "工字钢重量计算" << "热扎工字钢重量计算" << "Combo1" << standard
                                << QStringList{"Combo1|请选择工字钢的尺寸|45|工100x68x4.5|工630x180x17.0"};
        QTest::newRow("equal angle") << "Command2" << "等边角钢重量计算" << "热扎等边角钢重量计算" << "Combo1"
                                     << QStringList{"Option4", "Option5", "Option6"}
                                     << QStringList{"Combo1|请选择等边角钢的尺寸|82|L20x20x3|L200x200x24"};
        QTest::newRow("unequal angle") << "Command3" << "不等边角钢重量计算" << "热扎不等边角钢重量计算" << "Combo1" << standard
                                       << QStringList{"Combo1|请选择不等边角钢的尺寸|65|L25x16x3|L200x125x18"};
        QTest::newRow("bulb flat") << "Command13" << "球扁钢重量计算" << "球扁钢重量计算" << "Combo1" << standard
                                   << QStringList{"Combo1|请选择球扁钢的尺寸|47|HP60x4|HP430x17"};
        QTest::newRow("square bar") << "Command15" << "方钢重量计算" << "热扎方钢重量计算" << "Combo1" << standard
                                    << QStringList{"Combo1|请选择方钢的尺寸|67|□5.5|□200"};
    }
    void opensFromTheWeightMenu() {
        QFETCH(QString, button);
        QFETCH(QString, name);
        QFETCH(QString, title);
        QFETCH(QString, first);
        QFETCH(QStringList, options);
        QFETCH(QStringList, lists);
        QWidget *w = openWeightScreen(button, name);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), name);
        QCOMPARE(text(w, QStringLiteral("Label1")), title);
        // A window with no focus widget yields an empty name, so the comparison fails instead of
        // dereferencing null.
        QCOMPARE(w->focusWidget() ? w->focusWidget()->objectName() : QString(), first);
        // Exactly three radio buttons are required, so options[0..2] are valid indexes in the loop
        // below.
        QCOMPARE(w->findChildren<QRadioButton *>().size(), 3);
        // Only the middle option, two decimals, starts checked.
        for (int i = 0; i < 3; ++i) QCOMPARE(control<QRadioButton>(w, options[i])->isChecked(), i == 1);
        for (const QString &list : lists) {
            // "Combo1|请选择槽钢的尺寸|41|[ 50x37x4.5|[ 400x104x14.5" splits into the control, the prompt
            // shown as current text, 41 entries, and item 0 and the last item. So the prompt shows
            // while item 0 is already the first size.
            const QStringList l = list.split(QLatin1Char('|'));
            auto *box = control<QComboBox>(w, l[0]);
            QCOMPARE(box->currentText(), l[1]);
            QCOMPARE(box->count(), l[2].toInt());
            QCOMPARE(box->itemText(0), l[3]);
            QCOMPARE(box->itemText(box->count() - 1), l[4]);
        }
        // Command6 is the back button. Afterwards the weight menu must be the only open window, so
        // the screen itself has closed.
        click(w, QStringLiteral("Command6"));
        QCOMPARE(openWindowNames(), QStringList{QStringLiteral("重量计算")});
    }

    // Typed into the fields and picked from the lists as the user does, each screen writes its
    // two weights into its own fields.
    void aWeightThroughTheWindow_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("picks");   // list=entry, picked from the open list
        QTest::addColumn<QStringList>("fields");  // control=value, typed
        QTest::addColumn<QString>("single");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("expected");  // single / total
        // 1000 × 1000 × 10 mm is 0.01 m³, which at 7.85 g/cm³ is 78.5 kg shown as 78.50. Three
        // plates make 235.50.
        QTest::newRow("plain") << "Command5" << "普通钢板重量计算" << QStringList{}
                               << QStringList{"Text1=1000", "Text2=1000", "Text3=10", "Text6=3"} << "Text4" << "Text5"
                               << "78.50 / 235.50";
        QTest::newRow("web") << "Command8" << "腹板重量计算" << QStringList{}
                             << QStringList{"Text1=200", "Text2=400", "Text3=300", "Text4=100", "Text10=0", "Text9=0",
                                            "Text5=12", "Text7=2"}
                             << "Text6" << "Text8" << "9.42 / 18.84";
        QTest::newRow("triangle") << "Command9" << "直角三角板重量计算" << QStringList{}
                                  << QStringList{"Text1=1000", "Text2=500", "Text7=100", "Text3=8", "Text5=3"} << "Text4"
                                  << "Text6" << "15.21 / 45.63";
        QTest::newRow("duct") << "Command14" << "矩形风道重量计算" << QStringList{}
                              << QStringList{"Text1=500", "Text2=300", "Text3=5", "Text7=2000", "Text5=2"} << "Text4"
                              << "Text6" << "124.03 / 248.06";
        // A 4.5厚 rhombic plate of 2000 × 1000 mm weighs 74.60. The count of 3 gives 223.80.
        QTest::newRow("checkered") << "Command16" << "花钢板重量计算" << QStringList{"Combo2=菱形", "Combo1=4.5厚"}
                                   << QStringList{"Text2=2000", "Text5=1000", "Text1=3"} << "Text3" << "Text4"
                                   << "74.60 / 223.80";
        // 6 m of [ 100x48x5.3 is 60.042, shown as 60.04. The total is 60.04 × 4 = 240.16, not
        // 240.168 rounded to 240.17, so the total follows the rounded single weight.
        QTest::newRow("channel") << "Command1" << "槽钢重量计算" << QStringList{"Combo1=[ 100x48x5.3"}
                                 << QStringList{"Text2=6000", "Text1=4"} << "Text3" << "Text4" << "60.04 / 240.16";
        QTest::newRow("I-beam") << "Command4" << "工字钢重量计算" << QStringList{"Combo1=工200x100x7.0"}
                                << QStringList{"Text2=12000", "Text1=2"} << "Text3" << "Text4" << "335.15 / 670.30";
        QTest::newRow("equal angle") << "Command2" << "等边角钢重量计算" << QStringList{"Combo1=L50x50x5"}
                                     << QStringList{"Text3=6000", "Text1=10"} << "Text4" << "Text2" << "22.62 / 226.20";
        QTest::newRow("unequal angle") << "Command3" << "不等边角钢重量计算" << QStringList{"Combo1=L100x63x8"}
                                       << QStringList{"Text4=2000", "Text1=3"} << "Text5" << "Text2" << "19.76 / 59.28";
        QTest::newRow("bulb flat") << "Command13" << "球扁钢重量计算" << QStringList{"Combo1=HP200x10"}
                                   << QStringList{"Text2=8000", "Text1=5"} << "Text3" << "Text4" << "160.80 / 804.00";
        // The asterisk belongs to the label, so the pick must include it.
        QTest::newRow("square bar") << "Command15" << "方钢重量计算" << QStringList{"Combo1=*□11"}
                                    << QStringList{"Text2=1000", "Text1=2"} << "Text3" << "Text4" << "0.95 / 1.90";
    }
    void aWeightThroughTheWindow() {
        QFETCH(QString, button);
        QFETCH(QString, name);
        QFETCH(QStringList, picks);
        QFETCH(QStringList, fields);
        QFETCH(QString, single);
        QFETCH(QString, total);
        QFETCH(QString, expected);
        // Created before the screen opens, and read after the click so any message raised fails
        // the test with its text.
        Messages messages;
        QWidget *w = openWeightScreen(button, name);
        QVERIFY(w);
        for (const QString &p : picks) {
            // section() splits at the first '='. "Combo1=*□11" gives the control "Combo1" and the
            // entry "*□11".
            pick(w, p.section(QLatin1Char('='), 0, 0), p.section(QLatin1Char('='), 1));
            // Confirms the pick took hold before any field is typed.
            QCOMPARE(comboText(w, p.section(QLatin1Char('='), 0, 0)), p.section(QLatin1Char('='), 1));
        }
        // Fields are typed in the order the row lists them, for example length before count.
        for (const QString &f : fields) type(w, f.section(QLatin1Char('='), 0, 0), f.section(QLatin1Char('='), 1));
        QCOMPARE(text(w, single), QString());  // picking and typing work nothing out
        // Command2 works out the weights; nothing before this click fills the result fields.
        click(w, QStringLiteral("Command2"));
        QVERIFY2(messages.texts.isEmpty(), qPrintable(messages.texts.join(QLatin1Char('|'))));
        // Joining both fields reports single and total together in one failure message.
        QCOMPARE(text(w, single) + QStringLiteral(" / ") + text(w, total), expected);
    }

    // A size typed into the list is taken as typed, never completed from the list: only a label
    // typed exactly as listed weighs anything.
    void aTypedSizeIsTakenAsTyped() {
        Messages messages;
        QWidget *w = openWeightScreen(QStringLiteral("Command1"), QStringLiteral("槽钢重量计算"));
        // The length is typed first, so whether a weight appears depends only on the size text.
        type(w, QStringLiteral("Text2"), QStringLiteral("1000"));
        typeInto(w, QStringLiteral("Combo1"), QStringLiteral("[100x48x5.3"));  // without the blank
        click(w, QStringLiteral("Command2"));
        // The near-miss label is rejected with the choose-a-size message, and takeOne() consumes
        // that message.
        QCOMPARE(messages.takeOne(), QStringLiteral("请先选择槽钢的型号"));
        // The exact label weighs 23 kg per metre, which over 1000 mm is shown as 23.00.
        typeInto(w, QStringLiteral("Combo1"), QStringLiteral("[ 180x70x9.0"));
        // The typed prefix stays as typed; the drop-down does not complete it to a listed label.
        QCOMPARE(comboText(w, QStringLiteral("Combo1")), QStringLiteral("[ 180x70x9.0"));
        click(w, QStringLiteral("Command2"));
        QCOMPARE(text(w, QStringLiteral("Text3")), QStringLiteral("23.00"));
        typeInto(w, QStringLiteral("Combo1"), QStringLiteral("[ 18"));  // the start of several labels
        QCOMPARE(comboText(w, QStringLiteral("Combo1")), QStringLiteral("[ 18"));
        click(w, QStringLiteral("Command2"));
        QCOMPARE(messages.takeOne(), QStringLiteral("请先选择槽钢的型号"));
        // A rejected size leaves the previous weight in Text3 rather than clearing it.
        QCOMPARE(text(w, QStringLiteral("Text3")), QStringLiteral("23.00"));
        // Closes the channel screen so the square-bar part starts from a fresh start window. The
        // same messages object keeps collecting across both parts.
        closeAll();

        w = openWeightScreen(QStringLiteral("Command15"), QStringLiteral("方钢重量计算"));
        type(w, QStringLiteral("Text2"), QStringLiteral("1000"));
        typeInto(w, QStringLiteral("Combo1"), QStringLiteral("□11"));  // the uncommon size without its "*"
        click(w, QStringLiteral("Command2"));
        QCOMPARE(messages.takeOne(), QStringLiteral("请先选择方钢的型号"));
        typeInto(w, QStringLiteral("Combo1"), QStringLiteral("*□11"));
        click(w, QStringLiteral("Command2"));
        // *□11 at 0.95 kg per metre over 1000 mm gives 0.95.
        QCOMPARE(text(w, QStringLiteral("Text3")), QStringLiteral("0.95"));
        // Every message raised earlier was taken by takeOne(), so an empty list means the exact
        // label raised none.
        QVERIFY(messages.texts.isEmpty());
    }
};

// QTEST_MAIN builds main() around SteelScreens. The Q_OBJECT class is declared in this .cpp, so
// its moc output is included last.
QTEST_MAIN(SteelScreens)
#include "gui_steel_screens.moc"
