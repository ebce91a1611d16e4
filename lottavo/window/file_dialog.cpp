// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_dialog.h"

#include <QFileDialog>

namespace lottavo {

QString QtFileDialogC::askSaveFileName(QWidget* owner, const QString& proposed,
                                       const QStringList& filters) {
    // QFileDialog expects ";;" between filters, so the list is joined with it.
    return QFileDialog::getSaveFileName(owner, QString(), proposed, filters.join(u";;"));
}

}  // namespace lottavo
