// Playing a screen without its window, as a user would in it: finding a control by what the user
// calls it, typing into a field, picking an entry of a list, pressing a control. What the
// window would then hold is the session's form; what it would have told, its messages.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/core/screen.h"

namespace hanhai::shell {

// The symbol before "--" in a caption, its blanks trimmed: "D" for "D--直径"; empty for none.
std::string symbolOf(std::string_view caption);

// The control a user means by `name`: its control name ("Text1", "Text1(3)", "Command2"), its
// caption ("D--直径", "计算结果"), or the symbol before "--" in its caption ("D"). Nothing when no
// control answers to it or more than one does; `why` then says which.
const Control *findControl(const Screen &screen, std::string_view name, std::string *why = nullptr);

class Session {
public:
    explicit Session(Screen screen);

    const Screen &screen() const { return screen_; }
    const Form &form() const { return form_; }
    // Every message told so far, in order.
    const std::vector<std::string> &messages() const { return messages_; }

    // Types a text into a field, or picks the entry `text` of a list (what picking does then
    // follows); a date is "yyyy-MM-dd", at midnight, or "yyyy-MM-dd HH:mm:ss.zzz".
    Answer enter(const Control &control, const std::string &text);
    // Clicks a button, an option or a link, or ticks (or unticks) a box.
    Answer press(const Control &control);

private:
    Answer carryOut(const Control &control);

    Screen screen_;
    Form form_;
    std::vector<std::string> messages_;
};

}  // namespace hanhai::shell
