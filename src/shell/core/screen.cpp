/*
 * Describes screens and plays them without a window. The builders fill a Control's kind, caption,
 * unit, start text and action, and Screen collects controls and groups them into panels. On a
 * press, answer runs the control's action on Values over the current Form, and resolve turns the
 * resulting Outcome effects into Steps. In doing so it formats each number by its control's Format
 * and the ticked decimal places, adds the totals of weight screens and applies the failure rule.
 * apply then writes those steps into a Form. designForm gives the form as designed, and
 * openingForm adds what the screen's load writes.
 */
#include "shell/core/screen.h"

#include <algorithm>
#include <utility>

namespace hanhai::shell {

namespace {

// A static empty string, so text() can return a reference even for a control the form has no text
// for.
const std::string kNothing;

}  // namespace

const std::string &Form::text(std::string_view control) const {
    auto it = texts.find(control);
    return it == texts.end() ? kNothing : it->second;
}

std::function<std::string(std::string_view)> Values::texts() const {
    // The lambda captures a copy of this Values object, so it can still be used after the original
    // is gone.
    return [values = *this](std::string_view control) { return values.text(control); };
}

// ---------------------------------------------------------------------------------------------
// Outcomes

Outcome Outcome::result(std::string control, std::optional<double> value) {
    Outcome o;
    // A missing value records a Fail with fail's default message instead of setting the control.
    if (value) o.set(std::move(control), value);
    else o.fail();
    return o;
}

Outcome Outcome::failed(std::string message) { return Outcome().fail(std::move(message)); }

Outcome &Outcome::tell(std::string message) {
    // Effects are kept in call order, and resolve follows that order: a Tell before a Fail stands,
    // and anything after a Fail is ignored.
    effects_.push_back({Effect::Tell, {}, std::move(message), std::nullopt});
    return *this;
}

Outcome &Outcome::set(std::string control, std::optional<double> value) {
    effects_.push_back({Effect::Set, std::move(control), {}, value});
    return *this;
}

Outcome &Outcome::write(std::string control, std::string text) {
    effects_.push_back({Effect::Write, std::move(control), std::move(text), std::nullopt});
    return *this;
}

Outcome &Outcome::show(std::string control, bool shown) {
    effects_.push_back({shown ? Effect::Show : Effect::Hide, std::move(control), {}, std::nullopt});
    return *this;
}

Outcome &Outcome::fail(std::string message) {
    effects_.push_back({Effect::Fail, {}, std::move(message), std::nullopt});
    return *this;
}

// ---------------------------------------------------------------------------------------------
// Actions and controls

Action calculating(Compute compute, Failure failure) {
    // The aggregate's fields are, in order: kind, compute, failure, sheet maker and text. Each
    // builder fills only the fields its kind uses.
    return {Action::Calculate, std::move(compute), std::move(failure), {}, {}};
}
Action showing(Compute compute, Failure failure) { return {Action::Show, std::move(compute), std::move(failure), {}, {}}; }
Action changing(Compute compute) { return {Action::Change, std::move(compute), {}, {}, {}}; }
Action clearing() { return {Action::Clear, {}, {}, {}, {}}; }
Action writingSheet(MakeSheet sheet, std::string calculation) {
    return {Action::Sheet, {}, {}, std::move(sheet), std::move(calculation)};
}
Action opening(std::string page) { return {Action::Reference, {}, {}, {}, std::move(page)}; }
Action goingBack() { return {Action::Back, {}, {}, {}, {}}; }
Action exiting() { return {Action::Exit, {}, {}, {}, {}}; }

// Buttons, links and views hold no value. isInput further excludes results and labels, and
// takesText further excludes boxes and options.
bool Control::holdsValue() const { return kind != Kind::Button && kind != Kind::Link && kind != Kind::View; }

bool Control::isInput() const { return holdsValue() && kind != Kind::Result && kind != Kind::Label; }
bool Control::takesText() const { return isInput() && kind != Kind::Check && kind != Kind::Option; }

Control number(std::string name, std::string caption, std::string unit, std::string start) {
    // Leaves the kind at Control's default; every other builder starts from here and sets its own
    // kind.
    Control c;
    c.name = std::move(name);
    c.caption = std::move(caption);
    c.unit = std::move(unit);
    c.start = std::move(start);
    return c;
}

Control text(std::string name, std::string caption, std::string start) {
    Control c = number(std::move(name), std::move(caption), {}, std::move(start));
    c.kind = Kind::Text;
    return c;
}

Control choice(std::string name, std::string caption, std::string prompt, std::vector<std::string> entries) {
    Control c = number(std::move(name), std::move(caption), {}, std::move(prompt));
    c.kind = Kind::Choice;
    c.entries = std::move(entries);
    return c;
}

Control check(std::string name, std::string caption, Action action) {
    // No start is given, so designForm leaves the box unticked.
    Control c = number(std::move(name), std::move(caption));
    c.kind = Kind::Check;
    c.action = std::move(action);
    return c;
}

Control date(std::string name, std::string caption) {
    Control c = number(std::move(name), std::move(caption));
    c.kind = Kind::Date;
    return c;
}

Control result(std::string name, std::string caption, std::string unit, Format format) {
    Control c = number(std::move(name), std::move(caption), std::move(unit));
    c.kind = Kind::Result;
    c.format = std::move(format);
    return c;
}

Control label(std::string name, std::string text) {
    // The label's text is kept as its start, so designForm puts it into the form like a field's
    // text.
    Control c = number(std::move(name), {}, {}, std::move(text));
    c.kind = Kind::Label;
    return c;
}

Control button(std::string name, std::string caption, Action action) {
    Control c = number(std::move(name), std::move(caption));
    c.kind = Kind::Button;
    c.action = std::move(action);
    return c;
}

Control link(std::string name, std::string caption, Action action) {
    // Built as a button, so it keeps the action, and then its kind is changed.
    Control c = button(std::move(name), std::move(caption), std::move(action));
    c.kind = Kind::Link;
    return c;
}

Control view(std::string name) {
    Control c = number(std::move(name), {});
    c.kind = Kind::View;
    return c;
}

std::string element(std::string_view array, int index) {
    // element("Text1", 3) gives "Text1(3)".
    return std::string(array).append(1, '(').append(std::to_string(index)).append(1, ')');
}

std::vector<Control> backAndExitButtons(const std::string &target, std::string back, std::string exit) {
    return {button(std::move(back), backCaption(target), goingBack()), button(std::move(exit), kExitCaption, exiting())};
}

std::vector<Control> decimalPlaces(int options, Places start, const Action &show, std::vector<std::string> names) {
    static constexpr Places kOrder[] = {Places::One, Places::Two, Places::Three, Places::Unrounded};
    static constexpr const char *kCaptions[] = {"保留1位小数", "保留2位小数", "保留3位小数", "保留N位小数"};
    std::vector<Control> out;
    // At most four options, and fewer when `options` is smaller. Missing names become "Option1",
    // "Option2" and so on. The option matching `start` gets start "1", so designForm ticks it, and
    // every option runs the same `show` action.
    for (int i = 0; i < options && i < 4; ++i) {
        Control c;
        c.name = i < static_cast<int>(names.size()) ? names[i] : "Option" + std::to_string(i + 1);
        c.kind = Kind::Option;
        c.caption = kCaptions[i];
        c.group = std::string(kPlacesGroup);
        c.places = kOrder[i];
        if (kOrder[i] == start) c.start = std::string(1, '1');
        c.action = show;
        out.push_back(std::move(c));
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Screens

std::string backCaption(std::string_view target) {
    // An empty target or the start screen gives "返回主界面 BACK UP"; any other target gives
    // "<target>界面 BACK UP".
    if (target.empty() || target == kStartScreen) return "返回主界面 BACK UP";
    return std::string(target).append("界面 BACK UP");
}

Screen &Screen::add(Control c) {
    controls.push_back(std::move(c));
    return *this;
}

Screen &Screen::add(std::vector<Control> cs) {
    for (Control &c : cs) controls.push_back(std::move(c));
    return *this;
}

Screen &Screen::panel(const std::string &panelName, const std::vector<std::string> &names) {
    // Names not yet on the screen are skipped, so controls must be added before they are put into
    // a panel.
    for (const std::string &n : names)
        if (Control *c = control(n)) c->panel = panelName;
    return *this;
}

const Control *Screen::control(std::string_view wanted) const {
    // Linear search; with duplicate names the first one wins.
    for (const Control &c : controls)
        if (c.name == wanted) return &c;
    return nullptr;
}

Control *Screen::control(std::string_view wanted) {
    for (Control &c : controls)
        if (c.name == wanted) return &c;
    return nullptr;
}

Places Screen::places(const Form &form) const {
    for (const Control &c : controls)
        if (c.kind == Kind::Option && c.group == kPlacesGroup && form.isTicked(c.name)) return c.places;
    return Places::Unrounded;
}

// A Calculate button in the control's own panel wins, even when other Calculate buttons come
// before it. Next comes the screen's `enter` control, which is null if no control has that name.
// Last, the only Calculate button; with several and no `enter`, the result is null.
const Control *Screen::calculationFor(std::string_view controlName) const {
    const Control *c = control(controlName);
    const std::string panel = c ? c->panel : std::string();
    const Control *only = nullptr;
    int calculating = 0;
    for (const Control &k : controls) {
        if (k.kind != Kind::Button || k.action.kind != Action::Calculate) continue;
        if (!panel.empty() && k.panel == panel) return &k;
        if (++calculating == 1) only = &k;
    }
    if (!enter.empty()) return control(enter);
    return calculating == 1 ? only : nullptr;
}

std::vector<std::string> Answer::messages() const {
    std::vector<std::string> out;
    // Only Tell steps, in step order.
    for (const Step &s : steps)
        if (s.kind == Step::Tell) out.push_back(s.text);
    return out;
}

namespace {

// Turns an outcome into the steps the screen takes. `told`: a failure is told (a calculate
// press); `failure`: what a failure empties.
Answer resolve(const Screen &screen, const Form &form, const Outcome &outcome, bool told, const Failure &failure) {
    Answer a;
    const Places places = screen.places(form);

    // Every text is made before any is written: a value that cannot be shown leaves them all.
    std::vector<std::optional<std::string>> texts;  // one per effect, for Set
    std::map<std::string, std::string, std::less<>> kept;  // the unrounded values written so far
    bool showable = true;
    // First pass: a text is made for each Set, stopping at the first Fail. texts gets its entry
    // before any break, so its indexes match the effects up to that point. A Set with no value
    // keeps an absent text and is later written as empty.
    for (const Outcome::Effect &e : outcome.effects()) {
        texts.emplace_back();
        if (e.kind == Outcome::Effect::Fail) break;
        if (e.kind != Outcome::Effect::Set || !e.value) continue;
        const std::string general = generalText(*e.value);  // empty when not finite
        if (general.empty()) {
            showable = false;
            break;
        }
        // The unrounded text is kept per control, and a later Set of the same control replaces it.
        // Totals are worked out from this, not from the rounded text.
        kept[e.control] = general;
        const Control *c = screen.control(e.control);
        const Format format = c ? c->format : Format{};
        if (format.kind == Format::Places) texts.back() = displayText(general, places);
        else if (format.kind == Format::Fixed) texts.back() = fixedText(general, format.decimals);
        else texts.back() = general;
    }
    // The totals written with each single weight: single -> {total's control, its text}.
    std::map<std::string, std::pair<std::string, std::string>, std::less<>> totals;
    for (const Control &c : screen.controls) {
        // Each Total result whose single weight was set gets its total, with the count read from
        // the form before the press. A weight weightTexts cannot give makes the whole outcome
        // unshowable.
        if (!showable || c.kind != Kind::Result || c.format.kind != Format::Total) continue;
        auto single = kept.find(c.format.single);
        if (single == kept.end()) continue;
        const auto weights = weightTexts(single->second, places, leadingNumber(form.text(c.format.count)));
        if (!weights) showable = false;
        else totals[c.format.single] = {c.name, weights->total};
    }

    auto failWith = [&](std::string message) {
        a.failed = true;
        if (told) a.steps.push_back({Step::Tell, {}, std::move(message)});
        // A failure sets failed, and tells its message only on a calculate press. Blank empties
        // every result and Emptying empties its listed controls; any other kind writes nothing.
        if (failure.kind == Failure::Blank) {
            for (const Control &c : screen.controls)
                if (c.kind == Kind::Result) a.steps.push_back({Step::Write, c.name, {}});
        } else if (failure.kind == Failure::Emptying) {
            for (const std::string &c : failure.emptied) a.steps.push_back({Step::Write, c, {}});
        }
    };

    if (!showable) {
        // What was told before anything was written stands; the rest gives way to the message.
        for (const Outcome::Effect &e : outcome.effects()) {
            // Only the Tells at the very start are kept. Tell "x", a non-finite Set, then Tell "y"
            // gives Tell "x" followed by the failure.
            if (e.kind != Outcome::Effect::Tell) break;
            a.steps.push_back({Step::Tell, {}, e.text});
        }
        failWith(std::string(kInvalidResult));
        return a;
    }

    for (std::size_t i = 0; i < outcome.effects().size(); ++i) {
        const Outcome::Effect &e = outcome.effects()[i];
        switch (e.kind) {
        case Outcome::Effect::Tell:
            a.steps.push_back({Step::Tell, {}, e.text});
            break;
        case Outcome::Effect::Set:
        case Outcome::Effect::Write: {
            // A Set with no value writes empty text. wrote turns true only when a result gets
            // non-empty text.
            const std::string text = e.kind == Outcome::Effect::Write ? e.text : texts[i].value_or(std::string());
            a.steps.push_back({Step::Write, e.control, text});
            const Control *c = screen.control(e.control);
            if (c && c->kind == Kind::Result && !text.empty()) a.wrote = true;
            // The total is written right after its single weight.
            if (auto t = totals.find(e.control); t != totals.end())
                a.steps.push_back({Step::Write, t->second.first, t->second.second});
            break;
        }
        case Outcome::Effect::Show:
            a.steps.push_back({Step::Show, e.control, {}});
            break;
        case Outcome::Effect::Hide:
            a.steps.push_back({Step::Hide, e.control, {}});
            break;
        case Outcome::Effect::Fail:
            // An empty message falls back to the screen's inputMessage. Writes made before the
            // Fail stay in the steps, ahead of the blanking, but wrote is reset and later effects
            // are ignored.
            failWith(e.text.empty() ? screen.inputMessage : e.text);
            a.wrote = false;
            return a;
        }
    }
    return a;
}

}  // namespace

Form designForm(const Screen &screen) {
    Form form;
    for (const Control &c : screen.controls) {
        if (!c.holdsValue()) continue;
        // A box or option is ticked when its start is "1"; every other value-holding control takes
        // its start as its text.
        if (c.kind == Kind::Check || c.kind == Kind::Option) {
            if (c.start == "1") form.ticked.insert(c.name);
        } else {
            form.texts[c.name] = c.start;
        }
    }
    return form;
}

Answer loading(const Screen &screen) {
    // Without a load there is nothing to do. A load's failure is not told and keeps the form as it
    // is.
    if (!screen.load) return {};
    const Form form = designForm(screen);
    return resolve(screen, form, screen.load(Values(form)), false, holdOnFailure());
}

Form openingForm(const Screen &screen) {
    Form form = designForm(screen);
    apply(form, loading(screen));
    return form;
}

Answer answer(const Screen &screen, const Form &form, std::string_view name) {
    const Control *c = screen.control(name);
    // An unknown control gives an empty answer.
    if (!c) return {};
    const Action &action = c->action;
    // A calculation, with the controls it read.
    auto run = [&](bool told, const Failure &failure) {
        if (!action.compute) return Answer{};
        Names read;
        // Values records every control the compute reads, so the answer can carry them in `read`.
        Outcome outcome = action.compute(Values(form, &read));
        Answer a = resolve(screen, form, outcome, told, failure);
        a.read = std::move(read);
        return a;
    };
    switch (action.kind) {
    case Action::Calculate:
        return run(true, action.failure);
    case Action::Show:
        return run(false, action.failure);
    case Action::Change:
        return run(false, holdOnFailure());
    case Action::Clear: {
        Answer a;
        for (const Control &k : screen.controls) {
            // Clear empties results, and number and text fields with no start. Fields that have a
            // start keep their current text rather than going back to it.
            const bool emptied = k.kind == Kind::Result || ((k.kind == Kind::Number || k.kind == Kind::Text) && k.start.empty());
            if (emptied) a.steps.push_back({Step::Write, k.name, {}});
        }
        return a;
    }
    // Sheets, references, going back and exiting change nothing in the form.
    default:
        return {};
    }
}

void apply(Form &form, const Answer &a) {
    // Tells leave the form alone, and writes create the text if it is missing. Ticks are never
    // changed here.
    for (const Step &s : a.steps) {
        switch (s.kind) {
        case Step::Tell:
            break;
        case Step::Write:
            form.texts[s.control] = s.text;
            break;
        case Step::Show:
            form.hidden.erase(s.control);
            break;
        case Step::Hide:
            form.hidden.insert(s.control);
            break;
        }
    }
}

}  // namespace hanhai::shell
