#include "ventilation/core/ventilation_screens.h"

#include <string_view>
#include <vector>

#include "shell/core/calculator.h"
#include "ventilation/core/cabin.h"
#include "ventilation/core/engine_room.h"

namespace hanhai::ventilation {

namespace {

using shell::Control;
using shell::Outcome;
using shell::Values;
using shell::number;

// ---------------------------------------------------------------------------------------------
// Cabins: no decimal places, both flows always with two decimals. Nothing is checked; only a
// flow that cannot be shown (no fans) empties both.

constexpr const char *kMm = "mm";

shell::Screen cabinScreen(std::string name, std::string title, std::vector<Control> dimensions, shell::Compute compute) {
    shell::Calculator c;
    c.name = std::move(name);
    c.caption = c.title = std::move(title);
    c.back = "主菜单";
    c.inputs = std::move(dimensions);
    c.inputs.push_back(number("Text4", "K--换气次数", "次/h", "6"));
    c.inputs.push_back(number("Text6", "N--选用风机数量", "台", "1"));
    c.results = {shell::result("Text5", "计算风量：", "m3/h", shell::fixed(2)),
                 shell::result("Text7", "选用风机最小风量：", "m3/h", shell::fixed(2))};
    c.options = 0;
    c.failure = shell::blankOnFailure();
    c.compute = std::move(compute);
    return shell::describe(c);
}

Outcome flows(const CabinAir &air) { return Outcome().set("Text5", air.Q).set("Text7", air.perFan); }

// ---------------------------------------------------------------------------------------------
// The engine room.

std::string detail(int k) { return "Text1(" + std::to_string(k) + ")"; }

constexpr const char *kBoilerChart = "锅炉热损失";
constexpr const char *kExhaustChart = "排气管热损失";
constexpr const char *kAirUnit = "m³/h";

// An item of machinery: its box and count among the machinery, and the group of its details,
// whose fields are emptied (and whose list goes back to its design entry) when it is unticked.
struct Equipment {
    const char *check, *caption, *count, *start, *frame;
    std::vector<int> details;
    const char *list = nullptr;
    std::string_view listStart = {};
};

const std::vector<Equipment> &equipment() {
    static const std::vector<Equipment> items = {
        {"Check1", "主机(柴油机)", "Text101", "1", "Frame3", {0, 12, 13}, "Combo2", kTwoStroke},
        {"Check2", "主发电机组", "Text102", "2", "Frame5", {1, 2, 14, 15}, "Combo1", "发电机风冷"},
        {"Check9", "风冷轴发", "Text109", "1", "Frame12", {11}},
        {"Check4", "燃油辅锅炉", "Text106", "1", "Frame8", {5, 6}, "Combo4", kInEngineRoom},
        {"Check3", "组合锅炉", "Text105", "1", "Frame6", {3, 4, 18}, "Combo3", kInUptake},
        {"Check6", "焚烧炉", "Text104", "1", "Frame10", {9}},
        {"Check7", "主空压机", "Text107", "2", "Frame9", {8}},
        {"Check8", "惰气装置鼓风机", "Text108", "1", "Frame11", {10}},
        {"Check5", "液动单元柴油机", "Text103", "2", "Frame7", {7, 16, 17}},
    };
    return items;
}

// What a boiler's heat loss is entered with: shown only while the boiler stands in the engine room.
const std::vector<std::string> kCompositeLoss = {"Label26", "Label27", "Label63", "Text1(4)"};
const std::vector<std::string> kAuxiliaryLoss = {"Label28", "Label29", "Text1(5)"};

EngineRoom readRoom(const Values &v) {
    auto at = [&v](int k) { return v.number(detail(k)); };
    EngineRoom r;
    r.mainEngine = {.fitted = v.checked("Check1"), .running = v.number("Text101"), .mcr = at(0),
                    .stroke = v.text("Combo2"), .exhaustLength = at(12), .exhaustLoss = at(13)};
    r.generators = {.fitted = v.checked("Check2"), .running = v.number("Text102"), .engineMcr = at(1),
                    .power = at(2), .exhaustLength = at(14), .exhaustLoss = at(15)};
    r.shaftGenerator = {.fitted = v.checked("Check9"), .running = v.number("Text109"), .power = at(11)};
    r.auxiliaryBoiler = {.fitted = v.checked("Check4"), .running = v.number("Text106"), .oilSteam = at(6),
                         .exhaustSteam = 0, .position = v.text("Combo4"), .heatLoss = at(5)};
    r.compositeBoiler = {.fitted = v.checked("Check3"), .running = v.number("Text105"), .oilSteam = at(3),
                         .exhaustSteam = at(18), .position = v.text("Combo3"), .heatLoss = at(4)};
    r.incinerator = {.fitted = v.checked("Check6"), .running = v.number("Text104"), .oilConsumption = at(9)};
    r.compressors = {.fitted = v.checked("Check7"), .running = v.number("Text107"), .displacement = at(8)};
    r.inertGasBlowers = {.fitted = v.checked("Check8"), .running = v.number("Text108"), .airFlow = at(10)};
    r.hydraulicDiesels = {.fitted = v.checked("Check5"), .running = v.number("Text103"), .mcr = at(7),
                          .exhaustLength = at(17), .exhaustLoss = at(16)};
    r.fans = v.number("Text2");
    return r;
}

// The calculate button: the notes on the way, then a stop, or the four results, the group that
// shows them and the note on the fans.
Outcome calculate(const Values &v) {
    const EngineRoomAir air = engineRoomAir(readRoom(v));
    Outcome out;
    for (const std::string &note : air.notes) out.tell(note);
    if (!air.ok()) return out.fail(air.stop);
    out.set("Text201", air.combustionAir).set("Text202", air.heatAir).set("Text203", air.totalAir).set("Text204", air.perFan);
    out.show("Frame2");
    if (!air.fanNote.empty()) out.tell(air.fanNote);
    return out;
}

// Ticking shows an item's group; unticking hides it, empties what it holds and puts its list
// back to its design entry (which is not a choice of that entry).
shell::Action ticking(const Equipment &e) {
    return shell::changing([&e](const Values &v) {
        Outcome out;
        if (v.checked(e.check)) return out.show(e.frame);
        out.hide(e.frame);
        for (int k : e.details) out.empty(detail(k));
        if (e.list) out.write(e.list, std::string(e.listStart));
        return out;
    });
}

// Choosing a boiler's position from its list shows or hides its heat loss, emptied when shown.
shell::Action placing(std::string list, const std::vector<std::string> &heatLoss, int field) {
    return shell::changing([list, &heatLoss, field](const Values &v) {
        Outcome out;
        if (v.text(list) == kInEngineRoom) {
            for (const std::string &c : heatLoss) out.show(c);
            out.empty(detail(field));
        } else if (v.text(list) == kInUptake) {
            for (const std::string &c : heatLoss) out.hide(c);
        }
        return out;
    });
}

Control named(Control c, std::string captionLabel) {
    c.captionLabel = std::move(captionLabel);
    return c;
}

}  // namespace

shell::Screen regularCabinScreen() {
    return cabinScreen("舱室通风风量计算", "规则舱室通风风量计算",
                       {number("Text1", "L--舱室长度", kMm), number("Text2", "W--舱室宽度", kMm), number("Text3", "H--层高", kMm)},
                       [](const Values &v) {
                           return flows(regularCabinAir(v.number("Text1"), v.number("Text2"), v.number("Text3"),
                                                        v.number("Text4"), v.number("Text6")));
                       });
}

shell::Screen irregularCabinScreen() {
    return cabinScreen("不舱室通风风量计算", "不规则舱室通风风量计算",
                       {number("Text1", "S--舱室面积", "mm2"), number("Text3", "H--层高", kMm)}, [](const Values &v) {
                           return flows(irregularCabinAir(v.number("Text1"), v.number("Text3"), v.number("Text4"),
                                                          v.number("Text6")));
                       });
}

shell::Screen engineRoomScreen() {
    shell::Screen s;
    s.name = s.caption = s.title = "机舱通风风量计算";
    s.back = "主菜单";

    // The machinery of the ship, each item with the units running together, and the fans.
    for (const Equipment &e : equipment()) {
        s.add(shell::check(e.check, e.caption, ticking(e)));
        shell::Control count = number(e.count, {}, "台", e.start);
        count.spoken = e.caption;  // read by the box beside it
        s.add(std::move(count));
    }
    s.add(number("Text2", "选用机舱风机数量", "台", "4"));

    // The details of each item, group by group.
    const std::vector<std::string> positions = {std::string(kInUptake), std::string(kInEngineRoom)};
    const shell::Action exhaustChart = shell::opening(kExhaustChart), boilerChart = shell::opening(kBoilerChart);
    s.add({number(detail(0), "主机MCR", "kw"),
           shell::choice("Combo2", "冲程", std::string(kTwoStroke), {std::string(kTwoStroke), std::string(kFourStroke)}),
           number(detail(12), "主机排气管长度", "m"), number(detail(13), "热损失"), shell::link("Label48", "<查表>", exhaustChart)});
    s.add({number(detail(1), "柴油机MCR", "kw"), number(detail(2), "发电机功率", "kw"),
           shell::choice("Combo1", "发电机冷却方式", "发电机风冷", {"发电机风冷", "发电机水冷"}),
           number(detail(14), "单台付机排气管长度", "m"), number(detail(15), "排气管热损失"),
           shell::link("Label49", "<查表>", exhaustChart)});
    Control composite = shell::choice("Combo3", "安装位置", std::string(kInUptake), positions);
    composite.action = placing("Combo3", kCompositeLoss, 4);
    s.add({number(detail(3), "燃油侧蒸汽量", "kg/h"), number(detail(18), "废气侧蒸汽量", "kg/h"), composite,
           named(number(detail(4), "热损失百分比Δhb/100"), "Label26"), shell::link("Label27", "<查表>", boilerChart)});
    Control auxiliary = shell::choice("Combo4", "安装位置", std::string(kInEngineRoom), positions);
    auxiliary.action = placing("Combo4", kAuxiliaryLoss, 5);
    s.add({number(detail(6), "燃油侧蒸汽量", "kg/h"), auxiliary, named(number(detail(5), "热损失百分比Δhb/100"), "Label29"),
           shell::link("Label28", "<查表>", boilerChart)});
    s.add({number(detail(7), "柴油机MCR", "kw"), number(detail(17), "单台液动柴油机排气管长度", "m"),
           number(detail(16), "排气管热损失"), shell::link("Label55", "<查表>", exhaustChart)});
    s.add({number(detail(8), "空压机排量", kAirUnit), number(detail(9), "最大耗油率", "kg/h"),
           number(detail(10), "鼓风机风量", kAirUnit), number(detail(11), "轴发功率", "kw")});

    // The buttons come right after the inputs, before the results.
    s.add(shell::button("Command11", "计算结果", shell::calculating(calculate, shell::holdOnFailure())));
    s.add(shell::button("Command12", "清空数据", shell::clearing()));
    s.add({shell::result("Text201", "燃烧所需总空气量", kAirUnit, shell::fixed(2)),
           shell::result("Text202", "设备散热所需通风量", kAirUnit, shell::general()),
           shell::result("Text203", "机舱通风空气总量", kAirUnit, shell::general()),
           shell::result("Text204", "单台风机计算出风量", kAirUnit, shell::general())});
    s.add(shell::backAndExitButtons(s.back));

    int units = 0;
    for (Control &c : s.controls)
        if (!c.unit.empty()) c.unitLabel = "Label5(" + std::to_string(units++) + ")";

    // Opening: the lists on their design entries; every group of details, the results and the
    // composite boiler's heat loss hidden (its boiler starts in the funnel casing).
    s.load = [](const Values &) {
        Outcome out;
        for (const Equipment &e : equipment())
            if (e.list) out.write(e.list, std::string(e.listStart));
        for (const Equipment &e : equipment()) out.hide(e.frame);
        out.hide("Frame2");
        for (const std::string &c : kCompositeLoss) out.hide(c);
        return out;
    };
    return s;
}

}  // namespace hanhai::ventilation
