// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame_window.h"

#include <QCloseEvent>
#include <QLayout>

namespace lottavo {

FrameWindowC::FrameWindowC(const QString& caption, QWidget* client) : QMainWindow(nullptr) {
    setWindowTitle(caption);
    setCentralWidget(client);
}

void FrameWindowC::shrinkToClient() {
    // A fixed size constraint makes the layout give the window its client's size hint and forbids
    // resizing it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void FrameWindowC::closeEvent(QCloseEvent* event) {
    // A central widget that is not a FrameClientC has no say, and the close goes ahead.
    auto* client = dynamic_cast<FrameClientC*>(centralWidget());
    if (client != nullptr && !client->frameMayClose()) {
        event->ignore();
        return;
    }
    event->accept();
    // Emitted only after an accepted close, never for one the client refused.
    emit closed();
}

}  // namespace lottavo
