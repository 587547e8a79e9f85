/*
 * Tests DeskCalculator by pressing keys from its key table: press looks up each caption with
 * findDeskKey, runs the key's action and gathers the messages of each returned KeyReply in order.
 * Most cases go through check, which gives each case a fresh calculator and compares the messages,
 * the display and the entry with the expected values. Other tests cover displayForm, the copy key,
 * paste and typed characters, where the beeps and the copied text of each reply are checked as
 * well. Memory, accumulator and the pending operator are read directly where a key changes them
 * without showing it on the display.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <string>
#include <vector>

#include "shell/core/numbers.h"
#include "tools/core/desk_calculator.h"
#include "tools/core/desk_calculator_keys.h"

using namespace hanhai::tools;

namespace {

using Keys = std::vector<std::string>;
using Texts = std::vector<std::string>;

// Keys pressed by caption; "[rad]", "[grd]" and "[deg]" choose the angle unit.
Texts press(DeskCalculator &c, const Keys &keys) {
    Texts messages;
    for (const std::string &k : keys) {
        // The angle unit captions are not keys: they call setAngleUnit directly and add no
        // messages.
        if (k == "[rad]" || k == "[grd]" || k == "[deg]") {
            c.setAngleUnit(k == "[rad]" ? AngleUnit::Radians : k == "[grd]" ? AngleUnit::Grads : AngleUnit::Degrees);
            continue;
        }
        // A caption findDeskKey does not know, or a key with no action, records a test failure,
        // and the remaining keys still run.
        const DeskKey *key = findDeskKey(k);
        if (!key || !key->action) {
            ADD_FAILURE() << "no key " << k;
            continue;
        }
        // Messages are appended in the order the keys were pressed, so a case's expected list
        // fixes both the order and the number of reports.
        KeyReply r = key->action(c);
        messages.insert(messages.end(), r.messages.begin(), r.messages.end());
    }
    return messages;
}

// One key sequence, the text expected on both the display and the entry afterwards, and the
// messages it should produce, none by default.
struct Case {
    Keys keys;
    const char *display;
    Texts messages = {};
};

// Writes captions as [2][+][3] for SCOPED_TRACE, so a failing case names its keys.
std::string joined(const Keys &keys) {
    std::string out;
    for (const std::string &k : keys) out += "[" + k + "]";
    return out;
}

void check(const std::vector<Case> &cases) {
    for (const Case &c : cases) {
        SCOPED_TRACE(joined(c.keys));
        DeskCalculator calc;
        EXPECT_EQ(press(calc, c.keys), c.messages);
        EXPECT_EQ(calc.display(), c.display);
        EXPECT_EQ(calc.entry(), c.display);
    }
}

// Message texts as the calculator reports them, spaces included; they are compared as whole
// strings.
const char *kDivideZero = " ILLEGAL  DIVIDE  0 ";
const char *kOverflow = "OVERFLOW. VALUE TOO LARGE ";
const char *kTooLarge = "VALUE TOO LARGE";
const char *kEntries = "ILLEGAL  ENTRIES  of  N ,R ";
const char *kPoint = "ILLEGAL KELDAR";

}  // namespace

TEST(DeskCalculator, OpensWithTheDisplayZeroPointAndAnEmptyEntry) {
    DeskCalculator c;
    // A fresh calculator shows "0." with an empty entry, whereas after the keys in check's cases
    // the two match.
    EXPECT_EQ(c.display(), "0.");
    EXPECT_EQ(c.entry(), "");
    press(c, {"Back", "MC", "M+"});  // nothing changes the entry text
    EXPECT_EQ(c.display(), "0.");
}

TEST(DeskCalculator, DisplayFormOfNumbers) {
    // Positive values get a leading space and negatives a minus, the zero before the point is
    // dropped and -0 shows as 0; 999999999999999 is shown in full but 1e15 switches to E notation,
    // and -1.5e-7 gets a signed two-digit exponent.
    const std::pair<double, const char *> cases[] = {
        {25, " 25"}, {0.5, " .5"}, {-0.5, "-.5"}, {0, " 0"}, {-0.0, " 0"}, {1.0 / 3, " .333333333333333"},
        {-2.75, "-2.75"}, {999999999999999, " 999999999999999"}, {1e15, " 1E+15"}, {1e20, " 1E+20"},
        {0.0001, " .0001"}, {-1.5e-7, "-1.5E-07"}, {123456789012345678.0, " 1.23456789012346E+17"},
    };
    for (auto [value, text] : cases) EXPECT_EQ(displayForm(value), text) << value;
    // The second argument limits the significant digits: with 7, the float error of 0.1f
    // disappears and the longer value is cut to .7055475.
    EXPECT_EQ(displayForm(0.1f, 7), " .1");
    EXPECT_EQ(displayForm(0.70554751157760620, 7), " .7055475");
}

TEST(DeskCalculator, NumberEntry) {
    check({
        {{"2", "5"}, " 25"},
        {{"0", "00"}, " 00"},
        {{".", "5"}, " .5"},
        {{"1", ".", "5", "."}, " 1.5", {kPoint}},
        // the point flag survives "C" and is cleared by an operator
        {{"1", ".", "5", ".", "C", "."}, " 0", {kPoint, kPoint}},
        {{"1", ".", "5", "+", "."}, " .", {}},
        {{"1", "2", "3", "Back"}, " 12"},
        {{"5", "Back", "Back"}, ""},
        {{"1", "2", "C", "4"}, " 4"},
    });
}

// Operators act in the order pressed, with no precedence: 2 + 3 is folded to 5 when "*" is
// pressed, and 5 * 4 gives 20; a division by zero is refused with the dividend 10 kept, so a later
// "+ 2 =" gives 12.
TEST(DeskCalculator, ChainsWithoutPrecedence) {
    check({
        {{"2", "+", "3", "*", "4", "="}, " 20"},
        {{"5", "+", "*", "3", "="}, " 15"},  // a second operator replaces the first
        {{"1", "/", "3", "="}, " .333333333333333"},
        {{"2", "+", "3", "=", "7"}, " 7"},                // a digit after "=" starts afresh
        {{"2", "+", "3", "=", "7", "+", "1", "="}, " 8"},
        {{"2", "+", "3", "=", "+", "1", "="}, " 6"},      // an operator continues from the result
        {{"5", "+", "="}, " 10"},                          // "=" folds even straight after an operator
        {{"7", "=", "="}, " 7"},
        {{"1", "0", "/", "0", "="}, " 10", {kDivideZero}},
        {{"1", "0", "/", "0", "=", "+", "2", "="}, " 12", {kDivideZero}},
        {{"5", "+", "3", "AC", "="}, " 0"},
        {{"2", "+", "pi", "="}, " 5.14159265358979"},
    });
}

// ncr and x^y drop the fraction (5.9 ncr 2.9 is 5 ncr 2 = 10, 2 x^y 2.9 is 2^2 = 4), while %
// rounds, so 7 % .4 divides by 0; a refused operation leaves the first operand on the display with
// its message.
TEST(DeskCalculator, WholeNumberOperators) {
    const char *badPower = "ILLEGAL.  INVALIED ENTRIES";
    check({
        {{"5", "ncr", "0", "="}, " 1"},
        {{"5", "ncr", "2", "="}, " 10"},
        {{"5", ".", "9", "ncr", "2", ".", "9", "="}, " 10"},
        {{"5", "npr", "2", "="}, " 20"},
        {{"3", "ncr", "5", "="}, " 3", {kEntries}},
        {{"0", "ncr", "0", "="}, " 0", {kEntries}},
        {{"5", "ncr", "2", "+/-", "="}, " 5", {kEntries}},
        // above 12 each factorial beyond 32 bits is reported and the operation refused
        {{"2", "0", "ncr", "5", "="}, " 20", {kTooLarge, kTooLarge}},
        {{"1", "3", "npr", "1", "="}, " 13", {kTooLarge}},
        {{"9", "9", "9", "9", "9", "9", "9", "9", "9", "9", "ncr", "2", "="}, " 9999999999", {kOverflow}},
        {{"1", "7", "%", "5", "="}, " 2"},
        {{"1", "7", "+/-", "%", "5", "="}, "-2"},
        {{"7", ".", "5", "%", "2", ".", "5", "="}, " 0"},  // 8 mod 2: halves round to even
        {{"7", "%", ".", "4", "="}, " 7", {kDivideZero}},
        {{"9", "9", "9", "9", "9", "9", "9", "9", "9", "9", "%", "7", "="}, " 9999999999", {kOverflow}},
        {{"2", "x^y", "1", "0", "="}, " 1024"},
        {{"2", "x^y", "0", "="}, " 1"},
        {{"2", "x^y", "2", ".", "9", "="}, " 4"},
        {{"2", "+/-", "x^y", "3", "="}, "-8"},
        {{"0", "x^y", "2", "="}, " 0", {badPower}},
        {{"2", "x^y", "Back", "Back", "="}, " 2", {badPower}},
        {{"2", "x^y", "3", "+/-", "="}, " 0", {"ILLEGAL. POWER LESTHAN 0."}},
        {{"1", "0", "x^y", "4", "0", "0", "="}, " 10", {kOverflow}},
        {{"2", "x^y", "9", "9", "9", "9", "9", "9", "9", "9", "9", "9", "="}, " 2", {kOverflow}},
    });
}

// An exponent of a hundred million must be answered within 16 ms; 1.0000001 to that power is close
// to e^10, about 22026.4549, and -1 to the odd power 2147483647 stays -1.
TEST(DeskCalculator, PowersFarOutAnswerQuickly) {
    DeskCalculator c;
    const auto start = std::chrono::steady_clock::now();
    press(c, {"1", ".", "0", "0", "0", "0", "0", "0", "1", "x^y", "1", "0", "0", "0", "0", "0", "0", "0", "0", "="});
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(16));
    EXPECT_NEAR(c.accumulator(), 22026.4549101825, 1e-4);
    press(c, {"AC", "1", "+/-", "x^y", "2", "1", "4", "7", "4", "8", "3", "6", "4", "7", "="});
    EXPECT_EQ(c.display(), "-1");
}

TEST(DeskCalculator, FunctionKeysInEachAngleUnit) {
    const char *cannot = "不能计算";
    // Degrees are the default: 30 sin gives .5, 30 radians gives -.988031624092862 and 100 grads
    // is a right angle. 1/X, X^2 and n! round or truncate their operand (2.5 1/X is 1/2, 3.5 1/X
    // is 1/4). A refused function leaves its operand on the display with a message.
    check({
        {{"3", "0", "sin"}, " .5"},
        {{"[rad]", "3", "0", "sin"}, "-.988031624092862"},
        {{"[grd]", "1", "0", "0", "sin"}, " 1"},
        {{"4", "5", "tan"}, " .999999999999998"},
        {{".", "5", "asin"}, " 30"},
        {{"1", "asin"}, " 90"},
        {{"1", "+/-", "asin"}, "-90"},
        {{"[rad]", "1", "asin"}, " 1.5707963267949"},
        {{"[grd]", "1", "asin"}, " 100"},
        {{"1", "acos"}, " 0"},
        {{"1", "+/-", "acos"}, " 180"},
        {{"0", "acos"}, " 90.0000000000001"},
        {{"2", "asin"}, " 2", {cannot}},
        {{"1", "atan"}, " 45"},
        {{"[grd]", "1", "atan"}, " 50"},
        {{"2", ".", "5", "1/X"}, " .5"},
        {{"3", ".", "5", "1/X"}, " .25"},
        {{".", "4", "1/X"}, " .4", {kDivideZero}},
        {{"4", "6", "2", "9", "9", "X^2 "}, " 2143597401"},
        {{"2", ".", "5", "X^2 "}, " 4"},
        {{"5", "0", "0", "0", "0", "X^2 "}, " 50000", {kOverflow}},
        {{"1", "2", "8", "9", "X^3 "}, " 2141700569"},
        {{"1", "2", "9", "0", "+/-", "X^3 "}, "-1290", {kOverflow}},
        {{"1", "6", "√"}, " 4"},
        {{"4", "+/-", "√"}, "-4", {" ILLEGAL  ATTEMPTING  NEGETIVE  ROOT"}},
        {{"2", "√", "5"}, " 1.41421356237315"},  // a digit is appended to the result
        {{"1", "2", "n!"}, " 479001600"},
        {{"1", "3", "n!"}, " 13", {kTooLarge}},
        {{"1", "3", ".", "2", "n!"}, " 13", {kTooLarge}},
        {{"0", "n!"}, " 1"},
        {{"3", "+/-", "n!"}, "-3", {"ILLEGAL  NEAGETIVE  FACTORIAL"}},
        {{"9", "9", "9", "9", "9", "9", "9", "9", "9", "9", "n!"}, " 9999999999", {kOverflow}},
        {{"9", "9", "9", "9", "9", "9", "9", "9", "9", "9", "1/X"}, " 9999999999", {kOverflow}},
        {{"0", "ln"}, " 0", {" ILLEGAL.  LOG  NON  POSITIVE "}},
        {{"1", "0", "0", "0", "log"}, " 3"},
        {{"0", "log"}, " 0", {" ILLEGAL. LOG  NON  POSITIVE "}},
        {{"1", "e(x)"}, " 2.71828182845905"},
        {{"7", "0", "0", "e(x)"}, " 700", {" OVERFLOW. VALUE TOO BIG "}},
        {{"5", "+/-"}, "-5"},
        {{"0", "+/-"}, " 0"},
    });
}

TEST(DeskCalculator, FunctionKeysLeaveTheCalculationAsItWas) {
    // With 9 + pending, 16 √ puts 4 in the entry while the accumulator stays 9 and Add stays
    // pending, so "=" then gives 9 + 4 = 13.
    DeskCalculator c;
    press(c, {"9", "+", "1", "6", "√"});
    EXPECT_EQ(c.accumulator(), 9);
    EXPECT_EQ(c.pendingOperator(), Add);
    press(c, {"="});
    EXPECT_EQ(c.display(), " 13");
}

TEST(DeskCalculator, ResultsBeyondTheDoublesAreRefused) {
    // 699 e(x) is about 3.73E+303 and still a double; squaring it is refused and keeps the first
    // value, and a digit typed next makes the entry read E+3039, which √, sin and +/- refuse but
    // atan turns into 90.0000000000001.
    check({
        {{"6", "9", "9", "e(x)", "*", "6", "9", "9", "e(x)", "="}, " 3.73115121514077E+303", {kOverflow}},
        {{"6", "9", "9", "e(x)", "9", "√"}, " 3.73115121514077E+3039", {kOverflow}},  // reads as beyond the doubles
        {{"6", "9", "9", "e(x)", "9", "sin"}, " 3.73115121514077E+3039", {kOverflow}},
        {{"6", "9", "9", "e(x)", "9", "+/-"}, " 3.73115121514077E+3039", {kOverflow}},
        {{"6", "9", "9", "e(x)", "9", "atan"}, " 90.0000000000001"},
        {{"6", "9", "9", "e(x)", "M+", "M*", "MR"}, " 3.73115121514077E+303", {kOverflow}},
    });
}

TEST(DeskCalculator, Memory) {
    // Memory keys leave the entry flag alone: a digit right after one would be appended, hence the "C"s.
    check({
        {{"5", "M+", "C", "3", "M+", "MR"}, " 8"},
        {{"5", "M+", "C", "2", "M-", "MR"}, " 3"},
        {{"5", "M+", "C", "3", "M*", "MR"}, " 15"},
        {{"6", "M+", "C", "3", "M/", "MR"}, " 2"},
        {{"6", "M+", "C", "0", "M/", "MR"}, " 6", {"ILLEGAL. DIVIDE 0 ERROR "}},
        {{"5", "M+", "MC", "MR"}, " 0"},
        {{"5", "M+", "3"}, " 53"},
        {{"7", "M+", "C", "5", "+", "MR", "="}, " 14"},  // MR sets the accumulator too
        {{"7", "M+", "AC", "MR"}, " 0"},
    });
}

TEST(DeskCalculator, Constants) {
    // Constants enter their digits without the leading space, and a digit typed next is appended
    // to them: pi then 2 gives 3.141592653589792.
    check({
        {{"pi"}, "3.14159265358979"},
        {{"pi", "2"}, "3.141592653589792"},
        {{"e"}, "2.71828182845905"},
        {{"g"}, "9.80665"},
        {{"h"}, "6.625"},
        {{"1", "+", "h", "7"}, "6.6257"},
    });
    // Two calculators built with the same argument 7 must give the same Rnd sequence; every value
    // lies in [0, 1) and has at most seven significant digits.
    DeskCalculator a(7), b(7);
    for (int i = 0; i < 50; ++i) {
        press(a, {"Rnd"});
        press(b, {"Rnd"});
        EXPECT_EQ(a.entry(), b.entry());
        const double v = hanhai::shell::leadingNumber(a.entry());
        EXPECT_TRUE(v >= 0 && v < 1) << a.entry();
        // Counting from the first nonzero digit of the part before any exponent leaves out the
        // leading zeros and the exponent digits.
        std::string mantissa = a.entry().substr(0, a.entry().find('E'));
        mantissa.erase(0, mantissa.find_first_of("123456789"));
        EXPECT_LE(std::count_if(mantissa.begin(), mantissa.end(), ::isdigit), 7) << a.entry();  // single precision
    }
}

TEST(DeskCalculator, AllClearResetsTheCalculationAndTheMemory) {
    // AC after memory, an operator and a number gives nothing to copy and leaves memory,
    // accumulator and display all at zero.
    DeskCalculator c;
    press(c, {"7", "M+", "+", "3"});
    const KeyReply r = findDeskKey("AC")->action(c);
    EXPECT_EQ(r.copied, "");
    EXPECT_EQ(c.memory(), 0);
    EXPECT_EQ(c.accumulator(), 0);
    EXPECT_EQ(c.display(), " 0");
}

TEST(DeskCalculator, CopyGivesTheNumberOnTheDisplayAsGeneralText) {
    struct Copy {
        Keys keys;
        const char *copied;  // empty: nothing is copied, and the key beeps
    };
    // Copy gives the displayed number as general text, without a leading space or trailing point
    // and with a zero before a leading point; an empty display, a bare point, a lone sign or a
    // value beyond the doubles copies nothing.
    const Copy cases[] = {
        {{}, "0"},  // the display "0." of an opened calculator
        {{"2", "5"}, "25"},
        {{".", "5"}, "0.5"},
        {{".", "5", "+/-"}, "-0.5"},
        {{"1", "."}, "1"},
        {{"0", "00"}, "0"},
        {{"1", "/", "3", "="}, "0.333333333333333"},
        {{"1", "0", "x^y", "2", "0", "="}, "1E+20"},
        {{"1", "/", "1", "0", "x^y", "5", "="}, "1E-05"},
        {{"pi", "2"}, "3.14159265358979"},  // the sixteenth digit typed is beyond the general text
        {{"5", "Back"}, ""},
        {{"5", "Back", "Back"}, ""},
        {{"5", "+", "."}, ""},
        {{"5", "+/-", "Back"}, ""},
        {{"6", "9", "9", "e(x)", "9"}, ""},  // beyond the doubles
    };
    for (const Copy &t : cases) {
        SCOPED_TRACE(joined(t.keys));
        DeskCalculator c;
        press(c, t.keys);
        const std::string shown = c.display();
        const KeyReply r = findDeskKey("copy")->action(c);
        EXPECT_EQ(r.copied, t.copied);
        // A beep comes exactly when nothing is copied, and copying never changes the display.
        EXPECT_EQ(r.beeps, *t.copied ? 0 : 1);
        EXPECT_TRUE(r.messages.empty());
        EXPECT_EQ(c.display(), shown);
    }
    // after a copy the calculation goes on as before
    check({{{"5", "+", "2", "copy", "3", "=", "copy"}, " 28"}});
}

TEST(DeskCalculator, PasteEntersANumberAsTypedDigitsWould) {
    struct Paste {
        Keys before;
        const char *clipboard;
        Keys after;
        const char *display;
        Texts messages = {};
    };
    const Paste cases[] = {
        {{}, "25", {}, " 25"},
        {{}, "0.5\n", {}, " 0.5"},  // a spreadsheet cell, with its line end
        {{}, " \t-2.75\r\n", {}, "-2.75"},
        {{}, "+4", {}, " 4"},
        {{}, ".5", {}, " .5"},
        {{}, "5.", {"5"}, " 5.5"},
        {{}, "-0", {}, " 0"},  // zero has no sign
        {{}, "1e5", {}, " 1E5"},
        {{}, "1e5", {"="}, " 100000"},
        {{}, "-1.5E-7", {"="}, "-1.5E-07"},
        {{}, "2E+1", {"0"}, " 2E+10"},  // digits typed next lengthen the exponent
        {{}, "2E+1", {"0", "="}, " 20000000000"},
        {{}, "0", {"5"}, " 5"},
        {{}, "1.5", {"2"}, " 1.52"},
        {{}, "1.5", {"."}, " 1.5", {kPoint}},
        {{}, "15", {".", "5"}, " 15.5"},
        {{"1", "."}, "2", {".", "5"}, " 2.5"},  // a pasted number is a new one, with its own point
        {{"1", "2"}, "34", {}, " 34"},         // it replaces a number being typed
        {{"5", "+"}, "3", {"="}, " 8"},
        {{"5", "+", "*"}, "3", {"="}, " 15"},
        {{"2", "+", "3", "="}, "7", {"+", "1", "="}, " 8"},  // after "=" a new calculation starts
        {{"2", "+", "3", "="}, "7", {}, " 7"},
        {{}, "-16", {"+/-", "√"}, " 4"},
        {{}, "1.7976931348623157E308", {"="}, " 1.79769313486232E+308"},
        {{}, "3.14159265358979323846264338327950288", {"*", "2", "="}, " 6.28318530717959"},
    };
    for (const Paste &t : cases) {
        SCOPED_TRACE(joined(t.before) + "<" + t.clipboard + ">" + joined(t.after));
        DeskCalculator c;
        Texts messages = press(c, t.before);
        // paste returns a KeyReply like a key action, and its messages are merged with those of
        // the keys before and after it.
        const KeyReply r = c.paste(t.clipboard);
        EXPECT_EQ(r.beeps, 0);
        EXPECT_EQ(r.copied, "");
        messages.insert(messages.end(), r.messages.begin(), r.messages.end());
        const Texts later = press(c, t.after);
        messages.insert(messages.end(), later.begin(), later.end());
        EXPECT_EQ(c.display(), t.display);
        EXPECT_EQ(messages, t.messages);
    }
}

TEST(DeskCalculator, PasteRefusesWhatIsNotANumberWithABeepAndChangesNothing) {
    // Refused texts include separators, a lone point or sign, incomplete exponents, hexadecimal
    // forms, inf and nan, full-width digits, values beyond the doubles either way, units and an
    // embedded NUL.
    const std::string refused[] = {
        "", " \r\n", "abc", "12.5mm", "1,5", "1,234.5", "1 200", "1\n2", "1.2.3", ".", "-", "+-5", "--5", "5-",
        "1E", "1E+", "E5", "1E5.5", "1D5", "&H1F", "0x10", "inf", "-nan", "１２", "12。5", "1E999", "-1E999",
        "1E-999", "5%", "$5", "(5)", std::string("5\0", 2),
    };
    // Every flag of the key machine shows in what the keys after the paste do: the point
    // typed, the number being typed, the pending operator, the operator just pressed, "=".
    const std::pair<Keys, Keys> around[] = {
        {{"1", ".", "5"}, {".", "2", "+", "1", "="}},
        {{"7", "+", "2"}, {"3", "="}},
        {{"7", "+", "*"}, {"3", "="}},
        {{"2", "+", "3", "="}, {"4", "+", "1", "="}},
    };
    // Each refused text is pasted in each of four states and compared with a twin that got the
    // same keys without the paste; matching display, later messages, entry and memory show the
    // paste changed nothing.
    for (const std::string &text : refused) {
        for (const auto &[before, after] : around) {
            SCOPED_TRACE("<" + text + ">" + joined(before) + joined(after));
            DeskCalculator pasted, untouched;
            press(pasted, before);
            press(untouched, before);
            const KeyReply r = pasted.paste(text);
            EXPECT_EQ(r.beeps, 1);
            EXPECT_TRUE(r.messages.empty());
            EXPECT_EQ(r.copied, "");
            EXPECT_EQ(pasted.display(), untouched.display());
            EXPECT_EQ(press(pasted, after), press(untouched, after));
            EXPECT_EQ(pasted.display(), untouched.display());
            EXPECT_EQ(pasted.entry(), untouched.entry());
            EXPECT_EQ(pasted.memory(), untouched.memory());
        }
    }
    // a number of 400 characters is taken, a longer one refused; the blanks around it do not count
    DeskCalculator c;
    // The point and 400 ones make 401 characters, one too many and refused with a beep; with 399
    // ones the 400 characters are taken.
    EXPECT_EQ(c.paste("  ." + std::string(400, '1') + "\n").beeps, 1);
    EXPECT_EQ(c.paste("  ." + std::string(399, '1') + "\n").beeps, 0);
}

TEST(DeskCalculator, Keyboard) {
    struct Typed {
        std::u32string chars;
        const char *display;
        int beeps;
    };
    const Typed cases[] = {
        {U"2+3*4=", " 20", 6},
        {U"1.5.", " 1.5", 4},
        {U"5+3D2=", " 7", 6},   // D clears the entry only
        {U"5+3c2=", " 2", 7},   // C starts afresh, with two beeps
        {U"7xX a%", " 7", 1},  // other characters are ignored
    };
    for (const Typed &t : cases) {
        DeskCalculator c;
        int beeps = 0;
        for (char32_t ch : t.chars) beeps += c.typed(ch).beeps;
        EXPECT_EQ(c.display(), t.display);
        EXPECT_EQ(beeps, t.beeps);
    }
    DeskCalculator c;
    press(c, {"7", "M+"});
    // A typed C keeps the memory, unlike AC; after it the first typed point brings no message and
    // a second brings the point message.
    c.typed(U'C');
    EXPECT_EQ(c.memory(), 7);  // a typed C keeps the memory
    EXPECT_EQ(c.typed(U'.').messages, Texts{});
    EXPECT_EQ(c.typed(U'.').messages, Texts{kPoint});
}
