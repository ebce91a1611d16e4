// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog_builder.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <new>

namespace lottavo {

namespace {

// CumulatorWinC sets this same property on its editor directly.
constexpr const char* kControlIdProperty = "controlId";

QWidget* makeButton(const DialogItemC& item, QWidget* client) {
    // The nothrow new yields null instead of throwing when memory runs out; buildControls then
    // skips the item.
    auto* button = new (std::nothrow) QPushButton(QString::fromLatin1(item.text), client);
    if (button != nullptr) button->setDefault(item.kind == ControlKindE::DefPushButton);
    return button;
}

// A static text is drawn from its top left and wraps at its right edge.
QWidget* makeStatic(const DialogItemC& item, QWidget* client) {
    auto* label = new (std::nothrow) QLabel(QString::fromLatin1(item.text), client);
    if (label == nullptr) return nullptr;
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    // The template text is shown literally, never parsed as rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QWidget* makeControl(const DialogItemC& item, QWidget* client) {
    switch (item.kind) {
        case ControlKindE::DefPushButton:
        case ControlKindE::PushButton:
            return makeButton(item, client);
        case ControlKindE::Edit:
            return new (std::nothrow) QLineEdit(client);
        case ControlKindE::Static:
            return makeStatic(item, client);
    }
    // Only reached for a kind outside the enumerators; the item is then skipped.
    return nullptr;
}

}  // namespace

QList<QWidget*> buildControls(const DialogTemplateC& dialog, QWidget* client,
                              DialogBaseUnitsC base) {
    QList<QWidget*> controls;
    QWidget* previousStop = nullptr;
    for (const DialogItemC& item : dialog.items) {
        QWidget* control = makeControl(item, client);
        // A skipped control leaves the tab chain joined: the next stop links to the last one made.
        if (control == nullptr) continue;
        control->setObjectName(QString::fromLatin1(item.name));
        control->setProperty(kControlIdProperty, item.id);
        control->setGeometry(toPixels(item.box, base));
        // Only tab stops join the chain, so statics between stops do not break it; in template 404
        // the chain runs Generate, Copy, Quit, then the seed box.
        control->setFocusPolicy(item.tabStop ? Qt::StrongFocus : Qt::NoFocus);
        if (item.tabStop) {
            if (previousStop != nullptr) QWidget::setTabOrder(previousStop, control);
            previousStop = control;
        }
        controls.append(control);
    }
    return controls;
}

QWidget* controlById(const QList<QWidget*>& controls, int id) {
    for (QWidget* control : controls) {
        // Controls are matched in list order, so a repeated id finds its first control.
        if (control->property(kControlIdProperty).toInt() == id) return control;
    }
    return nullptr;
}

}  // namespace lottavo
