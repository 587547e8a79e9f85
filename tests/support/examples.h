// The worked examples of every screen: the files tests/<family>/examples/*.txt, each a list of
// cases a marine engineer can read and extend.
//
//   # a remark
//   [圆柱体体积计算]                    the screen of the cases that follow
//   例：D 1000 mm，H 2000 mm            a case begins with its title, at the start of a line
//       D = 1000                        types into a field (by control name, caption or symbol),
//       H = 2000                        or picks an entry of a list
//       计算结果                        presses a button, option, box, link or key
//       --type 12+3=                    types on the keyboard (the desk calculator)
//       => 体  积 = 1.570796327         the text the field then shows ("" or nothing: empty;
//                                       "…" in quotes where blanks count)
//       => message: 输入的半径R有误     the next message told; every message must be expected
//       => hidden: Frame1               a control or frame hidden (or => shown: …)
//
// Every case starts from the screen as its window opens.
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

// Every case of every example file, in the files' order.
const std::vector<Case> &allCases();

std::string trimmed(std::string s);
// A value as written: its quotes taken off.
std::string value(const std::string &written);

// A line of a case, as it reads.
struct Step {
    enum Kind {
        Assign,   // NAME = VALUE: typed or picked where NAME is a field or list, else pressed whole
        Press,    // NAME
        Type,     // --type TEXT
        Expect,   // => NAME = TEXT
        Message,  // => message: TEXT
        Hidden,   // => hidden: NAME
        Shown,    // => shown: NAME
        Malformed,  // => without a "=" or a kind of its own
    };
    Kind kind;
    std::string name;   // Assign, Press, Expect, Hidden, Shown
    std::string value;  // Assign, Expect, Message; Type: the keys
    std::string whole;  // the line, trimmed: what Assign presses where NAME is no field
};
Step readStep(const std::string &line);

// Whether the line expects something rather than doing it.
inline bool isExpectation(const Step &s) { return s.kind >= Step::Expect; }

}  // namespace examples
