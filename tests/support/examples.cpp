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
    std::sort(files.begin(), files.end());
    for (const fs::path &path : files) {
        std::ifstream in(path);
        std::string screen, text;
        int number = 0;
        while (std::getline(in, text)) {
            ++number;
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
                cases.push_back({file, number, screen, "(a step before any case)", {{number, text}}});
            }
        }
    }
    return cases;
}

}  // namespace

const std::vector<Case> &allCases() {
    static const std::vector<Case> cases = readCases();
    return cases;
}

std::string trimmed(std::string s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    s.erase(0, first);
    s.erase(s.find_last_not_of(" \t") + 1);
    return s;
}

std::string value(const std::string &written) {
    std::string v = trimmed(written);
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') return v.substr(1, v.size() - 2);
    return v;
}

Step readStep(const std::string &line) {
    const std::string t = trimmed(line);
    if (t.rfind("=>", 0) == 0) {
        const std::string e = trimmed(t.substr(2));
        if (e.rfind("message:", 0) == 0) return {Step::Message, {}, value(e.substr(8)), t};
        if (e.rfind("hidden:", 0) == 0) return {Step::Hidden, trimmed(e.substr(7)), {}, t};
        if (e.rfind("shown:", 0) == 0) return {Step::Shown, trimmed(e.substr(6)), {}, t};
        const auto eq = e.find('=');
        if (eq == std::string::npos) return {Step::Malformed, {}, {}, t};
        return {Step::Expect, trimmed(e.substr(0, eq)), value(e.substr(eq + 1)), t};
    }
    if (t.rfind("--type ", 0) == 0) return {Step::Type, {}, value(t.substr(7)), t};
    const auto eq = t.find('=');
    if (eq != std::string::npos && eq > 0) return {Step::Assign, trimmed(t.substr(0, eq)), value(t.substr(eq + 1)), t};
    return {Step::Press, t, {}, t};
}

}  // namespace examples
