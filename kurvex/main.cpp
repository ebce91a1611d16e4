// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <exception>
#include <iostream>

#include "command_line.h"
#include "file_size_limit.h"
#include "font_configuration_aside.h"
#include "goes_without_window.h"
#include "graph_form.h"
#include "standard_output.h"

namespace {

// Whatever escapes a command's own error handling is reported on standard error, and the
// program goes on.
class KurvexApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& failure) {
            std::cerr << "Kurvex: " << failure.what() << std::endl;
        } catch (...) {
            std::cerr << "Kurvex: unknown failure" << std::endl;
        }
        return false;
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    kq::FailWritesPastFileSizeLimit();
    const kurvex::KurvexCommandLine line =
        kurvex::ParseKurvexCommandLine(kq::ArgumentList(argc, argv));
    const QString command = kurvex::KurvexCommand().command;
    if (const auto status = kurvex::AnswerKurvexCommandLine(line, std::cout, std::cerr))
        return kq::CloseStandardOutput(command, *status);
    if (line.request == kurvex::KurvexRequest::Goes)
        return kq::CloseStandardOutput(command, kurvex::PressGoesWithoutWindow(line.goes, argv[0]));
    kq::FontConfigurationAside fonts;
    KurvexApplication application(argc, argv);
    fonts.Wait();
    QApplication::setApplicationName(QStringLiteral("Kurvex"));
    // The installed desktop entry, by which desktops match the window to its name and icon.
    QApplication::setDesktopFileName(QStringLiteral("org.kurvex.Kurvex"));
    kurvex::TGraphForm form;
    form.showMaximized();
    return application.exec();
}
