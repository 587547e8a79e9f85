// What the kit's commands do on a real window, once for every screen (each screen shares them):
// the context menu and its shortcuts, copying both tables, every way a sheet is not saved, the
// calculation a sheet runs again on a screen of several; and the record window: what it lists,
// its limit, its filter, reopening a row, exporting, and the list of material with its sums.
#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>
#include <memory>

#include "app/screens.h"
#include "shell/ui/kit.h"
#include "shell/ui/navigation.h"
#include "shell/ui/session_record.h"
#include "support/gui_support.h"
#include "support/sheet_reader.h"

using namespace guitest;
using hanhai::shell::ScreenView;
using hanhai::shell::SessionRecord;

namespace {

ScreenView *open(const QString &name) {
    auto *w = qobject_cast<ScreenView *>(hanhai::shell::openScreen(name));
    settle();
    return w;
}

void press(QWidget *w, QKeyCombination keys) {
    QApplication::setActiveWindow(w->window());  // the offscreen platform leaves a closed list active
    QWidget *focus = w->window()->focusWidget() ? w->window()->focusWidget() : w;
    QTest::keyClick(focus, keys.key(), keys.keyboardModifiers());
    settle();
}

// A cylinder's volume worked out: D 100, H 1000.
ScreenView *cylinder() {
    ScreenView *w = open(QStringLiteral("圆柱体体积计算"));
    type(w, QStringLiteral("Text1"), QStringLiteral("100"));
    type(w, QStringLiteral("Text2"), QStringLiteral("1000"));
    click(w, QStringLiteral("Command2"));
    return w;
}

// A plate weighed: a × b × c, n pieces.
ScreenView *plate(const QString &a, const QString &n) {
    ScreenView *w = open(QStringLiteral("普通钢板重量计算"));
    type(w, QStringLiteral("Text1"), a);
    type(w, QStringLiteral("Text2"), QStringLiteral("1000"));
    type(w, QStringLiteral("Text3"), QStringLiteral("10"));
    type(w, QStringLiteral("Text6"), n);
    click(w, QStringLiteral("Command2"));
    return w;
}

// The entries of the menu the window's context menu event opens, as "text<TAB>shortcut"; the
// entry `choose` is then chosen.
QStringList contextMenu(QWidget *w, QPoint at, const QString &choose = {}) {
    QStringList entries;
    QTimer::singleShot(0, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu) return;
        for (QAction *a : menu->actions()) {
            entries << a->text() + QLatin1Char('\t') + a->shortcut().toString(QKeySequence::NativeText);
            if (a->text() == choose) menu->setActiveAction(a);
        }
        if (choose.isEmpty()) menu->close();
        else QTest::keyClick(menu, Qt::Key_Return);
    });
    QWidget *target = w->childAt(at) ? w->childAt(at) : w;
    QContextMenuEvent event(QContextMenuEvent::Mouse, target->mapFrom(w, at), w->mapToGlobal(at));
    QApplication::sendEvent(target, &event);
    settle();
    return entries;
}

// A point of the window where no control stands.
QPoint background(QWidget *w) {
    for (int y = w->height() - 4; y > 0; y -= 7)
        for (int x = 4; x < w->width(); x += 9)
            if (!w->childAt(x, y)) return {x, y};
    return {1, 1};
}

QTableView *records() { return window(QStringLiteral("计算记录"))->findChild<QTableView *>(QStringLiteral("records")); }

QStringList rowsShown() {
    QStringList out;
    QAbstractItemModel *m = records()->model();
    for (int r = 0; r < m->rowCount(); ++r) out << m->index(r, 1).data().toString() + QLatin1Char('|') + m->index(r, 3).data().toString();
    return out;
}

}  // namespace

class Record : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { hanhai::shell::installScreens(hanhai::app::screens()); }
    void init() {
        record_ = std::make_unique<SessionRecord>();
        hanhai::shell::installRecord(record_.get());
    }
    void cleanup() {
        closeAll();
        hanhai::shell::installRecord(nullptr);
        record_.reset();
    }

    // Right-clicking the window's background offers the three commands with their shortcuts;
    // a field keeps its own menu, and Ctrl+C in it copies its text alone.
    void theContextMenuOffersTheCommands() {
        ScreenView *w = cylinder();
        const QStringList entries = contextMenu(w, background(w));
        QCOMPARE(entries, (QStringList{QStringLiteral("导出计算书\tCtrl+S"), QStringLiteral("复制计算结果\tCtrl+Shift+C"),
                                       QStringLiteral("计算记录\tCtrl+H")}));
        contextMenu(w, background(w), QStringLiteral("计算记录"));
        QVERIFY(window(QStringLiteral("计算记录")));

        auto *field = w->findChild<QLineEdit *>(QStringLiteral("Text1"));
        field->setFocus();
        field->selectAll();
        press(field, Qt::CTRL | Qt::Key_C);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("100"));
    }

    // Copying puts both tables on the clipboard, as text and as HTML; nothing else touches it.
    void copyingPutsBothTablesOnTheClipboard() {
        QGuiApplication::clipboard()->setText(QStringLiteral("用户的文字"));
        Home home;
        ScreenView *w = cylinder();
        press(w, Qt::CTRL | Qt::Key_S);
        click(w, QStringLiteral("Option2"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("用户的文字"));

        contextMenu(w, background(w), QStringLiteral("复制计算结果"));
        const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
        QCOMPARE(copied->text(), QStringLiteral("输入数据\n项目\t数值\t单位\nD--直径\t100\tmm\nH--高度\t1000\tmm\n小数位数\t保留2位小数\t\n"
                                                "\n计算结果\n项目\t数值\t单位\n体  积\t0.01\tm³\n"));
        QVERIFY(copied->hasHtml());
        QVERIFY(copied->html().contains(QStringLiteral("<tr><td>D--直径</td><td>100</td><td>mm</td></tr>")));
        QVERIFY(copied->html().contains(QStringLiteral("<tr><td>体  积</td><td>0.01</td><td>m³</td></tr>")));

        // Ctrl+Shift+C in a field does the same.
        QGuiApplication::clipboard()->clear();
        type(w, QStringLiteral("Text1"), QStringLiteral("200"));
        press(w->findChild<QLineEdit *>(QStringLiteral("Text1")), Qt::CTRL | Qt::SHIFT | Qt::Key_C);
        QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("体  积\t0.03\tm³")));
        QCOMPARE(text(w, QStringLiteral("Text3")), QStringLiteral("0.03"));  // worked out again first
    }

    // A sheet is saved only from a calculation that wrote its results, and only where it can be:
    // every other way ends in a message and no file.
    void everyWayASheetIsNotSaved() {
        Messages messages;
        {
            Home home;
            // Nothing worked out yet, and nothing to work out: a list not picked from.
            ScreenView *sleeve = open(QStringLiteral("焊接直通套管选择"));
            press(sleeve, Qt::CTRL | Qt::Key_S);
            QCOMPARE(messages.takeOne(), QStringLiteral("尚无计算结果"));
            press(sleeve, Qt::CTRL | Qt::SHIFT | Qt::Key_C);
            QCOMPARE(messages.takeOne(), QStringLiteral("尚无计算结果"));
            closeAll();

            // A calculation that fails tells its message and saves nothing.
            ScreenView *w = open(QStringLiteral("圆柱体体积计算"));
            press(w, Qt::CTRL | Qt::Key_S);
            QCOMPARE(messages.takeOne(), QStringLiteral("输入的半径R有误"));
            QVERIFY(home.sheets().isEmpty());
            QCOMPARE(record_->record().size(), 0u);

            // A folder that cannot be made: told with its reason, nothing left, the calculation stands.
            type(w, QStringLiteral("Text1"), QStringLiteral("100"));
            type(w, QStringLiteral("Text2"), QStringLiteral("1000"));
            QDir().mkpath(QFileInfo(home.sheetFolder()).path());
            {
                QFile blocker(home.sheetFolder());
                QVERIFY(blocker.open(QIODevice::WriteOnly));
            }
            press(w, Qt::CTRL | Qt::Key_S);
            const QString shown = messages.takeOne();
            QVERIFY2(shown.startsWith(QStringLiteral("计算书无法保存：") + home.sheetFolder()), qPrintable(shown));
            QVERIFY(shown.size() > QStringLiteral("计算书无法保存：").size() + home.sheetFolder().size() + 10);
            QVERIFY(QFileInfo(home.sheetFolder()).isFile());
            QCOMPARE(QDir(QFileInfo(home.sheetFolder()).path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                     QStringList{QFileInfo(home.sheetFolder()).fileName()});
            QCOMPARE(text(w, QStringLiteral("Text3")), QStringLiteral("0.007853981635"));
            QCOMPARE(record_->record().size(), 1u);
            closeAll();
        }
        // Saved, but nothing opens it: where it is.
        Home home(false);
        ScreenView *w = cylinder();
        press(w, Qt::CTRL | Qt::Key_S);
        QCOMPARE(home.sheets().size(), 1);
        QCOMPARE(messages.takeOne(), QStringLiteral("计算书已保存到：") + home.sheets().first());
    }

    // On a screen of several calculations a sheet holds the one made last; before any, the one
    // Enter runs where the focus is.
    void aSheetOfSeveralCalculationsHoldsTheOneMadeLast() {
        Home home;
        ScreenView *w = open(QStringLiteral("功率单位转换"));
        type(w, QStringLiteral("Text1(2)"), QStringLiteral("1000"));
        press(w->findChild<QLineEdit *>(QStringLiteral("Text1(2)")), Qt::CTRL | Qt::Key_S);
        type(w, QStringLiteral("Text1(0)"), QStringLiteral("1000"));
        click(w, QStringLiteral("Command1"));
        w->findChild<QLineEdit *>(QStringLiteral("Text1(3)"))->setFocus();
        press(w, Qt::CTRL | Qt::Key_S);
        QCOMPARE(home.sheets().size(), 2);
        QStringList made;
        for (const QString &path : home.sheets()) {
            const auto read = sheettest::readSheet(path.toStdString());
            int results = 1;
            while (results < 40 && !(read.cells.count("A" + std::to_string(results)) &&
                                     read.cells.at("A" + std::to_string(results)).value == "计算结果"))
                ++results;
            const std::string first = "B" + std::to_string(results + 2);
            QVERIFY2(read.cells.count(first), first.c_str());
            made << QString::fromStdString(read.cells.at("B3").value + "=" + sheettest::shownText(read.cells.at(first)));
        }
        made.sort();
        QCOMPARE(made, (QStringList{QStringLiteral("功率转换(KW→HP)=1340"), QStringLiteral("功率转换(KW→PS)=1361")}));
    }

    // Every calculation that wrote its results is in the record, newest first; a failed one, a
    // decimal place chosen or a clear is not.
    void theRecordListsEveryCalculationNewestFirst() {
        Messages messages;
        ScreenView *w = cylinder();
        click(w, QStringLiteral("Option2"));
        type(w, QStringLiteral("Text1"), QStringLiteral("-"));
        click(w, QStringLiteral("Command2"));
        click(w, QStringLiteral("Command1"));
        closeAll();
        plate(QStringLiteral("1000"), QStringLiteral("3"));
        press(window(QStringLiteral("普通钢板重量计算")), Qt::CTRL | Qt::Key_H);
        QVERIFY(window(QStringLiteral("计算记录")));
        QCOMPARE(rowsShown(), (QStringList{QStringLiteral("普通钢板重量计算|单件重量： 78.50 kg，总重量： 235.50 kg"),
                                           QStringLiteral("圆柱体体积计算|体  积 0.007853981635 m³")}));
        QCOMPARE(text(window(QStringLiteral("计算记录")), QStringLiteral("count")), QStringLiteral("共 2 条"));
        // It follows as calculations are made while it is open.
        click(window(QStringLiteral("普通钢板重量计算")), QStringLiteral("Command2"));
        QCOMPARE(rowsShown().size(), 3);
        QTest::keyClick(records(), Qt::Key_Escape);
        settle();
        QVERIFY(!window(QStringLiteral("计算记录")));
    }

    // Past its limit the oldest calculations go, and the window says so.
    void theRecordKeepsTheNewestUpToItsLimit() {
        record_ = std::make_unique<SessionRecord>(3);
        hanhai::shell::installRecord(record_.get());
        ScreenView *w = plate(QStringLiteral("1000"), QStringLiteral("1"));
        w->showRecord();
        QWidget *list = window(QStringLiteral("计算记录"));
        QVERIFY(!list->findChild<QLabel *>(QStringLiteral("note"))->isVisible());
        for (const char *n : {"2", "3", "4", "5"}) {
            type(w, QStringLiteral("Text6"), QString::fromLatin1(n));
            click(w, QStringLiteral("Command2"));
        }
        QCOMPARE(rowsShown(), (QStringList{QStringLiteral("普通钢板重量计算|单件重量： 78.50 kg，总重量： 392.50 kg"),
                                           QStringLiteral("普通钢板重量计算|单件重量： 78.50 kg，总重量： 314.00 kg"),
                                           QStringLiteral("普通钢板重量计算|单件重量： 78.50 kg，总重量： 235.50 kg")}));
        QVERIFY(list->findChild<QLabel *>(QStringLiteral("note"))->isVisible());
        QCOMPARE(text(list, QStringLiteral("note")), QStringLiteral("计算记录最多保留 3 条，最早的 2 条已删除"));
        QCOMPARE(hanhai::shell::Record().limit(), 10000u);
    }

    // The filter shows one screen's rows; a double click reopens a row's screen afresh with its
    // inputs and results, in place of the screen the record was opened on.
    void theFilterAndReopeningARow() {
        plate(QStringLiteral("1000"), QStringLiteral("3"));
        closeAll();
        ScreenView *w = cylinder();
        w->showRecord();
        QWidget *list = window(QStringLiteral("计算记录"));
        auto *filter = list->findChild<QComboBox *>(QStringLiteral("filter"));
        QCOMPARE(filter->count(), 3);
        pick(list, QStringLiteral("filter"), QStringLiteral("普通钢板重量计算"));
        QCOMPARE(rowsShown(), QStringList{QStringLiteral("普通钢板重量计算|单件重量： 78.50 kg，总重量： 235.50 kg")});
        QCOMPARE(text(list, QStringLiteral("count")), QStringLiteral("共 1 条"));
        pick(list, QStringLiteral("filter"), QStringLiteral("全部界面"));
        QCOMPARE(rowsShown().size(), 2);

        const QRect row = records()->visualRect(records()->model()->index(1, 1));  // the plate's
        QApplication::setActiveWindow(list);  // the offscreen platform leaves a closed list active
        QTest::mouseClick(records()->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
        QTest::mouseDClick(records()->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
        settle();
        QCOMPARE(openWindowNames(), (QStringList{QStringLiteral("普通钢板重量计算"), QStringLiteral("计算记录")}));
        QWidget *reopened = window(QStringLiteral("普通钢板重量计算"));
        QCOMPARE(text(reopened, QStringLiteral("Text1")), QStringLiteral("1000"));
        QCOMPARE(text(reopened, QStringLiteral("Text6")), QStringLiteral("3"));
        QCOMPARE(text(reopened, QStringLiteral("Text4")), QStringLiteral("78.50"));
        QCOMPARE(text(reopened, QStringLiteral("Text5")), QStringLiteral("235.50"));
        auto *view = qobject_cast<ScreenView *>(reopened);
        QVERIFY(!view->isStale(QStringLiteral("Text5")));
        type(reopened, QStringLiteral("Text6"), QStringLiteral("4"));  // results written, as by a calculation
        QVERIFY(view->isStale(QStringLiteral("Text5")));
        QCOMPARE(record_->record().size(), 2u);  // reopening works nothing out
    }

    // Ticked rows of the weight screens make the list of material and its sum.
    void theListOfMaterialSumsTheTickedWeights() {
        plate(QStringLiteral("1000"), QStringLiteral("3"));  // 235.50 kg
        closeAll();
        cylinder()->showRecord();  // a volume: no material
        closeAll();
        plate(QStringLiteral("500"), QStringLiteral("2"))->showRecord();  // 39.25 kg each, 78.50
        QWidget *list = window(QStringLiteral("计算记录"));
        auto tick = [](int row) {
            records()->setCurrentIndex(records()->model()->index(row, 4));
            QTest::keyClick(records(), Qt::Key_Space);
            settle();
        };
        QCOMPARE(records()->model()->index(1, 4).data(Qt::CheckStateRole), QVariant());  // the volume's row
        QCOMPARE(text(list, QStringLiteral("sum")), QStringLiteral("合计：0 kg（0.000 t）"));
        tick(0);
        tick(2);
        auto *material = list->findChild<QTableWidget *>(QStringLiteral("材料清单"));
        QCOMPARE(material->rowCount(), 2);
        QCOMPARE(material->item(0, 0)->text(), QStringLiteral("普通钢板"));
        QCOMPARE(material->item(0, 1)->text(), QStringLiteral("a=500 b=1000 c=10 mm"));
        QCOMPARE(material->item(0, 2)->text(), QStringLiteral("2"));
        QCOMPARE(material->item(0, 3)->text(), QStringLiteral("39.25"));
        QCOMPARE(material->item(1, 4)->text(), QStringLiteral("235.50"));
        QCOMPARE(text(list, QStringLiteral("sum")), QStringLiteral("合计：314.00 kg（0.31400 t）"));
        tick(0);
        QCOMPARE(material->rowCount(), 1);
        QCOMPARE(text(list, QStringLiteral("sum")), QStringLiteral("合计：235.50 kg（0.23550 t）"));
        tick(1);  // the volume cannot be ticked
        QCOMPARE(material->rowCount(), 1);
    }

    // "导出" saves the rows shown, a sheet per screen, and the list of material with its sums as
    // formulas; where it cannot save, it says so and leaves nothing.
    void exportingTheRecord() {
        Home home;
        Messages messages;
        plate(QStringLiteral("1000"), QStringLiteral("3"));
        click(window(QStringLiteral("普通钢板重量计算")), QStringLiteral("Option1"));
        click(window(QStringLiteral("普通钢板重量计算")), QStringLiteral("Command2"));
        closeAll();
        cylinder()->showRecord();
        QWidget *list = window(QStringLiteral("计算记录"));
        records()->setCurrentIndex(records()->model()->index(1, 4));
        QTest::keyClick(records(), Qt::Key_Space);
        click(list, QStringLiteral("export"));
        QCOMPARE(home.sheets().size(), 1);
        QVERIFY(QFileInfo(home.sheets().first()).fileName().startsWith(QStringLiteral("计算记录 ")));
        auto read = sheettest::readSheet(home.sheets().first().toStdString());
        QVERIFY2(read.ok, read.error.c_str());
        QCOMPARE(read.worksheets.size(), 3u);
        QCOMPARE(QString::fromStdString(read.worksheets[0].name), QStringLiteral("普通钢板重量计算"));
        QCOMPARE(QString::fromStdString(read.worksheets[1].name), QStringLiteral("圆柱体体积计算"));
        QCOMPARE(QString::fromStdString(read.worksheets[2].name), QStringLiteral("材料清单"));
        const auto &plates = read.worksheets[0].cells;
        QCOMPARE(plates.count("A6") + plates.count("A7") + plates.count("A8"), 2u);  // two rows, oldest first
        const auto &material = read.worksheets[2].cells;
        QCOMPARE(QString::fromStdString(material.at("F4").value), QStringLiteral("235.5"));
        QCOMPARE(QString::fromStdString(material.at("F5").value), QStringLiteral("=SUM(F4:F4)"));
        QCOMPARE(QString::fromStdString(sheettest::shownText(material.at("F5"))), QStringLiteral("235.5"));
        QCOMPARE(QString::fromStdString(sheettest::shownText(material.at("F6"))), QStringLiteral("0.2355"));
        QCOMPARE(home.opened, home.sheets());

        // The filtered rows only (and the list of material).
        pick(list, QStringLiteral("filter"), QStringLiteral("圆柱体体积计算"));
        click(list, QStringLiteral("export"));
        QCOMPARE(home.sheets().size(), 2);
        read = sheettest::readSheet(home.sheets().first().toStdString());  // "… (2).xlsx" or the later second
        if (read.worksheets.size() == 3) read = sheettest::readSheet(home.sheets().last().toStdString());
        QCOMPARE(read.worksheets.size(), 2u);
        QCOMPARE(QString::fromStdString(read.worksheets[0].name), QStringLiteral("圆柱体体积计算"));

        // A folder that cannot be made.
        for (const QString &f : home.sheets()) QFile::remove(f);
        QDir().rmdir(home.sheetFolder());
        {
            QFile blocker(home.sheetFolder());
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        click(list, QStringLiteral("export"));
        QVERIFY(messages.takeOne().startsWith(QStringLiteral("计算书无法保存：") + home.sheetFolder()));
        QVERIFY(QFileInfo(home.sheetFolder()).isFile());
    }

    // Recording adds next to nothing to a click: the same calculation with and without the
    // record, its window open.
    void recordingCostsLessThanAMillisecond() {
        ScreenView *w = open(QStringLiteral("管子膨胀量计算"));
        type(w, QStringLiteral("Text1"), QStringLiteral("300"));
        type(w, QStringLiteral("Text2"), QStringLiteral("20"));
        type(w, QStringLiteral("Text3"), QStringLiteral("10"));
        w->showRecord();
        auto median = [this, w](bool recording) {
            hanhai::shell::installRecord(recording ? record_.get() : nullptr);
            QList<qint64> times;
            for (int i = 0; i < 101; ++i) {
                QElapsedTimer clock;
                clock.start();
                w->press(QStringLiteral("Command2"));
                times << clock.nsecsElapsed();
            }
            std::sort(times.begin(), times.end());
            return static_cast<double>(times[times.size() / 2]) / 1e3;
        };
        median(true);
        const double without = median(false), with = median(true);
        std::printf("a calculation of 管子膨胀量计算: %.1f µs without the record, %.1f µs recorded (its window open)\n", without, with);
        QVERIFY(with - without < 1000);
        QVERIFY(record_->record().size() >= 101);
    }

private:
    std::unique_ptr<SessionRecord> record_;
};

QTEST_MAIN(Record)
#include "gui_record.moc"
