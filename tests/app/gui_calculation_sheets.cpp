// A calculation sheet from every calculator screen of the table: each screen is played through a
// worked example of its own on the real window, then Ctrl+S saves the sheet, and openpyxl reads
// it back with the inputs and the results the window shows. Screens with sheets of their own
// save what their first sheet button saves. Every such screen offers the three commands in its
// context menu, with their shortcuts; the desk calculator offers none.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "app/core/descriptions.h"
#include "app/screens.h"
#include "shell/core/play.h"
#include "shell/ui/date_field.h"
#include "shell/ui/kit.h"
#include "shell/ui/navigation.h"
#include "support/examples.h"
#include "support/gui_support.h"
#include "support/window_play.h"
#include "support/sheet_reader.h"

using namespace guitest;
using hanhai::shell::Action;
using hanhai::shell::Control;
using hanhai::shell::Kind;
using hanhai::shell::Screen;

namespace {

QString qs(const std::string &s) { return QString::fromStdString(s); }

std::string trimmed(const std::string &s) { return examples::trimmed(s); }

// A case of the screen's worked examples that ends on a calculation that wrote its results,
// played without a window: its steps, or none.
std::vector<PlayStep> writingCase(const Screen &screen) {
    for (const examples::Case &c : examples::allCases()) {
        if (c.screen != screen.name) continue;
        QString unnamed;
        const std::vector<PlayStep> steps = stepsOf(c, screen, unnamed);
        if (!unnamed.isEmpty()) continue;
        hanhai::shell::Session session(screen);
        bool wrote = false, endsOnACalculation = false, typed = false;
        for (const PlayStep &step : steps) {
            if (step.kind == PlayStep::Type) {
                typed = true;
                break;
            }
            const Control &control = *step.control;
            const hanhai::shell::Answer a =
                step.kind == PlayStep::Enter ? session.enter(control, step.text.toStdString()) : session.press(control);
            const Action::Kind kind = control.action.kind;
            if (kind == Action::Calculate || (kind == Action::Change && a.wrote)) wrote = a.wrote;
            endsOnACalculation = step.kind == PlayStep::Press || kind == Action::Change;
        }
        if (!typed && wrote && endsOnACalculation) return steps;
    }
    return {};
}

// What the window shows a control holding: its text, a box as 是 or 否, a date as its field
// shows it.
QString shownOn(QWidget *w, const Control &c) {
    QWidget *made = w->findChild<QWidget *>(qs(c.name));
    if (auto *e = qobject_cast<QLineEdit *>(made)) return e->text();
    if (auto *box = qobject_cast<QComboBox *>(made)) return box->currentText();
    if (auto *check = qobject_cast<QCheckBox *>(made)) return check->isChecked() ? QStringLiteral("是") : QStringLiteral("否");
    if (auto *date = qobject_cast<QDateTimeEdit *>(made)) return date->text();
    if (auto *label = qobject_cast<QLabel *>(made)) return label->text();
    return {};
}

struct Row {
    QString caption, value, unit;
};

// The table under a heading: the rows after its column heads, down to the first empty row.
QList<Row> tableUnder(const sheettest::ReadWorksheet &sheet, const std::string &heading) {
    auto cell = [&sheet](int column, int row) -> const sheettest::ReadCell * {
        const std::string ref = std::string(1, static_cast<char>('A' + column)) + std::to_string(row);
        return sheet.cells.count(ref) ? &sheet.cells.at(ref) : nullptr;
    };
    int row = 1;
    while (row < 400 && !(cell(0, row) && cell(0, row)->value == heading)) ++row;
    QList<Row> rows;
    if (row == 400) return rows;
    for (row += 2; cell(0, row) || cell(1, row) || cell(2, row); ++row) {
        Row r;
        if (auto *c = cell(0, row)) r.caption = qs(c->value);
        if (auto *c = cell(1, row)) r.value = qs(sheettest::shownText(*c));
        if (auto *c = cell(2, row)) r.unit = qs(c->value);
        rows << r;
    }
    return rows;
}

// What the record calls a control, as a reader of the window would: its caption, else what a
// screen reader reads for it, else a list's prompt.
QString callOf(const Control &c) {
    return qs(trimmed(!c.caption.empty() ? c.caption : !c.spoken.empty() ? c.spoken : c.start));
}

}  // namespace

class CalculationSheets : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { hanhai::shell::installScreens(hanhai::app::screens()); }
    void cleanup() { closeAll(); }

    void everyScreenSavesItsCalculation_data() {
        QTest::addColumn<QString>("name");
        for (const hanhai::app::Description &d : hanhai::app::descriptions()) QTest::newRow(d.name) << QString::fromUtf8(d.name);
    }
    void everyScreenSavesItsCalculation() {
        QFETCH(QString, name);
        const Screen screen = hanhai::app::findDescription(name.toStdString())->describe();
        const std::vector<PlayStep> example = writingCase(screen);
        QVERIFY2(!example.empty(), "no worked example ends on a calculation that wrote its results");
        Home home;
        Messages messages;
        auto *w = qobject_cast<hanhai::shell::ScreenView *>(hanhai::shell::openScreen(name));
        QVERIFY(w);
        settle();
        for (const PlayStep &step : example) play(w, step);
        messages.texts.clear();
        QApplication::setActiveWindow(w);  // the offscreen platform leaves a closed list active
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_S, Qt::ControlModifier);
        settle();
        QCOMPARE(home.sheets().size(), 1);
        QCOMPARE(home.opened, home.sheets());
        QVERIFY2(QFileInfo(home.sheets().first()).fileName().startsWith(qs(screen.caption) + QLatin1Char(' ')),
                 qPrintable(home.sheets().first()));
        const sheettest::ReadSheet read = sheettest::readSheet(home.sheets().first().toStdString());
        QVERIFY2(read.ok, read.error.c_str());

        // A screen with sheets of its own: the one its first sheet button writes.
        for (const Control &c : screen.controls) {
            if (c.action.kind != Action::Sheet) continue;
            const QString saved = home.sheets().first();
            click(w, qs(c.name));
            QCOMPARE(home.sheets().size(), 2);
            const QString other = home.sheets().first() == saved ? home.sheets().last() : home.sheets().first();
            const sheettest::ReadSheet byButton = sheettest::readSheet(other.toStdString());
            QCOMPARE(read.cells.size(), byButton.cells.size());
            for (const auto &[ref, cell] : byButton.cells) {
                QVERIFY2(read.cells.count(ref), ref.c_str());
                QCOMPARE(read.cells.at(ref).value, cell.value);
                QCOMPARE(read.cells.at(ref).type, cell.type);
                QCOMPARE(read.cells.at(ref).bold, cell.bold);
            }
            return;
        }

        const sheettest::ReadWorksheet &sheet = read.worksheets.front();
        QCOMPARE(qs(sheet.cells.at("A1").value), qs(screen.caption));
        QCOMPARE(qs(sheet.cells.at("A2").value), QStringLiteral("计算时间"));
        const QList<Row> inputs = tableUnder(sheet, "输入数据"), results = tableUnder(sheet, "计算结果");
        QVERIFY(!results.isEmpty());

        // Every row shows what a control of the window shows under that caption: an input for the
        // inputs, any control for the results (some calculations write back into inputs).
        auto shownUnder = [&](const Row &r, bool inputOnly) {
            for (const Control &c : screen.controls) {
                if (!c.holdsValue() || (inputOnly && !c.isInput()) || c.kind == Kind::Option) continue;
                QWidget *made = w->findChild<QWidget *>(qs(c.name));
                if (!made || !made->isVisibleTo(w) || (!callOf(c).isEmpty() && !r.caption.startsWith(callOf(c)))) continue;
                if (shownOn(w, c) == r.value && qs(c.unit) == r.unit) return true;
            }
            return false;
        };
        for (const Row &r : inputs) {
            if (r.caption == QStringLiteral("小数位数")) {  // the decimal places chosen
                bool chosen = false;
                for (QRadioButton *b : w->findChildren<QRadioButton *>()) chosen = chosen || (b->isChecked() && b->text() == r.value);
                QVERIFY2(chosen, qPrintable(r.value));
                continue;
            }
            QVERIFY2(shownUnder(r, true), qPrintable(r.caption + QLatin1Char('=') + r.value + QLatin1Char(' ') + r.unit));
        }
        for (const Row &r : results)
            QVERIFY2(shownUnder(r, false), qPrintable(r.caption + QLatin1Char('=') + r.value + QLatin1Char(' ') + r.unit ));

        // A screen of one calculation: every input it shows, and every result written, in tab order.
        const bool panels = std::any_of(screen.controls.begin(), screen.controls.end(), [](const Control &c) { return !c.panel.empty(); });
        if (panels) return;
        QStringList shownInputs, sheetInputs, shownResults, sheetResults;
        for (const Control &c : screen.controls) {
            QWidget *made = w->findChild<QWidget *>(qs(c.name));
            if (!made || !made->isVisibleTo(w) || c.kind == Kind::Option) continue;
            if (c.isInput()) shownInputs << shownOn(w, c);
            else if (c.kind == Kind::Result && !shownOn(w, c).isEmpty()) shownResults << shownOn(w, c);
        }
        for (const Row &r : inputs)
            if (r.caption != QStringLiteral("小数位数")) sheetInputs << r.value;
        for (const Row &r : results) sheetResults << r.value;
        QCOMPARE(sheetInputs, shownInputs);
        QCOMPARE(sheetResults, shownResults);
    }

    // Every calculator screen offers the three commands with their shortcuts; the desk
    // calculator, which has no inputs and results of this kind, offers none.
    void everyCalculatorOffersTheCommands() {
        const QStringList expected = {QStringLiteral("导出计算书\tCtrl+S"), QStringLiteral("复制计算结果\tCtrl+Shift+C"),
                                      QStringLiteral("计算记录\tCtrl+H")};
        int screens = 0;
        for (const hanhai::shell::ScreenEntry &e : hanhai::app::screens()) {
            if (!e.make) continue;
            QWidget *w = e.make();
            QStringList offered;
            for (QAction *a : w->actions()) offered << a->text() + QLatin1Char('\t') + a->shortcut().toString();
            if (qobject_cast<hanhai::shell::ScreenView *>(w)) {
                QCOMPARE(offered, expected);
                ++screens;
            } else {
                QVERIFY2(offered.isEmpty(), e.name);
            }
            delete w;
        }
        QCOMPARE(screens, static_cast<int>(hanhai::app::descriptions().size()));
    }
};

QTEST_MAIN(CalculationSheets)
#include "gui_calculation_sheets.moc"
