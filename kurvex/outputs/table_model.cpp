// SPDX-License-Identifier: GPL-3.0-or-later
#include "table_model.h"

namespace kurvex {

int TableModel::rowCount(const QModelIndex& parent) const {
    // The grapher's row 0 is the heading, shown as the column headers, so the model has one row
    // fewer; children of any index have none.
    return parent.isValid() ? 0 : grapher_.TableRowCount() - 1;
}

int TableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant TableModel::data(const QModelIndex& index, int role) const {
    // Model row r reads grapher row r + 1, past the heading; rows at or past the grapher's count,
    // and any role but display, give an empty variant.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() + 1 >= grapher_.TableRowCount())
        return {};
    return QString::fromStdString(grapher_.Cell(index.column(), index.row() + 1));
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Only horizontal sections 0 and 1 exist, both read from the grapher's heading row 0.
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section > 1)
        return {};
    return QString::fromStdString(grapher_.Cell(section, 0));
}

Qt::ItemFlags TableModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void TableModel::Refresh() {
    // An empty reset: views drop what they hold and ask rowCount and data again, picking up the
    // grapher's current rows.
    beginResetModel();
    endResetModel();
}

}  // namespace kurvex
