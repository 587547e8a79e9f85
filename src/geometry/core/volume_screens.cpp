/*
 * Builds the eight volume calculator screens from one shared helper. Each public function passes a
 * name and title, its size inputs in millimetres, an input message and a lambda that reads those
 * inputs by control name and calls the matching volume function. volumeScreen fills a
 * shell::Calculator and hands it to shell::describe. Every screen therefore gets the same back
 * target, one result in cubic metres and a compute step that puts the optional volume into that
 * result. Only the cuboid screen changes the option count and the starting places.
 */
#include "geometry/core/volume_screens.h"

#include "geometry/core/volumes.h"
#include "shell/core/calculator.h"

namespace hanhai::geometry {

using shell::Outcome;
using shell::Values;
using shell::number;

namespace {

// Every input of every screen here is in millimetres; the result's unit is set separately to m³.
constexpr const char *kMm = "mm";

// The volume in Text3 (Text4 after three sizes), blank on failure, four options.
shell::Screen volumeScreen(std::string name, std::string title, std::vector<shell::Control> inputs, std::string message,
                           std::function<std::optional<double>(const Values &)> volume, int options = 4,
                           shell::Places start = shell::Places::Unrounded) {
    shell::Calculator c;
    // The name doubles as the caption, while the title is passed separately and can differ, as it
    // does for the cuboid.
    c.name = c.caption = std::move(name);
    c.title = std::move(title);
    c.back = "体积计算";
    // The result takes the control name after the last input. Two inputs (Text1, Text2) give
    // Text3, three give Text4, and the sphere's single input also gives Text3. It is read here,
    // before inputs is moved from on the next line.
    const std::string result = inputs.size() == 3 ? "Text4" : "Text3";
    c.inputs = std::move(inputs);
    c.results = {shell::result(result, "体  积", "m³")};
    c.options = options;
    c.start = start;
    c.inputMessage = std::move(message);
    // The lambda captures the result name and the volume function by copy, so the described screen
    // still works after this function returns; a nullopt from the volume function reaches
    // Outcome::result unchanged.
    c.compute = [volume, result](const Values &v) { return Outcome::result(result, volume(v)); };
    return shell::describe(c);
}

}  // namespace

shell::Screen cylinderVolumeScreen() {
    return volumeScreen("圆柱体体积计算", "圆柱体体积计算", {number("Text1", "D--直径", kMm), number("Text2", "H--高度", kMm)},
                        "输入的半径R有误", [](const Values &v) { return cylinderVolume(v.number("Text1"), v.number("Text2")); });
}

shell::Screen coneVolumeScreen() {
    return volumeScreen("圆锥体体积计算", "圆锥体体积计算", {number("Text1", "D--直径", kMm), number("Text2", "H--高度", kMm)},
                        "输入的半径R有误", [](const Values &v) { return coneVolume(v.number("Text1"), v.number("Text2")); });
}

// The cuboid alone passes three options and starts at two places instead of unrounded; its name
// and title also differ.
shell::Screen cuboidVolumeScreen() {
    return volumeScreen(
        "方形体计算", "方形体体积计算",
        {number("Text1", "a--边长", kMm), number("Text2", "b--边长", kMm), number("Text3", "c--边长", kMm)}, "输入的数据有误",
        [](const Values &v) { return cuboidVolume(v.number("Text1"), v.number("Text2"), v.number("Text3")); }, 3,
        shell::Places::Two);
}

shell::Screen tubeVolumeScreen() {
    return volumeScreen("圆筒体积计算", "圆筒体积计算",
                        {number("Text1", "D--外直径", kMm), number("Text2", "d--内直径", kMm), number("Text3", "H--高度", kMm)},
                        "输入的数据有误",
                        [](const Values &v) { return tubeVolume(v.number("Text1"), v.number("Text2"), v.number("Text3")); });
}

shell::Screen torusVolumeScreen() {
    return volumeScreen("圆环体积计算", "圆环体积计算", {number("Text1", "R--外半径", kMm), number("Text2", "r--内半径", kMm)},
                        "输入的数据有误", [](const Values &v) { return torusVolume(v.number("Text1"), v.number("Text2")); });
}

// The sphere has one input, which is why its result lands in Text3 through the size check above.
shell::Screen sphereVolumeScreen() {
    return volumeScreen("球体体积计算", "球体体积计算", {number("Text1", "D--直径", kMm)}, "输入的直径D有误",
                        [](const Values &v) { return sphereVolume(v.number("Text1")); });
}

shell::Screen frustumVolumeScreen() {
    return volumeScreen("圆台体积计算", "圆台体积计算",
                        {number("Text1", "D--大直径", kMm), number("Text2", "d--小直径", kMm), number("Text3", "H--高度", kMm)},
                        "输入的数据有误",
                        [](const Values &v) { return frustumVolume(v.number("Text1"), v.number("Text2"), v.number("Text3")); });
}

shell::Screen capVolumeScreen() {
    return volumeScreen("球冠体积计算", "球冠体积计算", {number("Text1", "A--下半径", kMm), number("Text2", "H--高度", kMm)},
                        "输入的下半径A有误", [](const Values &v) { return capVolume(v.number("Text1"), v.number("Text2")); });
}

}  // namespace hanhai::geometry
