// The worked examples of every screen, as data: tests/<family>/examples/*.txt, each a list of
// cases a marine engineer can read and extend (see tests/app/test_examples.cpp for the form).
// Plain C++, for unit and GUI tests alike.
#pragma once

#include <string>
#include <vector>

namespace examples {

struct Line {
    int number;
    std::string text;
};

struct Case {
    std::string file;  // relative to tests/
    int line = 0;
    std::string screen;
    std::string title;
    std::vector<Line> steps;
};

// Every case of every file, in the order of the files and their lines.
const std::vector<Case> &allCases();

std::string trimmed(std::string s);
// A value as written: its quotes taken off.
std::string value(const std::string &written);

// A step of a case, read: an expectation ("=> ..."), an entry ("NAME = VALUE", where NAME is a
// field or a list), or a press.
struct Step {
    enum Kind { Expect, Enter, Press };
    Kind kind;
    std::string name;   // Enter, Press: as the case names the control
    std::string value;  // Enter: the text; Expect: everything after "=>"
};
// `isField` says whether a name stands for a field or a list a value can be entered into.
template <class IsField>
Step readStep(const std::string &text, IsField isField) {
    const std::string t = trimmed(text);
    if (t.rfind("=>", 0) == 0) return {Step::Expect, {}, trimmed(t.substr(2))};
    const auto eq = t.find('=');
    if (eq != std::string::npos && isField(trimmed(t.substr(0, eq)))) return {Step::Enter, trimmed(t.substr(0, eq)), value(t.substr(eq + 1))};
    return {Step::Press, t, {}};
}

}  // namespace examples
