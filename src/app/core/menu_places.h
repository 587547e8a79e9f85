// Where the menus list every screen they open: the one table the menus are built from (through
// the program's screen table) and every other way into a screen reads.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shell/core/menu.h"

namespace hanhai::app {

struct MenuPlace {
    const char *screen;
    shell::MenuEntry entry;
};

std::span<const MenuPlace> menuPlaces();
// Where a menu lists the screen; null where none does.
const shell::MenuEntry *menuPlace(std::string_view screen);
// The way to a screen from the start window: the start window's name, then the text of each
// entry chosen, its runs of blanks made one ({"主菜单", "2、重量计算", "槽钢 重量计算"}).
// Empty for a screen no menu lists.
std::vector<std::string> menuPath(std::string_view screen);

}  // namespace hanhai::app
