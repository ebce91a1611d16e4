// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_codec.h"

#include <QtTest>

using namespace lottavo;

// Runs without a GUI; each private slot is one test, and engineTexts takes its rows from
// engineTexts_data, one row at a time.
class TextCodecTest : public QObject {
    Q_OBJECT

private slots:
    void engineTexts_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("ascii") << QByteArray("List #001:\n") << QStringLiteral("List #001:\n");
        // The two bytes are the UTF-8 form of ä, so the whole text decodes as UTF-8.
        QTest::newRow("utf-8") << QByteArray("argv: \xc3\xa4") << QStringLiteral("argv: \u00e4");
        // A lone 0xE4 byte followed by ']' is not valid UTF-8, so the whole text falls back to one
        // character per byte.
        QTest::newRow("one byte") << QByteArray("[\xe4]") << QStringLiteral("[\u00e4]");
    }
    void engineTexts() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(textFromEngine(bytes.constData()), text);
    }

    void seedTextsAreOneBytePerCharacter() {
        QCOMPARE(seedTextForEngine(QStringLiteral("123")), QByteArray("123"));
        QCOMPARE(seedTextForEngine(QStringLiteral("\u00e4")), QByteArray("\xe4"));
        // The euro sign lies outside Latin-1 and becomes '?'.
        QCOMPARE(seedTextForEngine(QStringLiteral("\u20ac1")), QByteArray("?1"));
    }
};

QTEST_GUILESS_MAIN(TextCodecTest)

#include "text_codec_test.moc"
