// SPDX-License-Identifier: GPL-3.0-or-later
#include "font_configuration_aside.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <thread>

using kq::FontConfigurationAside;

namespace {

// A slow reading that tells where and whether it ran.
std::atomic<bool> readingDone{false};
std::thread::id readingThread;

void SlowReading() {
    readingThread = std::this_thread::get_id();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    readingDone = true;
}

}  // namespace

class FontConfigurationAsideTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        readingDone = false;
        readingThread = {};
    }

    void readsOnAnotherThreadAndWaitReturnsWhenDone() {
        FontConfigurationAside aside(SlowReading);
        aside.Wait();
        QVERIFY(readingDone);
        QVERIFY(readingThread != std::this_thread::get_id());
        aside.Wait();  // a second wait returns at once
        QVERIFY(readingDone);
    }

    // Leaving the scope early (an exception, an early return) waits too; an unjoined thread
    // would end the program.
    void goingOutOfScopeWaits() {
        { FontConfigurationAside aside(SlowReading); }
        QVERIFY(readingDone);
    }

    // The way main uses it: the application object is made while fontconfig reads, and Qt
    // then finds the fonts the programs ask for.
    void theApplicationFindsTheFontsAfterward() {
        FontConfigurationAside aside;
        int argc = 1;
        char name[] = "kq_startup_tests";
        char* argv[] = {name, nullptr};
        QGuiApplication application(argc, argv);
        aside.Wait();
        const QStringList families = QFontDatabase::families();
        QVERIFY(families.contains(QStringLiteral("DejaVu Sans")));
        QVERIFY(families.contains(QStringLiteral("DejaVu Serif")));
    }
};

QTEST_APPLESS_MAIN(FontConfigurationAsideTest)
#include "font_configuration_aside_test.moc"
