#include "machinery/core/machinery_screens.h"

#include "machinery/core/bolts.h"
#include "machinery/core/deflection.h"
#include "machinery/core/engine_speed.h"
#include "machinery/core/power_units.h"
#include "machinery/core/shafts.h"
#include "shell/core/calculator.h"

namespace hanhai::machinery {

using shell::Outcome;
using shell::Values;
using shell::button;
using shell::number;
using shell::result;

namespace {

constexpr const char *kMain = "主菜单";

// A control with its unit label named, as the screens name them: Label5(0), Label5(1) …
shell::Control unitNamed(shell::Control c, int index) {
    c.unitLabel = shell::element("Label5", index);
    return c;
}

shell::Screen screen(std::string name, std::string title) {
    shell::Screen s;
    s.name = s.caption = std::move(name);
    s.title = std::move(title);
    s.back = kMain;
    return s;
}


}  // namespace

// ---------------------------------------------------------------------------------------------
// Bolt torque: the torques with two decimals; a zero diameter, pitch or strength is refused and
// the torques stay.

shell::Screen boltScreen() {
    shell::Screen s = screen("螺栓扭力计算", "螺栓扭力计算");
    s.inputMessage = std::string(kThreadDataMessage);
    const shell::Action calculate = shell::calculating(
        [](const Values &v) {
            const BoltTorque t = boltTorque({v.number("Text1"), v.number("Text2"), v.number("Text3")});
            if (!t.message.empty()) return Outcome::failed(t.message);
            return Outcome().set("Text4", t.T).set("Text5", t.use);
        },
        shell::holdOnFailure());
    s.add(unitNamed(number("Text1", "螺栓规格-d ", "mm"), 0));
    s.add(unitNamed(number("Text2", "螺距-P", "mm"), 1));
    s.add(unitNamed(number("Text3", "屈服强度-σs ", "MPa"), 2));
    s.add(button("Command2", "计算结果", calculate));
    s.add(button("Command1", "清  除", shell::clearing()));
    s.add(unitNamed(result("Text4", "计算扭力：", "N.m", shell::fixed(2)), 3));
    s.add(unitNamed(result("Text5", "实际选用扭力：", "N.m", shell::fixed(2)), 4));
    s.add(shell::link("Label11", "《查看常用螺纹规格》", shell::opening("常用螺纹规格")));
    s.add(shell::backAndExitButtons(kMain, "Command6", "Command7"));
    return s;
}

// ---------------------------------------------------------------------------------------------
// Shaft diameters: the plant, then the factors of the arrangement as red design values that
// clearing spares; five sizes with two decimals, kept when an input is not above zero.

shell::Screen shaftScreen() {
    shell::Screen s = screen("轴系轴径计算", "轴系轴径计算");
    s.inputMessage = std::string(kShaftInputMessage);
    const shell::Action calculate = shell::calculating(
        [](const Values &v) {
            ShaftInputs in;
            in.Ne = v.number("Text1");
            in.ne = v.number("Text2");
            in.shaftSigma = v.number("Text8");
            in.boltSigma = v.number("Text9");
            in.Dz = v.number("Text16");
            in.Dw = v.number("Text17");
            in.F = v.number("Text3");
            in.Cz = v.number("Text4");
            in.Cw = v.number("Text5");
            in.Zz = v.number("Text6");
            in.Zw = v.number("Text7");
            const ShaftDiameters d = shaftDiameters(in);
            if (!d.message.empty()) return Outcome::failed(d.message);
            return Outcome().set("Text10", d.di).set("Text11", d.dp).set("Text14", d.b).set("Text12", d.d1).set("Text13", d.d2);
        },
        shell::holdOnFailure());
    const ShaftInputs factors;
    auto factor = [](std::string name, std::string caption, double value) {
        return number(std::move(name), std::move(caption), {}, shell::generalText(value));
    };
    s.add(unitNamed(number("Text1", "Ne-主机合同最大功率", "KW"), 0));
    s.add(unitNamed(number("Text2", "ne-主机合同功率转速", "RPM"), 1));
    s.add(unitNamed(number("Text8", "σb'-轴系抗拉强度", "N/mm2"), 2));
    s.add(unitNamed(number("Text9", "σb-紧配螺栓抗拉强度", "N/mm2"), 3));
    s.add(unitNamed(number("Text16", "Dz-中间轴节圆直径", "mm"), 4));
    s.add(unitNamed(number("Text17", "Dw-艉轴节圆直径", "mm"), 5));
    s.add(factor("Text3", "F-推进装置形式系数", factors.F));
    s.add(factor("Text4", "Cz-中间轴设计特性系数", factors.Cz));
    s.add(factor("Text5", "Cw-艉轴设计特性系数", factors.Cw));
    s.add(factor("Text6", "Zz-中间轴联主机螺栓数", factors.Zz));
    s.add(factor("Text7", "Zw-中间轴联艉轴螺栓数", factors.Zw));
    s.add(button("Command2", "计算结果", calculate));
    s.add(button("Command1", "清   除", shell::clearing()));
    int unit = 6;
    for (auto [name, caption] : {std::pair{"Text10", "di-中间轴基本轴径"}, std::pair{"Text11", "dp-艉轴基本轴径"},
                                 std::pair{"Text14", "b-联轴器法兰厚度"}, std::pair{"Text12", "d1-中间轴联主机螺栓直径"},
                                 std::pair{"Text13", "d2-中间轴联艉轴螺栓直径"}})
        s.add(unitNamed(result(name, caption, "mm", shell::fixed(2)), unit++));
    s.add(shell::backAndExitButtons(kMain, "Command6", "Command7"));
    return s;
}

// ---------------------------------------------------------------------------------------------
// Engine speed: two calculate buttons, the point by its power (type 1) or by its share of CMCR
// (type 2); each writes the speed with one decimal and fills the other type's fields with the
// same point, unrounded. After a message nothing is written.

shell::Screen engineSpeedScreen() {
    shell::Screen s = screen("柴油机转速计算", "柴油机转速计算");
    // Type 1: the rated speed and the load go to the type 2 frame.
    const shell::Action byPower = shell::calculating(
        [](const Values &v) {
            const EngineRating engine{v.number("Text1"), v.number("Text2")};
            const PartLoadPoint p = pointAtPower(engine, v.number("Text3"));
            if (!p.ok()) return Outcome::failed(p.message);
            return Outcome().set("Text5", p.speed).set("Text4", engine.ratedSpeed).set("Text6", p.load);
        },
        shell::holdOnFailure());
    // Type 2: the rated speed and the power go to the type 1 frame.
    const shell::Action byLoad = shell::calculating(
        [](const Values &v) {
            const EngineRating engine{v.number("Text1"), v.number("Text4")};
            const PartLoadPoint p = pointAtLoad(engine, v.number("Text6"));
            if (!p.ok()) return Outcome::failed(p.message);
            return Outcome().set("Text5", p.speed).set("Text2", engine.ratedSpeed).set("Text3", p.power);
        },
        shell::holdOnFailure());
    // An input the other type writes back, as the general number text.
    auto writtenBack = [](std::string name, std::string caption, std::string unit, int label) {
        shell::Control c = unitNamed(number(std::move(name), std::move(caption), std::move(unit)), label);
        c.format = shell::general();
        return c;
    };
    const std::string ratedSpeed = "R--主机合同最大功率时的转速";
    s.add(unitNamed(number("Text1", "CMCR--主机合同最大功率", "KW"), 0));
    s.add(writtenBack("Text2", ratedSpeed, "RPM", 1));
    s.add(writtenBack("Text3", "P--计算点主机功率", "KW", 2));
    s.add(button("Command2", "计算==>转速", byPower));
    s.add(writtenBack("Text4", ratedSpeed, "RPM", 3));
    s.add(writtenBack("Text6", "C--计算点%主机合同最大功率", "%CMCR", 4));
    s.add(button("Command3", "计算==>转速", byLoad));
    s.add(button("Command1", "清除数据", shell::clearing()));
    s.add(unitNamed(result("Text5", "计算转速值为", "RPM", shell::fixed(1)), 5));
    s.add(shell::backAndExitButtons(kMain, "Command6", "Command7"));
    s.panel("Frame3", {"Text1", "Text2", "Text3", "Command2"});
    s.panel("Frame4", {"Text4", "Text6", "Command3"});
    s.enter = "Command3";  // elsewhere Enter works out type 2
    return s;
}

// ---------------------------------------------------------------------------------------------
// Power units: four converters, each its own input, button and whole-number output. A power
// beyond the range of a double is reported and empties that converter's output alone.

shell::Screen powerUnitsScreen() {
    shell::Screen s = screen("功率单位转换", "功 率 单 位 转 换");
    struct Converter {
        const char *button, *caption, *from, *to;
        PowerConversion conversion;
    };
    static constexpr Converter kConverters[] = {
        {"Command1", "功率转换(KW→HP)", "KW", "HP", PowerConversion::KwToHp},
        {"Command2", "功率转换(HP→KW)", "HP", "KW", PowerConversion::HpToKw},
        {"Command5", "功率转换(KW→PS)", "KW", "PS", PowerConversion::KwToPs},
        {"Command6", "功率转换(PS→KW)", "PS", "KW", PowerConversion::PsToKw},
    };
    int unit = 0;
    for (int i = 0; i < 4; ++i) {
        const Converter &c = kConverters[i];
        const std::string input = shell::element("Text1", i), output = shell::element("Text2", i);
        const shell::Action convert = shell::calculating(
            [input, output, conversion = c.conversion](const Values &v) {
                return Outcome().set(output, convertPower(conversion, v.number(input)));
            },
            shell::emptyingOnFailure({output}));
        s.add(unitNamed(number(input, "功率：", c.from), unit++));
        s.add(button(c.button, c.caption, convert));
        s.add(unitNamed(result(output, "功率：", c.to, shell::fixed(0)), unit++));
        s.panel("Frame" + std::to_string(i + 1), {input, c.button, output});  // Enter in a converter runs it
    }
    s.add(shell::backAndExitButtons(kMain));
    return s;
}

// ---------------------------------------------------------------------------------------------
// Stretched-wire deflection: the usual calculator, three options from three decimals, the sag
// emptied when the weight is not above zero.

shell::Screen deflectionScreen() {
    shell::Calculator c;
    c.name = "挠度计算";
    c.caption = "拉线挠度计算";
    c.title = "拉 线 挠 度 计 算";
    c.back = kMain;
    c.inputs = {number("Text1", "d--钢丝直径", "mm"), number("Text2", "x--任意点到端点距离", "m"),
                number("Text3", "L--两端点的距离", "m"), number("Text4", "G--重锤重量", "Kg")};
    c.results = {result("Text5", {}, "mm")};
    c.results.front().spoken = "挠度值";  // the heading above it
    c.options = 3;
    c.start = shell::Places::Three;
    c.failure = shell::blankOnFailure();
    c.inputMessage = "未输入重锤的重量，请输入重锤的重量,且重锤的重量必须大于零  ";
    c.compute = [](const Values &v) {
        const StretchedWire wire{v.number("Text1"), v.number("Text3"), v.number("Text4")};
        return Outcome::result("Text5", wireDeflection(wire, v.number("Text2")));
    };
    c.clearCaption = "清  除";
    return shell::describe(c);
}

}  // namespace hanhai::machinery
