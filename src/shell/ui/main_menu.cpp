#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QUrl>

#include <vector>

#include "shell/ui/click_label.h"
#include "shell/ui/hover.h"
#include "shell/ui/logo.h"
#include "shell/ui/menu_keys.h"
#include "shell/ui/look.h"
#include "shell/ui/menus.h"
#include "shell/ui/message.h"
#include "shell/ui/navigation.h"
#include "shell/ui/window.h"

namespace hanhai::shell {

namespace {

// The first twelve entries stand in the left column, the others in the right.
constexpr int kLeftCount = 12;
constexpr int kRowPitch = 32;  // 480 twips

// The logo, painted straight onto the window, so that it is sharp at any device pixel ratio.
class Logo : public ClickLabel {
public:
    using ClickLabel::ClickLabel;

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        paintLogo(p, rect());
    }
};

class MainMenu : public ScreenWindow {
public:
    MainMenu() : ScreenWindow(QStringLiteral("主菜单"), QStringLiteral("瀚海算匠软件"), QColor()) {
        auto *hover = new HoverScheme(this);
        // Escape does nothing here: the menu has no back control, and only the exit link ends
        // the program.
        auto *keys = new MenuKeys(this);

        QLabel *welcome = look::label(this, QStringLiteral("Label1"), QStringLiteral("欢迎使用瀚海算匠软件"),
                                      look::xinwei(26.25, true), look::kDarkRed);
        QLabel *version = look::label(this, QStringLiteral("Label2"), QStringLiteral("版本：V2.8"),
                                      look::song(14.25), look::kDarkTeal);
        auto *image = new Logo(QString(), this);
        image->setObjectName(QStringLiteral("Image1"));
        image->setAccessibleName(QStringLiteral("logo"));
        connect(image, &ClickLabel::clicked, this, [] { openWebAddress(QUrl(QString::fromUtf8(kHomePage))); });

        // Columns wide enough for their longest entry in bold.
        QFont bold = look::xingkai(18, true);
        QFontMetrics fm(bold);
        int leftWidth = 0, rightWidth = 0;
        const std::vector<const ScreenEntry *> entries = menuEntries(objectName());
        const int count = static_cast<int>(entries.size());
        for (int i = 0; i < count; ++i) {
            int w = fm.horizontalAdvance(QString::fromUtf8(entries[i]->entry.caption)) + 16;
            (i < kLeftCount ? leftWidth : rightWidth) = std::max(i < kLeftCount ? leftWidth : rightWidth, w);
        }
        const int margin = 30, gap = 24;
        const int width = std::max(kStandardWindow.width(), 2 * margin + leftWidth + gap + rightWidth);
        const int top = 88;
        for (int i = 0; i < count; ++i) {
            const MenuEntry &e = entries[i]->entry;
            auto *l = new ClickLabel(QString::fromUtf8(e.caption), this);
            l->setObjectName(QString::fromUtf8(e.control));
            l->setFont(look::xingkai(18));
            l->setAlignment(Qt::AlignCenter);
            setTextColour(l, look::kDarkBlue);
            const bool left = i < kLeftCount;
            const int row = left ? i : i - kLeftCount;
            const int x = left ? margin : width - margin - rightWidth;
            l->setGeometry(x, top + row * kRowPitch, left ? leftWidth : rightWidth, kRowPitch);
            hover->add(l, look::kDarkBlue, look::kRed);
            keys->add(l, row, left ? 0 : 1);
            const QString target = QString::fromUtf8(entries[i]->name);
            const bool stays = e.menuStays;
            connect(l, &ClickLabel::clicked, this, [this, target, stays] {
                if (stays) openScreen(target);
                else replaceScreen(this, target);
            });
        }

        auto *exit = new ClickLabel(QStringLiteral("结束并退出EXIT"), this);
        exit->setObjectName(QStringLiteral("Label10"));
        exit->setFont(look::xinwei(21.75, true));
        setTextColour(exit, look::kDarkCyan);
        hover->add(exit, look::kDarkCyan, look::kRed);
        keys->add(exit, kLeftCount, 1);  // under the right column
        keys->openByNumber();
        connect(exit, &ClickLabel::clicked, this, [] { exitProgram(); });

        const int height = kStandardWindow.height();
        welcome->adjustSize();
        welcome->move((width - welcome->width()) / 2, 22);
        version->adjustSize();
        version->move(width - version->width() - 16, 12);
        image->setGeometry(14, 10, 56, 56);
        QFontMetrics em(look::xinwei(21.75, true));
        exit->resize(em.horizontalAdvance(exit->text()) + 16, em.height() + 6);
        exit->move(width - exit->width() - 24, height - exit->height() - 18);

        hover->shieldOtherChildren();
        setFixedSize(width, height);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        // A pale sky over calm water.
        QPainter p(this);
        const QRectF r = rect();
        const double horizon = r.height() * 0.62;
        QLinearGradient sky(0, 0, 0, horizon);
        sky.setColorAt(0, QColor(196, 224, 250));
        sky.setColorAt(1, QColor(240, 248, 255));
        p.fillRect(QRectF(0, 0, r.width(), horizon), sky);
        QLinearGradient sea(0, horizon, 0, r.height());
        sea.setColorAt(0, QColor(214, 236, 246));
        sea.setColorAt(1, QColor(170, 208, 232));
        p.fillRect(QRectF(0, horizon, r.width(), r.height() - horizon), sea);
        // The waves repeat every kWavePeriod pixels: one period is stroked once and laid along
        // each line, which is what keeps the first frame quick.
        if (wave_.isNull() || wave_.devicePixelRatio() != devicePixelRatioF()) wave_ = wave(devicePixelRatioF());
        const QPixmap &tile = wave_;
        for (int i = 0; i < 9; ++i) {
            const double y = horizon + 14 + i * 22;
            p.drawTiledPixmap(QRectF(0, y - kWaveHalfHeight, r.width(), tile.height()), tile);
        }
    }

private:
    static constexpr int kWavePeriod = 60;
    static constexpr int kWaveHalfHeight = 6;

    QPixmap wave_;

    // One period of a wave line on a transparent tile, its mid-line at kWaveHalfHeight, made
    // for the screen's pixel density.
    static QPixmap wave(qreal density) {
        QPixmap pm(QSize(kWavePeriod, 2 * kWaveHalfHeight) * density);
        pm.setDevicePixelRatio(density);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(255, 255, 255, 150), 1.5));
        // Three periods, so that the line runs on seamlessly across the tile's edges.
        QPainterPath line;
        const double y = kWaveHalfHeight;
        line.moveTo(-kWavePeriod, y);
        for (double x = -kWavePeriod; x < 2 * kWavePeriod; x += kWavePeriod) {
            line.quadTo(x + 15, y - 4, x + 30, y);
            line.quadTo(x + 45, y + 4, x + 60, y);
        }
        p.drawPath(line);
        p.end();
        return pm;
    }
};

}  // namespace

QWidget *makeMainMenu() { return new MainMenu; }

}  // namespace hanhai::shell
