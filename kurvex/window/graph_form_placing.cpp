// SPDX-License-Identifier: GPL-3.0-or-later
// The form laid out for the screen: the controls placed, W and a new blank picture.
#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <algorithm>

#include "graph_form.h"
#include "picture_view.h"
#include "status_line_place.h"
#include "table_model.h"

namespace kurvex {
namespace {

// Rect coordinates are taken relative to the widget's parent, so the band's controls are placed
// within the band, not the form.
void Place(QWidget* widget, const Rect& r) {
    widget->setGeometry(r.left, r.top, r.width, r.height);
}

}  // namespace

// Each label's text width in its own font plus 4 pixels; the fonts set in CreateBand are already
// in force, so the larger Equation label measures wider.
MeasuredWidths TGraphForm::MeasureWidths() const {
    const auto width = [](const QLabel* l) {
        return l->fontMetrics().horizontalAdvance(l->text()) + 4;
    };
    MeasuredWidths m;
    m.equationLabel = width(EquationLabel);
    m.lowLimLabel = width(LowLimLabel);
    m.highLimLabel = width(HighLimLabel);
    m.specXLabel = width(SpecXLabel);
    m.specYLabel = width(SpecYLabel);
    m.maxXLabel = width(MaxXLabel);
    m.maxYLabel = width(MaxYLabel);
    return m;
}

// The layout, W and a new blank picture, for the screen as it is now.
void TGraphForm::FormCreate() {
    // A requested size wins; otherwise the primary screen, or 1024 x 768 when there is none.
    QSize screen = requestedScreen_;
    if (!screen.isValid())
        screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size()
                                                  : QSize(1024, 768);
    layout_ = FormCreateLayout(screen.width(), screen.height(), MeasureWidths());
    // Keeps the horizontal position and moves the window to the top edge.
    move(x(), 0);
    resize(layout_.windowWidth, layout_.windowHeight);
    PlaceControls();

    // FormCreate also runs from ClearButtonClick, so Clear lays the form out again for the current
    // screen and starts a new blank picture.
    const int pictureHeight = PictureHeight(layout_);
    grapher_.Resize(layout_.windowWidth, pictureHeight, layout_.windowHeight);
    // At least one pixel wide, so a zero-width layout does not make a null image.
    templateBitmap_ = QImage(std::max(1, layout_.windowWidth), pictureHeight, QImage::Format_RGB32);
    templateBitmap_.fill(Qt::white);
    // Shared until first drawn on (QImage copies on write): the start touches one blank
    // picture, not two.
    picture_ = templateBitmap_;
    // The drawing record is emptied to match the blank picture.
    drawing_.Clear();
    Image1->update();
    // The table is refreshed after the grapher's resize.
    tableModel_->Refresh();
    // The default size covers sections made later; the first two sections already exist, so they
    // are resized explicitly.
    TableGrid->horizontalHeader()->setDefaultSectionSize(layout_.tableColumnWidth);
    TableGrid->horizontalHeader()->resizeSection(0, layout_.tableColumnWidth);
    TableGrid->horizontalHeader()->resizeSection(1, layout_.tableColumnWidth);
}

void TGraphForm::PlaceControls() {
    const Layout& l = layout_;
    Place(GroupBox1, l.groupBox);
    Place(EquationLabel, l.equationLabel);
    Place(EquationEdit, l.equationEdit);
    Place(GoButton, l.goButton);
    Place(ClearButton, l.clearButton);
    Place(ExitButton, l.exitButton);
    Place(LowLimLabel, l.lowLimLabel);
    Place(LowLimEdit, l.lowLimEdit);
    Place(HighLimLabel, l.highLimLabel);
    Place(HighLimEdit, l.highLimEdit);
    Place(PiRadioGroup, l.piRadioGroup);
    Place(SpecXLabel, l.specXLabel);
    Place(SpecXEdit, l.specXEdit);
    Place(SpecYLabel, l.specYLabel);
    Place(SpecYEdit, l.specYEdit);
    Place(MaxXLabel, l.maxXLabel);
    Place(MaxXEdit, l.maxXEdit);
    Place(MaxYLabel, l.maxYLabel);
    Place(MaxYEdit, l.maxYEdit);
    Place(PageControl1, l.pageControl);
    Place(StatusLine, StatusLinePlace(l));
}

}  // namespace kurvex
