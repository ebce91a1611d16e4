// SPDX-License-Identifier: GPL-3.0-or-later
// The red band's controls built: its labels, boxes and buttons, and the units choice.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "graph_form.h"
#include "graph_form_look.h"

namespace kurvex {

// The band is a child frame of the form, and every label, box and button below is a child of the
// band, so the geometry PlaceControls gives them later is measured from the band's corner; nothing
// is placed here. NameControls, SetTabOrder and MeasureWidths dereference these members, so they
// can only run after this.
void TGraphForm::CreateBand() {
    GroupBox1 = new QFrame(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    Fill(GroupBox1, kBandRed);

    // The helpers parent each control to GroupBox1, which then owns it and deletes it with itself.
    const auto label = [this](const char* name, const char* text) {
        auto* l = new QLabel(QString::fromUtf8(text), GroupBox1);
        l->setObjectName(QString::fromUtf8(name));
        return l;
    };
    const auto edit = [this](const char* name, const char* hint) {
        auto* e = new QLineEdit(GroupBox1);
        e->setObjectName(QString::fromUtf8(name));
        e->setToolTip(QString::fromUtf8(hint));
        return e;
    };
    // handler takes no arguments; connecting it to clicked, which carries a bool, works because Qt
    // drops the extra signal argument.
    const auto button = [this](const char* name, const char* text, const char* hint,
                               void (TGraphForm::*handler)()) {
        auto* b = new QPushButton(QString::fromUtf8(text), GroupBox1);
        b->setObjectName(QString::fromUtf8(name));
        b->setToolTip(QString::fromUtf8(hint));
        b->setAutoDefault(true);  // Enter presses the focused button, as the space bar does
        // The buttons are 37 pixels wide: a smaller face fits "Clear".
        b->setFont(PixelFont(QStringLiteral("DejaVu Sans"), 11));
        connect(b, &QPushButton::clicked, this, handler);
        return b;
    };

    // The leading space counts in the width MeasureWidths takes, while NameControls trims it from
    // the accessible name.
    EquationLabel = label("EquationLabel", " Equation");
    // Set here, before any measuring, so the 15-pixel face is what MeasureWidths sees for this
    // label.
    EquationLabel->setFont(PixelFont(QStringLiteral("DejaVu Sans"), 15));
    EquationEdit = edit("EquationEdit", "Enter the equation here");
    GoButton = button("GoButton", "Go", "This starts the calculations", &TGraphForm::GoButtonClick);
    ClearButton =
        button("ClearButton", "Clear", "This clears the display", &TGraphForm::ClearButtonClick);
    ExitButton =
        button("ExitButton", "Exit", "This terminates the pogram", &TGraphForm::ExitButtonClick);
    LowLimLabel = label("LowLimLabel", "Low X");
    LowLimEdit = edit("LowLimEdit", "Enter the low limit of X required here");
    HighLimLabel = label("HighLimLabel", "High X");
    HighLimEdit = edit("HighLimEdit", "Enter the upper X limit required here");
    SpecXLabel = label("SpecXLabel", "Spec. X ");
    SpecXEdit = edit("SpecXEdit", "Enter the desired specific val of X here");
    SpecYLabel = label("SpecYLabel", "Spec Y");
    SpecYEdit = edit("SpecYEdit", "This shows the Y value produced by specific val of X");
    MaxXLabel = label("MaxXLabel", "MaxX");
    MaxXEdit = edit("MaxXEdit", "This shows the X  value producing the max Y value");
    MaxYLabel = label("MaxYLabel", "MaxY");
    MaxYEdit = edit("MaxYEdit", "This shows the highest value of Y reached");
}

// Needs GroupBox1, its parent, so it runs after CreateBand. The two radio buttons share one parent
// and so are auto-exclusive: checking one unchecks the other, and toggled fires on both, calling
// KeepOneTabStopInUnits twice for each change.
void TGraphForm::CreateUnitsChoice() {
    PiRadioGroup = new QFrame(GroupBox1);
    PiRadioGroup->setFrameShape(QFrame::Box);
    PiRadioGroup->setObjectName(QStringLiteral("PiRadioGroup"));
    PiRadioGroup->setToolTip(QStringLiteral("Click to choose units or times Pi"));

    Fill(PiRadioGroup, kSilver);
    auto* choices = new QVBoxLayout(PiRadioGroup);
    choices->setContentsMargins(2, 2, 0, 2);
    choices->setSpacing(0);
    UnitsButton = new QRadioButton(QStringLiteral("Units"), PiRadioGroup);
    UnitsButton->setObjectName(QStringLiteral("UnitsItem"));
    TimesPiButton = new QRadioButton(QStringLiteral("Times Pi"), PiRadioGroup);
    TimesPiButton->setObjectName(QStringLiteral("TimesPiItem"));
    // Times Pi is the starting choice, so ReadBoxes gives PiItemIndex 1 until the user picks
    // Units.
    TimesPiButton->setChecked(true);
    for (QRadioButton* item : {UnitsButton, TimesPiButton}) {
        // The choice is only 70 pixels wide: a smaller face fits "Times Pi".
        item->setFont(PixelFont(QStringLiteral("DejaVu Sans"), 10));
        // NameControls uses each button's tooltip as its accessible description, so the items
        // carry the group's hint.
        item->setToolTip(PiRadioGroup->toolTip());
        choices->addWidget(item);
        connect(item, &QRadioButton::toggled, this, &TGraphForm::KeepOneTabStopInUnits);
    }
    // setChecked above ran before the toggled connections, so the slot is called once by hand:
    // with Times Pi checked, Times Pi gets StrongFocus and Units ClickFocus, leaving one tab stop.
    KeepOneTabStopInUnits();
}

}  // namespace kurvex
