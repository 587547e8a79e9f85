#include "piping/core/piping_screens.h"

#include <string>
#include <tuple>
#include <vector>

#include "piping/core/branches.h"
#include "piping/core/expansion.h"
#include "piping/core/flow.h"
#include "piping/core/orifice.h"
#include "piping/core/sleeves.h"
#include "shell/core/calculator.h"
#include "shell/core/numbers.h"

namespace hanhai::piping {

using shell::Control;
using shell::Outcome;
using shell::Values;

namespace {

constexpr const char *kMainMenu = "主菜单";
constexpr const char *kMm = "mm";


// A control whose unit label has a name of its own.
Control withUnitLabel(Control c, std::string label) {
    c.unitLabel = std::move(label);
    return c;
}


shell::Screen screenNamed(std::string name, std::string title) {
    shell::Screen s;
    s.name = s.caption = std::move(name);
    s.title = std::move(title);
    s.back = kMainMenu;
    return s;
}

// ---------------------------------------------------------------------------------------------
// Pipe expansion

Outcome expansion(const Values &v) {
    const Expansion e = pipeExpansion(v.number("Text1"), v.number("Text2"), v.number("Text3"));
    return Outcome().set("Text6", e.dt).set("Text4", e.dL);
}

// A sheet holds the texts of the fields as they stand, whether or not they were calculated.
shell::Action sheetIn(SheetLanguage language) {
    return shell::writingSheet([language](const Values &v) { return expansionSheet(language, v.texts()); }, "Command2");
}

// ---------------------------------------------------------------------------------------------
// Flow and velocity

// A conversion's result, or its message; the converter's failure style says what a failure
// leaves in the result.
Outcome converted(const Conversion &c, std::string field) {
    if (!c.ok()) return Outcome::failed(c.message);
    return Outcome().set(std::move(field), c.value);
}

Outcome pipeToFlow(const Values &v) { return converted(pipeFlow(v.number("Text1"), v.number("Text2"), v.number("Text3")), "Text4"); }

Outcome pipeToVelocity(const Values &v) {
    return converted(pipeVelocity(v.number("Text5"), v.number("Text6"), v.number("Text7")), "Text8");
}

Outcome ductToFlow(const Values &v) {
    return Outcome().set("Text9", ductFlow(v.number("Text12"), v.number("Text11"), v.number("Text10")));
}

// Unlike the other three, this converter empties its velocity after any message: see its
// failure style below.
Outcome ductToVelocity(const Values &v) {
    return converted(ductVelocity(v.number("Text13"), v.number("Text14"), v.number("Text15")), "Text16");
}

constexpr const char *kFlowTitle = "流 量 速 度 转 换";
constexpr const char *kPipeTitle = "管 子 流 量 速 度 转 换";
constexpr const char *kDuctTitle = "风 道 流 量 速 度 转 换";

// The pipe's or the duct's pair of converters in place of the chooser, under a title that names
// it; a switch link also empties the eight fields of the pair it shows.
Outcome pairShown(bool pipe, bool emptied) {
    Outcome o;
    o.write("Label1", pipe ? kPipeTitle : kDuctTitle);
    o.hide("Frame5");
    o.show("Frame1", pipe).show("Frame2", pipe).show("Frame3", !pipe).show("Frame4", !pipe);
    o.show("Label40", pipe).show("Label41", !pipe);
    if (emptied)
        for (int i = pipe ? 1 : 9, last = i + 7; i <= last; ++i) o.empty("Text" + std::to_string(i));
    return o;
}

// One converter: its three inputs, its button and its result.
struct Converter {
    const char *inputs[3][3];  // name, caption, unit
    const char *button;
    const char *caption;
    const char *result[3];
    shell::Compute convert;
    shell::Failure failure;
};

// ---------------------------------------------------------------------------------------------
// Branch merging

std::string branch(int k) { return shell::element("Text1", k); }

// Rows 0 to n − 1 shown, each caption, field and unit together; the others hidden.
Outcome &rowsShown(Outcome &o, int n) {
    for (int k = 0; k < kMostBranches; ++k)
        for (const std::string &name : {shell::element("Label1", k), branch(k), shell::element("Label2", k)}) o.show(name, k < n);
    return o;
}

Outcome merge(const Values &v) {
    MergeInput in;
    for (int k = 0; k < kMostBranches; ++k) in.branches[k] = v.number(branch(k));  // hidden ones are empty
    in.selector = v.text("Combo1");
    const MergeResult r = mergeBranches(in);
    Outcome out;
    if (!r.warning.empty()) out.tell(r.warning);
    if (!r.failure.empty()) return out.fail(r.failure);
    return out.set("Text2", r.bore).set("Text3", r.header);
}

// Picking a count empties every branch and both results, and shows that many rows.
Outcome countPicked(const Values &v) {
    const std::optional<int> n = branchCount(v.text("Combo1"));
    if (!n) return {};
    Outcome o;
    for (int k = 0; k < kMostBranches; ++k) o.empty(branch(k));
    o.empty("Text2").empty("Text3");
    return rowsShown(o, *n);
}

// ---------------------------------------------------------------------------------------------
// Orifice plate

// A result the messages leave behind holds a single blank.
constexpr const char *kBlank = " ";

OrificeSeries series(const Values &v, const char *array) {
    OrificeSeries values{};
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = v.number(shell::element(array, static_cast<int>(i)));
    return values;
}

// Every effect in the order the user meets it: the loss written, the fitted formula shown, the
// range message before its blank, the data message after its blank.
Outcome pressureLoss(const Values &v) {
    PressureLossInputs in;
    in.D = v.number("Text3");
    in.d = v.number("Text4");
    in.Q = v.number("Text5");
    in.ratios = series(v, "Text1");
    in.coefficients = series(v, "Text2");
    const PressureLoss r = orificePressureLoss(in);
    Outcome o;
    if (r.P) {
        const std::string shown = shell::fixedText(*r.P, 3);  // empty when P is not a number
        if (shown.empty()) {
            o.tell(std::string(shell::kInvalidResult)).write("Text6", kBlank).empty("Label23").hide("Label23");
        } else {
            o.write("Text6", shown);
            if (!r.formula.empty()) o.write("Label23", r.formula).show("Label23");
        }
    }
    if (!r.rangeMessage.empty()) o.tell(r.rangeMessage).write("Text6", kBlank);
    if (!r.dataMessage.empty()) o.write("Text6", kBlank).tell(r.dataMessage);
    return o;
}

// Nothing is checked in this direction; only a bore that is no number is told.
Outcome bore(const Values &v) {
    BoreInputs in;
    in.D = v.number("Text10");
    in.Q = v.number("Text8");
    in.P = v.number("Text7");
    in.ratios = series(v, "Text1");
    in.coefficients = series(v, "Text2");
    const std::string shown = shell::fixedText(orificeBore(in).d, 3);
    if (shown.empty()) return Outcome().tell(std::string(shell::kInvalidResult)).write("Text9", kBlank);
    return Outcome().write("Text9", shown);
}

// ---------------------------------------------------------------------------------------------
// Welded straight sleeves

std::vector<std::string> column(std::string_view Sleeve::*cell) {
    std::vector<std::string> entries;
    for (const Sleeve &s : sleeveTable()) entries.emplace_back(s.*cell);
    return entries;
}

// The chosen row in both lists and the five outputs, shown; a text that names no row changes
// nothing.
Outcome sleeveShown(const Sleeve *s) {
    if (!s) return {};
    return Outcome()
        .write("Combo1", std::string(s->bore))
        .write("Combo2", std::string(s->pipe))
        .write("Text1", std::string(s->diameter))
        .write("Text2", std::string(s->wall))
        .write("Text3", std::string(s->length))
        .write("Text4", std::string(s->mass))
        .write("Text5", std::string(s->standard))
        .show("Frame1");
}

}  // namespace

shell::Screen expansionScreen() {
    shell::Screen s = screenNamed("管子膨胀量计算", "管子膨胀量计算");
    s.add(withUnitLabel(shell::number("Text1", "t2--管子的最高温度", "℃"), "Label5(0)"));
    s.add(withUnitLabel(shell::number("Text2", "t1--管子的最低温度", "℃"), "Label5(1)"));
    s.add(withUnitLabel(shell::number("Text3", "L--管子的计算长度", "m"), "Label5(2)"));
    s.add(shell::text("Text5", " 船名+管子名称", "1100TUE-9排气管"));
    s.add(shell::button("Command2", "计算结果", shell::calculating(expansion, shell::blankOnFailure())));
    s.add(withUnitLabel(shell::result("Text6", "△t--温差", "℃", shell::general()), "Label5(3)"));
    s.add(withUnitLabel(shell::result("Text4", "               △L--膨胀量", kMm), "Label5(4)"));
    s.add(shell::decimalPlaces(3, shell::Places::Two, shell::showing(expansion, shell::blankOnFailure())));
    s.add(shell::button("Command4", "中文导出EXCEL", sheetIn(SheetLanguage::Chinese)));
    s.add(shell::button("Command5", "EXPORT EXCEL IN ENGLISH", sheetIn(SheetLanguage::English)));
    s.add(shell::button("Command6", "清 除 计 算 数 据", shell::clearing()));
    s.add(shell::backAndExitButtons(kMainMenu, "Command1", "Command3"));
    return s;
}

shell::Screen flowScreen() {
    shell::Screen s = screenNamed("流量速度转换", kFlowTitle);
    s.add(shell::label("Label1", kFlowTitle));

    constexpr const char *kSpeed = "m/s", *kFlow = "m³/h";
    const Converter converters[] = {
        {{{"Text1", "速度V：", kSpeed}, {"Text2", "管子外径d：", kMm}, {"Text3", "管子壁厚t：", kMm}},
         "Command1", "速度转换成流量(V→Q)", {"Text4", "流量Q：", kFlow}, pipeToFlow, shell::holdOnFailure()},
        {{{"Text5", "流量Q：", kFlow}, {"Text6", "管子外径d：", kMm}, {"Text7", "管子壁厚t：", kMm}},
         "Command2", "流量转换成速度(Q→V)", {"Text8", "速度V：", kSpeed}, pipeToVelocity, shell::holdOnFailure()},
        {{{"Text12", "速度V：", kSpeed}, {"Text11", "风道边长A：", kMm}, {"Text10", "风道边长B：", kMm}},
         "Command5", "速度转换成流量(V→Q)", {"Text9", "流量Q：", kFlow}, ductToFlow, shell::holdOnFailure()},
        {{{"Text13", "流量Q：", kFlow}, {"Text14", "风道边长A：", kMm}, {"Text15", "风道边长B：", kMm}},
         "Command6", "流量转换成速度(Q→V)", {"Text16", "速度V：", kSpeed}, ductToVelocity,
         shell::emptyingOnFailure({"Text16"})},
    };
    int units = 0;
    auto unit = [&units] { return shell::element("Label5", units++); };
    int frame = 0;
    for (const Converter &c : converters) {
        std::vector<std::string> members{c.button, c.result[0]};
        for (const auto &[name, caption, u] : c.inputs) {
            s.add(withUnitLabel(shell::number(name, caption, u), unit()));
            members.emplace_back(name);
        }
        s.add(shell::button(c.button, c.caption, shell::calculating(c.convert, c.failure)));
        s.add(withUnitLabel(shell::result(c.result[0], c.result[1], c.result[2], shell::fixed(2)), unit()));
        s.panel("Frame" + std::to_string(++frame), members);  // Enter in a converter runs it
    }

    s.add(shell::link("Label9", "1、风    道", shell::changing([](const Values &) { return pairShown(false, false); })));
    s.add(shell::link("Label10", "2、管    子", shell::changing([](const Values &) { return pairShown(true, false); })));
    s.add(shell::link("Label40", "切换至\"风道\"  流量速度转换", shell::changing([](const Values &) { return pairShown(false, true); })));
    s.add(shell::link("Label41", "切换至\"管子\"  流量速度转换", shell::changing([](const Values &) { return pairShown(true, true); })));
    s.add(shell::backAndExitButtons(kMainMenu));

    // Only the chooser stands when the screen opens.
    s.load = [](const Values &) {
        return Outcome().hide("Frame1").hide("Frame2").hide("Frame3").hide("Frame4").hide("Label40").hide("Label41");
    };
    return s;
}

shell::Screen branchScreen() {
    shell::Screen s = screenNamed("支管合并管径计算", "支管合并管径计算");
    std::vector<std::string> counts;
    for (int n = kFewestBranches; n <= kMostBranches; ++n) counts.push_back(branchCountEntry(n));
    Control count = shell::choice("Combo1", std::string(kBranchCountPrompt), counts.front(), counts);
    count.action = shell::changing(countPicked);
    s.add(std::move(count));
    for (int k = 0; k < kMostBranches; ++k) {
        const std::string n = std::to_string(k + 1);
        Control c = shell::number(branch(k), "支管" + n + "通径DN" + n + "：", kMm);
        c.captionLabel = shell::element("Label1", k);
        c.unitLabel = shell::element("Label2", k);
        s.add(std::move(c));
    }
    s.add(shell::button("Command2", "计算结果", shell::calculating(merge, shell::blankOnFailure())));
    s.add(shell::button("Command1", "清  除", shell::clearing()));
    s.add(withUnitLabel(shell::result("Text2", "总管理论通径DN：", kMm, shell::fixed(2)), "Label5(0)"));
    s.add(withUnitLabel(shell::result("Text3", "总管选择通径DN：", kMm, shell::fixed(0)), "Label5(1)"));
    s.add(shell::backAndExitButtons(kMainMenu));

    // Two branches to begin with.
    s.load = [](const Values &) {
        Outcome o;
        return rowsShown(o, kFewestBranches);
    };
    return s;
}

shell::Screen orificeScreen() {
    shell::Screen s = screenNamed("节流孔板计算", "节 流 孔 板 计 算");
    // The six experimental points, a row of ratios over a row of coefficients.
    for (const auto &[array, caption, values] : {std::tuple{"Text1", "节流孔径与管子内径比d/D", &kBoreRatios},
                                                 std::tuple{"Text2", "局部损失系数ξ", &kLossCoefficients}})
        for (int i = 0; i < static_cast<int>(values->size()); ++i)
            s.add(shell::number(shell::element(array, i), caption, {}, shell::generalText((*values)[i])));

    s.add(withUnitLabel(shell::number("Text3", "管子内径D：", kMm), "Label5(0)"));
    s.add(withUnitLabel(shell::number("Text4", "节流孔径d：", kMm), "Label5(1)"));
    s.add(withUnitLabel(shell::number("Text5", "流体流量Q：", "m³/h"), "Label5(2)"));
    s.add(shell::button("Command2", "计算结果", shell::calculating(pressureLoss, shell::holdOnFailure())));
    s.add(withUnitLabel(shell::result("Text6", "局部压力损失P：", "mWC", shell::fixed(3)), "Label5(3)"));
    s.add(shell::label("Label23"));  // the fitted formula

    s.add(withUnitLabel(shell::number("Text10", "管子内径D：", kMm), "Label5(4)"));
    s.add(withUnitLabel(shell::number("Text8", "流体流量Q：", "m³/h"), "Label5(5)"));
    s.add(withUnitLabel(shell::number("Text7", "局部压力损失P：", "mWC"), "Label5(6)"));
    s.add(shell::button("Command1", "计算结果", shell::calculating(bore, shell::holdOnFailure())));
    s.add(withUnitLabel(shell::result("Text9", "节流孔径d：", kMm, shell::fixed(3)), "Label5(7)"));
    s.add(shell::backAndExitButtons(kMainMenu));
    s.panel("Frame2", {"Text3", "Text4", "Text5", "Command2", "Text6"});
    s.panel("Frame3", {"Text10", "Text8", "Text7", "Command1", "Text9"});
    s.enter = "Command2";  // and in the experimental data

    s.load = [](const Values &) { return Outcome().hide("Label23"); };
    return s;
}

shell::Screen sleeveScreen() {
    shell::Screen s = screenNamed("焊接直通套管选择", "焊接直通套管选择");
    Control bores = shell::choice("Combo1", {}, "请选择无缝钢管的通径DN", column(&Sleeve::bore));
    bores.action = shell::changing([](const Values &v) { return sleeveShown(sleeveByBore(v.text("Combo1"))); });
    Control pipes = shell::choice("Combo2", {}, "请选择无缝钢管的外径Dw", column(&Sleeve::pipe));
    pipes.action = shell::changing([](const Values &v) { return sleeveShown(sleeveByPipe(v.text("Combo2"))); });
    s.add(std::move(bores));
    s.add(std::move(pipes));
    s.add(withUnitLabel(shell::result("Text1", "D-外径：", kMm, shell::general()), "Label5(0)"));
    s.add(withUnitLabel(shell::result("Text2", "t-壁厚：", kMm, shell::general()), "Label5(1)"));
    s.add(withUnitLabel(shell::result("Text3", "L-长度：", kMm, shell::general()), "Label5(2)"));
    s.add(withUnitLabel(shell::result("Text4", "M-质量：", "kg", shell::general()), "Label5(3)"));
    s.add(shell::result("Text5", "标准号：", {}, shell::general()));
    s.add(shell::backAndExitButtons(kMainMenu));

    // The sleeve's frame waits for the first choice.
    s.load = [](const Values &) { return Outcome().hide("Frame1"); };
    return s;
}

}  // namespace hanhai::piping
