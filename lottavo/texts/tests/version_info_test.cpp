// SPDX-License-Identifier: GPL-3.0-or-later
#include "version_info.h"

#include <QtTest>

using namespace lottavo;

class VersionInfoTest : public QObject {
    Q_OBJECT

private slots:
    // QTEST_GUILESS_MAIN makes the application object before this runs, so the description
    // property has an instance to land on; name and organisation both come from the product name.
    void theVersionBlockIsTheApplicationsMetadata() {
        applyVersionInfo();
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Lottavo"));
        QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("2.01"));
        QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Lottavo"));
        QCOMPARE(qApp->property("applicationDescription").toString(),
                 QStringLiteral("Lottavo for Windows 32"));
    }
};

QTEST_GUILESS_MAIN(VersionInfoTest)

#include "version_info_test.moc"
