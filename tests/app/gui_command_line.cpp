// The same answers as the window: every worked example (tests/*/examples) played twice, once
// through the real window as a user plays it and once through `hanhai-calc --json` as a
// separate program, and every text, tick and message of the two compared. The command line
// presses the calculate button after steps that do not end with a button; the window is played
// the same way.
#include <QAbstractButton>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>

#include <set>

#include "app/core/descriptions.h"
#include "app/screens.h"
#include "shell/core/play.h"
#include "shell/ui/date_field.h"
#include "shell/ui/kit.h"
#include "shell/ui/navigation.h"
#include "support/examples.h"
#include "support/gui_support.h"
#include "support/window_play.h"
#include "tools/ui/calendar_screen.h"

using namespace guitest;
using hanhai::shell::Control;
using hanhai::shell::Kind;

namespace {

// The clock both open on.
const QDateTime kClock{QDate(2026, 12, 9), QTime(15, 30, 12, 250)};
// The same moment as kClock, written as the text passed to the command line's --now.
const QString kClockText = QStringLiteral("2026-12-09 15:30:12.250");
// Handed to the calendar screen's clock in initTestCase, so the window and the separate program
// read the same time.
QDateTime testClock() { return kClock; }

QString qs(const std::string &s) { return QString::fromStdString(s); }

using Step = PlayStep;

// Typed text or a press of a button or link counts as ending on a button. Anything else, and an
// empty list, means the caller presses the calculation itself, as the command line does.
bool endsWithAButton(const std::vector<Step> &steps) {
    if (steps.empty()) return false;
    const Step &last = steps.back();
    return last.kind == Step::Type ||
           (last.kind == Step::Press && (last.control->kind == Kind::Button || last.control->kind == Kind::Link));
}

// What the window holds: every field's and label's text, the ticks.
struct Shown {
    QMap<QString, QString> values;
    QStringList checked;
};

// A control whose widget cannot be found gets a placeholder text, so the comparison fails naming
// that control instead of dropping it.
Shown read(QWidget *w, const hanhai::shell::Screen &screen) {
    Shown shown;
    for (const Control &c : screen.controls) {
        if (!c.holdsValue()) continue;
        QWidget *made = widgetOf(w, qs(c.name));
        const QString name = qs(c.name);
        if (!made) shown.values[name] = QStringLiteral("<no control in the window>");
        else if (auto *e = qobject_cast<QLineEdit *>(made)) shown.values[name] = e->text();
        else if (auto *box = qobject_cast<QComboBox *>(made)) shown.values[name] = box->currentText();
        else if (auto *d = qobject_cast<QDateTimeEdit *>(made)) shown.values[name] = hanhai::shell::dateFieldText(d);
        else if (auto *b = qobject_cast<QAbstractButton *>(made)) {
            // A checkable button adds only its name, and only when checked. Unchecked buttons
            // leave no entry in either list.
            if (b->isChecked()) shown.checked << name;
        } else if (auto *l = qobject_cast<QLabel *>(made)) shown.values[name] = l->text();
    }
    return shown;
}

}  // namespace

class CommandLine : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        hanhai::shell::installScreens(hanhai::app::screens());
        hanhai::tools::setCalendarClock(testClock);
    }
    void cleanup() { closeAll(); }

    // Every screen that takes inputs has cases to play both ways.
    void everyScreenIsPlayedBothWays() {
        std::set<std::string> played;
        for (const examples::Case &c : examples::allCases()) played.insert(c.screen);
        // A calculator with no worked example fails here by name.
        for (const hanhai::app::Description &d : hanhai::app::calculators()) QVERIFY2(played.count(d.name), d.name);
    }

    void sameAnswersAsTheWindow_data() {
        QTest::addColumn<int>("index");
        const auto &cases = examples::allCases();
        for (int i = 0; i < static_cast<int>(cases.size()); ++i)
            QTest::newRow(qPrintable(qs(cases[i].file + ":" + std::to_string(cases[i].line)))) << i;
    }
    void sameAnswersAsTheWindow() {
        QFETCH(int, index);
        const examples::Case &c = examples::allCases()[static_cast<std::size_t>(index)];
        const hanhai::app::Description *d = hanhai::app::findCalculator(c.screen);
        QVERIFY2(d, c.screen.c_str());
        const hanhai::shell::Screen screen = d->describe();
        QString unnamed;
        const std::vector<Step> steps = stepsOf(c, screen, unnamed);
        QVERIFY2(unnamed.isEmpty(), qPrintable(QStringLiteral("no control ") + unnamed));
        // When the steps do not end on a button, this finds the control that calculates for the
        // last step's control, or for an empty name when there are no steps. A null result means
        // nothing extra is pressed.
        const Control *calculation = endsWithAButton(steps) ? nullptr
                                     : screen.calculationFor(steps.empty() ? std::string() : steps.back().control->name);

        // The command line, as a separate program. No step begins with "--": none is taken for an option.
        QStringList args{qs(c.screen), QStringLiteral("--now"), kClockText, QStringLiteral("--json")};
        for (const Step &s : steps) {
            // Typed text goes after --type, an entry goes as name=text, and a press passes the
            // step's text alone.
            if (s.kind == Step::Type) args << QStringLiteral("--type") << s.text;
            else if (s.kind == Step::Enter) args << qs(s.control->name) + QLatin1Char('=') + s.text;
            else args << s.text;
        }
        QProcess calc;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The program runs under the C locale whatever the test machine is set to.
        env.insert(QStringLiteral("LANG"), QStringLiteral("C"));
        calc.setProcessEnvironment(env);
        calc.start(QStringLiteral(HANHAI_CALC), args);
        QVERIFY(calc.waitForFinished(30000));
        const QByteArray output = calc.readAllStandardOutput();
        // Only exit code 2 is taken as failure here; with any other code the output must still
        // parse as JSON.
        QVERIFY2(calc.exitCode() != 2, calc.readAllStandardError().constData());
        QJsonParseError error;
        const QJsonObject answer = QJsonDocument::fromJson(output, &error).object();
        QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString() + QLatin1Char(' ') + output));

        // The window, as the user plays it.
        Messages messages;
        QWidget *w = hanhai::shell::openScreen(qs(c.screen));
        settle();
        QVERIFY(w);
        for (const Step &s : steps) play(w, s);
        // The extra press carries no text, matching the calculate press the command line adds.
        if (calculation) play(w, {Step::Press, calculation, {}});
        const Shown shown = read(w, screen);

        QMap<QString, QString> values;
        const QJsonObject jsonValues = answer.value(QStringLiteral("values")).toObject();
        for (auto it = jsonValues.begin(); it != jsonValues.end(); ++it) values[it.key()] = it.value().toString();
        QStringList checked, told;
        for (const QJsonValue &v : answer.value(QStringLiteral("checked")).toArray()) checked << v.toString();
        for (const QJsonValue &v : answer.value(QStringLiteral("messages")).toArray()) told << v.toString();
        QCOMPARE(answer.value(QStringLiteral("screen")).toString(), qs(c.screen));
        // Each value the window shows is checked first, so the message names the control. The key
        // comparison after it catches values only the command line reported.
        for (auto it = shown.values.begin(); it != shown.values.end(); ++it)
            if (values.value(it.key()) != it.value())
                QFAIL(qPrintable(QStringLiteral("%1: the window shows \"%2\", hanhai-calc \"%3\"").arg(it.key(), it.value(), values.value(it.key()))));
        QCOMPARE(values.keys(), shown.values.keys());
        // Both lists are sorted because only which controls are ticked matters, not their order.
        checked.sort();
        QStringList windowChecked = shown.checked;
        windowChecked.sort();
        QCOMPARE(checked, windowChecked);
        // Messages are compared in order, so both sides must report the same messages in the same
        // sequence.
        QCOMPARE(told, messages.texts);
    }
};

QTEST_MAIN(CommandLine)
#include "gui_command_line.moc"
