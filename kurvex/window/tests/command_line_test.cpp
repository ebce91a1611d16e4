// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include <QtTest>

// What the grapher's --help and --version say; the parsing itself is the shared command line's.
class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void introducesTheGrapher() {
        const kq::ProgramCommand kurvex = kurvex::KurvexCommand();
        QCOMPARE(kurvex.versionLine, QStringLiteral("Kurvex " KURVEX_VERSION));
        QVERIFY(kq::OptionsOnlyUsage(kurvex).startsWith(
            u"Usage: kurvex [options]\nKurvex, an equation grapher.\n"));
        QCOMPARE(kq::ParseOptionsOnly({"kurvex", "curve.txt"}, kurvex).mistake,
                 QStringLiteral("unexpected argument 'curve.txt'"));
    }
};

QTEST_APPLESS_MAIN(CommandLineTest)

#include "command_line_test.moc"
