// The usual calculator, described as a table: its inputs (and a count), its results shown
// through the decimal places, "计算结果" (Command2), the clear button (Command1), back
// (Command6) and exit (Command7). Most calculators of the suite are one such table.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/core/screen.h"

namespace hanhai::shell {

struct Calculator {
    std::string name;     // screen name
    std::string caption;  // window title
    std::string title;    // Label1
    std::string back;     // the menu its back button reopens

    std::vector<Control> inputs;    // in screen order
    // A count N: the results are then a single weight and its total, N times the shown single.
    std::optional<Control> quantity;
    std::vector<Control> results;   // shown through the decimal places

    int options = 4;  // decimal-places options: 3 or 4; 0 where results have a format of their own
    Places start = Places::Unrounded;
    std::vector<std::string> optionNames;  // where not Option1, Option2 ...
    Failure failure;
    std::string inputMessage;
    Compute compute;
    std::string clearCaption = "清   除";
    // A weight screen: what one piece is called in a list of material. Its first result is then
    // the weight of one piece and, with a count, its second the total.
    std::string piece;
};

// What a weight screen's caption calls one piece: "普通钢板重量计算" is a "普通钢板".
std::string pieceOf(std::string_view caption);

// The screen a calculator table describes. Unit labels are Label5(0), Label5(1) … in screen order.
Screen describe(const Calculator &calculator);

}  // namespace hanhai::shell
