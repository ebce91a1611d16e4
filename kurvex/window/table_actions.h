// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "table_text.h"

class QAction;
class QMenu;
class QPoint;
class QTableView;
class QWidget;

namespace kurvex {

class WindowBoxes;

// The table's way out of the program. Copy (Ctrl+C) puts the selected cells on the clipboard
// as tab-separated text, shaped as SelectedRows says; Copy All puts the whole table there,
// headings first; Save Table As... writes the whole table to a CSV file. They sit in the
// table's context menu, which a right click, the menu key and Shift+F10 open. The texts are
// the cells' texts as the table shows them.
class TableActions : public QObject {
    Q_OBJECT
public:
    // Asks where to save, starting in a folder: the file's path, or an empty text when the user
    // cancelled. The program shows the save dialog; tests answer themselves.
    using AskFileName = std::function<QString(QWidget* parent, const QString& startFolder)>;

    // Lives as long as the table, as its child; failed saves are reported through boxes.
    TableActions(QTableView* table, WindowBoxes& boxes);

    void SetAskFileName(AskFileName ask) { askFileName_ = std::move(ask); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddActions();
    void AddMenuKeys();
    QAction* AddAction(const char* name, const QString& text, const QString& description,
                       void (TableActions::*handler)());
    void CopySelection();
    void CopyAll();
    void SaveTableAs();
    // The menu, by the keyboard: at the current cell, or at the table's top left.
    void OpenMenu();
    void OpenMenuAt(const QPoint& viewportPoint);
    void UpdateCopyEnabled();
    void UpdateEnabled();
    bool HasValues() const;

    QTableView* table_;
    WindowBoxes& boxes_;
    AskFileName askFileName_;
    QMenu* menu_;
    QAction *copy_, *copyAll_, *saveAs_;
};

// Puts the actions and their menu on the table; they live as long as it does.
TableActions* InstallTableActions(QTableView* table, WindowBoxes& boxes);

}  // namespace kurvex
