#include "cabling/core/cabling_screens.h"

#include "cabling/core/fittings.h"
#include "cabling/core/tray.h"
#include "shell/core/calculator.h"

namespace hanhai::cabling {

using shell::Outcome;
using shell::Values;
using shell::button;
using shell::element;
using shell::number;
using shell::result;

namespace {

constexpr const char *kMain = "主菜单";
constexpr const char *kEstimate = "Text4";  // the tray width, or the fitting's area

// Element i of a control array: "Text1(3)".
std::string diameter(int i) { return element("Text1", i); }
std::string count(int i) { return element("Text2", i); }

// The ten rows in tab order, each diameter then its count: caption Label1(i), diameter Text1(i)
// with "mm" in Label2(i), count Text2(i) with "根" in Label3(i).
std::vector<shell::Control> cableRows() {
    std::vector<shell::Control> rows;
    for (int i = 0; i < kCableRows; ++i) {
        const std::string n = std::to_string(i + 1);
        // The tenth caption has no number after its D.
        shell::Control d = number(diameter(i), i + 1 < kCableRows ? "电缆" + n + "最大外径D" + n + "：" : "电缆10最大外径D：", "mm");
        d.captionLabel = element("Label1", i);
        d.unitLabel = element("Label2", i);
        shell::Control c = number(count(i), {}, "根");
        c.unitLabel = element("Label3", i);
        c.spoken = "电缆" + n + "数量";
        rows.push_back(std::move(d));
        rows.push_back(std::move(c));
    }
    return rows;
}

// Empties all ten rows, then shows rows 1 … k each with the count "1" and hides the others.
void showRows(Outcome &o, int k) {
    for (int i = 0; i < kCableRows; ++i) {
        o.empty(diameter(i)).empty(count(i));
        for (const char *part : {"Label1", "Text1", "Label2", "Text2", "Label3"}) o.show(element(part, i), i < k);
        if (i < k) o.write(count(i), "1");
    }
}

// The rows as they stand; a hidden row is empty and reads as 0 and 0.
Cables readCables(const Values &v) {
    Cables cables;
    for (int i = 0; i < kCableRows; ++i) cables[i] = {v.number(diameter(i)), v.number(count(i))};
    return cables;
}

// Label4 and the type-count list, showing "单种型号电缆". Picking k types empties every row and
// the estimate and shows k rows of one cable; a typed text changes nothing until the calculate
// button reads it.
shell::Control typeCountList() {
    std::vector<std::string> entries(typeCountEntries().begin(), typeCountEntries().end());
    shell::Control c = shell::choice("Combo1", "请选择电缆型号的数量", entries.front(), entries);
    c.captionLabel = "Label4";
    c.action = shell::changing([](const Values &v) {
        Outcome o;
        if (const std::optional<int> k = typeCount(v.text("Combo1"))) showRows(o, *k);
        return o.empty(kEstimate);
    });
    return c;
}

// A cable screen: the rows first, so that the first diameter takes the focus, and row 1 shown
// with one cable when it opens.
shell::Screen cableScreen(std::string name) {
    shell::Screen s;
    s.name = s.caption = s.title = std::move(name);
    s.back = kMain;
    s.add(cableRows());
    s.add(typeCountList());
    s.load = [](const Values &) {
        Outcome o;
        showRows(o, 1);
        return o;
    };
    return s;
}

std::vector<shell::Control> calculateAndClear(shell::Compute estimate) {
    return {button("Command2", "计算结果", shell::calculating(std::move(estimate), shell::holdOnFailure())),
            button("Command1", "清  除", shell::clearing())};
}

// Only a missing type count empties the width; every other stop leaves the last one standing.
Outcome trayWidth(const Values &v) {
    const TrayEstimate e = estimateTrayWidth({v.text("Combo1"), readCables(v), v.number("Text3")});
    Outcome o;
    if (e.resultEmptied) o.empty(kEstimate);
    if (e.width) o.write(kEstimate, std::to_string(*e.width));
    if (e.invalid) o.fail(std::string(shell::kInvalidResult));
    else if (!e.message.empty()) o.fail(e.message);
    return o;
}

// Writes what the estimate gives, field by field, and then tells its message.
Outcome fittingEstimate(Fitting fitting, const Values &v) {
    const FittingEstimate e = estimateFitting(fitting, {v.text("Combo1"), readCables(v), v.number("Text5"), v.text("Combo2")});
    if (e.invalid) return Outcome::failed(std::string(shell::kInvalidResult));
    Outcome o;
    if (e.areaEmptied) o.empty(kEstimate);
    if (e.area) o.set(kEstimate, e.area);
    if (e.designationA) o.write("Text3", *e.designationA);
    if (e.designationB) o.write("Text6", *e.designationB);
    if (!e.message.empty()) o.fail(e.message);
    return o;
}

// The frame, tube and box estimates: one screen, told apart by the fitting's name, its heights
// and its catalogue.
shell::Screen fittingScreen(Fitting fitting, const std::string &noun) {
    shell::Screen s = cableScreen(noun + "估算");
    const std::string prompt = "请选择" + noun + "的高度H";
    const auto entries = heightEntries(fitting);
    shell::Control heights = shell::choice("Combo2", prompt, prompt, std::vector<std::string>(entries.begin(), entries.end()));
    heights.captionLabel = "Label8";
    s.add(std::move(heights));
    shell::Control tray = number("Text5", "托架宽度：", "mm");
    tray.unitLabel = "Label5(0)";
    s.add(std::move(tray));
    s.add(calculateAndClear([fitting](const Values &v) { return fittingEstimate(fitting, v); }));
    shell::Control area = result(kEstimate, noun + "面积估算值：", "mm²", shell::fixed(2));
    area.captionLabel = "Label26";
    area.unitLabel = "Label5(1)";
    s.add(std::move(area));
    s.add(result("Text3", "标准号A：", {}));
    s.add(result("Text6", "标准号B：", {}));
    s.add(shell::backAndExitButtons(kMain));
    return s;
}

}  // namespace

shell::Screen trayWidthScreen() {
    shell::Screen s = cableScreen("电缆托架宽度估算");
    s.add(number("Text3", "预估束数S：", {}, "1"));
    s.add(calculateAndClear(trayWidth));
    shell::Control width = result(kEstimate, "托架宽度估算值：", "mm");
    width.unitLabel = "Label5(0)";
    s.add(std::move(width));
    s.add(shell::backAndExitButtons(kMain));
    return s;
}

shell::Screen frameScreen() { return fittingScreen(Fitting::Frame, "电缆框"); }
shell::Screen tubeScreen() { return fittingScreen(Fitting::Tube, "电缆筒"); }
shell::Screen boxScreen() { return fittingScreen(Fitting::Box, "电缆盒"); }

}  // namespace hanhai::cabling
