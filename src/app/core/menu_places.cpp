/*
 * Maps each screen that a menu lists to the entry that opens it: the menu, the control, the
 * caption and the entry's position. Submenus are listed like screens, under their own names, with
 * the main menu as their menu. One lookup after another therefore climbs from a screen up to the
 * start window. menuPath builds that climb and flattens the blanks in each caption. Lookups scan
 * the table in order and return pointers into it, valid for the whole program.
 */
#include "app/core/menu_places.h"

#include <algorithm>

namespace hanhai::app {

namespace {

// Each of these names the menu an entry sits in. Every one except the main menu's also appears as
// a screen in the main-menu rows, and that is the link menuPath climbs. No row lists the main
// menu's name as a screen, so the climb ends there.
constexpr const char *kMain = "主菜单";
constexpr const char *kVolumes = "体积计算";
constexpr const char *kWeights = "重量计算";
constexpr const char *kHeating = "货油加热系统计算";
constexpr const char *kInsulation = "绝热计算";
constexpr const char *kVentilation = "通风风量计算";
constexpr const char *kFittings = "电缆框电缆筒电缆盒估算";
constexpr const char *kSections = "构件几何特性计算";

// Each screen a menu lists: the menu, the entry's control and text, its place there.
const MenuPlace kPlaces[] = {
    // the main menu: entries 1 to 12 in its left column, 13 to 21 in its right
    {"体积计算", {kMain, "Label14", "1、体积计算", 0}},
    {"重量计算", {kMain, "Label3", "2、重量计算", 1}},
    {"管子膨胀量计算", {kMain, "Label4", "3、管子膨胀量计算", 2}},
    {"流量速度转换", {kMain, "Label5", "4、流量、速度转换计算", 3}},
    {"万年历计算", {kMain, "Label6", "5、万年历计算", 4}},
    {"挠度计算", {kMain, "Label7", "6、拉线挠度计算", 5}},
    {"货油加热系统计算", {kMain, "Label8", "7、货油加热系统计算", 6}},
    {"节流孔板计算", {kMain, "Label9", "8、节流孔板计算", 7}},
    {"绝热计算", {kMain, "Label11", "9、绝热计算", 8}},
    {"支管合并管径计算", {kMain, "Label12", "10、支管合并管径计算", 9}},
    {"科学计算器", {kMain, "Label13", "11、科学计算器", 10}},
    {"版体信息", {kMain, "Label15", "12、版本信息", 11}},
    {"焊接直通套管选择", {kMain, "Label16", "13、焊接直通套管选择", 12}},
    {"螺栓扭力计算", {kMain, "Label17", "14、螺栓扭力计算", 13}},
    {"通风风量计算", {kMain, "Label18", "15、通风风量计算", 14}},
    {"轴系轴径计算", {kMain, "Label19", "16、轴系轴径计算", 15}},
    {"电缆托架宽度估算", {kMain, "Label20", "17、电缆托架宽度估算", 16}},
    {"电缆框电缆筒电缆盒估算", {kMain, "Label21", "18、电缆框电缆筒电缆盒估算", 17}},
    {"柴油机转速计算", {kMain, "Label22", "19、柴油机转速计算", 18, true}},
    {"功率单位转换", {kMain, "Label23", "20、功率单位转换", 19, true}},
    {"构件几何特性计算", {kMain, "Label24", "21、构件几何特性计算", 20}},

    // the volume menu, three buttons to a row
    {"圆柱体体积计算", {kVolumes, "Command1", "圆柱体体积计算", 0}},
    {"圆锥体体积计算", {kVolumes, "Command2", "圆锥体体积计算", 1}},
    {"圆环体积计算", {kVolumes, "Command3", "圆环体积计算", 2}},
    {"圆台体积计算", {kVolumes, "Command7", "圆台体积计算", 3}},
    {"圆筒体积计算", {kVolumes, "Command5", "圆筒体积计算", 4}},
    {"方形体计算", {kVolumes, "Command4", "方形体体积计算", 5}},
    {"球体体积计算", {kVolumes, "Command6", "球体体积计算", 6}},
    {"球冠体积计算", {kVolumes, "Command8", "球冠体积计算", 7}},

    // the weight menu, four buttons to a row
    {"槽钢重量计算", {kWeights, "Command1", "   槽钢   重量计算", 0}},
    {"等边角钢重量计算", {kWeights, "Command2", " 等边角钢 重量计算", 1}},
    {"不等边角钢重量计算", {kWeights, "Command3", "不等边角钢 重量计算", 2}},
    {"工字钢重量计算", {kWeights, "Command4", "  工字钢  重量计算", 3}},
    {"普通钢板重量计算", {kWeights, "Command5", " 普通钢板 重量计算", 4}},
    {"腹板重量计算", {kWeights, "Command8", "   腹板   重量计算", 5}},
    {"直角三角板重量计算", {kWeights, "Command9", "直角三角板 重量计算", 6}},
    {"圆柱体重量计算", {kWeights, "Command10", "  圆柱体  重量计算", 7}},
    {"圆筒重量计算", {kWeights, "Command6", "  管 子  重量计算", 8}},
    {"圆台重量计算", {kWeights, "Command7", "  圆 台  重量计算", 9}},
    {"球体重量计算", {kWeights, "Command11", "  球 体  重量计算", 10}},
    {"球冠重量计算", {kWeights, "Command12", "  球 冠  重量计算", 11}},
    {"球扁钢重量计算", {kWeights, "Command13", " 球 扁 钢 重量计算", 12}},
    {"矩形风道重量计算", {kWeights, "Command14", " 矩形风道 重量计算", 13}},
    {"方钢重量计算", {kWeights, "Command15", "  方 钢  重量计算", 14}},
    {"花钢板重量计算", {kWeights, "Command16", "  花钢板  重量计算", 15}},

    // the list menus
    {"货油加热系统计算蒸汽", {kHeating, "Label2", "1、用蒸汽加热货油", 0}},
    {"货油加热系统计算热油", {kHeating, "Label3", "  2、用热媒油加热货油", 1}},
    {"管子绝热包扎计算", {kInsulation, "Label2", "  1、管子绝热包扎计算", 0}},
    {"舱柜绝热包扎计算", {kInsulation, "Label3", "  2、舱柜绝热包扎计算", 1}},
    {"机舱通风风量计算", {kVentilation, "Label2", "1、机舱通风风量计算", 0}},
    {"舱室通风风量计算", {kVentilation, "Label3", "2、规则舱室通风风量计算", 1}},
    {"不舱室通风风量计算", {kVentilation, "Label4", "3、不规则舱室通风风量计算", 2}},
    {"电缆框估算", {kFittings, "Label2", "1、电缆框估算--用于非水密水平贯穿电缆", 0}},
    {"电缆筒估算", {kFittings, "Label3", "2、电缆筒估算--用于水密垂直贯穿电缆", 1}},
    {"电缆盒估算", {kFittings, "Label4", "3、电缆盒估算--用于水密水平贯穿电缆", 2}},
    {"T型材模数惯性计算", {kSections, "Label2", "1、T型材连同带板的剖面模数惯性矩计算", 0}},
    {"槽型舱壁剖面模数惯性矩计算", {kSections, "Label3", "2、槽型舱壁剖面模数惯性矩计算", 1}},
};

// A caption as a path names it: its runs of blanks made one, none at its ends.
std::string plain(std::string_view caption) {
    std::string out;
    for (char c : caption) {
        // Example: "   槽钢   重量计算". The leading blanks are dropped while the output is still empty,
        // and each blank that follows another is dropped, giving "槽钢 重量计算". Only the ASCII space
        // counts; tabs and full-width spaces are kept.
        if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
        out += c;
    }
    // Runs are already one blank long, so at most one blank can remain at the end; removing it
    // leaves none at either end. A caption made only of blanks becomes an empty string.
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

}  // namespace

// A view of the static table; nothing is copied.
std::span<const MenuPlace> menuPlaces() { return kPlaces; }

const shell::MenuEntry *menuPlace(std::string_view screen) {
    // The first match wins, so a screen listed twice is found only at its earlier place.
    for (const MenuPlace &p : kPlaces)
        if (screen == p.screen) return &p.entry;
    return nullptr;
}

std::vector<std::string> menuPath(std::string_view screen) {
    std::vector<std::string> path;
    // Starts as a view of the caller's string. After the first step it views the table's static
    // menu names.
    std::string_view at = screen;
    // Each step goes up one menu; a table without loops has fewer steps than places.
    for (std::size_t step = 0; step <= std::size(kPlaces); ++step) {
        // Trace for 槽钢重量计算: its entry in the weight menu adds "槽钢 重量计算" and moves to 重量计算. That
        // name's main-menu entry adds "2、重量计算" and moves to 主菜单, which no row lists, so the loop
        // breaks.
        const shell::MenuEntry *entry = menuPlace(at);
        if (!entry) break;
        path.push_back(plain(entry->caption));
        at = entry->menu;
    }
    // For a screen that no menu lists, the first lookup fails, so the result is returned empty
    // before any start-window name is added.
    if (path.empty()) return path;
    // After the last step, `at` holds the one menu that no row lists, the start window. It is
    // pushed last, and the reversal puts it first, followed by the captions from the outermost
    // menu inward.
    path.push_back(std::string(at));
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace hanhai::app
