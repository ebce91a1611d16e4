// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "drawing_record.h"
#include "picture_files.h"
#include "window_boxes.h"

class QAction;
class QMenu;
class QPaintDevice;
class QPrinter;
class QWidget;

namespace kurvex {

// What the picture offers beyond the screen: Copy Picture, Save Picture As… (PNG or SVG) and
// Print Picture…, in the picture's context menu and by their standard shortcuts while the
// focus is on the Graph page. The picture takes the focus when clicked, never by the tab key;
// the context-menu key and Shift+F10 open the menu too.
class PictureActions : public QObject {
    Q_OBJECT
public:
    struct SaveTarget {
        QString path;
        PictureFormat format;
    };
    // Asks where to save, starting in the folder given; nothing when the user gives up.
    using AskSaveTarget =
        std::function<std::optional<SaveTarget>(QWidget* parent, const QString& folder)>;
    // Gives the device to print on, set up by the user; none when the user gives up.
    using ChoosePrinter = std::function<QPaintDevice*(QWidget* parent)>;

    // page: the Graph page, whose focus the shortcuts follow; view: the picture on it, showing
    // `picture`, which `drawing` made; boxes: where failures are shown.
    PictureActions(QWidget* page, QWidget* view, const QImage& picture,
                   const DrawingRecord& drawing, WindowBoxes& boxes);
    ~PictureActions() override;

    QAction* CopyAction() const { return copy_; }
    QAction* SaveAction() const { return save_; }
    QAction* PrintAction() const { return print_; }
    QMenu* Menu() const { return menu_; }

    // The dialogs, replaced in tests.
    void SetAskSaveTarget(AskSaveTarget ask) { askSaveTarget_ = std::move(ask); }
    void SetChoosePrinter(ChoosePrinter choose) { choosePrinter_ = std::move(choose); }

    void CopyPicture();
    void SavePictureAs();
    void PrintPicture();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* AddAction(const QString& text, const QList<QKeySequence>& shortcuts,
                       const QString& description, void (PictureActions::*command)());
    void OpenMenu(QPoint globalPosition);
    QPoint KeyboardMenuPosition() const;
    QPaintDevice* ChoosePrinterByDialog(QWidget* parent);

    QWidget* page_;
    QWidget* view_;
    const QImage& picture_;
    const DrawingRecord& drawing_;
    WindowBoxes& boxes_;
    QAction *copy_ = nullptr, *save_ = nullptr, *print_ = nullptr;
    QMenu* menu_ = nullptr;
    AskSaveTarget askSaveTarget_;
    ChoosePrinter choosePrinter_;
    std::unique_ptr<QPrinter> printer_;  // keeps the user's choices from one print to the next
};

// The format a file is saved in: the one its name's suffix names, else the one chosen.
PictureFormat FormatForFile(const QString& path, PictureFormat chosen);

}  // namespace kurvex
