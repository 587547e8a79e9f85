/*
 * Turns a sheet or book into a saved and opened workbook. exportSheet and exportBook each wrap
 * their save in a lambda for exportAs, which names the file, saves it into sheetFolder() and tries
 * to open it. Results come back by value as a path and a message, and only the QWidget overload
 * shows that message.
 */
#include "report/ui/export.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QStandardPaths>
#include <QUrl>

#include <utility>

#include "report/core/workbook.h"
#include "shell/ui/message.h"

namespace hanhai::report {

QString sheetFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        .filePath(QStringLiteral("瀚海算匠计算书"));
}

namespace {

// Saves what `save` saves into the sheet folder under the caption and the time, and opens it.
template <class Save>
Exported exportAs(const QString &caption, Save save) {
    // The name comes from the caption and the clock only: a field may hold "/" or worse.
    const QString stem = caption + QLatin1Char(' ') +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HHmmss"));
    // The folder goes out with native separators, and both texts go through toStdString, which
    // yields the UTF-8 that saveNewWorkbook expects of the stem.
    const SaveResult saved = save(QDir::toNativeSeparators(sheetFolder()).toStdString(), stem.toStdString());
    const QString path = QString::fromStdString(saved.path.string());
    if (!saved.ok)
        return {QString(), QStringLiteral("计算书无法保存：") + path + QLatin1Char('\n') + QString::fromStdString(saved.error)};
    // A file that saved but that nothing opens still returns its path. The message then only tells
    // the user where it is.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path))) return {path, QStringLiteral("计算书已保存到：") + path};
    return {path, QString()};
}

}  // namespace

Exported exportSheet(const QString &caption, Sheet sheet) {
    // The caption becomes the sheet's title, which is why the sheet is taken by value.
    sheet.setTitle(caption.toStdString());
    return exportAs(caption, [&sheet](const std::string &folder, const std::string &stem) {
        return saveNewWorkbook(sheet, folder, stem);
    });
}

Exported exportBook(const QString &caption, const Book &book) {
    return exportAs(caption, [&book](const std::string &folder, const std::string &stem) {
        return saveNewWorkbook(book, folder, stem);
    });
}

QString exportSheet(QWidget *screen, const QString &caption, Sheet sheet) {
    const Exported saved = exportSheet(caption, std::move(sheet));
    if (!saved.message.isEmpty()) shell::showMessage(screen, saved.message);
    return saved.path;
}

}  // namespace hanhai::report
