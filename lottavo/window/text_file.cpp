// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_file.h"

#include <QFileInfo>
#include <QSaveFile>

namespace lottavo {
namespace {

// A device or a named pipe is written where it is: a file written beside it and renamed would
// put a regular file in its place wherever the folder lets us write (/dev, as root), and say
// nothing of the device's own errors.
bool writeInPlace(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    if (file.write(bytes) != bytes.size()) return false;
    file.close();
    return file.error() == QFileDevice::NoError;
}

}  // namespace

// The buffered rest is flushed, and checked, before the commit: the commit itself lets a short
// last write (a full disc, a file size limit) pass and would put a cut file in place.
bool writeTextFile(const QString& path, const QByteArray& bytes) {
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isFile() && !existing.isDir()) {
        return writeInPlace(path, bytes);
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        return false;  // the temporary file goes with the unfinished QSaveFile
    }
    return file.commit();
}

}  // namespace lottavo
