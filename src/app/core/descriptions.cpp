#include "app/core/descriptions.h"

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
#include "ventilation/core/ventilation_screens.h"

namespace hanhai::app {

namespace {

const Description kDescriptions[] = {
    {"圆柱体体积计算", geometry::cylinderVolumeScreen},
    {"圆锥体体积计算", geometry::coneVolumeScreen},
    {"圆环体积计算", geometry::torusVolumeScreen},
    {"方形体计算", geometry::cuboidVolumeScreen},
    {"圆筒体积计算", geometry::tubeVolumeScreen},
    {"球体体积计算", geometry::sphereVolumeScreen},
    {"圆台体积计算", geometry::frustumVolumeScreen},
    {"球冠体积计算", geometry::capVolumeScreen},

    {"圆柱体重量计算", geometry::cylinderWeightScreen},
    {"圆筒重量计算", geometry::tubeWeightScreen},
    {"圆台重量计算", geometry::frustumWeightScreen},
    {"球体重量计算", geometry::sphereWeightScreen},
    {"球冠重量计算", geometry::capWeightScreen},
    {"普通钢板重量计算", steel::plainPlateScreen},
    {"腹板重量计算", steel::webPlateScreen},
    {"直角三角板重量计算", steel::trianglePlateScreen},
    {"矩形风道重量计算", steel::ductScreen},
    {"花钢板重量计算", steel::checkeredPlateScreen},
    {"槽钢重量计算", steel::channelScreen},
    {"工字钢重量计算", steel::iBeamScreen},
    {"等边角钢重量计算", steel::equalAngleScreen},
    {"不等边角钢重量计算", steel::unequalAngleScreen},
    {"球扁钢重量计算", steel::bulbFlatScreen},
    {"方钢重量计算", steel::squareBarScreen},

    {"货油加热系统计算蒸汽", heating::steamHeatingScreen},
    {"货油加热系统计算热油", heating::thermalOilHeatingScreen},
    {"管子绝热包扎计算", heating::pipeInsulationScreen},
    {"舱柜绝热包扎计算", heating::tankInsulationScreen},

    {"螺栓扭力计算", machinery::boltScreen},
    {"轴系轴径计算", machinery::shaftScreen},
    {"柴油机转速计算", machinery::engineSpeedScreen},
    {"功率单位转换", machinery::powerUnitsScreen},
    {"挠度计算", machinery::deflectionScreen},

    {"电缆托架宽度估算", cabling::trayWidthScreen},
    {"电缆框估算", cabling::frameScreen},
    {"电缆筒估算", cabling::tubeScreen},
    {"电缆盒估算", cabling::boxScreen},

    {"万年历计算", tools::calendarScreen},

    {"管子膨胀量计算", piping::expansionScreen},
    {"流量速度转换", piping::flowScreen},
    {"支管合并管径计算", piping::branchScreen},
    {"节流孔板计算", piping::orificeScreen},
    {"焊接直通套管选择", piping::sleeveScreen},

    {"舱室通风风量计算", ventilation::regularCabinScreen},
    {"不舱室通风风量计算", ventilation::irregularCabinScreen},
    {"机舱通风风量计算", ventilation::engineRoomScreen},
    {"T型材模数惯性计算", sections::tSectionScreen},
    {"槽型舱壁剖面模数惯性矩计算", sections::corrugationScreen},
};

}  // namespace

std::span<const Description> descriptions() { return kDescriptions; }

const Description *findDescription(std::string_view name) {
    for (const Description &d : kDescriptions)
        if (name == d.name) return &d;
    return nullptr;
}

}  // namespace hanhai::app
