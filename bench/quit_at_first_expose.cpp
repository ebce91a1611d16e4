// SPDX-License-Identifier: GPL-3.0-or-later
// For the start-up benchmark (scripts/startup_bench.sh), built into the three programs and the
// one-label reference alike: with KQ_QUIT_AT_FIRST_EXPOSE set in its environment, a program ends
// as soon as its first window has been exposed and painted, so that the time it runs is the time
// it takes to show itself. It ends at once, without tearing down its windows: how long a program
// takes to put itself away is not part of its start. Without the variable nothing is installed.
// Built into the programs only, never into their tests.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

namespace {

class QuitAtFirstExpose : public QObject {
public:
    using QObject::QObject;

    // The expose is painted, and the frame sent to the display, when this filter lets it pass;
    // the exit waits for that.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && watched->isWindowType() &&
            static_cast<QWindow*>(watched)->isExposed()) {
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, [] {
                std::fflush(nullptr);
                std::_Exit(0);
            });
        }
        return false;
    }
};

void InstallWhenAsked() {
    if (!qEnvironmentVariableIsSet("KQ_QUIT_AT_FIRST_EXPOSE")) return;
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(new QuitAtFirstExpose(application));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallWhenAsked)
