// What Decrypt makes of the lower box beyond its letters: white space that
// wrapping put in is passed over, anything else decrypts as it always has,
// and a result that looks wrong gets a notice that says what was found,
// where, and what gives valid text instead. Every expected text comes from
// the cipher itself, run on the reference letters or bytes.
#include "decrypt_notice.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include "cipher/cipher.h"
#include "cipher_letters.h"
#include "commands.h"
#include "key_source.h"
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
  QVERIFY2(result.notice.isEmpty(), qPrintable(result.notice));
}

void DecryptNoticeTest::otherCharactersKeepTheResult_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("found");  // what the notice names, and where
  const QString letters = CipherLetters("Hello, world.");
  QTest::newRow("the initial text") << u"Memo2\u2029"_qs << u"“M” (U+004D) at line 1, column 1"_qs;
  QTest::newRow("quote marks") << u"> "_qs + Wrapped(letters, 10, u"\u2029> "_qs)
                               << u"“>” (U+003E) at line 1, column 1"_qs;
  QTest::newRow("quote marks from line 2 on")
      << letters.left(8) + u"\u2029> "_qs + letters.mid(8) << u"“>” (U+003E) at line 2, column 1"_qs;
  QTest::newRow("zero-width space") << letters.left(4) + u"\u200b"_qs + letters.mid(4)
                                    << u"U+200B at line 1, column 5"_qs;
  QTest::newRow("capitals") << letters.toUpper()
                            << u"the upper-case letter “%1” (U+00%2) at line 1, column 1"_qs.arg(
                                   letters.toUpper().left(1),
                                   QString::number(letters.toUpper()[0].unicode(), 16).toUpper());
  QTest::newRow("a letter beyond p") << letters + u"q"_qs
                                     << u"“q” (U+0071) at line 1, column %1"_qs.arg(letters.size() + 1);
  QTest::newRow("a character beyond the BMP") << u"ab\u2029cd😀ef"_qs << u"“😀” (U+1F600) at line 2, column 3"_qs;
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
  const bool upperCase = box[0] >= u'A' && box[0] <= u'P';
  QVERIFY2(result.notice.contains(upperCase ? u"cipher text is written in lower-case letters a to p"_qs
                                            : u"neither a letter a to p nor white space"_qs),
           qPrintable(result.notice));
}

void DecryptNoticeTest::oddLetterCount_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<QStringList>("mentioned");
  const QByteArray plain = "Hello, world.";  // 26 letters
  const QString letters = CipherLetters(plain);
  QTest::newRow("one letter added") << letters + u"a"_qs << QStringList{u"letters, 27,"_qs, u"at line 1, column 27"_qs};
  QTest::newRow("on the last line of a wrapped text")
      << Wrapped(letters + u"p"_qs, 10, u"\u2029"_qs) << QStringList{u"letters, 27,"_qs, u"at line 3, column 7"_qs};
  QTest::newRow("one letter") << u"a"_qs << QStringList{u"letters, 1,"_qs, u"at line 1, column 1"_qs};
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
  QTest::addColumn<QString>("hint");  // what gives valid text; empty: no hint

  const QByteArray userKey = "CipherKey=mysecret\n";
  const QByteArray text = "Hello, world.\r\n";
  // 47 bytes in windows-1252, the first beyond ASCII at column 7.
  const QByteArray windows1252 = "Le caf\xe9 cr\xe8me co\xfbte 3 \x80 \xe0 la gare, d\xe8s l'aube.";
  const QString delivered = u"the shared key of the delivered defaults file"_qs;
  const QString codePageHint = u"Under the code page windows-1252 it is valid text."_qs;
  const QString tooShort = u"The text is too short to tell which key or code page it needs."_qs;
  const QString damaged = u"the cipher text was likely damaged on the way"_qs;
  QTest::newRow("the user's file's key, letters under the delivered one")
      << userKey << QByteArray() << QByteArray("mysecret") << QByteArray(kDeliveredKey) << text
      << QStringList{u"at line 1, column 1"_qs} << u"Under %1"_qs.arg(delivered);
  QTest::newRow("a session key, letters under the user's file's key")
      << userKey << QByteArray("sesame") << QByteArray("sesame") << QByteArray("mysecret") << text << QStringList{}
      << u"Under CipherKey in your settings file"_qs;
  QTest::newRow("a session key, letters under the delivered key")
      << userKey << QByteArray("sesame") << QByteArray("sesame") << QByteArray(kDeliveredKey) << text << QStringList{}
      << u"Under %1"_qs.arg(delivered);
  QTest::newRow("letters under a key nobody here has")
      << userKey << QByteArray("sesame") << QByteArray("sesame") << QByteArray("nobody") << text
      << QStringList{u"The key set for this session may be the wrong one"_qs,
                     u"Check both in Key and Code Page (Ctrl+K)."_qs}
      << QString();
  QTest::newRow("windows-1252 text under UTF-8")
      << QByteArray() << QByteArray() << QByteArray(kDeliveredKey) << QByteArray(kDeliveredKey) << windows1252
      << QStringList{u"at line 1, column 7: the bytes there are not text in the code page UTF-8."_qs} << codePageHint;
  QTest::newRow("windows-1252 text under a session key beyond ASCII")
      << QByteArray() << QByteArray("cl\xc3\xa9") << QByteArray("cl\xc3\xa9") << QByteArray("cl\xc3\xa9") << windows1252
      << QStringList{} << codePageHint;
  QTest::newRow("windows-1252 text under a settings file's key beyond ASCII, as the dialog reads it anew")
      << QByteArray("CipherKey=cl\xc3\xa9\n") << QByteArray() << QByteArray("cl\xc3\xa9") << QByteArray("cl\xe9")
      << windows1252 << QStringList{} << codePageHint;
  QTest::newRow("short windows-1252 text under UTF-8")
      << QByteArray() << QByteArray() << QByteArray(kDeliveredKey) << QByteArray(kDeliveredKey)
      << QByteArray("caf\xe9 cr\xe8me") << QStringList{u"at line 1, column 4"_qs, tooShort} << QString();
  QTest::newRow("a fault far into the text, under the right key")
      << userKey << QByteArray() << QByteArray("mysecret") << QByteArray("mysecret") << QByteArray(5000, 'x') + "\x01y"
      << QStringList{u"the control character U+0001"_qs, u"at line 1, column %1"_qs.arg(QLocale().toString(5001)),
                     damaged}
      << QString();
  QTest::newRow("a character cut at the end")
      << QByteArray() << QByteArray() << QByteArray(kDeliveredKey) << QByteArray(kDeliveredKey) << QByteArray("caf\xc3")
      << QStringList{u"at line 1, column 4: the bytes there are not text"_qs, tooShort} << QString();
  QTest::newRow("a zero byte ends a short text")
      << QByteArray() << QByteArray() << QByteArray(kDeliveredKey) << QByteArray(kDeliveredKey)
      << QByteArray("ab\0cd", 5) << QStringList{u"at line 1, column 3: a zero byte ends it there."_qs, tooShort}
      << QString();
  QTest::newRow("a control character after a line of text")
      << QByteArray() << QByteArray() << QByteArray(kDeliveredKey) << QByteArray(kDeliveredKey)
      << QByteArray("line one\r\nline two\x07") << QStringList{u"U+0007"_qs, u"at line 2, column 9"_qs, damaged}
      << QString();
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
  QVERIFY2(result.notice.startsWith(QLatin1String("The decrypted text looks wrong at line ")),
           qPrintable(result.notice));
  for (const QString& part : mentioned) QVERIFY2(result.notice.contains(part), qPrintable(result.notice));
  if (hint.isEmpty()) {
    QVERIFY2(!result.notice.contains(QLatin1String("Under ")), qPrintable(result.notice));
  } else {
    QVERIFY2(result.notice.contains(hint), qPrintable(result.notice));
  }
  for (const char* key : {"mysecret", "sesame", "nobody", "cl\xc3\xa9", kDeliveredKey}) {
    QVERIFY2(!result.notice.contains(QString::fromUtf8(key)), qPrintable(result.notice));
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
      QVERIFY2(!result.notice.contains(QLatin1String("Under ")) &&
                   !result.notice.contains(QLatin1String("looks like")) &&
                   !result.notice.contains(QLatin1String("damaged")),
               qPrintable(result.notice));
      if (!result.notice.isEmpty()) ++notices;
    }
  }
  QVERIFY(notices > 6000);  // the tries did reach the search
}

void DecryptNoticeTest::evidenceKeepsTrueHints_data() {
  QTest::addColumn<QByteArray>("settings");
  QTest::addColumn<QByteArray>("letterKey");
  QTest::addColumn<QByteArray>("plain");
  QTest::addColumn<QString>("hint");
  const QString sentence = u"The quick brown fox jumps over the lazy dog"_qs;  // 43 bytes
  const QString german = u"Grüße aus Köln, München und Zürich, à bientôt!"_qs;
  QTest::newRow("43 bytes under the delivered key") << QByteArray() << QByteArray(kDeliveredKey) << sentence.toUtf8()
                                                    << u"Under the shared key of the delivered defaults file"_qs;
  QTest::newRow("43 bytes under the user's file's key")
      << QByteArray("CipherKey=mysecret\n") << QByteArray("mysecret") << sentence.toUtf8()
      << u"Under CipherKey in your settings file"_qs;
  QTest::newRow("46 bytes of windows-1252 under UTF-8")
      << QByteArray() << QByteArray("sesame") << german.toLatin1() << u"Under the code page windows-1252"_qs;
  QTest::newRow("UTF-8 shown in windows-1252")
      << QByteArray("CodePage=windows-1252\n") << QByteArray("sesame") << german.toUtf8()
      << u"looks like UTF-8 shown in the code page windows-1252"_qs;
  QTest::newRow("the short UTF-8 text shown in windows-1252")
      << QByteArray("CodePage=windows-1252\n") << QByteArray("sesame") << QString(u"Grüße aus Köln, 10 €"_qs).toUtf8()
      << u"looks like UTF-8 shown in the code page windows-1252"_qs;
}

// Texts long enough for the evidence bound still get their hint; the
// current key is a session key, except where the hint is another key.
void DecryptNoticeTest::evidenceKeepsTrueHints() {
  QFETCH(QByteArray, settings);
  QFETCH(QByteArray, letterKey);
  QFETCH(QByteArray, plain);
  QFETCH(QString, hint);
  if (!settings.isEmpty()) sandbox_.WriteUserFile(settings);
  SetSessionKey(hint.startsWith(QLatin1String("Under the code page")) || hint.contains(QLatin1String("looks like"))
                    ? letterKey
                    : QByteArray("wrongkey"));
  const CommandResult result = DecryptLetters(CipherLetters(plain, letterKey.constData()));
  QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
  QVERIFY2(result.notice.contains(hint), qPrintable(result.notice));
}

// The wording rules, language by language: positions as line and column,
// the lower-case letters that cipher text is written in, and short notices.
struct LanguageWording {
  const char* name;
  QLocale::Language language;
  QString position;   // "line %1, column %2" as a regular expression
  QString lowerCase;  // "lower-case letters a to p"
};

static const LanguageWording kLanguages[] = {
    {"en", QLocale::English, u"line %1, column %2"_qs, u"lower-case letters a to p"_qs},
    {"de", QLocale::German, u"Zeile %1, Spalte %2"_qs, u"Kleinbuchstaben a bis p"_qs},
    {"fr", QLocale::French, u"ligne %1, colonne %2"_qs, u"lettres minuscules a à p"_qs},
    {"es", QLocale::Spanish, u"línea %1, columna %2"_qs, u"letras minúsculas de la a a la p"_qs},
};

void DecryptNoticeTest::wordingInEveryLanguage_data() {
  QTest::addColumn<int>("language");  // in kLanguages
  QTest::addColumn<QByteArray>("settings");
  QTest::addColumn<QByteArray>("sessionKey");
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("line");  // of the position named; empty: any, or none for the mojibake
  QTest::addColumn<QString>("column");
  const QString hello = CipherLetters("Hello, world.");
  const QByteArray windows1252 = "Le caf\xe9 cr\xe8me co\xfbte 3 \x80 \xe0 la gare, d\xe8s l'aube.";
  const QString german = u"Grüße aus Köln, München und Zürich, à bientôt!"_qs;
  for (int language = 0; language < int(std::size(kLanguages)); ++language) {
    const auto row = [&](const char* name) -> QTestData& {
      return QTest::addRow("%s: %s", kLanguages[language].name, name);
    };
    row("upper-case letters") << language << QByteArray() << QByteArray() << hello.toUpper() << u"1"_qs << u"1"_qs;
    row("quote marks on line 2") << language << QByteArray() << QByteArray()
                                 << hello.left(8) + u"\u2029> "_qs + hello.mid(8) << u"2"_qs << u"1"_qs;
    row("odd letters") << language << QByteArray() << QByteArray() << Wrapped(hello + u"p"_qs, 10, u"\u2029"_qs)
                       << u"3"_qs << u"7"_qs;
    row("damage") << language << QByteArray() << QByteArray() << CipherLetters("line one\r\nline two\x07") << u"2"_qs
                  << u"9"_qs;
    row("code page hint") << language << QByteArray() << QByteArray() << CipherLetters(windows1252) << u"1"_qs
                          << u"7"_qs;
    row("key hint") << language << QByteArray() << QByteArray("sesame") << CipherLetters("Hello, world.\r\n")
                    << QString() << QString();
    row("the key in use doubted") << language << QByteArray("CipherKey=mysecret\n") << QByteArray()
                                  << CipherLetters("Hello, world.\r\n", "nobody") << QString() << QString();
    row("too short") << language << QByteArray() << QByteArray() << CipherLetters("caf\xe9") << u"1"_qs << u"4"_qs;
    row("UTF-8 shown in windows-1252") << language << QByteArray("CodePage=windows-1252\n") << QByteArray()
                                       << CipherLetters(german.toUtf8()) << u"-"_qs << u"-"_qs;
  }
}

void DecryptNoticeTest::wordingInEveryLanguage() {
  QFETCH(int, language);
  QFETCH(QByteArray, settings);
  QFETCH(QByteArray, sessionKey);
  QFETCH(QString, box);
  QFETCH(QString, line);
  QFETCH(QString, column);
  const LanguageWording& wording = kLanguages[language];
  QLocale::setDefault(QLocale(wording.language));
  UseUserLanguage(QLocale(wording.language));
  if (!settings.isEmpty()) sandbox_.WriteUserFile(settings);
  if (!sessionKey.isEmpty()) SetSessionKey(sessionKey);

  const CommandResult result = DecryptLetters(box);
  QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
  const QString& notice = result.notice;
  QVERIFY(!notice.isEmpty());
  // Positions: the line and the column within it, never a number from the start of the text.
  const QRegularExpression anyPosition(wording.position.arg(u"\\d+"_qs, u"\\d[\\d.,\u00a0]*"_qs));
  if (line == u"-"_qs) {
    QVERIFY2(!notice.contains(anyPosition), qPrintable(notice));
  } else if (line.isEmpty()) {
    QVERIFY2(notice.contains(anyPosition), qPrintable(notice));
  } else {
    QVERIFY2(notice.contains(wording.position.arg(line, column)), qPrintable(notice));
  }
  if (box.front().isUpper()) QVERIFY2(notice.contains(wording.lowerCase), qPrintable(notice));
  // Short: the main sentence, at most one of cause and one of what to do.
  static const QRegularExpression sentenceEnd(u"[.!?](\\s|$)"_qs);
  QVERIFY2(notice.count(sentenceEnd) <= 3, qPrintable(notice));
  const QStringList tokens = notice.split(QRegularExpression(u"\\s+"_qs), Qt::SkipEmptyParts);
  static const QRegularExpression wordCharacter(u"\\w"_qs);
  const auto words =
      std::count_if(tokens.begin(), tokens.end(), [](const QString& token) { return token.contains(wordCharacter); });
  QVERIFY2(words <= 50, qPrintable(u"%1 words: %2"_qs.arg(QString::number(words), notice)));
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
    QCOMPARE(check.Notice(), whole.notice);
    cipher::WipeKeyMaterial();
  }
}

QTEST_GUILESS_MAIN(DecryptNoticeTest)
#include "decrypt_notice_test.moc"
