// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_actions.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QStringList>
#include <QWidget>

#include "file_saving.h"
#include "picture_printing.h"

namespace kurvex {

namespace {

// Both filters are compared by text with selectedNameFilter and with the filterSelected argument,
// so they must stay identical to those passed to setNameFilters.
const QString kPngFilter = QStringLiteral("PNG image (*.png)");
const QString kSvgFilter = QStringLiteral("SVG picture (*.svg)");
// The key passed to both SaveFolder and RememberSaveFolder, so both refer to the same remembered
// folder.
const QString kFolderKey = QStringLiteral("picture/folder");

// The platform's standard keys for a command, or the given one where it has none.
QList<QKeySequence> StandardKeys(QKeySequence::StandardKey key, const QKeySequence& otherwise) {
    // keyBindings is empty where the platform binds nothing to the command; then the single
    // fallback key is used.
    const QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    return keys.isEmpty() ? QList<QKeySequence>{otherwise} : keys;
}

// Opens in the remembered folder with graph.png proposed. The default suffix follows the selected
// filter, so a name typed without a suffix, such as plot under the SVG filter, becomes plot.svg;
// FormatForFile then lets an explicit suffix outrank the filter.
std::optional<PictureActions::SaveTarget> AskByFileDialog(QWidget* parent, const QString& folder) {
    QFileDialog dialog(parent, QStringLiteral("Save Picture As"),
                       QDir(folder).filePath(QStringLiteral("graph.png")));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({kPngFilter, kSvgFilter});
    dialog.setDefaultSuffix(QStringLiteral("png"));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) {
                         dialog.setDefaultSuffix(filter == kSvgFilter ? QStringLiteral("svg")
                                                                      : QStringLiteral("png"));
                     });
    // Cancelling and an empty selection both give no target, and SavePictureAs then does nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    const QString path = dialog.selectedFiles().constFirst();
    const PictureFormat chosen =
        dialog.selectedNameFilter() == kSvgFilter ? PictureFormat::Svg : PictureFormat::Png;
    return PictureActions::SaveTarget{path, FormatForFile(path, chosen)};
}

}  // namespace

// The suffix is compared in lower case: Graph.SVG under the PNG filter is saved as SVG, while
// graph.jpg falls back to the chosen filter's format.
PictureFormat FormatForFile(const QString& path, PictureFormat chosen) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QStringLiteral("svg")) return PictureFormat::Svg;
    if (suffix == QStringLiteral("png")) return PictureFormat::Png;
    return chosen;
}

// Parented to the page, so it is deleted with it; saving and printing choose their target through
// the two stored functions, which here are the dialogs.
PictureActions::PictureActions(QWidget* page, QWidget* view, const QImage& picture,
                               const DrawingRecord& drawing, WindowBoxes& boxes)
    : QObject(page),
      page_(page),
      view_(view),
      picture_(picture),
      drawing_(drawing),
      boxes_(boxes),
      askSaveTarget_(AskByFileDialog),
      choosePrinter_([this](QWidget* parent) { return ChoosePrinterByDialog(parent); }) {
    setObjectName(QStringLiteral("PictureActions"));
    copy_ = AddAction(QStringLiteral("&Copy Picture"),
                      StandardKeys(QKeySequence::Copy, QKeySequence(Qt::CTRL | Qt::Key_C)),
                      QStringLiteral("Copies the picture to the clipboard"),
                      &PictureActions::CopyPicture);
    save_ = AddAction(
        QStringLiteral("&Save Picture As…"),
        StandardKeys(QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)),
        QStringLiteral("Saves the picture as a PNG image or an SVG picture"),
        &PictureActions::SavePictureAs);
    print_ = AddAction(QStringLiteral("&Print Picture…"),
                       StandardKeys(QKeySequence::Print, QKeySequence(Qt::CTRL | Qt::Key_P)),
                       QStringLiteral("Prints the picture, as large as it fits on the page"),
                       &PictureActions::PrintPicture);
    // The menu is a child of the view and holds the same three actions as the page.
    menu_ = new QMenu(view_);
    menu_->setObjectName(QStringLiteral("PictureMenu"));
    menu_->setAccessibleName(QStringLiteral("Picture"));
    menu_->addActions({copy_, save_, print_});
    // Clicking the picture gives it the focus, so that the shortcuts and the menu key reach
    // it; the tab key passes it by.
    view_->setFocusPolicy(Qt::ClickFocus);
    // The filter below receives the view's events first, which is how the menu key and Shift+F10
    // open the menu.
    view_->installEventFilter(this);
}

PictureActions::~PictureActions() = default;

// The shortcuts hold while the focus is on the page or the picture on it, and nowhere else.
QAction* PictureActions::AddAction(const QString& text, const QList<QKeySequence>& shortcuts,
                                   const QString& description, void (PictureActions::*command)()) {
    // Each action is owned by this object; WidgetWithChildrenShortcut scopes its keys to page_ and
    // its descendants, so the same keys elsewhere in the window are left alone.
    auto* action = new QAction(text, this);
    action->setShortcuts(shortcuts);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    action->setToolTip(description);
    action->setStatusTip(description);
    action->setWhatsThis(description);
    connect(action, &QAction::triggered, this, command);
    page_->addAction(action);
    return action;
}

void PictureActions::CopyPicture() {
    QGuiApplication::clipboard()->setImage(picture_);
}

// The folder is remembered before the save is tried, so a failed save still moves the next dialog
// to that folder. A failure is reported through the boxes with the path in its native form.
void PictureActions::SavePictureAs() {
    const std::optional<SaveTarget> target =
        askSaveTarget_(view_->window(), SaveFolder(kFolderKey, QStandardPaths::PicturesLocation));
    if (!target) return;
    RememberSaveFolder(kFolderKey, QFileInfo(target->path).absolutePath());
    const std::optional<QString> failure =
        SavePicture(target->path, target->format, picture_, drawing_);
    if (failure) {
        boxes_.ShowError(QStringLiteral("The picture could not be saved as %1: %2")
                             .arg(QDir::toNativeSeparators(target->path), *failure)
                             .toStdString());
    }
}

// No device means the dialog was cancelled. The picture is scaled to the device's full paintable
// area; the painter ends when it goes out of scope, which finishes the print job.
void PictureActions::PrintPicture() {
    QPaintDevice* device = choosePrinter_(view_->window());
    if (!device) return;
    QPainter painter;
    if (!painter.begin(device)) {
        boxes_.ShowError("The picture could not be printed.");
        return;
    }
    PaintPictureScaled(painter, picture_, QRect(0, 0, device->width(), device->height()));
}

// A wide picture goes onto a page turned sideways, until the user chooses otherwise.
QPaintDevice* PictureActions::ChoosePrinterByDialog(QWidget* parent) {
    // The printer is made once and kept, so settings chosen in the dialog carry over to later
    // prints; the orientation is set only then, so a 1000 x 600 picture starts landscape and a
    // later user choice is not overridden.
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (picture_.width() > picture_.height())
            printer_->setPageOrientation(QPageLayout::Landscape);
    }
    QPrintDialog dialog(printer_.get(), parent);
    dialog.setWindowTitle(QStringLiteral("Print Picture"));
    return dialog.exec() == QDialog::Accepted ? printer_.get() : nullptr;
}

// The menu opens where the pointer asks for it, or, from the keyboard, inside the picture.
bool PictureActions::eventFilter(QObject* watched, QEvent* event) {
    // Only the view's events are handled; anything else passes on.
    if (watched != view_) return false;
    if (event->type() == QEvent::ContextMenu) {
        const auto* request = static_cast<QContextMenuEvent*>(event);
        OpenMenu(request->reason() == QContextMenuEvent::Mouse ? request->globalPos()
                                                               : KeyboardMenuPosition());
        // Returning true consumes the event, so neither the view nor its parents handle it again.
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad flag is masked so a menu key reported with it still counts as unmodified.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        const bool menuKey = key->key() == Qt::Key_Menu && modifiers == Qt::NoModifier;
        const bool shiftF10 = key->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier;
        if (menuKey || shiftF10) {
            OpenMenu(KeyboardMenuPosition());
            return true;
        }
    }
    return false;
}

QPoint PictureActions::KeyboardMenuPosition() const {
    // The centre of the visible part, not of the whole view, so a partly hidden picture still gets
    // the menu over what can be seen.
    return view_->mapToGlobal(view_->visibleRegion().boundingRect().center());
}

void PictureActions::OpenMenu(QPoint globalPosition) {
    // A second request while the menu is open is ignored rather than moving it.
    if (menu_->isVisible()) return;
    menu_->popup(globalPosition);
}

}  // namespace kurvex
