// The cable tray width and the cable frame, tube and box estimates through their real windows:
// the tray screen from the main menu, the three fitting screens from the cable fitting menu;
// the rows shown and where Tab and Enter go. The estimates, their messages and what a pick or
// clearing writes are worked examples (examples/*.txt).
#include <QApplication>
#include <QComboBox>
#include <QRadioButton>

#include "shell/start.h"
#include "support/gui_support.h"

using namespace guitest;

namespace {

const QString kTray = QStringLiteral("电缆托架宽度估算");
const QString kFrame = QStringLiteral("电缆框估算");
const QString kTube = QStringLiteral("电缆筒估算");
const QString kBox = QStringLiteral("电缆盒估算");
const QString kOneType = QStringLiteral("单种型号电缆");

QString d(int i) { return QStringLiteral("Text1(%1)").arg(i); }
QString c(int i) { return QStringLiteral("Text2(%1)").arg(i); }

QWidget *openScreen(const QString &screen) {
    QWidget *menu = hanhai::shell::openStartWindow();
    if (screen == kTray) {
        click(menu, "Label20");
        return window(screen);
    }
    click(menu, "Label21");
    click(window("电缆框电缆筒电缆盒估算"), screen == kFrame ? "Label2" : screen == kTube ? "Label3" : "Label4");
    return window(screen);
}

// How many rows are shown from the first; every control of a row shows or hides with it.
int shownRows(QWidget *w) {
    int shown = 0;
    for (int i = 0; i < 10; ++i) {
        const bool visible = control(w, d(i))->isVisible();
        for (const char *part : {"Label1(%1)", "Label2(%1)", "Text2(%1)", "Label3(%1)"})
            if (control(w, QString(part).arg(i))->isVisible() != visible) qWarning("row %d is shown only in part", i + 1);
        if (visible && shown == i) ++shown;
    }
    return shown;
}

// Diameter and count of each row from the first, as typed: "D c".
void fillRows(QWidget *w, const QStringList &rows) {
    for (int i = 0; i < rows.size(); ++i) {
        type(w, d(i), rows[i].section(' ', 0, 0));
        type(w, c(i), rows[i].section(' ', 1, 1));
    }
}

QStringList rowTexts(QWidget *w) {
    QStringList out;
    for (int i = 0; i < 10; ++i) out << text(w, d(i)) + '|' + text(w, c(i));
    return out;
}

// Types a text into a drop-down's field, as the user would, without opening its list.
void typeIntoList(QWidget *w, const QString &combo, const QString &words) {
    QLineEdit *edit = control<QComboBox>(w, combo)->lineEdit();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    typeText(edit, words);
}

void everyScreen() {
    QTest::addColumn<QString>("screen");
    for (const QString &s : {kTray, kFrame, kTube, kBox}) QTest::newRow(qPrintable(s)) << s;
}

}  // namespace

class CableScreens : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { closeAll(); }

    void opensWithOneRowOfOneCable_data() { everyScreen(); }
    void opensWithOneRowOfOneCable() {
        QFETCH(QString, screen);
        QWidget *w = openScreen(screen);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), screen);
        QCOMPARE(shownRows(w), 1);
        QCOMPARE(text(w, "Label1(9)"), QStringLiteral("电缆10最大外径D："));
        QCOMPARE(comboText(w, "Combo1"), kOneType);
        QCOMPARE(control<QComboBox>(w, "Combo1")->itemText(9), QStringLiteral("10种不同型号电缆"));
        QCOMPARE(QApplication::focusWidget()->objectName(), d(0));
        QVERIFY(!w->findChild<QRadioButton *>());  // whole widths and two decimals only
        if (screen == kTray) {
            QCOMPARE(text(w, "Text3"), QStringLiteral("1"));
            return;
        }
        const QString noun = screen.left(3), prompt = "请选择" + noun + "的高度H";
        QCOMPARE(text(w, "Label8"), prompt);
        QCOMPARE(comboText(w, "Combo2"), prompt);
        QStringList heights;
        for (int i = 0; i < control<QComboBox>(w, "Combo2")->count(); ++i) heights << control<QComboBox>(w, "Combo2")->itemText(i);
        QCOMPARE(heights.join(' '), screen == kFrame ? "H=40 H=75 H=150" : screen == kTube ? "H=250 H=450" : "H=215 H=300");
        QCOMPARE(text(w, "Label26"), noun + "面积估算值：");
        QCOMPARE(text(w, "Label24"), "本程序主要用于估算10种及以内的电缆所需要的" + noun + "面积及选型，参照CB/T3667.1-1995进行选型。");
    }

    // Picking k types from the list shows that many rows, each part of a row with its field;
    // Tab runs down them, each diameter then its count.
    void pickingTypesShowsThatManyRows_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("k");
        QTest::newRow("tray, 3") << kTray << 3;
        QTest::newRow("tray, 10") << kTray << 10;
        QTest::newRow("frame, 2") << kFrame << 2;
    }
    void pickingTypesShowsThatManyRows() {
        QFETCH(QString, screen);
        QFETCH(int, k);
        Messages messages;
        QWidget *w = openScreen(screen);
        pick(w, "Combo1", control<QComboBox>(w, "Combo1")->itemText(k - 1));
        QCOMPARE(shownRows(w), k);
        QCOMPARE(text(w, c(k - 1)), QStringLiteral("1"));

        QApplication::setActiveWindow(w);  // the offscreen platform leaves the closed list active
        control<QWidget>(w, d(0))->setFocus();
        QStringList order;
        for (int i = 0; i <= 2 * k; ++i, QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab))
            order << QApplication::focusWidget()->objectName();
        QCOMPARE(order.last(), QStringLiteral("Combo1"));
        for (int i = 0; i < k; ++i) QCOMPARE(order.mid(2 * i, 2), (QStringList{d(i), c(i)}));
        QCOMPARE(messages.texts, QStringList());
    }

    // Enter in a field calculates; a type count typed into the list is no pick, and is refused
    // when calculating.
    void enterCalculatesAndATypedTypeCountIsNoPick_data() { everyScreen(); }
    void enterCalculatesAndATypedTypeCountIsNoPick() {
        QFETCH(QString, screen);
        Messages messages;
        QWidget *w = openScreen(screen);
        const QString input = screen == kTray ? "Text3" : "Text5";
        fillRows(w, {"10 10"});
        if (screen != kTray) pick(w, "Combo2", control<QComboBox>(w, "Combo2")->itemText(1));
        type(w, input, screen == kTray ? "1" : "150");
        QTest::keyClick(control<QWidget>(w, input), Qt::Key_Return);
        QCOMPARE(messages.texts, QStringList());
        const QString estimate = screen == kTray ? "150" : screen == kFrame ? "2000.00" : "3333.33";
        QCOMPARE(text(w, "Text4"), estimate);

        typeIntoList(w, "Combo1", QStringLiteral("3种不同型号电缆"));  // an entry's words, typed
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(shownRows(w), 1);
        QCOMPARE(text(w, "Text4"), estimate);
        typeIntoList(w, "Combo1", QStringLiteral("3种"));
        QTest::keyClick(control<QWidget>(w, input), Qt::Key_Return);
        QCOMPARE(messages.texts, QStringList{QStringLiteral("请先选择电缆型号的数量")});
        QCOMPARE(text(w, "Text4"), QString());
        QCOMPARE(shownRows(w), 1);
    }

    // Clearing leaves the rows shown as they were; back returns to the main menu.
    void clearThenBack_data() { everyScreen(); }
    void clearThenBack() {
        QFETCH(QString, screen);
        QWidget *w = openScreen(screen);
        pick(w, "Combo1", "2种不同型号电缆");
        fillRows(w, {"10 4", "12 3"});
        click(w, "Command1");
        QCOMPARE(rowTexts(w), QStringList(10, "|"));
        QCOMPARE(shownRows(w), 2);
        click(w, "Command4");
        QCOMPARE(openWindowNames(), QStringList{QStringLiteral("主菜单")});
    }
};

QTEST_MAIN(CableScreens)
#include "gui_cabling.moc"
