// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

namespace kurvex::test {

// The remembered save folders of this test process go to a folder of its own: never to the
// user's settings, and never to a file another test, run beside this one, writes and clears at
// the same time. Call before any settings are read. Returns the settings file now used.
inline QString KeepSettingsIn(const QTemporaryDir& folder) {
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    return QSettings(QStringLiteral("Kurvex"), QStringLiteral("Kurvex")).fileName();
}

}  // namespace kurvex::test
