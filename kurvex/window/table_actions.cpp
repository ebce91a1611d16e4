// SPDX-License-Identifier: GPL-3.0-or-later
#include "table_actions.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <QTableView>

#include "file_saving.h"
#include "table_files.h"
#include "table_save.h"
#include "window_boxes.h"

namespace kurvex {
namespace {

// Key under which the folder of the last successful save is remembered; SaveTableAs reads it back
// as the dialog's starting folder, with the Documents folder as the fallback.
const QString kSaveFolderKey = QStringLiteral("TableOfValues/SaveFolder");

std::string TextOf(const QVariant& value) {
    return value.toString().toStdString();
}

}  // namespace

// The initializer list sets table_ and menu_ before the body runs, because AddActions and
// AddMenuKeys put actions on both; UpdateEnabled comes last to set the actions for the table as it
// starts.
TableActions::TableActions(QTableView* table, WindowBoxes& boxes)
    : QObject(table),
      table_(table),
      boxes_(boxes),
      askFileName_(AskCsvFileName),
      menu_(new QMenu(table)) {
    setObjectName(QStringLiteral("TableActions"));
    menu_->setObjectName(QStringLiteral("TableMenu"));
    menu_->setAccessibleName(QStringLiteral("Table of values menu"));
    AddActions();
    AddMenuKeys();
    // With CustomContextMenu, a right click emits a point in viewport coordinates, which
    // OpenMenuAt maps to the screen.
    table->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(table, &QWidget::customContextMenuRequested, this, &TableActions::OpenMenuAt);
    connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TableActions::UpdateCopyEnabled);
    // A reset can empty or fill the whole table, so it rechecks all three actions, not just Copy.
    connect(table->model(), &QAbstractItemModel::modelReset, this, &TableActions::UpdateEnabled);
    // The filter catches Ctrl+C before the view handles it; see eventFilter.
    table->installEventFilter(this);
    UpdateEnabled();
}

void TableActions::AddActions() {
    copy_ = AddAction("CopyAction", QStringLiteral("&Copy"),
                      QStringLiteral("Copy the selected cells"), &TableActions::CopySelection);
    copy_->setShortcuts(QKeySequence::Copy);
    copyAll_ =
        AddAction("CopyAllAction", QStringLiteral("Copy &All"),
                  QStringLiteral("Copy the whole table with its headings"), &TableActions::CopyAll);
    saveAs_ =
        AddAction("SaveTableAsAction", QStringLiteral("&Save Table As…"),
                  QStringLiteral("Save the whole table as a CSV file"), &TableActions::SaveTableAs);
    saveAs_->setShortcuts(QKeySequence::SaveAs);
}

// The table takes no tab stop, so its menu opens from the keyboard once a click focused it.
void TableActions::AddMenuKeys() {
    auto* open = new QAction(QStringLiteral("Table Menu"), table_);
    open->setObjectName(QStringLiteral("OpenTableMenuAction"));
    // Both keys act only while the table has the focus, through the WidgetShortcut context.
    open->setShortcuts({QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)});
    open->setShortcutContext(Qt::WidgetShortcut);
    connect(open, &QAction::triggered, this, &TableActions::OpenMenu);
    table_->addAction(open);
}

// Each action sits in the menu and on the table, where its shortcut works while the table has
// the focus; its text is what assistive technology reads in the menu.
QAction* TableActions::AddAction(const char* name, const QString& text, const QString& description,
                                 void (TableActions::*handler)()) {
    auto* action = new QAction(text, menu_);
    action->setObjectName(QString::fromUtf8(name));
    action->setStatusTip(description);
    action->setToolTip(description);
    action->setShortcutContext(Qt::WidgetShortcut);
    connect(action, &QAction::triggered, this, handler);
    menu_->addAction(action);
    table_->addAction(action);
    return action;
}

void TableActions::CopySelection() {
    const QModelIndexList indexes = table_->selectionModel()->selectedIndexes();
    // With no selection, the clipboard keeps what it held.
    if (indexes.isEmpty()) return;
    std::vector<CellPlace> places;
    for (const QModelIndex& index : indexes) places.push_back({index.row(), index.column()});
    const QAbstractItemModel* model = table_->model();
    // model->data with no role reads the display role, so the copied texts are those the table
    // shows.
    const auto text = [model](int row, int column) {
        return TextOf(model->data(model->index(row, column)));
    };
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(TsvOf(SelectedRows(places, text))));
}

void TableActions::CopyAll() {
    QGuiApplication::clipboard()->setText(CopyAllText(*table_->model()));
}

void TableActions::SaveTableAs() {
    // An empty path means the user cancelled: nothing is written and no box appears.
    const QString path = askFileName_(
        table_->window(), SaveFolder(kSaveFolderKey, QStandardPaths::DocumentsLocation));
    if (path.isEmpty()) return;
    // An empty failure text means the write succeeded; otherwise it describes why the write failed
    // and goes into the error box.
    const QString failure = WriteWholeFile(path, SaveTableBytes(*table_->model()));
    if (!failure.isEmpty()) {
        boxes_.ShowError(QStringLiteral("The table was not saved to %1: %2")
                             .arg(QDir::toNativeSeparators(path), failure)
                             .toStdString());
        return;
    }
    // The folder is remembered only after a successful write, so a failed save leaves the next
    // dialog starting where it did before.
    RememberSaveFolder(kSaveFolderKey, QFileInfo(path).absolutePath());
}

void TableActions::OpenMenu() {
    const QRect cell = table_->visualRect(table_->currentIndex());
    // An invalid current index gives an empty rectangle, which intersects nothing, so the menu
    // opens at (0, 0); the same happens when the current cell is scrolled out of view.
    OpenMenuAt(cell.intersects(table_->viewport()->rect()) ? cell.center() : QPoint(0, 0));
}

void TableActions::OpenMenuAt(const QPoint& viewportPoint) {
    menu_->popup(table_->viewport()->mapToGlobal(viewportPoint));
}

// Ctrl+C copies the selection or, with none, nothing: the view's own copy of the current cell
// alone never runs.
bool TableActions::eventFilter(QObject* watched, QEvent* event) {
    // Returning true consumes the key press, so the view's own handler never sees it.
    if (watched == table_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        CopySelection();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void TableActions::UpdateCopyEnabled() {
    // Copy stays disabled until at least one cell is selected.
    copy_->setEnabled(table_->selectionModel()->hasSelection());
}

// A new Go or Clear resets the table, and its selection with it.
void TableActions::UpdateEnabled() {
    UpdateCopyEnabled();
    const bool hasValues = HasValues();
    copyAll_->setEnabled(hasValues);
    saveAs_->setEnabled(hasValues);
}

// Before the first Go, and after Clear, the table shows no values: there is nothing to take.
bool TableActions::HasValues() const {
    // The scan stops at the first non-empty cell; a table with no values is read cell by cell to
    // the end.
    const QAbstractItemModel* model = table_->model();
    for (int row = 0; row < model->rowCount(); ++row)
        for (int column = 0; column < model->columnCount(); ++column)
            if (!model->data(model->index(row, column)).toString().isEmpty()) return true;
    return false;
}

TableActions* InstallTableActions(QTableView* table, WindowBoxes& boxes) {
    // The table becomes the parent of the new object and deletes it, so the caller must not delete
    // the returned pointer.
    return new TableActions(table, boxes);
}

}  // namespace kurvex
