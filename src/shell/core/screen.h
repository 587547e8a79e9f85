// A screen as a description: its controls in tab order, what pressing each of them does, and its
// calculations as plain functions from the controls' texts to an outcome. The window, the tests
// and every other way a calculation leaves the program read the same description, and
// `answer` turns a press into exactly the texts and messages the window then shows.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "report/core/sheet.h"
#include "shell/core/numbers.h"

namespace hanhai::shell {

// Shown when inputs pass a screen's own checks and the arithmetic still fails.
inline constexpr std::string_view kInvalidResult = "计算结果无效，请检查输入的数据";

// How a field a calculation writes shows its value.
struct Format {
    enum Kind {
        Places,   // through the screen's decimal-places group
        General,  // the general number text, unrounded
        Fixed,    // a fixed number of decimals ("0.000")
        Total,    // the single-and-total weight display: the shown single weight times a count
    };
    Kind kind = Places;
    int decimals = 0;    // Fixed
    std::string single;  // Total: the result of one piece, written with it
    std::string count;   // Total: the field holding the number of pieces
};
inline Format throughPlaces() { return {}; }
inline Format general() { return {Format::General, 0, {}, {}}; }
inline Format fixed(int decimals) { return {Format::Fixed, decimals, {}, {}}; }
inline Format total(std::string single, std::string count) { return {Format::Total, 0, std::move(single), std::move(count)}; }

// The texts and ticks of a screen's controls at one moment, by control name.
struct Form {
    std::map<std::string, std::string, std::less<>> texts;  // fields, lists, dates, labels the screen writes
    std::set<std::string, std::less<>> ticked;  // check boxes and options that are on
    std::set<std::string, std::less<>> hidden;  // controls and groups not shown

    const std::string &text(std::string_view control) const;  // empty when there is none
    bool isTicked(std::string_view control) const { return ticked.find(control) != ticked.end(); }
    bool isHidden(std::string_view control) const { return hidden.find(control) != hidden.end(); }
};

// The names of controls.
using Names = std::set<std::string, std::less<>>;

// What a calculation reads: the controls as they stand. Where it is given a list of names,
// every control read is noted in it.
class Values {
public:
    explicit Values(const Form &form, Names *read = nullptr) : form_(&form), read_(read) {}
    // A field or list by the leading-number rule; an empty field reads as 0.
    double number(std::string_view control) const { return leadingNumber(text(control)); }
    const std::string &text(std::string_view control) const {
        note(control);
        return form_->text(control);
    }
    bool checked(std::string_view control) const {
        note(control);
        return form_->isTicked(control);
    }
    // The texts as a plain function of the control name, for computations that take them so.
    std::function<std::string(std::string_view)> texts() const;

private:
    void note(std::string_view control) const {
        if (read_ && read_->find(control) == read_->end()) read_->emplace(control);
    }

    const Form *form_;
    Names *read_;
};

// What a calculation answers: effects, in the order they reach the screen.
class Outcome {
public:
    struct Effect {
        enum Kind {
            Tell,   // a message
            Set,    // a value, shown in the control's format; nothing empties the control
            Write,  // a text, shown as it stands
            Show,   // a control or group shown
            Hide,   // ... or hidden
            Fail,   // the inputs failed the screen's test: the rest does not happen
        };
        Kind kind;
        std::string control;
        std::string text;  // Tell, Write; Fail: the message, empty for the screen's input message
        std::optional<double> value;  // Set
    };

    // One result by the usual rule: its value, or a failure when there is none.
    static Outcome result(std::string control, std::optional<double> value);
    static Outcome failed(std::string message = {});

    Outcome &tell(std::string message);
    Outcome &set(std::string control, std::optional<double> value);
    Outcome &write(std::string control, std::string text);
    Outcome &empty(std::string control) { return write(std::move(control), {}); }
    Outcome &show(std::string control, bool shown = true);
    Outcome &hide(std::string control) { return show(std::move(control), false); }
    Outcome &fail(std::string message = {});

    const std::vector<Effect> &effects() const { return effects_; }

private:
    std::vector<Effect> effects_;
};

using Compute = std::function<Outcome(const Values &)>;
using MakeSheet = std::function<report::Sheet(const Values &)>;

// What follows a failed calculation: its failure style.
struct Failure {
    enum Kind {
        Blank,     // every result is emptied
        Hold,      // the results keep their texts
        Emptying,  // only the listed controls are emptied
    };
    Kind kind = Blank;
    std::vector<std::string> emptied;
};
inline Failure blankOnFailure() { return {}; }
inline Failure holdOnFailure() { return {Failure::Hold, {}}; }
inline Failure emptyingOnFailure(std::vector<std::string> controls) { return {Failure::Emptying, std::move(controls)}; }

// What pressing a control does (clicking a button, an option or a link, ticking a box, picking
// an entry of a list).
struct Action {
    enum Kind {
        None,
        Calculate,  // runs a calculation: its messages, its results, the failure style on a failure
        Show,       // runs it again to show the results another way (a decimal-places option):
                    // the messages the calculation tells itself, but no failure message
        Change,     // changes the screen itself: rows shown or hidden, fields emptied or set
        Clear,      // empties the results and every number or text field without a design text
        Sheet,      // writes a calculation sheet made from the fields
        Reference,  // opens a reference page over the screen
        Back,       // closes the screen and reopens the one it returns to
        Exit,       // ends the program
    };
    Kind kind = None;
    Compute compute;     // Calculate, Show, Change
    Failure failure;     // Calculate, Show
    MakeSheet sheet;     // Sheet
    std::string target;  // Reference: the page opened; Sheet: the button whose calculation the
                         // sheet holds, run first on the fields as they stand
};
Action calculating(Compute compute, Failure failure = {});
Action showing(Compute compute, Failure failure = {});
Action changing(Compute compute);
Action clearing();
Action writingSheet(MakeSheet sheet, std::string calculation);
Action opening(std::string page);
Action goingBack();
Action exiting();

enum class Kind {
    Number,  // a field read by the leading-number rule
    Text,    // a free text (a ship's name)
    Choice,  // an editable drop-down list
    Check,   // a check box
    Option,  // an option of a group: one of the group is on
    Date,    // a date picker, "yyyy-MM-dd" (with the time of day it keeps: "yyyy-MM-dd HH:mm:ss.zzz")
    Result,  // a field the screen writes
    Label,   // a label the screen writes
    Button,  // a command button
    Link,    // a label that acts when clicked
    View,    // a control of the screen that holds no value (a month view)
};

// One control of a screen.
struct Control {
    std::string name;     // "Text1", "Combo2", "Check3", "Option1", "DTPicker1", "Command2", "Text1(4)"
    Kind kind = Kind::Number;
    std::string caption;  // "D--直径"; the text of a button, box, option or link
    std::string unit;     // "mm", "m³", "W/(m²·K)"
    // The design text: a recommended value (shown red and centred), a name, a list's prompt, a
    // label's text; "1" for a box or option that is on when the screen opens. A field with a
    // design text keeps it when cleared.
    std::string start;
    std::vector<std::string> entries;  // Choice
    Format format;                     // Result, and an input a calculation writes back
    std::string group;                 // Option: the group it belongs to
    Places places = Places::Unrounded; // Option of the decimal places: how it shows the results
    Action action;                     // what pressing it does
    std::string captionLabel;          // the caption's label, where the screen names it
    std::string unitLabel;             // the unit's label, where the screen names it
    // The panel it stands in, on a screen of several calculations: Enter anywhere in a panel
    // runs the panel's first calculate button. Controls of no panel belong to the screen's.
    std::string panel;
    // What a screen reader reads for a field that has no caption of its own (a count beside its
    // check box, a result under a heading); a list without a caption is read by its prompt.
    std::string spoken;

    bool holdsValue() const;  // a field, list, box, option, date or written label
    bool isInput() const;     // a number, text, list, box, option or date
    bool takesText() const;   // a number, text, list or date: typed into or picked from
};

// The usual constructors. Controls are added to a screen in tab order.
Control number(std::string name, std::string caption, std::string unit = {}, std::string start = {});
Control text(std::string name, std::string caption, std::string start = {});
Control choice(std::string name, std::string caption, std::string prompt, std::vector<std::string> entries);
Control check(std::string name, std::string caption, Action action = {});
Control date(std::string name, std::string caption);
Control result(std::string name, std::string caption, std::string unit, Format format = {});
Control label(std::string name, std::string text = {});
Control button(std::string name, std::string caption, Action action);
Control link(std::string name, std::string caption, Action action);
Control view(std::string name);

// The window the program starts with.
inline constexpr std::string_view kStartScreen = "主菜单";

// The caption of a back button returning to `target`: "返回主界面 BACK UP" to the start window,
// else the target's name and "界面 BACK UP" ("体积计算界面 BACK UP"); and the exit button's.
std::string backCaption(std::string_view target);
inline constexpr const char *kExitCaption = " 结束并退出  E X I T";

// Element `index` of a control array: element("Text1", 3) is "Text1(3)".
std::string element(std::string_view array, int index);

// The back button (captioned after the screen `target` it reopens) and the exit button.
std::vector<Control> backAndExitButtons(const std::string &target, std::string back = "Command4", std::string exit = "Command3");

// The group that chooses how results are shown: "保留1位小数" … "保留3位小数" and, with four
// options, "保留N位小数" (unrounded). Each option shows the results again with `show`.
// `names` are the options' control names where they are not Option1, Option2 …
std::vector<Control> decimalPlaces(int options, Places start, const Action &show, std::vector<std::string> names = {});
// The group of those options.
inline constexpr std::string_view kPlacesGroup = "places";

struct Screen {
    std::string name;     // the screen's name: its window's object name
    std::string caption;  // the window title
    std::string title;    // Label1, the title on the window
    std::string back;     // the screen its back control reopens
    std::string inputMessage;  // what a failure without a message of its own tells
    std::vector<Control> controls;  // in tab order
    // What opening the window does after the design texts: rows hidden, counts set.
    Compute load;

    Screen &add(Control c);
    Screen &add(std::vector<Control> cs);
    // Puts the named controls in a panel.
    Screen &panel(const std::string &panel, const std::vector<std::string> &controls);
    const Control *control(std::string_view name) const;
    Control *control(std::string_view name);
    // Which option of the decimal places is on; unrounded when none is.
    Places places(const Form &form) const;
    // The calculate button Enter runs in a control's panel: the panel's first, else the screen's
    // one calculate button (or `enter` where the screen names one); null when there is none.
    const Control *calculationFor(std::string_view control) const;
    std::string enter;  // the calculate button Enter runs outside any panel, where there are several

    // A weight screen: what one piece is called in a list of material ("普通钢板"), and the
    // controls of its count (empty: one piece), its single weight and its total weight, in kg.
    struct Weighing {
        std::string piece;
        std::string count;
        std::string single;
        std::string total;
    };
    std::optional<Weighing> weighing;
};

// One thing the screen does, as the window shows it.
struct Step {
    enum Kind { Tell, Write, Show, Hide };
    Kind kind;
    std::string control;
    std::string text;  // Tell: the message; Write: the text
    bool operator==(const Step &) const = default;
};

// The answer to one press: its steps in order.
struct Answer {
    std::vector<Step> steps;
    bool failed = false;  // the calculation failed its test, or a result could not be shown
    bool wrote = false;   // the calculation wrote its results
    Names read;           // the controls the calculation read
    std::vector<std::string> messages() const;
};

// The design texts and ticks of a screen's controls.
Form designForm(const Screen &screen);
// What opening the window does after the design texts (the screen's `load`), silently.
Answer loading(const Screen &screen);
// The form of a screen as its window opens: the design texts, then what loading does.
Form openingForm(const Screen &screen);

// What pressing `control` does on a screen whose controls hold `form` (after the press: an
// option already on, a box already toggled, a list already showing its entry). Back, exit,
// reference and sheet presses answer with nothing: the window carries them out.
Answer answer(const Screen &screen, const Form &form, std::string_view control);

// Brings a form up to date with an answer's steps.
void apply(Form &form, const Answer &answer);

}  // namespace hanhai::shell
