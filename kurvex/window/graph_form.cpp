// SPDX-License-Identifier: GPL-3.0-or-later
// The form made: its controls built in the order that stacks them, named, put in the tab key's
// order, and laid out for the screen.
#include "graph_form.h"

#include <chrono>

#include "equation_recall.h"
#include "graph_form_look.h"
#include "qt_window_boxes.h"

namespace kurvex {
namespace {

qint64 SteadyMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

TGraphForm::TGraphForm(QSize screenSize, WindowBoxes* boxes)
    : requestedScreen_(screenSize),
      ownBoxes_(boxes ? nullptr : std::make_unique<QtWindowBoxes>()),
      boxes_(boxes ? boxes : ownBoxes_.get()),
      clock_(SteadyMilliseconds) {
    setObjectName(QStringLiteral("GraphForm"));
    setWindowTitle(QStringLiteral("Kurvex"));
    setFont(PixelFont(QStringLiteral("DejaVu Sans"), 14));
    Fill(this, kSilver);
    CreateControls();
    NameControls();
    SetTabOrder();
    FormCreate();
}

TGraphForm::~TGraphForm() = default;

// The band comes first and the pages after it, which stacks the pages over the band; the
// gestures and questions on the picture read it through the status line's readout.
void TGraphForm::CreateControls() {
    CreateBand();
    CreateUnitsChoice();
    CreatePages();
    CreateStatusLine();
    CreateGraphCommands();
    equationRecall_ = new EquationRecall(EquationEdit);
}

}  // namespace kurvex
