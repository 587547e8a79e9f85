// The record of a session, made from the descriptions without a window: what a recorded
// calculation holds on the different kinds of screen, the record's limit and filter, the list of
// material and its sum, and what recording costs.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "app/core/descriptions.h"
#include "shell/core/play.h"
#include "shell/core/record.h"

namespace {

using hanhai::shell::Answer;
using hanhai::shell::Calculation;
using hanhai::shell::Quantity;
using hanhai::shell::Record;
using hanhai::shell::Session;

// A screen played as a user would: each step "NAME = VALUE" types or picks, any other presses.
struct Played {
    // The session the steps are played into, built from the named screen's description; every
    // lookup and recording below goes through its screen and form.
    Session session;
    // The answer to the latest step, typed or pressed; recorded() hands it on, and the timing test
    // checks its wrote flag.
    Answer last;
    // The name of the latest control pressed; typing leaves it alone, so a step list ending in a
    // typed value still records the last press.
    std::string pressed;

    explicit Played(const char *screen) : session(hanhai::app::findDescription(screen)->describe()) {}

    // Steps name a control either by its name or by its shown caption, as the tests use both
    // ("Text1 = 10000", "D = 100").
    Played &operator()(std::initializer_list<std::string> steps) {
        for (const std::string &step : steps) {
            // Splits at the first " = ": "D = 100" gives control "D" and value "100", the value
            // starting three characters past the match.
            const auto eq = step.find(" = ");
            if (eq != std::string::npos) {
                const auto *c = hanhai::shell::findControl(session.screen(), step.substr(0, eq));
                // EXPECT rather than ASSERT: a step naming no control fails the test but is
                // skipped, so the later steps still run.
                EXPECT_NE(c, nullptr) << step;
                if (c) last = session.enter(*c, step.substr(eq + 3));
                continue;
            }
            const auto *c = hanhai::shell::findControl(session.screen(), step);
            EXPECT_NE(c, nullptr) << step;
            if (!c) continue;
            // The press's answer replaces any earlier one, so recorded() sees only the last
            // calculation made.
            last = session.press(*c);
            pressed = c->name;
        }
        return *this;
    }

    // The time is fixed so a test can compare it; each call builds a fresh Calculation from the
    // session's current form.
    Calculation recorded() const {
        return hanhai::shell::recordCalculation(session.screen(), session.form(), last, pressed, "2026-12-09 15:30:12");
    }
};

// Flattens a quantity into control, caption, value and unit, so whole lists compare with EXPECT_EQ
// and print readably on failure.
std::vector<std::string> row(const Quantity &q) { return {q.control, q.caption, q.value, q.unit}; }

std::vector<std::vector<std::string>> rows(const std::vector<Quantity> &quantities) {
    std::vector<std::vector<std::string>> out;
    for (const Quantity &q : quantities) out.push_back(row(q));
    return out;
}

using Rows = std::vector<std::vector<std::string>>;

// D=100, H=1000, N=3 at two places: one piece weighs 61.65 kg, and 3 × 61.65 gives the total
// 184.95.
TEST(RecordedCalculation, HoldsTheInputsResultsAndPlacesAsShown) {
    Played p("圆柱体重量计算");
    p({"D = 100", "H = 1000", "N = 3", "保留2位小数", "计算结果"});
    const Calculation c = p.recorded();
    EXPECT_EQ(c.time, "2026-12-09 15:30:12");
    EXPECT_EQ(c.screen, "圆柱体重量计算");
    EXPECT_EQ(c.caption, "圆柱体重量计算");
    EXPECT_EQ(c.calculation, "");  // the screen's one calculation
    EXPECT_EQ(rows(c.inputs), (Rows{{"Text1", "D--直径", "100", "mm"},
                                    {"Text2", "H--高度", "1000", "mm"},
                                    {"Text4", "N--数量", "3", "个"},
                                    {"Option2", "小数位数", "保留2位小数", ""}}));
    EXPECT_EQ(rows(c.results), (Rows{{"Text3", "单件重量：", "61.65", "kg"}, {"Text5", "总重量：", "184.95", "kg"}}));
    EXPECT_TRUE(c.messages.empty());
    ASSERT_TRUE(c.piece);
    // The material row holds name, size text, count, single weight and total, in that order.
    EXPECT_EQ(*c.piece, (hanhai::shell::MaterialItem{"圆柱体", "D=100 H=1000 mm", "3", "61.65", "184.95"}));
    EXPECT_EQ(c.form.text("Text5"), "184.95");  // the whole form, to reopen it with
}

// A section picked from the combo names its piece by the pick and its length: 4 × 60.04 = 240.16.
TEST(RecordedCalculation, NamesEachPieceAndItsSizeOnEveryKindOfWeightScreen) {
    Played section("槽钢重量计算");
    section({"Combo1 = [ 100x48x5.3", "L = 6000", "N = 4", "计算结果"});
    ASSERT_TRUE(section.recorded().piece);
    EXPECT_EQ(*section.recorded().piece, (hanhai::shell::MaterialItem{"槽钢", "[ 100x48x5.3 L=6000 mm", "4", "60.04", "240.16"}));

    Played tube("圆筒重量计算");  // no count: one piece, its weight twice
    tube({"D = 100", "d = 80", "H = 1000", "计算结果"});
    ASSERT_TRUE(tube.recorded().piece);
    const auto one = *tube.recorded().piece;
    EXPECT_EQ(one.name, "管子");
    EXPECT_EQ(one.count, "1");
    EXPECT_EQ(one.single, one.total);
    EXPECT_FALSE(one.single.empty());

    // A volume screen makes no piece, so the optional piece is empty.
    EXPECT_FALSE(Played("圆柱体体积计算")({"D = 100", "H = 1000", "计算结果"}).recorded().piece);  // a volume is no material
}

// On a screen of several calculations the record holds the one made: its panel's inputs and
// whatever it read beyond them, and the fields it wrote.
TEST(RecordedCalculation, OnAScreenOfSeveralHoldsTheCalculationMade) {
    // Command3 makes the by-load calculation: 85% of 10000 KW is 8500 KW, and R is copied into
    // Text2 among the results.
    Played engine("柴油机转速计算");
    engine({"Text1 = 10000", "Text4 = 100", "Text6 = 85", "Command3"});
    const Calculation byLoad = engine.recorded();
    EXPECT_EQ(byLoad.calculation, "计算==>转速");
    EXPECT_EQ(rows(byLoad.inputs), (Rows{{"Text1", "CMCR--主机合同最大功率", "10000", "KW"},
                                         {"Text4", "R--主机合同最大功率时的转速", "100", "RPM"},
                                         {"Text6", "C--计算点%主机合同最大功率", "85", "%CMCR"}}));
    EXPECT_EQ(rows(byLoad.results), (Rows{{"Text2", "R--主机合同最大功率时的转速", "100", "RPM"},
                                          {"Text3", "P--计算点主机功率", "8500", "KW"},
                                          {"Text5", "计算转速值为", "94.7", "RPM"}}));

    Played flow("流量速度转换");
    // Label10 is pressed first to show the pipe's pair; Command1, pressed last, names the
    // calculation recorded.
    flow({"Label10", "Text1 = 2", "Text2 = 108", "Text3 = 4", "Command1"});
    const Calculation pipe = flow.recorded();
    EXPECT_EQ(pipe.calculation, "速度转换成流量(V→Q)");
    EXPECT_EQ(rows(pipe.inputs), (Rows{{"Text1", "速度V：", "2", "m/s"}, {"Text2", "管子外径d：", "108", "mm"},
                                       {"Text3", "管子壁厚t：", "4", "mm"}}));
    ASSERT_EQ(pipe.results.size(), 1u);
    EXPECT_EQ(pipe.results[0].control, "Text4");

    // The orifice's pressure loss reads the experimental data beside its own panel.
    Played orifice("节流孔板计算");
    orifice({"Text3 = 100", "Text4 = 50", "Text5 = 60", "Command2"});
    const Calculation loss = orifice.recorded();
    // Fifteen inputs: twelve rows of experimental data, Text1(0..5) then Text2(0..5) at indices 0
    // to 11, then the panel's own Text3, Text4 and Text5.
    ASSERT_EQ(loss.inputs.size(), 15u);
    EXPECT_EQ(row(loss.inputs[0]), (std::vector<std::string>{"Text1(0)", "节流孔径与管子内径比d/D 第1行", "0.3", ""}));
    EXPECT_EQ(row(loss.inputs[11]), (std::vector<std::string>{"Text2(5)", "局部损失系数ξ 第6行", "1.3", ""}));
    EXPECT_EQ(loss.inputs[12].control, "Text3");
    EXPECT_EQ(loss.results.front().control, "Text6");
}

TEST(RecordedCalculation, LeavesOutWhatIsNotShownAndShowsPicksBoxesAndDatesAsTheScreenDoes) {
    // The combo's pick is recorded though never typed, and indexed controls appear as "Text1(0)"
    // and "Text1(1)".
    Played branches("支管合并管径计算");
    branches({"支管1通径DN1： = 100", "支管2通径DN2： = 80", "计算结果"});
    const Calculation merged = branches.recorded();
    EXPECT_EQ(rows(merged.inputs), (Rows{{"Combo1", "请选择支管的数量", "2根支管汇总一根总管", ""},
                                         {"Text1(0)", "支管1通径DN1：", "100", "mm"},
                                         {"Text1(1)", "支管2通径DN2：", "80", "mm"}}));

    Played calendar("万年历计算");
    // 2008 is a leap year, so one day after 2008-02-28 is 2008-02-29; the button's caption names
    // the calculation.
    calendar({"日期： = 2008-02-28", "Text1 = 1", "向 后"});
    const Calculation moved = calendar.recorded();
    EXPECT_EQ(moved.calculation, "向 后");
    EXPECT_EQ(rows(moved.inputs), (Rows{{"DTPicker1", "日期：", "2008-02-28", ""}, {"Text1", "天数", "1", "天"}}));
    EXPECT_EQ(rows(moved.results), (Rows{{"Text2", "结果日期：", "2008-02-29", ""}}));

    Played room("机舱通风风量计算");
    // Pressed with the defaults alone; a tick box's value is recorded as kTicked or kUnticked, and
    // no hidden control is recorded.
    room({"计算结果"});
    const Calculation air = room.recorded();
    ASSERT_FALSE(air.inputs.empty());
    EXPECT_EQ(air.inputs.front().value == hanhai::shell::kTicked || air.inputs.front().value == hanhai::shell::kUnticked, true)
        << air.inputs.front().caption;
    for (const Quantity &q : air.inputs) EXPECT_TRUE(room.session.form().hidden.count(q.control) == 0) << q.control;
}

TEST(RecordedCalculation, HoldsTheMessagesTold) {
    Played branches("支管合并管径计算");
    // Two 300 branches give √(300² + 300²) ≈ 424.26, which brings the message, kept with its
    // trailing spaces, and a chosen size of 0.
    branches({"支管1通径DN1： = 300", "支管2通径DN2： = 300", "计算结果"});
    const Calculation c = branches.recorded();
    EXPECT_EQ(c.messages, (std::vector<std::string>{"总管通径大于400，不推荐此合并方式   "}));
    EXPECT_EQ(rows(c.results), (Rows{{"Text2", "总管理论通径DN：", "424.26", "mm"}, {"Text3", "总管选择通径DN：", "0", "mm"}}));
}

// With a total the calculation gets a piece whose single and total weights are both that total;
// without one it has no piece.
Calculation calculationOf(const std::string &screen, std::string total = {}) {
    Calculation c;
    c.screen = c.caption = screen;
    if (!total.empty()) c.piece = hanhai::shell::MaterialItem{screen, "1×1", "1", total, total};
    return c;
}

// Five adds into a record of three: numbers 1 to 5 are given, 1 and 2 are dropped, so newest(0) is
// 5, newest(2) is 3 and find(2) is null.
TEST(Record, KeepsTheNewestUpToItsLimitAndFiltersByScreen) {
    Record record(3);
    for (const char *screen : {"甲", "乙", "甲", "丙", "甲"}) record.add(calculationOf(screen, "1"));
    EXPECT_EQ(record.size(), 3u);
    EXPECT_EQ(record.dropped(), 2u);
    EXPECT_EQ(record.newest(0).number, 5u);
    EXPECT_EQ(record.newest(2).number, 3u);
    EXPECT_EQ(record.find(2), nullptr);
    ASSERT_NE(record.find(4), nullptr);
    EXPECT_EQ(record.find(4)->calculation.screen, "丙");
    // Only the kept entries count: 乙 went with number 2, so it has no screen and of("乙") is empty,
    // while of("") returns all three.
    EXPECT_EQ(record.screens(), (std::vector<std::string>{"甲", "丙"}));
    std::vector<std::uint64_t> numbers;
    for (const auto *e : record.of("甲")) numbers.push_back(e->number);
    EXPECT_EQ(numbers, (std::vector<std::uint64_t>{5, 3}));
    EXPECT_EQ(record.of("").size(), 3u);
    EXPECT_TRUE(record.of("乙").empty());
    EXPECT_EQ(Record().limit(), 10000u);
}

// Numbers 1 to 4 in add order; number 2 has no piece, so ticking it fails, as does ticking number
// 9, which does not exist.
TEST(Record, TicksWeighedRowsIntoTheListOfMaterialAndSumsThem) {
    Record record(4);
    record.add(calculationOf("普通钢板", "117.75"));  // 1
    record.add(calculationOf("圆柱体体积计算"));       // 2: weighs nothing
    record.add(calculationOf("槽钢", "235.5"));       // 3
    record.add(calculationOf("球体", "1.125"));       // 4
    EXPECT_TRUE(record.tick(3, true));
    EXPECT_TRUE(record.tick(1, true));
    EXPECT_TRUE(record.tick(1, true));  // twice is once
    EXPECT_FALSE(record.tick(2, true));
    EXPECT_FALSE(record.tick(9, true));
    std::vector<std::string> totals;
    for (const auto *p : record.pieces()) totals.push_back(p->total);
    EXPECT_EQ(totals, (std::vector<std::string>{"235.5", "117.75"}));  // in the order ticked
    // 235.5 + 117.75 = 353.25 kg, and dividing by 1000 gives 0.35325 t.
    auto sum = hanhai::shell::sumOf(record.pieces());
    EXPECT_EQ(sum.kgText, "353.25");
    EXPECT_EQ(sum.tText, "0.35325");

    // Adding 1.125 gives 354.375, three places like the most precise weight; unticking number 3
    // then leaves 117.75 + 1.125 = 118.875.
    EXPECT_TRUE(record.tick(4, true));
    sum = hanhai::shell::sumOf(record.pieces());
    EXPECT_EQ(sum.kgText, "354.375");  // as precise as the most precise weight
    EXPECT_EQ(sum.tText, "0.354375");
    EXPECT_TRUE(record.tick(3, false));
    EXPECT_FALSE(record.isTicked(3));
    EXPECT_EQ(hanhai::shell::sumOf(record.pieces()).kgText, "118.875");

    // The oldest going takes its row off the list.
    record.add(calculationOf("方钢", "2"));
    EXPECT_EQ(record.pieces().size(), 1u);
    EXPECT_EQ(hanhai::shell::sumOf(record.pieces()).kgText, "1.125");
    // An empty list sums to "0" kg but "0.000" t.
    EXPECT_EQ(hanhai::shell::sumOf({}).kgText, "0");
    EXPECT_EQ(hanhai::shell::sumOf({}).tText, "0.000");
}

// Every calculation that wrote its results is recorded as the click happens: building it and
// adding it to a full record of the largest screen must stay far under a millisecond.
TEST(Record, RecordingACalculationCostsLessThanAMillisecond) {
    // The steam screen is used as the largest, with every input filled, so each recording carries
    // the most rows.
    Played steam("货油加热系统计算蒸汽");
    steam({"油的比重ρ = 950", "货油舱舱容V = 1000", "油的初温t' = 20", "油的终温t\" = 50", "Text4 = 2", "油加温时间t = 48",
           "舷外水温度t1 = 0", "舷外空气温度t2 = -10", "NO.1邻舱温度t3 = 20", "NO.2邻舱温度t4 = 20", "NO.3邻舱温度t5 = 20",
           "NO.4邻舱温度t6 = 20", "油接触水线下舷板面积F1 = 100", "油接触船底面积F2 = 150", "油接触水线上舷板面积F3 = 50",
           "油舱的甲板面积F4 = 150", "油与NO.1邻舱接触面积F5 = 80", "油与NO.2邻舱接触面积F6 = 80", "油与NO.3邻舱接触面积F7 = 0",
           "油与NO.4邻舱接触面积F8 = 0", "加热工质-蒸汽 = 0.7MPa", "蒸汽凝水温度t\"s = 105", "加温盘管外径d = 60",
           "加温盘管内径di = 52", "并联管程数Z = 4", "加热盘传热系数k = 110", "计算结果"});
    // Only a calculation that wrote its results is worth timing, so this stops the test before the
    // loop if nothing was written.
    ASSERT_TRUE(steam.last.wrote);
    Record record;
    // The record is filled to its limit of 10000 first, so each timed add also drops the oldest
    // entry.
    for (std::size_t i = 0; i < record.limit(); ++i) record.add(steam.recorded());
    std::vector<double> micros;
    for (int i = 0; i < 200; ++i) {
        const auto start = std::chrono::steady_clock::now();
        record.add(steam.recorded());
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    // Sorted so that index 100 of the 200 timings is the median and the last is the slowest.
    std::sort(micros.begin(), micros.end());
    std::printf("recording a calculation of 货油加热系统计算蒸汽 (%zu inputs, %zu results): median %.1f µs, slowest %.1f µs\n",
                steam.recorded().inputs.size(), steam.recorded().results.size(), micros[micros.size() / 2], micros.back());
    EXPECT_LT(micros[micros.size() / 2], 1000);
    EXPECT_EQ(record.size(), record.limit());
}

}  // namespace
