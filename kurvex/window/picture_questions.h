// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "curve_questions.h"
#include "zoom_arithmetic.h"

class QAbstractButton;
class QAction;
class QMenu;
class QTabWidget;
class QWidget;

namespace kurvex {

class Grapher;
class PictureMark;
class PointerReadout;

// What the picture's menu asks of the curves drawn, and its keyboard zoom. Find Zero Here,
// Find Turning Point Here and Find Crossing Here look near the column where the menu opened
// (from a shortcut, under the pointer, or the middle of the picture shown); what they find is
// a mark on the view and a line in place of the pointer's reading, which Copy Result (Ctrl+C
// while the mark shows) copies. Zoom In and Zoom Out scale the interval by 1.25 about the
// picture's middle, Pan Left and Pan Right move it by a tenth, each pressing Clear then Go as
// the gestures do. Their shortcuts reach the window from whatever has the focus while the Graph
// page shows, unless a box being typed into gives the keys a meaning of its own; nothing works
// without a drawing. Go and Clear remove the mark.
class PictureQuestions : public QObject {
    Q_OBJECT
public:
    struct Parts {
        QWidget* window;  // where the shortcuts hold
        QTabWidget* pages;
        QWidget* graphPage;
        QWidget* view;
        QMenu* menu;
        QAction* copyPicture;  // lends its keys to Copy Result while the mark shows
        PointerReadout* readout;
        const Grapher& grapher;
        QAbstractButton* go;
        QAbstractButton* clear;
        std::function<void(const XInterval&)> zoomTo;
    };

    explicit PictureQuestions(Parts parts);

    void Ask(CurveQuestion question);
    void CopyFound();
    // The line of the last answer, while its mark shows.
    const std::optional<QString>& Found() const { return found_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* AddAction(const char* name, const QString& text, const QList<QKeySequence>& keys,
                       const QString& description, std::function<void()> command);
    void CreateFindActions();
    void CreateZoomActions();
    int AskedColumn() const;
    int MiddleShownColumn() const;
    std::optional<CurveAnswer> Nearest(CurveQuestion question, int column) const;
    void Show(std::optional<CurveAnswer> answer, CurveQuestion question);
    void Forget();
    void ZoomBy(long double notches);
    void PanBy(long double share);
    void FollowDrawing();

    Parts parts_;
    PictureMark* mark_;
    QList<QAction*> needDrawing_;  // the finds and the zooms
    QAction* copyFound_ = nullptr;
    QList<QKeySequence> copyKeys_;
    std::optional<QString> found_;
    std::optional<int> menuColumn_;     // where the menu last opened, while it is open
    std::optional<int> pointerColumn_;  // under the pointer, while it is over the view
};

}  // namespace kurvex
