// Every screen of the suite: its name, the screen its back control reopens, how its window is
// made, and where the menus list it.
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
    shell::Screen screen = Describe();
    const shell::Layout layout = Lay(screen);
    return shell::buildScreen(std::move(screen), layout);
}

constexpr const char *kMain = "主菜单";
constexpr const char *kVolumes = "体积计算";
constexpr const char *kWeights = "重量计算";
constexpr const char *kHeating = "货油加热系统计算";
constexpr const char *kInsulation = "绝热计算";
constexpr const char *kVentilation = "通风风量计算";
constexpr const char *kFittings = "电缆框电缆筒电缆盒估算";
constexpr const char *kSections = "构件几何特性计算";
constexpr const char *kNone = "";

// Each screen: its name, the screen its back control reopens, how its window is made, and where a
// menu lists it (the menu, the entry's control and text, its place there).
const ScreenEntry kScreens[] = {
    {"主菜单", kNone, shell::makeMainMenu},

    // the main menu: entries 1 to 12 in its left column, 13 to 21 in its right
    {"体积计算", kMain, makeVolumeMenu, {kMain, "Label14", "1、体积计算", 0}},
    {"重量计算", kMain, makeWeightMenu, {kMain, "Label3", "2、重量计算", 1}},
    {"管子膨胀量计算", kMain, described<piping::expansionScreen, piping::expansionLayout>, {kMain, "Label4", "3、管子膨胀量计算", 2}},
    {"流量速度转换", kMain, described<piping::flowScreen, piping::flowLayout>, {kMain, "Label5", "4、流量、速度转换计算", 3}},
    {"万年历计算", kMain, described<tools::calendarScreen, tools::calendarLayout>, {kMain, "Label6", "5、万年历计算", 4}},
    {"挠度计算", kMain, described<machinery::deflectionScreen, machinery::deflectionLayout>, {kMain, "Label7", "6、拉线挠度计算", 5}},
    {"货油加热系统计算", kMain, makeHeatingMenu, {kMain, "Label8", "7、货油加热系统计算", 6}},
    {"节流孔板计算", kMain, described<piping::orificeScreen, piping::orificeLayout>, {kMain, "Label9", "8、节流孔板计算", 7}},
    {"绝热计算", kMain, makeInsulationMenu, {kMain, "Label11", "9、绝热计算", 8}},
    {"支管合并管径计算", kMain, described<piping::branchScreen, piping::branchLayout>, {kMain, "Label12", "10、支管合并管径计算", 9}},
    {"科学计算器", kMain, tools::makeCalculatorScreen, {kMain, "Label13", "11、科学计算器", 10}},
    {"版体信息", kNone, shell::makeAboutPage, {kMain, "Label15", "12、版本信息", 11}},
    {"焊接直通套管选择", kMain, described<piping::sleeveScreen, piping::sleeveLayout>, {kMain, "Label16", "13、焊接直通套管选择", 12}},
    {"螺栓扭力计算", kMain, described<machinery::boltScreen, machinery::boltLayout>, {kMain, "Label17", "14、螺栓扭力计算", 13}},
    {"通风风量计算", kMain, makeVentilationMenu, {kMain, "Label18", "15、通风风量计算", 14}},
    {"轴系轴径计算", kMain, described<machinery::shaftScreen, machinery::shaftLayout>, {kMain, "Label19", "16、轴系轴径计算", 15}},
    {"电缆托架宽度估算", kMain, described<cabling::trayWidthScreen, cabling::trayWidthLayout>, {kMain, "Label20", "17、电缆托架宽度估算", 16}},
    {"电缆框电缆筒电缆盒估算", kMain, makeCableFittingMenu, {kMain, "Label21", "18、电缆框电缆筒电缆盒估算", 17}},
    {"柴油机转速计算", kMain, described<machinery::engineSpeedScreen, machinery::engineSpeedLayout>, {kMain, "Label22", "19、柴油机转速计算", 18, true}},
    {"功率单位转换", kMain, described<machinery::powerUnitsScreen, machinery::powerUnitsLayout>, {kMain, "Label23", "20、功率单位转换", 19, true}},
    {"构件几何特性计算", kMain, makeSectionMenu, {kMain, "Label24", "21、构件几何特性计算", 20}},

    // the volume menu, three buttons to a row
    {"圆柱体体积计算", kVolumes, described<geometry::cylinderVolumeScreen, geometry::cylinderVolumeLayout>, {kVolumes, "Command1", "圆柱体体积计算", 0}},
    {"圆锥体体积计算", kVolumes, described<geometry::coneVolumeScreen, geometry::coneVolumeLayout>, {kVolumes, "Command2", "圆锥体体积计算", 1}},
    {"圆环体积计算", kVolumes, described<geometry::torusVolumeScreen, geometry::torusVolumeLayout>, {kVolumes, "Command3", "圆环体积计算", 2}},
    {"圆台体积计算", kVolumes, described<geometry::frustumVolumeScreen, geometry::frustumVolumeLayout>, {kVolumes, "Command7", "圆台体积计算", 3}},
    {"圆筒体积计算", kVolumes, described<geometry::tubeVolumeScreen, geometry::tubeVolumeLayout>, {kVolumes, "Command5", "圆筒体积计算", 4}},
    {"方形体计算", kVolumes, described<geometry::cuboidVolumeScreen, geometry::cuboidVolumeLayout>, {kVolumes, "Command4", "方形体体积计算", 5}},
    {"球体体积计算", kVolumes, described<geometry::sphereVolumeScreen, geometry::sphereVolumeLayout>, {kVolumes, "Command6", "球体体积计算", 6}},
    {"球冠体积计算", kVolumes, described<geometry::capVolumeScreen, geometry::capVolumeLayout>, {kVolumes, "Command8", "球冠体积计算", 7}},

    // the weight menu, four buttons to a row
    {"槽钢重量计算", kWeights, described<steel::channelScreen, steel::channelLayout>, {kWeights, "Command1", "   槽钢   重量计算", 0}},
    {"等边角钢重量计算", kWeights, described<steel::equalAngleScreen, steel::equalAngleLayout>, {kWeights, "Command2", " 等边角钢 重量计算", 1}},
    {"不等边角钢重量计算", kWeights, described<steel::unequalAngleScreen, steel::unequalAngleLayout>, {kWeights, "Command3", "不等边角钢 重量计算", 2}},
    {"工字钢重量计算", kWeights, described<steel::iBeamScreen, steel::iBeamLayout>, {kWeights, "Command4", "  工字钢  重量计算", 3}},
    {"普通钢板重量计算", kWeights, described<steel::plainPlateScreen, steel::plainPlateLayout>, {kWeights, "Command5", " 普通钢板 重量计算", 4}},
    {"腹板重量计算", kWeights, described<steel::webPlateScreen, steel::webPlateLayout>, {kWeights, "Command8", "   腹板   重量计算", 5}},
    {"直角三角板重量计算", kWeights, described<steel::trianglePlateScreen, steel::trianglePlateLayout>, {kWeights, "Command9", "直角三角板 重量计算", 6}},
    {"圆柱体重量计算", kWeights, described<geometry::cylinderWeightScreen, geometry::cylinderWeightLayout>, {kWeights, "Command10", "  圆柱体  重量计算", 7}},
    {"圆筒重量计算", kWeights, described<geometry::tubeWeightScreen, geometry::tubeWeightLayout>, {kWeights, "Command6", "  管 子  重量计算", 8}},
    {"圆台重量计算", kWeights, described<geometry::frustumWeightScreen, geometry::frustumWeightLayout>, {kWeights, "Command7", "  圆 台  重量计算", 9}},
    {"球体重量计算", kWeights, described<geometry::sphereWeightScreen, geometry::sphereWeightLayout>, {kWeights, "Command11", "  球 体  重量计算", 10}},
    {"球冠重量计算", kWeights, described<geometry::capWeightScreen, geometry::capWeightLayout>, {kWeights, "Command12", "  球 冠  重量计算", 11}},
    {"球扁钢重量计算", kWeights, described<steel::bulbFlatScreen, steel::bulbFlatLayout>, {kWeights, "Command13", " 球 扁 钢 重量计算", 12}},
    {"矩形风道重量计算", kWeights, described<steel::ductScreen, steel::ductLayout>, {kWeights, "Command14", " 矩形风道 重量计算", 13}},
    {"方钢重量计算", kWeights, described<steel::squareBarScreen, steel::squareBarLayout>, {kWeights, "Command15", "  方 钢  重量计算", 14}},
    {"花钢板重量计算", kWeights, described<steel::checkeredPlateScreen, steel::checkeredPlateLayout>, {kWeights, "Command16", "  花钢板  重量计算", 15}},

    // the list menus; each of their screens returns to the main menu
    {"货油加热系统计算蒸汽", kMain, described<heating::steamHeatingScreen, heating::steamHeatingLayout>, {kHeating, "Label2", "1、用蒸汽加热货油", 0}},
    {"货油加热系统计算热油", kMain, described<heating::thermalOilHeatingScreen, heating::thermalOilHeatingLayout>, {kHeating, "Label3", "  2、用热媒油加热货油", 1}},
    {"管子绝热包扎计算", kMain, described<heating::pipeInsulationScreen, heating::pipeInsulationLayout>, {kInsulation, "Label2", "  1、管子绝热包扎计算", 0}},
    {"舱柜绝热包扎计算", kMain, described<heating::tankInsulationScreen, heating::tankInsulationLayout>, {kInsulation, "Label3", "  2、舱柜绝热包扎计算", 1}},
    {"机舱通风风量计算", kMain, described<ventilation::engineRoomScreen, ventilation::engineRoomLayout>, {kVentilation, "Label2", "1、机舱通风风量计算", 0}},
    {"舱室通风风量计算", kMain, described<ventilation::regularCabinScreen, ventilation::regularCabinLayout>, {kVentilation, "Label3", "2、规则舱室通风风量计算", 1}},
    {"不舱室通风风量计算", kMain, described<ventilation::irregularCabinScreen, ventilation::irregularCabinLayout>, {kVentilation, "Label4", "3、不规则舱室通风风量计算", 2}},
    {"电缆框估算", kMain, described<cabling::frameScreen, cabling::frameLayout>, {kFittings, "Label2", "1、电缆框估算--用于非水密水平贯穿电缆", 0}},
    {"电缆筒估算", kMain, described<cabling::tubeScreen, cabling::tubeLayout>, {kFittings, "Label3", "2、电缆筒估算--用于水密垂直贯穿电缆", 1}},
    {"电缆盒估算", kMain, described<cabling::boxScreen, cabling::boxLayout>, {kFittings, "Label4", "3、电缆盒估算--用于水密水平贯穿电缆", 2}},
    {"T型材模数惯性计算", kMain, described<sections::tSectionScreen, sections::tSectionLayout>, {kSections, "Label2", "1、T型材连同带板的剖面模数惯性矩计算", 0}},
    {"槽型舱壁剖面模数惯性矩计算", kMain, described<sections::corrugationScreen, sections::corrugationLayout>, {kSections, "Label3", "2、槽型舱壁剖面模数惯性矩计算", 1}},

    // reference pages, opened over the screen that asks for them
    {"常用螺纹规格", kNone, machinery::makeThreadPage},
    {"锅炉热损失", kNone, ventilation::makeBoilerLossPage},
    {"排气管热损失", kNone, ventilation::makeExhaustLossPage},
};

}  // namespace

std::span<const ScreenEntry> screens() { return kScreens; }

}  // namespace hanhai::app
