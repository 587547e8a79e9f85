// The worked examples of every screen (tests/support/examples.h), played on its description
// without a window: every text and message a case expects is what the screen shows.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/core/descriptions.h"
#include "app/core/player.h"
#include "shell/core/play.h"
#include "support/examples.h"

namespace examples {
// Googletest finds this PrintTo through argument-dependent lookup, so a failing parameter prints
// as its file, line and title rather than as raw bytes.
void PrintTo(const Case &c, std::ostream *os) { *os << c.file << ":" << c.line << " " << c.title; }
}  // namespace examples

namespace {

using examples::Case;
using examples::Step;
using hanhai::shell::Control;
using hanhai::shell::Kind;

// Each parameter is one worked example from examples::allCases(), played against a fresh Player
// per case.
class Example : public testing::TestWithParam<Case> {};

TEST_P(Example, ShowsWhatItsWindowShows) {
    const Case &c = GetParam();
    SCOPED_TRACE(c.file + ":" + std::to_string(c.line) + ": " + c.title);
    const hanhai::app::Description *d = hanhai::app::findCalculator(c.screen);
    ASSERT_NE(d, nullptr) << "no screen " << c.screen;
    const auto player = hanhai::app::Player::open(*d);
    std::size_t heard = 0;  // messages matched so far

    // A name that finds no control is reported at the example's own file and line with
    // findControl's reason, and null is returned so that only that step is skipped, not the whole
    // case.
    auto find = [&](const std::string &name, int line) -> const Control * {
        std::string why;
        const Control *control = hanhai::shell::findControl(player->screen(), name, &why);
        if (!control) ADD_FAILURE() << c.file << ":" << line << ": " << why;
        return control;
    };

    for (const examples::Line &line : c.steps) {
        SCOPED_TRACE(c.file + ":" + std::to_string(line.number) + ": " + examples::trimmed(line.text));
        const Step step = examples::readStep(line.text);
        switch (step.kind) {
        case Step::Message:
            // This is an assertion, not an expectation: it ends the case when a message is
            // expected that was never told, so the index below stays within messages().
            ASSERT_LT(heard, player->messages().size()) << "no message told, expected: " << step.value;
            EXPECT_EQ(player->messages()[heard], step.value);
            ++heard;
            break;
        case Step::Hidden:
        case Step::Shown:
            // Both kinds share one check: isHidden must be true for a Hidden step and false for a
            // Shown step.
            EXPECT_EQ(player->form().isHidden(step.name), step.kind == Step::Hidden) << step.name;
            break;
        case Step::Expect:
            if (const Control *control = find(step.name, line.number)) {
                EXPECT_EQ(player->form().text(control->name), step.value) << control->name;
            }
            break;
        case Step::Malformed:
            ADD_FAILURE() << "an expectation reads \"=> NAME = TEXT\"";
            break;
        case Step::Type:
            EXPECT_TRUE(player->takesTyping()) << c.screen << " takes no typing";
            player->type(step.value);
            break;
        case Step::Assign: {
            // Entered where NAME is a field or list; anything else is pressed.
            const Control *field = hanhai::shell::findControl(player->screen(), step.name);
            // A control that takes text is entered; any other control, or no control at all, falls
            // through and is pressed by step.whole rather than by step.name.
            if (field && field->takesText()) {
                player->enter(*field, step.value);
                break;
            }
            [[fallthrough]];
        }
        case Step::Press:
            if (const Control *control = find(step.whole, line.number)) player->press(*control);
            break;
        }
    }
    // Messages are matched strictly in order, so any message past the last matched one is a
    // failure: a case has to expect every message the screen tells.
    for (std::size_t i = heard; i < player->messages().size(); ++i)
        ADD_FAILURE() << "a message nobody expected: " << player->messages()[i];
}

std::string caseName(const testing::TestParamInfo<Case> &info) {
    std::string name = info.param.file + "_" + std::to_string(info.param.line);
    for (char &ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Examples, Example, testing::ValuesIn(examples::allCases()), caseName);

// Every screen that takes inputs has its worked examples, and among them its input message.
TEST(Examples, EveryScreenHasItsCases) {
    // All step texts of a screen's cases are joined one per line, so the input message can be
    // found in any step of any of its cases.
    std::map<std::string, std::string> cases;  // screen -> every step of its cases
    for (const Case &c : examples::allCases())
        for (const examples::Line &step : c.steps) cases[c.screen] += step.text + "\n";
    for (const hanhai::app::Description &d : hanhai::app::calculators()) {
        const auto it = cases.find(d.name);
        if (it == cases.end()) {
            ADD_FAILURE() << d.name << " has no worked example in tests/*/examples";
            continue;
        }
        const hanhai::shell::Screen screen = d.describe();
        // A screen whose inputMessage is empty has nothing to look for, and only its having a case
        // is checked.
        if (!screen.inputMessage.empty()) {
            EXPECT_NE(it->second.find(screen.inputMessage), std::string::npos)
                << d.name << ": no case tells its input message " << screen.inputMessage;
        }
    }
}

}  // namespace
