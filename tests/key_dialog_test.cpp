// The key dialog, offscreen, against a real Secret Service (see
// keyring_session.sh) and on a bus without one: its live checks, OK, Enter
// and Escape, where the key in use comes from, Forget, and what it writes.
#include "key_dialog.h"

#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "cipher/cipher.h"
#include "commands.h"
#include "key_source.h"
#include "secret_service_session.h"
#include "settings_sandbox.h"
#include "text_conversion.h"

// The tests never ask the program which key it used. They encrypt this one text and compare the
// letters, so the text must be the same on both sides of the comparison: in LettersUnder and in
// KeyUsedByCrypt.
static const QString kFixedText = QStringLiteral("a fixed text");

// Calls the cipher directly, past the settings, the session and the keyring, so the letters depend
// on `key` alone. The result is left in cipher::ResultText, outside this function, and is copied
// into a QString before returning, so that a later encryption cannot change what the caller holds.
static QString LettersUnder(const QByteArray& key) {
  const QByteArray plain = kFixedText.toUtf8();
  cipher::EncryptText(key.constData(), plain.constData(), static_cast<std::int32_t>(plain.size()));
  return QString::fromLatin1(cipher::ResultText);
}

// The key a Crypt of the fixed text used, found among `candidates` by its
// letters; a refusal gives its message instead.
static QString KeyUsedByCrypt(const QList<QByteArray>& candidates) {
  // CryptText is given no key, so it has to find one itself as it would for a user. That choice is
  // what the callers are testing.
  const CommandResult result = CryptText(kFixedText);
  if (!result.error.isEmpty()) return QStringLiteral("refused: ") + result.error;
  for (const QByteArray& key : candidates) {
    // Latin-1 turns each byte into one character, so a key with bytes above 0x7F comes back
    // comparable: byte 0xE9 returns as the character U+00E9.
    if (result.text == LettersUnder(key)) return QString::fromLatin1(key);
  }
  return QStringLiteral("an unknown key");
}

// The dialog's parts, by the names it gives them.
struct DialogParts {
  // The pointers belong to the dialog and are valid only while it lives. findChild gives null for
  // a name that is not there, so renaming a widget in the dialog breaks the tests here. The button
  // box is found by its type alone, which relies on the dialog having just one.
  explicit DialogParts(KeyDialog& dialog)
      : key(dialog.findChild<QLineEdit*>(QStringLiteral("KeyField"))),
        showKey(dialog.findChild<QAction*>(QStringLiteral("ShowKey"))),
        keyCount(dialog.findChild<QLabel*>(QStringLiteral("KeyCount"))),
        codePage(dialog.findChild<QComboBox*>(QStringLiteral("CodePage"))),
        codePageProblem(dialog.findChild<QLabel*>(QStringLiteral("CodePageProblem"))),
        remember(dialog.findChild<QCheckBox*>(QStringLiteral("Remember"))),
        rememberNote(dialog.findChild<QLabel*>(QStringLiteral("RememberNote"))),
        keySource(dialog.findChild<QLabel*>(QStringLiteral("KeySource"))),
        forget(dialog.findChild<QPushButton*>(QStringLiteral("Forget"))),
        ok(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)) {}
  QLineEdit* key;
  QAction* showKey;
  QLabel* keyCount;
  QComboBox* codePage;
  QLabel* codePageProblem;
  QCheckBox* remember;
  QLabel* rememberNote;
  QLabel* keySource;
  QPushButton* forget;
  QPushButton* ok;
};

// Shows a fresh dialog and waits until it takes the keyboard.
static std::unique_ptr<KeyDialog> OpenDialog() {
  // Uses show() and not exec(), so control returns to the test, which can then press keys and look
  // at the parts while the dialog is open.
  auto dialog = std::make_unique<KeyDialog>();
  dialog->show();
  // A dialog that stays inactive gives only a warning here. Tests that depend on the focus then
  // fail at their own checks.
  if (!QTest::qWaitForWindowActive(dialog.get())) qWarning("the key dialog did not become active");
  return dialog;
}

// Types `key` into the key field and presses Enter, as a user would (an
// input method puts in what a keyboard cannot type).
static void EnterKey(KeyDialog& dialog, const QString& key) {
  DialogParts parts(dialog);
  for (const QChar character : key) {
    // keyClick takes a plain char, so only ASCII is typed as key presses. For “zebrafincé” that
    // makes nine key clicks and one insert for the last character.
    if (character.unicode() < 0x80) {
      QTest::keyClick(parts.key, character.toLatin1());
    } else {
      parts.key->insert(character);
    }
  }
  QTest::keyClick(parts.key, Qt::Key_Return);
}

// Runs `action` and answers the confirmation it shows by pressing the
// button labelled `answer`; returns the confirmation's whole text.
static QString ConfirmationAnsweredBy(const QString& answer, const std::function<void()>& action) {
  QString text;
  QTimer watcher;
  // A modal box runs its own event loop inside `action`, so nothing after the call to `action`
  // could answer it. The timer fires within that loop and presses the button from there. Until the
  // box is up, activeModalWidget() gives no message box and the tick does nothing.
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    text = box->text() + QLatin1Char(' ') + box->informativeText();
    for (QAbstractButton* button : box->buttons()) {
      // Button labels may carry an ampersand for their shortcut, so “&Forget” has to match
      // “Forget”. If no button matches, nothing closes the box and `action` does not return, so
      // `answer` must be exactly a label the box shows.
      if (button->text().remove(QLatin1Char('&')) == answer) button->click();
    }
  });
  watcher.start(10);
  action();
  // Empty if `action` returned without a message box having been seen.
  return text;
}

class KeyDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void liveCheckOfKeyAndCodePage_data();
  void liveCheckOfKeyAndCodePage();
  void opensReadyForTheKeyAndShowsItOnRequest();
  void escapeChangesNothing();
  void sourceOfTheKeyInUse_data();
  void sourceOfTheKeyInUse();
  void rememberedKeyLivesOnlyInTheKeyring();
  void sessionKeyWhenNotRemembered();
  void rememberingRemovesTheClearTextKeyLine();
  void changedCodePageIsWrittenAndShapesTheKey();
  void forgetNeedsConfirmationAndSaysWhatFollows();

 private:
  // One sandbox serves all tests of this class, so what one test writes would still be there for
  // the next. init() puts it back before each test function and each data row.
  SettingsSandbox sandbox_;
};

// Clears each place a key can come from except the delivered defaults, which are switched on again
// because a data row may have switched them off. A test that sets nothing therefore starts with
// the delivered key in use.
void KeyDialogTest::init() {
  sandbox_.RemoveUserFile();
  sandbox_.UseDeliveredDefaults(true);
  ClearSessionKey();
  QCOMPARE(ForgetRememberedKey(), QString());
}

// Runs after a failed test too, so a session key set before the failure does not outlive it.
void KeyDialogTest::cleanup() { ClearSessionKey(); }

void KeyDialogTest::liveCheckOfKeyAndCodePage_data() {
  QTest::addColumn<QString>("key");
  QTest::addColumn<QString>("codePage");
  QTest::addColumn<QString>("shown");  // a part of the line under the key, or of the code page's problem
  QTest::addColumn<bool>("okEnabled");
  QTest::newRow("seven bytes") << "sesame7"
                               << "UTF-8"
                               << "7 of 10 bytes in UTF-8" << true;
  // In UTF-8 the é takes two bytes, so nine letters and the é make 11 bytes, one over the limit of
  // 10. The next row has the same text in windows-1252, where é is one byte and the key just fits.
  QTest::newRow("ten characters, eleven bytes") << QStringLiteral("zebrafincé") << "UTF-8"
                                                << "The key is 11 bytes long in the code page UTF-8" << false;
  QTest::newRow("the same in windows-1252") << QStringLiteral("zebrafincé") << "windows-1252"
                                            << "10 of 10 bytes in windows-1252" << true;
  QTest::newRow("empty") << ""
                         << "UTF-8"
                         << "The key is empty" << false;
  // The key is five characters long with the zero in the middle. LettersUnder shows why that
  // matters: the cipher gets the key as a pointer without a length, so a zero inside it could not
  // be told from its end.
  QTest::newRow("a zero character") << QStringLiteral("ab%1cd").arg(QChar(0)) << "UTF-8"
                                    << "The key holds a zero character" << false;
  QTest::newRow("not in the code page") << QStringLiteral("Ωmega") << "windows-1252"
                                        << "code page windows-1252 cannot hold" << false;
  QTest::newRow("unknown code page") << "sesame7"
                                     << "nonesuch-42"
                                     << "“nonesuch-42” is not a code page known here" << false;
  // UTF-16 writes an ASCII letter as two bytes, so it is refused although the name is known and
  // the key itself is short.
  QTest::newRow("code page without ASCII letters") << "sesame7"
                                                   << "UTF-16"
                                                   << "does not write the letters a to p" << false;
}

void KeyDialogTest::liveCheckOfKeyAndCodePage() {
  QFETCH(QString, key);
  QFETCH(QString, codePage);
  QFETCH(QString, shown);
  QFETCH(bool, okEnabled);
  KeyDialog dialog;
  DialogParts parts(dialog);
  // An empty key leaves OK disabled, so each row starts from a key that serves. A disabled OK
  // afterwards is then the work of the row's own values and not left over from the start.
  parts.key->setText(QStringLiteral("x"));
  QVERIFY(parts.ok->isEnabled());
  parts.codePage->setEditText(codePage);
  parts.key->setText(key);
  // A complaint may stand in either label, depending on whether the key or the code page is at
  // fault, so both are searched as one text.
  const QString lines = parts.keyCount->text() + QLatin1Char('\n') + parts.codePageProblem->text();
  QVERIFY2(lines.contains(shown), qPrintable(lines));
  QCOMPARE(parts.ok->isEnabled(), okEnabled);
  // The length check is needed for the empty row: every string contains the empty string, so the
  // test would fail there without a key being shown. For “sesame7” the part looked for is “sesa”.
  if (key.size() > 3) QVERIFY2(!lines.contains(key.left(4)), qPrintable(lines));  // never the key itself
  // Back to a code page that serves: the count follows at once.
  parts.codePage->setEditText(QStringLiteral("windows-1252"));
  parts.key->setText(QStringLiteral("abc"));
  QCOMPARE(parts.keyCount->text(), QStringLiteral("3 of 10 bytes in windows-1252"));
  QVERIFY(parts.ok->isEnabled());
}

void KeyDialogTest::opensReadyForTheKeyAndShowsItOnRequest() {
  const auto dialog = OpenDialog();
  DialogParts parts(*dialog);
  // Qt reports a focus widget only for an active window, which is why this test goes through
  // OpenDialog and does not just construct the dialog.
  QCOMPARE(QApplication::focusWidget(), parts.key);
  QVERIFY(parts.ok->isDefault());
  QVERIFY(!parts.ok->isEnabled());  // an empty key cannot serve
  QCOMPARE(parts.key->echoMode(), QLineEdit::Password);
  parts.showKey->trigger();
  QCOMPARE(parts.key->echoMode(), QLineEdit::Normal);
  parts.showKey->trigger();
  QCOMPARE(parts.key->echoMode(), QLineEdit::Password);

  const QStringList codePages = KeyDialog::CommonCodePages();
  QCOMPARE(codePages.value(0), QStringLiteral("UTF-8"));
  for (const char* name : {"windows-1252", "windows-1251", "ISO-8859-15", "KOI8-R", "Shift_JIS", "GBK", "Big5"}) {
    QVERIFY2(codePages.contains(QString::fromLatin1(name)), name);
  }
  // Each code page offered in the list must pass the same check that a typed name does, so
  // choosing from the list cannot lead to a refusal of the code page.
  for (const QString& name : codePages) QVERIFY2(CodePageProblem(name).isEmpty(), qPrintable(name));
  QCOMPARE(parts.codePage->count(), codePages.size());
  QCOMPARE(parts.codePage->currentText(), QStringLiteral("UTF-8"));

  // Enter with a key that cannot serve does nothing.
  QTest::keyClick(parts.key, Qt::Key_Return);
  QVERIFY(dialog->isVisible());
}

void KeyDialogTest::escapeChangesNothing() {
  sandbox_.WriteUserFile("CipherKey=userfile03\n");
  // Taken before the dialog opens, so the later comparison covers the whole file byte for byte,
  // the code page changed below included.
  const QByteArray userFile = sandbox_.UserFileContents();
  const auto dialog = OpenDialog();
  DialogParts parts(*dialog);
  QTest::keyClicks(parts.key, QStringLiteral("typedkey"));
  parts.codePage->setEditText(QStringLiteral("windows-1252"));
  QTest::keyClick(parts.key, Qt::Key_Escape);
  QVERIFY(!dialog->isVisible());
  QCOMPARE(dialog->result(), int(QDialog::Rejected));
  QVERIFY(!HasSessionKey());
  // kNoKey is the answer of a keyring that holds no entry, so the typed key was not stored there
  // either.
  QCOMPARE(ReadRememberedKey().answer, KeyringAnswer::kNoKey);
  QCOMPARE(sandbox_.UserFileContents(), userFile);
  QCOMPARE(KeyUsedByCrypt({"userfile03"}), QStringLiteral("userfile03"));
}

// The rows give the order in which keys are chosen: session, keyring, user file, delivered
// defaults. The first rows also fill the sources further down, so they show which one wins. Forget
// is enabled only where a session or a keyring key exists, since it does not touch keys in files.
void KeyDialogTest::sourceOfTheKeyInUse_data() {
  QTest::addColumn<QByteArray>("sessionKey");
  QTest::addColumn<QByteArray>("rememberedKey");
  QTest::addColumn<QByteArray>("userFile");
  QTest::addColumn<bool>("deliveredDefaults");
  QTest::addColumn<QString>("shown");
  QTest::addColumn<bool>("namesUserFile");
  QTest::addColumn<bool>("forgetEnabled");
  QTest::newRow("session") << QByteArray("session01") << QByteArray("keyring02") << QByteArray("CipherKey=u\n") << true
                           << "Key in use: set for this session" << false << true;
  QTest::newRow("keyring") << QByteArray() << QByteArray("keyring02") << QByteArray("CipherKey=u\n") << true
                           << "Key in use: remembered in the keyring" << false << true;
  QTest::newRow("user file") << QByteArray() << QByteArray() << QByteArray("CipherKey=u\n") << true
                             << "Key in use: your settings file, " << true << false;
  QTest::newRow("delivered defaults")
      << QByteArray() << QByteArray() << QByteArray("CodePage=UTF-8\n") << true
      << "Key in use: the delivered default key, which is the same in every installation" << false << false;
  QTest::newRow("none") << QByteArray() << QByteArray() << QByteArray() << false << "No key is set" << true << false;
  // The semicolon in the value makes the settings file unusable, and then even the session key
  // cannot serve. Forget stays enabled because that session key is still set.
  QTest::newRow("broken settings file") << QByteArray("session01") << QByteArray() << QByteArray("CipherKey=a;b\n")
                                        << true << "No key can be used now. " << true << true;
}

void KeyDialogTest::sourceOfTheKeyInUse() {
  QFETCH(QByteArray, sessionKey);
  QFETCH(QByteArray, rememberedKey);
  QFETCH(QByteArray, userFile);
  QFETCH(bool, deliveredDefaults);
  QFETCH(QString, shown);
  QFETCH(bool, namesUserFile);
  QFETCH(bool, forgetEnabled);
  if (!sessionKey.isEmpty()) SetSessionKey(sessionKey);
  if (!rememberedKey.isEmpty()) QCOMPARE(RememberKey(rememberedKey), QString());
  if (!userFile.isEmpty()) sandbox_.WriteUserFile(userFile);
  // All sources have to be in place before the dialog is constructed, because the text is read
  // from it straight away with no further event.
  sandbox_.UseDeliveredDefaults(deliveredDefaults);
  KeyDialog dialog;
  DialogParts parts(dialog);
  const QString text = parts.keySource->text();
  QVERIFY2(text.contains(shown), qPrintable(text));
  QCOMPARE(text.contains(QDir::toNativeSeparators(sandbox_.UserFile())), namesUserFile);
  QCOMPARE(parts.forget->isEnabled(), forgetEnabled);
}

// Remember, read back at the next click and after a restart, changed from
// outside the program, forgotten; and never in a file in clear text.
void KeyDialogTest::rememberedKeyLivesOnlyInTheKeyring() {
  const QByteArray typed("sesame7");
  {
    // The inner block destroys this dialog before the checks, so what they find was kept by the
    // program or the keyring and not by an open dialog.
    const auto dialog = OpenDialog();
    DialogParts parts(*dialog);
    QVERIFY(parts.remember->isEnabled() && parts.remember->isChecked());
    EnterKey(*dialog, QString::fromLatin1(typed));
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
  }
  QVERIFY(!HasSessionKey());
  QCOMPARE(KeyUsedByCrypt({typed}), QString::fromLatin1(typed));
  QCOMPARE(ReadRememberedKey().key, typed);  // as the next start finds it
  // The keyring entry holds the key in base64, as the store below shows, so a file is searched for
  // that form as well as for the plain one.
  QCOMPARE(FilesHoldingAnyOf({typed, typed.toBase64()}), QStringList());
  QVERIFY(!QFileInfo::exists(sandbox_.UserFile()));

  // Replaces the entry behind the program's back. The next Crypt must use the new key, so the
  // program may not go on using a copy of the one it stored itself.
  StoreWithSecretTool(QByteArray("outside8").toBase64(), QStringLiteral("base64"));
  QCOMPARE(KeyUsedByCrypt({typed, "outside8"}), QStringLiteral("outside8"));

  const auto dialog = OpenDialog();
  DialogParts parts(*dialog);
  QVERIFY(parts.keySource->text().contains(QStringLiteral("remembered in the keyring")));
  ConfirmationAnsweredBy(QStringLiteral("Forget"), [&] { parts.forget->click(); });
  QCOMPARE(ReadRememberedKey().answer, KeyringAnswer::kNoKey);
  // The same dialog is still open, so its source line and its Forget button must follow the
  // removal at once.
  QVERIFY2(parts.keySource->text().contains(QStringLiteral("the delivered default key")),
           qPrintable(parts.keySource->text()));
  QVERIFY(!parts.forget->isEnabled());
  QCOMPARE(KeyUsedByCrypt({typed, "outside8", "zebrafinch"}), QStringLiteral("zebrafinch"));
}

void KeyDialogTest::sessionKeyWhenNotRemembered() {
  const auto dialog = OpenDialog();
  DialogParts parts(*dialog);
  parts.remember->setChecked(false);
  QVERIFY2(parts.rememberNote->text().contains(QStringLiteral("until the window closes")),
           qPrintable(parts.rememberNote->text()));
  EnterKey(*dialog, QStringLiteral("session01"));
  QCOMPARE(dialog->result(), int(QDialog::Accepted));
  QVERIFY(HasSessionKey());
  QCOMPARE(ReadRememberedKey().answer, KeyringAnswer::kNoKey);
  QCOMPARE(KeyUsedByCrypt({"session01"}), QStringLiteral("session01"));
  QVERIFY(!QFileInfo::exists(sandbox_.UserFile()));
  // The session key lives in memory only, so no file may hold it, the settings file or another.
  QCOMPARE(FilesHoldingAnyOf({"session01"}), QStringList());
}

void KeyDialogTest::rememberingRemovesTheClearTextKeyLine() {
  const QByteArray before = "; my settings\r\n[General]\r\nCodePage=UTF-8\r\nCipherKey=userfile03\r\nOther=kept\r\n";
  sandbox_.WriteUserFile(before);
  const auto dialog = OpenDialog();
  DialogParts parts(*dialog);
  QVERIFY2(parts.rememberNote->text().contains(QDir::toNativeSeparators(sandbox_.UserFile())) &&
               parts.rememberNote->text().contains(QStringLiteral("line 4")),
           qPrintable(parts.rememberNote->text()));
  EnterKey(*dialog, QStringLiteral("keyring02"));
  // Only the key's line goes, together with its line end. Everything else must stay byte for byte.
  QCOMPARE(sandbox_.UserFileContents(), QByteArray(before).replace("CipherKey=userfile03\r\n", ""));
  QCOMPARE(KeyUsedByCrypt({"keyring02", "userfile03"}), QStringLiteral("keyring02"));
}

void KeyDialogTest::changedCodePageIsWrittenAndShapesTheKey() {
  {
    const auto dialog = OpenDialog();
    DialogParts parts(*dialog);
    parts.remember->setChecked(false);
    EnterKey(*dialog, QStringLiteral("x"));
  }
  QVERIFY(!QFileInfo::exists(sandbox_.UserFile()));  // an unchanged code page is not written

  const auto dialog = OpenDialog();
  DialogParts parts(*dialog);
  parts.remember->setChecked(false);
  parts.codePage->setEditText(QStringLiteral("windows-1252"));
  EnterKey(*dialog, QStringLiteral("zebrafincé"));  // ten bytes in windows-1252
  QCOMPARE(dialog->result(), int(QDialog::Accepted));
  // The whole file is compared, so this also shows that the session key was not written beside the
  // code page.
  QCOMPARE(sandbox_.UserFileContents(), QByteArray("CodePage=windows-1252\n"));
  struct stat status {};
  QCOMPARE(stat(QFile::encodeName(sandbox_.UserFile()).constData(), &status), 0);
  // The mask leaves the permission bits and drops the file type. 0600 lets only the owner read and
  // write the file.
  QCOMPARE(status.st_mode & 0777, 0600u);
  // The key must have been converted with the code page just chosen: é as the single byte 0xE9. In
  // UTF-8 it would be two bytes and the key too long.
  QCOMPARE(KeyUsedByCrypt({"zebrafinc\xe9"}), QStringLiteral("zebrafinc\xe9"));
}

void KeyDialogTest::forgetNeedsConfirmationAndSaysWhatFollows() {
  sandbox_.WriteUserFile("CipherKey=userfile03\n");
  SetSessionKey("session01");
  KeyDialog dialog;
  DialogParts parts(dialog);
  // With no key in the keyring, the user file is next in line after the session key, so the
  // confirmation has to name that file as what follows.
  const QString cancelled = ConfirmationAnsweredBy(QStringLiteral("Cancel"), [&] { parts.forget->click(); });
  QVERIFY2(
      cancelled.contains(
          QStringLiteral("the key in your settings file, %1").arg(QDir::toNativeSeparators(sandbox_.UserFile()))) &&
          cancelled.contains(QStringLiteral("cannot be brought back")),
      qPrintable(cancelled));
  // Cancel must leave the key alone. The second round below needs it still set, or there would be
  // nothing to forget.
  QVERIFY(HasSessionKey());

  ConfirmationAnsweredBy(QStringLiteral("Forget"), [&] { parts.forget->click(); });
  QVERIFY(!HasSessionKey());
  QVERIFY2(parts.keySource->text().contains(QStringLiteral("your settings file")), qPrintable(parts.keySource->text()));
  QCOMPARE(KeyUsedByCrypt({"session01", "userfile03"}), QStringLiteral("userfile03"));
}

// Without a Secret Service the key can serve this session only, and nothing
// of it reaches a file.
class KeyDialogWithoutServiceTest : public QObject {
  Q_OBJECT

 private slots:
  void rememberingIsOffAndSaysWhy();

 private:
  SettingsSandbox sandbox_;
};

// This class has no init(), so the test clears the user file itself, and its last step, Forget,
// takes the session key away again.
void KeyDialogWithoutServiceTest::rememberingIsOffAndSaysWhy() {
  sandbox_.RemoveUserFile();
  const auto dialog = OpenDialog();
  DialogParts parts(*dialog);
  QVERIFY(!parts.remember->isEnabled());
  QVERIFY(!parts.remember->isChecked());
  // The note has to name the missing service and also say what happens to the key instead, since
  // the check box cannot be ticked.
  const QString note = parts.rememberNote->text();
  QVERIFY2(note.contains(QStringLiteral("org.freedesktop.secrets")) &&
               note.contains(QStringLiteral("kept until the window closes")),
           qPrintable(note));
  QVERIFY(parts.keySource->text().contains(QStringLiteral("the delivered default key")));
  QVERIFY(!parts.forget->isEnabled());

  // Remember is off and cannot be turned on, so Enter takes the path of the session key and the
  // dialog is still accepted.
  EnterKey(*dialog, QStringLiteral("session01"));
  QCOMPARE(dialog->result(), int(QDialog::Accepted));
  QCOMPARE(KeyUsedByCrypt({"session01"}), QStringLiteral("session01"));
  QVERIFY(!QFileInfo::exists(sandbox_.UserFile()));
  QCOMPARE(FilesHoldingAnyOf({"session01", QByteArray("session01").toBase64()}), QStringList());

  // A second dialog finds the key although it was entered in the first, because the session key is
  // kept outside the dialogs.
  KeyDialog again;
  DialogParts partsAgain(again);
  QVERIFY(partsAgain.keySource->text().contains(QStringLiteral("set for this session")));
  ConfirmationAnsweredBy(QStringLiteral("Forget"), [&] { partsAgain.forget->click(); });
  QVERIFY(!HasSessionKey());
  // With the session key gone and neither a keyring nor a user file, the choice falls through to
  // the delivered default key.
  QCOMPARE(KeyUsedByCrypt({"session01", "zebrafinch"}), QStringLiteral("zebrafinch"));
}

KEYRING_SESSION_TEST_MAIN(KeyDialogTest, KeyDialogWithoutServiceTest)
#include "key_dialog_test.moc"
