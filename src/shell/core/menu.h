// Where a menu lists a screen: plain data, read by the menus that are built from it and by every
// other way into a screen that names the path to it.
#pragma once

namespace hanhai::shell {

struct MenuEntry {
    const char *menu = "";     // the menu that lists it; empty where none does
    const char *control = "";  // the entry's control in that menu: "Label14", "Command1"
    const char *caption = "";  // the entry's text
    int order = 0;             // its place among the menu's entries, from 0; a picture menu fills
                               // its rows from left to right
    bool menuStays = false;    // the menu stays open behind the screen it opens
};

}  // namespace hanhai::shell
