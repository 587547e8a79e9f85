#include "support/examples.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace examples {

namespace {

namespace fs = std::filesystem;

fs::path testsFolder() { return fs::path(HANHAI_SOURCE_DIR) / "tests"; }

std::vector<Case> readCases() {
    std::vector<Case> cases;
    std::vector<fs::path> files;
    for (const auto &family : fs::directory_iterator(testsFolder())) {
        const fs::path folder = family.path() / "examples";
        if (!fs::is_directory(folder)) continue;
        for (const auto &f : fs::directory_iterator(folder))
            if (f.path().extension() == ".txt") files.push_back(f.path());
    }
    // Sorting the full paths fixes the order of cases, which directory iteration alone leaves to
    // the filesystem.
    std::sort(files.begin(), files.end());
    for (const fs::path &path : files) {
        std::ifstream in(path);
        std::string screen, text;
        int number = 0;
        while (std::getline(in, text)) {
            ++number;
            // Drops the carriage return of a CRLF line, so files saved with either line ending
            // read the same.
            if (!text.empty() && text.back() == '\r') text.pop_back();
            const std::string t = trimmed(text);
            if (t.empty() || t.front() == '#') continue;
            const std::string file = fs::relative(path, testsFolder()).string();
            if (t.front() == '[' && t.back() == ']') {
                screen = t.substr(1, t.size() - 2);
            } else if (text.front() != ' ' && text.front() != '\t') {
                cases.push_back({file, number, screen, t, {}});
            } else if (!cases.empty() && cases.back().file == file) {
                cases.back().steps.push_back({number, text});
            } else {
                // An indented line with no case of its own file before it becomes a case of its
                // own under this title, so it is reported rather than lost or attached to the
                // previous file's last case.
                cases.push_back({file, number, screen, "(a step before any case)", {{number, text}}});
            }
        }
    }
    return cases;
}

}  // namespace

const std::vector<Case> &allCases() {
    // A function-local static: the files are read on the first call only, and every later call
    // returns this same vector.
    static const std::vector<Case> cases = readCases();
    return cases;
}

std::string trimmed(std::string s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    s.erase(0, first);
    // Cannot yield npos here, since a non-blank character was found above; "  a b \t" becomes "a
    // b".
    s.erase(s.find_last_not_of(" \t") + 1);
    return s;
}

std::string value(const std::string &written) {
    std::string v = trimmed(written);
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') return v.substr(1, v.size() - 2);
    return v;
}

}  // namespace examples
