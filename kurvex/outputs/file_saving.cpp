// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_saving.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>

namespace kurvex {
namespace {

// The program names no organisation, so the settings are named after it outright.
QSettings KurvexSettings() {
    return QSettings(QStringLiteral("Kurvex"), QStringLiteral("Kurvex"));
}

// A write may stop short without an error, as at a size limit; the next one then says why.
bool WriteAll(QIODevice& device, const QByteArray& bytes) {
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 more = device.write(bytes.constData() + written, bytes.size() - written);
        if (more <= 0) return false;
        written += more;
    }
    return true;
}

// A device or a named pipe (/dev/full, /dev/stdout, a FIFO) is written where it is: a file
// written beside it and renamed would put a regular file in its place wherever the folder lets
// us write (/dev, as root) and say nothing of the device's own errors.
QString WriteInPlace(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
    if (!WriteAll(file, bytes)) return file.errorString();
    file.close();
    if (file.error() != QFileDevice::NoError) return file.errorString();
    return {};
}

}  // namespace

QString SaveFolder(const QString& key, QStandardPaths::StandardLocation otherwise) {
    const QString remembered = KurvexSettings().value(key).toString();
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir()) return remembered;
    const QString desktop = QStandardPaths::writableLocation(otherwise);
    return QFileInfo(desktop).isDir() ? desktop : QDir::homePath();
}

void RememberSaveFolder(const QString& key, const QString& folder) {
    KurvexSettings().setValue(key, folder);
}

// Unbuffered, a short write shows at once: buffered, the file could be committed cut off.
// Unless committed, the new file is removed when `file` goes, and the old one stays.
QString WriteWholeFile(const QString& path, const QByteArray& bytes) {
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isFile() && !existing.isDir())
        return WriteInPlace(path, bytes);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
    if (!WriteAll(file, bytes) || !file.commit()) return file.errorString();
    return {};
}

}  // namespace kurvex
