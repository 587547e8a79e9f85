// How rows of caption, field and unit look.
#pragma once

#include <QFont>

namespace hanhai::shell {

// How rows look: the fonts, the width of the fields and whether captions stand on a shaded band.
struct RowStyle {
    QFont caption;
    QFont field;
    QFont unit;
    int fieldWidth = 150;
    int fieldHeight = 0;  // 0: as the font needs
    bool shadedCaption = false;  // light orange behind a centred caption
    bool choiceBelowCaption = false;  // a list stands under its caption, across the row
    bool captionAbove = false;  // every field's caption stands over it
    bool plainUnits = false;    // units are plain words, with no raised figures to mark up
    int spacing = 8;
};
RowStyle inputRowStyle();   // the usual input rows
RowStyle resultRowStyle();  // the usual result rows

}  // namespace hanhai::shell
