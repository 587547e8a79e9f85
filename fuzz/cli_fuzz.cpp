// hanhai-calc fed random command lines and random tables of cases, on every screen that takes
// inputs. The first byte picks the screen, the second what the rest is: steps, one a line
// (NAME=VALUE, NAME, or "--type" and its keys on the next line), or the bytes of a CSV table
// played after them. Nothing may crash or trip a sanitizer; a refusal prints nothing on
// standard output, and every status is one of the three. Sheets cannot be saved here: the home
// is a folder that cannot be made, so the failure is what gets played.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/core/descriptions.h"
#include "cli/core/command_line.h"

namespace {

std::vector<std::string> linesOf(const std::string &text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) out.push_back(text.substr(start, end - start));
    out.push_back(text.substr(start));
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size < 2) return 0;
    const auto screens = hanhai::app::calculators();
    const std::string screen = screens[data[0] % screens.size()].name;
    const bool table = data[1] & 1;
    const bool json = data[1] & 2;
    const std::string rest(reinterpret_cast<const char *>(data + 2), size - 2);

    hanhai::cli::Environment env;
    env.variable = [](const std::string &name) -> std::optional<std::string> {
        if (name == "HOME") return std::string("/proc/hanhai-fuzz-home");
        if (name == "LANG") return std::string("zh_CN.UTF-8");
        return std::nullopt;
    };
    env.now = {2026, 12, 9, 15, 30, 12, 250};

    std::vector<std::string> args{screen};
    std::string csv;
    if (table) {
        // Steps up to the first empty line, the table after it.
        const auto blank = rest.find("\n\n");
        const std::string steps = blank == std::string::npos ? std::string() : rest.substr(0, blank);
        csv = blank == std::string::npos ? rest : rest.substr(blank + 2);
        if (!steps.empty())
            for (std::string &s : linesOf(steps)) args.push_back(std::move(s));
    } else if (!rest.empty()) {
        for (std::string &s : linesOf(rest)) args.push_back(std::move(s));
    }
    // No workbooks and no other tables than the one given: the disk stays as it was.
    for (std::string &a : args)
        if (a.rfind("--xlsx", 0) == 0 || a.rfind("--csv", 0) == 0) a = "Text1=" + a;
    // The table's file, taken away when the fuzzer ends.
    static const struct Scratch {
        std::string path = "/tmp/hanhai-fuzz-cases-" + std::to_string(::getpid()) + ".csv";
        ~Scratch() { ::unlink(path.c_str()); }
    } scratch;
    const std::string &path = scratch.path;
    if (table) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << csv;
        args.push_back("--csv");
        args.push_back(path);
    } else if (json) {
        args.push_back("--json");
    }

    std::ostringstream out, err;
    const int status = hanhai::cli::run(args, env, out, err);
    if (status < 0 || status > 2) std::abort();
    if (status == hanhai::cli::kRefused && !out.str().empty()) std::abort();
    return 0;
}
