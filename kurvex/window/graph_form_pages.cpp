// SPDX-License-Identifier: GPL-3.0-or-later
// The form's pages built: the picture on the Graph page with its menu, gestures and questions,
// the table of values, the help text, and the status line that reads the picture at the pointer.
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "graph_form.h"
#include "graph_form_look.h"
#include "help_text.h"
#include "picture_actions.h"
#include "picture_gestures.h"
#include "picture_questions.h"
#include "picture_view.h"
#include "pointer_readout.h"
#include "table_actions.h"
#include "table_model.h"

namespace kurvex {
namespace {

// Wraps a page's content in a bare widget whose zero-margin layout lets the content fill the tab;
// the wrapper has no parent until addTab gives it to the tab widget.
QWidget* Page(QWidget* content) {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    return page;
}

// A read-only grid that the tab key passes by; with no horizontal scroll bar, FormCreate sizes its
// columns to fit the page.
QTableView* NewTableGrid(TableModel* model, WindowBoxes& boxes) {
    auto* grid = new QTableView;
    grid->setObjectName(QStringLiteral("TableGrid"));
    grid->setModel(model);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setFocusPolicy(Qt::ClickFocus);
    InstallTableActions(grid, boxes);
    return grid;
}

// Read-only and out of the tab order, with the vertical scroll bar always shown; the text is set
// once here.
QPlainTextEdit* NewHelpMemo() {
    auto* memo = new QPlainTextEdit;
    memo->setObjectName(QStringLiteral("HelpMemo"));
    memo->setReadOnly(true);
    memo->setFont(PixelFont(QStringLiteral("DejaVu Serif"), 20));
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setFocusPolicy(Qt::ClickFocus);
    memo->setPlainText(QString::fromStdString(HelpText()));
    return memo;
}

}  // namespace

// Image1, the table model and the help memo are made first because the pages wrap them; the table
// model is handed grapher_ and parented to the form.
void TGraphForm::CreatePages() {
    Image1 = new PictureView(picture_);
    Image1->setObjectName(QStringLiteral("Image1"));
    tableModel_ = new TableModel(grapher_, this);
    TableGrid = NewTableGrid(tableModel_, *boxes_);
    HelpMemo = NewHelpMemo();

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setToolTip(QStringLiteral("Click to display relevant sheet"));
    // Both the tab widget and its bar refuse focus, so the tab key never stops on the pages and
    // they are changed by clicking.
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
    // The instructions are the first page the user sees.
    PageControl1->setCurrentWidget(HelpSheet);
    // PictureActions is parented to the Graph page and puts its shortcuts on it, so they work only
    // while that page or the picture has the focus.
    pictureActions_ = new PictureActions(GraphSheet, Image1, picture_, drawing_, *boxes_);
}

// Needs Image1, so it follows CreatePages; plain text keeps any readout from being taken as rich
// text.
void TGraphForm::CreateStatusLine() {
    StatusLine = new QLabel(this);
    StatusLine->setObjectName(QStringLiteral("StatusLine"));
    StatusLine->setTextFormat(Qt::PlainText);
    pointerReadout_ = new PointerReadout(Image1, StatusLine, grapher_);
}

// The gestures and the questions read the picture through the pointer's readout, so they come
// after it.
void TGraphForm::CreateGraphCommands() {
    // Needs pointerReadout_, and pictureActions_ because CreateZoomBack adds to the picture menu.
    // A gesture's chosen interval and the questions' callback both go to ZoomTo, which ignores
    // them while a Go runs.
    pictureGestures_ = new PictureGestures(Image1, pointerReadout_, grapher_);
    connect(pictureGestures_, &PictureGestures::IntervalChosen, this, &TGraphForm::ZoomTo);
    connect(pictureGestures_, &PictureGestures::BackAsked, this, &TGraphForm::ZoomBack);
    CreateZoomBack();
    new PictureQuestions({this, PageControl1, GraphSheet, Image1, pictureActions_->Menu(),
                          pictureActions_->CopyAction(), pointerReadout_, grapher_, GoButton,
                          ClearButton, [this](const XInterval& interval) { ZoomTo(interval); }});
}

}  // namespace kurvex
