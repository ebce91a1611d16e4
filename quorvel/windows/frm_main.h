// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "answer_check.h"
#include "drill_dialog.h"
#include "drill_state.h"
#include "grade_band.h"
#include "message_boxes.h"
#include "practice_round.h"
#include "program_launcher.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quorvel {

// The question window: asks every product of the band from 2 X 1 and tests each answer. The
// last right answer reports the table complete and closes the window; Exit and the close box
// close it early. Either way its unloading opens the result window.
//
// Given a practice round, the same window asks the round's products instead, with "Practice"
// in its title: the answers are tested and told alike, but nothing of the run is changed, and
// the round's end is reported instead of a table's.
class frmMain : public DrillDialog {
    Q_OBJECT

public:
    frmMain(DrillState& state, MessageBoxService& boxes, ProgramLauncher& launcher,
            std::optional<PracticeRound> practice = std::nullopt);

signals:
    void tableCompleted();
    void practiceCompleted(int tries);

private slots:
    void btnAnswer_Click();
    void btnHElp_Click();
    void btnExit_Click();

private:
    void CreateQuestionControls();
    void CreateAnswerControls();
    void ShowQuestion(Question question);
    void AnsweredRight(const AnswerCheck& check);

    DrillState& state_;
    MessageBoxService& boxes_;
    ProgramLauncher& launcher_;
    Question question_ = kFirstQuestion;
    std::optional<PracticeRound> practice_;

    QGroupBox* fraNumbers;
    QLabel* lblValueA;
    QLabel* lblTimes;
    QLabel* lblValueB;
    QLineEdit* txtAnswer;
    QPushButton* btnAnswer;
    QPushButton* btnHElp;
    QPushButton* btnExit;
};

}  // namespace quorvel
