// What Decrypt makes of the lower box beyond its letters: white space that
// wrapping put in is passed over, anything else decrypts as it always has,
// and a result that looks wrong gets a notice that says what was found,
// where, and what gives valid text instead. Every expected text comes from
// the cipher itself, run on the reference letters or bytes.
#include <QTest>

#include "cipher/cipher.h"
#include "commands.h"
#include "decrypt_notice.h"
#include "key_source.h"
#include "settings_sandbox.h"
#include "cipher_letters.h"


// What the upper box shows for `bytes`: the text up to the first zero byte,
// in UTF-8, with 13 10 as a line break.
static QString ShownText(QByteArray bytes) {
  if (const qsizetype zero = bytes.indexOf('\0'); zero >= 0) bytes.truncate(zero);
  return QString::fromUtf8(bytes).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

// What the cipher makes of the lower box's text taken as it is, every
// character included: its UTF-8 bytes with each line break as 13 10.
static QString ResultOfWholeText(QString boxText, const char* key = kDeliveredKey) {
  boxText.replace(QChar::ParagraphSeparator, QLatin1Char('\n')).replace(QChar::LineSeparator, QLatin1Char('\n'));
  const QByteArray bytes = boxText.replace(QLatin1String("\n"), QLatin1String("\r\n")).toUtf8();
  cipher::DecryptText(key, bytes.constData(), static_cast<std::int32_t>(bytes.size()));
  return ShownText(QByteArray(cipher::ResultText.data(), qsizetype(cipher::ResultText.size())));
}

// `letters` with `separator` after every `every` letters.
static QString Wrapped(const QString& letters, int every, const QString& separator) {
  QString wrapped;
  for (qsizetype i = 0; i < letters.size(); i += every) wrapped += letters.mid(i, every) + separator;
  wrapped.chop(separator.size());
  return wrapped;
}

static bool KeyCipherStateIsClear() {
  const auto* state = reinterpret_cast<const unsigned char*>(&cipher::State);
  return std::all_of(state, state + sizeof cipher::State, [](unsigned char byte) { return byte == 0; });
}

class DecryptNoticeTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void wrappedCipherTextDecryptsByItsLetters_data();
  void wrappedCipherTextDecryptsByItsLetters();
  void otherCharactersKeepTheResult_data();
  void otherCharactersKeepTheResult();
  void oddLetterCount_data();
  void oddLetterCount();
  void validTextHasNoNotice_data();
  void validTextHasNoNotice();
  void wrongResultSaysWhatServes_data();
  void wrongResultSaysWhatServes();
  void blockByBlockGivesTheWholeTextsNotice_data();
  void blockByBlockGivesTheWholeTextsNotice();

 private:
  SettingsSandbox sandbox_;
};

void DecryptNoticeTest::init() {
  sandbox_.UseDeliveredDefaults(true);
  sandbox_.RemoveUserFile();
  ClearSessionKey();
}

void DecryptNoticeTest::cleanup() { ClearSessionKey(); }

void DecryptNoticeTest::wrappedCipherTextDecryptsByItsLetters_data() {
  QTest::addColumn<QByteArray>("plain");
  QTest::addColumn<QString>("box");
  const QByteArray plain = "Dear Ann,\r\nthe key is under the mat. Love, Bob";
  const QString letters = CipherLetters(plain);
  QTest::newRow("line breaks as the box holds them") << plain << Wrapped(letters, 8, u"\u2029"_qs);
  QTest::newRow("LF") << plain << Wrapped(letters, 10, u"\n"_qs);
  QTest::newRow("CR LF") << plain << Wrapped(letters, 64, u"\r\n"_qs);
  QTest::newRow("lone CR") << plain << Wrapped(letters, 7, u"\r"_qs);
  QTest::newRow("line separator") << plain << Wrapped(letters, 9, u"\u2028"_qs);
  QTest::newRow("spaces and tabs") << plain << Wrapped(letters, 4, u" \t "_qs);
  QTest::newRow("no-break spaces") << plain << Wrapped(letters, 6, u"\u00a0\u202f"_qs);
  QTest::newRow("a trailing line break") << plain << letters + u"\u2029"_qs;
  QTest::newRow("indented") << plain << u"   "_qs + Wrapped(letters, 20, u"\u2029   "_qs);
  const QByteArray memo1 = "Memo1\r\n";
  QTest::newRow("the initial text's letters, wrapped") << memo1 << Wrapped(CipherLetters(memo1), 5, u"\u2029"_qs);
}

// The cipher gets the letters alone, so the text comes back whole.
void DecryptNoticeTest::wrappedCipherTextDecryptsByItsLetters() {
  QFETCH(QByteArray, plain);
  QFETCH(QString, box);
  const CommandResult result = DecryptLetters(box);
  QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
  QCOMPARE(result.text, ShownText(plain));
  QVERIFY2(result.notice.isEmpty(), qPrintable(result.notice));
}

void DecryptNoticeTest::otherCharactersKeepTheResult_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("found");  // what the notice names, and where
  const QString letters = CipherLetters("Hello, world.");
  QTest::newRow("the initial text") << u"Memo2\u2029"_qs << u"“M” (U+004D) at character 1 on line 1"_qs;
  QTest::newRow("quote marks") << u"> "_qs + Wrapped(letters, 10, u"\u2029> "_qs)
                               << u"“>” (U+003E) at character 1 on line 1"_qs;
  QTest::newRow("quote marks from line 2 on")
      << letters.left(8) + u"\u2029> "_qs + letters.mid(8) << u"“>” (U+003E) at character 1 on line 2"_qs;
  QTest::newRow("zero-width space") << letters.left(4) + u"\u200b"_qs + letters.mid(4)
                                    << u"U+200B at character 5 on line 1"_qs;
  QTest::newRow("capitals") << letters.toUpper() << u"at character 1 on line 1"_qs;
  QTest::newRow("a letter beyond p") << letters + u"q"_qs
                                     << u"“q” (U+0071) at character %1 on line 1"_qs.arg(letters.size() + 1);
  QTest::newRow("a character beyond the BMP") << u"ab\u2029cd😀ef"_qs << u"“😀” (U+1F600) at character 3 on line 2"_qs;
}

// Any character but letters and white space: the cipher gets the whole
// text, white space included, exactly as before, and the notice names the
// first such character.
void DecryptNoticeTest::otherCharactersKeepTheResult() {
  QFETCH(QString, box);
  QFETCH(QString, found);
  const CommandResult result = DecryptLetters(box);
  QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
  QCOMPARE(result.text, ResultOfWholeText(box));
  QVERIFY2(result.notice.contains(found), qPrintable(result.notice));
  QVERIFY2(result.notice.contains(QLatin1String("neither a letter a to p nor white space")), qPrintable(result.notice));
}

void DecryptNoticeTest::oddLetterCount_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<QStringList>("mentioned");
  const QByteArray plain = "Hello, world.";  // 26 letters
  const QString letters = CipherLetters(plain);
  QTest::newRow("one letter added") << letters + u"a"_qs << QStringList{u"27 letters"_qs, u"character 27 on line 1"_qs};
  QTest::newRow("on the last line of a wrapped text")
      << Wrapped(letters + u"p"_qs, 10, u"\u2029"_qs) << QStringList{u"27 letters"_qs, u"character 7 on line 3"_qs};
  QTest::newRow("one letter") << u"a"_qs << QStringList{u"1 letters"_qs, u"character 1 on line 1"_qs};
}

// The cipher leaves the odd letter out, as before; the notice says so.
void DecryptNoticeTest::oddLetterCount() {
  QFETCH(QString, box);
  QFETCH(QStringList, mentioned);
  const CommandResult result = DecryptLetters(box);
  QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
  QString even;
  for (const QChar c : box) {
    if (!c.isSpace()) even += c;
  }
  even.chop(1);
  QCOMPARE(result.text, ResultOfWholeText(even));
  for (const QString& part : mentioned) QVERIFY2(result.notice.contains(part), qPrintable(result.notice));
}

void DecryptNoticeTest::validTextHasNoNotice_data() {
  QTest::addColumn<QByteArray>("settings");
  QTest::addColumn<QByteArray>("plain");
  QTest::newRow("the initial text") << QByteArray() << QByteArray("Memo1\r\n");
  QTest::newRow("empty") << QByteArray() << QByteArray();
  QTest::newRow("lines and a tab") << QByteArray() << QByteArray("one\ttwo\r\nthree\r\n\r\n");
  QTest::newRow("beyond ASCII") << QByteArray() << QString(u"café ☕ 😀 Ελληνικά"_qs).toUtf8();
  QTest::newRow("a U+FEFF at the start") << QByteArray() << QByteArray("\xef\xbb\xbfhello");
  QTest::newRow("windows-1252 under windows-1252")
      << QByteArray("CodePage=windows-1252\n") << QByteArray("caf\xe9 cr\xe8me \x80 5");
}

void DecryptNoticeTest::validTextHasNoNotice() {
  QFETCH(QByteArray, settings);
  QFETCH(QByteArray, plain);
  if (!settings.isEmpty()) sandbox_.WriteUserFile(settings);
  const CommandResult result = DecryptLetters(CipherLetters(plain));
  QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
  QVERIFY2(result.notice.isEmpty(), qPrintable(result.notice));
}

void DecryptNoticeTest::wrongResultSaysWhatServes_data() {
  QTest::addColumn<QByteArray>("settings");    // the user's file, if any
  QTest::addColumn<QByteArray>("sessionKey");  // if any
  QTest::addColumn<QByteArray>("usedKey");     // the key the command uses
  QTest::addColumn<QByteArray>("letterKey");   // the key the letters were made under
  QTest::addColumn<QByteArray>("plain");       // their bytes
  QTest::addColumn<QStringList>("mentioned");
  QTest::addColumn<QString>("hint");  // the end of the notice; empty: no hint

  const QByteArray userKey = "CipherKey=mysecret\n";
  const QByteArray text = "Hello, world.\r\n";
  const QString delivered = u"the shared key of the delivered defaults file"_qs;
  QTest::newRow("the user's file's key, letters under the delivered one")
      << userKey << QByteArray() << QByteArray("mysecret") << QByteArray(kDeliveredKey) << text
      << QStringList{u"CipherKey in your settings file"_qs, u"may not be the key"_qs, u"code page UTF-8"_qs}
      << u"Under %1"_qs.arg(delivered);
  QTest::newRow("a session key, letters under the user's file's key")
      << userKey << QByteArray("sesame") << QByteArray("sesame") << QByteArray("mysecret") << text
      << QStringList{u"The key set for this session may not be"_qs} << u"Under CipherKey in your settings file"_qs;
  QTest::newRow("a session key, letters under the delivered key")
      << userKey << QByteArray("sesame") << QByteArray("sesame") << QByteArray(kDeliveredKey) << text
      << QStringList{u"The key set for this session may not be"_qs} << u"Under %1"_qs.arg(delivered);
  QTest::newRow("letters under a key nobody here has")
      << userKey << QByteArray("sesame") << QByteArray("sesame") << QByteArray("nobody") << text
      << QStringList{u"The key set for this session may not be"_qs} << QString();
  QTest::newRow("windows-1252 text under UTF-8")
      << QByteArray() << QByteArray() << QByteArray(kDeliveredKey) << QByteArray(kDeliveredKey)
      << QByteArray("caf\xe9 cr\xe8me")
      << QStringList{u"bytes that are not text in the code page UTF-8 (shown as U+FFFD) at character 4 on line 1"_qs,
                     u"The shared key of the delivered defaults file"_qs}
      << u"Under the code page windows-1252 this is valid text: set it with Ctrl+K."_qs;
  QTest::newRow("a fault far into the text, under the right key")
      << userKey << QByteArray() << QByteArray("mysecret") << QByteArray("mysecret") << QByteArray(5000, 'x') + "\x01y"
      << QStringList{u"the control character U+0001 at character %1 on line 1"_qs.arg(QLocale().toString(5001))}
      << QString();
  QTest::newRow("a zero byte ends the text")
      << QByteArray() << QByteArray() << QByteArray(kDeliveredKey) << QByteArray(kDeliveredKey)
      << QByteArray("ab\0cd", 5) << QStringList{u"a zero byte (where the text shown ends) at character 3 on line 1"_qs}
      << QString();
  QTest::newRow("a control character on line 2")
      << QByteArray() << QByteArray() << QByteArray(kDeliveredKey) << QByteArray(kDeliveredKey)
      << QByteArray("line one\r\nline two\x07") << QStringList{u"U+0007 at character 9 on line 2"_qs} << QString();
}

// The upper box gets the cipher's result under the key in use, as before;
// the notice says what was found and where, names the key by its source
// and never shows one, and names what gives valid text when exactly one
// try does. The keys tried leave nothing in the cipher's state.
void DecryptNoticeTest::wrongResultSaysWhatServes() {
  QFETCH(QByteArray, settings);
  QFETCH(QByteArray, sessionKey);
  QFETCH(QByteArray, usedKey);
  QFETCH(QByteArray, letterKey);
  QFETCH(QByteArray, plain);
  QFETCH(QStringList, mentioned);
  QFETCH(QString, hint);
  if (!settings.isEmpty()) sandbox_.WriteUserFile(settings);
  if (!sessionKey.isEmpty()) SetSessionKey(sessionKey);
  const QString letters = CipherLetters(plain, letterKey.constData());

  const CommandResult result = DecryptLetters(Wrapped(letters, 16, u"\u2029"_qs));
  QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
  QVERIFY(KeyCipherStateIsClear());
  QCOMPARE(result.text, ResultOfWholeText(letters, usedKey.constData()));
  QVERIFY2(result.notice.startsWith(QLatin1String("The decrypted text looks wrong")), qPrintable(result.notice));
  for (const QString& part : mentioned) QVERIFY2(result.notice.contains(part), qPrintable(result.notice));
  if (hint.isEmpty()) {
    QVERIFY2(!result.notice.contains(QLatin1String("Under ")), qPrintable(result.notice));
  } else {
    QVERIFY2(result.notice.contains(hint), qPrintable(result.notice));
  }
  for (const char* key : {"mysecret", "sesame", "nobody", kDeliveredKey}) {
    QVERIFY2(!result.notice.contains(QLatin1String(key)), qPrintable(result.notice));
  }
}

void DecryptNoticeTest::blockByBlockGivesTheWholeTextsNotice_data() {
  QTest::addColumn<QByteArray>("settings");
  QTest::addColumn<QByteArray>("letterKey");
  QTest::addColumn<QByteArray>("plain");
  const QByteArray utf8 = QString(u"Grüße aus Köln, 10 €\r\n😀 Ελληνικά"_qs).toUtf8();
  QTest::newRow("valid text") << QByteArray() << QByteArray(kDeliveredKey) << utf8;
  QTest::newRow("windows-1252 text under UTF-8") << QByteArray() << QByteArray(kDeliveredKey)
                                                 << QByteArray("line\r\ntwo caf\xe9 cr\xe8me");
  QTest::newRow("UTF-8 text under windows-1252")
      << QByteArray("CodePage=windows-1252\n") << QByteArray(kDeliveredKey) << utf8 + "\x81";
  QTest::newRow("a character cut at the end") << QByteArray() << QByteArray(kDeliveredKey) << utf8.chopped(1);
  QTest::newRow("a lone carriage return before a fault")
      << QByteArray() << QByteArray(kDeliveredKey) << QByteArray("ab\r\r\ncd\rx\x02");
  QTest::newRow("a zero byte after a line break")
      << QByteArray() << QByteArray(kDeliveredKey) << QByteArray("one\r\ntwo\r\0three", 14);
  QTest::newRow("a key at hand") << QByteArray("CipherKey=mysecret\n") << QByteArray(kDeliveredKey)
                                 << QByteArray("Hello, world.\r\n");
  QTest::newRow("a fault far into the text") << QByteArray() << QByteArray(kDeliveredKey)
                                             << QByteArray(9000, 'x') + "\r\n\x01y";
}

// Fed in blocks of any size, cut wherever they fall (inside a character, between 13 and 10), the
// check gives the notice that the whole text gets in the window.
void DecryptNoticeTest::blockByBlockGivesTheWholeTextsNotice() {
  QFETCH(QByteArray, settings);
  QFETCH(QByteArray, letterKey);
  QFETCH(QByteArray, plain);
  if (!settings.isEmpty()) sandbox_.WriteUserFile(settings);
  const QByteArray letters = CipherLetters(plain, letterKey.constData()).toLatin1();
  const CommandResult whole = DecryptLetters(QString::fromLatin1(letters));
  QVERIFY2(whole.error.isEmpty(), qPrintable(whole.error));

  const CommandKey key = ReadCommandKey();
  cipher::DecryptText(key.key.c_str(), letters.constData(), static_cast<std::int32_t>(letters.size()));
  const QByteArray result(cipher::ResultText.data(), qsizetype(cipher::ResultText.size()));
  for (const qsizetype block : {1, 2, 3, 7, 4096, 100'000}) {
    DecryptCheck check(key);
    for (qsizetype at = 0; at < result.size(); at += block) {
      const qsizetype length = std::min(block, result.size() - at);
      check.Feed(QByteArrayView(letters).sliced(2 * at, 2 * length), QByteArrayView(result).sliced(at, length));
    }
    QCOMPARE(check.Notice(), whole.notice);
    cipher::WipeKeyMaterial();
  }
}

QTEST_GUILESS_MAIN(DecryptNoticeTest)
#include "decrypt_notice_test.moc"
