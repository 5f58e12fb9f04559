// The filter's text in blocks against the window's conversion of the whole
// text: the same bytes, and a refusal at the same line and column, whatever
// the blocks and whichever way the code page takes UTF-8 (as itself, ASCII
// as itself, through a QString).
#include "plain_text_blocks.h"

#include <QRandomGenerator>
#include <QStringDecoder>
#include <QTest>

#include "text_conversion.h"

namespace {

// Pieces of text that the conversion treats apart: ASCII, line breaks of
// every kind, characters of two to four bytes (U+2013 and U+20AC begin
// with the byte of U+2028 and U+2029), a byte-order mark, U+0000; and runs
// of ideographs and kana, which code pages that keep a state write in a
// shift or a base64 run.
const char* const kPieces[] = {
    "plain words ",     "0123456789",   "\n",           "\r",           "\r\n",
    "\xC3\xA9",         "\xE2\x80\x93", "\xE2\x82\xAC", "\xE2\x80\xA8", "\xE2\x80\xA9",
    "\xF0\x9F\x98\x80", "\xEF\xBB\xBF", "\xCE\xA9",     "\t",           "中文中文",
    "日本語",           "テスト",       "中",
};

// The box's text of `utf8`: each LF, CR LF and CR one line break, and a
// byte-order mark at the start a character as anywhere else.
QString BoxText(const QByteArray& utf8) {
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
  QString text = decoder.decode(utf8);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

struct Position {
  qint64 line = 0;
  qint64 column = 0;
};

// Where the character at `index` of the box's text stands, from 1, every
// line break ending a line.
Position PositionOf(const QString& text, qsizetype index) {
  Position at{1, 1};
  for (qsizetype i = 0; i < index; ++i) {
    const QChar c = text[i];
    if (c == u'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator) {
      ++at.line;
      at.column = 1;
    } else if (!c.isLowSurrogate()) {
      ++at.column;
    }
  }
  return at;
}

}  // namespace

class PlainTextBlocksTest : public QObject {
  Q_OBJECT

 private slots:
  void givesTheWindowsBytesInAnyBlocks_data();
  void givesTheWindowsBytesInAnyBlocks();
  void namesEachUtf8FaultAcrossBlocks_data();
  void namesEachUtf8FaultAcrossBlocks();
};

void PlainTextBlocksTest::givesTheWindowsBytesInAnyBlocks_data() {
  QTest::addColumn<QString>("codePage");
  QTest::addColumn<bool>("withZero");
  // Then those that keep a state, where a block's edge falls within a shift
  // or a base64 run; SCSU also looks at the next character.
  for (const char* codePage :
       {"UTF-8", "windows-1252", "ISO-8859-7", "Shift_JIS", "UTF-7", "ISO-2022-CN", "ISO-2022-JP", "SCSU"}) {
    for (const bool withZero : {false, true}) {
      QTest::addRow("%s%s", codePage, withZero ? ", U+0000 among the pieces" : "")
          << QString::fromLatin1(codePage) << withZero;
    }
  }
}

void PlainTextBlocksTest::givesTheWindowsBytesInAnyBlocks() {
  QFETCH(QString, codePage);
  QFETCH(bool, withZero);
  QRandomGenerator random(17);
  for (int round = 0; round < 300; ++round) {
    // Texts mostly of ASCII, so that a refusal comes late in some.
    QByteArray utf8;
    const int pieces = random.bounded(1, 60);
    for (int i = 0; i < pieces; ++i) {
      const bool ascii = random.bounded(4) != 0;
      utf8 += ascii ? kPieces[random.bounded(2)] : kPieces[random.bounded(int(std::size(kPieces)))];
      if (withZero && random.bounded(100) == 0) utf8 += '\0';
    }
    const QString text = BoxText(utf8);

    // What the window gives, or where it refuses: a zero first, as Crypt
    // refuses it before the code page.
    const qsizetype zero = text.indexOf(QChar(0));
    const EncodedText whole = EncodeText(zero >= 0 ? text.left(zero) : text, codePage);
    PlainTextBlocks::Fault fault = PlainTextBlocks::Fault::kNone;
    qsizetype faultAt = -1;
    if (!whole.error.isEmpty()) {
      fault = whole.zeroByte ? PlainTextBlocks::Fault::kZeroByteInCodePage : PlainTextBlocks::Fault::kNotInCodePage;
      faultAt = whole.errorAt;
    } else if (zero >= 0) {
      fault = PlainTextBlocks::Fault::kZeroCharacter;
      faultAt = zero;
    }

    PlainTextBlocks blocks(codePage, true);
    QByteArray bytes;
    bool going = true;
    for (qsizetype at = 0; going && at < utf8.size();) {
      const qsizetype length = std::min<qsizetype>(utf8.size() - at, random.bounded(1, 24));
      going = blocks.Encode(QByteArrayView(utf8).sliced(at, length), bytes);
      at += length;
    }
    if (going) going = blocks.Finish(bytes);

    const QByteArray shown = utf8.toHex(' ');
    QCOMPARE(blocks.fault(), fault);
    if (fault == PlainTextBlocks::Fault::kNone) {
      QVERIFY2(going, shown.constData());
      QCOMPARE(bytes.toHex(' '), whole.bytes.toHex(' '));
    } else {
      const Position expected = PositionOf(text, faultAt);
      if (blocks.faultLine() != expected.line || blocks.faultColumn() != expected.column)
        qWarning("%s", shown.constData());
      QCOMPARE(blocks.faultLine(), expected.line);
      QCOMPARE(blocks.faultColumn(), expected.column);
    }
  }
}

void PlainTextBlocksTest::namesEachUtf8FaultAcrossBlocks_data() {
  QTest::addColumn<QByteArray>("utf8");
  QTest::addColumn<qint64>("offset");  // of the failing character's first byte
  QTest::addColumn<Utf8Fault>("kind");
  QTest::newRow("cut off at the end") << QByteArray("abc\xE2\x82") << qint64(3) << Utf8Fault::kCutOffAtEnd;
  QTest::newRow("four bytes cut off") << QByteArray("\xC3\xA9\xF0\x9F\x98") << qint64(2) << Utf8Fault::kCutOffAtEnd;
  QTest::newRow("cut short") << QByteArray("ab\xE2\x82x") << qint64(2) << Utf8Fault::kCutShort;
  QTest::newRow("cut short by a lead byte") << QByteArray("a\xC3\xC3\xA9") << qint64(1) << Utf8Fault::kCutShort;
  QTest::newRow("surrogate") << QByteArray("ab\xED\xA0\x80") << qint64(2) << Utf8Fault::kSurrogate;
  QTest::newRow("low surrogate") << QByteArray("\r\n\xED\xBF\xBF") << qint64(2) << Utf8Fault::kSurrogate;
  QTest::newRow("overlong, three bytes") << QByteArray("x\xE0\x80\xAF") << qint64(1) << Utf8Fault::kOverlong;
  QTest::newRow("overlong, four bytes") << QByteArray("x\xF0\x8F\xBF\xBF") << qint64(1) << Utf8Fault::kOverlong;
  QTest::newRow("past U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << qint64(0) << Utf8Fault::kBeyondUnicode;
  QTest::newRow("continuation byte") << QByteArray("\xC3\xA9\xA9") << qint64(2) << Utf8Fault::kContinuation;
  QTest::newRow("C0") << QByteArray("ab\xC0\xAF") << qint64(2) << Utf8Fault::kNeverInUtf8;
  QTest::newRow("C1") << QByteArray("\xC1\xBF") << qint64(0) << Utf8Fault::kNeverInUtf8;
  QTest::newRow("F5") << QByteArray("abc\xF5\x80\x80\x80") << qint64(3) << Utf8Fault::kNeverInUtf8;
  QTest::newRow("FF after a CR") << QByteArray("a\r\xFF") << qint64(2) << Utf8Fault::kNeverInUtf8;
}

// Each kind of bytes that are not UTF-8, named as such at the first byte of
// its character, wherever the edge between two blocks falls.
void PlainTextBlocksTest::namesEachUtf8FaultAcrossBlocks() {
  QFETCH(QByteArray, utf8);
  QFETCH(qint64, offset);
  QFETCH(Utf8Fault, kind);
  for (qsizetype edge = 0; edge <= utf8.size(); ++edge) {
    PlainTextBlocks blocks(QStringLiteral("UTF-8"), true);
    QByteArray bytes;
    if (blocks.Encode(QByteArrayView(utf8).first(edge), bytes) &&
        blocks.Encode(QByteArrayView(utf8).sliced(edge), bytes)) {
      QVERIFY(!blocks.Finish(bytes));
    }
    QCOMPARE(blocks.fault(), PlainTextBlocks::Fault::kNotUtf8);
    QCOMPARE(blocks.faultOffset(), offset);
    QCOMPARE(blocks.utf8Fault(), kind);
  }
}

QTEST_GUILESS_MAIN(PlainTextBlocksTest)
#include "plain_text_blocks_test.moc"
