// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_questions.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>
#include <cmath>
#include <string>
#include <utility>

#include "grapher.h"
#include "picture_mark.h"
#include "pointer_readout.h"

namespace kurvex {
namespace {

// A tenth of the interval for each pan; PanBy is given it with the sign of the direction.
constexpr long double kPanShare = 0.1L;

// The default locale's decimal point, so the answer line reads in the user's own notation.
std::string DecimalSeparator() {
    return QLocale().decimalPoint().toStdString();
}

}  // namespace

PictureQuestions::PictureQuestions(Parts parts)
    : QObject(parts.window), parts_(std::move(parts)), mark_(new PictureMark(parts_.view)) {
    setObjectName(QStringLiteral("PictureQuestions"));
    // Taken before any swap: Forget restores Copy Picture's keys from this list, so it must hold
    // them from the start.
    copyKeys_ = parts_.copyPicture->shortcuts();
    CreateZoomActions();
    CreateFindActions();
    // Watches the view only to follow the pointer's column and where the menu opens; the view
    // still gets every event.
    parts_.view->installEventFilter(this);
    // Go, Clear and a change of page each decide again whether the commands may work.
    connect(parts_.go, &QAbstractButton::clicked, this, &PictureQuestions::FollowDrawing);
    connect(parts_.clear, &QAbstractButton::clicked, this, &PictureQuestions::FollowDrawing);
    connect(parts_.pages, &QTabWidget::currentChanged, this, &PictureQuestions::FollowDrawing);
    // The menu's item is chosen after the menu hides: the column it opened at is kept until
    // then.
    connect(parts_.menu, &QMenu::aboutToHide, this,
            [this] { QTimer::singleShot(0, this, [this] { menuColumn_.reset(); }); });
    // Called directly, sender() is null, so nothing is forgotten; this only sets the commands'
    // first state.
    FollowDrawing();
}

// Window-wide, like Zoom Back: a focused box keeps the keys it gives a meaning of its own.
QAction* PictureQuestions::AddAction(const char* name, const QString& text,
                                     const QList<QKeySequence>& keys, const QString& description,
                                     std::function<void()> command) {
    auto* action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setToolTip(description);
    action->setStatusTip(description);
    connect(action, &QAction::triggered, this, std::move(command));
    // Added to the window as well as the menu, so the shortcuts work while the menu is closed.
    parts_.window->addAction(action);
    parts_.menu->addAction(action);
    return action;
}

// Beside Zoom Back, each saying how the mouse does the same.
void PictureQuestions::CreateZoomActions() {
    // Every action in needDrawing_ is enabled or disabled together by FollowDrawing; a positive
    // count narrows the interval, a negative one widens it.
    needDrawing_ << AddAction(
        "ZoomInAction", QStringLiteral("Zoom &In (or drag across the picture)"),
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
        QStringLiteral("Narrows the interval by 1.25 about its middle"), [this] { ZoomBy(1); });
    needDrawing_ << AddAction("ZoomOutAction", QStringLiteral("Zoom &Out (or Ctrl+wheel)"),
                              {QKeySequence(Qt::CTRL | Qt::Key_Minus)},
                              QStringLiteral("Widens the interval by 1.25 about its middle"),
                              [this] { ZoomBy(-1); });
    needDrawing_ << AddAction("PanLeftAction", QStringLiteral("Pan &Left (or Shift+drag)"),
                              {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Left)},
                              QStringLiteral("Moves the interval left by a tenth"),
                              [this] { PanBy(-kPanShare); });
    needDrawing_ << AddAction("PanRightAction", QStringLiteral("Pan &Right (or Shift+drag)"),
                              {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Right)},
                              QStringLiteral("Moves the interval right by a tenth"),
                              [this] { PanBy(kPanShare); });
}

void PictureQuestions::CreateFindActions() {
    parts_.menu->addSeparator();
    needDrawing_ << AddAction("FindZeroAction", QStringLiteral("Find &Zero Here"),
                              {QKeySequence(Qt::ALT | Qt::Key_Z)},
                              QStringLiteral("Finds where a curve meets the X axis near here"),
                              [this] { Ask(CurveQuestion::Zero); });
    needDrawing_ << AddAction("FindTurningPointAction", QStringLiteral("Find &Turning Point Here"),
                              {QKeySequence(Qt::ALT | Qt::Key_T)},
                              QStringLiteral("Finds where a curve turns near here"),
                              [this] { Ask(CurveQuestion::TurningPoint); });
    needDrawing_ << AddAction("FindCrossingAction", QStringLiteral("Find Crossin&g Here"),
                              {QKeySequence(Qt::ALT | Qt::Key_C)},
                              QStringLiteral("Finds where the last two curves meet near here"),
                              [this] { Ask(CurveQuestion::Crossing); });
    // Copy Result stays out of needDrawing_: it starts disabled and without keys, and only Show
    // and Forget change it, following the mark.
    copyFound_ =
        AddAction("CopyFoundAction", QStringLiteral("Cop&y Result"), {},
                  QStringLiteral("Copies the line of what was found"), [this] { CopyFound(); });
    copyFound_->setEnabled(false);
}

// The column the menu opened at; from a shortcut, the one under the pointer, or the middle of
// the part of the picture shown.
int PictureQuestions::AskedColumn() const {
    // menuColumn_ is set only from the menu's opening until just after it hides.
    if (menuColumn_) return *menuColumn_;
    if (pointerColumn_) return *pointerColumn_;
    return MiddleShownColumn();
}

int PictureQuestions::MiddleShownColumn() const {
    const QRect shown = parts_.view->visibleRegion().boundingRect();
    // If no part of the view is on screen, the middle sample is used instead: 800 samples give
    // column 400.
    return shown.isEmpty() ? parts_.grapher.LastDrawing().sampleCount / 2 : shown.center().x();
}

// Of every curve drawn, the answer nearest the column; the later curve on a tie.
std::optional<CurveAnswer> PictureQuestions::Nearest(CurveQuestion question, int column) const {
    const DrawingScale& scale = parts_.grapher.LastDrawing();
    // The columns are worked out once and shared by the search of every curve.
    const QuestionColumns columns = ColumnsOf(scale);
    const std::vector<std::string>& curves = parts_.grapher.CurvesDrawn();
    if (question == CurveQuestion::Crossing) {
        // A crossing needs two curves and looks only between the last two drawn, with no search
        // for the nearest.
        if (curves.size() < 2) return std::nullopt;
        return FindNear(question, {curves[curves.size() - 2], curves.back()}, columns, column);
    }
    const long double asked = ColumnX(scale, column);
    std::optional<CurveAnswer> nearest;
    for (const std::string& curve : curves) {
        const std::optional<CurveAnswer> answer = FindNear(question, {curve}, columns, column);
        // With <=, a later answer as far off as the one kept replaces it: asked at 1.0, answers at
        // 0.5 then 1.5 leave 1.5.
        if (answer && (!nearest || std::fabs(answer->x - asked) <= std::fabs(nearest->x - asked)))
            nearest = answer;
    }
    return nearest;
}

void PictureQuestions::Ask(CurveQuestion question) {
    if (!parts_.grapher.LastDrawing().drawn) return;
    // A menu column from the mouse may be any x on the view; it passes through HeldColumn against
    // the last drawing before the search.
    const int column = HeldColumn(parts_.grapher.LastDrawing(), AskedColumn());
    Show(Nearest(question, column), question);
}

// An answer takes Ctrl+C from Copy Picture while its mark shows.
void PictureQuestions::Show(std::optional<CurveAnswer> answer, CurveQuestion question) {
    // The old mark and line go first, so a search that finds nothing leaves no stale mark and Copy
    // Result disabled.
    Forget();
    if (!answer) {
        parts_.readout->ShowFound(NothingNearLine(question));
        return;
    }
    const std::string line = AnswerLine(*answer, DecimalSeparator());
    // found_ keeps the same line the readout shows, for Copy Result to copy.
    found_ = QString::fromStdString(line);
    const MarkPixel pixel = MarkAt(parts_.grapher.LastDrawing(), *answer);
    mark_->ShowAt(QPoint(pixel.column, pixel.row));
    parts_.readout->ShowFound(line);
    // Only one action holds the copy keys at a time; two window-wide actions sharing them would
    // make the keys ambiguous, and neither would fire.
    parts_.copyPicture->setShortcuts({});
    copyFound_->setShortcuts(copyKeys_);
    copyFound_->setEnabled(true);
}

// Undoes Show: the mark hides, the readout shows the pointer's reading again and Copy Picture gets
// its keys back.
void PictureQuestions::Forget() {
    found_.reset();
    mark_->ShowAt(std::nullopt);
    parts_.readout->ShowFound(std::nullopt);
    copyFound_->setEnabled(false);
    copyFound_->setShortcuts({});
    parts_.copyPicture->setShortcuts(copyKeys_);
}

void PictureQuestions::CopyFound() {
    if (found_) QGuiApplication::clipboard()->setText(*found_);
}

void PictureQuestions::ZoomBy(long double notches) {
    const DrawingScale& scale = parts_.grapher.LastDrawing();
    // Zooms about the middle of the whole picture, not of the part shown; when the zoom would go
    // beyond what the limits hold, nothing happens.
    if (const std::optional<XInterval> zoomed =
            ZoomedInterval(scale, scale.sampleCount / 2, notches))
        parts_.zoomTo(*zoomed);
}

void PictureQuestions::PanBy(long double share) {
    // Nothing happens when no panned interval is given.
    if (const std::optional<XInterval> panned = PannedByShare(parts_.grapher.LastDrawing(), share))
        parts_.zoomTo(*panned);
}

// After Go or Clear the mark has nothing to stand for; the commands wait for a drawing on the
// page shown.
void PictureQuestions::FollowDrawing() {
    // Only Go and Clear drop the mark; a change of page keeps it.
    if (sender() == parts_.go || sender() == parts_.clear) Forget();
    const bool usable =
        parts_.grapher.LastDrawing().drawn && parts_.pages->currentWidget() == parts_.graphPage;
    for (QAction* action : needDrawing_) action->setEnabled(usable);
}

bool PictureQuestions::eventFilter(QObject* watched, QEvent* event) {
    if (watched != parts_.view) return false;
    switch (event->type()) {
        case QEvent::ContextMenu: {
            const auto* request = static_cast<QContextMenuEvent*>(event);
            // A click opens the menu at its own x; the context-menu key and Shift+F10 take the
            // column under the pointer, or the middle of the part shown.
            menuColumn_ =
                request->reason() == QContextMenuEvent::Mouse ? request->pos().x() : AskedColumn();
            break;
        }
        case QEvent::MouseMove:
            pointerColumn_ =
                static_cast<int>(std::floor(static_cast<QMouseEvent*>(event)->position().x()));
            break;
        case QEvent::Leave:
            // Once the pointer leaves, shortcuts fall back to the middle of the part shown.
            pointerColumn_.reset();
            break;
        default:
            break;
    }
    // Never consumes: the view and its other filters, such as the gestures, still see each event.
    return false;
}

}  // namespace kurvex
