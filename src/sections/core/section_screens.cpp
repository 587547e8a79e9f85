#include "sections/core/section_screens.h"

#include "sections/core/sections.h"
#include "shell/core/calculator.h"

namespace hanhai::sections {

namespace {

using shell::Outcome;
using shell::Values;
using shell::number;

constexpr const char *kMm = "mm";

shell::Calculator sectionScreen(std::string name, std::string title, std::vector<shell::Control> inputs) {
    shell::Calculator c;
    c.name = std::move(name);
    // Title is moved once, into title, and caption is then copied from it, so both hold the same
    // text.
    c.caption = c.title = std::move(title);
    c.back = "主菜单";
    c.inputs = std::move(inputs);
    c.results = {shell::result("Text7", "剖面模数W：", "cm³", shell::general()),
                 shell::result("Text8", "惯性矩I：", "cm⁴", shell::general())};
    c.options = 0;  // always unrounded
    c.failure = shell::holdOnFailure();
    c.inputMessage = kSectionInputMessage;
    return c;
}

Outcome shown(const SectionProperties &s) {
    // A refused input carries only its message. The hold-on-failure rule set above decides that
    // the result fields keep what they showed.
    if (!s.ok()) return Outcome::failed(s.message);
    return Outcome().set("Text7", s.W).set("Text8", s.I);
}

}  // namespace

shell::Screen tSectionScreen() {
    // Text4 is listed before Text3, so the names are not in numeric order. compute reads each
    // value by name, so this list sets only the order on screen.
    shell::Calculator c = sectionScreen("T型材模数惯性计算", "T型材连同带板的剖面模数惯性矩计算",
                                        {number("Text1", "W1-面板宽度", kMm), number("Text2", "t1-面板厚度", kMm),
                                         number("Text4", "H-腹板高度", kMm), number("Text3", "B-腹板厚度", kMm),
                                         number("Text5", "W2-带板宽度", kMm), number("Text6", "t2-带板厚度", kMm)});
    c.compute = [](const Values &v) {
        return shown(tSectionProperties({.W1 = v.number("Text1"),
                                         .t1 = v.number("Text2"),
                                         .H = v.number("Text4"),
                                         .B = v.number("Text3"),
                                         .W2 = v.number("Text5"),
                                         .t2 = v.number("Text6")}));
    };
    return shell::describe(c);
}

shell::Screen corrugationScreen() {
    shell::Calculator c = sectionScreen("槽型舱壁剖面模数惯性矩计算", "槽形舱壁剖面模数惯性矩计算",
                                        {number("Text1", "A-槽形平面部份宽度", kMm), number("Text2", "B-槽形斜面部份宽度", kMm),
                                         number("Text4", "Dw-槽形深度", kMm), number("Text3", "t-槽形舱壁板厚度", kMm)});
    c.compute = [](const Values &v) {
        return shown(corrugationProperties(
            {.A = v.number("Text1"), .B = v.number("Text2"), .Dw = v.number("Text4"), .t = v.number("Text3")}));
    };
    return shell::describe(c);
}

}  // namespace hanhai::sections
