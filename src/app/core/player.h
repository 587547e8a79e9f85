// Playing any screen that takes inputs without its window, as a user would in it: typing into a
// field, picking an entry of a list, clicking a button, an option, a box or a key, typing on the
// keyboard. What the window would then hold is the player's form; what it would have told, its
// messages. The worked examples and the command line play every screen through it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/descriptions.h"
#include "report/core/sheet.h"
#include "shell/core/screen.h"

namespace hanhai::app {

// Hands a calculation sheet to the user: whether it was saved, and the message the user is then
// to see (empty for none). `caption` is the screen's, which names the sheet.
struct SheetHanded {
    bool saved = false;
    std::string message;
};
using SheetWriter = std::function<SheetHanded(const std::string &caption, report::Sheet sheet)>;

struct PlayerOptions {
    // The clock reading every date field opens on, "yyyy-MM-dd HH:mm:ss.zzz"; empty: they open empty.
    std::string clock;
    // Where the desk calculator's "Rnd" starts.
    std::uint32_t seed = 1;
    // What a sheet button does once its calculation wrote its results; nothing when unset.
    SheetWriter writeSheet;
};

class Player {
public:
    // A screen of calculators(), as its window opens.
    static std::unique_ptr<Player> open(const Description &description, PlayerOptions options = {});
    virtual ~Player() = default;

    const shell::Screen &screen() const { return *screen_; }
    const shell::Form &form() const { return form_; }
    // Every message told since the screen opened, in order.
    const std::vector<std::string> &messages() const { return messages_; }

    // Back to the screen as its window opens, nothing told: the next case of a table.
    virtual void reset();

    // Types a text into a field, or picks the entry `text` of a list (and what picking does
    // follows). A date is "yyyy-MM-dd HH:mm:ss.zzz", or "yyyy-MM-dd" alone, which keeps the time
    // of day the field holds (midnight where it holds none).
    shell::Answer enter(const shell::Control &control, const std::string &text);
    // Clicks a button, an option, a link or a key, or ticks (or unticks) a box. A sheet button
    // first runs its calculation, as in the window, and hands the sheet over when that wrote;
    // the press wrote when the sheet was saved too.
    virtual shell::Answer press(const shell::Control &control);
    // Characters typed on the keyboard, whatever has the focus (UTF-8); the answer of the last.
    virtual shell::Answer type(std::string_view text);
    // Whether the screen takes typing of its own (the desk calculator's keys).
    virtual bool takesTyping() const { return false; }

protected:
    Player(std::shared_ptr<const shell::Screen> screen, shell::Form opening, PlayerOptions options);
    // The answer carried out on the form, its messages heard.
    shell::Answer carryOut(shell::Answer answer);
    shell::Form &formToChange() { return form_; }
    // Ticks an option and unticks the others of its group, or toggles a box.
    void tick(const shell::Control &control);
    const PlayerOptions &options() const { return options_; }

private:
    shell::Answer calculate(const shell::Control &control);

    std::shared_ptr<const shell::Screen> screen_;
    PlayerOptions options_;
    shell::Form opening_;
    shell::Form form_;
    std::vector<std::string> messages_;
};

}  // namespace hanhai::app
