// SPDX-License-Identifier: GPL-3.0-or-later
// quorvel_result_wait <record file>: one sample of how long the child waits for the result
// window. The drill runs as the program runs it (the window flow with the system clock, the
// message boxes and the record file, as main sets them up), with the younger band chosen and
// every question answered right through the question window's answer box. It then prints the
// milliseconds from the key press that ends the table (Return on the last answer) to the result
// window's first expose, painted, and ends at once.
//
// A program of its own, started afresh for each sample, since the wait is that of a program
// that has not yet read the record: its heap has not yet grown to hold it. The windows are on
// the platform QT_QPA_PLATFORM names, offscreen when none is named; with xcb on an X server the
// window's map is part of the wait.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "desktop_launcher.h"
#include "message_boxes.h"
#include "registry.h"
#include "run_file.h"
#include "system_clock.h"
#include "window_flow.h"

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void Fail(const char* why) {
    std::fprintf(stderr, "quorvel_result_wait: %s\n", why);
    std::fflush(nullptr);
    std::_Exit(1);
}

QWidget* OpenWindow(const char* name) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String(name) && window->isVisible()) return window;
    }
    return nullptr;
}

template <typename T>
T* Control(const char* window, const char* name) {
    QWidget* open = OpenWindow(window);
    T* control = open ? open->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    if (!control) Fail("a control of the drill's windows was not found");
    return control;
}

// Ends the sample at the result window's first expose, once that has been painted and sent to
// the display: the event is let through, and the time taken in the next turn of the loop.
class StopAtResultWindow : public QObject {
public:
    explicit StopAtResultWindow(Clock::time_point& pressed) : pressed_(pressed) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Expose || !watched->isWindowType()) return false;
        QWidget* result = OpenWindow("frmTimeEnd");
        if (!result || result->windowHandle() != watched) return false;
        if (!static_cast<QWindow*>(watched)->isExposed()) return false;
        QTimer::singleShot(0, [this] {
            const std::chrono::duration<double, std::milli> waited = Clock::now() - pressed_;
            std::printf("%.3f\n", waited.count());
            std::fflush(nullptr);
            std::_Exit(0);
        });
        return false;
    }

private:
    Clock::time_point& pressed_;
};

// The younger band, each question answered right; the last Return is pressed at `pressed`.
void AnswerTheTable(Clock::time_point& pressed) {
    Control<QRadioButton>("frmStart", "OptYoung")->setChecked(true);
    Control<QPushButton>("frmStart", "btnStart")->click();
    for (int asked = 0; asked < 1000; ++asked) {
        QApplication::processEvents();
        if (OpenWindow("frmTimeEnd")) Fail("the result window opened before the table's end");
        const int a = Control<QLabel>("frmMain", "lblValueA")->text().toInt();
        const int b = Control<QLabel>("frmMain", "lblValueB")->text().toInt();
        QLineEdit* answer = Control<QLineEdit>("frmMain", "txtAnswer");
        QTest::keyClicks(answer, QString::number(a * b));
        // The younger band ends at 5 X 5.
        if (a == 5 && b == 5) {
            pressed = Clock::now();
            QTest::keyClick(answer, Qt::Key_Return);
            return;
        }
        QTest::keyClick(answer, Qt::Key_Return);
    }
    Fail("the table did not end");
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) Fail("usage: quorvel_result_wait <record file>");
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    quorvel::SystemClock clock;
    quorvel::QtMessageBoxes boxes;
    quorvel::DesktopLauncher launcher;
    quorvel::NoRegistry registry;
    quorvel::FileRunBook runs{std::filesystem::path(argv[1])};
    quorvel::WindowFlow flow({clock, boxes, launcher, registry, &runs, 1},
                             [] { Fail("the drill ended before its result window"); });
    flow.Begin();

    Clock::time_point pressed;
    StopAtResultWindow stop(pressed);
    application.installEventFilter(&stop);
    QTimer::singleShot(0, [&pressed] { AnswerTheTable(pressed); });
    QTimer::singleShot(60'000, [] { Fail("no result window within a minute"); });
    return application.exec();
}
