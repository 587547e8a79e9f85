/*
 * Finds controls the way a user names them and plays a screen as a session. Session holds the
 * form. enter and press update it, and where the control acts, carryOut asks answer, applies the
 * result to the form and gathers its messages.
 */
#include "shell/core/play.h"

#include <algorithm>

namespace hanhai::shell {

// Returns the text before "--", trimmed of spaces: " W1 --x" gives "W1". With no "--", or "--" at
// the start, it returns the empty string.
std::string symbolOf(std::string_view caption) {
    const auto dashes = caption.find("--");
    if (dashes == std::string_view::npos || dashes == 0) return {};
    std::string symbol(caption.substr(0, dashes));
    symbol.erase(0, symbol.find_first_not_of(' '));
    symbol.erase(symbol.find_last_not_of(' ') + 1);
    return symbol;
}

// Searches by name, then by exact caption, then by caption symbol. A single match wins. Several
// matches stop the search, with why listing their names. Only when every stage finds nothing does
// why name the missing control.
const Control *findControl(const Screen &screen, std::string_view name, std::string *why) {
    if (const Control *c = screen.control(name)) return c;
    // The unary + turns each captureless lambda into a function pointer, so both share one type
    // within the initializer list.
    for (auto matches : {+[](const Control &c, std::string_view n) { return c.caption == n; },
                         +[](const Control &c, std::string_view n) { return symbolOf(c.caption) == n; }}) {
        std::vector<const Control *> found;
        for (const Control &c : screen.controls)
            if (!c.caption.empty() && matches(c, name)) found.push_back(&c);
        if (found.size() == 1) return found.front();
        if (found.size() > 1) {
            if (why) {
                why->assign(1, '"').append(name).append("\" could be any of");
                for (const Control *c : found) why->append(" ").append(c->name);
            }
            return nullptr;
        }
    }
    if (why) why->assign(screen.name).append(" has no control \"").append(name).append("\"");
    return nullptr;
}

Session::Session(Screen screen) : screen_(std::move(screen)), form_(openingForm(screen_)) {}

Answer Session::enter(const Control &control, const std::string &text) {
    // A date typed alone is that day at midnight, as a date field's window reads it.
    const bool dateAlone = control.kind == Kind::Date && text.size() == 10;
    form_.texts[control.name] = dateAlone ? text + " 00:00:00.000" : text;
    // Only a Choice control given one of its own entries acts. Any other text is stored and
    // returns an empty Answer.
    const bool picked = control.kind == Kind::Choice &&
                        std::find(control.entries.begin(), control.entries.end(), text) != control.entries.end();
    return picked ? carryOut(control) : Answer{};
}

Answer Session::press(const Control &control) {
    if (control.kind == Kind::Check) {
        if (form_.isTicked(control.name)) form_.ticked.erase(control.name);
        else form_.ticked.insert(control.name);
    } else if (control.kind == Kind::Option) {
        for (const Control &c : screen_.controls)
            if (c.kind == Kind::Option && c.group == control.group) form_.ticked.erase(c.name);
        form_.ticked.insert(control.name);
    }
    return carryOut(control);
}

Answer Session::carryOut(const Control &control) {
    Answer a = answer(screen_, form_, control.name);
    apply(form_, a);
    for (std::string &m : a.messages()) messages_.push_back(std::move(m));
    return a;
}

}  // namespace hanhai::shell
