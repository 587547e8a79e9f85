/*
 * Turns a screen's description into widgets wired to a ScreenView. The layout:: functions build a
 * tree of nodes, and Builder walks it: it makes each box, grid, frame, caption row and control,
 * enrols every named widget with the view, and connects edits and presses back to the view.
 * ScreenView then carries out the screen's answers: press() dispatches on a control's action,
 * run() reads the form, carries out the steps and records the calculation, and inputEdited() greys
 * results that no longer match their inputs. buildScreen builds the body, chains the tab order,
 * fixes the size, and only then carries out the loading answer.
 */
#include "shell/ui/kit.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QVariant>

#include <algorithm>
#include <variant>

#include "report/core/calculation_sheet.h"
#include "report/ui/export.h"
#include "shell/ui/click_label.h"
#include "shell/ui/date_field.h"
#include "shell/ui/hover.h"
#include "shell/ui/info_pages.h"
#include "shell/ui/look.h"
#include "shell/ui/places_group.h"
#include "shell/ui/record_window.h"
#include "shell/ui/session_record.h"

namespace hanhai::shell {

// With choiceBelowCaption set, row() gives a drop-down its own line under its caption, spanning
// three columns. Shading applies to every caption but a result's.
RowStyle inputRowStyle() {
    RowStyle s;
    s.caption = s.unit = look::song(12);
    s.field = look::song(14.25);
    s.fieldWidth = 150;
    s.shadedCaption = true;
    s.choiceBelowCaption = true;
    return s;
}

// Result rows keep captions unshaded and drop-downs beside their caption, with a wider field than
// input rows.
RowStyle resultRowStyle() {
    RowStyle s;
    s.caption = look::song(15, true);
    s.field = look::song(15);
    s.unit = look::song(12);
    s.fieldWidth = 170;
    return s;
}

namespace layout {

// A negative spacing keeps Qt's default, because make() sets the spacing only when it is zero or
// more.
Node column(Nodes pieces, int spacing) {
    Node n;
    n.kind = Node::Kind::Column;
    n.children = std::move(pieces);
    n.spacing = spacing;
    return n;
}

// A line is a column laid out horizontally; every other field is the same.
Node line(Nodes pieces, int spacing) {
    Node n = column(std::move(pieces), spacing);
    n.kind = Node::Kind::Line;
    return n;
}

// Made through column() with its default spacing. Each cell places itself by its own row, column
// and spans.
Node grid(Nodes cells) {
    Node n = column(std::move(cells));
    n.kind = Node::Kind::Grid;
    return n;
}

Node rows(QStringList controls, RowStyle style) {
    Node n;
    n.kind = Node::Kind::Rows;
    n.controls = std::move(controls);
    n.style = std::move(style);
    return n;
}

// The single piece is the frame's only child, and frame() makes only the first child.
Node frame(QString name, QString title, Node piece) {
    Node n;
    n.kind = Node::Kind::Frame;
    n.name = std::move(name);
    n.text = std::move(title);
    n.children.push_back(std::move(piece));
    return n;
}

// The control is looked up in the description at build time. An unknown name warns and yields no
// widget.
Node control(QString name) {
    Node n;
    n.kind = Node::Kind::Control;
    n.name = std::move(name);
    return n;
}

Node text(QString name, QString words, QFont font, QColor colour) {
    Node n;
    n.kind = Node::Kind::Text;
    n.name = std::move(name);
    n.text = std::move(words);
    n.font = std::move(font);
    n.colour = colour;
    return n;
}

Node stretch(int factor) {
    Node n;
    n.kind = Node::Kind::Stretch;
    n.stretch = factor;
    return n;
}

// The pixels are kept in width. fill() turns them into box spacing, while a Space cell in a grid
// goes through make() and adds nothing.
Node space(int pixels) {
    Node n;
    n.kind = Node::Kind::Space;
    n.width = pixels;
    return n;
}

// An invalid least size leaves the drawing's minimum size to the widget itself.
Node drawing(DrawingFn paint, QSize least) {
    Node n;
    n.kind = Node::Kind::Drawing;
    n.drawing = paint;
    n.least = least;
    return n;
}

// The group takes every Option control of the screen, in description order.
Node places(QString caption) {
    Node n;
    n.kind = Node::Kind::Places;
    n.text = std::move(caption);
    return n;
}

Node backAndExit(QString back, QString exit) {
    Node n;
    n.kind = Node::Kind::BackAndExit;
    n.controls = {std::move(back), std::move(exit)};
    return n;
}

Node custom(std::function<QWidget *(ScreenView &, QWidget *)> make) {
    Node n;
    n.kind = Node::Kind::Custom;
    n.makeWidget = std::move(make);
    return n;
}

// Both custom kinds share Kind::Custom. make() calls makeWidget when it is set and otherwise calls
// makeLayout unchecked, so a custom node needs exactly one of the two.
Node customLayout(std::function<QLayout *(ScreenView &, QWidget *)> make) {
    Node n;
    n.kind = Node::Kind::Custom;
    n.makeLayout = std::move(make);
    return n;
}

// The lines join with line breaks into one wrapped 10.5-point label inside a titled frame.
Node note(QString frameName, QString labelName, QStringList lines, QString title) {
    return frame(std::move(frameName), std::move(title),
                 column({text(std::move(labelName), lines.join(QLatin1Char('\n')), look::song(10.5)).wrapped()}));
}

}  // namespace layout

namespace {

using layout::Node;
using Piece = std::variant<QWidget *, QLayout *>;

// Makes the pieces of a layout tree, each control from the screen's description.
class Builder {
public:
    // Keeps references to the view, for enrolling and wiring, and to its screen description, so a
    // Builder must not outlive the view.
    explicit Builder(ScreenView &view) : view_(view), screen_(view.screen()) {}

    // Each node becomes either a widget or a layout. Stretch and Space yield a null widget here,
    // because only fill() and put() know how to place them.
    Piece make(const Node &n, QWidget *parent) {
        switch (n.kind) {
        case Node::Kind::Column:
        case Node::Kind::Line: {
            auto *box = n.kind == Node::Kind::Column ? static_cast<QBoxLayout *>(new QVBoxLayout)
                                                     : static_cast<QBoxLayout *>(new QHBoxLayout);
            if (n.spacing >= 0) box->setSpacing(n.spacing);
            if (n.margins) box->setContentsMargins(*n.margins);
            fill(box, n.children, parent);
            return box;
        }
        case Node::Kind::Grid: {
            auto *grid = new QGridLayout;
            shape(grid, n);
            for (const Node &cell : n.children) put(grid, cell, parent);
            return grid;
        }
        case Node::Kind::Rows:
            return rows(n, parent);
        case Node::Kind::Frame:
            return frame(n, parent);
        case Node::Kind::Control:
            return control(n, parent);
        case Node::Kind::Text: {
            QLabel *l = look::label(parent, n.name, n.text, n.font.value_or(look::song(10.5)), n.colour);
            if (n.textAlignment) l->setAlignment(n.textAlignment);
            if (n.wrap) l->setWordWrap(true);
            // The property makes carryOut copy every later text of this label into its tooltip as
            // well.
            if (n.tip) l->setProperty("hanhai.tip", true);
            size(l, n);
            // Enrolled so that answers can write it by name. A text node with no name is not
            // enrolled.
            enrol(n.name, l);
            return l;
        }
        case Node::Kind::Drawing: {
            auto *view = new DrawingView(n.drawing, parent);
            if (n.least.isValid()) view->setMinimumSize(n.least);
            // Screen readers hear the drawing named after the screen's caption.
            view->setAccessibleDescription(qs(screen_.caption) + QStringLiteral("示意图"));
            return view;
        }
        case Node::Kind::Places: {
            std::vector<const Control *> options;
            for (const Control &c : screen_.controls)
                if (c.kind == Kind::Option) options.push_back(&c);
            auto *group = new PlacesGroup(options, n.text, parent);
            // A pick in the group is a press of that option, so it runs the option's action like
            // any button. Each radio button is enrolled under its own object name, so form() and
            // restore() see its tick.
            QObject::connect(group, &PlacesGroup::clicked, &view_, [v = &view_](const QString &option) { v->press(option); });
            for (QRadioButton *b : group->findChildren<QRadioButton *>()) enrol(b->objectName(), b);
            return group;
        }
        case Node::Kind::BackAndExit:
            // A missing name comes back as an empty QString from value(), and enrol then skips it.
            return backAndExitRow(n.controls.value(0), n.controls.value(1));
        case Node::Kind::Custom:
            if (n.makeWidget) return n.makeWidget(view_, parent);
            return n.makeLayout(view_, parent);
        case Node::Kind::Stretch:
        case Node::Kind::Space:
            break;
        }
        // The callers add nothing for a null widget.
        return static_cast<QWidget *>(nullptr);
    }

    // Fills a box with pieces, each with its stretch and alignment.
    void fill(QBoxLayout *box, const layout::Nodes &pieces, QWidget *parent) {
        // Stretch and Space children never reach make(); they become the box's stretch and
        // spacing.
        for (const Node &child : pieces) {
            if (child.kind == Node::Kind::Stretch) {
                box->addStretch(child.stretch);
                continue;
            }
            if (child.kind == Node::Kind::Space) {
                box->addSpacing(child.width);
                continue;
            }
            const Piece p = make(child, parent);
            if (auto *const *w = std::get_if<QWidget *>(&p)) {
                // A null widget, as from an unknown control, is skipped without leaving a gap.
                if (*w) box->addWidget(*w, child.stretch, child.alignment);
            } else if (QLayout *l = std::get<QLayout *>(p)) {
                box->addLayout(l, child.stretch);
                // The alignment is set after adding, because addLayout takes only a stretch.
                if (child.alignment) box->setAlignment(l, child.alignment);
            }
        }
    }

    // The navigation buttons, made by the window itself.
    QHBoxLayout *backAndExitRow(const QString &back, const QString &exit) {
        // The view makes and names the two buttons. They are found again by object name to enrol
        // them, and a name that is not found is skipped.
        QHBoxLayout *row = view_.makeBackAndExitRow(back, exit);
        enrol(back, view_.findChild<QWidget *>(back));
        enrol(exit, view_.findChild<QWidget *>(exit));
        return row;
    }

private:
    // Nameless or null widgets are skipped, so callers need not check for them.
    void enrol(const QString &name, QWidget *w) {
        if (!name.isEmpty() && w) view_.enrol(name, w);
    }

    // keepPlace keeps a hidden widget's room, so the layout does not shift when an answer hides or
    // shows it.
    static void size(QWidget *w, const Node &n) {
        if (n.width > 0) w->setFixedWidth(n.width);
        if (n.height > 0) w->setFixedHeight(n.height);
        if (n.minimumWidth > 0) w->setMinimumWidth(n.minimumWidth);
        if (n.keepPlace) {
            QSizePolicy p = w->sizePolicy();
            p.setRetainSizeWhenHidden(true);
            w->setSizePolicy(p);
        }
    }

    static void shape(QGridLayout *grid, const Node &n) {
        if (n.spacing >= 0) grid->setHorizontalSpacing(n.spacing);
        if (n.verticalSpacing >= 0) grid->setVerticalSpacing(n.verticalSpacing);
        if (n.margins) grid->setContentsMargins(*n.margins);
    }

    // Each pair is a column or row index followed by its value.
    static void finishGrid(QGridLayout *grid, const Node &n) {
        for (auto [c, w] : n.columnWidths) grid->setColumnMinimumWidth(c, w);
        for (auto [c, s] : n.columnStretches) grid->setColumnStretch(c, s);
        for (auto [r, h] : n.rowHeights) grid->setRowMinimumHeight(r, h);
    }

    void put(QGridLayout *grid, const Node &cell, QWidget *parent) {
        if (cell.kind == Node::Kind::Stretch) {
            // A Stretch cell becomes an expanding horizontal spacer over its own cells.
            grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), cell.row, cell.column,
                          cell.rowSpan, cell.columnSpan);
            return;
        }
        const Piece p = make(cell, parent);
        if (auto *const *w = std::get_if<QWidget *>(&p)) {
            if (*w) grid->addWidget(*w, cell.row, cell.column, cell.rowSpan, cell.columnSpan, cell.alignment);
        } else if (QLayout *l = std::get<QLayout *>(p)) {
            grid->addLayout(l, cell.row, cell.column, cell.rowSpan, cell.columnSpan, cell.alignment);
        }
    }

    // Rows of caption, field, unit and hint: `columns` groups of four grid columns side by
    // side, filled top down.
    QGridLayout *rows(const Node &n, QWidget *parent) {
        auto *grid = new QGridLayout;
        grid->setHorizontalSpacing(n.style.spacing);
        shape(grid, n);
        const int count = static_cast<int>(n.controls.size());
        // The rows split evenly across columns, rounding up. For example, 7 controls in 3 columns
        // give 3 per column, so the columns hold 3, 3 and 1 rows.
        const int perColumn = n.columns > 1 ? (count + n.columns - 1) / n.columns : count;
        int line = 0, column = 0, used = 0;
        for (const QString &name : n.controls) {
            // Each group of rows takes four grid columns: caption, field, unit and hint.
            if (used == perColumn) {  // the next column of rows
                used = 0;
                line = 0;
                column += 4;
            }
            ++used;
            kit::RowPlacement placement;
            // If a control is listed with several hints, the last one wins.
            for (const auto &[control, words] : n.hints)
                if (control == name) placement.hint = words;
            placement.captionAbove = n.captionsAbove.contains(name);
            placement.keepPlace = n.keepPlace;
            placement.dress = n.dress;
            // row() returns the next free grid line. That is two past the current line when a
            // caption stands over its field, and unchanged when the control is unknown.
            line = row(grid, name, n.style, line, column, parent, placement, n.captionsRight);
        }
        // Extra cells go in after the rows, each at its own position.
        for (const Node &cell : n.children) put(grid, cell, parent);
        finishGrid(grid, n);
        return grid;
    }

public:
    int row(QGridLayout *grid, const QString &name, const RowStyle &style, int line, int at, QWidget *parent,
            const kit::RowPlacement &placement, bool captionsRight = false) {
        // A name the description lacks warns and takes no grid line, so the rows below move up.
        const Control *c = screen_.control(u8(name));
        if (!c) {
            qWarning("%s has no control %s", qPrintable(view_.objectName()), qPrintable(name));
            return line;
        }
        auto keep = [&placement](QWidget *w) {
            if (!placement.keepPlace || !w) return;
            QSizePolicy p = w->sizePolicy();
            p.setRetainSizeWhenHidden(true);
            w->setSizePolicy(p);
        };
        const QString caption = qs(c->caption);
        QLabel *captionLabel = nullptr;
        // A check box carries its caption as its own text, so it gets no separate caption label.
        if (c->kind != Kind::Check && !caption.isEmpty()) {
            captionLabel = look::label(parent, qs(c->captionLabel), caption, style.caption);
            // Result captions stay unshaded even in a shaded style.
            if (style.shadedCaption && c->kind != Kind::Result) look::shadeCaption(captionLabel);
            // Right alignment applies only to plain captions; shaded ones keep their own look.
            if (captionsRight && !style.shadedCaption) captionLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            enrol(qs(c->captionLabel), captionLabel);
            keep(captionLabel);
        }
        // A check box's text is drawn in the caption font, because its caption is that text.
        QWidget *field = makeField(*c, parent, c->kind == Kind::Check ? style.caption : style.field, style.fieldWidth);
        if (style.fieldHeight > 0 && c->kind != Kind::Check) field->setFixedHeight(style.fieldHeight);
        keep(field);
        // The dress function runs after sizing and keepPlace, so it can override both.
        if (placement.dress) placement.dress(field, *c);

        const bool above = style.captionAbove || placement.captionAbove;
        // A drop-down under its caption takes two lines of three columns each, and a check box
        // takes one line of three columns. Any other control puts caption, field, unit and hint
        // side by side, or puts the caption on a line above, spanning two columns.
        if (c->kind == Kind::Choice && style.choiceBelowCaption) {
            if (captionLabel) grid->addWidget(captionLabel, line++, at, 1, 3);
            grid->addWidget(field, line++, at, 1, 3);
        } else if (c->kind == Kind::Check) {
            grid->addWidget(field, line++, at, 1, 3);
        } else {
            if (captionLabel && above) grid->addWidget(captionLabel, line++, at, 1, 2);
            else if (captionLabel) grid->addWidget(captionLabel, line, at);
            // A drop-down with no unit also spans the unit column. For example, with at = 0 the
            // caption sits in column 0 and the drop-down fills columns 1 and 2.
            grid->addWidget(field, line, at + 1, 1, c->kind == Kind::Choice && c->unit.empty() ? 2 : 1);
            if (!c->unit.empty()) {
                QLabel *unit = look::unitLabel(parent, qs(c->unitLabel), qs(c->unit), style.unit, style.plainUnits);
                grid->addWidget(unit, line, at + 2);
                enrol(qs(c->unitLabel), unit);
                keep(unit);
            }
            if (!placement.hint.isEmpty()) {
                // The hint has no object name, so it is neither enrolled nor writable later.
                QLabel *hint = look::label(parent, QString(), placement.hint, style.unit);
                grid->addWidget(hint, line, at + 3);
                keep(hint);
            }
            ++line;
        }
        return line;
    }

private:
    QGroupBox *frame(const Node &n, QWidget *parent) {
        // With no parent given, the frame hangs under the view.
        auto *f = new QGroupBox(n.text, parent ? parent : &view_);
        f->setObjectName(n.name);
        f->setFont(n.font.value_or(look::song(10.5)));
        size(f, n);
        enrol(n.name, f);
        if (!n.children.empty()) {
            // Only the first child is made. A layout becomes the frame's own layout, and a lone
            // widget is wrapped in a column.
            const Piece p = make(n.children.front(), f);
            if (QLayout *const *l = std::get_if<QLayout *>(&p)) {
                f->setLayout(*l);
            } else if (QWidget *w = std::get<QWidget *>(p)) {
                auto *box = new QVBoxLayout(f);
                box->addWidget(w);
            }
        }
        return f;
    }

    // A control of the description standing alone.
    QWidget *control(const Node &n, QWidget *parent) {
        const Control *c = screen_.control(u8(n.name));
        if (!c) {
            qWarning("%s has no control %s", qPrintable(view_.objectName()), qPrintable(n.name));
            return nullptr;
        }
        QWidget *w = nullptr;
        if (c->kind == Kind::Button) {
            // The view makes and wires the back and exit buttons itself, which is why press() does
            // nothing for those actions.
            if (c->action.kind == Action::Back) {
                w = view_.makeBackButton(n.name);
            } else if (c->action.kind == Action::Exit) {
                w = view_.makeExitButton(n.name);
            } else {
                // Other buttons are created on the view rather than on the given parent, and each
                // presses its own name.
                QPushButton *b = look::button(&view_, n.name, qs(c->caption), look::kCalculateColour, n.font.value_or(look::song(12)));
                QObject::connect(b, &QPushButton::clicked, &view_, [v = &view_, name = n.name] { v->press(name); });
                w = b;
            }
        } else if (c->kind == Kind::Link) {
            auto *l = new ClickLabel(qs(c->caption), parent);
            l->setObjectName(n.name);
            l->setTextFormat(Qt::PlainText);
            l->setFocusPolicy(Qt::StrongFocus);  // Tab reaches it, Enter or Space opens it
            if (n.font) l->setFont(*n.font);
            if (n.colour.isValid()) setTextColour(l, n.colour);
            if (n.textAlignment) l->setAlignment(n.textAlignment);
            QObject::connect(l, &ClickLabel::clicked, &view_, [v = &view_, name = n.name] { v->press(name); });
            w = l;
        } else {
            // Any other control becomes its value field, 150 pixels wide unless the node gives a
            // width.
            w = makeField(*c, parent, n.font.value_or(look::song(12)), n.width > 0 ? n.width : 150);
        }
        // size() runs again on the made widget, so a node's width, height and keepPlace also hold
        // for a field.
        size(w, n);
        if (n.dress) n.dress(w, *c);
        // This enrols the widget again under the node's name, which is the control's name, so the
        // entry makeField made is replaced by the same widget.
        enrol(n.name, w);
        return w;
    }

    // The widget that holds a control's value, with its design text, wired to its action.
    QWidget *makeField(const Control &c, QWidget *parent, const QFont &font, int width) {
        const QString name = qs(c.name);
        QWidget *w = nullptr;
        switch (c.kind) {
        case Kind::Choice: {
            QComboBox *box = look::dropDown(parent, name, font, toList(c.entries), qs(c.start));
            // onPick runs the drop-down's action only when it has one. Typing into it or picking
            // an entry both mark results stale.
            if (c.action.kind != Action::None) look::onPick(box, &view_, [v = &view_, name](int) { v->press(name); });
            QObject::connect(box->lineEdit(), &QLineEdit::textEdited, &view_, [v = &view_, name] { v->inputEdited(name); });
            QObject::connect(box, &QComboBox::activated, &view_, [v = &view_, name] { v->inputEdited(name); });
            w = box;
            break;
        }
        case Kind::Check: {
            auto *box = new QCheckBox(qs(c.caption), parent);
            box->setObjectName(name);
            box->setFont(font);
            look::pointingHand(box);
            // The box starts ticked only when its design text is exactly "1".
            box->setChecked(c.start == "1");
            QObject::connect(box, &QCheckBox::clicked, &view_, [v = &view_, name] { v->inputEdited(name); });
            // toggled runs the action on every change of state, including one set from code, while
            // clicked reacts only to the user.
            if (c.action.kind != Action::None)
                QObject::connect(box, &QCheckBox::toggled, &view_, [v = &view_, name] { v->press(name); });
            w = box;
            break;
        }
        case Kind::Date: {
            QDateTimeEdit *d = makeDateField(parent, name, font);
            d->setMinimumWidth(width);  // wider where the font needs it
            // dateTimeChanged also fires for writes from code. inputEdited returns at once while
            // writing_ is set, so carryOut's own date writes mark nothing stale.
            QObject::connect(d, &QDateTimeEdit::dateTimeChanged, &view_, [v = &view_, name] { v->inputEdited(name); });
            w = d;
            break;
        }
        default: {
            QLineEdit *e = look::field(parent, name, font);
            e->setFixedWidth(width);
            // Only inputs mark results stale, and textEdited fires only for the user's typing.
            if (c.isInput()) QObject::connect(e, &QLineEdit::textEdited, &view_, [v = &view_, name] { v->inputEdited(name); });
            if (!c.start.empty()) {
                e->setText(qs(c.start));
                // The cursor goes back to the start, so a long design text shows its beginning.
                e->setCursorPosition(0);
                // Only a number field's design text is marked as a recommended value.
                if (c.kind == Kind::Number) look::markRecommended(e);
            }
            w = e;
            break;
        }
        }
        // A check box is skipped here because its own text already names it.
        if (c.kind != Kind::Check) w->setAccessibleName(spokenName(c));
        enrol(name, w);
        return w;
    }

    // What a screen reader reads for a field: its caption and its unit, and for an element of an
    // array under one caption its row as well ("局部损失系数ξ 第4行").
    QString spokenName(const Control &c) const {
        // The name is the caption, or the spoken name when the caption is empty, and for a
        // drop-down finally its prompt, with whitespace collapsed. An empty result gives no
        // accessible name.
        QString name = qs(c.caption.empty() ? c.spoken : c.caption).simplified();
        if (name.isEmpty() && c.kind == Kind::Choice) name = qs(c.start).simplified();
        if (name.isEmpty()) return {};
        if (!c.unit.empty()) name += QLatin1Char(' ') + qs(c.unit);
        // A name such as "Text1(4)" is an element of an array. Its row is told only when another
        // control shares both the caption and the "Text1(" prefix. Text1(4) beside Text1(3) reads
        // as row 5, the index plus one.
        const auto open = c.name.rfind('(');
        if (open != std::string::npos && c.name.back() == ')') {
            int sharing = 0;
            for (const Control &k : screen_.controls)
                if (k.caption == c.caption && k.name.compare(0, open + 1, c.name, 0, open + 1) == 0) ++sharing;
            if (sharing > 1) name += QStringLiteral(" 第%1行").arg(leadingNumber(c.name.substr(open + 1)) + 1);
        }
        return name;
    }

    static QStringList toList(const std::vector<std::string> &entries) {
        QStringList out;
        out.reserve(static_cast<qsizetype>(entries.size()));
        for (const std::string &e : entries) out << qs(e);
        return out;
    }

    ScreenView &view_;
    const Screen &screen_;
};

}  // namespace

namespace kit {

// A fresh Builder per call, for screens that place rows in a grid of their own. The captions are
// never right-aligned here.
int addRow(ScreenView &view, QGridLayout *grid, const QString &control, const RowStyle &style, int line, int column,
           QWidget *parent, const RowPlacement &placement) {
    return Builder(view).row(grid, control, style, line, column, parent, placement);
}

// A node that makes a layout gives null here; makeLayout is its counterpart.
QWidget *makeWidget(ScreenView &view, const layout::Node &node, QWidget *parent) {
    const Piece p = Builder(view).make(node, parent);
    auto *const *w = std::get_if<QWidget *>(&p);
    return w ? *w : nullptr;
}

QLayout *makeLayout(ScreenView &view, const layout::Node &node, QWidget *parent) {
    const Piece p = Builder(view).make(node, parent);
    auto *const *l = std::get_if<QLayout *>(&p);
    return l ? *l : nullptr;
}

}  // namespace kit

// The three commands are added only on a screen with at least one input and at least one result.
// Otherwise commands_ stays empty and the context menu falls back to the window's own.
ScreenView::ScreenView(Screen screen, const Layout &layout)
    : ScreenWindow(qs(screen.name), qs(screen.caption), layout.background), screen_(std::move(screen)), pressed_(layout.pressed) {
    const bool inputs = std::any_of(screen_.controls.begin(), screen_.controls.end(), [](const Control &c) { return c.isInput(); });
    const bool results =
        std::any_of(screen_.controls.begin(), screen_.controls.end(), [](const Control &c) { return c.kind == Kind::Result; });
    if (!inputs || !results) return;
    addCommand(QStringLiteral("导出计算书"), QKeySequence(Qt::CTRL | Qt::Key_S), &ScreenView::saveSheet);
    addCommand(QStringLiteral("复制计算结果"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), &ScreenView::copyResults);
    addCommand(QStringLiteral("计算记录"), QKeySequence(Qt::CTRL | Qt::Key_H), &ScreenView::showRecord);
}

// A command of the window: its shortcut works anywhere in the window, and its context menu
// offers it with the shortcut beside it.
void ScreenView::addCommand(const QString &text, const QKeySequence &keys, void (ScreenView::*act)()) {
    auto *a = new QAction(text, this);
    a->setObjectName(text);
    a->setShortcut(keys);
    a->setShortcutContext(Qt::WindowShortcut);
    connect(a, &QAction::triggered, this, act);
    // Adding the action to the widget makes its shortcut live, and commands_ keeps the order for
    // the menu.
    addAction(a);
    commands_ << a;
}

void ScreenView::contextMenuEvent(QContextMenuEvent *event) {
    if (commands_.isEmpty()) {
        ScreenWindow::contextMenuEvent(event);
        return;
    }
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("contextMenu"));
    menu.setFont(look::song(10.5));
    menu.addActions(commands_);
    // exec blocks until the menu closes, so a stack-owned menu is enough.
    menu.exec(event->globalPos());
}

void ScreenView::enrol(const QString &name, QWidget *widget) {
    // A later widget enrolled under the same name replaces the earlier one in widgets_.
    widgets_.insert(name, widget);
    if (screen_.control(u8(name))) widget->installEventFilter(this);  // to know where Enter is pressed
}

bool ScreenView::eventFilter(QObject *watched, QEvent *event) {
    // A link the keyboard moved to is underlined while it holds the focus.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        if (auto *link = qobject_cast<ClickLabel *>(watched)) {
            const Qt::FocusReason why = static_cast<QFocusEvent *>(event)->reason();
            QFont f = link->font();
            // The link is underlined only when focus arrived by Tab or Backtab; focus from a click
            // leaves it plain, and FocusOut always clears the underline.
            f.setUnderline(event->type() == QEvent::FocusIn && (why == Qt::TabFocusReason || why == Qt::BacktabFocusReason));
            // The font is set only when it differs, which avoids a needless relayout.
            if (f != link->font()) link->setFont(f);
        }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Remembered for enterButton, which takes it once. Other keys leave it unchanged.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) keyedIn_ = watched->objectName();
    }
    return ScreenWindow::eventFilter(watched, event);
}

// Each control that holds a value is read by the type of its widget, in this order. A date field
// gives its date and kept time, and a label gives its text. A control that was never enrolled is
// left out.
Form ScreenView::form() const {
    Form f;
    for (const Control &c : screen_.controls) {
        if (!c.holdsValue()) continue;
        QWidget *w = widget(qs(c.name));
        if (!w) continue;
        if (auto *e = qobject_cast<QLineEdit *>(w)) f.texts[c.name] = u8(e->text());
        else if (auto *box = qobject_cast<QComboBox *>(w)) f.texts[c.name] = u8(box->currentText());
        else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            // An unticked box is simply absent from ticked.
            if (b->isChecked()) f.ticked.insert(c.name);
        } else if (auto *d = qobject_cast<QDateTimeEdit *>(w)) {
            f.texts[c.name] = u8(dateFieldText(d));
        } else if (auto *l = qobject_cast<QLabel *>(w)) {
            f.texts[c.name] = u8(l->text());
        }
    }
    return f;
}

void ScreenView::press(const QString &name) {
    const Control *c = screen_.control(u8(name));
    // An unknown name does nothing, not even the signal. Every known control emits pressed before
    // its action, so listeners also see presses of Back and Exit.
    if (!c) return;
    emit pressed(name);
    switch (c->action.kind) {
    case Action::None:
        return;
    case Action::Back:
    case Action::Exit:
        return;  // the navigation buttons act themselves
    case Action::Reference:
        showReferencePage(qs(c->action.target));
        return;
    case Action::Sheet:
        writeSheet(*c);
        return;
    default:
        run(*c);
        return;
    }
}

// Returns whether the calculation wrote results. made, when given, receives the recorded
// calculation.
bool ScreenView::run(const Control &c, Calculation *made) {
    const Form before = form();
    // The answer is worked out from the form as it stood before the press.
    const Answer a = answer(screen_, before, c.name);
    carryOut(a);
    // The hook runs after every answer that is carried out, whether it was a calculation or not.
    if (pressed_) pressed_(*this);
    // A calculation: a calculate button, or a pick that writes results (a catalogue's row).
    const bool calculation = c.action.kind == Action::Calculate || (c.action.kind == Action::Change && a.wrote);
    if (!calculation) return false;
    // Remembered even when nothing was written, so calculateAgain repeats the last calculation
    // pressed.
    lastCalculation_ = qs(c.name);
    SessionRecord *record = sessionRecord();
    // With nothing to record into, the window's state is not read again; the call only reports
    // whether results were written.
    if (!a.wrote || (!record && !made)) return a.wrote;

    // What the window shows now: the form after the press, the pieces hidden themselves, and
    // the controls that cannot be seen.
    Form after = before;
    // apply() gives the form as it stands after the answer, without reading the widgets again.
    apply(after, a);
    Names unseen;
    for (auto it = widgets_.cbegin(); it != widgets_.cend(); ++it) {
        QWidget *w = it.value();
        // "hidden" means hidden within its own parent. "unseen" means not visible in the window at
        // all, for example because it sits inside a hidden frame.
        if (w->parentWidget() && !w->isVisibleTo(w->parentWidget())) after.hidden.insert(u8(it.key()));
        if (!w->isVisibleTo(this)) unseen.insert(u8(it.key()));
    }
    // The time stamp is the local date and time to the second.
    Calculation recorded = recordCalculation(screen_, after, a, c.name,
                                             u8(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))),
                                             &unseen);
    if (made) *made = recorded;
    if (record) record->add(std::move(recorded));
    return true;
}

// A sheet holds only a calculation that was made from the inputs it shows: the calculation runs
// first, on the fields as they stand and with its messages, and the sheet is written only when it
// wrote its results.
void ScreenView::writeSheet(const Control &sheetButton) {
    // A sheet button with no sheet function does nothing.
    if (!sheetButton.action.sheet) return;
    if (!sheetButton.action.target.empty()) {
        const Control *calculation = screen_.control(sheetButton.action.target);
        // When a target is named, its calculation runs first, and the sheet stops if that fails or
        // writes nothing. With no target, the sheet is made from the fields as they stand.
        if (!calculation || !run(*calculation)) return;
    }
    const Form f = form();
    // The sheet function gets the values of a fresh form, read after the run wrote its results.
    const report::Exported saved = report::exportSheet(qs(screen_.caption), sheetButton.action.sheet(Values(f)));
    // Only a nonempty message from the export is shown.
    if (!saved.message.isEmpty()) message(saved.message);
}

bool ScreenView::calculateAgain(Calculation &made) {
    const Control *c = screen_.control(u8(lastCalculation_));
    if (!c) {
        // Before any: the calculation Enter runs where the focus is, where it can be seen.
        QString in;
        // Walks up from the focused widget to the window and takes the nearest widget named after
        // a control.
        for (QWidget *w = focusWidget(); in.isEmpty() && w && w != this; w = w->parentWidget())
            if (screen_.control(u8(w->objectName()))) in = w->objectName();
        c = screen_.calculationFor(u8(in));
        // A calculate button that is hidden in the window is not run from the keyboard.
        if (QWidget *button = c ? widget(qs(c->name)) : nullptr; button && !button->isVisibleTo(this)) c = nullptr;
    }
    if (!c) {
        message(QStringLiteral("尚无计算结果"));
        return false;
    }
    return run(*c, &made);
}

// A screen with its own sheet button writes through the first such button in the description.
// Otherwise a general sheet is made from the calculation run again.
void ScreenView::saveSheet() {
    for (const Control &c : screen_.controls)
        if (c.kind == Kind::Button && c.action.kind == Action::Sheet) {
            writeSheet(c);
            return;
        }
    Calculation made;
    if (!calculateAgain(made)) return;
    const report::Exported saved = report::exportSheet(qs(screen_.caption), report::calculationSheet(made));
    if (!saved.message.isEmpty()) message(saved.message);
}

// The clipboard is the user's: it is written here, on the user's asking, and nowhere else.
void ScreenView::copyResults() {
    Calculation made;
    if (!calculateAgain(made)) return;
    auto *tables = new QMimeData;
    tables->setText(qs(report::tablesText(made)));
    tables->setHtml(qs(report::tablesHtml(made)));
    // The clipboard takes ownership of the data. Both plain text and HTML are offered, so the
    // pasting program can take the form it reads.
    QGuiApplication::clipboard()->setMimeData(tables);
}

void ScreenView::showRecord() { openRecordWindow(this); }

// Texts, except those of check boxes and options, are restored first. Then each enrolled widget
// whose visibility differs is shown or hidden, all carried out as one answer with writing_ set.
// Ticks come last.
void ScreenView::restore(const Form &form) {
    Answer written;
    for (const Control &c : screen_.controls) {
        if (!c.holdsValue() || c.kind == Kind::Check || c.kind == Kind::Option) continue;
        if (auto it = form.texts.find(c.name); it != form.texts.end()) written.steps.push_back({Step::Write, c.name, it->second});
    }
    for (auto it = widgets_.cbegin(); it != widgets_.cend(); ++it) {
        QWidget *w = it.value();
        // A widget with no parent has no parent to be visible in, so it is passed over.
        if (!w->parentWidget()) continue;
        const bool hidden = form.isHidden(u8(it.key()));
        // A step is added only where the visibility must change. For example, a widget hidden in
        // the form but visible now gets a Hide step.
        if (hidden == w->isVisibleTo(w->parentWidget())) written.steps.push_back({hidden ? Step::Hide : Step::Show, u8(it.key()), {}});
    }
    carryOut(written);
    // The ticks as they stood; what ticking them did is in the form already.
    for (bool on : {false, true})
        for (const Control &c : screen_.controls) {
            auto *b = qobject_cast<QAbstractButton *>(widget(qs(c.name)));
            // Every untick comes before every tick, so no untick undoes a tick set earlier in the
            // same pass.
            if (!b || (c.kind != Kind::Check && c.kind != Kind::Option) || form.isTicked(c.name) != on) continue;
            // Blocked so that neither the action nor the stale marking runs for a restored tick.
            const QSignalBlocker quiet(b);
            b->setChecked(on);
        }
    // The hook sees the window fully restored.
    if (pressed_) pressed_(*this);
}

void ScreenView::inputEdited(const QString &name) {
    // Edits that come from the view's own writes are ignored, so only the user's changes grey
    // results.
    if (writing_) return;
    const Control *edited = screen_.control(u8(name));
    if (!edited || edited->kind == Kind::Option) return;  // an option only shows results another way
    // Only results that hold a written text can go stale; results written empty are not in
    // written_.
    for (const QString &r : std::as_const(written_)) {
        const Control *result = screen_.control(u8(r));
        // On a screen of panels, a panel's results belong to its own inputs.
        if (result && (edited->panel.empty() || result->panel.empty() || result->panel == edited->panel)) markStale(r, true);
    }
}

// A stale result keeps its text, selectable, but greyed; a screen reader hears it too.
void ScreenView::markStale(const QString &result, bool stale) {
    auto *e = qobject_cast<QLineEdit *>(widget(result));
    // Only line-edit results are greyed. A call that would not change the state returns early, so
    // the saved palette is never overwritten by the grey one.
    if (!e || stale_.contains(result) == stale) return;
    if (stale) {
        stale_.insert(result);
        // The palette before greying is kept on the widget and put back when the result is written
        // again.
        e->setProperty("hanhai.palette", QVariant::fromValue(e->palette()));
        QPalette p = e->palette();
        p.setColor(QPalette::Text, QColor(150, 150, 150));
        e->setPalette(p);
        e->setAccessibleDescription(QStringLiteral("输入已更改，此结果不再对应当前输入，请重新计算"));
    } else {
        stale_.remove(result);
        e->setPalette(e->property("hanhai.palette").value<QPalette>());
        e->setAccessibleDescription(QString());
    }
}

QPushButton *ScreenView::enterButton() const {
    // The panel of the control Enter was pressed in (or of the list or date field it is part of).
    QString in;
    // The name is taken and cleared, so one Enter counts once. Without it, the nearest control
    // above the focus widget is used.
    std::swap(in, keyedIn_);
    for (QWidget *w = focusWidget(); in.isEmpty() && w && w != this; w = w->parentWidget())
        if (screen_.control(u8(w->objectName()))) in = w->objectName();
    const Control *calculate = screen_.calculationFor(u8(in));
    // Null when the control has no calculation for it, or when that calculation is not a push
    // button.
    return calculate ? qobject_cast<QPushButton *>(widget(qs(calculate->name))) : nullptr;
}

void ScreenView::carryOut(const Answer &a) {
    // writing_ stays set for the whole answer and is restored on return, so the edit signals these
    // writes fire mark nothing stale.
    const QScopedValueRollback<bool> writing(writing_, true);
    for (const Step &s : a.steps) {
        if (s.kind == Step::Tell) {
            // A Tell step only shows a message and needs no widget.
            message(qs(s.text));
            continue;
        }
        QWidget *w = widget(qs(s.control));
        // A step that names a widget that was never enrolled is skipped.
        if (!w) continue;
        if (s.kind == Step::Show || s.kind == Step::Hide) {
            w->setVisible(s.kind == Step::Show);
            continue;
        }
        const QString text = qs(s.text);
        // Writing a result clears its stale look. An empty text drops it from written_, so a later
        // edit has nothing there to grey.
        if (const Control *c = screen_.control(s.control); c && c->kind == Kind::Result) {
            markStale(qs(s.control), false);  // written again: an answer to the inputs as they stand
            if (text.isEmpty()) written_.remove(qs(s.control));
            else written_.insert(qs(s.control));
        }
        if (auto *e = qobject_cast<QLineEdit *>(w)) {
            look::showText(e, text);
        } else if (auto *box = qobject_cast<QComboBox *>(w)) {
            // The drop-down selects the matching entry when there is one, then shows the text
            // exactly, whether it matched or not.
            const int entry = box->findText(text);
            if (entry >= 0) box->setCurrentIndex(entry);
            box->setEditText(text);
        } else if (auto *d = qobject_cast<QDateTimeEdit *>(w)) {
            // A text that does not parse, or is out of range, leaves the date field as it was.
            setDateFieldText(d, text);
        } else if (auto *l = qobject_cast<QLabel *>(w)) {
            l->setText(text);
            if (l->property("hanhai.tip").toBool()) l->setToolTip(text);
        }
    }
}

ScreenView *buildScreen(Screen screen, const Layout &layout) {
    auto *view = new ScreenView(std::move(screen), layout);
    if (!layout.styleSheet.isEmpty()) view->setStyleSheet(layout.styleSheet);
    QVBoxLayout *root = nullptr;
    if (layout.titled) {
        // The title label is found by the name "Label1" and enrolled, so that answers can write
        // it.
        root = view->titledColumn(qs(view->screen().title), layout.spacing, layout.margins, layout.titlePoints);
        view->enrol(QStringLiteral("Label1"), view->findChild<QLabel *>(QStringLiteral("Label1")));
    } else {
        root = new QVBoxLayout(view);
        root->setContentsMargins(layout.margins);
        root->setSpacing(layout.spacing);
    }
    Builder builder(*view);
    // The whole body goes under the root, with the view as parent.
    builder.fill(root, layout.body, view);

    // The tab order is the description's, then the back and exit buttons wherever they stand.
    QList<QWidget *> chain;
    // The chain follows description order and skips widgets that take no focus or are already
    // listed.
    for (const Control &c : view->screen().controls)
        if (QWidget *w = view->widget(qs(c.name)); w && w->focusPolicy() != Qt::NoFocus && !chain.contains(w)) chain << w;
    // Navigation buttons are recognised by the "hanhai.navigation" property, wherever they stand.
    for (auto *b : view->findChildren<QPushButton *>())
        if (b->property("hanhai.navigation").toBool() && !chain.contains(b)) chain << b;
    // Each neighbouring pair is linked in turn. With fewer than two widgets, Qt's own order stays.
    for (int i = 0; i + 1 < chain.size(); ++i) QWidget::setTabOrder(chain[i], chain[i + 1]);
    // layout.focus names the first field when given. Otherwise the first widget of the chain is
    // used, and there is none when the chain is empty.
    if (QWidget *first = layout.focus.isEmpty() ? chain.value(0) : view->widget(layout.focus)) view->setFirstField(first);


    view->fixSize(layout.least);
    // Sized with every piece in place; then what opening does beyond the design texts.
    view->carryOut(loading(view->screen()));
    // The built hook runs last, on a window that is already sized and loaded.
    if (layout.built) layout.built(*view);
    return view;
}

}  // namespace hanhai::shell

