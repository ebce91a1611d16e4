#include "table_save.h"

#include <QDir>
#include <QFileDialog>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

namespace kurvex {
namespace {

// The program names no organisation, so the settings are named after it outright.
QSettings KurvexSettings() {
    return QSettings(QStringLiteral("Kurvex"), QStringLiteral("Kurvex"));
}

const QString kSaveFolderKey = QStringLiteral("TableOfValues/SaveFolder");

}  // namespace

QString AskCsvFileName(QWidget* parent, const QString& startFolder) {
    QFileDialog dialog(parent, QStringLiteral("Save Table As"),
                       QDir(startFolder).filePath(QStringLiteral("table.csv")),
                       QStringLiteral("CSV files (*.csv)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

QString TableSaveFolder() {
    const QString remembered = KurvexSettings().value(kSaveFolderKey).toString();
    if (!remembered.isEmpty()) return remembered;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

void RememberTableSaveFolder(const QString& folder) {
    KurvexSettings().setValue(kSaveFolderKey, folder);
}

// The buffered rest is flushed, and checked, before the commit: the commit alone would let a
// short last write pass and put a cut file in place.
QString WriteWholeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return why;
    }
    if (!file.commit()) return file.errorString();
    return {};
}

}  // namespace kurvex
