/*
 * Builds the thread-pitch reference page as a fixed-size window. The constructor measures the
 * texts to size two columns, sizes the window around the table, and places one label per cell at
 * offsets from origin_. paintEvent then draws the shading and rules behind those labels, using the
 * same stored geometry. Escape closes the page.
 */
#include "machinery/ui/thread_page.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>

#include <algorithm>

#include "machinery/core/threads.h"
#include "shell/ui/look.h"
#include "shell/ui/window.h"

namespace hanhai::machinery {

namespace {

// Read once at namespace scope; the constructor and paintEvent both take the row count from it, so
// the labels and the ruled grid always agree.
const std::span<const ThreadRow> kThreads = metricThreads();

class ThreadPage : public shell::ScreenWindow {
public:
    ThreadPage() : shell::ScreenWindow(QStringLiteral("常用螺纹规格"), QStringLiteral("常用螺纹规格"), Qt::white) {
        setAccessibleDescription(QStringLiteral("常用螺纹规格表"));
        setEscapeAction([this] { close(); });  // back to the screen that opened the page
        const QFont body = shell::look::song(10), head = shell::look::song(10.5, true);
        const QFontMetrics fm(body), hm(head);
        // The pitch column fits the widest pitch text or the bold heading, whichever is wider, and
        // then gets 28 px of padding with a floor of 250.
        int pitchWidth = hm.horizontalAdvance(QStringLiteral("螺距"));
        for (const ThreadRow &r : kThreads)
            pitchWidth = std::max(pitchWidth, fm.horizontalAdvance(QString::fromUtf8(r.pitches)));
        sizeWidth_ = std::max(110, hm.horizontalAdvance(QStringLiteral("螺纹规格")) + 24);
        pitchWidth_ = std::max(250, pitchWidth + 28);
        headHeight_ = hm.height() + 2;
        rowHeight_ = fm.height();
        const QSize table(sizeWidth_ + pitchWidth_, headHeight_ + int(kThreads.size()) * rowHeight_);
        // The window is the table plus 10 px on each side, but never smaller than 410×465. For
        // example, a 360×300 table gives 380×320, which is expanded to 410×465.
        setFixedSize((table + QSize(20, 20)).expandedTo(QSize(410, 465)));
        // This centres the table, and it must come after setFixedSize because it reads width() and
        // height().
        origin_ = QPoint((width() - table.width()) / 2, (height() - table.height()) / 2);

        auto cell = [&](int row, int column, const QString &text, const QFont &font) {
            QLabel *l = shell::look::label(this, QString(), text, font, Qt::black);
            const int x = origin_.x() + (column == 0 ? 0 : sizeWidth_);
            // Row 0 is the head at the origin. A body row k starts at headHeight_ +
            // (k−1)·rowHeight_, so row 3 starts two body rows below the head.
            const int y = origin_.y() + (row == 0 ? 0 : headHeight_ + (row - 1) * rowHeight_);
            l->setGeometry(x, y, column == 0 ? sizeWidth_ : pitchWidth_, row == 0 ? headHeight_ : rowHeight_);
            l->setAlignment(column == 0 || row == 0 ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
            if (column == 1 && row > 0) l->setIndent(14);
        };
        cell(0, 0, QStringLiteral("螺纹规格"), head);
        cell(0, 1, QStringLiteral("螺距"), head);
        for (int i = 0; i < int(kThreads.size()); ++i) {
            cell(i + 1, 0, QString::fromUtf8(kThreads[static_cast<std::size_t>(i)].size), body);
            cell(i + 1, 1, QString::fromUtf8(kThreads[static_cast<std::size_t>(i)].pitches), body);
        }
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        const int rows = int(kThreads.size());
        const QRect table(origin_, QSize(sizeWidth_ + pitchWidth_, headHeight_ + rows * rowHeight_));
        // rowTop(0) is the line under the head, and r counts body rows from zero.
        auto rowTop = [&](int r) { return table.top() + headHeight_ + r * rowHeight_; };
        p.fillRect(QRect(table.left(), table.top(), table.width(), headHeight_), QColor(228, 236, 248));
        for (int r = 1; r < rows; r += 2)  // every other row lightly shaded, to follow a row across
            p.fillRect(QRect(table.left(), rowTop(r), table.width(), rowHeight_), QColor(245, 247, 251));
        p.setPen(QPen(QColor(160, 160, 160), 1));
        // These lighter lines go between body rows only. The frame and the head line are drawn
        // afterwards in a heavier pen, so they sit on top.
        for (int r = 1; r < rows; ++r) p.drawLine(table.left(), rowTop(r), table.right(), rowTop(r));
        p.drawLine(table.left() + sizeWidth_, table.top(), table.left() + sizeWidth_, table.bottom());
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawRect(table);
        p.drawLine(table.left(), rowTop(0), table.right(), rowTop(0));
    }

private:
    QPoint origin_;
    // These fields are set once in the constructor and reused by paintEvent, so the grid lines up
    // with the labels.
    int sizeWidth_ = 0, pitchWidth_ = 0, headHeight_ = 0, rowHeight_ = 0;
};

}  // namespace

// Each call constructs a new page.
QWidget *makeThreadPage() { return new ThreadPage; }

}  // namespace hanhai::machinery
