/*
 * Checks the cargo heating calculation without its screens. Field texts are kept in a map keyed by
 * Item, which lookup turns into the ItemText function read by steamInputs and thermalOilInputs.
 * The parsed inputs go to steamHeating or thermalOilHeating through run. shown then formats the
 * result the way the result fields display it, so the tests compare the exact digits a user would
 * see. The tests cover the worked examples, the condensate bands and the steam table, the order of
 * the input checks, quantities left out, and results that are not finite.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "heating/core/cargo_heating.h"
#include "shell/core/numbers.h"

using namespace hanhai::heating;
using hanhai::shell::generalText;

namespace {

using Texts = std::map<Item, std::string>;

// The map is copied into the closure, so the returned function stays valid after the caller's map
// is gone; an Item with no entry reads as an empty string.
ItemText lookup(const Texts &texts) {
    return [texts](Item item) {
        auto it = texts.find(item);
        return it == texts.end() ? std::string() : it->second;
    };
}

// The worked example as typed into the fields.
Texts tankTexts() {
    // Holds every shared tank and coil item; steamExample and oilExample add only their medium's
    // items on top.
    return {{Item::rho, "950"},  {Item::V, "1000"},   {Item::tStart, "20"}, {Item::tEnd, "50"},   {Item::C, "2"},
            {Item::heatingTime, "48"}, {Item::t1, "0"}, {Item::t2, "-10"},  {Item::t3, "20"},     {Item::t4, "20"},
            {Item::t5, "20"},    {Item::t6, "20"},    {Item::F1, "100"},    {Item::F2, "150"},    {Item::F3, "50"},
            {Item::F4, "150"},   {Item::F5, "80"},    {Item::F6, "80"},     {Item::F7, "0"},      {Item::F8, "0"},
            {Item::k1, "19.77"}, {Item::k2, "6.98"},  {Item::k3, "19.77"},  {Item::k4, "8.72"},   {Item::k5, "5.82"},
            {Item::d, "60"},     {Item::di, "50"},    {Item::Z, "4"},       {Item::k, "110"}};
}

SteamInputs steamExample() {
    Texts t = tankTexts();
    // Pressure is looked up as text and must match a table label exactly; CondensateBands shows
    // that "0.7 MPa" with a blank finds nothing.
    t[Item::pressure] = "0.7MPa";
    t[Item::tCondensate] = "105";
    return steamInputs(lookup(t));
}

ThermalOilInputs oilExample() {
    Texts t = tankTexts();
    t[Item::tInlet] = "180";
    t[Item::tOutlet] = "150";
    t[Item::CT] = "2.1";
    return thermalOilInputs(lookup(t));
}

HeatingResult run(const SteamInputs &in) { return steamHeating(in.tank, in.steam, in.coil); }
HeatingResult run(const ThermalOilInputs &in) { return thermalOilHeating(in.tank, in.oil, in.coil); }

// The result fields Text23 to Text26 (general number text, empty when not computed) and
// Text29 to Text32 ("0.000", R "0.000000") as the screen fills them.
std::vector<std::string> shown(const HeatingResult &r) {
    // EXPECT rather than ASSERT: a failed result is reported with its message but still formatted,
    // with its absent values as empty strings.
    EXPECT_TRUE(r.ok()) << r.message;
    auto general = [](std::optional<double> v) { return v ? hanhai::shell::generalText(*v) : std::string(); };
    auto fixed = [](std::optional<double> v, int places) { return v ? hanhai::shell::fixedText(*v, places) : std::string(); };
    return {general(r.Q1), general(r.Q2), general(r.Q), general(r.flow),
            fixed(r.F, 3),   fixed(r.L, 3),   fixed(r.l, 3),   fixed(r.R, 6)};
}

// Whether every computed result is a finite number.
bool finite(const HeatingResult &r) {
    // Absent values are skipped, so a result with nothing computed counts as finite; only a
    // present NaN or infinity returns false.
    for (const auto &value : {r.Q1, r.Q2, r.Q, r.flow, r.F, r.L, r.l, r.R})
        if (value && !std::isfinite(*value)) return false;
    return true;
}

}  // namespace

// In both examples Q = Q1 + Q2 (1187500 + 915872.4 = 2103372.4), L is Z = 4 times l (4 × 82.411 =
// 329.644), and R shows F divided by 1000 (62.136 → 0.062136).
TEST(CargoHeating, WorkedExamplesFromTheTexts) {
    // G = 953.2297… and Qt = 33386.86… are shown with every digit
    EXPECT_EQ(shown(run(steamExample())),
              (std::vector<std::string>{"1187500", "915872.4", "2103372.4", "953.229723265632", "62.136",
                                        "329.644", "82.411", "0.062136"}));
    EXPECT_EQ(shown(run(oilExample())),
              (std::vector<std::string>{"329.861111111111", "254.409", "584.270111111111", "33386.8634920635",
                                        "49.181", "260.913", "65.228", "0.049181"}));
}

TEST(CargoHeating, CondensateBands) {
    struct Case {
        double T;
        const char *h;  // empty: outside the bands
    };
    // The bands run from 100 to 150 inclusive; 99.9 and 150.1 fall just outside either end, and
    // NaN yields no value either.
    const Case cases[] = {{100, "419.06"}, {105, "440.19"}, {110, "461.32"}, {115, "482.51"}, {120, "503.7"},
                          {150, "632.2"},  {99.9, ""},      {150.1, ""},     {NAN, ""}};
    for (const Case &c : cases) {
        std::optional<double> h = condensateEnthalpy(c.T);
        EXPECT_EQ(h ? generalText(*h) : "", c.h) << c.T;
    }
    // steamByPressure gives a table entry or nullptr; the exact double comparisons hold because
    // both values come straight from the table.
    EXPECT_EQ(steamByPressure("0.2MPa")->hSteam, 2706.9);
    EXPECT_EQ(steamByPressure("0.8MPa")->tSaturation, 170.42);
    EXPECT_EQ(steamByPressure("0.7 MPa"), nullptr);
}

TEST(CargoHeating, StopsAtTheFirstFailingCheck) {
    using Steam = std::function<void(SteamInputs &)>;
    using Oil = std::function<void(ThermalOilInputs &)>;
    // Each case also empties the tank volume: only the last check may complain about it.
    const std::pair<Steam, std::string_view> steamCases[] = {
        {[](SteamInputs &in) { in.tank.heatingTime = -1; in.steam.pressure = ""; }, kHeatingTimeMessage},
        {[](SteamInputs &in) { in.steam.pressure = kPressurePrompt; in.coil.d = 0; }, kNoPressureMessage},
        {[](SteamInputs &in) { in.steam.pressure = "0.7mpa"; }, kNoPressureMessage},
        {[](SteamInputs &in) { in.steam.tCondensate = 99.9; in.coil.d = 0; }, kCondensateMessage},
        {[](SteamInputs &in) { in.steam.tCondensate = 150.1; }, kCondensateMessage},
        {[](SteamInputs &in) { in.coil.d = 0; }, kDiameterMessage},
        {[](SteamInputs &in) { in.coil.d = NAN; }, kDiameterMessage},
        {[](SteamInputs &) {}, kNoVolumeMessage},
        {[](SteamInputs &in) { in.tank.V = -1; }, kVolumeWrongMessage},
    };
    // Each case starts from the valid example with V zeroed and breaks earlier inputs, so the
    // message shows which check runs first: heating time, pressure, condensate temperature,
    // diameter, then volume. A failed check must leave Q2, Q, F and R absent.
    for (const auto &[change, message] : steamCases) {
        SteamInputs in = steamExample();
        in.tank.V = 0;
        change(in);
        HeatingResult r = run(in);
        EXPECT_EQ(r.message, message);
        EXPECT_FALSE(r.Q2 || r.Q || r.F || r.R) << message;
    }

    // An outlet equal to the inlet, an outlet above it with a positive CT, and a zero CT all give
    // the oil message; only the message is checked here.
    const std::pair<Oil, std::string_view> oilCases[] = {
        {[](ThermalOilInputs &in) { in.tank.heatingTime = -1; in.oil.CT = 0; }, kHeatingTimeMessage},
        {[](ThermalOilInputs &in) { in.oil.tOutlet = 180; in.coil.d = 0; }, kThermalOilMessage},
        {[](ThermalOilInputs &in) { in.oil.tOutlet = 200; }, kThermalOilMessage},
        {[](ThermalOilInputs &in) { in.oil.CT = 0; }, kThermalOilMessage},
        {[](ThermalOilInputs &in) { in.coil.d = -60; }, kDiameterMessage},
        {[](ThermalOilInputs &) {}, kNoVolumeMessage},
        {[](ThermalOilInputs &in) { in.tank.V = -1; }, kVolumeWrongMessage},
    };
    for (const auto &[change, message] : oilCases) {
        ThermalOilInputs in = oilExample();
        in.tank.V = 0;
        change(in);
        EXPECT_EQ(run(in).message, message);
    }
}

TEST(CargoHeating, QuantitiesLeftOut) {
    // heating time 0: no warming-up heat, Q is the heat lost alone
    SteamInputs steam = steamExample();
    // Q1 goes empty while Q2 keeps the example's 915872.4, so Q equals the heat lost alone.
    steam.tank.heatingTime = 0;
    std::vector<std::string> t = shown(run(steam));
    EXPECT_EQ(t[0], "");
    EXPECT_EQ(t[2], "915872.4");
    EXPECT_EQ(t[1], t[2]);

    // no coil coefficient, or a coil no warmer on average than the oil: F, L, l, R are zero
    steam = steamExample();
    steam.coil.k = 0;
    ThermalOilInputs oilK0 = oilExample(), oilEven = oilExample();
    oilK0.coil.k = 0;
    oilEven.oil = {60, 30, 2.1};  // θm = (60 + 2·30)/3 = 40 = tm
    for (const HeatingResult &zero : {run(steam), run(oilK0), run(oilEven)}) {
        t = shown(zero);
        // 0.000 three times followed by 0.000000, while the flow is still computed.
        EXPECT_EQ(t[4] + t[5] + t[6] + t[7], "0.0000.0000.0000.000000");
        EXPECT_NE(t[3], "");
    }

    // inlet below outlet with a negative specific heat passes and gives a positive flow
    ThermalOilInputs odd = oilExample();
    // The expected flow equals the example's, consistent with swapped temperatures and a negated
    // specific heat giving the same product: (150 − 180)·(−2.1) = 30·2.1 = 63.
    odd.oil = {150, 180, -2.1};
    EXPECT_EQ(shown(run(odd))[3], "33386.8634920635");
}

TEST(CargoHeating, UnusableNumbersNeverPassAsResults) {
    SteamInputs noRuns = steamExample();
    // Zero runs pass every check yet leave a value that is not finite, consistent with l being L
    // divided by Z as in the worked example.
    noRuns.coil.Z = 0;
    HeatingResult r = run(noRuns);
    EXPECT_TRUE(r.ok());
    EXPECT_FALSE(finite(r));

    ThermalOilInputs nanTime = oilExample();
    nanTime.tank.heatingTime = NAN;  // neither above nor below 0: left out like 0
    r = run(nanTime);
    EXPECT_TRUE(r.ok() && finite(r) && !r.Q1);

    SteamInputs huge = steamExample();
    // An infinite density with no temperature rise must not yield all finite values; the unchanged
    // example then confirms that finite() does return true for a normal result.
    huge.tank.rho = INFINITY;
    huge.tank.tEnd = huge.tank.tStart;
    EXPECT_FALSE(finite(run(huge)));
    EXPECT_TRUE(finite(run(steamExample())));
}
