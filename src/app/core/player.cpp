#include "app/core/player.h"

#include <algorithm>

#include "tools/core/desk_calculator.h"
#include "tools/core/desk_calculator_keys.h"
#include "tools/core/desk_calculator_screen.h"

namespace hanhai::app {

namespace {

using shell::Action;
using shell::Answer;
using shell::Control;
using shell::Form;
using shell::Kind;
using shell::Screen;
using shell::Step;

// The form a screen's window opens with: the design texts, what loading does, and every date
// field at the clock.
Form openingFormAt(const Screen &screen, const std::string &clock) {
    Form form = shell::openingForm(screen);
    if (!clock.empty())
        for (const Control &c : screen.controls)
            if (c.kind == Kind::Date) form.texts[c.name] = clock;
    return form;
}

// The desk calculator: its keys and its keyboard work the key machine, whose entry text and
// display the form then holds. Its entry text is a hidden field behind the display.
class DeskPlayer : public Player {
public:
    DeskPlayer(std::shared_ptr<const Screen> screen, Form opening, PlayerOptions options)
        : Player(std::move(screen), std::move(opening), std::move(options)), calculator_(this->options().seed) {}

    void reset() override {
        Player::reset();
        calculator_ = tools::DeskCalculator(options().seed);
    }

    Answer press(const Control &control) override {
        if (const auto unit = tools::angleUnitOf(control.name)) {
            tick(control);
            calculator_.setAngleUnit(*unit);
            return {};
        }
        for (const tools::DeskKey &key : tools::deskKeys()) {
            const std::string name = key.index < 0 ? std::string(key.control) : shell::element(key.control, key.index);
            if (name == control.name) return key.action ? replied(key.action(calculator_)) : Answer{};
        }
        return {};
    }

    // As typed into the window: a character of a key goes to the key machine; Enter presses
    // the default key "=".
    Answer type(std::string_view text) override {
        Answer last;
        for (std::size_t i = 0; i < text.size();) {
            const char32_t c = next(text, i);
            if (c == U'\r' || c == U'\n') last = replied(calculator_.operate(tools::Equals));
            else last = replied(calculator_.typed(c));
        }
        return last;
    }

    bool takesTyping() const override { return true; }

private:
    // One code point of UTF-8; a byte that begins none stands for itself (and is no key).
    static char32_t next(std::string_view s, std::size_t &i) {
        const auto lead = static_cast<unsigned char>(s[i++]);
        if (lead < 0x80) return lead;
        const int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        char32_t c = lead & (0x3Fu >> more);
        for (int k = 0; k < more && i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0u) == 0x80u; ++k)
            c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3Fu);
        return c;
    }

    // What a key asked for, then the entry text and the display as they now stand. Beeps and
    // the clipboard are the window's: nothing here sounds or copies. A key wrote a result when
    // it changed the entry text without a message.
    Answer replied(const tools::KeyReply &reply) {
        Answer a;
        for (const std::string &m : reply.messages) a.steps.push_back({Step::Tell, {}, m});
        if (calculator_.entry() != form().text("Text1")) {
            a.steps.push_back({Step::Write, "Text1", calculator_.entry()});
            a.wrote = reply.messages.empty() && !calculator_.entry().empty();
        }
        if (calculator_.display() != form().text("Label2")) a.steps.push_back({Step::Write, "Label2", calculator_.display()});
        return carryOut(std::move(a));
    }

    tools::DeskCalculator calculator_;
};

}  // namespace

std::unique_ptr<Player> Player::open(const Description &description, PlayerOptions options) {
    auto screen = std::make_shared<const Screen>(description.describe());
    Form opening = openingFormAt(*screen, options.clock);
    if (description.describe == tools::deskCalculatorScreen) {
        opening.hidden.insert("Text1");
        return std::unique_ptr<Player>(new DeskPlayer(std::move(screen), std::move(opening), std::move(options)));
    }
    return std::unique_ptr<Player>(new Player(std::move(screen), std::move(opening), std::move(options)));
}

Player::Player(std::shared_ptr<const Screen> screen, Form opening, PlayerOptions options)
    : screen_(std::move(screen)), options_(std::move(options)), opening_(std::move(opening)), form_(opening_) {}

void Player::reset() {
    form_ = opening_;
    messages_.clear();
}

Answer Player::enter(const Control &control, const std::string &text) {
    // A date typed alone keeps the time of day the field holds, as a date field's window does
    // (the clock's, as it opens); a field that holds none takes it at midnight.
    std::string &held = form_.texts[control.name];
    if (control.kind == Kind::Date && text.size() == 10) held = text + (held.size() > 10 ? held.substr(10) : " 00:00:00.000");
    else held = text;
    const bool picked = control.kind == Kind::Choice &&
                        std::find(control.entries.begin(), control.entries.end(), text) != control.entries.end();
    return picked ? calculate(control) : Answer{};
}

Answer Player::press(const Control &control) {
    tick(control);
    const Action &action = control.action;
    if (action.kind != Action::Sheet) return calculate(control);
    // A sheet holds a calculation made from the inputs it shows: the calculation runs first.
    Answer a;
    if (const Control *calculation = action.target.empty() ? nullptr : screen_->control(action.target)) {
        a = calculate(*calculation);
        if (!a.wrote) return a;
    }
    if (!action.sheet || !options_.writeSheet) return a;
    const SheetHanded handed = options_.writeSheet(screen_->caption, action.sheet(shell::Values(form_)));
    if (!handed.message.empty()) {
        messages_.push_back(handed.message);
        a.steps.push_back({Step::Tell, {}, handed.message});
    }
    a.wrote = handed.saved;
    return a;
}

Answer Player::type(std::string_view) { return {}; }

void Player::tick(const Control &control) {
    if (control.kind == Kind::Check) {
        if (form_.isTicked(control.name)) form_.ticked.erase(control.name);
        else form_.ticked.insert(control.name);
    } else if (control.kind == Kind::Option) {
        for (const Control &c : screen_->controls)
            if (c.kind == Kind::Option && c.group == control.group) form_.ticked.erase(c.name);
        form_.ticked.insert(control.name);
    }
}

Answer Player::calculate(const Control &control) { return carryOut(shell::answer(*screen_, form_, control.name)); }

Answer Player::carryOut(Answer a) {
    shell::apply(form_, a);
    for (std::string &m : a.messages()) messages_.push_back(std::move(m));
    return a;
}

}  // namespace hanhai::app
