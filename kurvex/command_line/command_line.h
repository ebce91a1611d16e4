// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <iosfwd>
#include <optional>

#include "curve_questions.h"
#include "picture_files.h"
#include "standard_options.h"

namespace kurvex {

// How the grapher introduces itself on its command line. The grapher has no version of its
// own: --version shows the package's.
kq::ProgramCommand KurvexCommand();

enum class TableFormat { Text, Csv, Json };

// Presses of Go without a window: each equation one Go, in order, over one picture, with the
// same limits, on a window laid out for a screen of `screen` pixels. The texts are typed into
// the boxes as they are; the window reads them.
struct GoesRequest {
    QStringList equations;
    QString low, high, specificX;
    bool timesPi = false;  // "Times Pi" chosen, else "Units"
    QSize screen{1024, 768};
    std::optional<QString> table;  // a file, or "-" for standard output
    TableFormat tableFormat = TableFormat::Text;
    std::optional<QString> picture;
    PictureFormat pictureFormat = PictureFormat::Png;
    // Instead of the table and the picture: what the curves answer, listed in tableFormat.
    std::optional<CurveQuestion> find;
};

// The screens a window may be laid out for without one.
inline constexpr QSize kSmallestScreen{640, 480};
inline constexpr QSize kLargestScreen{7680, 4320};

enum class KurvexRequest { Window, Help, Version, Goes, Mistake };

struct KurvexCommandLine {
    KurvexRequest request = KurvexRequest::Window;
    QString mistake;  // one line, for Mistake
    GoesRequest goes;
};

// arguments: main's, as kq::ArgumentList gives them, the program's name first. Qt's own options
// are accepted and left for the application object of the window.
KurvexCommandLine ParseKurvexCommandLine(const QStringList& arguments);

// The usage shown by --help and with a mistake.
QString KurvexUsage();

// Answers --help and --version on out and a mistake on err. Gives the exit status when the
// program is to end here, nothing when it is to open its window or to press Go without one.
std::optional<int> AnswerKurvexCommandLine(const KurvexCommandLine& line, std::ostream& out,
                                           std::ostream& err);

}  // namespace kurvex
