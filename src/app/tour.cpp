// hanhai-tour: opens every window the program has and saves each as "<screen name>.png" in
// the folder given on the command line. With --memory instead of a folder it saves nothing: it
// opens and paints every window once, as a user going through the menus would, and prints the
// most memory the program held at any time.
//
// --scale <factor> renders the windows as the program shows them on a screen scaled by that
// factor (QT_SCALE_FACTOR): at 2 every picture has twice the pixels each way. The default is 1,
// also where QT_SCALE_FACTOR is set in the environment.
//
// --open-times opens every window six times instead, as the menus open a screen, and prints the
// median time of the last five for each (built, shown and its first frame delivered), slowest
// first, then the median window's; nothing is saved. scripts/open-times.sh runs it under Xvfb.
// --only <screen> times that one window alone (for a profiler).
//
// --against <folder> compares each picture with the one of the same name in that folder (the
// gallery) pixel by pixel, and prints every window whose picture differs, with the box that
// holds the differences; the exit status is 1 when any differs.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRect>
#include <QWidget>

#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>
#include <cstdlib>
#include <cstring>

#include "app/screens.h"

namespace {

int usage() {
    std::fprintf(stderr, "usage: hanhai-tour <folder> | --memory | --open-times [--only <screen>] [--scale <factor>] [--against <folder>]\n");
    return 2;
}

// Where two pictures differ: the empty rectangle when they are the same, the whole picture
// when their sizes differ.
QRect difference(const QImage &a, const QImage &b, int *pixels) {
    *pixels = 0;
    if (a.size() != b.size()) return QRect(QPoint(0, 0), a.size().expandedTo(b.size()));
    const QImage x = a.convertToFormat(QImage::Format_ARGB32), y = b.convertToFormat(QImage::Format_ARGB32);
    QRect box;
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int column = 0; column < x.width(); ++column)
            if (p[column] != q[column]) {
                ++*pixels;
                box |= QRect(column, row, 1, 1);
            }
    }
    return box;
}


// Tells when a window has painted itself.
class PaintWatch : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint) painted = true;
        return false;
    }
};

constexpr int kTimedOpenings = 5;

// Builds and shows a window as the menus open a screen, waits for its first paint, and
// synchronises with the window system so that the frame has been delivered.
[[gnu::always_inline]] inline QWidget *openAndPaint(QWidget *(*make)()) {
    QWidget *w = make();
    PaintWatch watch;
    w->installEventFilter(&watch);
    w->show();
    if (QGuiApplication::platformName() != QStringLiteral("offscreen")) w->raise();
    w->activateWindow();
    QElapsedTimer patience;
    patience.start();
    while (!watch.painted && patience.elapsed() < 5000) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    QGuiApplication::sync();
    w->removeEventFilter(&watch);
    return w;
}

// The warm-up and the timed openings apart, and not inlined, so that a profiler can collect the
// timed ones alone: valgrind --tool=callgrind --toggle-collect='*openedAndPainted*'.
[[gnu::noipa]] QWidget *warmUp(QWidget *(*make)()) { return openAndPaint(make); }
[[gnu::noipa]] QWidget *openedAndPainted(QWidget *(*make)()) { return openAndPaint(make); }

// Closes a window and leaves the program idle for a moment.
void closeAndRest(QWidget *w) {
    w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QElapsedTimer rest;
    rest.start();
    while (rest.elapsed() < 50) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Milliseconds from the start of building a window to its first frame reaching the screen.
double openingTime(QWidget *(*make)()) {
    QElapsedTimer clock;
    clock.start();
    QWidget *w = openedAndPainted(make);
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    closeAndRest(w);
    return ms;
}

}  // namespace

int main(int argc, char *argv[]) {
    // The arguments are read before Qt starts: the scale factor only counts if it is set first.
    const char *target = nullptr;
    const char *against = nullptr;
    const char *only = nullptr;
    double scale = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--scale") == 0) {
            if (++i == argc) return usage();
            char *end = nullptr;
            scale = std::strtod(argv[i], &end);
            if (end == argv[i] || *end != '\0' || !(scale >= 0.5 && scale <= 8)) {
                std::fprintf(stderr, "scale factor must be a number from 0.5 to 8: %s\n", argv[i]);
                return 2;
            }
        } else if (std::strcmp(argv[i], "--only") == 0) {
            if (++i == argc) return usage();
            only = argv[i];
        } else if (std::strcmp(argv[i], "--against") == 0) {
            if (++i == argc) return usage();
            against = argv[i];
        } else if (!target) {
            target = argv[i];
        } else {
            return usage();
        }
    }
    if (!target) return usage();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QDir dir;
    const QString folder = QString::fromLocal8Bit(target);
    const bool pictures = folder != QStringLiteral("--memory") && folder != QStringLiteral("--open-times");
    if (pictures && !dir.mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", target);
        return 1;
    }
    if (folder == QStringLiteral("--open-times")) {
        hanhai::shell::installScreens(hanhai::app::screens());
        std::vector<std::pair<double, const char *>> medians;
        for (const hanhai::shell::ScreenEntry &e : hanhai::app::screens()) {
            if (!e.make || (only && std::strcmp(only, e.name) != 0)) continue;
            std::vector<double> times;
            closeAndRest(warmUp(e.make));
            for (int run = 0; run < kTimedOpenings; ++run) times.push_back(openingTime(e.make));
            std::sort(times.begin(), times.end());
            medians.emplace_back(times[times.size() / 2], e.name);
        }
        std::sort(medians.rbegin(), medians.rend());
        for (const auto &[ms, name] : medians) std::printf("%8.2f ms  %s\n", ms, name);
        std::vector<double> all;
        for (const auto &m : medians) all.push_back(m.first);
        std::sort(all.begin(), all.end());
        if (all.size() > 1) std::printf("%8.2f ms  the median window (of %zu)\n", all[(all.size() - 1) / 2], all.size());
        return 0;
    }
    int saved = 0, differing = 0;
    hanhai::shell::installScreens(hanhai::app::screens());
    for (const hanhai::shell::ScreenEntry &e : hanhai::app::screens()) {
        if (!e.make) continue;
        QWidget *w = e.make();
        w->show();
        QApplication::processEvents();
        if (!pictures) {
            w->repaint();  // painted at least once, wherever the platform is
            w->close();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            continue;
        }
        const QString file = QDir(folder).filePath(QString::fromUtf8(e.name) + QStringLiteral(".png"));
        const QImage picture = w->grab().toImage();
        if (!picture.save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
        if (against) {
            const QImage before(QDir(QString::fromLocal8Bit(against)).filePath(QString::fromUtf8(e.name) + QStringLiteral(".png")));
            int pixels = 0;
            const QRect box = difference(before, picture, &pixels);
            if (!box.isEmpty()) {
                ++differing;
                std::printf("differs: %s  %dx%d -> %dx%d, %d pixels in %d,%d %dx%d\n", e.name, before.width(), before.height(),
                            picture.width(), picture.height(), pixels, box.x(), box.y(), box.width(), box.height());
            }
        }
        ++saved;
        w->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    if (pictures) std::printf("%d windows saved in %s\n", saved, qPrintable(QDir(folder).absolutePath()));
    if (against) std::printf("%d of them differ from %s\n", differing, against);
    // The most memory the program held at once, every window having been open.
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:")) std::printf("peak resident memory: %s\n", line.mid(6).trimmed().constData());
    return against && differing ? 1 : 0;
}
