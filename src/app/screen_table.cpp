// Every screen of the suite: its name, the screen its back control reopens, and how its
// window is made. A screen that is not built yet has no maker, and the menus leave it inert.
#include "app/screens.h"
#include "cabling/ui/cabling_screens.h"
#include "geometry/core/volume_screens.h"
#include "geometry/core/weight_screens.h"
#include "geometry/ui/volume_screens.h"
#include "geometry/ui/weight_screens.h"
#include "heating/ui/heating_screens.h"
#include "heating/ui/insulation_screens.h"
#include "machinery/ui/bolt_screen.h"
#include "machinery/ui/shaft_screen.h"
#include "machinery/ui/thread_page.h"
#include "machinery/ui/deflection_screen.h"
#include "machinery/ui/engine_speed_screen.h"
#include "machinery/ui/power_units_screen.h"
#include "piping/ui/branch_screen.h"
#include "piping/ui/expansion_screen.h"
#include "piping/ui/orifice_screen.h"
#include "piping/ui/flow_screen.h"
#include "piping/ui/sleeve_screen.h"
#include "sections/core/section_screens.h"
#include "sections/ui/section_screens.h"
#include "shell/ui/kit.h"
#include "shell/ui/info_pages.h"
#include "shell/ui/menus.h"
#include "steel/core/steel_screens.h"
#include "steel/ui/steel_screens.h"
#include "tools/ui/calculator_screen.h"
#include "tools/ui/calendar_screen.h"
#include "ventilation/core/ventilation_screens.h"
#include "ventilation/ui/engine_room_screen.h"
#include "ventilation/ui/cabin_screens.h"
#include "ventilation/ui/heat_loss_pages.h"

namespace hanhai::app {

namespace {

using namespace shell;

// A described screen's window: its description laid out.
template <shell::Screen (*Describe)(), shell::Layout (*Lay)(const shell::Screen &)>
QWidget *described() {
    shell::Screen screen = Describe();
    const shell::Layout layout = Lay(screen);
    return shell::buildScreen(std::move(screen), layout);
}

constexpr const char *kMain = "主菜单";
constexpr const char *kVolumes = "体积计算";
constexpr const char *kWeights = "重量计算";
constexpr const char *kNone = "";

const ScreenEntry kScreens[] = {
    // menus
    {"主菜单", kNone, makeMainMenu},
    {"体积计算", kMain, makeVolumeMenu},
    {"重量计算", kMain, makeWeightMenu},
    {"货油加热系统计算", kMain, makeHeatingMenu},
    {"绝热计算", kMain, makeInsulationMenu},
    {"通风风量计算", kMain, makeVentilationMenu},
    {"电缆框电缆筒电缆盒估算", kMain, makeCableFittingMenu},
    {"构件几何特性计算", kMain, makeSectionMenu},

    // volumes
    {"圆柱体体积计算", kVolumes, described<geometry::cylinderVolumeScreen, geometry::cylinderVolumeLayout>},
    {"圆锥体体积计算", kVolumes, described<geometry::coneVolumeScreen, geometry::coneVolumeLayout>},
    {"圆环体积计算", kVolumes, described<geometry::torusVolumeScreen, geometry::torusVolumeLayout>},
    {"方形体计算", kVolumes, described<geometry::cuboidVolumeScreen, geometry::cuboidVolumeLayout>},
    {"圆筒体积计算", kVolumes, described<geometry::tubeVolumeScreen, geometry::tubeVolumeLayout>},
    {"球体体积计算", kVolumes, described<geometry::sphereVolumeScreen, geometry::sphereVolumeLayout>},
    {"圆台体积计算", kVolumes, described<geometry::frustumVolumeScreen, geometry::frustumVolumeLayout>},
    {"球冠体积计算", kVolumes, described<geometry::capVolumeScreen, geometry::capVolumeLayout>},

    // weights
    {"圆柱体重量计算", kWeights, described<geometry::cylinderWeightScreen, geometry::cylinderWeightLayout>},
    {"圆筒重量计算", kWeights, described<geometry::tubeWeightScreen, geometry::tubeWeightLayout>},
    {"圆台重量计算", kWeights, described<geometry::frustumWeightScreen, geometry::frustumWeightLayout>},
    {"球体重量计算", kWeights, described<geometry::sphereWeightScreen, geometry::sphereWeightLayout>},
    {"球冠重量计算", kWeights, described<geometry::capWeightScreen, geometry::capWeightLayout>},
    {"普通钢板重量计算", kWeights, described<steel::plainPlateScreen, steel::plainPlateLayout>},
    {"腹板重量计算", kWeights, described<steel::webPlateScreen, steel::webPlateLayout>},
    {"直角三角板重量计算", kWeights, described<steel::trianglePlateScreen, steel::trianglePlateLayout>},
    {"矩形风道重量计算", kWeights, described<steel::ductScreen, steel::ductLayout>},
    {"花钢板重量计算", kWeights, described<steel::checkeredPlateScreen, steel::checkeredPlateLayout>},
    {"槽钢重量计算", kWeights, described<steel::channelScreen, steel::channelLayout>},
    {"工字钢重量计算", kWeights, described<steel::iBeamScreen, steel::iBeamLayout>},
    {"等边角钢重量计算", kWeights, described<steel::equalAngleScreen, steel::equalAngleLayout>},
    {"不等边角钢重量计算", kWeights, described<steel::unequalAngleScreen, steel::unequalAngleLayout>},
    {"球扁钢重量计算", kWeights, described<steel::bulbFlatScreen, steel::bulbFlatLayout>},
    {"方钢重量计算", kWeights, described<steel::squareBarScreen, steel::squareBarLayout>},

    // information and reference pages
    {"版体信息", kNone, makeAboutPage},
    {"常用螺纹规格", kNone, machinery::makeThreadPage},
    {"锅炉热损失", kNone, ventilation::makeBoilerLossPage},
    {"排气管热损失", kNone, ventilation::makeExhaustLossPage},

    // the other calculators and desk tools, all returning to the main menu
    {"管子膨胀量计算", kMain, piping::makeExpansionScreen},
    {"流量速度转换", kMain, piping::makeFlowScreen},
    {"支管合并管径计算", kMain, piping::makeBranchScreen},
    {"节流孔板计算", kMain, piping::makeOrificeScreen},
    {"焊接直通套管选择", kMain, piping::makeSleeveScreen},
    {"货油加热系统计算蒸汽", kMain, heating::makeSteamHeatingScreen},
    {"货油加热系统计算热油", kMain, heating::makeThermalOilHeatingScreen},
    {"管子绝热包扎计算", kMain, heating::makePipeInsulationScreen},
    {"舱柜绝热包扎计算", kMain, heating::makeTankInsulationScreen},
    {"舱室通风风量计算", kMain, described<ventilation::regularCabinScreen, ventilation::regularCabinLayout>},
    {"不舱室通风风量计算", kMain, described<ventilation::irregularCabinScreen, ventilation::irregularCabinLayout>},
    {"机舱通风风量计算", kMain, described<ventilation::engineRoomScreen, ventilation::engineRoomLayout>},
    {"螺栓扭力计算", kMain, machinery::makeBoltScreen},
    {"轴系轴径计算", kMain, machinery::makeShaftScreen},
    {"柴油机转速计算", kMain, machinery::makeEngineSpeedScreen},
    {"功率单位转换", kMain, machinery::makePowerUnitsScreen},
    {"挠度计算", kMain, machinery::makeDeflectionScreen},
    {"电缆托架宽度估算", kMain, cabling::makeTrayWidthScreen},
    {"电缆框估算", kMain, cabling::makeFrameScreen},
    {"电缆筒估算", kMain, cabling::makeTubeScreen},
    {"电缆盒估算", kMain, cabling::makeBoxScreen},
    {"T型材模数惯性计算", kMain, described<sections::tSectionScreen, sections::tSectionLayout>},
    {"槽型舱壁剖面模数惯性矩计算", kMain, described<sections::corrugationScreen, sections::corrugationLayout>},
    {"万年历计算", kMain, tools::makeCalendarScreen},
    {"科学计算器", kMain, tools::makeCalculatorScreen},
};

}  // namespace

std::span<const ScreenEntry> screens() { return kScreens; }

}  // namespace hanhai::app
