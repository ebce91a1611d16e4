// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_codec.h"

#include <QStringDecoder>

namespace lottavo {

QString textFromEngine(const char* text) {
    const QByteArray bytes(text);
    // Stateless, so one call decodes the whole text; on any invalid sequence the entire text, not
    // just the bad bytes, is read as Latin-1.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : decoded;
}

QByteArray seedTextForEngine(const QString& boxText) {
    // Qt turns each character beyond Latin-1 into '?'.
    return boxText.toLatin1();
}

}  // namespace lottavo
