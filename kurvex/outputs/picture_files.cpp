// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_files.h"

#include <QBuffer>
#include <QPainter>
#include <QRect>
#include <QSvgGenerator>

#include "file_saving.h"
#include "svg_canvas.h"

namespace kurvex {

namespace {

// The pictures are laid out for a screen of 96 pixels per inch: the SVG has that size on paper.
constexpr int kPixelsPerInch = 96;

}  // namespace

QByteArray PictureSvg(const DrawingRecord& drawing, QSize size) {
    QByteArray svg;
    QBuffer buffer(&svg);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setResolution(kPixelsPerInch);
    generator.setTitle(QStringLiteral("Kurvex"));
    generator.setDescription(QStringLiteral("A graph drawn by Kurvex"));
    QPainter painter(&generator);
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    {
        SvgCanvas canvas(painter, size);
        drawing.Replay(canvas);
    }  // the canvas draws what it still holds before the painter ends
    painter.end();
    return svg;
}

QByteArray PictureBytes(PictureFormat format, const QImage& picture, const DrawingRecord& drawing) {
    if (format == PictureFormat::Svg) return PictureSvg(drawing, picture.size());
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "PNG")) return {};
    return png;
}

std::optional<QString> SavePicture(const QString& path, PictureFormat format, const QImage& picture,
                                   const DrawingRecord& drawing) {
    const QByteArray bytes = PictureBytes(format, picture, drawing);
    if (bytes.isEmpty()) return QStringLiteral("The picture could not be encoded.");
    const QString failure = WriteWholeFile(path, bytes);
    if (!failure.isEmpty()) return failure;
    return std::nullopt;
}

}  // namespace kurvex
