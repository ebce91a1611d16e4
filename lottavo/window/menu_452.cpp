// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu_452.h"

#include <QMenu>
#include <array>

namespace lottavo {

namespace {

// The items appear in this order. The entry with command 0 becomes the separator between Save and
// Exit.
const std::array<MenuItemC, 4> kItems452 = {{
    {kCmEditCopy, "&Copy Selection to Clipboard"},
    {kCmFileSaveAs, "&Save Cumulative List to Disc"},
    {0, nullptr},
    {kCmExit, "E&xit Lottavo"},
}};

const MenuC kMenu452 = {452, "Cumulative List &Menu", kItems452};

}  // namespace

const MenuC& menu452() {
    return kMenu452;
}

void buildMenu(QMenuBar* bar, const MenuC& menu, const std::function<void(int)>& onCommand) {
    QMenu* popup = bar->addMenu(QString::fromLatin1(menu.popup));
    for (const MenuItemC& item : menu.items) {
        // Command 0 marks a separator, and its text is not read.
        if (item.command == 0) {
            popup->addSeparator();
            continue;
        }
        QAction* action = popup->addAction(QString::fromLatin1(item.text));
        // The action carries its command number as data, so it can be found by that number.
        action->setData(item.command);
        // With bar as the context, the connection ends when the bar is destroyed. The lambda holds
        // its own copy of onCommand, so the caller's function need not outlive this call.
        QObject::connect(action, &QAction::triggered, bar,
                         [onCommand, command = item.command] { onCommand(command); });
    }
}

}  // namespace lottavo
