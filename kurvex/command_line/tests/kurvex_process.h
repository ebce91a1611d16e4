// SPDX-License-Identifier: GPL-3.0-or-later
// The real kurvex (KURVEX_PROGRAM) run as a user runs it, in a locale of the test's choosing,
// with its status and both outputs kept.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

struct Run {
    int status = -1;
    QByteArray out, err;
};

// Where no display can be reached, whatever Qt's platform is set to.
enum class Platform { Unset, Xcb, XcbWithDisplay };

inline QProcessEnvironment Environment(const QString& locale, Platform platform) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANG", "LC_NUMERIC",
                             "LC_CTYPE", "LANGUAGE"})
        environment.remove(QString::fromLatin1(name));
    environment.insert("LC_ALL", locale);
    if (platform != Platform::Unset) environment.insert("QT_QPA_PLATFORM", "xcb");
    // A display no server answers on: reaching for it would end the program.
    if (platform == Platform::XcbWithDisplay) environment.insert("DISPLAY", ":97");
    return environment;
}

inline Run RunKurvex(const QStringList& arguments, const QString& locale = QStringLiteral("C"),
                     Platform platform = Platform::Unset, const QString& wrapper = {},
                     const QString& outputFile = {}) {
    QProcess process;
    process.setProcessEnvironment(Environment(locale, platform));
    if (!outputFile.isEmpty()) process.setStandardOutputFile(outputFile);
    if (wrapper.isEmpty())
        process.start(QStringLiteral(KURVEX_PROGRAM), arguments);
    else
        process.start(wrapper.section(u' ', 0, 0),
                      wrapper.section(u' ', 1).split(u' ', Qt::SkipEmptyParts) +
                          QStringList{QStringLiteral(KURVEX_PROGRAM)} + arguments);
    Run run;
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.status = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}
