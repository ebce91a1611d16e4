// SPDX-License-Identifier: GPL-3.0-or-later
#include "frm_start.h"

#include <QGroupBox>
#include <QRadioButton>

#include "accessible_names.h"
#include "app_info.h"
#include "drill_messages.h"
#include "grade_band.h"
#include "jester_font.h"
#include "logo.h"
#include "twips_layout.h"
#include "wrapping_button.h"

namespace quorvel {

// The three services are held by reference, so they must outlive the window. The window will not
// unload until a band is accepted, because `MayUnload` returns `bandAccepted_`.
frmStart::frmStart(DrillState& state, const TimeOfDayClock& clock, MessageBoxService& boxes)
    : state_(state), clock_(clock), boxes_(boxes) {
    setObjectName(QStringLiteral("frmStart"));
    // A fixed dialog frame without control box; kept out of the task bar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QString::fromUtf8(kAppTitle));
    setWindowIcon(ProgramIcon());
    // The client area is 5070 by 2295 twips. Every control below is also placed in twips through
    // `TwipsLayout`.
    TwipsLayout().SetClientSize(this, 5070, 2295, true);
    CreateControls();
    // Focus opens on Start, which is also the first stop in the tab order set in `CreateControls`.
    btnStart->setFocus();
}

void frmStart::CreateControls() {
    const TwipsLayout twips;
    Frame1 = new QGroupBox(QStringLiteral("Choose a Grade Level"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFont(JesterFont(9.75));
    // The radio buttons are children of `Frame1`, so their positions below are measured from the
    // group box, not from the window.
    twips.Place(Frame1, 240, 240, 4575, 1095);
    Frame1->setAccessibleName(Frame1->title());

    // The two radio buttons share `Frame1` as parent, so Qt makes them exclusive. Neither starts
    // checked, so `btnStart_Click` must handle the case where no band is chosen.
    OptYoung = new QRadioButton(QStringLiteral("&1st - 3rd Grade"), Frame1);
    OptYoung->setObjectName(QStringLiteral("OptYoung"));
    OptYoung->setFont(JesterFont(9.75, true));
    twips.Place(OptYoung, 360, 360, 1935, 495);
    NameAfterCaption(OptYoung);

    OptOld = new QRadioButton(QStringLiteral("&4th - 6th Grade"), Frame1);
    OptOld->setObjectName(QStringLiteral("OptOld"));
    OptOld->setFont(JesterFont(9.75, true));
    twips.Place(OptOld, 2400, 360, 1935, 495);
    NameAfterCaption(OptOld);

    btnStart = new WrappingButton(QStringLiteral("Start"), this);
    btnStart->setObjectName(QStringLiteral("btnStart"));
    btnStart->setFont(JesterFont(9.75, true));
    btnStart->setDefault(true);
    twips.Place(btnStart, 840, 1560, 1215, 495);

    btnAbout = new WrappingButton(QStringLiteral("About"), this);
    btnAbout->setObjectName(QStringLiteral("btnAbout"));
    btnAbout->setFont(JesterFont(9.75, true));
    twips.Place(btnAbout, 3000, 1560, 1215, 495);

    // The tab order runs Start, then the younger band, then the older band, then About.
    setTabOrder(btnStart, OptYoung);
    setTabOrder(OptYoung, OptOld);
    setTabOrder(OptOld, btnAbout);

    connect(btnStart, &QPushButton::clicked, this, &frmStart::btnStart_Click);
    connect(btnAbout, &QPushButton::clicked, this, &frmStart::btnAbout_Click);
}

void frmStart::btnStart_Click() {
    // If no band is chosen, the warning is shown and nothing in `state_` changes. `bandAccepted_`
    // stays false, so the window stays open.
    if (!OptOld->isChecked() && !OptYoung->isChecked()) {
        boxes_.Show(this, ExclamationBox(kSelectGradeMessage));
        return;
    }
    state_.intTopFactor = OptOld->isChecked() ? kOldTopFactor : kYoungTopFactor;
    // The clock is stamped at the click. The result window later measures the elapsed time from
    // this value.
    state_.sngStartTime = static_cast<float>(clock_.Now());
    // Both fields are reset so that no misses or finished flag from an earlier run carry over.
    state_.missed = {};  // a new run has missed nothing yet
    state_.finished = false;
    // This must be set before `close()`, because the close asks `MayUnload`; set afterwards, the
    // close would be refused.
    bandAccepted_ = true;
    close();
}

// The window opens no about box itself. It only emits the request and stays open.
void frmStart::btnAbout_Click() {
    emit aboutRequested();
}

}  // namespace quorvel
