// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace lottavo {

// Writes bytes to a file as they are. They go to a temporary file beside it first, which
// replaces the file only once everything is written: a failed write leaves an existing file as
// it was; a device or a named pipe, which cannot be replaced, is written in place. False when
// the file could not be written.
bool writeTextFile(const QString& path, const QByteArray& bytes);

}  // namespace lottavo
