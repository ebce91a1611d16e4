// SPDX-License-Identifier: GPL-3.0-or-later
// The least a Qt Widgets program does to show a window: the yardstick of the programs' start.
// With --full-screen the label's window covers the screen, as the grapher's does: the least a
// program pays for a window of that size.
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <cstring>

int main(int argc, char* argv[]) {
    const bool fullScreen = argc > 1 && std::strcmp(argv[1], "--full-screen") == 0;
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("One label"));
    if (fullScreen) label.resize(QGuiApplication::primaryScreen()->availableSize());
    label.show();
    return application.exec();
}
