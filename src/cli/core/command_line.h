// hanhai-calc: every screen that takes inputs, on the command line. It plays a screen's own
// description (app/core/player.h) as a user would play its window, and prints what the window
// would then show: the same texts, the same messages. No window and no Qt are involved.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace hanhai::cli {

// A reading of the local clock.
struct LocalTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
};
LocalTime localTimeNow();

// What the command line reads of the world beyond its arguments.
struct Environment {
    // An environment variable; nothing when it is not set.
    std::function<std::optional<std::string>(const std::string &)> variable;
    LocalTime now;           // the clock, which the date fields open on and a sheet is named after
    std::uint32_t seed = 1;  // where the desk calculator's "Rnd" starts
};
// The process's own: getenv, the local clock, a seed from the clock.
Environment processEnvironment();

// Exit statuses.
inline constexpr int kWrote = 0;     // the last press wrote results (every case of a table did)
inline constexpr int kTold = 1;      // it only told messages (a case of a table did)
inline constexpr int kRefused = 2;   // a usage error, a table that cannot be read, a workbook not saved

// Runs the command line `args` (without the program's name). Results go to `out`; messages,
// and the one-line reason of a refusal, to `err`.
int run(const std::vector<std::string> &args, const Environment &environment, std::ostream &out, std::ostream &err);

}  // namespace hanhai::cli
