#include "heating/core/heating_screens.h"

#include <memory>

#include "heating/core/cargo_heating.h"
#include "shell/core/calculator.h"

namespace hanhai::heating {

namespace {

using shell::Control;
using shell::Outcome;
using shell::Values;
using shell::number;
using shell::result;

// A field of a heating screen and the item it holds.
struct Field {
    Item item;
    Control control;
};
using Fields = std::vector<Field>;

constexpr const char *kCoefficient = "W/(m²·K)";

// The adjacent tanks NO.2 to NO.4, which the two screens number differently: their
// temperatures t4 to t6 and their bulkhead areas F6 to F8.
struct Adjacent {
    const char *t4, *t5, *t6, *F6, *F7, *F8;
};

// The tank's fields in screen order, ρ to k5.
Fields tank(const Adjacent &a) {
    return {
        {Item::rho, number("Text1", "油的比重ρ", "kg/m³")},
        {Item::V, number("Text22", "货油舱舱容V", "m³")},
        {Item::tStart, number("Text2", "油的初温t'", "℃")},
        {Item::tEnd, number("Text3", "油的终温t\"", "℃")},
        {Item::C, number("Text4", "油的比热C ", "KJ/kg.K")},
        {Item::heatingTime, number("Text5", "油加温时间t", "h")},
        {Item::t1, number("Text6", "舷外水温度t1", "℃")},
        {Item::t2, number("Text7", "舷外空气温度t2", "℃")},
        {Item::t3, number("Text8", "NO.1邻舱温度t3", "℃")},
        {Item::t4, number(a.t4, "NO.2邻舱温度t4", "℃")},
        {Item::t5, number(a.t5, "NO.3邻舱温度t5", "℃")},
        {Item::t6, number(a.t6, "NO.4邻舱温度t6", "℃")},
        {Item::F1, number("Text9", "油接触水线下舷板面积F1", "m²")},
        {Item::F2, number("Text10", "油接触船底面积F2", "m²")},
        {Item::F3, number("Text11", "油接触水线上舷板面积F3", "m²")},
        {Item::F4, number("Text12", "油舱的甲板面积F4", "m²")},
        {Item::F5, number("Text13", "油与NO.1邻舱接触面积F5", "m²")},
        {Item::F6, number(a.F6, "油与NO.2邻舱接触面积F6", "m²")},
        {Item::F7, number(a.F7, "油与NO.3邻舱接触面积F7", "m²")},
        {Item::F8, number(a.F8, "油与NO.4邻舱接触面积F8", "m²")},
        {Item::k1, number("Text14", "油与水线下舷板面传热系数k1", kCoefficient, "19.77")},
        {Item::k2, number("Text15", "油与船底面传热系数k2", kCoefficient, "6.98")},
        {Item::k3, number("Text16", "油与水线上舷板面传热系数k3", kCoefficient, "19.77")},
        {Item::k4, number("Text17", "油向甲板面传热系数k4", kCoefficient, "8.72")},
        {Item::k5, number("Text18", "油向邻舱壁传热系数k5", kCoefficient, "5.82")},
    };
}

Fields coil() {
    return {
        {Item::d, number("Text19", "加温盘管外径d", "mm")},
        {Item::di, number("Text20", "加温盘管内径di", "mm")},
        {Item::Z, number("Text21", "并联管程数Z", {}, "1")},
        {Item::k, number("Text27", "加热盘传热系数k", kCoefficient)},
    };
}

// The results: the heats in `heat` (kJ/h or kW) and the flow of the heating medium.
Fields results(const char *heat, const char *flowCaption) {
    return {
        {Item::Q1, result("Text23", "油实际吸收热量Q1", heat, shell::general())},
        {Item::Q2, result("Text24", "油散失的热量Q2", heat, shell::general())},
        {Item::Q, result("Text25", "加热所需总热量Q", heat, shell::general())},
        {Item::flow, result("Text26", flowCaption, "kg/h", shell::general())},
        {Item::F, result("Text29", "加温管面积F", "m²", shell::fixed(3))},
        {Item::L, result("Text30", "加热管长度L", "m", shell::fixed(3))},
        {Item::l, result("Text31", "每联的管长l", "m", shell::fixed(3))},
        {Item::R, result("Text32", "加热面积比R", "m²/m³", shell::fixed(6))},
    };
}

Fields names(const char *ship, const char *tank) {
    return {{Item::ship, shell::text(ship, "SHIP NAME：", "40000CDWT OIL TANKER-1/2")},
            {Item::tank, shell::text(tank, "OIL TK NAME:", "NO.1 H.F.O.DEEP TK.")}};
}

// The results of a heat balance, or the message that stopped it; the results stand on a failure.
Outcome shown(const HeatingResult &r) {
    if (!r.ok()) return Outcome::failed(r.message);
    return Outcome()
        .set("Text23", r.Q1)
        .set("Text24", r.Q2)
        .set("Text25", r.Q)
        .set("Text26", r.flow)
        .set("Text29", r.F)
        .set("Text30", r.L)
        .set("Text31", r.l)
        .set("Text32", r.R);
}

struct Design {
    const char *name, *caption, *title;
    Fields known;  // in screen order, the heating medium and the coil last
    Fields results;
    Fields names;
    HeatingResult (*balance)(const ItemText &);
    report::Sheet (*sheet)(const ItemText &);
};

// The screen: the known data, the calculate and clear buttons, the results, the names and the
// sheet's button, back and exit. Unit labels are Label5(0), Label5(1) … in screen order.
shell::Screen heatingScreen(Design d) {
    auto fields = std::make_shared<Fields>();
    for (const Fields *part : {&d.known, &d.results, &d.names}) fields->insert(fields->end(), part->begin(), part->end());
    // The texts the fields hold, by item.
    auto texts = [fields](const Values &v) -> ItemText {
        return [fields, &v](Item item) {
            for (const Field &f : *fields)
                if (f.item == item) return v.text(f.control.name);
            return std::string();
        };
    };

    shell::Screen s;
    s.name = d.name;
    s.caption = d.caption;
    s.title = d.title;
    s.back = "主菜单";
    int units = 0;
    auto add = [&s, &units](const Fields &part) {
        for (Field f : part) {
            if (!f.control.unit.empty()) f.control.unitLabel = "Label5(" + std::to_string(units++) + ")";
            s.add(std::move(f.control));
        }
    };
    add(d.known);
    s.add(shell::button("Command11", "计算结果", shell::calculating([texts, balance = d.balance](const Values &v) {
        return shown(balance(texts(v)));
    }, shell::holdOnFailure())));
    s.add(shell::button("Command12", "清空数据", shell::clearing()));
    add(d.results);
    add(d.names);
    // The sheet prints the fields as they stand: it does not calculate first.
    s.add(shell::button("Command5", "EXPORT EXCEL IN ENGLISH",
                        shell::writingSheet([texts, sheet = d.sheet](const Values &v) { return sheet(texts(v)); }, "Command11")));
    s.add(shell::backAndExitButtons(s.back));
    return s;
}

Fields joined(Fields a, const Fields &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

shell::Screen steamHeatingScreen() {
    std::vector<std::string> pressures;
    for (const SteamRow &row : kSteamTable) pressures.emplace_back(row.pressure);
    const Fields steam = {
        {Item::pressure, shell::choice("Combo2", "加热工质-蒸汽", std::string(kPressurePrompt), std::move(pressures))},
        {Item::tCondensate, number("Text33", "蒸汽凝水温度t\"s", "℃", "100")},
    };
    return heatingScreen({
        "货油加热系统计算蒸汽",
        "货油加热系统计算（蒸汽）",
        "货油加热系统计算(蒸汽)",
        joined(joined(tank({"Text35", "Text36", "Text37", "Text38", "Text39", "Text40"}), steam), coil()),
        results("KJ/h", "加热蒸汽耗量G"),
        names("Text34", "Text28"),
        [](const ItemText &text) {
            const SteamInputs in = steamInputs(text);
            return steamHeating(in.tank, in.steam, in.coil);
        },
        steamHeatingSheet,
    });
}

shell::Screen thermalOilHeatingScreen() {
    const Fields oil = {
        {Item::tInlet, number("Text28", "热油进口温度t's", "℃")},
        {Item::tOutlet, number("Text33", "热油出口温度t\"s", "℃")},
        {Item::CT, number("Text34", "热媒油的比热CT", "KJ/kg.K")},
    };
    return heatingScreen({
        "货油加热系统计算热油",
        "货油加热系统计算（热油）",
        "货油加热系统计算(热油)",
        joined(joined(tank({"Text37", "Text38", "Text39", "Text40", "Text41", "Text42"}), oil), coil()),
        results("KW", "所需热媒油流量Qt"),
        names("Text36", "Text35"),
        [](const ItemText &text) {
            const ThermalOilInputs in = thermalOilInputs(text);
            return thermalOilHeating(in.tank, in.oil, in.coil);
        },
        thermalOilHeatingSheet,
    });
}

}  // namespace hanhai::heating
