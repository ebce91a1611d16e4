// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QStandardPaths>
#include <random>

#include "app_info.h"
#include "command_line.h"
#include "desktop_launcher.h"
#include "file_size_limit.h"
#include "font_configuration_aside.h"
#include "logo.h"
#include "message_boxes.h"
#include "registry.h"
#include "run_file.h"
#include "standard_output.h"
#include "system_clock.h"
#include "window_flow.h"

int main(int argc, char* argv[]) {
    kq::FailWritesPastFileSizeLimit();
    if (const auto status = kq::AnswerOptionsOnly(argc, argv, quorvel::QuorvelCommand()))
        return kq::CloseStandardOutput(quorvel::QuorvelCommand().command, *status);
    kq::FontConfigurationAside fonts;
    QApplication application(argc, argv);
    fonts.Wait();
    QApplication::setApplicationName(QString::fromUtf8(quorvel::kAppTitle));
    QApplication::setApplicationVersion(QString::fromStdString(quorvel::VersionNumber()));
    QApplication::setWindowIcon(quorvel::ProgramIcon());
    // The installed desktop entry, by which desktops match the windows to their name and icon.
    QApplication::setDesktopFileName(QStringLiteral("org.quorvel.Quorvel"));
    // The drill decides when the program ends: between two windows none may be open.
    QApplication::setQuitOnLastWindowClosed(false);

    quorvel::SystemClock clock;
    quorvel::QtMessageBoxes boxes;
    quorvel::DesktopLauncher launcher;
    quorvel::NoRegistry registry;
    // The child's finished runs, kept from one day to the next.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    quorvel::FileRunBook runs(folder.isEmpty()
                                  ? std::filesystem::path()
                                  : std::filesystem::path(folder.toStdString()) / "runs.csv");
    // Practice rounds are mixed differently each time the program starts.
    quorvel::WindowFlow flow({clock, boxes, launcher, registry, &runs, std::random_device()()},
                             [] { QCoreApplication::exit(0); });
    flow.Begin();
    return application.exec();
}
