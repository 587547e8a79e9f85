// Every screen of the suite: its name, the screen its back control reopens, how its window is
// made, and where the menus list it (app/core/menu_places.cpp, which the command line reads too).
#include <vector>

#include "app/core/menu_places.h"
#include "app/menus.h"
#include "app/screens.h"
#include "cabling/core/cabling_screens.h"
#include "cabling/ui/cabling_screens.h"
#include "geometry/core/volume_screens.h"
#include "geometry/core/weight_screens.h"
#include "geometry/ui/volume_screens.h"
#include "geometry/ui/weight_screens.h"
#include "heating/core/heating_screens.h"
#include "heating/core/insulation_screens.h"
#include "heating/ui/heating_screens.h"
#include "heating/ui/insulation_screens.h"
#include "machinery/core/machinery_screens.h"
#include "machinery/ui/machinery_screens.h"
#include "machinery/ui/thread_page.h"
#include "piping/core/piping_screens.h"
#include "piping/ui/piping_screens.h"
#include "sections/core/section_screens.h"
#include "sections/ui/section_screens.h"
#include "shell/ui/info_pages.h"
#include "shell/ui/kit.h"
#include "shell/ui/menus.h"
#include "steel/core/steel_screens.h"
#include "steel/ui/steel_screens.h"
#include "tools/core/calendar_screen.h"
#include "tools/ui/calculator_screen.h"
#include "tools/ui/calendar_screen.h"
#include "ventilation/core/ventilation_screens.h"
#include "ventilation/ui/cabin_screens.h"
#include "ventilation/ui/engine_room_screen.h"
#include "ventilation/ui/heat_loss_pages.h"

namespace hanhai::app {

namespace {

using shell::ScreenEntry;

// A described screen's window: its description laid out.
template <shell::Screen (*Describe)(), shell::Layout (*Lay)(const shell::Screen &)>
QWidget *described() {
    // Describe runs first and Lay reads its result, so the layout comes from the complete
    // description. Each instantiation is its own function that takes nothing and returns QWidget
    // *. That is what lets a pair such as piping::expansionScreen and piping::expansionLayout sit
    // in the make column beside plain makers like makeVolumeMenu.
    shell::Screen screen = Describe();
    // Lay sees the screen only through a const reference, and its result is kept as a separate
    // value, so it has to be taken here while the screen is still whole.
    const shell::Layout layout = Lay(screen);
    // The screen is moved into the builder and is not read after this line. Swapping this line
    // with the one above would hand Lay a moved-from screen.
    return shell::buildScreen(std::move(screen), layout);
}

// Each of kMain, kVolumes and kWeights spells the name column of one entry below: the main menu
// and the two picture menus. Renaming one of those entries means changing its constant here too.
constexpr const char *kMain = "主菜单";
// Every volume screen goes back to this menu, while the screens of the list menus go back to the
// main menu instead.
constexpr const char *kVolumes = "体积计算";
constexpr const char *kWeights = "重量计算";
// The back target of the entries that have no screen to return to: the main menu itself, the about
// page and the three reference pages.
constexpr const char *kNone = "";

// Each screen: its name, the screen its back control reopens and how its window is made. The
// menus' places are added from the core table of menu places.
const ScreenEntry kScreens[] = {
    {"主菜单", kNone, shell::makeMainMenu},

    // the main menu: entries 1 to 12 in its left column, 13 to 21 in its right
    {"体积计算", kMain, makeVolumeMenu},
    {"重量计算", kMain, makeWeightMenu},
    {"管子膨胀量计算", kMain, described<piping::expansionScreen, piping::expansionLayout>},
    {"流量速度转换", kMain, described<piping::flowScreen, piping::flowLayout>},
    {"万年历计算", kMain, described<tools::calendarScreen, tools::calendarLayout>},
    {"挠度计算", kMain, described<machinery::deflectionScreen, machinery::deflectionLayout>},
    {"货油加热系统计算", kMain, makeHeatingMenu},
    {"节流孔板计算", kMain, described<piping::orificeScreen, piping::orificeLayout>},
    {"绝热计算", kMain, makeInsulationMenu},
    {"支管合并管径计算", kMain, described<piping::branchScreen, piping::branchLayout>},
    {"科学计算器", kMain, tools::makeCalculatorScreen},
    {"版体信息", kNone, shell::makeAboutPage},
    {"焊接直通套管选择", kMain, described<piping::sleeveScreen, piping::sleeveLayout>},
    {"螺栓扭力计算", kMain, described<machinery::boltScreen, machinery::boltLayout>},
    {"通风风量计算", kMain, makeVentilationMenu},
    {"轴系轴径计算", kMain, described<machinery::shaftScreen, machinery::shaftLayout>},
    {"电缆托架宽度估算", kMain, described<cabling::trayWidthScreen, cabling::trayWidthLayout>},
    {"电缆框电缆筒电缆盒估算", kMain, makeCableFittingMenu},
    {"柴油机转速计算", kMain, described<machinery::engineSpeedScreen, machinery::engineSpeedLayout>},
    {"功率单位转换", kMain, described<machinery::powerUnitsScreen, machinery::powerUnitsLayout>},
    {"构件几何特性计算", kMain, makeSectionMenu},

    // the volume menu, three buttons to a row
    {"圆柱体体积计算", kVolumes, described<geometry::cylinderVolumeScreen, geometry::cylinderVolumeLayout>},
    {"圆锥体体积计算", kVolumes, described<geometry::coneVolumeScreen, geometry::coneVolumeLayout>},
    {"圆环体积计算", kVolumes, described<geometry::torusVolumeScreen, geometry::torusVolumeLayout>},
    {"圆台体积计算", kVolumes, described<geometry::frustumVolumeScreen, geometry::frustumVolumeLayout>},
    {"圆筒体积计算", kVolumes, described<geometry::tubeVolumeScreen, geometry::tubeVolumeLayout>},
    {"方形体计算", kVolumes, described<geometry::cuboidVolumeScreen, geometry::cuboidVolumeLayout>},
    {"球体体积计算", kVolumes, described<geometry::sphereVolumeScreen, geometry::sphereVolumeLayout>},
    {"球冠体积计算", kVolumes, described<geometry::capVolumeScreen, geometry::capVolumeLayout>},

    // the weight menu, four buttons to a row
    {"槽钢重量计算", kWeights, described<steel::channelScreen, steel::channelLayout>},
    {"等边角钢重量计算", kWeights, described<steel::equalAngleScreen, steel::equalAngleLayout>},
    {"不等边角钢重量计算", kWeights, described<steel::unequalAngleScreen, steel::unequalAngleLayout>},
    {"工字钢重量计算", kWeights, described<steel::iBeamScreen, steel::iBeamLayout>},
    {"普通钢板重量计算", kWeights, described<steel::plainPlateScreen, steel::plainPlateLayout>},
    {"腹板重量计算", kWeights, described<steel::webPlateScreen, steel::webPlateLayout>},
    {"直角三角板重量计算", kWeights, described<steel::trianglePlateScreen, steel::trianglePlateLayout>},
    {"圆柱体重量计算", kWeights, described<geometry::cylinderWeightScreen, geometry::cylinderWeightLayout>},
    {"圆筒重量计算", kWeights, described<geometry::tubeWeightScreen, geometry::tubeWeightLayout>},
    {"圆台重量计算", kWeights, described<geometry::frustumWeightScreen, geometry::frustumWeightLayout>},
    {"球体重量计算", kWeights, described<geometry::sphereWeightScreen, geometry::sphereWeightLayout>},
    {"球冠重量计算", kWeights, described<geometry::capWeightScreen, geometry::capWeightLayout>},
    {"球扁钢重量计算", kWeights, described<steel::bulbFlatScreen, steel::bulbFlatLayout>},
    {"矩形风道重量计算", kWeights, described<steel::ductScreen, steel::ductLayout>},
    {"方钢重量计算", kWeights, described<steel::squareBarScreen, steel::squareBarLayout>},
    {"花钢板重量计算", kWeights, described<steel::checkeredPlateScreen, steel::checkeredPlateLayout>},

    // the list menus; each of their screens returns to the main menu
    {"货油加热系统计算蒸汽", kMain, described<heating::steamHeatingScreen, heating::steamHeatingLayout>},
    {"货油加热系统计算热油", kMain, described<heating::thermalOilHeatingScreen, heating::thermalOilHeatingLayout>},
    {"管子绝热包扎计算", kMain, described<heating::pipeInsulationScreen, heating::pipeInsulationLayout>},
    {"舱柜绝热包扎计算", kMain, described<heating::tankInsulationScreen, heating::tankInsulationLayout>},
    {"机舱通风风量计算", kMain, described<ventilation::engineRoomScreen, ventilation::engineRoomLayout>},
    {"舱室通风风量计算", kMain, described<ventilation::regularCabinScreen, ventilation::regularCabinLayout>},
    {"不舱室通风风量计算", kMain, described<ventilation::irregularCabinScreen, ventilation::irregularCabinLayout>},
    {"电缆框估算", kMain, described<cabling::frameScreen, cabling::frameLayout>},
    {"电缆筒估算", kMain, described<cabling::tubeScreen, cabling::tubeLayout>},
    {"电缆盒估算", kMain, described<cabling::boxScreen, cabling::boxLayout>},
    {"T型材模数惯性计算", kMain, described<sections::tSectionScreen, sections::tSectionLayout>},
    {"槽型舱壁剖面模数惯性矩计算", kMain, described<sections::corrugationScreen, sections::corrugationLayout>},

    // reference pages, opened over the screen that asks for them
    {"常用螺纹规格", kNone, machinery::makeThreadPage},
    {"锅炉热损失", kNone, ventilation::makeBoilerLossPage},
    {"排气管热损失", kNone, ventilation::makeExhaustLossPage},
};

}  // namespace

// Returns the full table, with each entry's menu place filled in from menuPlace by its name. The
// vector is built on the first call only, as a function-local static whose initialization C++ runs
// once even with concurrent callers. It is not changed afterwards, so the returned span stays
// valid for the rest of the program, and every caller sees the same entries in the order of
// kScreens.
std::span<const ScreenEntry> screens() {
    static const std::vector<ScreenEntry> table = [] {
        // A copy, because kScreens is const and the entries' places must be written.
        std::vector<ScreenEntry> out(std::begin(kScreens), std::end(kScreens));
        // When menuPlace returns null for a name, the entry keeps the place it was given in
        // kScreens; a known name overwrites it. So the name strings here and in the menu places
        // must match byte for byte.
        for (ScreenEntry &e : out)
            if (const shell::MenuEntry *place = menuPlace(e.name)) e.entry = *place;
        return out;
    }();
    // The vector converts to a span over its elements without copying; start.cpp and the tour both
    // pass this span to installScreens.
    return table;
}

}  // namespace hanhai::app
