// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include <QtTest>

// What the drill's --help and --version say; the parsing itself is the shared command line's.
class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    // The number the About box shows after "Version".
    void introducesTheDrill() {
        const kq::ProgramCommand quorvel = quorvel::QuorvelCommand();
        QCOMPARE(quorvel.versionLine, QStringLiteral("Quorvel 1.50.0"));
        QVERIFY(kq::OptionsOnlyUsage(quorvel).startsWith(
            u"Usage: quorvel [options]\nQuorvel, a timed multiplication drill.\n"));
        QCOMPARE(kq::ParseOptionsOnly({"quorvel", "--bogus"}, quorvel).mistake,
                 QStringLiteral("unknown option '--bogus'"));
    }
};

QTEST_APPLESS_MAIN(CommandLineTest)

#include "command_line_test.moc"
