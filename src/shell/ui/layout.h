// How a screen's controls stand in its window, as data: a tree of columns, rows, frames and
// groups of rows that names the controls of the screen's description. The kit makes every
// control from the description where the layout places it; a layout holds no caption, unit,
// message or computation of its own, only how things look and where they stand.
#pragma once

#include <QColor>
#include <QFont>
#include <QMargins>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "shell/core/screen.h"
#include "shell/ui/row_style.h"
#include "shell/ui/sketch.h"
#include "shell/ui/window.h"

class QLayout;
class QWidget;

namespace hanhai::shell {

class ScreenView;


namespace layout {

struct Node;
using Nodes = std::vector<Node>;

// One piece of a window: a box of pieces, a group of rows, a frame, a control, a text ...
struct Node {
    enum class Kind {
        Column,       // pieces one above the other
        Line,         // pieces side by side
        Grid,         // pieces in the cells of a grid
        Rows,         // rows of caption, field, unit and hint, for the named controls
        Frame,        // a captioned frame around a piece
        Control,      // a control of the description, alone: a button, a link, a list, a field
        Text,         // a text that does not change
        Stretch,
        Space,
        Drawing,      // a drawing painted in code
        Places,       // the decimal-places group
        BackAndExit,  // the back button on the left, the exit button on the right
        Custom,       // a piece the screen makes itself
    };
    Kind kind = Kind::Column;

    // Where it stands in the box or grid that holds it.
    int stretch = 0;
    Qt::Alignment alignment = {};
    int row = 0, column = 0, rowSpan = 1, columnSpan = 1;  // in a grid

    // Boxes, grids and rows.
    std::vector<Node> children;  // Column, Line, Grid; Frame: its one piece
    int spacing = -1;                 // between pieces (grids and rows: horizontal)
    int verticalSpacing = -1;         // grids and rows
    std::optional<QMargins> margins;
    std::vector<std::pair<int, int>> columnWidths;    // least widths of grid columns
    std::vector<std::pair<int, int>> columnStretches;
    std::vector<std::pair<int, int>> rowHeights;      // least heights of grid rows

    // Rows.
    QStringList controls;
    RowStyle style;
    int columns = 1;           // side by side, filled top down
    bool captionsRight = false;  // captions flush right, so that their fields line up
    QStringList captionsAbove;   // controls whose caption stands over the field
    std::vector<std::pair<QString, QString>> hints;  // a remark beside a control's row

    // Frames, controls and texts.
    QString name;  // the control's name; a frame's or text's own name where it has one
    QString text;  // a frame's title; a text's words
    std::optional<QFont> font;
    QColor colour;
    Qt::Alignment textAlignment = {};
    bool wrap = false;
    bool tip = false;           // a text the screen writes is its own tooltip too
    int width = 0, height = 0;  // fixed size where not 0
    int minimumWidth = 0;
    QSize least;                // a drawing's least size
    bool keepPlace = false;     // keeps its room while hidden (rows: every piece of every row)

    DrawingFn drawing = nullptr;

    // Rows and controls: a finishing touch on each field made (a colour, a width), never a text.
    std::function<void(QWidget *field, const Control &control)> dress;

    // Custom: makes the piece, returning the widget or the layout to place.
    std::function<QWidget *(ScreenView &, QWidget *parent)> makeWidget;
    std::function<QLayout *(ScreenView &, QWidget *parent)> makeLayout;

    // Modifiers, each returning the node for chaining.
    Node stretched(int s = 1) && { stretch = s; return std::move(*this); }
    Node aligned(Qt::Alignment a) && { alignment = a; return std::move(*this); }
    Node at(int r, int c, int rs = 1, int cs = 1) && {
        row = r, column = c, rowSpan = rs, columnSpan = cs;
        return std::move(*this);
    }
    Node spaced(int s) && { spacing = s; return std::move(*this); }
    Node spacedVertically(int s) && { verticalSpacing = s; return std::move(*this); }
    Node withMargins(QMargins m) && { margins = m; return std::move(*this); }
    Node columnWidth(int c, int w) && { columnWidths.emplace_back(c, w); return std::move(*this); }
    Node columnStretch(int c, int s) && { columnStretches.emplace_back(c, s); return std::move(*this); }
    Node rowHeight(int r, int h) && { rowHeights.emplace_back(r, h); return std::move(*this); }
    Node inColumns(int n) && { columns = n; return std::move(*this); }
    Node captionsFlushRight() && { captionsRight = true; return std::move(*this); }
    Node withFont(QFont f) && { font = std::move(f); return std::move(*this); }
    Node coloured(QColor c) && { colour = c; return std::move(*this); }
    Node wrapped() && { wrap = true; return std::move(*this); }
    Node fixedWidth(int w) && { width = w; return std::move(*this); }
    Node fixedHeight(int h) && { height = h; return std::move(*this); }
    Node atLeastWide(int w) && { minimumWidth = w; return std::move(*this); }
    Node keepingPlace() && { keepPlace = true; return std::move(*this); }
    Node textAligned(Qt::Alignment a) && { textAlignment = a; return std::move(*this); }
    Node withTip() && { tip = true; return std::move(*this); }
    Node captionAbove(QString c) && { captionsAbove << std::move(c); return std::move(*this); }
    Node hint(QString c, QString words) && { hints.emplace_back(std::move(c), std::move(words)); return std::move(*this); }
    Node with(Node cell) && { children.push_back(std::move(cell)); return std::move(*this); }
    Node dressed(std::function<void(QWidget *, const Control &)> d) && { dress = std::move(d); return std::move(*this); }
};

Node column(Nodes pieces, int spacing = -1);
Node line(Nodes pieces, int spacing = -1);
Node grid(Nodes cells);  // each cell placed with .at()
Node rows(QStringList controls, RowStyle style);
Node frame(QString name, QString title, Node piece);
Node control(QString name);
Node text(QString name, QString words, QFont font, QColor colour = QColor());
Node stretch(int factor = 1);
Node space(int pixels);
Node drawing(DrawingFn paint, QSize least = {});
Node places(QString caption);
Node backAndExit(QString back, QString exit);
Node custom(std::function<QWidget *(ScreenView &, QWidget *parent)> make);
Node customLayout(std::function<QLayout *(ScreenView &, QWidget *parent)> make);

// The frame "说明" and its lines, as the calculators show their notes.
Node note(QString frameName, QString labelName, QStringList lines, QString title = QStringLiteral("说明"));

}  // namespace layout

// A whole window: the title on top of the main column, the pieces under it, and the window's
// own settings.
struct Layout {
    QColor background;
    layout::Nodes body;  // under the title
    int spacing = 10;
    QMargins margins{18, 12, 18, 14};
    double titlePoints = 21.75;
    bool titled = true;  // the title Label1 stands at the top
    QSize least = kStandardWindow;
    QString focus;          // the control the window opens in, where not the first of its tab order
    QString styleSheet;
    // Looks the window takes on after it is built, and after each press (colours that follow
    // what is shown, a hover scheme, a clock): never a text or a message.
    std::function<void(ScreenView &)> built;
    std::function<void(ScreenView &)> pressed;
};

}  // namespace hanhai::shell
