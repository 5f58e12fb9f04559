// Text of a box to the cipher's bytes and back, in UTF-8 and legacy code pages.
#include "text_conversion.h"

#include <QRandomGenerator>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>

Q_DECLARE_METATYPE(CodePageFault)

class TextConversionTest : public QObject {
  Q_OBJECT

 private slots:
  void encodes_data();
  void encodes();
  void refusesWhatTheCodePageCannotHold_data();
  void refusesWhatTheCodePageCannotHold();
  void refusesTextWrittenWithZeroBytes_data();
  void refusesTextWrittenWithZeroBytes();
  void refusesUnusableCodePages_data();
  void refusesUnusableCodePages();
  void decodes_data();
  void decodes();
  void roundTrips_data();
  void roundTrips();
  void decodesInBlocksAsAtOnce_data();
  void decodesInBlocksAsAtOnce();
  void decodesAsTheCodePagesDecoder_data();
  void decodesAsTheCodePagesDecoder();
};

void TextConversionTest::encodes_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("codePage");
  QTest::addColumn<QByteArray>("bytes");
  QTest::newRow("initial text") << QStringLiteral("Memo1\n") << "UTF-8" << QByteArray("Memo1\r\n");
  QTest::newRow("empty") << QString() << "UTF-8" << QByteArray();
  QTest::newRow("paragraph and line separators")
      << QStringLiteral("a\u2029b\u2028c\n") << "UTF-8" << QByteArray("a\r\nb\r\nc\r\n");
  QTest::newRow("lone carriage return stays") << QStringLiteral("a\rb") << "UTF-8" << QByteArray("a\rb");
  QTest::newRow("utf-8 multibyte") << QStringLiteral("é€😀") << "UTF-8"
                                   << QByteArray("\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
  QTest::newRow("euro in windows-1252") << QStringLiteral("€") << "windows-1252" << QByteArray("\x80");
  QTest::newRow("no-break space kept") << QStringLiteral("a\u00A0b") << "windows-1252"
                                       << QByteArray(
                                              "a\xA0"
                                              "b");
  QTest::newRow("zero character") << QString(QChar(0)) << "UTF-8" << QByteArray(1, '\0');
  QTest::newRow("cyrillic in windows-1251") << QStringLiteral("Жж") << "windows-1251" << QByteArray("\xC6\xE6");
  // Code pages that keep a state: a UTF-7 base64 run left open at the end
  // is closed; one whose bits are all written, and an ISO-2022 shift, end as
  // they always did, without an end of their own.
  QTest::newRow("UTF-7, a base64 run closed at the end") << u"a中"_qs << "UTF-7" << QByteArray("a+Ti0-");
  QTest::newRow("UTF-7, a base64 run whose bits are all written") << u"中中中"_qs << "UTF-7" << QByteArray("+Ti1OLU4t");
  QTest::newRow("UTF-7, a run ended by a line break") << u"中\n"_qs << "UTF-7" << QByteArray("+Ti0\r\n");
  QTest::newRow("ISO-2022-JP, ends in its shift") << u"a中"_qs << "ISO-2022-JP" << QByteArray("a\x1B$BCf");
  QTest::newRow("ISO-2022-CN, shift out and in") << u"中a"_qs << "ISO-2022-CN"
                                                 << QByteArray(
                                                        "\x1B$)A\x0EVP\x0F"
                                                        "a");
}

void TextConversionTest::encodes() {
  QFETCH(QString, text);
  QFETCH(QString, codePage);
  QFETCH(QByteArray, bytes);
  const EncodedText encoded = EncodeText(text, codePage);
  QVERIFY2(encoded.error.isEmpty(), qPrintable(encoded.error));
  QCOMPARE(encoded.bytes.toHex(), bytes.toHex());
}

void TextConversionTest::refusesWhatTheCodePageCannotHold_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("codePage");
  QTest::addColumn<QString>("named");
  QTest::newRow("omega in windows-1252") << QStringLiteral("ok Ω") << "windows-1252" << QStringLiteral("“Ω” (U+03A9)");
  QTest::newRow("euro in ISO-8859-1") << QStringLiteral("5 €") << "ISO-8859-1" << QStringLiteral("U+20AC");
  QTest::newRow("emoji in windows-1252") << QStringLiteral("😀") << "windows-1252" << QStringLiteral("U+1F600");
  QTest::newRow("lone surrogate in UTF-8") << QString(QChar(0xD800)) << "UTF-8" << QStringLiteral("U+D800");
  // A converter may map a missing character to a look-alike without an error;
  // the trip back shows it.
  QTest::newRow("fullwidth letter in windows-1252")
      << QStringLiteral("Ａ") << "windows-1252" << QStringLiteral("U+FF21");
  // In a code page that keeps a state, after a shift.
  QTest::newRow("hangul in ISO-2022-JP") << u"ok 한"_qs << "ISO-2022-JP" << QStringLiteral("U+D55C");
  QTest::newRow("lone surrogate in ISO-2022-CN") << QString(QChar(0xDC00)) << "ISO-2022-CN" << QStringLiteral("U+DC00");
}

void TextConversionTest::refusesTextWrittenWithZeroBytes_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("codePage");
  QTest::addColumn<qsizetype>("refusedAt");  // -1: accepted
  // SCSU writes a space after Japanese characters as 00 20.
  QTest::newRow("SCSU, a space after kana") << u"日本語 テスト"_qs << "SCSU" << qsizetype(3);
  QTest::newRow("SCSU, on the second line") << u"ab\n日本語 テスト"_qs << "SCSU" << qsizetype(6);
  QTest::newRow("SCSU, no zero byte") << u"日本語テスト"_qs << "SCSU" << qsizetype(-1);
  QTest::newRow("SCSU, ASCII") << u"plain words\n"_qs << "SCSU" << qsizetype(-1);
  QTest::newRow("UTF-8") << u"日本語 テスト"_qs << "UTF-8" << qsizetype(-1);
}

// A zero byte ends the decrypted text: a text written with one could not
// come back, and is refused at the character whose bytes hold it.
void TextConversionTest::refusesTextWrittenWithZeroBytes() {
  QFETCH(QString, text);
  QFETCH(QString, codePage);
  QFETCH(qsizetype, refusedAt);
  const EncodedText encoded = EncodeText(text, codePage);
  if (refusedAt < 0) {
    QVERIFY2(encoded.error.isEmpty(), qPrintable(encoded.error));
    QVERIFY(!encoded.bytes.contains('\0'));
    QCOMPARE(DecodeText(encoded.bytes, codePage).text, text);
    return;
  }
  QVERIFY(!encoded.error.isEmpty());
  QVERIFY(encoded.zeroByte);
  QCOMPARE(encoded.errorAt, refusedAt);
}

void TextConversionTest::refusesWhatTheCodePageCannotHold() {
  QFETCH(QString, text);
  QFETCH(QString, codePage);
  QFETCH(QString, named);
  const EncodedText encoded = EncodeText(text, codePage);
  QVERIFY(encoded.bytes.isEmpty());
  QVERIFY2(encoded.error.contains(named), qPrintable(encoded.error));
  QVERIFY2(encoded.error.contains(codePage), qPrintable(encoded.error));
  // Where it stands, after text that the code page holds.
  const EncodedText later = EncodeText(QStringLiteral("ab\ncd") + text, codePage);
  qsizetype refused = 0;
  while (QStringLiteral(" ok5").contains(text[refused])) ++refused;
  QCOMPARE(later.errorAt, 5 + refused);
}

void TextConversionTest::refusesUnusableCodePages_data() {
  QTest::addColumn<QString>("codePage");
  QTest::addColumn<CodePageFault>("fault");
  QTest::newRow("unknown") << "no-such-code-page" << CodePageFault::kUnknown;
  QTest::newRow("empty") << "" << CodePageFault::kUnknown;
  QTest::newRow("not ASCII-based") << "UTF-16" << CodePageFault::kLettersNotAscii;
}

void TextConversionTest::refusesUnusableCodePages() {
  QFETCH(QString, codePage);
  QFETCH(CodePageFault, fault);
  QCOMPARE(CodePageFaultOf(codePage), fault);
  QVERIFY(!CodePageProblem(codePage).isEmpty());
  QVERIFY(!EncodeText(QStringLiteral("abc"), codePage).error.isEmpty());
  QVERIFY(!DecodeText("abc", codePage).error.isEmpty());
  QVERIFY(CodePageProblem(QStringLiteral("windows-1252")).isEmpty());
  QCOMPARE(CodePageFaultOf(QStringLiteral("windows-1252")), CodePageFault::kNone);
}

void TextConversionTest::decodes_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("codePage");
  QTest::addColumn<QString>("text");
  QTest::newRow("line breaks") << QByteArray("a\r\nb\r\n") << "UTF-8" << QStringLiteral("a\nb\n");
  QTest::newRow("zero byte ends the text") << QByteArray("ab\0cd", 5) << "UTF-8" << QStringLiteral("ab");
  QTest::newRow("invalid UTF-8") << QByteArray("a\xFF\xC3") << "UTF-8" << QStringLiteral("a\uFFFD\uFFFD");
  QTest::newRow("byte-order mark kept") << QByteArray("\xEF\xBB\xBFx") << "UTF-8" << QStringLiteral("\uFEFFx");
  QTest::newRow("0x80 in windows-1252") << QByteArray("\x80") << "windows-1252" << QStringLiteral("€");
  QTest::newRow("lone line feed") << QByteArray("a\nb") << "UTF-8" << QStringLiteral("a\nb");
}

void TextConversionTest::decodes() {
  QFETCH(QByteArray, bytes);
  QFETCH(QString, codePage);
  QFETCH(QString, text);
  const DecodedText decoded = DecodeText(bytes, codePage);
  QVERIFY2(decoded.error.isEmpty(), qPrintable(decoded.error));
  QCOMPARE(decoded.text, text);
}

void TextConversionTest::roundTrips_data() {
  QTest::addColumn<QString>("codePage");
  QTest::addColumn<char32_t>("highestCodePoint");
  QTest::newRow("UTF-8") << "UTF-8" << char32_t{0x10FFFF};
  QTest::newRow("windows-1252") << "windows-1252" << char32_t{0xFF};
  QTest::newRow("UTF-7") << "UTF-7" << char32_t{0x10FFFF};
  QTest::newRow("SCSU") << "SCSU" << char32_t{0x10FFFF};
}

// Any text without zero characters either passes through the code page and
// back unchanged, or is refused; it is never changed silently.
void TextConversionTest::roundTrips() {
  QFETCH(QString, codePage);
  QFETCH(char32_t, highestCodePoint);
  QRandomGenerator random(5);
  int passed = 0;
  for (int trial = 0; trial < 300; ++trial) {
    std::u32string codePoints;
    for (int i = 0; i < 40; ++i) {
      char32_t c = random.bounded(1u, static_cast<quint32>(highestCodePoint) + 1);
      if (random.bounded(4) == 0) c = U"\n\r ab"[random.bounded(5)];
      codePoints.push_back(c);
    }
    const QString text = QString::fromUcs4(codePoints.data(), static_cast<qsizetype>(codePoints.size()));
    const EncodedText encoded = EncodeText(text, codePage);
    if (!encoded.error.isEmpty()) continue;
    ++passed;
    QCOMPARE(DecodeText(encoded.bytes, codePage).text, text);
  }
  QVERIFY(passed > 0);
}

void TextConversionTest::decodesAsTheCodePagesDecoder_data() {
  QTest::addColumn<QString>("codePage");
  for (const char* codePage : {"UTF-8", "windows-1252", "ISO-8859-1", "KOI8-R", "windows-1251", "windows-874"}) {
    QTest::newRow(codePage) << codePage;
  }
}

// DecodeText's own ways through ASCII, UTF-8 and the tables of code pages of
// one byte per character give what Qt's decoder of the code page gives, on
// ASCII with every kind of line break and on bytes of every value.
void TextConversionTest::decodesAsTheCodePagesDecoder() {
  QFETCH(QString, codePage);
  QRandomGenerator random(12);
  for (int trial = 0; trial < 2000; ++trial) {
    QByteArray bytes;
    const int length = random.bounded(trial < 1000 ? 8 : 200);
    for (int i = 0; i < length; ++i) {
      const int kind = random.bounded(trial % 2 ? 4 : 8);
      bytes += kind == 0   ? '\r'
               : kind == 1 ? '\n'
               : kind < 4  ? char(random.bounded(0x20, 0x80))
                           : char(random.bounded(1, 256));
    }
    QStringDecoder decoder(codePage.toUtf8().constData(),
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString expected = QString(decoder.decode(bytes)).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QCOMPARE(DecodeText(bytes, codePage).text, expected);
  }
}

QTEST_GUILESS_MAIN(TextConversionTest)
#include "text_conversion_test.moc"

void TextConversionTest::decodesInBlocksAsAtOnce_data() {
  QTest::addColumn<QString>("codePage");
  // Then code pages that keep a state from byte to byte, where a cut in the
  // wrong place changes the text, and CESU-8 and GB18030.
  for (const char* codePage : {"UTF-8", "windows-1252", "KOI8-R", "Shift_JIS", "GBK", "UTF-7", "ISO-2022-CN",
                               "ISO-2022-JP", "SCSU", "CESU-8", "GB18030"}) {
    QTest::newRow(codePage) << codePage;
  }
}

// Bytes of every kind (split characters, broken sequences, CR LF, a zero
// byte), cut into blocks at every kind of place: the block decoder's texts
// together are what one DecodeText of all the bytes gives, and so is its
// UTF-8.
void TextConversionTest::decodesInBlocksAsAtOnce() {
  QFETCH(QString, codePage);
  QRandomGenerator random(11);
  const QByteArray pieces[] = {
      "a",        "\r\n",     "\r",       "\n",       " ",    "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "\x82",
      "\xE2\x82", "\x83\x41", "\x81\x40", "\xB0\xA1", "\xFF", "0",        "12",           "The line, "};
  QVERIFY(CodePageProblem(codePage).isEmpty());
  // Text as the code page writes it, with its shifts and escapes.
  const QByteArray written = QStringEncoder(codePage.toUtf8().constData())
                                 .encode(u"中文 ~{ }~ 测试\r\n a+-b+c 日本語 テスト ~~ +AGE- 한국어 é"_qs);
  for (int trial = 0; trial < 400; ++trial) {
    QByteArray bytes;
    for (int i = 0; i < (trial % 2 ? 60 : 400); ++i) {
      bytes += random.bounded(3) == 0 ? written : pieces[random.bounded(int(std::size(pieces)))];
    }
    if (trial % 10 == 0) bytes.insert(random.bounded(bytes.size()), '\0');
    TextBlockDecoder decoder(codePage);
    TextBlockDecoder utf8Decoder(codePage);
    QString inBlocks;
    QByteArray utf8;
    for (qsizetype at = 0; at < bytes.size();) {
      const qsizetype length = std::min<qsizetype>(random.bounded(1, trial % 2 ? 9 : 200), bytes.size() - at);
      inBlocks += decoder.Decode(QByteArrayView(bytes).sliced(at, length));
      utf8Decoder.DecodeUtf8(QByteArrayView(bytes).sliced(at, length), utf8);
      at += length;
    }
    inBlocks += decoder.Finish();
    utf8Decoder.FinishUtf8(utf8);
    const QString whole = DecodeText(bytes, codePage).text;
    QCOMPARE(inBlocks, whole);
    QCOMPARE(utf8.toHex(' '), whole.toUtf8().toHex(' '));
  }
}
