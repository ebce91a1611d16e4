// SPDX-License-Identifier: GPL-3.0-or-later
#include "table_files.h"

#include <QAbstractItemModel>
#include <QLocale>

namespace kurvex {
namespace {

std::string TextOf(const QVariant& value) {
    return value.toString().toStdString();
}

}  // namespace

// Row 0 is made first and filled with the horizontal header texts; each model row follows in
// order, so a model with no rows still gives the heading row alone.
TextRows WholeTable(const QAbstractItemModel& model) {
    TextRows rows(1);
    for (int column = 0; column < model.columnCount(); ++column)
        rows[0].push_back(TextOf(model.headerData(column, Qt::Horizontal)));
    for (int row = 0; row < model.rowCount(); ++row) {
        // The row is added empty and filled through the returned reference; columnCount is read
        // again for each row.
        std::vector<std::string>& cells = rows.emplace_back();
        for (int column = 0; column < model.columnCount(); ++column)
            cells.push_back(TextOf(model.data(model.index(row, column))));
    }
    return rows;
}

QString CopyAllText(const QAbstractItemModel& model) {
    return QString::fromStdString(TsvOf(WholeTable(model)));
}

// The cells' separator follows the decimal separator the window writes its numbers with.
QByteArray SaveTableBytes(const QAbstractItemModel& model) {
    // QLocale() is the default locale, so the separator follows whatever default is set when the
    // bytes are made.
    const char separator = CsvSeparatorFor(QLocale().decimalPoint().toStdString());
    return QByteArray::fromStdString(CsvOf(WholeTable(model), separator));
}

}  // namespace kurvex
