// The menus and the pages worked from the keyboard alone: Tab and the arrows choose an entry,
// Enter or Space opens it, digits open the main menu's numbered entries, Escape leaves.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "shell/start.h"
#include "shell/ui/info_pages.h"
#include "shell/ui/menu_keys.h"
#include "shell/ui/navigation.h"
#include "support/gui_support.h"

using namespace guitest;

namespace {

const QString kMain = QStringLiteral("主菜单");
constexpr int kWait = hanhai::shell::MenuKeys::kDigitWaitMs;

// Each menu's controls in the order the eye reads them, with what each opens ("" for the exit,
// which leaves no window open).
struct Stop {
    const char *control, *opens;
};
struct Menu {
    const char *name;
    std::vector<Stop> stops;
};
const std::vector<Menu> kMenus = {
    {"主菜单",
     {{"Label14", "体积计算"},         {"Label3", "重量计算"},
      {"Label4", "管子膨胀量计算"},   {"Label5", "流量速度转换"},
      {"Label6", "万年历计算"},       {"Label7", "挠度计算"},
      {"Label8", "货油加热系统计算"}, {"Label9", "节流孔板计算"},
      {"Label11", "绝热计算"},        {"Label12", "支管合并管径计算"},
      {"Label13", "科学计算器"},      {"Label15", "版体信息"},
      {"Label16", "焊接直通套管选择"}, {"Label17", "螺栓扭力计算"},
      {"Label18", "通风风量计算"},    {"Label19", "轴系轴径计算"},
      {"Label20", "电缆托架宽度估算"}, {"Label21", "电缆框电缆筒电缆盒估算"},
      {"Label22", "柴油机转速计算"},  {"Label23", "功率单位转换"},
      {"Label24", "构件几何特性计算"}, {"Label10", ""}}},
    {"体积计算",
     {{"Command1", "圆柱体体积计算"}, {"Command2", "圆锥体体积计算"}, {"Command3", "圆环体积计算"},
      {"Command7", "圆台体积计算"},   {"Command5", "圆筒体积计算"},   {"Command4", "方形体计算"},
      {"Command6", "球体体积计算"},   {"Command8", "球冠体积计算"},   {"Label6", "主菜单"},
      {"Label7", ""}}},
    {"重量计算",
     {{"Command1", "槽钢重量计算"},     {"Command2", "等边角钢重量计算"}, {"Command3", "不等边角钢重量计算"},
      {"Command4", "工字钢重量计算"},   {"Command5", "普通钢板重量计算"}, {"Command8", "腹板重量计算"},
      {"Command9", "直角三角板重量计算"}, {"Command10", "圆柱体重量计算"}, {"Command6", "圆筒重量计算"},
      {"Command7", "圆台重量计算"},     {"Command11", "球体重量计算"},   {"Command12", "球冠重量计算"},
      {"Command13", "球扁钢重量计算"},  {"Command14", "矩形风道重量计算"}, {"Command15", "方钢重量计算"},
      {"Command16", "花钢板重量计算"},  {"Label6", "主菜单"},           {"Label7", ""}}},
    {"货油加热系统计算",
     {{"Label2", "货油加热系统计算蒸汽"}, {"Label3", "货油加热系统计算热油"}, {"Command4", "主菜单"}, {"Command3", ""}}},
    {"绝热计算", {{"Label2", "管子绝热包扎计算"}, {"Label3", "舱柜绝热包扎计算"}, {"Command4", "主菜单"}, {"Command3", ""}}},
    {"通风风量计算",
     {{"Label2", "机舱通风风量计算"},
      {"Label3", "舱室通风风量计算"},
      {"Label4", "不舱室通风风量计算"},
      {"Command4", "主菜单"},
      {"Command3", ""}}},
    {"电缆框电缆筒电缆盒估算",
     {{"Label2", "电缆框估算"}, {"Label3", "电缆筒估算"}, {"Label4", "电缆盒估算"}, {"Command4", "主菜单"}, {"Command3", ""}}},
    {"构件几何特性计算",
     {{"Label2", "T型材模数惯性计算"}, {"Label3", "槽型舱壁剖面模数惯性矩计算"}, {"Command4", "主菜单"}, {"Command3", ""}}},
};

QWidget *focused() { return QApplication::focusWidget(); }
QString focusedName() { return focused() ? focused()->objectName() : QStringLiteral("(nothing)"); }

// A key goes where the keyboard sends it: to the focused control, or to the active window.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget *w = focused() ? focused() : QApplication::activeWindow();
    if (!w) qWarning("no window for a key");
    QTest::keyClick(w, key, modifiers);
    settle();
}

bool isRed(QWidget *w) { return w->palette().color(QPalette::WindowText) == QColor(255, 0, 0); }

// A link shows the keyboard focus with the main menu's hover look, bold and red; the picture
// menus' links, which the hover only makes bold, with bold alone. A button draws its focus frame.
bool looksChosen(QWidget *w) {
    if (auto *l = qobject_cast<QLabel *>(w)) {
        const bool boldOnly = l->window()->findChild<QAbstractButton *>(QStringLiteral("Command1")) &&
                              (l->objectName() == QStringLiteral("Label6") || l->objectName() == QStringLiteral("Label7"));
        return l->font().bold() && (boldOnly || isRed(l));
    }
    return w->hasFocus();
}
bool looksPlain(QWidget *w) {
    if (auto *l = qobject_cast<QLabel *>(w)) return !l->font().bold() && !isRed(l);
    return !w->hasFocus();
}

// Opens the main menu and, for a sub-menu, its entry, by the keyboard: Tab to it, Enter.
QWidget *openByKeyboard(const Menu &menu) {
    closeAll();
    QWidget *main = hanhai::shell::openStartWindow();
    settle();
    if (menu.name == kMain) return main;
    for (const Stop &s : kMenus.front().stops) {
        press(Qt::Key_Tab);
        if (QString::fromUtf8(s.opens) == QString::fromUtf8(menu.name)) break;
    }
    press(Qt::Key_Return);
    return window(QString::fromUtf8(menu.name));
}

QStringList sorted(QStringList names) {
    names.sort();
    return names;
}

}  // namespace

class KeyboardMenus : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { closeAll(); }

    // Every menu: nothing looks chosen when it opens; Tab visits its controls in reading order,
    // each showing that it is chosen, and Enter (or Space) on each opens what a click opens.
    void everyEntryOpensFromTheKeyboard() {
        for (const Menu &menu : kMenus) {
            const QString name = QString::fromUtf8(menu.name);
            const bool list = menu.stops.back().control == std::string("Command3");
            QWidget *w = openByKeyboard(menu);
            QVERIFY2(w, qPrintable(name));
            // A list menu opens with its back button holding the focus, as it always has; in the
            // others the window itself holds it, and nothing is chosen.
            QCOMPARE(focused(), list ? w->findChild<QWidget *>(QStringLiteral("Command4")) : w);

            // Tab goes round the controls in reading order, each looking chosen while it is, and
            // Shift+Tab goes back.
            QStringList expected;
            for (const Stop &s : menu.stops) expected << QString::fromUtf8(s.control);
            const qsizetype n = expected.size(), start = list ? n - 1 : 0;  // a list menu starts on its back button
            for (qsizetype i = 0; i <= n; ++i) {
                QWidget *before = focused();
                press(Qt::Key_Tab);
                QCOMPARE(focusedName(), expected[(start + i) % n]);
                QVERIFY2(looksChosen(focused()), qPrintable(name + QLatin1Char(' ') + focusedName()));
                QVERIFY(before == w || looksPlain(before));  // the one left behind looks plain again
            }
            press(Qt::Key_Backtab);
            QCOMPARE(focusedName(), expected[(start + n - 1) % n]);

            for (qsizetype i = 0; i < n; ++i) {
                const Stop &stop = menu.stops[static_cast<std::size_t>(i)];
                const QString opens = QString::fromUtf8(stop.opens);
                w = openByKeyboard(menu);
                for (qsizetype k = 0; k <= n && focusedName() != expected[i]; ++k) press(Qt::Key_Tab);
                QCOMPARE(focusedName(), expected[i]);
                press(i % 2 ? Qt::Key_Space : Qt::Key_Return);
                QStringList open;
                if (!opens.isEmpty()) open << opens;
                if (expected[i] == QStringLiteral("Label22") || expected[i] == QStringLiteral("Label23")) open << kMain;
                QCOMPARE(openWindowNames(), sorted(open));
            }
        }
    }

    // The arrows move through a menu as it stands: along a column, across columns, down to the
    // links below.
    void arrowsMoveAsTheMenuStands_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("keys");      // U D L R
        QTest::addColumn<QStringList>("focus");  // after each key
        QTest::newRow("main menu") << "主菜单" << "UUDDRLDDDDDDDDDDRLRD"
                                   << QStringList{"Label14", "Label14", "Label3", "Label4", "Label18", "Label4",
                                                  "Label5", "Label6", "Label7", "Label8", "Label9", "Label11",
                                                  "Label12", "Label13", "Label15", "Label10", "Label10", "Label15",
                                                  "Label10", "Label10"};
        QTest::newRow("right column ends above the left") << "主菜单" << "DDDDDDDDDDRRUL"
                                                        << QStringList{"Label14", "Label3", "Label4", "Label5",
                                                                       "Label6", "Label7", "Label8", "Label9",
                                                                       "Label11", "Label12", "Label24", "Label24",
                                                                       "Label23", "Label9"};
        QTest::newRow("weights") << "重量计算" << "DRDDDDRURLU"
                                 << QStringList{"Command1", "Command2", "Command8", "Command7", "Command14",
                                                "Label6", "Label7", "Command16", "Command16", "Command15",
                                                "Command11"};
        QTest::newRow("volumes") << "体积计算" << "RRRDDLLD"
                                 << QStringList{"Command1", "Command2", "Command3", "Command4", "Label7",
                                                "Label6", "Command6", "Label6"};
        QTest::newRow("list") << "通风风量计算" << "UUURLDDDRL"
                              << QStringList{"Label4", "Label3", "Label2", "Label2", "Label2", "Label3",
                                             "Label4", "Command4", "Command3", "Command4"};
    }
    void arrowsMoveAsTheMenuStands() {
        QFETCH(QString, menu);
        QFETCH(QString, keys);
        QFETCH(QStringList, focus);
        QWidget *w = nullptr;
        for (const Menu &m : kMenus)
            if (QString::fromUtf8(m.name) == menu) w = openByKeyboard(m);
        QVERIFY(w);
        for (int i = 0; i < keys.size(); ++i) {
            const char k = keys[i].toLatin1();
            press(k == 'U' ? Qt::Key_Up : k == 'D' ? Qt::Key_Down : k == 'L' ? Qt::Key_Left : Qt::Key_Right);
            QVERIFY2(focusedName() == focus[i], qPrintable(QStringLiteral("key %1 (%2): %3, not %4").arg(i).arg(k).arg(focusedName(), focus[i])));
            QVERIFY(looksChosen(focused()));
        }
    }

    // The keyboard's choice and the mouse's hover share a look but not a life: the mouse moving
    // over the background leaves the focused entry chosen, and the focus leaving an entry the
    // mouse lit leaves it lit.
    void focusAndHoverShareTheLook() {
        QWidget *menu = hanhai::shell::openStartWindow();
        settle();
        auto *three = control<QLabel>(menu, QStringLiteral("Label4")), *four = control<QLabel>(menu, QStringLiteral("Label5"));
        for (int i = 0; i < 3; ++i) press(Qt::Key_Tab);
        QCOMPARE(focused(), three);
        QVERIFY(three->font().bold() && isRed(three));
        moveOverBackground(menu);
        QVERIFY(three->font().bold() && isRed(three));
        moveOver(four);
        press(Qt::Key_Down);
        press(Qt::Key_Down);
        QCOMPARE(focusedName(), QStringLiteral("Label6"));
        QVERIFY(!three->font().bold() && !isRed(three));
        QCOMPARE(three->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        QVERIFY(four->font().bold() && isRed(four));  // the mouse lit it
        moveOverBackground(menu);
        QVERIFY(looksPlain(four));
        QCOMPARE(focusedName(), QStringLiteral("Label6"));
        QVERIFY(looksChosen(focused()));

        // A list menu's entries have no hover look: the focus alone reddens them.
        closeAll();
        QWidget *list = hanhai::shell::openScreen(QStringLiteral("绝热计算"));
        settle();
        auto *first = control<QLabel>(list, QStringLiteral("Label2"));
        moveOver(first);
        QVERIFY(!isRed(first));
        press(Qt::Key_Up);  // from the back button
        press(Qt::Key_Up);
        QCOMPARE(focused(), first);
        QVERIFY(isRed(first));
        press(Qt::Key_Down);
        QVERIFY(!isRed(first));
    }

    // The main menu opens an entry by its number: 3 to 9 at once; 1 and 2 wait a second for a
    // second digit and then open their own entry; a number that names no entry opens nothing.
    void digitsOpenTheMainMenuEntries_data() {
        QTest::addColumn<QString>("digits");
        QTest::addColumn<bool>("waits");
        QTest::addColumn<QStringList>("open");
        QTest::newRow("5") << "5" << false << QStringList{"万年历计算"};
        QTest::newRow("9") << "9" << false << QStringList{"绝热计算"};
        QTest::newRow("1") << "1" << true << QStringList{"体积计算"};
        QTest::newRow("2") << "2" << true << QStringList{"重量计算"};
        QTest::newRow("10") << "10" << false << QStringList{"支管合并管径计算"};
        QTest::newRow("12") << "12" << false << QStringList{"版体信息"};
        QTest::newRow("15") << "15" << false << QStringList{"通风风量计算"};
        QTest::newRow("19") << "19" << false << QStringList{"主菜单", "柴油机转速计算"};
        QTest::newRow("20") << "20" << false << QStringList{"主菜单", "功率单位转换"};
        QTest::newRow("21") << "21" << false << QStringList{"构件几何特性计算"};
        QTest::newRow("25 names no entry") << "25" << true << QStringList{"主菜单"};
        QTest::newRow("0 names no entry") << "0" << true << QStringList{"主菜单"};
    }
    void digitsOpenTheMainMenuEntries() {
        QFETCH(QString, digits);
        QFETCH(bool, waits);
        QFETCH(QStringList, open);
        hanhai::shell::openStartWindow();
        settle();
        for (QChar d : digits) press(Qt::Key(Qt::Key_0 + d.digitValue()));
        if (waits) {
            QCOMPARE(openWindowNames(), QStringList{kMain});
            QTest::qWait(kWait / 2);
            QCOMPARE(openWindowNames(), QStringList{kMain});  // still waiting for a second digit
            QTest::qWait(kWait / 2 + 300);
        }
        QCOMPARE(openWindowNames(), sorted(open));
    }

    void digitsWorkWhereverTheFocusIsAndOtherKeysCancelThem() {
        QWidget *menu = hanhai::shell::openStartWindow();
        settle();
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);  // on entry 2
        press(Qt::Key_1);
        press(Qt::Key_Down);  // another key: the 1 is forgotten
        QTest::qWait(kWait + 300);
        QCOMPARE(openWindowNames(), QStringList{kMain});
        QCOMPARE(focusedName(), QStringLiteral("Label4"));
        press(Qt::Key_1);
        press(Qt::Key_4, Qt::KeypadModifier);  // the keypad's digits count as well
        QCOMPARE(openWindowNames(), QStringList{QStringLiteral("螺栓扭力计算")});
        Q_UNUSED(menu);

        // The list menus number their entries too.
        closeAll();
        hanhai::shell::openScreen(QStringLiteral("通风风量计算"));
        settle();
        press(Qt::Key_3);
        QCOMPARE(openWindowNames(), QStringList{QStringLiteral("不舱室通风风量计算")});
    }

    // Escape leaves a sub-menu for the main menu, wherever the focus stands in it, and closes a
    // page; on the main menu it does nothing.
    void escapeLeaves() {
        for (const Menu &menu : kMenus) {
            QWidget *w = openByKeyboard(menu);
            QVERIFY(w);
            press(Qt::Key_Backtab);
            press(Qt::Key_Backtab);  // onto a link: the exit link, the back link or an entry
            QVERIFY(qobject_cast<QLabel *>(focused()));
            press(Qt::Key_Escape);
            QCOMPARE(openWindowNames(), QStringList{kMain});
        }
        QWidget *main = window(kMain);
        press(Qt::Key_Escape);  // the window itself holds the focus
        QCOMPARE(openWindowNames(), QStringList{kMain});
        QCOMPARE(window(kMain), main);

        // The About page: Escape leaves it for the main menu rather than ending the program.
        press(Qt::Key_1);
        press(Qt::Key_2);
        QCOMPARE(openWindowNames(), QStringList{QStringLiteral("版体信息")});
        press(Qt::Key_Escape);
        QCOMPARE(openWindowNames(), QStringList{kMain});
    }

    void escapeClosesAReferencePageOverItsScreen() {
        QWidget *bolts = hanhai::shell::openScreen(QStringLiteral("螺栓扭力计算"));
        settle();
        type(bolts, QStringLiteral("Text1"), QStringLiteral("24"));
        click(bolts, QStringLiteral("Label11"));
        QCOMPARE(openWindowNames(), sorted({QStringLiteral("螺栓扭力计算"), QStringLiteral("常用螺纹规格")}));
        QCOMPARE(QApplication::activeWindow()->objectName(), QStringLiteral("常用螺纹规格"));
        press(Qt::Key_Escape);
        QCOMPARE(openWindowNames(), QStringList{QStringLiteral("螺栓扭力计算")});
        QCOMPARE(text(bolts, QStringLiteral("Text1")), QStringLiteral("24"));

        QWidget *room = hanhai::shell::openScreen(QStringLiteral("机舱通风风量计算"));
        for (const char *page : {"锅炉热损失", "排气管热损失"}) {
            hanhai::shell::showReferencePage(QString::fromUtf8(page));
            settle();
            QCOMPARE(QApplication::activeWindow()->objectName(), QString::fromUtf8(page));
            press(Qt::Key_Escape);
            QVERIFY(!window(QString::fromUtf8(page)));
        }
        QVERIFY(window(QStringLiteral("机舱通风风量计算")) == room);
    }

    // The About page's only link ends the program from the keyboard too, and Enter alone, with
    // nothing chosen, does not.
    void aboutPageExitFromTheKeyboard() {
        hanhai::shell::openScreen(QStringLiteral("版体信息"));
        settle();
        press(Qt::Key_Return);
        QCOMPARE(openWindowNames(), QStringList{QStringLiteral("版体信息")});
        press(Qt::Key_Tab);
        QCOMPARE(focusedName(), QStringLiteral("Label11"));
        QVERIFY(isRed(focused()) && looksChosen(focused()));
        press(Qt::Key_Return);
        QCOMPARE(openWindowNames(), QStringList{});
    }
};

QTEST_MAIN(KeyboardMenus)
#include "gui_menu_keys.moc"
