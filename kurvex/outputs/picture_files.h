// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

#include "drawing_record.h"

namespace kurvex {

enum class PictureFormat { Png, Svg };

// The recorded drawing as an SVG document: a white page of the picture's size with the same
// lines and texts on it, as vectors.
QByteArray PictureSvg(const DrawingRecord& drawing, QSize size);

// The file's bytes: PNG, the bitmap pixel for pixel; SVG, the drawing that made it. Empty when
// the picture could not be encoded.
QByteArray PictureBytes(PictureFormat format, const QImage& picture, const DrawingRecord& drawing);

// Writes the picture into the file: PNG, the bitmap pixel for pixel; SVG, the drawing that
// made it. The file is replaced only once it is whole: after a failure an existing file is
// left as it was. Gives back why it failed, or nothing.
std::optional<QString> SavePicture(const QString& path, PictureFormat format, const QImage& picture,
                                   const DrawingRecord& drawing);

}  // namespace kurvex
