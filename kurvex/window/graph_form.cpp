// SPDX-License-Identifier: GPL-3.0-or-later
// The form's controls built: the red band's labels, boxes, buttons and units choice, the
// three pages, the status line, and the helpers that live on them.
#include "graph_form.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <chrono>
#include <initializer_list>

#include "equation_recall.h"
#include "help_text.h"
#include "picture_actions.h"
#include "picture_gestures.h"
#include "picture_questions.h"
#include "picture_view.h"
#include "pointer_readout.h"
#include "qt_window_boxes.h"
#include "table_actions.h"
#include "table_model.h"

namespace kurvex {
namespace {

const QColor kSilver(192, 192, 192);
const QColor kBandRed(255, 0, 0);

QFont PixelFont(const QString& family, int pixels) {
    QFont font(family);
    font.setPixelSize(pixels);
    return font;
}

void Fill(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

qint64 SteadyMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

QWidget* Page(QWidget* content) {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    return page;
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

void TGraphForm::CreateControls() {
    GroupBox1 = new QFrame(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    Fill(GroupBox1, kBandRed);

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

    EquationLabel = label("EquationLabel", " Equation");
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
    TimesPiButton->setChecked(true);
    for (QRadioButton* item : {UnitsButton, TimesPiButton}) {
        // The choice is only 70 pixels wide: a smaller face fits "Times Pi".
        item->setFont(PixelFont(QStringLiteral("DejaVu Sans"), 10));
        item->setToolTip(PiRadioGroup->toolTip());
        choices->addWidget(item);
        connect(item, &QRadioButton::toggled, this, &TGraphForm::KeepOneTabStopInUnits);
    }
    KeepOneTabStopInUnits();

    Image1 = new PictureView(picture_);
    Image1->setObjectName(QStringLiteral("Image1"));
    tableModel_ = new TableModel(grapher_, this);
    TableGrid = new QTableView;
    TableGrid->setObjectName(QStringLiteral("TableGrid"));
    TableGrid->setModel(tableModel_);
    TableGrid->verticalHeader()->hide();
    TableGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    TableGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TableGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TableGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TableGrid->setFocusPolicy(Qt::ClickFocus);
    InstallTableActions(TableGrid, *boxes_);
    HelpMemo = new QPlainTextEdit;
    HelpMemo->setObjectName(QStringLiteral("HelpMemo"));
    HelpMemo->setReadOnly(true);
    HelpMemo->setFont(PixelFont(QStringLiteral("DejaVu Serif"), 20));
    HelpMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    HelpMemo->setFocusPolicy(Qt::ClickFocus);
    HelpMemo->setPlainText(QString::fromStdString(HelpText()));

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setToolTip(QStringLiteral("Click to display relevant sheet"));
    PageControl1->setFocusPolicy(Qt::NoFocus);
    GraphSheet = Page(Image1);
    TableSheet = Page(TableGrid);
    HelpSheet = Page(HelpMemo);
    GraphSheet->setObjectName(QStringLiteral("GraphSheet"));
    TableSheet->setObjectName(QStringLiteral("TableSheet"));
    HelpSheet->setObjectName(QStringLiteral("HelpSheet"));
    PageControl1->addTab(GraphSheet, QStringLiteral("Graph"));
    PageControl1->addTab(TableSheet, QStringLiteral("Table"));
    PageControl1->addTab(HelpSheet, QStringLiteral("Help"));
    PageControl1->tabBar()->setFocusPolicy(Qt::NoFocus);
    PageControl1->setCurrentWidget(HelpSheet);
    pictureActions_ = new PictureActions(GraphSheet, Image1, picture_, drawing_, *boxes_);

    StatusLine = new QLabel(this);
    StatusLine->setObjectName(QStringLiteral("StatusLine"));
    StatusLine->setTextFormat(Qt::PlainText);
    pointerReadout_ = new PointerReadout(Image1, StatusLine, grapher_);
    pictureGestures_ = new PictureGestures(Image1, pointerReadout_, grapher_);
    connect(pictureGestures_, &PictureGestures::IntervalChosen, this, &TGraphForm::ZoomTo);
    connect(pictureGestures_, &PictureGestures::BackAsked, this, &TGraphForm::ZoomBack);
    CreateZoomBack();
    new PictureQuestions({this, PageControl1, GraphSheet, Image1, pictureActions_->Menu(),
                          pictureActions_->CopyAction(), pointerReadout_, grapher_, GoButton,
                          ClearButton, [this](const XInterval& interval) { ZoomTo(interval); }});
    equationRecall_ = new EquationRecall(EquationEdit);
}

// What assistive technology announces: each box by the label beside it, each button and
// choice by its caption, with the hint as the description.
void TGraphForm::NameControls() {
    const auto name = [](QWidget* control, const QString& accessibleName) {
        control->setAccessibleName(accessibleName);
        control->setAccessibleDescription(control->toolTip());
    };
    const auto labelled = [&name](QLineEdit* edit, QLabel* label) {
        label->setBuddy(edit);
        name(edit, label->text().trimmed());
    };
    labelled(EquationEdit, EquationLabel);
    labelled(LowLimEdit, LowLimLabel);
    labelled(HighLimEdit, HighLimLabel);
    labelled(SpecXEdit, SpecXLabel);
    labelled(SpecYEdit, SpecYLabel);
    labelled(MaxXEdit, MaxXLabel);
    labelled(MaxYEdit, MaxYLabel);
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
             GoButton, ClearButton, ExitButton, UnitsButton, TimesPiButton})
        name(button, button->text());
    name(PiRadioGroup, QStringLiteral("Units or times Pi"));
    name(PageControl1, QStringLiteral("Pages"));
    name(Image1, QStringLiteral("Graph"));
    name(TableGrid, QStringLiteral("Table of values"));
    name(HelpMemo, QStringLiteral("Help"));
    name(StatusLine, QStringLiteral("Reading at the pointer"));
}

void TGraphForm::SetTabOrder() {
    const QWidget* order[] = {EquationEdit, SpecXEdit,     LowLimEdit,  HighLimEdit,
                              GoButton,     SpecYEdit,     MaxXEdit,    MaxYEdit,
                              UnitsButton,  TimesPiButton, ClearButton, ExitButton};
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(const_cast<QWidget*>(order[i]), const_cast<QWidget*>(order[i + 1]));
}

// The units choice is one tab stop: the chosen item takes the focus, arrows move the choice.
void TGraphForm::KeepOneTabStopInUnits() {
    for (QRadioButton* item : {UnitsButton, TimesPiButton})
        item->setFocusPolicy(item->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

}  // namespace kurvex
