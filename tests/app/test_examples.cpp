// The worked examples of every screen, played on its description without a window: the files
// tests/<family>/examples/*.txt, each a list of cases a marine engineer can read and extend.
//
//   # a remark
//   [圆柱体体积计算]                    the screen of the cases that follow
//   例：D 1000 mm，H 2000 mm            a case begins with its title, at the start of a line
//       D = 1000                        types into a field (by control name, caption or symbol),
//       H = 2000                        or picks an entry of a list
//       计算结果                        presses a button, option, box or link
//       => 体  积 = 1.570796327         the text the field then shows ("" or nothing: empty;
//                                       "…" in quotes where blanks count)
//       => message: 输入的半径R有误     the next message told; every message must be expected
//       => hidden: Frame1               a control or frame hidden (or => shown: …)
//
// Every case starts from the screen as its window opens.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/core/descriptions.h"
#include "shell/core/play.h"
#include "support/examples.h"

// How a case is named in gtest's output.
namespace examples {
void PrintTo(const Case &c, std::ostream *os) { *os << c.file << ":" << c.line << " " << c.title; }
}  // namespace examples

namespace {

using examples::Case;
using examples::Line;
using examples::trimmed;
using examples::value;
using hanhai::shell::Control;
using hanhai::shell::Session;

const std::vector<Case> &allCases() { return examples::allCases(); }

class Example : public testing::TestWithParam<Case> {};

TEST_P(Example, ShowsWhatItsWindowShows) {
    const Case &c = GetParam();
    SCOPED_TRACE(c.file + ":" + std::to_string(c.line) + ": " + c.title);
    const hanhai::app::Description *d = hanhai::app::findDescription(c.screen);
    ASSERT_NE(d, nullptr) << "no screen " << c.screen;
    Session session(d->describe());
    std::size_t heard = 0;  // messages matched so far

    auto find = [&](const std::string &name, int line) -> const Control * {
        std::string why;
        const Control *control = hanhai::shell::findControl(session.screen(), name, &why);
        if (!control) ADD_FAILURE() << c.file << ":" << line << ": " << why;
        return control;
    };

    for (const Line &step : c.steps) {
        SCOPED_TRACE(c.file + ":" + std::to_string(step.number) + ": " + trimmed(step.text));
        const std::string t = trimmed(step.text);
        if (t.rfind("=>", 0) == 0) {
            const std::string e = trimmed(t.substr(2));
            if (e.rfind("message:", 0) == 0) {
                const std::string expected = value(e.substr(8));
                ASSERT_LT(heard, session.messages().size()) << "no message told, expected: " << expected;
                EXPECT_EQ(session.messages()[heard], expected);
                ++heard;
            } else if (e.rfind("hidden:", 0) == 0 || e.rfind("shown:", 0) == 0) {
                const bool hidden = e.front() == 'h';
                const std::string name = trimmed(e.substr(e.find(':') + 1));
                EXPECT_EQ(session.form().isHidden(name), hidden) << name;
            } else {
                const auto eq = e.find('=');
                ASSERT_NE(eq, std::string::npos) << "an expectation reads \"=> NAME = TEXT\"";
                if (const Control *control = find(trimmed(e.substr(0, eq)), step.number)) {
                    EXPECT_EQ(session.form().text(control->name), value(e.substr(eq + 1))) << control->name;
                }
            }
            continue;
        }
        // "NAME = VALUE" enters a value where NAME is a field or list; anything else is pressed.
        const auto eq = t.find('=');
        if (eq != std::string::npos) {
            const Control *field = hanhai::shell::findControl(session.screen(), trimmed(t.substr(0, eq)));
            if (field && field->isInput() && field->kind != hanhai::shell::Kind::Check &&
                field->kind != hanhai::shell::Kind::Option) {
                session.enter(*field, value(t.substr(eq + 1)));
                continue;
            }
        }
        if (const Control *control = find(t, step.number)) session.press(*control);
    }
    for (std::size_t i = heard; i < session.messages().size(); ++i)
        ADD_FAILURE() << "a message nobody expected: " << session.messages()[i];
}

std::string caseName(const testing::TestParamInfo<Case> &info) {
    std::string name = info.param.file + "_" + std::to_string(info.param.line);
    for (char &ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Examples, Example, testing::ValuesIn(allCases()), caseName);

// Every described screen has its worked examples, and among them its input message.
TEST(Examples, EveryScreenHasItsCases) {
    std::map<std::string, std::string> cases;  // screen -> every step of its cases
    for (const Case &c : allCases())
        for (const Line &step : c.steps) cases[c.screen] += step.text + "\n";
    for (const hanhai::app::Description &d : hanhai::app::descriptions()) {
        const auto it = cases.find(d.name);
        if (it == cases.end()) {
            ADD_FAILURE() << d.name << " has no worked example in tests/*/examples";
            continue;
        }
        const hanhai::shell::Screen screen = d.describe();
        if (!screen.inputMessage.empty()) {
            EXPECT_NE(it->second.find(screen.inputMessage), std::string::npos)
                << d.name << ": no case tells its input message " << screen.inputMessage;
        }
    }
}

}  // namespace
