/*
 * Keeps the screen table that start-up installs, and opens, replaces and closes top-level windows
 * by it. A window is matched to its table entry by object name. openWindow searches only visible
 * top-level widgets, so openScreen brings a shown window forward instead of building another, and
 * goBack prefers a back target that is already open. Before installScreens runs, the table is
 * empty and every lookup finds nothing.
 */
#include "shell/ui/navigation.h"

#include <QApplication>
#include <QWidget>

#include "shell/core/screen.h"

#include <algorithm>

namespace hanhai::shell {

namespace {
std::span<const ScreenEntry> &installed() {
    // The span does not own the table, so the installed entries must outlive every lookup.
    static std::span<const ScreenEntry> screens;
    return screens;
}

// `except` lets goBack skip the closing screen when it carries the same name as the window it
// looks for.
QWidget *openWindow(const QString &name, const QWidget *except = nullptr) {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != except && w->isVisible() && w->objectName() == name) return w;
    return nullptr;
}
}  // namespace

void installScreens(std::span<const ScreenEntry> screens) { installed() = screens; }

std::span<const ScreenEntry> screenTable() { return installed(); }

const ScreenEntry *findScreen(const QString &name) {
    // Linear search; the first entry with that name wins.
    for (const ScreenEntry &e : screenTable())
        if (name == QString::fromUtf8(e.name)) return &e;
    return nullptr;
}

bool screenExists(const QString &name) {
    const ScreenEntry *e = findScreen(name);
    return e && e->make;
}

std::vector<const ScreenEntry *> menuEntries(const QString &menu) {
    std::vector<const ScreenEntry *> out;
    for (const ScreenEntry &e : screenTable())
        if (menu == QString::fromUtf8(e.entry.menu)) out.push_back(&e);
    // The stable sort keeps table order among entries with equal order values.
    std::stable_sort(out.begin(), out.end(), [](const ScreenEntry *a, const ScreenEntry *b) { return a->entry.order < b->entry.order; });
    return out;
}

QWidget *openScreen(const QString &name) {
    const ScreenEntry *e = findScreen(name);
    if (!e || !e->make) return nullptr;
    QWidget *w = openWindow(name);
    if (!w) w = e->make();
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

void replaceScreen(QWidget *current, const QString &target) {
    // `current` closes only after the target has opened, so a failed open leaves the user on the
    // current screen.
    if (!current->isVisible() || !openScreen(target)) return;
    current->close();
}

void goBack(QWidget *screen) {
    const ScreenEntry *e = findScreen(screen->objectName());
    // A back string whose first character is the terminator means there is no back target.
    if (!e || !*e->back) return;
    const QString target = QString::fromUtf8(e->back);
    if (QWidget *w = openWindow(target, screen)) {
        w->raise();
        w->activateWindow();
        screen->close();
        return;
    }
    replaceScreen(screen, target);
}

QString backCaption(const QString &screenName) {
    const ScreenEntry *e = findScreen(screenName);
    // An unknown screen passes an empty view to the string_view overload.
    return QString::fromStdString(backCaption(e ? std::string_view(e->back) : std::string_view()));
}

void exitProgram() {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isWindow() && w->isVisible()) w->close();
    // The event loop stops after every visible window has been asked to close.
    QCoreApplication::quit();
}

}  // namespace hanhai::shell
