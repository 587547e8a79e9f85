/*
 * Turns a calculator table into a screen. describe adds controls in a fixed order: inputs, the
 * count, the two buttons, results, decimal places, then back and exit. It numbers unit labels
 * along the way and fills in weighing for weight screens.
 */
#include "shell/core/calculator.h"

namespace hanhai::shell {

Screen describe(const Calculator &d) {
    Screen s;
    s.name = d.name;
    s.caption = d.caption;
    s.title = d.title;
    s.back = d.back;
    s.inputMessage = d.inputMessage;

    int units = 0;
    auto unitNamed = [&units](Control c) {
        // One counter runs across inputs, count and results. Only controls with a unit get a label
        // and use up a number.
        if (!c.unit.empty()) c.unitLabel = "Label5(" + std::to_string(units++) + ")";
        return c;
    };
    for (const Control &c : d.inputs) s.add(unitNamed(c));
    if (d.quantity) s.add(unitNamed(*d.quantity));
    s.add(button("Command2", "计算结果", calculating(d.compute, d.failure)));
    s.add(button("Command1", d.clearCaption, clearing()));
    bool first = true;
    for (Control r : d.results) {
        r.kind = Kind::Result;
        // With a count, every result after the first is formatted as the first result times the
        // count.
        if (d.quantity && !first) r.format = total(d.results.front().name, d.quantity->name);
        first = false;
        s.add(unitNamed(std::move(r)));
    }
    s.add(decimalPlaces(d.options, d.start, showing(d.compute, d.failure), d.optionNames));
    s.add(backAndExitButtons(d.back, "Command6", "Command7"));
    if (!d.piece.empty() && !d.results.empty()) {
        const std::string &single = d.results.front().name;
        // Without a count and a second result, the total slot repeats the single result.
        const bool counted = d.quantity && d.results.size() > 1;
        s.weighing = Screen::Weighing{d.piece, counted ? d.quantity->name : std::string(), single,
                                      counted ? d.results[1].name : single};
    }
    return s;
}

std::string pieceOf(std::string_view caption) {
    static constexpr std::string_view kWeighing = "重量计算";
    if (caption.size() > kWeighing.size() && caption.substr(caption.size() - kWeighing.size()) == kWeighing)
        caption.remove_suffix(kWeighing.size());
    return std::string(caption);
}

}  // namespace hanhai::shell
