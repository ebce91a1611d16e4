// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "drawing_record.h"
#include "go_press.h"
#include "go_progress.h"
#include "grapher.h"
#include "layout.h"
#include "limits_history.h"
#include "window_boxes.h"
#include "zoom_arithmetic.h"

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;

namespace kurvex {

class EquationRecall;
class PictureActions;
class PictureGestures;
class PictureView;
class PointerReadout;
class TableModel;

// The grapher's one window: the red control band, and the Graph, Table and Help pages.
// It reads the boxes, hands them to the grapher and shows what comes back.
class TGraphForm : public QWidget {
    Q_OBJECT
public:
    // screenSize: the screen the layout is computed for (the primary screen by default);
    // boxes: where messages and errors are shown (real message boxes by default).
    explicit TGraphForm(QSize screenSize = {}, WindowBoxes* boxes = nullptr);
    ~TGraphForm() override;

    const QImage& Picture() const { return picture_; }
    // Every drawing step on the picture since it was blank.
    const DrawingRecord& Drawing() const { return drawing_; }
    const Grapher& Logic() const { return grapher_; }
    const Layout& CurrentLayout() const { return layout_; }
    bool HasTemplateBitmap() const { return !templateBitmap_.isNull(); }
    // Types the equation, the limits and the specific X into their boxes and chooses the units,
    // as a user does before pressing Go; the output boxes are left alone.
    void EnterInputs(const Boxes& typed);
    // What every box shows, and the units chosen.
    Boxes ShownBoxes() const { return ReadBoxes(); }
    // Where a Go reads the time that decides when its progress shows; tests drive it.
    void SetClock(GoProgress::Clock clock) { clock_ = std::move(clock); }

public slots:
    void GoButtonClick();
    void ClearButtonClick();
    void ExitButtonClick();
    // The limits become the interval's ends, in the units chosen, and Clear then Go are
    // pressed; the limits the picture had are kept for ZoomBack.
    void ZoomTo(const kurvex::XInterval& interval);
    // The limits before the last zoom or pan come back, and Clear then Go are pressed.
    void ZoomBack();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    void CreateBand();
    void CreateUnitsChoice();
    void CreatePages();
    void CreateStatusLine();
    void CreateGraphCommands();
    void NameControls();
    void SetTabOrder();
    void KeepOneTabStopInUnits();
    void FormCreate();
    void PlaceControls();
    MeasuredWidths MeasureWidths() const;
    Boxes ReadBoxes() const;
    void ShowBoxes(const Boxes& boxes);
    Services MakeServices(Canvas& canvas, GoProgress* progress = nullptr);
    GoOutcome RunGo(Boxes& boxes);
    void RememberDrawnLimits(const Boxes& read, const DrawingScale& before);
    void EnterLimits(const ShownLimits& limits);
    void CreateZoomBack();

    QSize requestedScreen_;
    std::unique_ptr<WindowBoxes> ownBoxes_;
    WindowBoxes* boxes_;
    Layout layout_;
    Grapher grapher_;
    QImage templateBitmap_;
    QImage picture_;
    DrawingRecord drawing_;
    GoProgress::Clock clock_;
    GoProgress* runningGo_ = nullptr;  // while a Go runs
    LimitsHistory zoomHistory_;
    std::optional<ShownLimits> drawnLimits_;  // what the boxes held for the picture's drawing

    QFrame* GroupBox1 = nullptr;
    QLabel *EquationLabel = nullptr, *LowLimLabel = nullptr, *HighLimLabel = nullptr;
    QLabel *SpecXLabel = nullptr, *SpecYLabel = nullptr, *MaxXLabel = nullptr, *MaxYLabel = nullptr;
    QLineEdit *EquationEdit = nullptr, *LowLimEdit = nullptr, *HighLimEdit = nullptr;
    QLineEdit *SpecXEdit = nullptr, *SpecYEdit = nullptr, *MaxXEdit = nullptr, *MaxYEdit = nullptr;
    QPushButton *GoButton = nullptr, *ClearButton = nullptr, *ExitButton = nullptr;
    QFrame* PiRadioGroup = nullptr;
    QRadioButton *UnitsButton = nullptr, *TimesPiButton = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget *GraphSheet = nullptr, *TableSheet = nullptr, *HelpSheet = nullptr;
    PictureView* Image1 = nullptr;
    QTableView* TableGrid = nullptr;
    TableModel* tableModel_ = nullptr;
    QPlainTextEdit* HelpMemo = nullptr;
    QLabel* StatusLine = nullptr;  // the reading at the pointer, below the pages
    PointerReadout* pointerReadout_ = nullptr;
    PictureActions* pictureActions_ = nullptr;
    PictureGestures* pictureGestures_ = nullptr;
    QAction* zoomBack_ = nullptr;
    EquationRecall* equationRecall_ = nullptr;
};

}  // namespace kurvex
