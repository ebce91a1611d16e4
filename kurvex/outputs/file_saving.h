// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QStandardPaths>
#include <QString>

namespace kurvex {

// What the window's save commands share: the folder each dialog starts in, kept between runs
// under a key of its own, and a write that never leaves half a file.

// The folder remembered under key while it still exists; else the desktop's folder of that
// kind, or home.
QString SaveFolder(const QString& key, QStandardPaths::StandardLocation otherwise);
void RememberSaveFolder(const QString& key, const QString& folder);

// Writes bytes to path through a temporary file beside it, which replaces the file only once
// everything is written: a failed write leaves an existing file as it was. An empty text when
// the file was written, otherwise why it was not.
QString WriteWholeFile(const QString& path, const QByteArray& bytes);

}  // namespace kurvex
