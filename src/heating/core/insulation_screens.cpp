/*
 * Builds the pipe and tank insulation screens on one shared pattern: input fields, calculate and
 * clear buttons, a single result field, then back and exit. Each screen supplies its own compute
 * function and failure handling; the compute reads the fields by control name and writes the
 * result into Text7.
 */
#include "heating/core/insulation_screens.h"

#include "heating/core/insulation.h"
#include "shell/core/calculator.h"

namespace hanhai::heating {

namespace {

using shell::Outcome;
using shell::Values;
using shell::number;

// The fields, "计算结果" (Command2), "清   除" (Command1), the result, back (Command4) and exit
// (Command3). Unit labels are Label5(0), Label5(1) … in screen order.
shell::Screen insulationScreen(std::string name, std::vector<shell::Control> inputs, shell::Control result,
                               shell::Compute compute, shell::Failure failure) {
    shell::Screen s;
    // All three of the screen's name, caption and title get the same text.
    s.name = s.caption = s.title = std::move(name);
    s.back = "主菜单";
    // Only controls with a unit get a label, numbered across inputs and then the result. The pipe
    // screen's six inputs take Label5(0) to Label5(5), so its result takes Label5(6); the tank
    // screen's result takes Label5(4).
    int units = 0;
    auto add = [&s, &units](shell::Control c) {
        if (!c.unit.empty()) c.unitLabel = "Label5(" + std::to_string(units++) + ")";
        s.add(std::move(c));
    };
    for (shell::Control &c : inputs) add(std::move(c));
    s.add(shell::button("Command2", "计算结果", shell::calculating(std::move(compute), std::move(failure))));
    s.add(shell::button("Command1", "清   除", shell::clearing()));
    add(std::move(result));
    s.add(shell::backAndExitButtons(s.back));
    return s;
}

}  // namespace

shell::Screen pipeInsulationScreen() {
    return insulationScreen(
        "管子绝热包扎计算",
        {number("Text1", "kis-导热系数", "W/mK", "0.074"), number("Text2", "his-传热系数", "W/m²K", "20"),
         number("Text3", "tp-管内介质温度", "℃"), number("Text4", "tis-包扎后温度", "℃", "50"),
         number("Text5", "ta-环境温度", "℃", "45"), number("Text6", "D0-管子外径", "mm")},
        shell::result("Text7", "包扎厚度t：", "mm", shell::fixed(2)),
        [](const Values &v) {
            // The values go in screen order, from Text1 to Text6.
            const PipeInsulation r = pipeInsulation({v.number("Text1"), v.number("Text2"), v.number("Text3"),
                                                     v.number("Text4"), v.number("Text5"), v.number("Text6")});
            // The invalid flag is checked before the message, so when both are set the shell's
            // invalid-result text is shown.
            if (r.invalid) return Outcome::failed(std::string(shell::kInvalidResult));
            if (!r.ok()) return Outcome::failed(r.message);
            return Outcome().set("Text7", r.thickness);
        },
        shell::holdOnFailure());
}

shell::Screen tankInsulationScreen() {
    return insulationScreen(
        "舱柜绝热包扎计算",
        {number("Text1", "α-包扎外表面换热系数", "W/m²K", "4.5"), number("Text4", "δ-包扎厚度", "mm", "50"),
         number("Text2", "t1-舱柜油温", "℃", "90"), number("Text3", "tw-环境温度", "℃")},
        shell::result("Text7", "外表面温度t：", "℃", shell::fixed(2)),
        // Nothing is checked here; a result that is not a number is not left standing.
        [](const Values &v) {
            // The values go in screen order, so Text4 (δ) comes second, ahead of Text2 and Text3.
            return Outcome().set("Text7", tankSurfaceTemperature({v.number("Text1"), v.number("Text4"),
                                                                  v.number("Text2"), v.number("Text3")}));
        },
        shell::blankOnFailure());
}

}  // namespace hanhai::heating
