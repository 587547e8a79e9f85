// The main menu, and the two kinds of sub-menu: pictures of buttons and lists of entries. Every
// menu lists the screens the screen table places in it, in their order.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

class QWidget;

namespace hanhai::shell {

QWidget *makeMainMenu();

// A menu of large buttons over a painted scene, its name written across the top.
enum class Scenery { Waterside, Blossom };
struct PictureMenuLook {
    Scenery scenery;
    int columns;     // buttons in a row
    QColor buttons;  // their colour
    QString noteTitle, note;  // a note under the buttons, if any
};
QWidget *makePictureMenu(const QString &name, const PictureMenuLook &look);

// A light orange menu listing its entries as labels in a frame, with notes below.
struct ListMenuText {
    QString title;   // Label1
    QString prompt;  // the frame's title
    QString note;    // the first note, if any
    QStringList secondNote = {};
};
QWidget *makeListMenu(const QString &name, const ListMenuText &text);

// The address the main menu's logo opens.
inline constexpr const char *kHomePage = "https://hanhai.example/";

}  // namespace hanhai::shell
