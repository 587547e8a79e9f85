/*
 * Builds the five solid weight calculator screens. weightCalculator sets what they all share: the
 * name, the title doubling as caption, the back target and the piece taken from the caption.
 * weightScreen adds the inputs, one kilogram result and a compute step that writes the optional
 * weight there, then describes the screen. The cylinder screen instead adds a quantity input, a
 * total weight and a failure rule by hand. It then changes one described option's failure
 * handling.
 */
#include "geometry/core/weight_screens.h"

#include "geometry/core/weights.h"
#include "shell/core/calculator.h"

namespace hanhai::geometry {

using shell::Outcome;
using shell::Values;
using shell::number;

namespace {

constexpr const char *kMm = "mm";
constexpr const char *kKg = "kg";
constexpr const char *kDataMessage = "输入的数据有误";

shell::Calculator weightCalculator(std::string name, std::string title) {
    shell::Calculator c;
    c.name = std::move(name);
    // The title, not the name, becomes the caption, so a screen's caption can differ from its
    // name, as the tube's does.
    c.caption = c.title = std::move(title);
    c.back = "重量计算";
    // This reads the caption, so it must stay after the assignment above; moved before it, pieceOf
    // would see an empty caption.
    c.piece = shell::pieceOf(c.caption);
    return c;
}

// One piece's weight in "重  量", blank on failure, four options.
shell::Screen weightScreen(std::string name, std::string title, std::vector<shell::Control> inputs, std::string result,
                           std::string message, std::function<std::optional<double>(const Values &)> weight) {
    shell::Calculator c = weightCalculator(std::move(name), std::move(title));
    c.inputs = std::move(inputs);
    // Callers choose the result control: Text4 after three inputs, Text3 after fewer.
    c.results = {shell::result(result, "重  量", kKg)};
    c.inputMessage = std::move(message);
    c.compute = [weight, result](const Values &v) { return Outcome::result(result, weight(v)); };
    return shell::describe(c);
}

}  // namespace

shell::Screen cylinderWeightScreen() {
    shell::Calculator c = weightCalculator("圆柱体重量计算", "圆柱体重量计算");
    c.inputs = {number("Text1", "D--直径", kMm), number("Text2", "H--高度", kMm)};
    // The count sits between the single weight in Text3 and the total in Text5, and is given "1"
    // as its fourth argument.
    c.quantity = number("Text4", "N--数量", "个", "1");
    c.results = {shell::result("Text3", "单件重量：", kKg), shell::result("Text5", "总重量：", kKg)};
    c.failure = shell::holdOnFailure();
    c.inputMessage = "未输入直径值D，或输入值有误";
    // The compute step only yields the single weight in Text3; the lambda itself never writes the
    // total in Text5.
    c.compute = [](const Values &v) { return Outcome::result("Text3", cylinderWeight(v.number("Text1"), v.number("Text2"))); };
    shell::Screen s = shell::describe(c);
    // The unrounded option writes the kept result in every case: an empty one empties the
    // single weight, while the total keeps what it showed.
    s.control("Option4")->action.failure = shell::emptyingOnFailure({"Text3"});
    return s;
}

shell::Screen tubeWeightScreen() {
    return weightScreen("圆筒重量计算", "管子重量计算",
                        {number("Text1", "D--外直径", kMm), number("Text2", "d--内直径", kMm), number("Text3", "H--高度", kMm)},
                        "Text4", kDataMessage,
                        [](const Values &v) { return tubeWeight(v.number("Text1"), v.number("Text2"), v.number("Text3")); });
}

shell::Screen frustumWeightScreen() {
    return weightScreen("圆台重量计算", "圆台重量计算",
                        {number("Text1", "D--大直径", kMm), number("Text2", "d--小直径", kMm), number("Text3", "H--高度", kMm)},
                        "Text4", kDataMessage,
                        [](const Values &v) { return frustumWeight(v.number("Text1"), v.number("Text2"), v.number("Text3")); });
}

shell::Screen sphereWeightScreen() {
    return weightScreen("球体重量计算", "球体重量计算", {number("Text1", "D--直径", kMm)}, "Text3", "输入的直径D有误",
                        [](const Values &v) { return sphereWeight(v.number("Text1")); });
}

shell::Screen capWeightScreen() {
    return weightScreen("球冠重量计算", "球冠重量计算", {number("Text1", "A--下半径", kMm), number("Text2", "H--高度", kMm)},
                        "Text3", "输入的下半径A有误",
                        [](const Values &v) { return capWeight(v.number("Text1"), v.number("Text2")); });
}

}  // namespace hanhai::geometry
