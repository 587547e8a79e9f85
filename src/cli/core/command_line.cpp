/*
 * Runs the hanhai-calc command line: it reads options and words, then lists the calculators,
 * describes one screen, or opens a screen in a Player and plays the steps that the words name.
 * Results are printed as text or as JSON. stepsOf parses every step before any is played, so one
 * bad word changes nothing on the screen. With --csv, runTable plays each data row of the file as
 * a case after the command-line steps and writes the inputs, results and messages back as CSV, or
 * as a workbook with --xlsx. An Environment supplies the variables, the moment and the seed, and
 * every path returns kWrote, kTold or kRefused.
 */
#include "cli/core/command_line.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <sstream>

#include "app/core/descriptions.h"
#include "app/core/menu_places.h"
#include "app/core/player.h"
#include "cli/core/csv.h"
#include "cli/core/texts.h"
#include "report/core/sheet.h"
#include "report/core/workbook.h"
#include "shell/core/play.h"
#include "tools/core/calendar.h"

#ifndef HANHAI_VERSION
// Printed by --version when the build defines no version of its own.
#define HANHAI_VERSION "(unknown version)"
#endif

namespace hanhai::cli {

namespace {

namespace fs = std::filesystem;
using app::Description;
using app::Player;
using shell::Action;
using shell::Answer;
using shell::Control;
using shell::Kind;
using shell::Screen;

// ---------------------------------------------------------------------------------------------
// Small texts

std::string trimmed(std::string_view s) {
    // Only spaces and tabs are trimmed, so a newline or other whitespace stays; a string made only
    // of blanks gives an empty string.
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t");
    return std::string(s.substr(first, last - first + 1));
}

// Pads values below ten: 7 gives "07", while 12 stays "12".
std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// "2026-12-09 15:30:12.250", as a date field holds a moment.
std::string momentText(const LocalTime &t) {
    std::string ms = std::to_string(t.millisecond);
    // Left-pads the milliseconds to three digits: 5 becomes "005" and 250 stays "250"; min caps
    // the pad count, so three or more digits get no padding.
    ms.insert(0, 3 - std::min<std::size_t>(3, ms.size()), '0');
    return tools::dateText({t.year, t.month, t.day}) + " " + twoDigits(t.hour) + ":" + twoDigits(t.minute) + ":" +
           twoDigits(t.second) + "." + ms;
}

// "2026-12-09 153012", as a sheet is named after the time it was written.
std::string stampText(const LocalTime &t) {
    // The time has no colons, so 15:30:12 gives "153012"; sheetWriter puts this stamp into a
    // workbook name.
    return tools::dateText({t.year, t.month, t.day}) + " " + twoDigits(t.hour) + twoDigits(t.minute) + twoDigits(t.second);
}

// A JSON string: UTF-8 kept, control characters escaped, a byte that begins no UTF-8 sequence
// written as U+FFFD.
void appendJson(std::string &out, std::string_view s) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    // i advances by one for ASCII bytes and escapes, and by the whole sequence length for a
    // well-formed multibyte character, so such a character is never split.
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
            ++i;
        } else if (c == '\n') {
            out += "\\n", ++i;
        } else if (c == '\t') {
            out += "\\t", ++i;
        } else if (c == '\r') {
            out += "\\r", ++i;
        } else if (c < 0x20 || c == 0x7F) {
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
            ++i;
        } else if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
        } else {
            // A length of zero means no valid sequence starts at i; that single byte is replaced
            // and the scan resumes at the next byte, so the rest of the text is kept.
            const std::size_t n = utf8Length(s, i);
            if (n == 0) {
                out += "\\ufffd";
                ++i;
            } else {
                out.append(s.substr(i, n));
                i += n;
            }
        }
    }
    out += '"';
}

// ---------------------------------------------------------------------------------------------
// Controls by what the user calls them

// The name a control is shown under among the results: its caption, else what a screen reader
// reads for it, else its control name.
std::string shownName(const Control &c) {
    if (!c.caption.empty()) return c.caption;
    if (!c.spoken.empty()) return c.spoken;
    return c.name;
}

bool isClickable(const Control &c) { return c.kind == Kind::Button || c.kind == Kind::Link; }
// Label1 is a screen's title: a screen that writes its title holds it as a label, but the
// title is no result.
bool isResult(const Control &c) { return c.kind == Kind::Result || (c.kind == Kind::Label && c.name != "Label1"); }

// The control `name` means, or the reason there is none.
const Control *controlNamed(const Screen &screen, std::string_view name, const Texts &t, std::string &why) {
    // An exact control name wins first. Captions are compared only after that, and a caption's
    // symbol is tried only when no caption matches exactly, so an exact caption hides any symbol
    // matches.
    if (const Control *c = shell::findControl(screen, name)) return c;
    std::vector<const Control *> found;
    for (const Control &c : screen.controls)
        if (!c.caption.empty() && c.caption == name) found.push_back(&c);
    if (found.empty())
        for (const Control &c : screen.controls)
            if (!c.caption.empty() && shell::symbolOf(c.caption) == name) found.push_back(&c);
    // Two or more matches are refused with all of their names instead of picking one, and no match
    // gives the no-control reason; why is set either way and the result is null.
    if (found.size() > 1) {
        std::string names;
        for (const Control *c : found) names += (names.empty() ? "" : ", ") + c->name;
        why = t.ambiguous(std::string(name), names);
    } else {
        why = t.noControl(screen.name, std::string(name));
    }
    return nullptr;
}

// A date as a date field takes it: "yyyy-MM-dd", or with its time of day, within the calendar.
bool isDateText(const std::string &text) {
    // A successful parse is not enough: the parsed date must also pass isValid.
    const auto moment = tools::momentOf(text);
    return moment && tools::isValid(moment->date);
}

// One action on the screen: Enter sets a field's text, Press clicks a control, and Type sends keys
// and has no control.
struct Step {
    enum Kind { Enter, Press, Type } kind = Press;
    const Control *control = nullptr;
    std::string text;  // Enter: what is typed or picked; Type: the keys
};

// The step an argument asks for, or the reason it cannot be played.
std::optional<Step> stepOf(const Player &player, const std::string &arg, const Texts &t, std::string &why) {
    const Screen &screen = player.screen();
    std::string whyNot;
    // The whole argument names a control: it is clicked.
    if (const Control *c = controlNamed(screen, trimmed(arg), t, whyNot)) {
        // A field that takes text, named alone, is refused, because it needs NAME=VALUE.
        if (c->takesText()) {
            why = t.takesValue(c->name, arg);
            return std::nullopt;
        }
        // Inputs that take no text, and buttons or links, are pressed; any other control is
        // refused as a result.
        if (!c->isInput() && !isClickable(*c)) {
            why = t.isResult(c->name);
            return std::nullopt;
        }
        return Step{Step::Press, c, {}};
    }
    // NAME=VALUE: the first "=" after which the name is a control's.
    for (std::size_t eq = arg.find('='); eq != std::string::npos; eq = arg.find('=', eq + 1)) {
        const std::string name = trimmed(std::string_view(arg).substr(0, eq));
        // A leading "=" leaves an empty name and ends the search; the argument is then reported as
        // malformed below.
        if (name.empty()) break;
        std::string whyName;
        const Control *c = controlNamed(screen, name, t, whyName);
        if (!c) {
            // Only the reason for the name before the first "=" replaces the whole-argument
            // reason; failures at later splits do not overwrite it.
            if (eq == arg.find('=')) whyNot = whyName;
            continue;
        }
        const std::string value = arg.substr(eq + 1);
        if (!c->takesText()) {
            // A control that takes no text but is given a value is refused: results and labels as
            // results, buttons, checks and options as clicked controls.
            why = c->kind == Kind::Result || c->kind == Kind::Label ? t.isResult(c->name) : t.isClicked(c->name, name);
            return std::nullopt;
        }
        // Date values are checked here, before anything is played, so a bad date plays nothing.
        if (c->kind == Kind::Date && !isDateText(value)) {
            why = t.badDate(c->name, value);
            return std::nullopt;
        }
        return Step{Step::Enter, c, value};
    }
    // An argument that begins with "=" or is blank is malformed; otherwise the reason is the one
    // kept in whyNot.
    why = arg.find('=') == 0 || trimmed(arg).empty() ? t.malformedStep(arg) : whyNot;
    return std::nullopt;
}

// A word of the command line after the screen: a step, or the keys of a --type.
struct Word {
    std::string text;
    // Set for the keys given after --type; such a word becomes a Type step and is never looked up
    // as a control.
    bool typed = false;
};

// Every step, read before any is played: a usage error plays nothing.
std::optional<std::vector<Step>> stepsOf(const Player &player, const std::vector<Word> &words, const Texts &t, std::string &why) {
    std::vector<Step> steps;
    for (const Word &w : words) {
        if (w.typed) {
            // Typing is refused for a screen whose player takes none, before any step has run.
            if (!player.takesTyping()) {
                why = t.takesNoTyping(player.screen().name);
                return std::nullopt;
            }
            steps.push_back({Step::Type, nullptr, w.text});
            continue;
        }
        // stepOf writes why itself, so the reason returned is the one for the first bad word.
        const auto step = stepOf(player, w.text, t, why);
        if (!step) return std::nullopt;
        steps.push_back(*step);
    }
    return steps;
}

// ---------------------------------------------------------------------------------------------
// The sheets a sheet button writes: saved where the window saves them. Nothing opens them here,
// so the user is told where each went, as the window tells where no spreadsheet program opens.

std::string documentsFolder(const Environment &env) {
    // Reads the XDG user-dirs file from XDG_CONFIG_HOME, or from HOME/.config when that variable
    // is empty. The first XDG_DOCUMENTS_DIR line decides: its quotes are stripped and a leading
    // $HOME is replaced, so "$HOME/Docs" gives HOME + "/Docs". A relative value is placed under
    // HOME. An empty value, an unreadable file or no such line gives HOME/Documents.
    const std::string home = env.variable("HOME").value_or(std::string());
    std::string config = env.variable("XDG_CONFIG_HOME").value_or(std::string());
    if (config.empty()) config = home + "/.config";
    std::ifstream dirs(fs::path(config) / "user-dirs.dirs");
    std::string line;
    while (std::getline(dirs, line)) {
        static constexpr std::string_view kKey = "XDG_DOCUMENTS_DIR=";
        if (line.rfind(kKey, 0) != 0) continue;
        std::string value = trimmed(std::string_view(line).substr(kKey.size()));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
        if (value.empty()) break;
        if (value.front() != '/') value = home + "/" + value;
        return value;
    }
    return home + "/Documents";
}

app::SheetWriter sheetWriter(const Environment &env) {
    // The writer keeps env by reference, so env must outlive every player that holds this writer;
    // in run that is the local copy, which lasts until run returns.
    return [&env](const std::string &caption, report::Sheet sheet) {
        sheet.setTitle(caption);
        const fs::path folder = fs::path(documentsFolder(env)) / "瀚海算匠计算书";
        // Each sheet is saved as a new workbook in a fixed subfolder of the documents folder,
        // named after the caption and the stamp of env.now; the message for the user gives the
        // path, and the error when the save fails.
        const report::SaveResult saved = report::saveNewWorkbook(sheet, folder, caption + " " + stampText(env.now));
        if (!saved.ok) return app::SheetHanded{false, "计算书无法保存：" + saved.path.string() + "\n" + saved.error};
        return app::SheetHanded{true, "计算书已保存到：" + saved.path.string()};
    };
}

// ---------------------------------------------------------------------------------------------
// list and describe

void list(std::ostream &out) {
    // One tab-separated line per calculator: the name, the menu path joined with " > ", and the
    // summary.
    for (const Description &d : app::calculators()) {
        std::string path;
        for (const std::string &step : app::menuPath(d.name)) path += (path.empty() ? "" : " > ") + step;
        out << d.name << '\t' << path << '\t' << d.summary << '\n';
    }
}

void describe(const Description &d, const Texts &t, std::ostream &out) {
    // Each section appears only when the screen has a control of that kind; headings and column
    // rows come from Texts.
    const Screen screen = d.describe();
    std::string path;
    for (const std::string &step : app::menuPath(d.name)) path += (path.empty() ? "" : " > ") + step;
    // The opening form supplies each input's starting value; a date field shows t.dateStart()
    // instead.
    const shell::Form opening = shell::openingForm(screen);
    out << screen.name << '\n';
    out << t.heading("window") << '\t' << screen.caption << '\n';
    out << t.heading("menu") << '\t' << path << '\n';
    out << t.heading("works out") << '\t' << d.summary << '\n';

    auto section = [&](const char *name, const std::string &columns) { out << '\n' << t.heading(name) << '\n' << "  " << columns << '\n'; };
    auto hasAny = [&](auto pred) { return std::any_of(screen.controls.begin(), screen.controls.end(), pred); };

    if (hasAny([](const Control &c) { return c.takesText(); })) {
        section("inputs", t.inputColumns());
        for (const Control &c : screen.controls) {
            if (!c.takesText()) continue;
            std::string entries;
            for (const std::string &e : c.entries) entries += (entries.empty() ? "" : " | ") + e;
            out << "  " << c.name << '\t' << c.caption << '\t' << shell::symbolOf(c.caption) << '\t' << c.unit << '\t'
                << t.kind(c.kind) << '\t' << (c.kind == Kind::Date ? t.dateStart() : opening.text(c.name)) << '\t'
                << entries << '\n';
        }
    }
    // Option groups are collected without duplicates in the order they first appear, so each
    // group's options print together even when their controls are interleaved.
    std::vector<std::string> groups;
    for (const Control &c : screen.controls)
        if (c.kind == Kind::Option && std::find(groups.begin(), groups.end(), c.group) == groups.end()) groups.push_back(c.group);
    if (!groups.empty()) {
        section("options", t.optionColumns());
        for (const std::string &g : groups)
            for (const Control &c : screen.controls)
                if (c.kind == Kind::Option && c.group == g)
                    out << "  " << g << '\t' << c.name << '\t' << c.caption << '\t' << (opening.isTicked(c.name) ? t.on() : "")
                        << '\t' << t.action(c, screen) << '\n';
    }
    if (hasAny([](const Control &c) { return c.kind == Kind::Check; })) {
        section("check boxes", t.checkColumns());
        for (const Control &c : screen.controls)
            if (c.kind == Kind::Check)
                out << "  " << c.name << '\t' << c.caption << '\t' << (opening.isTicked(c.name) ? t.on() : "") << '\t'
                    << t.action(c, screen) << '\n';
    }
    if (hasAny(isClickable)) {
        section("buttons", t.buttonColumns());
        for (const Control &c : screen.controls)
            if (isClickable(c)) out << "  " << c.name << '\t' << c.caption << '\t' << t.action(c, screen) << '\n';
    }
    // Every label the screen writes, its title too where it writes it.
    auto written = [](const Control &c) { return isResult(c) || c.kind == Kind::Label; };
    // This section also lists Label1, which isResult leaves out, so a screen's title shows here
    // but is never printed as a result.
    if (hasAny(written)) {
        section("results", t.resultColumns());
        for (const Control &c : screen.controls)
            if (written(c)) out << "  " << c.name << '\t' << shownName(c) << '\t' << c.unit << '\t' << t.format(c, screen) << '\n';
    }
}

// ---------------------------------------------------------------------------------------------
// Playing steps

struct Played {
    Answer last;         // the last press's answer
    bool pressed = false;
};

// Typed keys count as ending with a button, and so does a press of a button or a link; a press of
// a check or an option does not.
bool endsWithAButton(const std::vector<Step> &steps) {
    return !steps.empty() && (steps.back().kind == Step::Type || (steps.back().kind == Step::Press && isClickable(*steps.back().control)));
}

// The calculate button pressed after steps that do not end with a button: the one Enter runs
// where the last step was played.
const Control *finalCalculation(const Screen &screen, const std::vector<Step> &steps) {
    // When the last step is Type the function returns here, so the control dereferenced below
    // always belongs to an Enter or Press step.
    if (endsWithAButton(steps)) return nullptr;
    // With no steps, calculationFor is asked with an empty name.
    return screen.calculationFor(steps.empty() ? std::string_view() : std::string_view(steps.back().control->name));
}

// Plays a single step and returns the Player's answer to it; run and playRow keep only the last
// such answer for statusOf.
Answer playStep(Player &player, const Step &step) {
    switch (step.kind) {
    case Step::Enter:
        return player.enter(*step.control, step.text);
    case Step::Type:
        return player.type(step.text);
    case Step::Press:
        break;
    }
    return player.press(*step.control);
}

// The status of a play: its last press wrote results, or only told messages.
int statusOf(const Answer &last) { return !last.messages().empty() && !last.wrote ? kTold : kWrote; }

// Every message goes to err with a "message: " prefix, one per line, so out carries only results.
void printMessages(const std::vector<std::string> &messages, std::ostream &err) {
    for (const std::string &m : messages) err << "message: " << m << '\n';
}

void printResults(const Player &player, std::ostream &out) {
    for (const Control &c : player.screen().controls) {
        // Hidden results are skipped, so only what the screen now shows is printed.
        if (!isResult(c) || player.form().isHidden(c.name)) continue;
        const std::string &text = player.form().text(c.name);
        out << shownName(c) << " = " << text;
        // A unit follows only a non-empty text, so an empty result prints as "name = " with no
        // unit.
        if (!text.empty() && !c.unit.empty()) out << ' ' << c.unit;
        out << '\n';
    }
}

// Builds the whole object as one string and writes it once: the screen name, the values of
// controls that hold a value other than checks and options, the names of ticked controls, and the
// player's messages.
void printJson(const Player &player, std::ostream &out) {
    std::string json = "{\"screen\":";
    appendJson(json, player.screen().name);
    json += ",\"values\":{";
    bool first = true;
    for (const Control &c : player.screen().controls) {
        if (!c.holdsValue() || c.kind == Kind::Check || c.kind == Kind::Option) continue;
        if (!first) json += ',';
        first = false;
        appendJson(json, c.name);
        json += ':';
        appendJson(json, player.form().text(c.name));
    }
    json += "},\"checked\":[";
    first = true;
    for (const Control &c : player.screen().controls) {
        // Every control is asked whether it is ticked, so checks and options appear here as names
        // instead of under values.
        if (!player.form().isTicked(c.name)) continue;
        if (!first) json += ',';
        first = false;
        appendJson(json, c.name);
    }
    json += "],\"messages\":[";
    first = true;
    for (const std::string &m : player.messages()) {
        if (!first) json += ',';
        first = false;
        appendJson(json, m);
    }
    json += "]}\n";
    out << json;
}

// ---------------------------------------------------------------------------------------------
// Tables of cases

// The result columns of a table: every result, under its caption (the control name added where
// two share one).
struct ResultColumn {
    const Control *control;
    std::string header;
};
// Two passes: the first counts how often each shown name occurs, and the second appends the
// control name wherever that count is above one. Two results both captioned "Area" become "Area
// (Text4)" and "Area (Text6)".
std::vector<ResultColumn> resultColumns(const Screen &screen) {
    std::vector<ResultColumn> columns;
    std::map<std::string, int> uses;
    for (const Control &c : screen.controls)
        if (isResult(c)) ++uses[shownName(c)];
    for (const Control &c : screen.controls)
        if (isResult(c)) columns.push_back({&c, uses[shownName(c)] > 1 ? shownName(c) + " (" + c.name + ")" : shownName(c)});
    return columns;
}

// The header of the column that holds each row's messages; an input header cell with this name is
// skipped, since the column is always made afresh.
constexpr std::string_view kMessageColumn = "message";

struct InputColumn {
    // Zero-based; badCell and the row copy in runTable both rely on it.
    std::size_t field;  // its place in a record
    const Control *control;
};

// One case: a row of the table played on the screen as it opens, after the steps given on the
// command line. Returns its status; `message` the messages told, or why the row could not be
// played.
int playRow(Player &player, const std::vector<Step> &steps, const std::vector<InputColumn> &columns,
            const Control *calculation, const CsvRecord &record, std::size_t headerFields, const Texts &t,
            std::string &message) {
    // The reset comes first, so every row starts from the same state whatever the previous row
    // left behind, including the rows that are refused.
    player.reset();
    // A row with a different field count is told and not played; runTable still copies whatever
    // input cells it has.
    if (record.fields.size() != headerFields) {
        message = t.rowFields(record.line, record.fields.size(), headerFields);
        return kTold;
    }
    // Every cell is checked before any is played: a bad row plays nothing.
    for (const InputColumn &col : columns) {
        const std::string &cell = record.fields[col.field];
        const Control &c = *col.control;
        // Check and option cells accept only "1", "0" or empty; date cells must parse as dates.
        const bool bad = (c.kind == Kind::Date && !isDateText(cell)) ||
                         ((c.kind == Kind::Check || c.kind == Kind::Option) && cell != "1" && cell != "0" && !cell.empty());
        if (bad) {
            message = t.badCell(record.line, static_cast<int>(col.field) + 1, c, cell);
            return kTold;
        }
    }
    Answer last;
    // The command-line steps run first, so the cells of the row override what they set.
    for (const Step &s : steps) last = playStep(player, s);
    for (const InputColumn &col : columns) {
        const std::string &cell = record.fields[col.field];
        const Control &c = *col.control;
        if (c.kind == Kind::Check) {
            // A check is pressed only when its cell is given and differs from its current tick, so
            // one press turns it to the wanted state; an empty cell leaves it as it is.
            if (!cell.empty() && player.form().isTicked(c.name) != (cell == "1")) last = player.press(c);
        } else if (c.kind == Kind::Option) {
            // An option is pressed only for "1"; "0" or an empty cell leaves the group's choice as
            // the steps left it.
            if (cell == "1") last = player.press(c);
        } else {
            // Every other input receives the cell text, even when it is empty.
            last = player.enter(c, cell);
        }
    }
    if (calculation) last = player.press(*calculation);
    // The messages are joined with "; " and added after any message that is already there.
    for (const std::string &m : player.messages()) message += (message.empty() ? "" : "; ") + m;
    return statusOf(last);
}

struct Table {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
};

int runTable(const Description &d, const std::vector<Word> &stepArgs, const std::string &csvPath,
             const std::optional<std::string> &xlsxPath, const Environment &env, const Texts &t, std::ostream &out,
             std::ostream &err) {
    // This player gets no sheet writer, and steps that press sheet buttons are refused below.
    auto player = Player::open(d, {momentText(env.now), env.seed, {}});
    const Screen &screen = player->screen();
    // The steps given on the command line, played before every row.
    std::string why;
    const auto steps = stepsOf(*player, stepArgs, t, why);
    if (!steps) {
        err << "hanhai-calc: " << why << '\n';
        return kRefused;
    }
    for (const Step &s : *steps)
        if (s.control && s.control->action.kind == Action::Sheet) {
            err << "hanhai-calc: " << t.sheetInTable(s.control->name) << '\n';
            return kRefused;
        }

    std::string text;
    {
        // The file is read in binary mode, so readCsv receives the bytes exactly as they are
        // stored.
        std::ifstream in(csvPath, std::ios::binary);
        if (!in) {
            err << "hanhai-calc: " << t.cannotRead(csvPath) << '\n';
            return kRefused;
        }
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // bad() catches a read that failed after the file opened.
        if (in.bad()) {
            err << "hanhai-calc: " << t.cannotRead(csvPath) << '\n';
            return kRefused;
        }
    }
    const CsvRead read = readCsv(text);
    if (!read.table) {
        err << "hanhai-calc: " << t.malformed(csvPath, read.error) << '\n';
        return kRefused;
    }
    const std::vector<CsvRecord> &records = read.table->records;
    // An empty file has no header row and is refused.
    if (records.empty()) {
        err << "hanhai-calc: " << t.noHeader(csvPath) << '\n';
        return kRefused;
    }

    // The header: inputs to play; results and messages of an earlier run are made afresh.
    const std::vector<ResultColumn> results = resultColumns(screen);
    const CsvRecord &head = records.front();
    std::vector<InputColumn> columns;
    std::map<const Control *, std::size_t> named;
    for (std::size_t f = 0; f < head.fields.size(); ++f) {
        const std::string name = trimmed(head.fields[f]);
        const int column = static_cast<int>(f) + 1;
        if (name.empty()) {
            err << "hanhai-calc: " << t.unnamedColumn(csvPath, head.line, column) << '\n';
            return kRefused;
        }
        // Columns named message or after a result header are skipped, so a table written by an
        // earlier run can be read again: its results and messages are made afresh.
        if (name == kMessageColumn ||
            std::any_of(results.begin(), results.end(), [&](const ResultColumn &r) { return r.header == name; }))
            continue;
        std::string unknown;
        const Control *c = controlNamed(screen, name, t, unknown);
        if (!c) {
            err << "hanhai-calc: " << t.inColumn(csvPath, head.line, column, unknown) << '\n';
            return kRefused;
        }
        // A name that reaches a result control, for example through its caption, is skipped too.
        if (isResult(*c)) continue;
        if (!c->isInput()) {
            err << "hanhai-calc: " << t.inColumn(csvPath, head.line, column, t.notAnInput(c->name)) << '\n';
            return kRefused;
        }
        // The same control named twice, for instance by its name and by its caption, is refused;
        // the message gives the 1-based column of the first use.
        if (auto [at, fresh] = named.emplace(c, column); !fresh) {
            err << "hanhai-calc: " << t.inColumn(csvPath, head.line, column, t.twice(c->name, static_cast<int>(at->second))) << '\n';
            return kRefused;
        }
        columns.push_back({f, c});
    }
    std::vector<Step> all = *steps;
    // The final calculation is chosen as if each input column were entered after the steps, so
    // with input columns it is the calculation for the last input column's control; with none, the
    // last step decides.
    for (const InputColumn &col : columns) all.push_back({Step::Enter, col.control, {}});
    const Control *calculation = finalCalculation(screen, all);

    Table table;
    // Input headers keep the text of the file, untrimmed.
    for (const InputColumn &col : columns) table.header.push_back(head.fields[col.field]);
    for (const ResultColumn &r : results) table.header.push_back(r.header);
    table.header.emplace_back(kMessageColumn);
    // The record count includes the header, as the sheet does. The size is checked before any row
    // is played.
    if (xlsxPath && (records.size() > static_cast<std::size_t>(report::kMaxRow) ||
                     table.header.size() > static_cast<std::size_t>(report::kMaxColumn))) {
        err << "hanhai-calc: " << t.tooLargeForWorkbook() << '\n';
        return kRefused;
    }

    int status = kWrote;
    std::string csv;
    // For CSV, each row is appended to a buffer that is flushed to out once it passes 1 MiB (1u <<
    // 20 bytes). For a workbook, only data rows are stored, because the header is already in
    // table.header.
    auto addRow = [&](const std::vector<std::string> &row) {
        if (xlsxPath) {
            if (&row != &table.header) table.rows.push_back(row);
            return;
        }
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i) csv += ',';
            appendCsvField(csv, row[i]);
        }
        csv += '\n';
        if (csv.size() > (1u << 20)) {
            out << csv;
            csv.clear();
        }
    };
    addRow(table.header);
    std::vector<std::string> row;
    for (std::size_t r = 1; r < records.size(); ++r) {
        const CsvRecord &record = records[r];
        std::string message;
        // status keeps the largest status returned by any row.
        status = std::max(status, playRow(*player, *steps, columns, calculation, record, head.fields.size(), t, message));
        row.clear();
        // A short row gets empty cells instead of a read past its end.
        for (const InputColumn &col : columns) row.push_back(col.field < record.fields.size() ? record.fields[col.field] : std::string());
        // Results are read from the form after the row is played; for a refused row they are
        // whatever the reset left.
        for (const ResultColumn &res : results) row.push_back(player->form().text(res.control->name));
        row.push_back(std::move(message));
        addRow(row);
    }
    if (!xlsxPath) {
        out << csv;
        return status;
    }

    // The inputs as given, the results as numbers that show the screen's texts.
    report::Sheet sheet;
    // The result columns occupy the half-open range from firstResult to lastResult.
    const std::size_t firstResult = columns.size(), lastResult = columns.size() + results.size();
    for (std::size_t r = 0; r < table.rows.size() + 1; ++r) {
        const std::vector<std::string> &cells = r == 0 ? table.header : table.rows[r - 1];
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const report::CellRef cell{static_cast<int>(r) + 1, static_cast<int>(c) + 1};
            // Only the data cells of result columns go through writeShown; the header, inputs and
            // messages are written as given.
            if (r > 0 && c >= firstResult && c < lastResult) sheet.writeShown(cell, cells[c]);
            else sheet.write(cell, cells[c]);
        }
    }
    sheet.setTitle(screen.caption);
    fs::path target(*xlsxPath);
    std::string stem = target.filename().string();
    if (stem.size() >= 5) {
        std::string ending = stem.substr(stem.size() - 5);
        // A trailing ".xlsx" in any case is dropped, so "Out.XLSX" gives the stem "Out" that
        // saveNewWorkbook expects.
        std::transform(ending.begin(), ending.end(), ending.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
        if (ending == ".xlsx") stem.resize(stem.size() - 5);
    }
    // A name left empty, "." or ".." is refused; ".xlsx" alone leaves an empty stem.
    if (stem.empty() || stem == "." || stem == "..") {
        err << "hanhai-calc: " << t.badWorkbookName(*xlsxPath) << '\n';
        return kRefused;
    }
    std::error_code ec;
    // A path with no folder means the current directory; when current_path fails it sets ec and
    // returns an empty path.
    const fs::path folder = target.parent_path().empty() ? fs::current_path(ec) : target.parent_path();
    const report::SaveResult saved = report::saveNewWorkbook(sheet, folder, stem);
    if (!saved.ok) {
        err << "hanhai-calc: " << t.notSaved(saved.path.string(), saved.error) << '\n';
        return kRefused;
    }
    // The path the workbook went to is printed on out, as the only line of output.
    out << saved.path.string() << '\n';
    return status;
}

// ---------------------------------------------------------------------------------------------
// The command line

int refuse(std::ostream &err, const std::string &why) {
    // Prints the reason behind the program's prefix and returns kRefused, so each refusal in run
    // can be a single return.
    err << "hanhai-calc: " << why << '\n';
    return kRefused;
}

}  // namespace

LocalTime localTimeNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The milliseconds come from the same now as the seconds; a negative remainder before the
    // epoch is brought into 0 to 999 below.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
            static_cast<int>(ms < 0 ? ms + 1000 : ms)};
}

Environment processEnvironment() {
    Environment env;
    env.variable = [](const std::string &name) -> std::optional<std::string> {
        const char *value = std::getenv(name.c_str());
        if (!value) return std::nullopt;
        return std::string(value);
    };
    env.now = localTimeNow();
    // The seed is the millisecond count since the epoch, cut down to 32 bits.
    env.seed = static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count());
    return env;
}

int run(const std::vector<std::string> &args, const Environment &environment, std::ostream &out, std::ostream &err) {
    const Texts t(environment);
    // A copy is kept because --now may replace its moment, while t keeps the environment that was
    // passed in.
    Environment env = environment;

    // Options and steps: options anywhere, steps in their order; after "--" only steps.
    bool json = false, ended = false;
    std::optional<std::string> csvPath, xlsxPath;
    std::vector<Word> words;  // the command or screen, then the steps
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &a = args[i];
        auto value = [&](std::optional<std::string> &into) {
            // The next argument is taken whatever it is, so "--csv --json" takes "--json" as the
            // path.
            if (i + 1 >= args.size()) return false;
            into = args[++i];
            return true;
        };
        // Anything not shaped like an option is a word: "x", "-" and "-5" are words, and "-h" is
        // the only single-dash option. After "--", every argument is a word.
        if (ended || a.size() < 2 || a[0] != '-' || (a[1] != '-' && a != "-h")) {
            words.push_back({a});
        } else if (a == "--") {
            ended = true;
        } else if (a == "--help" || a == "-h") {
            out << t.help();
            return kWrote;
        } else if (a == "--version") {
            out << "hanhai-calc " << HANHAI_VERSION << '\n';
            return kWrote;
        } else if (a == "--json") {
            json = true;
        } else if (a == "--csv") {
            if (!value(csvPath)) return refuse(err, t.needsValue(a));
        } else if (a == "--xlsx") {
            if (!value(xlsxPath)) return refuse(err, t.needsValue(a));
        } else if (a == "--type") {
            std::optional<std::string> keys;
            if (!value(keys)) return refuse(err, t.needsValue(a));
            words.push_back({*keys, true});
        } else if (a == "--now") {
            std::optional<std::string> moment;
            if (!value(moment)) return refuse(err, t.needsValue(a));
            const auto m = tools::momentOf(*moment);
            if (!m || !tools::isValid(m->date)) return refuse(err, t.badNow(*moment));
            const std::int64_t ms = m->millisecond;
            // The parsed millisecond is read as milliseconds into the day: 55812250 gives
            // 15:30:12.250.
            env.now = {m->date.year, m->date.month, m->date.day, static_cast<int>(ms / 3'600'000),
                       static_cast<int>(ms / 60'000 % 60), static_cast<int>(ms / 1000 % 60), static_cast<int>(ms % 1000)};
        } else {
            return refuse(err, t.unknownOption(a));
        }
    }
    // With no words at all, the usage goes to err and the run is refused.
    if (words.empty()) {
        err << t.usage();
        return kRefused;
    }

    // A first word given by --type is no command and is refused.
    if (words.front().typed) return refuse(err, t.usage());
    const std::string &command = words.front().text;
    const bool optionsGiven = json || csvPath || xlsxPath;
    if (command == "help") {
        out << t.help();
        return kWrote;
    }
    if (command == "list") {
        // list accepts no other words and none of --json, --csv or --xlsx.
        if (words.size() > 1 || optionsGiven) return refuse(err, t.listTakesNothing());
        list(out);
        return kWrote;
    }
    if (command == "describe") {
        if (words.size() != 2 || optionsGiven) return refuse(err, t.describeTakesScreen());
        // A typed word cannot name a screen, so it reaches noScreen.
        const Description *d = words[1].typed ? nullptr : app::findCalculator(words[1].text);
        if (!d) return refuse(err, t.noScreen(words[1].text));
        describe(*d, t, out);
        return kWrote;
    }

    const Description *d = app::findCalculator(command);
    if (!d) return refuse(err, t.noScreen(command));
    const std::vector<Word> stepArgs(words.begin() + 1, words.end());
    // --xlsx only picks the form of a table's output, so it needs --csv; --csv and --json cannot
    // be combined.
    if (xlsxPath && !csvPath) return refuse(err, t.xlsxNeedsCsv());
    if (csvPath && json) return refuse(err, t.jsonOrCsv());

    app::PlayerOptions options{momentText(env.now), env.seed, sheetWriter(env)};
    // runTable opens its own player, without this sheet writer.
    if (csvPath) return runTable(*d, stepArgs, *csvPath, xlsxPath, env, t, out, err);
    auto player = Player::open(*d, options);
    std::string why;
    const auto steps = stepsOf(*player, stepArgs, t, why);
    if (!steps) return refuse(err, why);
    Answer last;
    for (const Step &s : *steps) last = playStep(*player, s);
    // The calculation is pressed only when the steps do not end with a button, as Enter would do
    // on the screen.
    if (const Control *calculation = finalCalculation(player->screen(), *steps)) last = player->press(*calculation);

    if (json) {
        printJson(*player, out);
    } else {
        // In text mode messages go to err and results to out; the JSON output holds the messages
        // itself.
        printMessages(player->messages(), err);
        printResults(*player, out);
    }
    // The status comes from the last answer only, so messages told by earlier steps alone do not
    // make it kTold.
    return statusOf(last);
}

}  // namespace hanhai::cli
