/*
 * Builds the seven sub-menu windows that the screen table lists under the main menu: two picture
 * menus, for volumes and weights, and five list menus. Each function is a single call into the
 * shell's menu builders. It passes only the window title and the menu's own look and texts; no
 * screen is named here.
 */
#include "app/menus.h"

#include "shell/ui/look.h"
#include "shell/ui/menus.h"

namespace hanhai::app {

using shell::ListMenuText;
namespace look = shell::look;

QWidget *makeVolumeMenu() {
    // Waterside scenery with 3 buttons to a row, matching the table's note on the volume menu;
    // unlike the weight menu, it passes no heading or instruction text.
    return shell::makePictureMenu(QStringLiteral("体积计算"), {shell::Scenery::Waterside, 3, look::kVolumeBackground});
}

QWidget *makeWeightMenu() {
    // Blossom scenery with 4 buttons to a row, plus a heading and an instruction line.
    return shell::makePictureMenu(QStringLiteral("重量计算"),
                                  {shell::Scenery::Blossom, 4, look::kWeightBackground, QStringLiteral("重量计算"),
                                   QStringLiteral("说明：请选择要计算的项目，鼠标点击及可进入。")});
}

QWidget *makeHeatingMenu() {
    // The only list menu given notes: four numbered lines after the heading, prompt and hint.
    return shell::makeListMenu(
        QStringLiteral("货油加热系统计算"),
        ListMenuText{
            QStringLiteral("货油加热系统计算"), QStringLiteral("请选择加热工质："), QStringLiteral("用鼠标选择加热工质，点击及可进入相应的计算界面"),
            {QStringLiteral("1、公式及相关参数参考人民交通出版社《轮机工程手册》下   ，第1253页、第1254页，及中国船舶工业总公司出版的《    船舶设计手机》-轮机分册第265-266页，第328-331页。"),
             QStringLiteral("2、计算程序表框中红色的输入值为常用推荐值，根据计算的    实际情况，可以修改。"),
             QStringLiteral("3、如果要导出至EXCEL，必须用英文填写好船名和油舱名。"),
             QStringLiteral("4、程序中允许不填写与计算无关的参数，如：程序中设有4    个邻舱，如果与计算无关的邻舱，其参数可以不填写。")}});
}

QWidget *makeInsulationMenu() {
    return shell::makeListMenu(QStringLiteral("绝热计算"), ListMenuText{QStringLiteral("绝   热   计   算"), QStringLiteral("请选择计算类型："),
                                                                   QStringLiteral("用鼠标选择计算类型，点击及可进入相应的计算界面")});
}

QWidget *makeVentilationMenu() {
    return shell::makeListMenu(QStringLiteral("通风风量计算"), ListMenuText{QStringLiteral("通风风量计算"), QStringLiteral("请选择通风计算类型："),
                                                                       QStringLiteral("用鼠标选择类型，点击及可进入相应的计算界面")});
}

QWidget *makeCableFittingMenu() {
    return shell::makeListMenu(QStringLiteral("电缆框电缆筒电缆盒估算"),
                               ListMenuText{QStringLiteral("电缆框电缆筒电缆盒估算"), QStringLiteral("请选择计算类型："),
                                            QStringLiteral("用鼠标选择类型，点击及可进入相应的计算界面")});
}

QWidget *makeSectionMenu() {
    // An empty QString stands where the other list menus give their hint line.
    return shell::makeListMenu(QStringLiteral("构件几何特性计算"),
                               ListMenuText{QStringLiteral("构件几何特性计算"), QStringLiteral("请选择计算类型："), QString()});
}

}  // namespace hanhai::app
