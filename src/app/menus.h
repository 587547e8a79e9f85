// The seven sub-menus of the suite, each a picture or a list of the screens the table places in it.
#pragma once

class QWidget;

namespace hanhai::app {

QWidget *makeVolumeMenu();        // 体积计算
QWidget *makeWeightMenu();        // 重量计算
QWidget *makeHeatingMenu();       // 货油加热系统计算
QWidget *makeInsulationMenu();    // 绝热计算
QWidget *makeVentilationMenu();   // 通风风量计算
QWidget *makeCableFittingMenu();  // 电缆框电缆筒电缆盒估算
QWidget *makeSectionMenu();       // 构件几何特性计算

}  // namespace hanhai::app
