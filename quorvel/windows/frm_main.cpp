// SPDX-License-Identifier: GPL-3.0-or-later
#include "frm_main.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <limits>
#include <utility>

#include "answer_check.h"
#include "app_info.h"
#include "drill_messages.h"
#include "helper_programs.h"
#include "jester_font.h"
#include "locale_number_format.h"
#include "logo.h"
#include "practice_words.h"
#include "twips_layout.h"
#include "wrapping_button.h"

namespace quorvel {
namespace {

// The alignment is joined with vertical centring: A hugs its right edge and B its left, so both
// sit close to the X between them.
QLabel* FactorLabel(const char* name, const QString& text, Qt::Alignment alignment,
                    QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromUtf8(name));
    label->setFont(JesterFont(72, true));
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

// Each button gets its own point size; all use the bold form of JesterFont.
QPushButton* Button(const char* name, const char* text, qreal points, QWidget* parent) {
    auto* button = new WrappingButton(QString::fromUtf8(text), parent);
    button->setObjectName(QString::fromUtf8(name));
    button->setFont(JesterFont(points, true));
    return button;
}

}  // namespace

// The practice round is moved into the window; without one, the answers read and change the run's
// DrillState.
frmMain::frmMain(DrillState& state, MessageBoxService& boxes, ProgramLauncher& launcher,
                 std::optional<PracticeRound> practice)
    : state_(state), boxes_(boxes), launcher_(launcher), practice_(std::move(practice)) {
    setObjectName(QStringLiteral("frmMain"));
    // A fixed single frame with a close box only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QString::fromUtf8(practice_ ? kPracticeTitle : kAppTitle));
    setWindowIcon(ProgramIcon());
    TwipsLayout().SetClientSize(this, 5880, 4800, true);
    CreateQuestionControls();
    CreateAnswerControls();
    // A practice round that is already done starts from kFirstQuestion, as does a run.
    ShowQuestion(practice_ && !practice_->Done() ? practice_->Current() : kFirstQuestion);
    txtAnswer->setFocus();
}

void frmMain::CreateQuestionControls() {
    const TwipsLayout twips;
    fraNumbers = new QGroupBox(this);
    fraNumbers->setObjectName(QStringLiteral("fraNumbers"));
    twips.Place(fraNumbers, 237, 240, 5370, 3601);
    fraNumbers->setAccessibleName(QStringLiteral("Question"));

    // The factors start empty; ShowQuestion, called from the constructor, fills them in.
    lblValueA = FactorLabel("lblValueA", {}, Qt::AlignRight, fraNumbers);
    twips.Place(lblValueA, 720, 240, 1440, 1365);
    lblTimes = FactorLabel("lblTimes", QStringLiteral("X"), Qt::AlignHCenter, fraNumbers);
    twips.Place(lblTimes, 2160, 240, 1080, 1365);
    lblValueB = FactorLabel("lblValueB", {}, Qt::AlignLeft, fraNumbers);
    twips.Place(lblValueB, 3345, 240, 1440, 1365);
}

void frmMain::CreateAnswerControls() {
    const TwipsLayout twips;
    // The answer box is a child of the group box, so its place is in the group's coordinates.
    txtAnswer = new QLineEdit(fraNumbers);
    txtAnswer->setObjectName(QStringLiteral("txtAnswer"));
    txtAnswer->setFont(JesterFont(48, true));
    txtAnswer->setAlignment(Qt::AlignCenter);
    txtAnswer->setCursor(Qt::IBeamCursor);
    // Lifts QLineEdit's default length limit of 32767, so any text may be typed; TestAnswer
    // decides what it means.
    txtAnswer->setMaxLength(std::numeric_limits<int>::max());
    twips.Place(txtAnswer, 480, 1815, 2499, 1359);
    txtAnswer->setAccessibleName(QStringLiteral("Answer"));

    btnAnswer = Button("btnAnswer", "Enter Answer", 15.75, fraNumbers);
    // As the default button, Enter Answer is pressed by Return in the answer box.
    btnAnswer->setDefault(true);
    twips.Place(btnAnswer, 3225, 2040, 1671, 911);

    btnHElp = Button("btnHElp", "Help", 12, this);
    twips.Place(btnHElp, 960, 4005, 1198, 462);
    btnExit = Button("btnExit", "Exit", 12, this);
    twips.Place(btnExit, 3720, 4005, 1198, 462);

    setTabOrder(txtAnswer, btnAnswer);
    setTabOrder(btnAnswer, btnHElp);
    setTabOrder(btnHElp, btnExit);

    connect(btnAnswer, &QPushButton::clicked, this, &frmMain::btnAnswer_Click);
    connect(btnHElp, &QPushButton::clicked, this, &frmMain::btnHElp_Click);
    connect(btnExit, &QPushButton::clicked, this, &frmMain::btnExit_Click);
}

void frmMain::ShowQuestion(Question question) {
    // Kept for btnAnswer_Click, which tests the typed text against this question rather than
    // reading the labels back.
    question_ = question;
    lblValueA->setText(QString::number(question.a));
    lblValueB->setText(QString::number(question.b));
    // Read out with the answer box: the product it asks for.
    txtAnswer->setAccessibleDescription(lblValueA->text() + QStringLiteral(" X ") +
                                        lblValueB->text());
}

void frmMain::btnAnswer_Click() {
    // The check gets the band's top factor, the question shown, the raw text and the locale's
    // number format; it returns the outcome and, for a right answer, the next question.
    const AnswerCheck check =
        TestAnswer(state_.intTopFactor, question_, txtAnswer->text().toStdString(),
                   LocaleNumberFormat(QLocale()));
    switch (check.outcome) {
        case AnswerOutcome::Empty:
            boxes_.Show(this, ExclamationBox(kEnterNumberMessage));
            // Empty text is cleared, while text that is not a number is selected so the next key
            // replaces it.
            txtAnswer->clear();
            return;
        case AnswerOutcome::NoNumber:
            boxes_.Show(this, ExclamationBox(kEnterNumberMessage));
            txtAnswer->selectAll();  // the next key replaces the text
            return;
        case AnswerOutcome::Wrong:
            // A practice round keeps its own count; the run's products stay as they were.
            if (practice_) {
                practice_->AnswerWrong();
            } else {
                state_.missed.Record(question_, check.outcome);
            }
            boxes_.Show(this, ExclamationBox(kTryAgainMessage));
            // The wrong answer stays selected, so typing again replaces it.
            txtAnswer->selectAll();
            return;
        case AnswerOutcome::Right:
        case AnswerOutcome::RightAndComplete:
            // Both right outcomes go to AnsweredRight, which tells them apart.
            AnsweredRight(check);
            return;
    }
}

void frmMain::AnsweredRight(const AnswerCheck& check) {
    // Cleared first, so the next question starts with an empty box whichever branch follows.
    txtAnswer->clear();
    if (practice_) {
        practice_->AnswerRight();
        if (!practice_->Done()) {
            ShowQuestion(practice_->Current());
            return;
        }
        // Emitted before close, so its receivers hear of the round's end before unloaded().
        emit practiceCompleted(practice_->Tries());
        close();
        return;
    }
    // Shown before the test for completion, so even the last right answer puts check.next into the
    // labels.
    ShowQuestion(check.next);
    if (check.outcome == AnswerOutcome::RightAndComplete) {
        // The result window opens first and measures; closing then only shows it again.
        state_.finished = true;
        // finished is set before the signal so that its handlers see the table as done; the close
        // that follows then emits unloaded().
        emit tableCompleted();
        close();
    }
}

void frmMain::btnHElp_Click() {
    // A failed start leaves the question as it is and only tells the child.
    if (!StartCalculator(launcher_)) boxes_.Show(this, ExclamationBox(kNoCalculatorMessage));
}

void frmMain::btnExit_Click() {
    // Exit takes the same path as the close box: DrillDialog::closeEvent and then unloaded().
    close();
}

}  // namespace quorvel
