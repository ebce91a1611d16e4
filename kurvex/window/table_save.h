// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace kurvex {

// The save dialog of the table's CSV file.

// The desktop's save dialog, offering CSV files and starting in startFolder: the chosen path,
// with ".csv" added when the name has no suffix, or an empty text when the user cancelled.
QString AskCsvFileName(QWidget* parent, const QString& startFolder);

}  // namespace kurvex
