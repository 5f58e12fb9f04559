// What Decrypt makes of the lower box beyond its letters: white space that
// wrapping put in is passed over, anything else decrypts as it always has,
// and a result that looks wrong gets a notice that says what was found,
// where, and what gives valid text instead. Every expected text comes from
// the cipher itself, run on the reference letters or bytes.
#include "decrypt_notice.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include "awaited_commands.h"
#include "cipher/cipher.h"
#include "cipher_letters.h"
#include "commands.h"
#include "key_source.h"
#include "message_wording.h"
#include "settings_sandbox.h"
#include "user_language.h"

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

using Kind = DecryptFinding::Kind;
using Cause = DecryptFinding::Cause;
using Hint = DecryptFinding::Hint;
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Cause)
Q_DECLARE_METATYPE(KeySource)

// A finding in one line, for comparing two of them whole.
static QString Described(const DecryptFinding& finding) {
  return QStringLiteral("kind %1, cause %2, hint %3, at %4:%5, U+%6, letters %7, code page %8, other %9, key %10 %11")
      .arg(int(finding.kind))
      .arg(int(finding.cause))
      .arg(int(finding.hint))
      .arg(finding.at.line)
      .arg(finding.at.column)
      .arg(uint(finding.character), 4, 16, QLatin1Char('0'))
      .arg(finding.letters)
      .arg(finding.codePage, finding.otherCodePage)
      .arg(int(finding.keySource))
      .arg(finding.keyFile);
}

// The delivered defaults file, as a finding names it.
static QString DefaultsFile() {
  return QDir::toNativeSeparators(QStringLiteral(NIBBLECRYPT_DEFAULTS_DIR "/nibblecrypt/nibblecrypt.conf"));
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
  void wrongKeysGiveNoHint();
  void evidenceKeepsTrueHints_data();
  void evidenceKeepsTrueHints();
  void wordingInEveryLanguage_data();
  void wordingInEveryLanguage();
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

void DecryptNoticeTest::cleanup() {
  ClearSessionKey();
  UseUserLanguage(QLocale(QLocale::English));
  QLocale::setDefault(QLocale(QLocale::English));
}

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
  QVERIFY2(!result.finding, qPrintable(Described(result.finding)));
}

void DecryptNoticeTest::otherCharactersKeepTheResult_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<uint>("character");  // what the finding names, and where
  QTest::addColumn<int>("line");
  QTest::addColumn<int>("column");
  const QString letters = CipherLetters("Hello, world.");
  QTest::newRow("the initial text") << u"Memo2\u2029"_qs << 0x4Du << 1 << 1;
  QTest::newRow("quote marks") << u"> "_qs + Wrapped(letters, 10, u"\u2029> "_qs) << 0x3Eu << 1 << 1;
  QTest::newRow("quote marks from line 2 on") << letters.left(8) + u"\u2029> "_qs + letters.mid(8) << 0x3Eu << 2 << 1;
  QTest::newRow("zero-width space") << letters.left(4) + u"\u200b"_qs + letters.mid(4) << 0x200Bu << 1 << 5;
  QTest::newRow("capitals") << letters.toUpper() << uint(letters.toUpper()[0].unicode()) << 1 << 1;
  QTest::newRow("a letter beyond p") << letters + u"q"_qs << 0x71u << 1 << int(letters.size() + 1);
  QTest::newRow("a character beyond the BMP") << u"ab\u2029cd😀ef"_qs << 0x1F600u << 2 << 3;
}

// Any character but letters and white space: the cipher gets the whole
// text, white space included, exactly as before, and the finding names the
// first such character, an upper-case letter A to P apart.
void DecryptNoticeTest::otherCharactersKeepTheResult() {
  QFETCH(QString, box);
  QFETCH(uint, character);
  QFETCH(int, line);
  QFETCH(int, column);
  const CommandResult result = DecryptLetters(box);
  QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
  QCOMPARE(result.text, ResultOfWholeText(box));
  DecryptFinding expected;
  expected.kind = character >= 'A' && character <= 'P' ? Kind::kUpperCaseLetter : Kind::kNotCipherText;
  expected.character = character;
  expected.at = {line, column};
  QCOMPARE(Described(result.finding), Described(expected));
}

void DecryptNoticeTest::oddLetterCount_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<int>("letters");
  QTest::addColumn<int>("line");  // of the last letter
  QTest::addColumn<int>("column");
  const QByteArray plain = "Hello, world.";  // 26 letters
  const QString letters = CipherLetters(plain);
  QTest::newRow("one letter added") << letters + u"a"_qs << 27 << 1 << 27;
  QTest::newRow("on the last line of a wrapped text") << Wrapped(letters + u"p"_qs, 10, u"\u2029"_qs) << 27 << 3 << 7;
  QTest::newRow("one letter") << u"a"_qs << 1 << 1 << 1;
}

// The cipher leaves the odd letter out, as before; the finding says so.
void DecryptNoticeTest::oddLetterCount() {
  QFETCH(QString, box);
  QFETCH(int, letters);
  QFETCH(int, line);
  QFETCH(int, column);
  const CommandResult result = DecryptLetters(box);
  QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
  QString even;
  for (const QChar c : box) {
    if (!c.isSpace()) even += c;
  }
  even.chop(1);
  QCOMPARE(result.text, ResultOfWholeText(even));
  QCOMPARE(Described(result.finding), Described(OddLetterCountFinding(letters, {line, column})));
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
  // CESU-8 and UTF-8 show these bytes alike: no evidence of a wrong code page.
  QTest::newRow("CESU-8, the same text in UTF-8")
      << QByteArray("CodePage=CESU-8\n") << QString(u"日本語 テスト"_qs).toUtf8();
  QTest::newRow("CESU-8, a longer text the same in UTF-8")
      << QByteArray("CodePage=CESU-8\n") << QString(u"Grüße aus Köln, München und Zürich, 日本語 テスト"_qs).toUtf8();
}

void DecryptNoticeTest::validTextHasNoNotice() {
  QFETCH(QByteArray, settings);
  QFETCH(QByteArray, plain);
  if (!settings.isEmpty()) sandbox_.WriteUserFile(settings);
  const CommandResult result = DecryptLetters(CipherLetters(plain));
  QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
  QVERIFY2(!result.finding, qPrintable(Described(result.finding)));
}

void DecryptNoticeTest::wrongResultSaysWhatServes_data() {
  QTest::addColumn<QByteArray>("settings");    // the user's file, if any
  QTest::addColumn<QByteArray>("sessionKey");  // if any
  QTest::addColumn<QByteArray>("usedKey");     // the key the command uses
  QTest::addColumn<QByteArray>("letterKey");   // the key the letters were made under
  QTest::addColumn<QByteArray>("plain");       // their bytes
  QTest::addColumn<Kind>("kind");              // kNone: whichever fault a wrong key gives
  QTest::addColumn<int>("line");               // of the fault; 0: wherever a wrong key puts it
  QTest::addColumn<int>("column");
  QTest::addColumn<uint>("character");  // kControlCharacter
  QTest::addColumn<Cause>("cause");
  QTest::addColumn<KeySource>("keySource");  // of the key found, or of the key in doubt

  const QByteArray userKey = "CipherKey=mysecret\n";
  const QByteArray text = "Hello, world.\r\n";
  // 47 bytes in windows-1252, the first beyond ASCII at column 7.
  const QByteArray windows1252 = "Le caf\xe9 cr\xe8me co\xfbte 3 \x80 \xe0 la gare, d\xe8s l'aube.";
  const QByteArray none;
  const auto row = [](const char* name) -> QTestData& { return QTest::newRow(name); };
  const KeySource noKey = KeySource::kNone;
  row("the user's file's key, letters under the delivered one")
      << userKey << none << QByteArray("mysecret") << QByteArray(kDeliveredKey) << text << Kind::kNone << 1 << 1 << 0u
      << Cause::kOtherKey << KeySource::kDefaults;
  row("a session key, letters under the user's file's key")
      << userKey << QByteArray("sesame") << QByteArray("sesame") << QByteArray("mysecret") << text << Kind::kNone << 0
      << 0 << 0u << Cause::kOtherKey << KeySource::kUserFile;
  row("a session key, letters under the delivered key")
      << userKey << QByteArray("sesame") << QByteArray("sesame") << QByteArray(kDeliveredKey) << text << Kind::kNone
      << 0 << 0 << 0u << Cause::kOtherKey << KeySource::kDefaults;
  row("letters under a key nobody here has")
      << userKey << QByteArray("sesame") << QByteArray("sesame") << QByteArray("nobody") << text << Kind::kNone << 0
      << 0 << 0u << Cause::kKeyInDoubt << KeySource::kSession;
  row("windows-1252 text under UTF-8") << none << none << QByteArray(kDeliveredKey) << QByteArray(kDeliveredKey)
                                       << windows1252 << Kind::kNotText << 1 << 7 << 0u << Cause::kOtherCodePage
                                       << noKey;
  row("windows-1252 text under a session key beyond ASCII")
      << none << QByteArray("cl\xc3\xa9") << QByteArray("cl\xc3\xa9") << QByteArray("cl\xc3\xa9") << windows1252
      << Kind::kNotText << 1 << 7 << 0u << Cause::kOtherCodePage << noKey;
  row("windows-1252 text under a settings file's key beyond ASCII, as the dialog reads it anew")
      << QByteArray("CipherKey=cl\xc3\xa9\n") << none << QByteArray("cl\xc3\xa9") << QByteArray("cl\xe9") << windows1252
      << Kind::kNone << 0 << 0 << 0u << Cause::kOtherCodePage << noKey;
  row("short windows-1252 text under UTF-8")
      << none << none << QByteArray(kDeliveredKey) << QByteArray(kDeliveredKey) << QByteArray("caf\xe9 cr\xe8me")
      << Kind::kNotText << 1 << 4 << 0u << Cause::kTooShort << KeySource::kDefaults;
  row("a fault far into the text, under the right key")
      << userKey << none << QByteArray("mysecret") << QByteArray("mysecret") << QByteArray(5000, 'x') + "\x01y"
      << Kind::kControlCharacter << 1 << 5001 << 1u << Cause::kDamage << KeySource::kUserFile;
  row("a character cut at the end") << none << none << QByteArray(kDeliveredKey) << QByteArray(kDeliveredKey)
                                    << QByteArray("caf\xc3") << Kind::kNotText << 1 << 4 << 0u << Cause::kTooShort
                                    << KeySource::kDefaults;
  row("a zero byte ends a short text") << none << none << QByteArray(kDeliveredKey) << QByteArray(kDeliveredKey)
                                       << QByteArray("ab\0cd", 5) << Kind::kZeroByte << 1 << 3 << 0u << Cause::kTooShort
                                       << KeySource::kDefaults;
  row("a control character after a line of text")
      << none << none << QByteArray(kDeliveredKey) << QByteArray(kDeliveredKey)
      << QByteArray("line one\r\nline two\x07") << Kind::kControlCharacter << 2 << 9 << 7u << Cause::kDamage
      << KeySource::kDefaults;
}

// The upper box gets the cipher's result under the key in use, as before;
// the finding says what was found and where, names the key by its source,
// and what gives valid text when exactly one try does. The keys tried leave
// nothing in the cipher's state.
void DecryptNoticeTest::wrongResultSaysWhatServes() {
  QFETCH(QByteArray, settings);
  QFETCH(QByteArray, sessionKey);
  QFETCH(QByteArray, usedKey);
  QFETCH(QByteArray, letterKey);
  QFETCH(QByteArray, plain);
  QFETCH(Kind, kind);
  QFETCH(int, line);
  QFETCH(int, column);
  QFETCH(uint, character);
  QFETCH(Cause, cause);
  QFETCH(KeySource, keySource);
  if (!settings.isEmpty()) sandbox_.WriteUserFile(settings);
  if (!sessionKey.isEmpty()) SetSessionKey(sessionKey);
  const QString letters = CipherLetters(plain, letterKey.constData());

  const CommandResult result = DecryptLetters(Wrapped(letters, 16, u"\u2029"_qs));
  QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
  QVERIFY(KeyCipherStateIsClear());
  QCOMPARE(result.text, ResultOfWholeText(letters, usedKey.constData()));
  const DecryptFinding& found = result.finding;
  DecryptFinding expected;
  expected.kind = kind;
  expected.cause = cause;
  expected.at = line == 0 ? found.at : DecryptPosition{line, column};
  if (kind == Kind::kNone) {
    QVERIFY(found.kind == Kind::kNotText || found.kind == Kind::kControlCharacter || found.kind == Kind::kZeroByte);
    expected.kind = found.kind;
  }
  expected.character = kind == Kind::kNone || kind == Kind::kControlCharacter ? found.character : 0;
  if (kind == Kind::kControlCharacter) QCOMPARE(found.character, char32_t(character));
  expected.codePage = QStringLiteral("UTF-8");
  expected.hint = cause == Cause::kOtherKey        ? Hint::kChooseKey
                  : cause == Cause::kOtherCodePage ? Hint::kSetCodePage
                  : cause == Cause::kDamage        ? Hint::kAskAgain
                                                   : Hint::kCheckKeyAndCodePage;
  if (cause == Cause::kOtherCodePage) {
    expected.otherCodePage = QStringLiteral("windows-1252");
    // The key in use goes with the finding all the same.
    expected.keySource = found.keySource;
    expected.keyFile = found.keyFile;
  } else {
    expected.keySource = keySource;
    expected.keyFile = keySource == KeySource::kDefaults   ? DefaultsFile()
                       : keySource == KeySource::kUserFile ? QDir::toNativeSeparators(sandbox_.UserFile())
                                                           : QString();
  }
  QCOMPARE(Described(found), Described(expected));
  // Neither audience's text ever shows a key.
  for (const Audience audience : {Audience::kWindow, Audience::kCommandLine}) {
    const QString notice = DecryptFindingText(found, audience);
    for (const char* key : {"mysecret", "sesame", "nobody", "cl\xc3\xa9", kDeliveredKey}) {
      QVERIFY2(!notice.contains(QString::fromUtf8(key)), qPrintable(notice));
    }
  }
}

// A key of eight random letters and digits.
static QByteArray RandomKey(QRandomGenerator& random) {
  static constexpr char kCharacters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  QByteArray key;
  for (int i = 0; i < 8; ++i) key += kCharacters[random.bounded(int(sizeof kCharacters - 1))];
  return key;
}

// 8,000 tries of texts that neither a key at hand nor the other code page
// enciphered: the current key a session key, the delivered defaults at hand,
// the letters made under a third key. Whatever the result, no notice names a
// key or a code page, nor takes the fault for damage (the evidence bound
// allows about one such in 10,000 tries, so none is to be seen here but by
// a fault).
void DecryptNoticeTest::wrongKeysGiveNoHint() {
  QRandomGenerator random(20261219);
  const QList<QByteArray> texts{"Hi", "Hello", "Meet me at 9", QString(u"Grüße aus Köln"_qs).toUtf8(),
                                "The quick brown fox jumps over the lazy dog"};
  int notices = 0;
  for (const QByteArray& plain : texts) {
    for (int i = 0; i < 1600; ++i) {
      SetSessionKey(RandomKey(random));
      const QString letters = CipherLetters(plain, RandomKey(random).constData());
      const CommandResult result = DecryptLetters(letters);
      QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
      const DecryptFinding& found = result.finding;
      QVERIFY2(found.kind != Kind::kUtf8InOneByteCode && found.cause != Cause::kOtherKey &&
                   found.cause != Cause::kOtherCodePage && found.cause != Cause::kDamage,
               qPrintable(Described(found)));
      if (found) ++notices;
    }
  }
  QVERIFY(notices > 6000);  // the tries did reach the search
}

void DecryptNoticeTest::evidenceKeepsTrueHints_data() {
  QTest::addColumn<QByteArray>("settings");
  QTest::addColumn<QByteArray>("letterKey");
  QTest::addColumn<QByteArray>("plain");
  QTest::addColumn<Kind>("kind");                                              // kUtf8InOneByteCode, or any fault
  QTest::addColumn<Cause>("cause");                                            // of a fault
  QTest::addColumn<KeySource>("key");                                          // for kOtherKey
  const QString sentence = u"The quick brown fox jumps over the lazy dog"_qs;  // 43 bytes
  const QString german = u"Grüße aus Köln, München und Zürich, à bientôt!"_qs;
  const QByteArray windows1252 = "CodePage=windows-1252\n";
  QTest::newRow("43 bytes under the delivered key") << QByteArray() << QByteArray(kDeliveredKey) << sentence.toUtf8()
                                                    << Kind::kNotText << Cause::kOtherKey << KeySource::kDefaults;
  QTest::newRow("43 bytes under the user's file's key")
      << QByteArray("CipherKey=mysecret\n") << QByteArray("mysecret") << sentence.toUtf8() << Kind::kNotText
      << Cause::kOtherKey << KeySource::kUserFile;
  QTest::newRow("46 bytes of windows-1252 under UTF-8") << QByteArray() << QByteArray("sesame") << german.toLatin1()
                                                        << Kind::kNotText << Cause::kOtherCodePage << KeySource::kNone;
  QTest::newRow("UTF-8 shown in windows-1252") << windows1252 << QByteArray("sesame") << german.toUtf8()
                                               << Kind::kUtf8InOneByteCode << Cause::kNone << KeySource::kNone;
  QTest::newRow("the short UTF-8 text shown in windows-1252")
      << windows1252 << QByteArray("sesame") << QString(u"Grüße aus Köln, 10 €"_qs).toUtf8() << Kind::kUtf8InOneByteCode
      << Cause::kNone << KeySource::kNone;
}

// Texts long enough for the evidence bound still get their hint; the
// current key is a session key, except where the hint is another key.
void DecryptNoticeTest::evidenceKeepsTrueHints() {
  QFETCH(QByteArray, settings);
  QFETCH(QByteArray, letterKey);
  QFETCH(QByteArray, plain);
  QFETCH(Kind, kind);
  QFETCH(Cause, cause);
  QFETCH(KeySource, key);
  if (!settings.isEmpty()) sandbox_.WriteUserFile(settings);
  SetSessionKey(cause == Cause::kOtherKey ? QByteArray("wrongkey") : letterKey);
  const CommandResult result = DecryptLetters(CipherLetters(plain, letterKey.constData()));
  QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
  const DecryptFinding& found = result.finding;
  if (kind == Kind::kUtf8InOneByteCode) {
    QCOMPARE(found.kind, kind);
    QCOMPARE(found.hint, Hint::kSetUtf8);
    QCOMPARE(found.codePage, QStringLiteral("windows-1252"));
    return;
  }
  QCOMPARE(found.cause, cause);
  if (cause == Cause::kOtherKey) QCOMPARE(found.keySource, key);
  if (cause == Cause::kOtherCodePage) QCOMPARE(found.otherCodePage, QStringLiteral("windows-1252"));
}

// The position and the lower-case letters as each language writes them.
static QString PositionWords(qsizetype line, qsizetype column) {
  const QString number = QLocale().toString(line), other = QLocale().toString(column);
  switch (QLocale().language()) {
    case QLocale::German:
      return u"Zeile %1, Spalte %2"_qs.arg(number, other);
    case QLocale::French:
      return u"ligne %1, colonne %2"_qs.arg(number, other);
    case QLocale::Spanish:
      return u"línea %1, columna %2"_qs.arg(number, other);
    default:
      return u"line %1, column %2"_qs.arg(number, other);
  }
}

static QString LowerCaseWords() {
  switch (QLocale().language()) {
    case QLocale::German:
      return u"Kleinbuchstaben a bis p"_qs;
    case QLocale::French:
      return u"lettres minuscules a à p"_qs;
    case QLocale::Spanish:
      return u"letras minúsculas de la a a la p"_qs;
    default:
      return u"lower-case letters a to p"_qs;
  }
}

// Every finding's notice, for each audience, once in each language: whole,
// naming the position as line and column, the character, the code page and
// the file; short (the main sentence, at most one of cause and one of what
// to do, 50 words); the window's hints name Ctrl+K, the command line's its
// options and never a box or Ctrl+K.
void DecryptNoticeTest::wordingInEveryLanguage_data() { AddLanguageRows(); }

void DecryptNoticeTest::wordingInEveryLanguage() {
  QFETCH(QLocale::Language, language);
  const QString file = u"/home/üser/.config/nibblecrypt/nibblecrypt.conf"_qs;
  const auto make = [&] {
    QList<Wording> texts;
    const auto add = [&](DecryptFinding finding, QStringList named) {
      for (const Audience audience : {Audience::kWindow, Audience::kCommandLine}) {
        QStringList all = named;
        if (audience == Audience::kWindow && finding.hint != Hint::kNone && finding.hint != Hint::kAskAgain) {
          all << (QLocale().language() == QLocale::German ? u"Strg+K"_qs : u"Ctrl+K"_qs);
        }
        if (audience == Audience::kCommandLine) {
          if (finding.hint == Hint::kChooseKey || finding.hint == Hint::kCheckKeyAndCodePage) all << u"--key-fd"_qs;
          if (finding.hint == Hint::kSetCodePage) all << u"--code-page windows-1252"_qs;
          if (finding.hint == Hint::kSetUtf8) all << u"--code-page UTF-8"_qs;
        }
        texts.append({DecryptFindingText(finding, audience), all});
      }
    };
    add(NotCipherTextFinding(U'M', {1, 1}), {u"U+004D"_qs, PositionWords(1, 1)});
    add(NotCipherTextFinding(U'>', {2, 1}), {u"U+003E"_qs, PositionWords(2, 1)});
    add(NotCipherTextFinding(U'\u200B', {1, 12}), {u"U+200B"_qs, PositionWords(1, 12)});
    add(OddLetterCountFinding(27, {3, 7}), {u"27"_qs, PositionWords(3, 7)});
    DecryptFinding fault;
    fault.kind = Kind::kNotText;
    fault.at = {1, 7};
    fault.codePage = u"UTF-8"_qs;
    fault.keySource = KeySource::kUserFile;
    fault.keyFile = file;
    const QStringList at{PositionWords(1, 7), u"UTF-8"_qs};
    for (const auto& [source, named] : {std::pair{KeySource::kKeyring, QString()},
                                        std::pair{KeySource::kUserFile, file}, std::pair{KeySource::kDefaults, file}}) {
      DecryptFinding other = fault;
      other.cause = Cause::kOtherKey;
      other.hint = Hint::kChooseKey;
      other.keySource = source;
      add(other, named.isEmpty() ? at : at + QStringList{named});
    }
    for (const KeySource source :
         {KeySource::kSession, KeySource::kKeyring, KeySource::kUserFile, KeySource::kDefaults}) {
      DecryptFinding doubt = fault;
      doubt.cause = Cause::kKeyInDoubt;
      doubt.hint = Hint::kCheckKeyAndCodePage;
      doubt.keySource = source;
      add(doubt, at);
    }
    DecryptFinding codePage = fault;
    codePage.cause = Cause::kOtherCodePage;
    codePage.hint = Hint::kSetCodePage;
    codePage.otherCodePage = u"windows-1252"_qs;
    add(codePage, at + QStringList{u"windows-1252"_qs});
    DecryptFinding damage = fault;
    damage.kind = Kind::kControlCharacter;
    damage.character = 7;
    damage.at = {2, 9};
    damage.cause = Cause::kDamage;
    damage.hint = Hint::kAskAgain;
    add(damage, {PositionWords(2, 9), u"U+0007"_qs});
    DecryptFinding tooShort = fault;
    tooShort.kind = Kind::kZeroByte;
    tooShort.cause = Cause::kTooShort;
    tooShort.hint = Hint::kCheckKeyAndCodePage;
    add(tooShort, {PositionWords(1, 7)});
    DecryptFinding utf8;
    utf8.kind = Kind::kUtf8InOneByteCode;
    utf8.hint = Hint::kSetUtf8;
    utf8.codePage = u"windows-1252"_qs;
    add(utf8, {u"windows-1252"_qs});
    // The upper-case letters' own sentence names the lower-case ones.
    DecryptFinding upper = NotCipherTextFinding(U'A', {1, 1});
    add(upper, {u"U+0041"_qs, PositionWords(1, 1), LowerCaseWords()});
    return texts;
  };
  VerifyWording(language, make);
  QLocale::setDefault(QLocale(language));
  UseUserLanguage(QLocale(language));
  for (const Wording& wording : make()) {
    const QString& notice = wording.text;
    // Short: the main sentence, at most one of cause and one of what to do.
    static const QRegularExpression sentenceEnd(u"[.!?](\\s|$)"_qs);
    QVERIFY2(notice.count(sentenceEnd) <= 3, qPrintable(notice));
    const QStringList tokens = notice.split(QRegularExpression(u"\\s+"_qs), Qt::SkipEmptyParts);
    static const QRegularExpression wordCharacter(u"\\w"_qs);
    const auto words =
        std::count_if(tokens.begin(), tokens.end(), [](const QString& token) { return token.contains(wordCharacter); });
    QVERIFY2(words <= 50, qPrintable(u"%1 words: %2"_qs.arg(QString::number(words), notice)));
  }
  DecryptFinding doubt;
  doubt.kind = Kind::kControlCharacter;
  doubt.character = 1;
  doubt.codePage = u"UTF-8"_qs;
  doubt.keySource = KeySource::kDefaults;
  doubt.keyFile = file;
  doubt.cause = Cause::kKeyInDoubt;
  // The command line's texts name neither a box nor the window's shortcut.
  for (const Hint hint : {Hint::kChooseKey, Hint::kSetCodePage, Hint::kAskAgain, Hint::kCheckKeyAndCodePage}) {
    doubt.hint = hint;
    QVERIFY(!DecryptFindingText(doubt, Audience::kCommandLine).contains(u"Ctrl+K"_qs));
  }
  // The filter's key for one run is no session's.
  doubt.keySource = KeySource::kSession;
  doubt.hint = Hint::kCheckKeyAndCodePage;
  for (const DecryptFinding& finding : {NotCipherTextFinding(U'A', {1, 1}), OddLetterCountFinding(3, {1, 3}), doubt}) {
    QVERIFY(DecryptFindingText(finding, Audience::kCommandLine) != DecryptFindingText(finding, Audience::kWindow));
  }
}

void DecryptNoticeTest::blockByBlockGivesTheWholeTextsNotice_data() {
  QTest::addColumn<QByteArray>("settings");
  QTest::addColumn<QByteArray>("letterKey");
  QTest::addColumn<QByteArray>("plain");
  const QByteArray utf8 = QString(u"Grüße aus Köln, 10 €\r\n😀 Ελληνικά"_qs).toUtf8();
  QTest::newRow("valid text") << QByteArray() << QByteArray(kDeliveredKey) << utf8;
  QTest::newRow("windows-1252 text under UTF-8")
      << QByteArray() << QByteArray(kDeliveredKey) << QByteArray("line\r\ntwo caf\xe9 cr\xe8me");
  QTest::newRow("UTF-8 text under windows-1252")
      << QByteArray("CodePage=windows-1252\n") << QByteArray(kDeliveredKey) << utf8 + "\x81";
  QTest::newRow("a character cut at the end") << QByteArray() << QByteArray(kDeliveredKey) << utf8.chopped(1);
  QTest::newRow("a lone carriage return before a fault")
      << QByteArray() << QByteArray(kDeliveredKey) << QByteArray("ab\r\r\ncd\rx\x02");
  QTest::newRow("a zero byte after a line break")
      << QByteArray() << QByteArray(kDeliveredKey) << QByteArray("one\r\ntwo\r\0three", 14);
  QTest::newRow("a key at hand") << QByteArray("CipherKey=mysecret\n") << QByteArray(kDeliveredKey)
                                 << QByteArray("Hello, world.\r\n");
  QTest::newRow("a fault far into the text")
      << QByteArray() << QByteArray(kDeliveredKey) << QByteArray(9000, 'x') + "\r\n\x01y";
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
    QCOMPARE(Described(check.Finding()), Described(whole.finding));
    cipher::WipeKeyMaterial();
  }
}

QTEST_GUILESS_MAIN(DecryptNoticeTest)
#include "decrypt_notice_test.moc"
