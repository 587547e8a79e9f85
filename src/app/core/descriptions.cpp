/*
 * Holds the table of input screens, each a name, a function that builds its screen description and
 * a one-line summary, and answers lookups over it. There are two views: the fixed array alone, and
 * a vector built once that copies the array and appends the desk calculator. Lookups compare names
 * by their characters and return pointers into storage that lives for the whole program, so
 * callers may keep them. The desk calculator is found only through the calculator lookup.
 */
#include "app/core/descriptions.h"

#include <vector>

#include "cabling/core/cabling_screens.h"
#include "geometry/core/volume_screens.h"
#include "geometry/core/weight_screens.h"
#include "heating/core/heating_screens.h"
#include "heating/core/insulation_screens.h"
#include "machinery/core/machinery_screens.h"
#include "piping/core/piping_screens.h"
#include "sections/core/section_screens.h"
#include "steel/core/steel_screens.h"
#include "tools/core/calendar_screen.h"
#include "tools/core/desk_calculator_screen.h"
#include "ventilation/core/ventilation_screens.h"

namespace hanhai::app {

namespace {

// The order here is the order that descriptions() and calculators() return. A caller that picks a
// screen by index, as the fuzzer does with its first byte modulo the count, reaches a different
// screen if entries are moved. Both lookups return the first match, so a later entry with a
// repeated name could never be found.
const Description kDescriptions[] = {
    {"圆柱体体积计算", geometry::cylinderVolumeScreen,
     "圆柱体的体积：直径 D、高度 H"},
    {"圆锥体体积计算", geometry::coneVolumeScreen,
     "圆锥体的体积：底面直径 D、高度 H"},
    {"圆环体积计算", geometry::torusVolumeScreen,
     "圆环体的体积：外半径 R、内半径 r"},
    {"方形体计算", geometry::cuboidVolumeScreen,
     "长方体的体积：边长 a、b、c"},
    {"圆筒体积计算", geometry::tubeVolumeScreen,
     "圆筒的体积：外直径 D、内直径 d、高度 H"},
    {"球体体积计算", geometry::sphereVolumeScreen,
     "球体的体积：直径 D"},
    {"圆台体积计算", geometry::frustumVolumeScreen,
     "圆台的体积：大直径 D、小直径 d、高度 H"},
    {"球冠体积计算", geometry::capVolumeScreen,
     "球冠的体积：下半径 A、高度 H"},

    {"圆柱体重量计算", geometry::cylinderWeightScreen,
     "钢制圆柱体的单件重量与总重量：直径 D、高度 H、数量 N"},
    {"圆筒重量计算", geometry::tubeWeightScreen,
     "钢制圆筒（管子）的重量：外直径 D、内直径 d、高度 H"},
    {"圆台重量计算", geometry::frustumWeightScreen,
     "钢制圆台的重量：大直径 D、小直径 d、高度 H"},
    {"球体重量计算", geometry::sphereWeightScreen,
     "钢制球体的重量：直径 D"},
    {"球冠重量计算", geometry::capWeightScreen,
     "钢制球冠的重量：下半径 A、高度 H"},
    {"普通钢板重量计算", steel::plainPlateScreen,
     "矩形钢板的单件重量与总重量：边长 a、b，厚度 c，数量 n"},
    {"腹板重量计算", steel::webPlateScreen,
     "梯形腹板（带两个圆角）的单件重量与总重量"},
    {"直角三角板重量计算", steel::trianglePlateScreen,
     "直角三角形钢板（带圆角）的单件重量与总重量"},
    {"矩形风道重量计算", steel::ductScreen,
     "矩形风道的钢板重量：宽 W、高 H、长 L、板厚 t"},
    {"花钢板重量计算", steel::checkeredPlateScreen,
     "花钢板的重量：花纹型状、厚度、长 L、宽 W、数量 N"},
    {"槽钢重量计算", steel::channelScreen,
     "槽钢的重量：按型号查每米重量，乘以长度 L 和根数 N"},
    {"工字钢重量计算", steel::iBeamScreen,
     "工字钢的重量：按型号查每米重量，乘以长度 L 和根数 N"},
    {"等边角钢重量计算", steel::equalAngleScreen,
     "等边角钢的重量：按规格查每米重量，乘以长度 L 和根数 N"},
    {"不等边角钢重量计算", steel::unequalAngleScreen,
     "不等边角钢的重量：按规格查每米重量，乘以长度 L 和根数 N"},
    {"球扁钢重量计算", steel::bulbFlatScreen,
     "球扁钢的重量：按规格查每米重量，乘以长度 L 和根数 N"},
    {"方钢重量计算", steel::squareBarScreen,
     "方钢的重量：按边长查每米重量，乘以长度 L 和根数 N"},

    {"货油加热系统计算蒸汽", heating::steamHeatingScreen,
     "用蒸汽加热货油舱：热平衡、加热盘管面积与蒸汽耗量，可导出英文计算书"},
    {"货油加热系统计算热油", heating::thermalOilHeatingScreen,
     "用热媒油加热货油舱：热平衡、加热盘管面积与热油流量，可导出英文计算书"},
    {"管子绝热包扎计算", heating::pipeInsulationScreen,
     "管子绝热包扎的厚度：导热系数、传热系数、介质温度、包扎后温度、环境温度、管子外径"},
    {"舱柜绝热包扎计算", heating::tankInsulationScreen,
     "舱柜绝热包扎的外表面温度：换热系数、包扎厚度、油温、环境温度"},

    {"螺栓扭力计算", machinery::boltScreen,
     "螺栓的计算扭力与实际选用扭力：规格 d、螺距 P、屈服强度 σs"},
    {"轴系轴径计算", machinery::shaftScreen,
     "中间轴与艉轴的基本轴径，联轴器法兰厚度和连接螺栓直径"},
    {"柴油机转速计算", machinery::engineSpeedScreen,
     "按螺旋桨特性由计算点功率求柴油机转速"},
    {"功率单位转换", machinery::powerUnitsScreen,
     "功率单位换算：KW 与 HP，KW 与 PS"},
    {"挠度计算", machinery::deflectionScreen,
     "拉线的挠度：钢丝直径 d、到端点距离 x、两端点距离 L、重锤重量 G"},

    {"电缆托架宽度估算", cabling::trayWidthScreen,
     "按各型号电缆的最大外径与根数估算电缆托架的宽度"},
    {"电缆框估算", cabling::frameScreen,
     "电缆框的面积估算值与标准号（CB/T3667.1-1995），用于非水密水平贯穿"},
    {"电缆筒估算", cabling::tubeScreen,
     "电缆筒的面积估算值与标准号（CB/T3667.1-1995），用于水密垂直贯穿"},
    {"电缆盒估算", cabling::boxScreen,
     "电缆盒的面积估算值与标准号（CB/T3667.1-1995），用于水密水平贯穿"},

    {"万年历计算", tools::calendarScreen,
     "某日期之前或之后若干天的日期，两个日期相差的天数"},

    {"管子膨胀量计算", piping::expansionScreen,
     "管子的热膨胀量：最高与最低温度、计算长度；可导出中英文计算书"},
    {"流量速度转换", piping::flowScreen,
     "管子或风道中流量与流速的相互换算"},
    {"支管合并管径计算", piping::branchScreen,
     "多根支管合并成一根总管的理论通径与选用通径"},
    {"节流孔板计算", piping::orificeScreen,
     "节流孔板：由孔径求局部压力损失，或由压力损失求节流孔径"},
    {"焊接直通套管选择", piping::sleeveScreen,
     "按无缝钢管的通径或外径选择焊接直通套管：外径、壁厚、长度、质量、标准号"},

    {"舱室通风风量计算", ventilation::regularCabinScreen,
     "规则舱室的通风风量：长、宽、层高、换气次数、风机数量"},
    {"不舱室通风风量计算", ventilation::irregularCabinScreen,
     "不规则舱室的通风风量：面积、层高、换气次数、风机数量"},
    {"机舱通风风量计算", ventilation::engineRoomScreen,
     "机舱的通风风量：主机、发电机、锅炉等设备的燃烧空气与散热所需风量"},
    {"T型材模数惯性计算", sections::tSectionScreen,
     "T型材连同带板的剖面模数与惯性矩"},
    {"槽型舱壁剖面模数惯性矩计算", sections::corrugationScreen,
     "槽型舱壁的剖面模数与惯性矩"},
};

// The descriptions, then the desk calculator.
const std::vector<Description> &allCalculators() {
    // A function-local static: the lambda runs once, on the first call, and every later call
    // returns the same vector. The span that calculators() hands out therefore stays valid for the
    // life of the program.
    static const std::vector<Description> all = [] {
        // Copies every entry of the array in its order, so the first entries of calculators() are
        // exactly descriptions().
        std::vector<Description> out(std::begin(kDescriptions), std::end(kDescriptions));
        // Pushed last, the desk calculator always sits at the index equal to the array's count,
        // one past the last description.
        out.push_back({"科学计算器", tools::deskCalculatorScreen, "科学计算器：四则运算、乘方、三角函数、对数、阶乘、排列组合与存储器"});
        return out;
    }();
    return all;
}

}  // namespace

// The span views the static array itself; no entry is copied.
std::span<const Description> descriptions() { return kDescriptions; }

const Description *findDescription(std::string_view name) {
    // A linear scan. Comparing a string_view with a C string compares the characters, not the
    // pointers. An unknown name gives null, and so does the desk calculator's name, because it is
    // not in this array.
    for (const Description &d : kDescriptions)
        if (name == d.name) return &d;
    return nullptr;
}

std::span<const Description> calculators() { return allCalculators(); }

const Description *findCalculator(std::string_view name) {
    // The same scan over the vector, so it also finds the desk calculator. The pointer it returns
    // points into the static vector, not into the array.
    for (const Description &d : allCalculators())
        if (name == d.name) return &d;
    return nullptr;
}

}  // namespace hanhai::app
