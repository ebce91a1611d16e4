#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

namespace kurvex {

// Where the table's CSV file goes: the save dialog, the folder it last went to, and a write
// that never leaves half a file.

// The desktop's save dialog, offering CSV files and starting in startFolder: the chosen path,
// with ".csv" added when the name has no suffix, or an empty text when the user cancelled.
QString AskCsvFileName(QWidget* parent, const QString& startFolder);

// The folder of the last table saved, kept between runs; the documents folder before the first.
QString TableSaveFolder();
void RememberTableSaveFolder(const QString& folder);

// Writes bytes to path through a temporary file beside it, which replaces the file only once
// everything is written: a failed write leaves an existing file as it was. An empty text when
// the file was written, otherwise why it was not.
QString WriteWholeFile(const QString& path, const QByteArray& bytes);

}  // namespace kurvex
