/*
 * Builds the two kinds of menu screen from the table of screens. A picture menu has painted
 * scenery, a widely spaced painted title and a grid of wrapping buttons; a list menu has clickable
 * labels in a frame. Both walk menuEntries(name) and place each entry by its order. A click opens
 * the entry's screen with replaceScreen, and each control is registered with MenuKeys by row and
 * column for keyboard moves. The back and exit controls take the row after the entries, and
 * fixSize runs last, once the layout is complete.
 */
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "shell/ui/click_label.h"
#include "shell/ui/hover.h"
#include "shell/ui/look.h"
#include "shell/ui/menu_keys.h"
#include "shell/ui/menus.h"
#include "shell/ui/navigation.h"
#include "shell/ui/window.h"

namespace hanhai::shell {

namespace {

// A button whose caption breaks at its last run of blanks, as the picture menus' captions do
// ("   槽钢   重量计算" shows 槽钢 over 重量计算); text() stays the caption.
class WrapButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    // Accepting the event without pressing the button keeps the second press of a double click
    // from clicking again, so a double click opens the target only once.
    void mouseDoubleClickEvent(QMouseEvent *e) override { e->accept(); }  // one click, not two
    // The style draws the button with its text removed, and the caption is then drawn over it,
    // since QPushButton alone keeps a caption on one line.
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        QStyleOptionButton opt;
        initStyleOption(&opt);
        opt.text.clear();
        style()->drawControl(QStyle::CE_PushButton, &opt, &p, this);
        p.setFont(font());
        p.setPen(palette().color(QPalette::ButtonText));
        const QString caption = text().trimmed();
        QString shown = caption;
        // The cut is the last blank of the trimmed caption, and it is used only when the whole
        // caption is wider than the button less 12 pixels. For example, "   槽钢   重量计算" trims to
        // "槽钢   重量计算"; if that is too wide, the part before the last blank, trimmed, shows 槽钢 over
        // 重量计算. A caption that fits, or has no inner blank, stays on one line.
        const qsizetype cut = caption.lastIndexOf(QLatin1Char(' '));
        if (cut > 0 && fontMetrics().horizontalAdvance(caption) > width() - 12)
            shown = caption.left(cut).trimmed() + QLatin1Char('\n') + caption.mid(cut + 1);
        // The 6 and 4 pixel insets keep the text off the border the style drew.
        p.drawText(rect().adjusted(6, 4, -6, -4), Qt::AlignCenter, shown);
    }
};


// Sky, hills and water scale with the window, while the ripple starts and the reeds sit at fixed
// pixel positions. Both patterns come from the loop index, so every paint draws them the same way.
void paintWaterside(QPainter &p, const QRectF &r) {
    QLinearGradient sky(0, 0, 0, r.height() * 0.55);
    sky.setColorAt(0, QColor(255, 214, 196));
    sky.setColorAt(1, QColor(255, 240, 226));
    p.fillRect(QRectF(0, 0, r.width(), r.height() * 0.55), sky);
    // distant hills
    QPainterPath hills;
    // The horizon, at 55% of the height: the sky ends there, the hills rise from it and the water
    // fills the space below it.
    const double base = r.height() * 0.55;
    hills.moveTo(0, base);
    hills.cubicTo(r.width() * 0.15, base - 90, r.width() * 0.3, base - 40, r.width() * 0.45, base - 70);
    hills.cubicTo(r.width() * 0.6, base - 110, r.width() * 0.8, base - 30, r.width(), base - 60);
    hills.lineTo(r.width(), base);
    hills.closeSubpath();
    p.fillPath(hills, QColor(214, 196, 190));
    // water
    QLinearGradient water(0, base, 0, r.height());
    water.setColorAt(0, QColor(236, 222, 222));
    water.setColorAt(1, QColor(210, 196, 206));
    p.fillRect(QRectF(0, base, r.width(), r.height() - base), water);
    p.setPen(QPen(QColor(255, 255, 255, 170), 1.2));
    // There are ten ripple rows 20 pixels apart, each drawn as a pair of strokes. The start x =
    // (97 × i) mod 300 scatters them: row 4 starts at 388 mod 300 = 88, 90 pixels below the
    // horizon, and its second stroke begins 330 further right and 6 lower.
    for (int i = 0; i < 10; ++i) {
        const double y = base + 10 + i * 20, x0 = (i * 97) % 300;
        p.drawLine(QPointF(x0, y), QPointF(x0 + 120, y));
        p.drawLine(QPointF(x0 + 330, y + 6), QPointF(x0 + 430, y + 6));
    }
    // reeds on the near shore
    p.setPen(QPen(QColor(150, 120, 110), 1.6));
    // Fourteen reeds, 7 pixels apart, lean right from the bottom edge. Each is 40 + (37 × i) mod
    // 45 pixels tall, so reed 2 is 40 + 29 = 69 pixels tall.
    for (int i = 0; i < 14; ++i) {
        const double x = 12 + i * 7, h = 40 + (i * 37) % 45;
        p.drawLine(QPointF(x, r.height()), QPointF(x + 6, r.height() - h));
    }
}

// The gradient covers the whole window. The branches are placed relative to the right and bottom
// edges, so they stay in their corners at any window size.
void paintBlossom(QPainter &p, const QRectF &r) {
    QLinearGradient bg(0, 0, 0, r.height());
    bg.setColorAt(0, QColor(255, 252, 226));
    bg.setColorAt(1, QColor(255, 244, 200));
    p.fillRect(r, bg);
    // A branch in the top right corner, clear of the title, and one in the bottom left corner,
    // under the note and before the links.
    p.setPen(QPen(QColor(150, 110, 80), 5, Qt::SolidLine, Qt::RoundCap));
    QPainterPath branch;
    branch.moveTo(r.width(), 18);
    branch.cubicTo(r.width() - 70, 34, r.width() - 120, 12, r.width() - 185, 40);
    p.drawPath(branch);
    QPainterPath twig;
    twig.moveTo(r.width() - 110, 26);
    twig.cubicTo(r.width() - 125, 50, r.width() - 140, 70, r.width() - 160, 92);
    p.setPen(QPen(QColor(150, 110, 80), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(twig);
    QPainterPath low;
    low.moveTo(0, r.height() - 16);
    low.cubicTo(70, r.height() - 30, 130, r.height() - 24, 215, r.height() - 58);
    p.drawPath(low);
    // The first five flowers sit on the top right branch and its twig; the last three sit along
    // the low branch, near points of each curve.
    const QPointF flowers[] = {{r.width() - 36, 24},  {r.width() - 96, 30},  {r.width() - 176, 38},
                               {r.width() - 150, 80}, {r.width() - 128, 56}, {48, r.height() - 26},
                               {128, r.height() - 34}, {202, r.height() - 54}};
    for (const QPointF &c : flowers) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 170, 190, 220));
        for (int k = 0; k < 5; ++k) {
            // Five petals 72 degrees apart, each a circle of radius 6 whose centre is 7 pixels
            // from the flower's middle; petal 1 is at 1.257 radians. The orange centre is drawn
            // after the petals, so it lies on top.
            const double a = k * 72 * 3.14159265358979 / 180;
            p.drawEllipse(c + QPointF(7 * std::cos(a), 7 * std::sin(a)), 6, 6);
        }
        p.setBrush(QColor(230, 120, 60));
        p.drawEllipse(c, 3, 3);
    }
}

// A menu with painted scenery behind a grid of buttons. It passes an invalid colour to
// ScreenWindow, which then leaves the background unfilled for paintEvent to cover.
class PictureMenu : public ScreenWindow {
public:
    PictureMenu(const QString &name, const PictureMenuLook &look)
        : ScreenWindow(name, name, QColor()), scenery_(look.scenery) {
        const int columns = look.columns;
        const QColor buttonColour = look.buttons;
        auto *hover = new HoverScheme(this);
        auto *keys = new MenuKeys(this);
        setEscapeAction([this] { goBack(this); });  // as the back link
        auto *root = new QVBoxLayout(this);
        // The 120 pixel top margin keeps the buttons below the title, which paintEvent draws
        // between y 18 and 98.
        root->setContentsMargins(30, 120, 30, 16);
        auto *grid = new QGridLayout;
        grid->setHorizontalSpacing(16);
        grid->setVerticalSpacing(16);
        int rows = 0;
        for (const ScreenEntry *e : menuEntries(name)) {
            const MenuEntry &m = e->entry;
            auto *b = new WrapButton(QString::fromUtf8(m.caption), this);
            b->setObjectName(QString::fromUtf8(m.control));
            b->setFont(look::song(14.25));
            b->setAccessibleName(QString::fromUtf8(m.caption).simplified());
            b->setStyleSheet(QStringLiteral("QPushButton{background:%1;border:1px solid #808080;border-radius:4px;}"
                                            "QPushButton:pressed{background:%2;}"
                                            "QPushButton:focus{border:2px solid #202020;}")
                                 .arg(buttonColour.name(), buttonColour.darker(112).name()));
            // Three-column menus get wider, lower buttons (180 × 56) than other menus (145 × 62).
            b->setMinimumSize(columns == 3 ? 180 : 145, columns == 3 ? 56 : 62);
            look::pointingHand(b);
            // An entry's order gives its cell: order 4 in three columns is row 1, column 1. The
            // keyboard map uses the same cell.
            grid->addWidget(b, m.order / columns, m.order % columns);
            keys->add(b, m.order / columns, m.order % columns);
            // Ends as the number of button rows, which is the row the links take in the keyboard
            // map.
            rows = std::max(rows, m.order / columns + 1);
            const QString target = QString::fromUtf8(e->name);
            connect(b, &QPushButton::clicked, this, [this, target] { replaceScreen(this, target); });
        }
        root->addLayout(grid);
        if (!look.note.isEmpty()) {
            auto *note = new QGroupBox(look.noteTitle, this);
            note->setObjectName(QStringLiteral("Frame1"));
            note->setFont(shell::look::song(10.5));
            auto *nl = new QVBoxLayout(note);
            nl->addWidget(shell::look::label(note, QStringLiteral("Label1"), look.note, shell::look::song(12)));
            root->addSpacing(8);
            root->addWidget(note);
        }
        root->addStretch(1);

        auto *links = new QHBoxLayout;
        links->addStretch(1);
        for (auto [control, text] : {std::pair{"Label6", "返回主界面BACK UP"}, std::pair{"Label7", "结束并退出EXIT"}}) {
            auto *l = new ClickLabel(QString::fromUtf8(text), this);
            l->setObjectName(QString::fromUtf8(control));
            l->setFont(look::xinwei(18, true));
            setTextColour(l, look::kDarkTeal);
            hover->add(l, look::kDarkTeal);
            // the links stand under the last two columns, below the buttons
            keys->add(l, rows, columns - (QString::fromUtf8(control) == QStringLiteral("Label6") ? 2 : 1));
            links->addWidget(l);
            links->addSpacing(18);
            if (QString::fromUtf8(control) == QStringLiteral("Label6"))
                connect(l, &ClickLabel::clicked, this, [this] { goBack(this); });
            else
                connect(l, &ClickLabel::clicked, this, [] { exitProgram(); });
        }
        root->addLayout(links);
        hover->shieldOtherChildren();
        // Runs last, so the size comes from the complete layout and is no smaller than the
        // standard window.
        fixSize();
    }

protected:
    // The scenery is painted first and the title over it, centred in a band from y 18 to 98. The
    // title is the object name, which is the menu's name.
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = rect();
        if (scenery_ == Scenery::Waterside) paintWaterside(p, r);
        else paintBlossom(p, r);
        // the menu's title in large, widely spaced characters
        QFont f = look::xinwei(36, true);
        f.setLetterSpacing(QFont::AbsoluteSpacing, 28);
        p.setFont(f);
        p.setPen(scenery_ == Scenery::Waterside ? QColor(150, 40, 40) : QColor(120, 80, 0));
        p.drawText(QRectF(0, 18, r.width(), 80), Qt::AlignCenter, objectName());
    }

private:
    // Any value other than Waterside paints the blossom scenery.
    Scenery scenery_;
};

// A light orange menu listing its entries as labels in a frame.
class ListMenu : public ScreenWindow {
public:
    ListMenu(const QString &name, const ListMenuText &words) : ScreenWindow(name, name, look::kMenuBackground) {
        const QString &title = words.title, &prompt = words.prompt, &note = words.note;
        const QStringList &secondNote = words.secondNote;
        auto *root = new QVBoxLayout(this);
        root->setContentsMargins(40, 18, 40, 16);
        root->setSpacing(14);
        QLabel *t = look::label(this, QStringLiteral("Label1"), title, look::xinwei(21.75, true), look::kDarkTeal);
        t->setAlignment(Qt::AlignCenter);
        root->addWidget(t);

        auto *frame = new QGroupBox(prompt, this);
        frame->setObjectName(QStringLiteral("Frame1"));
        frame->setFont(look::song(12));
        auto *fl = new QVBoxLayout(frame);
        fl->setSpacing(12);
        fl->setContentsMargins(24, 18, 24, 18);
        // The entries have no hover highlight; the one that holds the keyboard focus turns bold and
        // red, as a main menu entry under the mouse.
        auto *focusLook = new HoverScheme(this);
        auto *keys = new MenuKeys(this);
        int rows = 0;
        for (const ScreenEntry *entry : menuEntries(name)) {
            const MenuEntry &e = entry->entry;
            auto *l = new ClickLabel(QString::fromUtf8(e.caption), frame);
            l->setObjectName(QString::fromUtf8(e.control));
            l->setFont(look::song(15));
            l->setAutoFillBackground(true);
            QPalette p = l->palette();
            p.setColor(QPalette::Window, look::kEntryBlue);
            l->setPalette(p);
            l->setContentsMargins(10, 6, 10, 6);
            fl->addWidget(l);
            focusLook->addFocusOnly(l, p.color(QPalette::WindowText), look::kRed);
            // Each entry spans both columns of the keyboard map. Because rows counts the entries,
            // the back and exit buttons fall on the row after them.
            keys->add(l, rows++, 0, 2);  // each entry a row of its own, as wide as the menu
            const QString target = QString::fromUtf8(entry->name);
            connect(l, &ClickLabel::clicked, this, [this, target] { replaceScreen(this, target); });
        }
        root->addWidget(frame);

        // Both notes share the title 说明： and wrap their text, so fixSize sizes the window by
        // height for width.
        auto addNote = [&](const QString &objectName, const QString &text) {
            auto *box = new QGroupBox(QStringLiteral("说明："), this);
            box->setObjectName(objectName);
            box->setFont(look::song(10.5));
            auto *bl = new QVBoxLayout(box);
            QLabel *l = look::label(box, QString(), text, look::song(10.5));
            l->setWordWrap(true);
            bl->addWidget(l);
            root->addWidget(box);
        };
        if (!note.isEmpty()) addNote(QStringLiteral("Frame2"), note);
        // The second note's lines are joined into one label, one per line.
        if (!secondNote.isEmpty()) addNote(QStringLiteral("Frame3"), secondNote.join(QLatin1Char('\n')));
        root->addStretch(1);

        root->addLayout(makeBackAndExitRow(QStringLiteral("Command4"), QStringLiteral("Command3")));
        // makeBackAndExitRow creates the buttons inside itself, so they are found again by object
        // name to place them in the keyboard map: back in column 0, exit in column 1.
        auto *back = findChild<QWidget *>(QStringLiteral("Command4"));
        keys->add(back, rows, 0);
        keys->add(findChild<QWidget *>(QStringLiteral("Command3")), rows, 1);
        keys->openByNumber();
        setFirstField(back);  // the back button holds the focus when the menu opens; Escape presses it
        fixSize();
    }
};

}  // namespace

// Each call builds a new window, which ScreenWindow deletes when it is closed.
QWidget *makePictureMenu(const QString &name, const PictureMenuLook &look) { return new PictureMenu(name, look); }

QWidget *makeListMenu(const QString &name, const ListMenuText &text) { return new ListMenu(name, text); }

}  // namespace hanhai::shell
