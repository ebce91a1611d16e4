// SPDX-License-Identifier: GPL-3.0-or-later
#include "table_save.h"

#include <QDir>
#include <QFileDialog>

namespace kurvex {
QString AskCsvFileName(QWidget* parent, const QString& startFolder) {
    QFileDialog dialog(parent, QStringLiteral("Save Table As"),
                       QDir(startFolder).filePath(QStringLiteral("table.csv")),
                       QStringLiteral("CSV files (*.csv)"));
    // AcceptSave turns the dialog into a save dialog, whose OK button names a new or existing
    // file.
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without a suffix gets ".csv" added.
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    // A rejected dialog, or one that selected no file, yields an empty text.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

}  // namespace kurvex
