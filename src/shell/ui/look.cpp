#include "shell/ui/look.h"

#include "shell/ui/logo.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <QIconEngine>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QAbstractTextDocumentLayout>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QTextFrame>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>

namespace hanhai::shell::look {

namespace {

QFont font(const QStringList &families, double points, bool bold) {
    QFont f;
    f.setFamilies(families);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// A label whose size hints are asked of QLabel once for each text, text format, font, margins
// and alignment, then shared by every label alike: the windows are made of many labels of the
// same few texts, and a label works out its two hints by laying its text out several times
// over (a rich-text one six times). A label that wraps or shows a picture is measured as usual.
class Label : public QLabel {
public:
    using QLabel::QLabel;

    QSize sizeHint() const override { return hints().first; }
    QSize minimumSizeHint() const override { return hints().second; }

protected:
    // Rich text is drawn as QLabel draws it, from a document laid out once for each text, font,
    // alignment and width and shared by every label alike, where QLabel would make and lay out a
    // document of its own for every label.
    void paintEvent(QPaintEvent *event) override {
        if (textFormat() != Qt::RichText || wordWrap() || !pixmap().isNull() || buddy() || indent() > 0 || frameWidth() != 0 ||
            layoutDirection() != Qt::LeftToRight || text().isEmpty() || hasFocus() ||
            (textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable)) ||
            !sheetsLeaveAlone()) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter painter(this);
        drawFrame(&painter);
        QRect cr = contentsRect();
        cr.adjust(margin(), margin(), -margin(), -margin());
        const QTextDocument *doc = document(cr.width());
        const qreal height = doc->documentLayout()->documentSize().height();
        qreal top = 0;
        if (alignment() & Qt::AlignVCenter) top = qMax((cr.height() - height) / 2, qreal(0));
        else if (alignment() & Qt::AlignBottom) top = qMax(cr.height() - height, qreal(0));
        const QRectF lr = QRectF(cr.x(), top + cr.y(), cr.width(), cr.height()).toAlignedRect();
        QStyleOption opt;
        opt.initFrom(this);
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette = opt.palette;
        if (foregroundRole() != QPalette::Text && isEnabled())
            context.palette.setColor(QPalette::Text, context.palette.color(foregroundRole()));
        painter.save();
        painter.translate(lr.topLeft());
        painter.setClipRect(lr.translated(-lr.x(), -lr.y()));
        painter.save();
        doc->documentLayout()->draw(&painter, context);
        painter.restore();
        painter.restore();
    }

private:
    // No style sheet has a say in how a label looks: none is set, or each of them styles group
    // boxes alone (a window's frames).
    bool sheetsLeaveAlone() const {
        if (!qApp->styleSheet().isEmpty()) return false;
        for (const QWidget *w = this; w; w = w->parentWidget()) {
            const QString sheet = w->styleSheet();
            if (sheet.isEmpty()) continue;
            for (const QString &rule : sheet.split(QLatin1Char('}'), Qt::SkipEmptyParts)) {
                if (rule.trimmed().isEmpty()) continue;
                const QString selectors = rule.section(QLatin1Char('{'), 0, 0);
                for (const QString &selector : selectors.split(QLatin1Char(',')))
                    if (!selector.trimmed().startsWith(QLatin1String("QGroupBox"))) return false;
            }
        }
        return true;
    }

    const QTextDocument *document(int width) const {
        const int align = int(alignment()) | Qt::TextExpandTabs;
        const QString key = QStringLiteral("%1,%2|").arg(width).arg(align) + font().key() + QLatin1Char('|') + text();
        QHash<QString, QTextDocument *> &made = documents();
        if (QTextDocument *doc = made.value(key)) return doc;
        if (made.size() >= 32) {  // some windows' worth of units: few are kept
            qDeleteAll(made);
            made.clear();
        }
        auto *doc = new QTextDocument;
        doc->setUndoRedoEnabled(false);
        doc->setDefaultFont(font());
        doc->setHtml(text());
        QTextOption option = doc->defaultTextOption();
        option.setAlignment(QFlag(align));
        option.setWrapMode(QTextOption::ManualWrap);
        doc->setDefaultTextOption(option);
        QTextFrameFormat frame = doc->rootFrame()->frameFormat();
        frame.setMargin(0);
        doc->rootFrame()->setFrameFormat(frame);
        doc->setTextWidth(width);
        made.insert(key, doc);
        return doc;
    }

    // The shared documents, let go as the application ends, while its fonts are still there:
    // a document kept past that would keep its fonts' engines, and their font patterns, alive.
    static QHash<QString, QTextDocument *> &documents() {
        static auto &made = *[] {
            auto *hash = new QHash<QString, QTextDocument *>;
            qAddPostRoutine([] {
                qDeleteAll(documents());
                documents().clear();
            });
            return hash;
        }();
        return made;
    }

    std::pair<QSize, QSize> hints() const {
        ensurePolished();
        if (wordWrap() || !pixmap().isNull() || buddy()) return {QLabel::sizeHint(), QLabel::minimumSizeHint()};
        const QMargins m = contentsMargins();
        const QString key = QStringLiteral("%1,%2,%3,%4,%5,%6,%7,%8,%9,").arg(m.left()).arg(m.top()).arg(m.right()).arg(m.bottom())
                                .arg(margin()).arg(indent()).arg(minimumWidth()).arg(minimumHeight()).arg(frameWidth()) +
                            QStringLiteral("%1,%2,%3|").arg(int(textFormat())).arg(int(alignment())).arg(int(layoutDirection())) +
                            font().key() + QLatin1Char('|') + text();
        static QHash<QString, std::pair<QSize, QSize>> known;
        auto found = known.constFind(key);
        if (found != known.constEnd()) return *found;
        if (known.size() >= 4096) known.clear();  // labels whose text keeps changing (a clock) do not pile up
        return *known.insert(key, {QLabel::sizeHint(), QLabel::minimumSizeHint()});
    }
};

}  // namespace

QFont xinwei(double points, bool bold) {
    return font({"STXinwei", "AR PL UKai CN", "Noto Serif CJK SC"}, points, bold);
}

QFont xingkai(double points, bool bold) {
    return font({"STXingkai", "AR PL UKai CN", "Noto Serif CJK SC"}, points, bold);
}

QFont song(double points, bool bold) {
    return font({"SimSun", "Noto Serif CJK SC", "AR PL UMing CN"}, points, bold);
}

void pointingHand(QWidget *w) { w->setCursor(Qt::PointingHandCursor); }

QLabel *label(QWidget *parent, const QString &name, const QString &text, const QFont &font,
              const QColor &colour) {
    auto *l = new Label(parent);
    l->setObjectName(name);
    l->setFont(font);
    l->setText(text);
    if (colour.isValid()) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, colour);
        l->setPalette(p);
    }
    return l;
}

QLineEdit *field(QWidget *parent, const QString &name, const QFont &font) {
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setFont(font);
    return e;
}

namespace {

// The second press of a double click does not press the button again.
class Button : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void mouseDoubleClickEvent(QMouseEvent *e) override { e->accept(); }
};

}  // namespace

QPushButton *button(QWidget *parent, const QString &name, const QString &caption,
                    const QColor &background, const QFont &font) {
    auto *b = new Button(caption, parent);
    b->setObjectName(name);
    b->setFont(font);
    b->setAccessibleName(caption.simplified());
    b->setStyleSheet(QStringLiteral("QPushButton{background:%1;border:1px solid #606060;"
                                    "border-radius:3px;padding:4px 10px;}"
                                    "QPushButton:pressed{background:%2;}"
                                    "QPushButton:focus{border:2px solid #202020;}")
                         .arg(background.name(), background.darker(115).name()));
    pointingHand(b);
    return b;
}

QComboBox *dropDown(QWidget *parent, const QString &name, const QFont &font, const QStringList &items,
                    const QString &prompt) {
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    box->setFont(font);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    box->addItems(items);
    box->setCurrentIndex(-1);
    box->setEditText(prompt);
    box->setMaxVisibleItems(15);
    pointingHand(box);
    return box;
}

namespace {

// A typed text leaves the drop-down's edit marked modified; a picked entry is written into it
// by the drop-down, which clears the mark. Opening the list starts a pick afresh. Enter in the
// edit line is no pick either (the drop-down reports it as one when the text is an entry).
class ListOpened : public QObject {
public:
    explicit ListOpened(QComboBox *box) : QObject(box), box_(box), edit_(box->lineEdit()) {
        box->view()->installEventFilter(this);
        box->installEventFilter(this);
        if (edit_) edit_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override {
        if (e->type() == QEvent::Show && watched == box_->view()) {
            if (edit_) edit_->setModified(false);
            box_->setProperty("hanhai.entered", false);
        } else if (e->type() == QEvent::KeyPress && (watched == edit_ || watched == box_)) {
            const int key = static_cast<QKeyEvent *>(e)->key();
            box_->setProperty("hanhai.entered", key == Qt::Key_Return || key == Qt::Key_Enter);
        }
        return false;
    }

private:
    QComboBox *box_;
    QLineEdit *edit_;
};

}  // namespace

void onPick(QComboBox *box, QObject *context, std::function<void(int)> picked) {
    if (!box->property("hanhai.pick").toBool()) {
        box->setProperty("hanhai.pick", true);
        new ListOpened(box);
    }
    QObject::connect(box, &QComboBox::activated, context, [box, picked = std::move(picked)](int index) {
        QLineEdit *edit = box->lineEdit();
        const bool typed = edit && edit->isModified();
        const bool entered = box->property("hanhai.entered").toBool();
        if (edit) edit->setModified(false);
        box->setProperty("hanhai.entered", false);
        if (!typed && !entered) picked(index);
    });
}

void markRecommended(QLineEdit *field) {
    QPalette p = field->palette();
    p.setColor(QPalette::Text, kRed);
    field->setPalette(p);
    field->setAlignment(Qt::AlignCenter);
}

void shadeCaption(QLabel *caption) {
    caption->setAlignment(Qt::AlignCenter);
    caption->setAutoFillBackground(true);
    QPalette p = caption->palette();
    p.setColor(QPalette::Window, kCaptionBackground);
    caption->setPalette(p);
    caption->setContentsMargins(6, 1, 6, 1);
    caption->setMinimumWidth(std::max(110, caption->sizeHint().width()));
}

void showText(QLineEdit *field, const QString &text) {
    field->setText(text);
    field->setCursorPosition(0);
}

QString unitMarkup(const QString &unit) {
    QString out;
    for (QChar c : unit) {
        if (c == QChar(0x00B3)) out += QStringLiteral("<sup>3</sup>");
        else if (c == QChar(0x00B2)) out += QStringLiteral("<sup>2</sup>");
        else if (c == QChar(0x2074)) out += QStringLiteral("<sup>4</sup>");
        else out += QString(c).toHtmlEscaped();
    }
    return out;
}

QLabel *unitLabel(QWidget *parent, const QString &name, const QString &unit, const QFont &font, bool plain) {
    auto *l = new Label(parent);
    l->setObjectName(name);
    l->setFont(font);
    if (!plain) l->setTextFormat(Qt::RichText);  // before the text, which is then read once
    l->setText(plain ? unit : unitMarkup(unit));
    return l;
}

namespace {

// An icon drawn afresh at the size and pixel density it is shown at, like the sketches: crisp on
// a scaled screen, where one picture made beforehand would be resampled and come out soft.
class DrawnIcon : public QIconEngine {
public:
    using Drawing = void (*)(QPainter &);  // draws in a 64 × 64 square
    explicit DrawnIcon(Drawing drawing) : drawing_(drawing) {}

    void paint(QPainter *p, const QRect &rect, QIcon::Mode, QIcon::State) override {
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        p->translate(rect.topLeft());
        p->scale(rect.width() / 64.0, rect.height() / 64.0);
        drawing_(*p);
        p->restore();
    }
    // Asked in device pixels: at a scale factor of 2, twice the icon's size. Each drawing is made
    // once at each size and kept: every window shows the same icons (its own, back, stop).
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        static auto &made = *new std::map<std::tuple<quintptr, int, int>, QPixmap>;  // kept to the end
        const auto key = std::make_tuple(reinterpret_cast<quintptr>(drawing_), size.width(), size.height());
        if (auto found = made.find(key); found != made.end()) return found->second;
        QPixmap pm(size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        paint(&p, pm.rect(), mode, state);
        p.end();
        if (made.size() < 64) made.emplace(key, pm);
        return pm;
    }
    QIconEngine *clone() const override { return new DrawnIcon(drawing_); }

private:
    Drawing drawing_;
};

}  // namespace

QIcon programIcon() {
    return QIcon(new DrawnIcon([](QPainter &p) { paintLogo(p, QRectF(0, 0, 64, 64)); }));
}

QIcon returnArrowIcon() {
    return QIcon(new DrawnIcon([](QPainter &p) {
        QPen pen(QColor(0, 90, 160), 7, Qt::SolidLine, Qt::RoundCap);
        p.setPen(pen);
        QPainterPath path;
        path.moveTo(50, 50);
        path.lineTo(50, 30);
        path.cubicTo(50, 12, 36, 12, 22, 12);
        p.drawPath(path);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 90, 160));
        p.drawPolygon(QPolygonF({QPointF(4, 12), QPointF(24, 0), QPointF(24, 24)}));
    }));
}

QIcon stopSignIcon() {
    return QIcon(new DrawnIcon([](QPainter &p) {
        QPolygonF octagon;
        for (int i = 0; i < 8; ++i) {
            double a = (22.5 + 45.0 * i) * 3.14159265358979 / 180.0;
            octagon << QPointF(32 + 30 * std::cos(a), 32 + 30 * std::sin(a));
        }
        p.setPen(QPen(Qt::white, 3));
        p.setBrush(QColor(200, 0, 0));
        p.drawPolygon(octagon);
        QFont f;
        f.setFamilies({"DejaVu Sans", "Noto Sans"});
        f.setPixelSize(17);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRectF(0, 0, 64, 64), Qt::AlignCenter, QStringLiteral("STOP"));
    }));
}

}  // namespace hanhai::shell::look
