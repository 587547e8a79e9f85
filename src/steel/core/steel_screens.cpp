/*
 * Builds the plate, checkered plate and rolled-section weight screens as shell::Calculator
 * descriptions and hands each to shell::describe to become a shell::Screen. countedWeight sets
 * what every screen shares, plate adds a plate's number inputs, count and two results, and section
 * fills a size choice from a catalogue and wires its compute to sectionWeight. Each compute lambda
 * reads controls by their ids ("Text1", "Combo1" and so on) and puts the single weight into one
 * result id. Those ids must match the ones given to number, choice and result, or the lambda reads
 * and writes controls the screen does not have.
 */
#include "steel/core/steel_screens.h"

#include "shell/core/calculator.h"
#include "steel/core/catalogues.h"
#include "steel/core/plates.h"

namespace hanhai::steel {

using shell::Outcome;
using shell::Values;
using shell::number;
using shell::result;

namespace {

constexpr const char *kMm = "mm";
constexpr const char *kKg = "kg";

// A weight screen with a count: single and total weight, three options starting at two
// decimals, results kept on failure.
shell::Calculator countedWeight(std::string name, std::string title) {
    shell::Calculator c;
    // The name doubles as the caption, and the piece is taken from that caption.
    c.name = c.caption = std::move(name);
    c.title = std::move(title);
    // Every screen built here goes back to the same screen, named by this text.
    c.back = "重量计算";
    c.piece = shell::pieceOf(c.caption);
    c.options = 3;
    c.start = shell::Places::Two;
    c.failure = shell::holdOnFailure();
    return c;
}

// count, single and total are control ids: the count input and the single and total weight
// results.
shell::Calculator plate(std::string name, std::vector<shell::Control> inputs, std::string count, std::string single,
                        std::string total, std::string message) {
    // A plate screen's title is its name.
    shell::Calculator c = countedWeight(name, name);
    c.inputs = std::move(inputs);
    c.quantity = number(std::move(count), "n--数量", "块", "1");
    c.results = {result(std::move(single), "单件重量：", kKg), result(std::move(total), "总重量：", kKg)};
    c.inputMessage = std::move(message);
    return c;
}

// Copies the views into owned strings, which the choice keeps as its list.
std::vector<std::string> texts(std::span<const std::string_view> list) { return {list.begin(), list.end()}; }

// The texts of one rolled-section screen plus its catalogue. The default ids suit channel, I-beam,
// bulb flat and square bar; the angle screens overwrite some of them.
struct Section {
    const char *name, *title;
    const char *sizeCaption, *prompt, *message;
    // Called twice: once for the choice labels and again on every click to look up the chosen
    // size.
    std::span<const CatalogueRow> (*catalogue)();
    // controls: length, count, single weight, total weight
    const char *length = "Text2", *count = "Text1", *single = "Text3", *total = "Text4";
};

// The choice offers the catalogue's labels in catalogue order. The compute passes the selected
// label text and the length to sectionWeight and writes the result into the single-weight id.
shell::Calculator section(const Section &sec) {
    shell::Calculator c = countedWeight(sec.name, sec.title);
    std::vector<std::string> labels;
    for (const CatalogueRow &row : sec.catalogue()) labels.emplace_back(row.label);
    c.inputs = {shell::choice("Combo1", sec.sizeCaption, sec.prompt, std::move(labels)), number(sec.length, "L--长度", kMm)};
    c.quantity = number(sec.count, "N--数量", "根", "1");
    c.results = {result(sec.single, "单件重量：", kKg), result(sec.total, "总重量：", kKg)};
    c.inputMessage = sec.message;
    // Ids are copied into std::string and the function pointer is captured by value. The closure
    // therefore keeps nothing of sec, which is a temporary in channelScreen and the other one-line
    // screens.
    c.compute = [catalogue = sec.catalogue, length = std::string(sec.length), single = std::string(sec.single)](const Values &v) {
        return Outcome::result(single, sectionWeight(catalogue(), v.text("Combo1"), v.number(length)));
    };
    return c;
}

}  // namespace

shell::Screen plainPlateScreen() {
    // Count Text6, single weight Text4, total Text5.
    shell::Calculator c = plate("普通钢板重量计算", {number("Text1", "a--边长", kMm), number("Text2", "b--边长", kMm), number("Text3", "c--厚度", kMm)},
                                "Text6", "Text4", "Text5", "输入的边长a或b有误");
    c.compute = [](const Values &v) {
        return Outcome::result("Text4", plainPlateWeight(v.number("Text1"), v.number("Text2"), v.number("Text3")));
    };
    return shell::describe(c);
}

// Seven inputs: two bases, two heights, two corner radii and a thickness.
shell::Screen webPlateScreen() {
    shell::Calculator c = plate("腹板重量计算",
                                {number("Text1", "a--上底边", kMm), number("Text2", "b--下底边", kMm), number("Text4", "H2--短高", kMm),
                                 number("Text3", "H1--长高", kMm), number("Text10", "R1--圆角", kMm), number("Text9", "R2--圆角", kMm),
                                 number("Text5", "t--厚度", kMm)},
                                "Text7", "Text6", "Text8", "输入的边长或圆角有误,请重输");
    c.compute = [](const Values &v) {
        // The call order is not the on-screen order: Text3 (H1) comes before Text4 (H2), and
        // Text10 (R1) before Text9 (R2).
        const WebPlateWeight w = webPlateWeight(v.number("Text1"), v.number("Text2"), v.number("Text3"), v.number("Text4"),
                                                v.number("Text5"), v.number("Text10"), v.number("Text9"));
        // Built by hand, not with Outcome::result, so that a warning can go out and the click
        // still fail.
        Outcome out;
        // Told on every click, before the weight (which may still be worked out).
        if (w.fault == WebPlateWeight::Fault::TopNotShorter) out.tell("上底边a不能大于等于下底边b，请确认数字是否输入正确");
        else if (w.fault == WebPlateWeight::Fault::LongNotTaller) out.tell("长高H1不能小于等于短高H2，请确认数字是否输入正确");
        // With no weight the click fails, and the earlier results stay, as holdOnFailure keeps
        // them.
        if (w.weight) out.set("Text6", w.weight);
        else out.fail();
        return out;
    };
    return shell::describe(c);
}

shell::Screen trianglePlateScreen() {
    // R sits in Text7 between b and t, but it is passed last.
    shell::Calculator c = plate("直角三角板重量计算",
                                {number("Text1", "a--边长", kMm), number("Text2", "b--边长", kMm), number("Text7", "R--圆角", kMm),
                                 number("Text3", "t--厚度", kMm)},
                                "Text5", "Text4", "Text6", "输入的边长a或b有误");
    c.compute = [](const Values &v) {
        return Outcome::result("Text4", trianglePlateWeight(v.number("Text1"), v.number("Text2"), v.number("Text3"), v.number("Text7")));
    };
    return shell::describe(c);
}

shell::Screen ductScreen() {
    // L is the third input but is passed after t.
    shell::Calculator c = plate("矩形风道重量计算",
                                {number("Text1", "W--宽度", kMm), number("Text2", "H--高度", kMm), number("Text7", "L--长度", kMm),
                                 number("Text3", "t--厚度", kMm)},
                                "Text5", "Text4", "Text6", "输入的值W或H或t有误");
    c.compute = [](const Values &v) {
        return Outcome::result("Text4", ductWeight(v.number("Text1"), v.number("Text2"), v.number("Text3"), v.number("Text7")));
    };
    return shell::describe(c);
}

shell::Screen checkeredPlateScreen() {
    // Name and title are the same text, so countedWeight is used directly instead of plate.
    shell::Calculator c = countedWeight("花钢板重量计算", "花钢板重量计算");
    // The pattern choice is shown first. The compute, however, passes the thickness (Combo1)
    // before the pattern (Combo2).
    c.inputs = {shell::choice("Combo2", "花钢板的型状", "请选择花钢板的花纹型状", texts(checkeredPatterns())),
                shell::choice("Combo1", "花钢板的厚度", "请选择花钢板的厚度", texts(checkeredThicknesses())),
                number("Text2", "L--长度", kMm), number("Text5", "W--宽度", kMm)};
    c.quantity = number("Text1", "N--数量", "块", "1");
    c.results = {result("Text3", "单件重量：", kKg), result("Text4", "总重量：", kKg)};
    c.inputMessage = "请先选择花钢板的型号及厚度";
    c.compute = [](const Values &v) {
        return Outcome::result("Text3", checkeredPlateWeight(v.text("Combo1"), v.text("Combo2"), v.number("Text2"), v.number("Text5")));
    };
    return shell::describe(c);
}

shell::Screen channelScreen() {
    // Uses all of Section's default ids.
    return shell::describe(section({"槽钢重量计算", "热扎槽钢重量计算", "槽钢尺寸型式：[ H×B×D", "请选择槽钢的尺寸",
                                    "请先选择槽钢的型号", channelCatalogue}));
}

shell::Screen iBeamScreen() {
    return shell::describe(section({"工字钢重量计算", "热扎工字钢重量计算", "工字钢尺寸型式：工H×B×D", "请选择工字钢的尺寸",
                                    "请先选择工字钢的型号", iBeamCatalogue}));
}

shell::Screen equalAngleScreen() {
    Section sec{"等边角钢重量计算", "热扎等边角钢重量计算", "等边角钢尺寸型式：L b×b×d", "请选择等边角钢的尺寸",
                "请先选择等边角钢的型号", equalAngleCatalogue};
    // Length Text3, single Text4, total Text2. The count keeps its default Text1.
    sec.length = "Text3";
    sec.single = "Text4";
    sec.total = "Text2";
    shell::Calculator c = section(sec);
    // The only screen here that names its three options itself.
    c.optionNames = {"Option4", "Option5", "Option6"};
    return shell::describe(c);
}

shell::Screen unequalAngleScreen() {
    Section sec{"不等边角钢重量计算", "热扎不等边角钢重量计算", "不等边角钢尺寸型式：L B×b×d", "请选择不等边角钢的尺寸",
                "请先选择不等边角钢的型号", unequalAngleCatalogue};
    // Like the equal angle, but the length is Text4 and the single weight Text5. The options keep
    // their default names.
    sec.length = "Text4";
    sec.single = "Text5";
    sec.total = "Text2";
    return shell::describe(section(sec));
}

shell::Screen bulbFlatScreen() {
    return shell::describe(section({"球扁钢重量计算", "球扁钢重量计算", "球扁钢尺寸型式：HP a×s", "请选择球扁钢的尺寸",
                                    "请先选择球扁钢的型号", bulbFlatCatalogue}));
}

shell::Screen squareBarScreen() {
    // Default ids. The size caption's first character is a square symbol, part of the text as
    // shown.
    return shell::describe(section({"方钢重量计算", "热扎方钢重量计算", "方钢尺寸型式：□A", "请选择方钢的尺寸", "请先选择方钢的型号",
                                    squareBarCatalogue}));
}

}  // namespace hanhai::steel
