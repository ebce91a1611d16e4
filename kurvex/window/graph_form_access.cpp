// SPDX-License-Identifier: GPL-3.0-or-later
// How the controls are reached beyond the mouse: the names assistive technology reads, the
// band's tab order, and the units choice as one tab stop.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <initializer_list>

#include "graph_form.h"
#include "picture_view.h"

namespace kurvex {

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
