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

Exported exportSheet(const QString &caption, Sheet sheet) {
    sheet.setTitle(caption.toStdString());
    // The name comes from the caption and the clock only: a field may hold "/" or worse.
    const QString stem = caption + QLatin1Char(' ') +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HHmmss"));
    const SaveResult saved = saveNewWorkbook(sheet, QDir::toNativeSeparators(sheetFolder()).toStdString(),
                                             stem.toStdString());
    const QString path = QString::fromStdString(saved.path.string());
    if (!saved.ok)
        return {QString(), QStringLiteral("计算书无法保存：") + path + QLatin1Char('\n') + QString::fromStdString(saved.error)};
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path))) return {path, QStringLiteral("计算书已保存到：") + path};
    return {path, QString()};
}

QString exportSheet(QWidget *screen, const QString &caption, Sheet sheet) {
    const Exported saved = exportSheet(caption, std::move(sheet));
    if (!saved.message.isEmpty()) shell::showMessage(screen, saved.message);
    return saved.path;
}

}  // namespace hanhai::report
