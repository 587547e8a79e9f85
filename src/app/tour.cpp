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
//
// --readme <folder> makes what the README shows of the windows' commands instead, from a few
// calculations made on the windows: context-menu.png, a weight screen with its context menu
// open; record-window.png, the record of those calculations with the weighed pieces ticked into
// the list of material; and calculation-sheet.xlsx, the sheet Ctrl+S saves on the shaft screen
// (scripts/readme-pictures.sh prints it through LibreOffice).
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QRect>
#include <QTimer>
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
#include "report/core/calculation_sheet.h"
#include "report/core/workbook.h"
#include "shell/ui/kit.h"
#include "shell/ui/navigation.h"
#include "shell/ui/record_window.h"
#include "shell/ui/session_record.h"

namespace {

int usage() {
    std::fprintf(stderr, "usage: hanhai-tour <folder> | --memory | --open-times [--only <screen>] | --readme <folder> "
                         "[--scale <factor>] [--against <folder>]\n");
    return 2;
}

// A calculation made on a screen's window: its fields typed, its lists picked, its links and
// buttons pressed, in order ("=": a text for the control before it; none: a press).
hanhai::shell::ScreenView *calculate(const char *screen, std::initializer_list<std::pair<const char *, const char *>> steps) {
    auto *view = qobject_cast<hanhai::shell::ScreenView *>(hanhai::shell::openScreen(QString::fromUtf8(screen)));
    if (!view) return nullptr;
    for (const auto &[control, text] : steps) {
        QWidget *w = view->widget(QString::fromUtf8(control));
        if (auto *box = qobject_cast<QComboBox *>(w); box && text) {
            box->setCurrentIndex(box->findText(QString::fromUtf8(text)));
            view->press(QString::fromUtf8(control));
        } else if (auto *field = qobject_cast<QLineEdit *>(w); field && text) {
            field->setText(QString::fromUtf8(text));
        } else {
            view->press(QString::fromUtf8(control));
        }
    }
    QApplication::processEvents();
    return view;
}

void closeWindows() {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible()) w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

bool save(const QImage &picture, const QString &file) {
    if (picture.save(file)) return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
    return false;
}

int readmePictures(const QString &folder) {
    hanhai::shell::installScreens(hanhai::app::screens());
    auto *record = new hanhai::shell::SessionRecord(hanhai::shell::Record::kLimit, qApp);
    hanhai::shell::installRecord(record);
    // A calculation that tells a message was not made as meant: say which, and go on.
    QTimer boxes;
    QObject::connect(&boxes, &QTimer::timeout, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            std::fprintf(stderr, "message: %s\n", qPrintable(box->text()));
            box->close();
        }
    });
    boxes.start(20);

    calculate("圆柱体体积计算", {{"Text1", "100"}, {"Text2", "1000"}, {"Command2", nullptr}});
    closeWindows();
    calculate("槽钢重量计算", {{"Combo1", "[ 100x48x5.3"}, {"Text2", "6000"}, {"Text1", "8"}, {"Command2", nullptr}});
    closeWindows();
    calculate("流量速度转换", {{"Label10", nullptr}, {"Text1", "2"}, {"Text2", "108"}, {"Text3", "4"}, {"Command1", nullptr}});
    closeWindows();
    calculate("轴系轴径计算", {{"Text1", "5000"}, {"Text2", "120"}, {"Text8", "600"}, {"Text9", "800"}, {"Text16", "500"},
                               {"Text17", "500"}, {"Command2", nullptr}});
    closeWindows();
    calculate("普通钢板重量计算", {{"Text1", "2000"}, {"Text2", "1500"}, {"Text3", "12"}, {"Text6", "4"}, {"Command2", nullptr}});
    closeWindows();
    hanhai::shell::ScreenView *plate =
        calculate("普通钢板重量计算", {{"Text1", "1000"}, {"Text2", "800"}, {"Text3", "8"}, {"Text6", "2"}, {"Command2", nullptr}});
    if (!plate || record->record().size() != 6) {
        std::fprintf(stderr, "the calculations were not all made\n");
        return 1;
    }

    // The sheet of the shaft's calculation, as Ctrl+S saves it.
    for (std::size_t i = 0; i < record->record().size(); ++i) {
        const hanhai::shell::Calculation &c = record->record().newest(i).calculation;
        if (c.screen != "轴系轴径计算") continue;
        hanhai::report::Sheet sheet = hanhai::report::calculationSheet(c);
        sheet.setTitle(c.caption);
        const auto written = hanhai::report::writeWorkbook(sheet, QDir(folder).filePath(QStringLiteral("calculation-sheet.xlsx")).toStdString());
        if (!written.ok) {
            std::fprintf(stderr, "cannot write the sheet: %s\n", written.error.c_str());
            return 1;
        }
    }

    // The plate's window with its context menu open on the background, right of the drawing.
    const QPoint at(plate->width() * 3 / 5, plate->height() / 2);
    QImage menuPicture;
    QTimer::singleShot(50, plate, [plate, &menuPicture] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu) return;
        const QImage window = plate->grab().toImage();
        const QImage popup = menu->grab().toImage();
        const QPoint offset = menu->pos() - plate->mapToGlobal(QPoint(0, 0));
        menuPicture = QImage(window.size().expandedTo(QSize(offset.x() + popup.width(), offset.y() + popup.height())),
                             QImage::Format_ARGB32);
        menuPicture.fill(Qt::white);
        QPainter painter(&menuPicture);
        painter.drawImage(0, 0, window);
        painter.drawImage(offset, popup);
        menu->close();
    });
    QWidget *target = plate->childAt(at) ? plate->childAt(at) : plate;
    QContextMenuEvent event(QContextMenuEvent::Mouse, target->mapFrom(plate, at), plate->mapToGlobal(at));
    QApplication::sendEvent(target, &event);
    if (menuPicture.isNull() || !save(menuPicture, QDir(folder).filePath(QStringLiteral("context-menu.png")))) return 1;

    // The record, the weighed pieces ticked into the list of material.
    for (std::size_t i = record->record().size(); i-- > 0;)
        if (record->record().newest(i).calculation.piece) record->tick(record->record().newest(i).number, true);
    QWidget *list = hanhai::shell::openRecordWindow(plate);
    QApplication::processEvents();
    if (!list || !save(list->grab().toImage(), QDir(folder).filePath(QStringLiteral("record-window.png")))) return 1;
    std::printf("context-menu.png, record-window.png and calculation-sheet.xlsx saved in %s\n",
                qPrintable(QDir(folder).absolutePath()));
    return 0;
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
    const char *readme = nullptr;
    const char *only = nullptr;
    double scale = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--readme") == 0) {
            if (++i == argc) return usage();
            readme = argv[i];
            target = readme;
        } else if (std::strcmp(argv[i], "--scale") == 0) {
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
    if (readme) return readmePictures(folder);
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
