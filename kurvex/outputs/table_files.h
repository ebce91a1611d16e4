// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include "table_text.h"

class QAbstractItemModel;

namespace kurvex {

// The table of values as it leaves the program, whole, with the texts the model shows: on the
// clipboard by Copy All, in a file by Save Table As... and from the command line.

// The heading row, then every sample row.
TextRows WholeTable(const QAbstractItemModel& model);
// What Copy All puts on the clipboard.
QString CopyAllText(const QAbstractItemModel& model);
// What Save Table As... writes: its cells separated as the decimal separator of the locale asks.
QByteArray SaveTableBytes(const QAbstractItemModel& model);

}  // namespace kurvex
