// The test of valid text: its reading of the bytes themselves (UTF-8 and
// code pages of one byte per character) gives what Qt's decoder gives, fault
// for fault and position for position, on bytes made to break it, fed whole
// and in blocks cut anywhere.
#include "text_validity.h"

#include <QRandomGenerator>
#include <QTest>
#include <functional>

#include "text_conversion.h"

namespace {
// Everything the test tells of a text, for comparing the two paths.
struct Verdict {
  bool ended = false;
  TextValidity::Fault found = TextValidity::Fault::kNone;
  char32_t character = 0;
  qsizetype faultByte = -1;
  qsizetype line = 1;
  qsizetype column = 1;

  bool operator==(const Verdict&) const = default;
};

char* toString(const Verdict& verdict) {
  return QTest::toString(QStringLiteral("fault %1 U+%2 at byte %3, line %4, column %5%6")
                             .arg(int(verdict.found))
                             .arg(uint(verdict.character), 4, 16, QLatin1Char('0'))
                             .arg(verdict.faultByte)
                             .arg(verdict.line)
                             .arg(verdict.column)
                             .arg(verdict.ended ? QStringLiteral(", ended") : QString()));
}
}  // namespace

// `bytes` fed in blocks of the lengths `blocks` gives in turn (0: the whole),
// then finished unless `prefix`.
static Verdict Read(const QString& codePage, TextValidity::Path path, QByteArrayView bytes,
                    const std::function<qsizetype()>& blocks, bool prefix = false) {
  TextValidity reading(codePage, path);
  for (qsizetype at = 0; at < bytes.size();) {
    const qsizetype block = blocks();
    const qsizetype length = block == 0 ? bytes.size() - at : std::min(block, bytes.size() - at);
    reading.Feed(bytes.sliced(at, length));
    at += length;
  }
  if (!prefix) reading.Finish();
  return {reading.ended(),     reading.found(), reading.faultCharacter(),
          reading.faultByte(), reading.line(),  reading.column()};
}

static Verdict VerdictOf(const TextValidity& reading) {
  return {reading.ended(),     reading.found(), reading.faultCharacter(),
          reading.faultByte(), reading.line(),  reading.column()};
}

static Verdict Whole(const QString& codePage, TextValidity::Path path, QByteArrayView bytes, bool prefix = false) {
  return Read(
      codePage, path, bytes, [] { return qsizetype(0); }, prefix);
}

// Pieces of text that break a reading where it can break: characters split,
// sequences broken, overlong and out of range, surrogates, the stand-in
// character itself, control characters C0 and C1 in both encodings, lone
// CRs, CR LF, the line and paragraph separators, a byte-order mark.
static const QByteArray kPieces[] = {
    "a",
    "The quick brown fox ",
    "\r\n",
    "\r",
    "\n",
    "\t",
    " ",
    "\x01",
    "\x1b",
    "\x7f",
    "\xc2\x80",
    "\xc2\x9f",
    "\xc2\xa0",
    "\xc3\xa9",
    "\xc0\xaf",
    "\xc1\xbf",
    "\xe0\x80\x80",
    "\xe0\xa0\x80",
    "\xed\x9f\xbf",
    "\xed\xa0\x80",
    "\xe2\x80\xa8",
    "\xe2\x80\xa9",
    "\xe2\x82\xac",
    "\xef\xbb\xbf",
    "\xef\xbf\xbd",
    "\xef\xbf\xbf",
    "\xf0\x8f\xbf\xbf",
    "\xf0\x9f\x98\x80",
    "\xf4\x8f\xbf\xbf",
    "\xf4\x90\x80\x80",
    "\xf5\x80\x80\x80",
    "\xe2\x82",
    "\xf0\x9f",
    "\xed\xa0",
    "\xe0\x80",
    "\xf4\x90\x80",
    "\xf0\x80",
    "\x80",
    "\xbf",
    "\xfe",
    "\xff",
    "\x81",
    "\x8d",
    "\x9d",
    QByteArray(40, 'x'),
};

class TextValidityTest : public QObject {
  Q_OBJECT

 private slots:
  void readsAsTheDecoder_data();
  void readsAsTheDecoder();
  void namesTheFault_data();
  void namesTheFault();
  void singleByteCodePages_data();
  void singleByteCodePages();
};

void TextValidityTest::readsAsTheDecoder_data() {
  QTest::addColumn<QString>("codePage");
  for (const char* codePage :
       {"UTF-8", "windows-1252", "ISO-8859-1", "KOI8-R", "windows-1251", "windows-1255", "windows-874", "IBM866"}) {
    QTest::newRow(codePage) << codePage;
  }
}

// Random texts of the pieces, now and then with a zero byte, whole and in
// blocks of every length from one byte: both paths say the same, of the
// whole text, of its start, and after every block.
void TextValidityTest::readsAsTheDecoder() {
  QFETCH(QString, codePage);
  QRandomGenerator random(24);
  for (int trial = 0; trial < 3000; ++trial) {
    QByteArray bytes;
    const int pieces = random.bounded(1, trial < 1500 ? 6 : 40);
    for (int i = 0; i < pieces; ++i) bytes += kPieces[random.bounded(int(std::size(kPieces)))];
    if (trial % 16 == 0) bytes.insert(random.bounded(bytes.size() + 1), '\0');
    const bool prefix = trial % 3 == 0;
    const Verdict expected = Whole(codePage, TextValidity::Path::kDecoder, bytes, prefix);
    QCOMPARE(Whole(codePage, TextValidity::Path::kFastest, bytes, prefix), expected);
    const int most = random.bounded(1, 20);
    TextValidity fast(codePage, TextValidity::Path::kFastest);
    TextValidity decoder(codePage, TextValidity::Path::kDecoder);
    for (qsizetype at = 0; at < bytes.size();) {
      const QByteArrayView block =
          QByteArrayView(bytes).sliced(at).first(std::min<qsizetype>(random.bounded(1, most + 1), bytes.size() - at));
      fast.Feed(block);
      decoder.Feed(block);
      QCOMPARE(VerdictOf(fast), VerdictOf(decoder));
      at += block.size();
    }
    if (!prefix) {
      fast.Finish();
      decoder.Finish();
    }
    QCOMPARE(VerdictOf(fast), expected);
  }
}

void TextValidityTest::namesTheFault_data() {
  QTest::addColumn<QString>("codePage");
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<int>("found");
  QTest::addColumn<uint>("character");
  QTest::addColumn<qsizetype>("faultByte");
  QTest::addColumn<qsizetype>("line");
  QTest::addColumn<qsizetype>("column");
  using Fault = TextValidity::Fault;
  const QByteArray long_(5000, 'x');
  QTest::newRow("valid") << "UTF-8" << QByteArray("ab\r\ncd") << int(Fault::kNone) << 0u << qsizetype(-1)
                         << qsizetype(2) << qsizetype(3);
  QTest::newRow("a lone CR is a character of its line")
      << "UTF-8" << QByteArray("ab\rc\x01") << int(Fault::kControlCharacter) << 1u << qsizetype(4) << qsizetype(1)
      << qsizetype(5);
  QTest::newRow("a lone CR at the end") << "UTF-8" << QByteArray("ab\r") << int(Fault::kNone) << 0u << qsizetype(-1)
                                        << qsizetype(1) << qsizetype(4);
  QTest::newRow("far into the text") << "UTF-8" << long_ + "\r\nyy\x02" << int(Fault::kControlCharacter) << 2u
                                     << qsizetype(5004) << qsizetype(2) << qsizetype(3);
  QTest::newRow("a character beyond the BMP counts once")
      << "UTF-8" << QByteArray("\xf0\x9f\x98\x80\xc3\xa9\x80") << int(Fault::kNotText) << 0xFFFDu << qsizetype(3)
      << qsizetype(1) << qsizetype(3);
  QTest::newRow("a character cut at the end") << "UTF-8" << QByteArray("caf\xc3") << int(Fault::kNotText) << 0xFFFDu
                                              << qsizetype(3) << qsizetype(1) << qsizetype(4);
  QTest::newRow("U+2029 ends a line") << "UTF-8" << QByteArray("a\xe2\x80\xa9z\xc2\x85")
                                      << int(Fault::kControlCharacter) << 0x85u << qsizetype(3) << qsizetype(2)
                                      << qsizetype(2);
  QTest::newRow("a zero byte") << "UTF-8" << QByteArray("one\r\ntwo\r\0three", 14) << int(Fault::kZeroByte) << 0u
                               << qsizetype(9) << qsizetype(2) << qsizetype(5);
  QTest::newRow("C1 in windows-1252 has no character")
      << "windows-1252" << QByteArray("caf\xe9\r\n\x80\x81") << int(Fault::kControlCharacter) << 0x81u << qsizetype(7)
      << qsizetype(2) << qsizetype(2);
}

// The places and characters that the notice names, on the fast path.
void TextValidityTest::namesTheFault() {
  QFETCH(QString, codePage);
  QFETCH(QByteArray, bytes);
  QFETCH(int, found);
  QFETCH(uint, character);
  QFETCH(qsizetype, faultByte);
  QFETCH(qsizetype, line);
  QFETCH(qsizetype, column);
  const Verdict expected{true, TextValidity::Fault(found), character, faultByte, line, column};
  QCOMPARE(Whole(codePage, TextValidity::Path::kFastest, bytes), expected);
  QCOMPARE(Whole(codePage, TextValidity::Path::kDecoder, bytes), expected);
}

void TextValidityTest::singleByteCodePages_data() {
  QTest::addColumn<QString>("codePage");
  QTest::addColumn<bool>("singleByte");
  for (const char* codePage : {"windows-1252", "windows-1251", "windows-1250", "ISO-8859-15", "KOI8-R", "ISO-8859-1",
                               "ISO-8859-2", "ISO-8859-5", "windows-1253", "windows-1254", "windows-1255",
                               "windows-1256", "windows-1257", "windows-1258", "windows-874", "KOI8-U", "IBM866"}) {
    QTest::newRow(codePage) << codePage << true;
  }
  for (const char* codePage : {"UTF-8", "Shift_JIS", "GBK", "Big5", "EUC-JP", "EUC-KR", "GB18030", "ISO-2022-JP"}) {
    QTest::newRow(codePage) << codePage << false;
  }
}

// Which code pages the table serves: those of one byte per character, and
// each byte decodes as the table says in a row of every byte.
void TextValidityTest::singleByteCodePages() {
  QFETCH(QString, codePage);
  QFETCH(bool, singleByte);
  const std::array<char16_t, 256>* characters = SingleByteCharacters(codePage);
  QCOMPARE(characters != nullptr, singleByte);
  if (!characters) return;
  QByteArray all(256, '\0');
  for (int byte = 0; byte < 256; ++byte) all[byte] = static_cast<char>(255 - byte);
  const QString decoded = QStringDecoder(codePage.toUtf8().constData()).decode(all);
  QCOMPARE(decoded.size(), 256);
  for (int byte = 0; byte < 256; ++byte) QCOMPARE(decoded[255 - byte].unicode(), (*characters)[byte]);
}

QTEST_GUILESS_MAIN(TextValidityTest)
#include "text_validity_test.moc"
