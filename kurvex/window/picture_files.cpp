#include "picture_files.h"

#include <QBuffer>
#include <QPainter>
#include <QRect>
#include <QSaveFile>
#include <QSvgGenerator>

#include "svg_canvas.h"

namespace kurvex {

namespace {

// The pictures are laid out for a screen of 96 pixels per inch: the SVG has that size on paper.
constexpr int kPixelsPerInch = 96;

QByteArray PictureBytes(PictureFormat format, const QImage& picture, const DrawingRecord& drawing) {
    if (format == PictureFormat::Svg) return PictureSvg(drawing, picture.size());
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "PNG")) return {};
    return png;
}

// A write may stop short without an error, as at a size limit; the next one then says why.
bool WriteAll(QIODevice& device, const QByteArray& bytes) {
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 more = device.write(bytes.constData() + written, bytes.size() - written);
        if (more <= 0) return false;
        written += more;
    }
    return true;
}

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

std::optional<QString> SavePicture(const QString& path, PictureFormat format, const QImage& picture,
                                   const DrawingRecord& drawing) {
    const QByteArray bytes = PictureBytes(format, picture, drawing);
    if (bytes.isEmpty()) return QStringLiteral("The picture could not be encoded.");
    QSaveFile file(path);
    // Unbuffered, a short write shows at once: buffered, the file would be committed cut off.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
    // Unless committed, the new file is removed when `file` goes, and the old one stays.
    if (!WriteAll(file, bytes) || !file.commit()) return file.errorString();
    return std::nullopt;
}

}  // namespace kurvex
