#include "tools/core/calendar_screen.h"

#include "shell/core/calculator.h"
#include "tools/core/calendar.h"

namespace hanhai::tools {

namespace {

using shell::Outcome;
using shell::Values;

const std::string kInvalid(shell::kInvalidResult);

// "向 后" with sign 1, "向 前" with sign −1: the date of DTPicker1 moved by the days in Text1,
// its time of day included, so that a fraction of a day may pass midnight.
shell::Compute offset(double sign) {
    return [sign](const Values &v) {
        const std::optional<Moment> start = momentOf(v.text("DTPicker1"));
        const std::optional<Moment> moved = start ? addDays(*start, sign * v.number("Text1")) : std::nullopt;
        if (!moved) return Outcome::failed(kInvalid);
        return Outcome().write("Text2", dateText(moved->date));
    };
}

// The days between DTPicker2 and DTPicker3, whichever is later.
Outcome difference(const Values &v) {
    const std::optional<Moment> first = momentOf(v.text("DTPicker2")), second = momentOf(v.text("DTPicker3"));
    if (!first || !second) return Outcome::failed(kInvalid);
    return Outcome().set("Text3", daysBetween(*first, *second));
}

}  // namespace

shell::Screen calendarScreen() {
    using namespace shell;
    Screen s;
    s.name = s.caption = "万年历计算";
    s.title = "万 年 历 计 算";
    s.back = "主菜单";

    Control days = number("Text1", {}, "天");
    days.unitLabel = "Label5(0)";
    days.spoken = "天数";
    Control apart = result("Text3", "相差日期：", "天", general());
    apart.unitLabel = "Label5(1)";

    // type1
    s.add(date("DTPicker1", "日期："));
    s.add(std::move(days));
    s.add(button("Command1", "向 后", calculating(offset(1), emptyingOnFailure({"Text2"}))));
    s.add(button("Command2", "向 前", calculating(offset(-1), emptyingOnFailure({"Text2"}))));
    s.add(result("Text2", "结果日期：", {}, general()));
    // type2
    s.add(date("DTPicker2", "第一日期："));
    s.add(date("DTPicker3", "第二日期："));
    s.add(button("Command5", "计算结果", calculating(difference, emptyingOnFailure({"Text3"}))));
    s.add(std::move(apart));

    s.add(view("MonthView1"));
    // Enter runs the calculation of the group it is pressed in; in type1 the move forward.
    s.panel("Frame1", {"DTPicker1", "Text1", "Command1", "Command2", "Text2"});
    s.panel("Frame2", {"DTPicker2", "DTPicker3", "Command5", "Text3"});
    s.add(backAndExitButtons(s.back));
    return s;
}

}  // namespace hanhai::tools
