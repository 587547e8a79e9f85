/*
 * Builds the platform-neutral description of the calculator screen: the display label, the hidden
 * entry field, the three angle-unit options and one button for each key-table row, followed by
 * back and exit. angleUnitOf maps an option's control name back to its unit through the same
 * kUnits table, so the names given out here and the names looked up cannot drift apart.
 */
#include "tools/core/desk_calculator_screen.h"

#include "tools/core/desk_calculator_keys.h"

namespace hanhai::tools {

namespace {

struct Unit {
    const char *control;
    const char *caption;
    AngleUnit unit;
};
constexpr Unit kUnits[] = {
    {"Option2(0)", "deg", AngleUnit::Degrees},
    {"Option2(1)", "rad", AngleUnit::Radians},
    {"Option2(2)", "grd", AngleUnit::Grads},
};

}  // namespace

shell::Screen deskCalculatorScreen() {
    using namespace shell;
    Screen s;
    s.name = s.caption = "科学计算器";
    s.title = "科 学 计 算 器";
    s.back = "主菜单";

    Control display = label("Label2", "0.");
    display.spoken = "显示";
    s.add(std::move(display));
    Control entry = result("Text1", {}, {}, general());
    entry.spoken = "计算器输入";
    s.add(std::move(entry));
    for (const Unit &u : kUnits) {
        Control option;
        option.name = u.control;
        option.kind = Kind::Option;
        option.caption = u.caption;
        option.group = "angle";
        // Degrees starts selected, matching the calculator's default unit.
        if (u.unit == AngleUnit::Degrees) option.start = std::string(1, '1');
        option.action = changing(nullptr);
        s.add(std::move(option));
    }
    for (const DeskKey &key : deskKeys()) {
        // A standalone control such as "Command3" keeps its bare name; an array element is named
        // from the array and its index.
        const std::string name = key.index < 0 ? std::string(key.control) : element(key.control, key.index);
        const bool equals = std::string_view(key.caption) == "=";
        // Keys without an action get an empty Action, "=" is the calculate action, and every other
        // key is a changing action.
        const Action action = !key.action ? Action{} : equals ? calculating(nullptr) : changing(nullptr);
        s.add(button(name, key.caption, action));
    }
    s.add(backAndExitButtons(s.back, "Command400", "Command300"));
    return s;
}

std::optional<AngleUnit> angleUnitOf(std::string_view control) {
    for (const Unit &u : kUnits)
        if (control == u.control) return u.unit;
    return std::nullopt;
}

}  // namespace hanhai::tools
