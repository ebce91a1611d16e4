// SPDX-License-Identifier: GPL-3.0-or-later
#include "resource_strings.h"

#include <QString>

namespace lottavo {

// Any number other than the three named strings yields null, so a caller must check the result
// before using it.
const char* resourceString(int id) {
    switch (id) {
        case kWriteFailedString:
            return "Unable to write file %s to disk.";
        case kTextChangedString:
            return "The text in the cumulated list has changed.\nDo you wish to save?";
        case kFileFiltersString:
            return "Text files (*.txt)|*.txt|All Files (*.*)|*.*|";
        default:
            return nullptr;
    }
}

// The trailing '|' leaves an empty last part, and the loop only takes pairs whose pattern exists.
// For example, "Text files (*.txt)|*.txt|All Files (*.*)|*.*|" splits into five parts. The pairs
// start at parts 0 and 2 and give "Text files (*.txt)" and "All Files (*)".
QStringList fileFiltersOf(const char* pairs) {
    const QStringList parts = QString::fromLatin1(pairs).split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        const QString pattern = parts[i + 1];
        const QString quoted = QStringLiteral("(%1)").arg(pattern);
        const QString ownQuoted =
            QStringLiteral("(%1)").arg(pattern == u"*.*" ? QStringLiteral("*") : pattern);
        // A description that already shows its pattern in parentheses gets it rewritten in place.
        // Otherwise the pattern is appended, so "Text" with "*.txt" becomes "Text (*.txt)".
        if (description.contains(quoted)) {
            description.replace(quoted, ownQuoted);
        } else {
            description += u' ' + ownQuoted;
        }
        filters.append(description);
    }
    return filters;
}

}  // namespace lottavo
