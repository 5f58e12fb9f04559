// The key dialog, offscreen, against a real Secret Service (see
// keyring_session.sh) and on a bus without one: its live checks, OK, Enter
// and Escape, where the key in use comes from, Forget, and what it writes.
#include "key_dialog.h"

#include <sys/stat.h>

#include <QAccessible>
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
#include <cmath>
#include <functional>

#include "awaited_commands.h"
#include "cipher/cipher.h"
#include "cipher_letters.h"
#include "commands.h"
#include "event_wait.h"
#include "key_dialog_model.h"
#include "key_dialog_texts.h"
#include "key_source.h"
#include "keyring_record.h"
#include "message_boxes.h"
#include "scoped_environment.h"
#include "secret_service_session.h"
#include "settings_chain.h"
#include "settings_sandbox.h"
#include "text_conversion.h"
#include "user_language.h"

Q_DECLARE_METATYPE(CodePageFault)
Q_DECLARE_METATYPE(KeyCountLine)
Q_DECLARE_METATYPE(KeyProblem)
Q_DECLARE_METATYPE(KeySource)
Q_DECLARE_METATYPE(KeyringAnswer)
Q_DECLARE_METATYPE(Remembered)
Q_DECLARE_METATYPE(RememberLine)
Q_DECLARE_METATYPE(RememberProblem::Kind)
Q_DECLARE_METATYPE(RepeatLine)

// The key a Crypt of the fixed text used, found among `candidates` by its
// letters; a refusal gives its message instead.
static QString KeyUsedByCrypt(const QList<QByteArray>& candidates) {
  const CommandResult result = CryptText(kFixedText);
  if (!result.error.isEmpty()) return QStringLiteral("refused: ") + result.error;
  for (const QByteArray& key : candidates) {
    if (result.text == LettersUnder(key)) return QString::fromLatin1(key);
  }
  return QStringLiteral("an unknown key");
}

// The line "Key in use" for a key from `source` (the session, the keyring
// or the delivered defaults: a source whose line names nothing else).
static QString KeyInUseFrom(KeySource source) {
  CommandKey inUse;
  inUse.source = source;
  return KeyInUseText(inUse);
}

// The model whose state `dialog` shows.
static const KeyDialogModel& ModelOf(const KeyDialog& dialog) { return *dialog.findChild<KeyDialogModel*>(); }

// Why a Crypt of the fixed text refuses, checked to be the message it shows.
static CommandRefusal CryptRefusal() {
  const CommandResult result = CryptText(kFixedText);
  if (!result.refusal) qFatal("Crypt did not refuse");
  if (result.error != CommandRefusalText(*result.refusal)) qFatal("Crypt's message is not its refusal's");
  return *result.refusal;
}

// The dialog's parts, by the names it gives them.
struct DialogParts {
  explicit DialogParts(KeyDialog& dialog)
      : key(dialog.findChild<QLineEdit*>(QStringLiteral("KeyField"))),
        showKey(dialog.findChild<QAction*>(QStringLiteral("ShowKey"))),
        keyCount(dialog.findChild<QLabel*>(QStringLiteral("KeyCount"))),
        repeat(dialog.findChild<QLineEdit*>(QStringLiteral("RepeatField"))),
        repeatNote(dialog.findChild<QLabel*>(QStringLiteral("RepeatNote"))),
        codePage(dialog.findChild<QComboBox*>(QStringLiteral("CodePage"))),
        codePageProblem(dialog.findChild<QLabel*>(QStringLiteral("CodePageProblem"))),
        remember(dialog.findChild<QCheckBox*>(QStringLiteral("Remember"))),
        rememberNote(dialog.findChild<QLabel*>(QStringLiteral("RememberNote"))),
        keySource(dialog.findChild<QLabel*>(QStringLiteral("KeySource"))),
        forget(dialog.findChild<QPushButton*>(QStringLiteral("Forget"))),
        useRemembered(dialog.findChild<QPushButton*>(QStringLiteral("UseRemembered"))),
        settingsChanged(dialog.findChild<QLabel*>(QStringLiteral("SettingsChanged"))),
        ok(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)) {}
  QLineEdit* key;
  QAction* showKey;
  QLabel* keyCount;
  QLineEdit* repeat;
  QLabel* repeatNote;
  QComboBox* codePage;
  QLabel* codePageProblem;
  QCheckBox* remember;
  QLabel* rememberNote;
  QLabel* keySource;
  QPushButton* forget;
  QPushButton* useRemembered;
  QLabel* settingsChanged;
  QPushButton* ok;
};

// The live checks of what `dialog` shows now, as its model makes them.
static InputCheck ShownCheck(KeyDialog& dialog) {
  DialogParts parts(dialog);
  const QString key = parts.key->text();
  const QString repeat = parts.repeat->text();
  return ModelOf(dialog).CheckInput({key, repeat, parts.key->echoMode() == QLineEdit::Normal,
                                     parts.codePage->currentText(), parts.remember->isChecked()});
}

// The line under the key for `count`, with the key's problem and byte count.
static QString KeyCountFor(KeyCountLine count, const QString& codePage, KeyProblem problem = KeyProblem::kNone,
                           qsizetype byteCount = 0) {
  InputCheck check;
  check.count = count;
  check.key.problem = problem;
  check.key.byteCount = byteCount;
  return KeyCountText(check, codePage);
}

// Waits until no key dialog waits for the keyring, the messages shown at
// the end of a wait answered.
static void WaitForKeyDialogs() {
  const bool answered = QTest::qWaitFor(
      [] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
          auto* dialog = qobject_cast<KeyDialog*>(window);
          if (dialog != nullptr && dialog->WaitsForKeyring()) return false;
        }
        return true;
      },
      kEventWaitMs);
  if (!answered) qFatal("a key dialog still waits for the keyring");
  // The layout follows the texts shown at the answer.
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

// Shows a fresh dialog and waits until it takes the keyboard and shows what
// the keyring holds.
static std::unique_ptr<KeyDialog> OpenDialog() {
  auto dialog = std::make_unique<KeyDialog>();
  dialog->show();
  if (!QTest::qWaitForWindowActive(dialog.get(), kEventWaitMs)) qWarning("the key dialog did not become active");
  WaitForKeyDialogs();
  return dialog;
}

// Types `text` into `field`, as a user would (an input method puts in what a
// keyboard cannot type).
static void Type(QLineEdit* field, const QString& text) {
  for (const QChar character : text) {
    if (character.unicode() < 0x80) {
      QTest::keyClick(field, character.toLatin1());
    } else {
      field->insert(character);
    }
  }
}

// Types `key` into the key field and presses Enter, and while the key is
// masked types it once more into the repeat field and presses Enter again.
static void EnterKey(KeyDialog& dialog, const QString& key) {
  DialogParts parts(dialog);
  Type(parts.key, key);
  QTest::keyClick(parts.key, Qt::Key_Return);
  WaitForKeyDialogs();
  WaitForKeyDialogs();
  if (parts.key->echoMode() == QLineEdit::Normal || !dialog.isVisible()) return;
  Type(parts.repeat, key);
  QTest::keyClick(parts.repeat, Qt::Key_Return);
  WaitForKeyDialogs();
  WaitForKeyDialogs();
}

// Runs `action` and answers the confirmation it shows by pressing the
// button labelled `answer`; returns the confirmation's whole text.
static QString ConfirmationAnsweredBy(const QString& answer, const std::function<void()>& action) {
  QString text;
  AnswerMessageBoxes(
      [&](QMessageBox& box) {
        text = WholeText(box);
        ClickButton(box, answer);
      },
      action);
  return text;
}

// Runs `action`, answering every message box it shows with OK; returns the
// boxes' texts, each a warning without an informative text.
static QStringList WarningsShownBy(const std::function<void()>& action) {
  QStringList warnings;
  AnswerMessageBoxes(
      [&](QMessageBox& box) {
        warnings << box.text();
        if (!box.informativeText().isEmpty()) warnings << QStringLiteral("and: ") + box.informativeText();
        QVERIFY(ClickButton(box, QStringLiteral("OK")));
      },
      action);
  return warnings;
}

// What is wrong with the layout of `dialog` as shown: a field or button
// lower than its natural height, a word-wrapped label lower than its text
// needs at its width, or taller when nothing beside it is (the text would
// float off its field), a part outside the dialog or two parts on top of
// each other; empty when nothing is.
static QString LayoutFault(const QWidget& dialog) {
  const auto describe = [](const QWidget* widget) {
    const QRect box = widget->geometry();
    return QStringLiteral("%1 at %2,%3 %4x%5")
        .arg(widget->objectName(), QString::number(box.x()), QString::number(box.y()), QString::number(box.width()),
             QString::number(box.height()));
  };
  QList<QWidget*> shown;
  for (QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isVisible()) shown << child;
  }
  if (shown.size() < 10) return QStringLiteral("only %1 parts shown").arg(shown.size());
  const auto besideAnother = [&](const QWidget* widget) {
    const QRect box = widget->geometry();
    for (const QWidget* other : shown) {
      const QRect span = other->geometry();
      if (other != widget && span.top() <= box.bottom() && box.top() <= span.bottom()) return true;
    }
    return false;
  };
  for (const QWidget* child : shown) {
    const auto* label = qobject_cast<const QLabel*>(child);
    const bool wrapped = label && label->wordWrap();
    const int needed = wrapped ? label->heightForWidth(label->width()) : child->sizeHint().height();
    if (child->height() < needed) return QStringLiteral("%1 needs %2").arg(describe(child), QString::number(needed));
    if (wrapped && child->height() > needed && !besideAnother(child)) {
      return QStringLiteral("%1 needs only %2").arg(describe(child), QString::number(needed));
    }
    if (!dialog.rect().contains(child->geometry())) return describe(child) + QStringLiteral(" is cut off");
  }
  for (qsizetype i = 0; i < shown.size(); ++i) {
    for (qsizetype j = i + 1; j < shown.size(); ++j) {
      if (shown[i]->geometry().intersects(shown[j]->geometry())) {
        return describe(shown[i]) + QStringLiteral(" overlaps ") + describe(shown[j]);
      }
    }
  }
  return {};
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
  void rememberKeepsTheLastChoice();
  void rememberingRemovesTheClearTextKeyLine();
  void rememberSaysWhatTheKeyringTook_data();
  void rememberSaysWhatTheKeyringTook();
  void changedCodePageIsWrittenAndShapesTheKey();
  void forgetNeedsConfirmationAndSaysWhatFollows_data();
  void forgetNeedsConfirmationAndSaysWhatFollows();
  void forgetNamesTheKeysThatGo_data();
  void forgetNamesTheKeysThatGo();
  void useTheRememberedKeyEndsTheSessionKey_data();
  void useTheRememberedKeyEndsTheSessionKey();
  void newKeyIsTypedTwiceWhileMasked_data();
  void newKeyIsTypedTwiceWhileMasked();
  void codePageAloneKeepsTheKey_data();
  void codePageAloneKeepsTheKey();
  void okShowsSettingsChangedMeanwhile_data();
  void okShowsSettingsChangedMeanwhile();
  void okShowsTheKeyringChangedMeanwhile_data();
  void okShowsTheKeyringChangedMeanwhile();
  void fileChangedWhileTheKeyringIsAskedIsNotWritten_data();
  void fileChangedWhileTheKeyringIsAskedIsNotWritten();
  void brokenUserFileIsNamedAndItsClearTextKeyExplained();
  void textsShowAsTheyAre();
  void eyeIsVisibleOnLightAndDarkPalettes_data();
  void eyeIsVisibleOnLightAndDarkPalettes();
  void codePageListIsAnnouncedByName();
  void layoutFitsWhatTheLabelsSay_data();
  void layoutFitsWhatTheLabelsSay();

 private:
  SettingsSandbox sandbox_;
  bool filesUnwritable_ = false;  // the keyring daemon runs with KeyringFiles::kUnwritable
};

void KeyDialogTest::init() {
  sandbox_.RemoveUserFile();
  sandbox_.UseDeliveredDefaults(true);
  ClearSessionKey();
  QCOMPARE(ForgetRememberedKey(), QString());
  SetRememberChoice(true);
}

void KeyDialogTest::cleanup() {
  UseUserLanguage(QLocale(QLocale::English));
  ClearSessionKey();
  if (!filesUnwritable_) return;
  filesUnwritable_ = false;
  StartKeyringDaemon();
  SetDefaultCollection(kLoginCollection);
}

void KeyDialogTest::liveCheckOfKeyAndCodePage_data() {
  QTest::addColumn<QString>("key");
  QTest::addColumn<QString>("codePage");
  QTest::addColumn<KeyCountLine>("count");  // the line under the key
  QTest::addColumn<KeyProblem>("problem");
  QTest::addColumn<qsizetype>("byteCount");
  QTest::addColumn<CodePageFault>("codePageFault");  // other than kNone: its problem shows
  QTest::addColumn<bool>("okEnabled");
  using L = KeyCountLine;
  using P = KeyProblem;
  QTest::newRow("seven bytes") << "sesame7"
                               << "UTF-8" << L::kBytes << P::kNone << qsizetype(7) << CodePageFault::kNone << true;
  QTest::newRow("ten characters, eleven bytes") << QStringLiteral("zebrafincé") << "UTF-8" << L::kProblem << P::kTooLong
                                                << qsizetype(11) << CodePageFault::kNone << false;
  QTest::newRow("the same in windows-1252") << QStringLiteral("zebrafincé") << "windows-1252" << L::kBytes << P::kNone
                                            << qsizetype(10) << CodePageFault::kNone << true;
  QTest::newRow("empty") << ""
                         << "UTF-8" << L::kProblem << P::kEmpty << qsizetype(0) << CodePageFault::kNone << false;
  QTest::newRow("a zero character") << QStringLiteral("ab%1cd").arg(QChar(0)) << "UTF-8" << L::kProblem
                                    << P::kZeroCharacter << qsizetype(5) << CodePageFault::kNone << false;
  QTest::newRow("not in the code page") << QStringLiteral("Ωmega") << "windows-1252" << L::kProblem << P::kNotInCodePage
                                        << qsizetype(0) << CodePageFault::kNone << false;
  QTest::newRow("unknown code page") << "sesame7"
                                     << "nonesuch-42" << L::kAfterCodePage << P::kNone << qsizetype(0)
                                     << CodePageFault::kUnknown << false;
  QTest::newRow("code page without ASCII letters")
      << "sesame7"
      << "UTF-16" << L::kAfterCodePage << P::kNone << qsizetype(0) << CodePageFault::kLettersNotAscii << false;
}

void KeyDialogTest::liveCheckOfKeyAndCodePage() {
  QFETCH(QString, key);
  QFETCH(QString, codePage);
  QFETCH(KeyCountLine, count);
  QFETCH(KeyProblem, problem);
  QFETCH(qsizetype, byteCount);
  QFETCH(CodePageFault, codePageFault);
  QFETCH(bool, okEnabled);
  KeyDialog dialog;
  WaitForKeyDialogs();
  DialogParts parts(dialog);
  parts.showKey->trigger();  // shown, the key needs no repeat
  parts.key->setText(QStringLiteral("x"));
  QVERIFY(parts.ok->isEnabled());
  parts.codePage->setEditText(codePage);
  parts.key->setText(key);
  const InputCheck check = ShownCheck(dialog);
  QCOMPARE(check.count, count);
  QCOMPARE(check.key.problem, problem);
  QCOMPARE(check.key.byteCount, byteCount);
  QCOMPARE(check.codePageFault, codePageFault);
  QCOMPARE(check.codePageProblem, CodePageProblem(codePage));
  QCOMPARE(check.codePageProblem.isEmpty(), codePageFault == CodePageFault::kNone);
  QCOMPARE(parts.keyCount->text(), KeyCountFor(count, codePage, problem, byteCount));
  QCOMPARE(parts.codePageProblem->text(), check.codePageProblem);
  QCOMPARE(parts.codePageProblem->isVisibleTo(&dialog), codePageFault != CodePageFault::kNone);
  QCOMPARE(parts.ok->isEnabled(), okEnabled);
  const QString lines = parts.keyCount->text() + QLatin1Char('\n') + parts.codePageProblem->text();
  if (key.size() > 3) QVERIFY2(!lines.contains(key.left(4)), qPrintable(lines));  // never the key itself
  // Back to a code page that serves: the count follows at once.
  parts.codePage->setEditText(QStringLiteral("windows-1252"));
  parts.key->setText(QStringLiteral("abc"));
  QCOMPARE(ShownCheck(dialog).count, KeyCountLine::kBytes);
  QCOMPARE(parts.keyCount->text(),
           KeyCountFor(KeyCountLine::kBytes, QStringLiteral("windows-1252"), KeyProblem::kNone, 3));
  QVERIFY(parts.ok->isEnabled());
}

void KeyDialogTest::opensReadyForTheKeyAndShowsItOnRequest() {
  const auto dialog = OpenDialog();
  DialogParts parts(*dialog);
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
  for (const QString& name : codePages) QVERIFY2(CodePageProblem(name).isEmpty(), qPrintable(name));
  QCOMPARE(parts.codePage->count(), codePages.size());
  QCOMPARE(parts.codePage->currentText(), QStringLiteral("UTF-8"));

  // Enter with a key that cannot serve does nothing.
  QTest::keyClick(parts.key, Qt::Key_Return);
  WaitForKeyDialogs();
  WaitForKeyDialogs();
  QVERIFY(dialog->isVisible());
}

void KeyDialogTest::escapeChangesNothing() {
  sandbox_.WriteUserFile("CipherKey=userfile03\n");
  const QByteArray userFile = sandbox_.UserFileContents();
  const auto dialog = OpenDialog();
  DialogParts parts(*dialog);
  QTest::keyClicks(parts.key, QStringLiteral("typedkey"));
  parts.codePage->setEditText(QStringLiteral("windows-1252"));
  QTest::keyClick(parts.key, Qt::Key_Escape);
  QVERIFY(!dialog->isVisible());
  QCOMPARE(dialog->result(), int(QDialog::Rejected));
  QVERIFY(!HasSessionKey());
  QCOMPARE(ReadRememberedKey().answer, KeyringAnswer::kNoKey);
  QCOMPARE(sandbox_.UserFileContents(), userFile);
  QCOMPARE(KeyUsedByCrypt({"userfile03"}), QStringLiteral("userfile03"));
}

void KeyDialogTest::sourceOfTheKeyInUse_data() {
  QTest::addColumn<QByteArray>("sessionKey");
  QTest::addColumn<QByteArray>("rememberedKey");
  QTest::addColumn<QByteArray>("userFile");
  QTest::addColumn<bool>("deliveredDefaults");
  QTest::addColumn<KeySource>("source");
  QTest::addColumn<int>("refusal");  // the settings' SettingsRefusal::Kind; -1: they do not refuse
  QTest::addColumn<bool>("namesUserFile");
  QTest::addColumn<bool>("forgetEnabled");
  const int none = -1;
  const int noKey = int(SettingsRefusal::Kind::kNoKey);
  const int file = int(SettingsRefusal::Kind::kFile);
  QTest::newRow("session") << QByteArray("session01") << QByteArray("keyring02") << QByteArray("CipherKey=u\n") << true
                           << KeySource::kSession << none << false << true;
  QTest::newRow("keyring") << QByteArray() << QByteArray("keyring02") << QByteArray("CipherKey=u\n") << true
                           << KeySource::kKeyring << none << false << true;
  QTest::newRow("user file") << QByteArray() << QByteArray() << QByteArray("CipherKey=u\n") << true
                             << KeySource::kUserFile << none << true << false;
  QTest::newRow("delivered defaults") << QByteArray() << QByteArray() << QByteArray("CodePage=UTF-8\n") << true
                                      << KeySource::kDefaults << none << false << false;
  QTest::newRow("none") << QByteArray() << QByteArray() << QByteArray() << false << KeySource::kNone << noKey << true
                        << false;
  QTest::newRow("broken settings file") << QByteArray("session01") << QByteArray() << QByteArray("CipherKey=a;b\n")
                                        << true << KeySource::kNone << file << true << true;
}

void KeyDialogTest::sourceOfTheKeyInUse() {
  QFETCH(QByteArray, sessionKey);
  QFETCH(QByteArray, rememberedKey);
  QFETCH(QByteArray, userFile);
  QFETCH(bool, deliveredDefaults);
  QFETCH(KeySource, source);
  QFETCH(int, refusal);
  QFETCH(bool, namesUserFile);
  QFETCH(bool, forgetEnabled);
  if (!sessionKey.isEmpty()) SetSessionKey(sessionKey);
  if (!rememberedKey.isEmpty()) QCOMPARE(RememberKey(rememberedKey).outcome, Remembered::kYes);
  if (!userFile.isEmpty()) sandbox_.WriteUserFile(userFile);
  sandbox_.UseDeliveredDefaults(deliveredDefaults);
  KeyDialog dialog;
  WaitForKeyDialogs();
  DialogParts parts(dialog);
  const CommandKey& inUse = ModelOf(dialog).KeyInUse();
  QCOMPARE(inUse.source, source);
  QCOMPARE(inUse.settingsRefusal ? int(inUse.settingsRefusal->kind) : -1, refusal);
  const QString shownFile = QDir::toNativeSeparators(sandbox_.UserFile());
  if (inUse.settingsRefusal) {
    const SettingsRefusal& why = *inUse.settingsRefusal;
    QCOMPARE(why.kind == SettingsRefusal::Kind::kFile ? why.file.path : why.path, shownFile);
    QCOMPARE(inUse.error, SettingsRefusalText(why, Audience::kKeyDialog));
  }
  if (source == KeySource::kUserFile) QCOMPARE(inUse.keyFile, shownFile);
  QCOMPARE(parts.keySource->text(), KeyInUseText(inUse));
  QCOMPARE(parts.keySource->text().contains(shownFile), namesUserFile);
  QCOMPARE(parts.forget->isEnabled(), forgetEnabled);
}

// Remember, read back at the next click and after a restart, changed from
// outside the program, forgotten; and never in a file in clear text.
void KeyDialogTest::rememberedKeyLivesOnlyInTheKeyring() {
  const QByteArray typed("sesame7");
  {
    const auto dialog = OpenDialog();
    DialogParts parts(*dialog);
    QVERIFY(parts.remember->isEnabled() && parts.remember->isChecked());
    EnterKey(*dialog, QString::fromLatin1(typed));
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
  }
  QVERIFY(!HasSessionKey());
  QCOMPARE(KeyUsedByCrypt({typed}), QString::fromLatin1(typed));
  QCOMPARE(ReadRememberedKey().key, typed);  // as the next start finds it
  QCOMPARE(FilesHoldingAnyOf({typed, typed.toBase64()}), QStringList());
  QVERIFY(!QFileInfo::exists(sandbox_.UserFile()));

  StoreWithSecretTool(QByteArray("outside8").toBase64(), QStringLiteral("base64"));
  QCOMPARE(KeyUsedByCrypt({typed, "outside8"}), QStringLiteral("outside8"));

  const auto dialog = OpenDialog();
  DialogParts parts(*dialog);
  QCOMPARE(parts.keySource->text(), KeyInUseFrom(KeySource::kKeyring));
  ConfirmationAnsweredBy(QStringLiteral("Forget"), [&] {
    parts.forget->click();
    WaitForKeyDialogs();
    WaitForKeyDialogs();
  });
  QCOMPARE(ReadRememberedKey().answer, KeyringAnswer::kNoKey);
  QCOMPARE(parts.keySource->text(), KeyInUseFrom(KeySource::kDefaults));
  QVERIFY(!parts.forget->isEnabled());
  QCOMPARE(KeyUsedByCrypt({typed, "outside8", "zebrafinch"}), QStringLiteral("zebrafinch"));
}

void KeyDialogTest::sessionKeyWhenNotRemembered() {
  const auto dialog = OpenDialog();
  DialogParts parts(*dialog);
  parts.remember->setChecked(false);
  QCOMPARE(parts.rememberNote->text(), RememberNoteText(RememberLine::kSessionOnly, ModelOf(*dialog)));
  EnterKey(*dialog, QStringLiteral("session01"));
  QCOMPARE(dialog->result(), int(QDialog::Accepted));
  QVERIFY(HasSessionKey());
  QCOMPARE(ReadRememberedKey().answer, KeyringAnswer::kNoKey);
  QCOMPARE(KeyUsedByCrypt({"session01"}), QStringLiteral("session01"));
  QVERIFY(!QFileInfo::exists(sandbox_.UserFile()));
  QCOMPARE(FilesHoldingAnyOf({"session01"}), QStringList());
}

// The box shows the choice of the last OK, in this session and, through the
// record, at the next start; Cancel leaves the choice as it was.
void KeyDialogTest::rememberKeepsTheLastChoice() {
  const QString tickedMark = qEnvironmentVariable("XDG_STATE_HOME") + QStringLiteral("/nibblecrypt/remember-ticked");
  const struct {
    bool tick;
    bool ok;
    bool shownNext;
  } steps[] = {
      {false, true, false}, {false, true, false}, {true, false, false}, {true, true, true}, {false, false, true}};
  for (const auto& step : steps) {
    const auto dialog = OpenDialog();
    DialogParts parts(*dialog);
    parts.remember->setChecked(step.tick);
    if (step.ok) {
      EnterKey(*dialog, QStringLiteral("choice01"));
      QCOMPARE(dialog->result(), int(QDialog::Accepted));
      QCOMPARE(HasSessionKey(), !step.tick);
    } else {
      QTest::keyClick(parts.key, Qt::Key_Escape);
    }
    KeyDialog next;
    WaitForKeyDialogs();
    QCOMPARE(DialogParts(next).remember->isChecked(), step.shownNext);
    QCOMPARE(RememberChoice(), step.shownNext);
    QCOMPARE(QFileInfo::exists(tickedMark), step.shownNext);
  }
}

void KeyDialogTest::rememberingRemovesTheClearTextKeyLine() {
  const QByteArray before = "; my settings\r\n[General]\r\nCodePage=UTF-8\r\nCipherKey=userfile03\r\nOther=kept\r\n";
  sandbox_.WriteUserFile(before);
  const auto dialog = OpenDialog();
  DialogParts parts(*dialog);
  QCOMPARE(ModelOf(*dialog).UserFile().cipherKeyLine, std::optional<int>(4));
  QCOMPARE(parts.rememberNote->text(), RememberNoteText(RememberLine::kFileLineRemoved, ModelOf(*dialog)));
  EnterKey(*dialog, QStringLiteral("keyring02"));
  QCOMPARE(sandbox_.UserFileContents(), QByteArray(before).replace("CipherKey=userfile03\r\n", ""));
  QCOMPARE(KeyUsedByCrypt({"keyring02", "userfile03"}), QStringLiteral("keyring02"));
}

void KeyDialogTest::rememberSaysWhatTheKeyringTook_data() {
  QTest::addColumn<QString>("defaultCollection");
  QTest::addColumn<bool>("taken");  // the keyring takes the key, but an older entry of ours stays
  QTest::addColumn<Remembered>("outcomeOfRemember");
  QTest::addColumn<RememberProblem::Kind>("problem");
  QTest::newRow("the keyring stores nothing")
      << kLoginCollection << false << Remembered::kNo << RememberProblem::Kind::kNotStored;
  QTest::newRow("the key stored, an older entry left")
      << QStringLiteral("/org/freedesktop/secrets/collection/session") << true << Remembered::kWithProblem
      << RememberProblem::Kind::kOlderEntryStays;
}

// A keyring that cannot write its files (see KeyringFiles): the warning
// says whether the key was remembered, and the session key, the code page
// and the record are as the keyring left the key. Taken, the dialog stays
// open on the keyring as it now is, with Forget at hand.
void KeyDialogTest::rememberSaysWhatTheKeyringTook() {
  QFETCH(QString, defaultCollection);
  QFETCH(bool, taken);
  QFETCH(Remembered, outcomeOfRemember);
  QFETCH(RememberProblem::Kind, problem);
  if (taken) StoreWithSecretTool(QByteArray("older1").toBase64(), QStringLiteral("base64"));
  SetDefaultCollection(defaultCollection);
  filesUnwritable_ = true;
  StartKeyringDaemon(KeyringFiles::kUnwritable);
  SetSessionKey("session01");
  const auto dialog = OpenDialog();
  DialogParts parts(*dialog);
  QVERIFY(parts.remember->isEnabled() && parts.remember->isChecked());
  parts.codePage->setEditText(QStringLiteral("windows-1252"));
  const QStringList warnings = WarningsShownBy([&] { EnterKey(*dialog, "keyring02"); });
  // The code page was written, and then put back or kept with the key.
  const ApplyOutcome& outcome = ModelOf(*dialog).LastApplied();
  QCOMPARE(outcome.end, ApplyEnd::kRemembering);
  QCOMPARE(outcome.remembering.outcome, outcomeOfRemember);
  QCOMPARE(outcome.remembering.problem.kind, problem);
  QVERIFY(outcome.codePageWritten && !outcome.changedMeanwhile);
  QVERIFY(!outcome.removalProblem && !outcome.removalSkipped);
  QCOMPARE(warnings, RememberWarnings(outcome, ModelOf(*dialog).CodePageRead()));
  QCOMPARE(warnings.size(), 1);
  QVERIFY(dialog->isVisible());
  QCOMPARE(HasSessionKey(), !taken);
  QCOMPARE(ReadKeyRecord().state, taken ? RecordedKey::kRemembered : RecordedKey::kNone);
  QCOMPARE(sandbox_.UserFileContents(), taken ? QByteArray("CodePage=windows-1252\n") : QByteArray());
  if (!taken) {
    QCOMPARE(KeyUsedByCrypt({"keyring02", "session01"}), QStringLiteral("session01"));
    return;
  }
  const RememberedKey remembered = ReadRememberedKey();
  QCOMPARE(remembered.answer, KeyringAnswer::kUnusable);
  QCOMPARE(remembered.problem.kind, KeyringReadProblem::Kind::kSeveralEntries);
  QCOMPARE(remembered.problem.places.size(), size_t(2));
  QCOMPARE(parts.keySource->text(), KeyInUseText(ReadCommandKey(remembered, Audience::kKeyDialog)));
  QVERIFY(parts.forget->isEnabled());
  const CommandRefusal refused = CryptRefusal();  // two entries: neither is used
  QCOMPARE(refused.kind, CommandRefusal::Kind::kKey);
  QCOMPARE(refused.keyring.kind, KeyRefusal::Kind::kKeyringAnswer);
  QCOMPARE(refused.keyring.answer, KeyringAnswer::kUnusable);
  QCOMPARE(refused.keyring.problem.kind, KeyringReadProblem::Kind::kSeveralEntries);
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
  QCOMPARE(sandbox_.UserFileContents(), QByteArray("CodePage=windows-1252\n"));
  struct stat status {};
  QCOMPARE(stat(QFile::encodeName(sandbox_.UserFile()).constData(), &status), 0);
  QCOMPARE(status.st_mode & 0777, 0600u);
  QCOMPARE(KeyUsedByCrypt({"zebrafinc\xe9"}), QStringLiteral("zebrafinc\xe9"));
}

void KeyDialogTest::forgetNeedsConfirmationAndSaysWhatFollows_data() {
  QTest::addColumn<QByteArray>("userFile");
  QTest::addColumn<QByteArray>("writtenWhileAsked");  // by another program, while the first confirmation is open
  QTest::addColumn<QStringList>("answers");           // the button pressed in each confirmation, in turn
  // The key each confirmation names as the one used afterwards: the user's
  // "file" or the "delivered" defaults'. The first asks Forget's question,
  // the others again since the settings changed.
  QTest::addColumn<QStringList>("named");
  QTest::addColumn<QString>("keyAfter");  // the key Crypt uses afterwards
  const QString inUserFile = QStringLiteral("file");
  const QString delivered = QStringLiteral("delivered");
  QTest::newRow("cancelled") << QByteArray("CipherKey=userfile03\n") << QByteArray() << QStringList{"Cancel"}
                             << QStringList{inUserFile} << "session01";
  QTest::newRow("forgotten") << QByteArray("CipherKey=userfile03\n") << QByteArray() << QStringList{"Forget"}
                             << QStringList{inUserFile} << "userfile03";
  QTest::newRow("a change that keeps the key named") << QByteArray() << QByteArray("CodePage=UTF-8\n")
                                                     << QStringList{"Forget"} << QStringList{delivered} << "zebrafinch";
  QTest::newRow("a key added while asked: asked again")
      << QByteArray() << QByteArray("CipherKey=mine1\n") << QStringList{"Forget", "Forget"}
      << QStringList{delivered, inUserFile} << "mine1";
  QTest::newRow("a key added while asked, then cancelled")
      << QByteArray() << QByteArray("CipherKey=mine1\n") << QStringList{"Forget", "Cancel"}
      << QStringList{delivered, inUserFile} << "session01";
  QTest::newRow("the key removed while asked: asked again")
      << QByteArray("CipherKey=userfile03\n") << QByteArray("CodePage=UTF-8\n") << QStringList{"Forget", "Forget"}
      << QStringList{inUserFile, delivered} << "zebrafinch";
}

// Forget acts only once confirmed, and the confirmation names the key that
// the commands use afterwards, as it is when the answer is given.
void KeyDialogTest::forgetNeedsConfirmationAndSaysWhatFollows() {
  QFETCH(QByteArray, userFile);
  QFETCH(QByteArray, writtenWhileAsked);
  QFETCH(QStringList, answers);
  QFETCH(QStringList, named);
  QFETCH(QString, keyAfter);
  if (!userFile.isEmpty()) sandbox_.WriteUserFile(userFile);
  SetSessionKey("session01");
  KeyDialog dialog;
  WaitForKeyDialogs();
  DialogParts parts(dialog);
  QStringList shown;
  AnswerMessageBoxes(
      [&](QMessageBox& box) {
        shown << WholeText(box);
        if (shown.size() == 1 && !writtenWhileAsked.isEmpty()) sandbox_.WriteUserFile(writtenWhileAsked);
        QVERIFY(ClickButton(box, answers.value(shown.size() - 1, QStringLiteral("Cancel"))));
      },
      [&] {
        parts.forget->click();
        WaitForKeyDialogs();
        WaitForKeyDialogs();
      });
  QCOMPARE(shown.size(), answers.size());
  QCOMPARE(ModelOf(dialog).Keyring().answer, KeyringAnswer::kNoKey);
  for (qsizetype i = 0; i < named.size(); ++i) {
    CommandKey after;
    after.source = named[i] == QLatin1String("file") ? KeySource::kUserFile : KeySource::kDefaults;
    if (after.source == KeySource::kUserFile) after.keyFile = QDir::toNativeSeparators(sandbox_.UserFile());
    const QString question = i == 0 ? ForgetQuestion(true, KeyringAnswer::kNoKey) : ForgetAgainQuestion();
    QCOMPARE(shown[i], question + QLatin1Char(' ') + AfterForgetting(after));
  }
  const bool forgotten = answers.constLast() == QLatin1String("Forget");
  QCOMPARE(HasSessionKey(), !forgotten);
  if (forgotten) {
    const CommandKey after = KeyDialogModel::KeyAfterForgetting();
    QCOMPARE(after.source, keyAfter == QLatin1String("zebrafinch") ? KeySource::kDefaults : KeySource::kUserFile);
    QCOMPARE(parts.keySource->text(), KeyInUseText(after));
  }
  QCOMPARE(KeyUsedByCrypt({"session01", "userfile03", "mine1", "zebrafinch"}), keyAfter);
}

void KeyDialogTest::forgetNamesTheKeysThatGo_data() {
  QTest::addColumn<bool>("sessionKey");
  QTest::addColumn<bool>("rememberedKey");
  QTest::addColumn<bool>("goneFromOutside");  // the entry removed by another program since
  QTest::newRow("the session's key alone") << true << false << false;
  QTest::newRow("the remembered key alone") << false << true << false;
  QTest::newRow("both") << true << true << false;
  QTest::newRow("a remembered key gone from the keyring") << false << true << true;
}

// The confirmation names exactly the keys that exist and go, and the key of
// the file that follows; it is as wide as its texts: the title whole, the
// question on one line, the explanation in a few lines. Both keys go.
void KeyDialogTest::forgetNamesTheKeysThatGo() {
  QFETCH(bool, sessionKey);
  QFETCH(bool, rememberedKey);
  sandbox_.WriteUserFile("CipherKey=userfile03\n");
  QFETCH(bool, goneFromOutside);
  if (rememberedKey) QCOMPARE(RememberKey("keyring01").outcome, Remembered::kYes);
  if (goneFromOutside) {
    QCOMPARE(QProcess::execute(QStringLiteral("secret-tool"),
                               {QStringLiteral("clear"), QStringLiteral("user"), QStringLiteral("CipherKey"),
                                QStringLiteral("server"), QStringLiteral("nibblecrypt")}),
             0);
  }
  if (sessionKey) SetSessionKey("session01");
  KeyDialog dialog;
  WaitForKeyDialogs();
  DialogParts parts(dialog);
  const KeyringAnswer shownAnswer =
      goneFromOutside ? KeyringAnswer::kKeyGone : (rememberedKey ? KeyringAnswer::kKey : KeyringAnswer::kNoKey);
  QCOMPARE(ModelOf(dialog).Keyring().answer, shownAnswer);
  QString question;
  QString fit;
  AnswerMessageBoxes(
      [&](QMessageBox& box) {
        question = box.text();
        const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        const auto* informative = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
        const QFontMetrics metrics(box.font());
        if (label->width() < metrics.horizontalAdvance(box.text())) fit += QStringLiteral("the question wraps; ");
        if (informative->height() > 4 * metrics.lineSpacing()) fit += QStringLiteral("the explanation is narrow; ");
        if (box.width() <
            QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(box.windowTitle()) +
                6 * metrics.height()) {
          fit += QStringLiteral("the title is cut; ");
        }
        QVERIFY(ClickButton(box, QStringLiteral("Forget")));
      },
      [&] {
        parts.forget->click();
        WaitForKeyDialogs();
      });
  QVERIFY2(fit.isEmpty(), qPrintable(fit));
  QCOMPARE(question, ForgetQuestion(sessionKey, shownAnswer));
  QVERIFY(!HasSessionKey());
  QCOMPARE(ReadRememberedKey().answer, KeyringAnswer::kNoKey);
  QCOMPARE(KeyUsedByCrypt({"session01", "keyring01", "userfile03"}), QStringLiteral("userfile03"));
}

void KeyDialogTest::useTheRememberedKeyEndsTheSessionKey_data() {
  QTest::addColumn<bool>("sessionKey");
  QTest::addColumn<bool>("rememberedKey");
  QTest::addColumn<bool>("offered");
  QTest::newRow("a session key hides a remembered one") << true << true << true;
  QTest::newRow("a session key alone") << true << false << false;
  QTest::newRow("a remembered key alone, in use") << false << true << false;
}

// Offered only while a session key hides a remembered one: it ends the
// session key, and the keyring keeps what it holds.
void KeyDialogTest::useTheRememberedKeyEndsTheSessionKey() {
  QFETCH(bool, sessionKey);
  QFETCH(bool, rememberedKey);
  QFETCH(bool, offered);
  if (rememberedKey) QCOMPARE(RememberKey("keyring01").outcome, Remembered::kYes);
  if (sessionKey) SetSessionKey("session01");
  const auto dialog = OpenDialog();
  DialogParts parts(*dialog);
  QCOMPARE(parts.useRemembered->isVisible(), offered);
  if (!offered) return;
  parts.useRemembered->click();
  WaitForKeyDialogs();
  QVERIFY(!HasSessionKey());
  QVERIFY(!parts.useRemembered->isVisible());
  QVERIFY(dialog->isVisible());
  QCOMPARE(parts.keySource->text(), KeyInUseFrom(KeySource::kKeyring));
  QCOMPARE(ReadRememberedKey().key, QByteArray("keyring01"));
  QCOMPARE(KeyUsedByCrypt({"session01", "keyring01"}), QStringLiteral("keyring01"));
}

void KeyDialogTest::newKeyIsTypedTwiceWhileMasked_data() {
  QTest::addColumn<bool>("shown");
  QTest::addColumn<QString>("repeat");  // typed into the repeat field after Enter in the key field
  QTest::addColumn<RepeatLine>("repeatLine");
  QTest::addColumn<bool>("accepted");
  QTest::newRow("masked, repeated") << false << "sesame7" << RepeatLine::kAgree << true;
  QTest::newRow("masked, a typo") << false << "sesane7" << RepeatLine::kDiffer << false;
  QTest::newRow("masked, repeat cut short") << false << "sesame" << RepeatLine::kUnderway << false;
  QTest::newRow("masked, repeat too long") << false << "sesame77" << RepeatLine::kDiffer << false;
  QTest::newRow("shown, typed once") << true << QString() << RepeatLine::kNone << true;
}

// Enter in the key field moves on to an empty repeat field, and is OK once
// both agree; with the key shown it is OK at once.
void KeyDialogTest::newKeyIsTypedTwiceWhileMasked() {
  QFETCH(bool, shown);
  QFETCH(QString, repeat);
  QFETCH(RepeatLine, repeatLine);
  QFETCH(bool, accepted);
  const auto dialog = OpenDialog();
  DialogParts parts(*dialog);
  parts.remember->setChecked(false);
  QCOMPARE(parts.repeat->echoMode(), QLineEdit::Password);
  if (shown) parts.showKey->trigger();
  QCOMPARE(parts.repeat->isVisible(), !shown);
  Type(parts.key, QStringLiteral("sesame7"));
  QCOMPARE(parts.ok->isEnabled(), shown);
  QTest::keyClick(parts.key, Qt::Key_Return);
  WaitForKeyDialogs();
  WaitForKeyDialogs();
  if (!shown) {
    QVERIFY(dialog->isVisible());
    QCOMPARE(QApplication::focusWidget(), parts.repeat);
    Type(parts.repeat, repeat);
    QCOMPARE(ShownCheck(*dialog).repeat, repeatLine);
    QCOMPARE(parts.repeatNote->text(), RepeatText(repeatLine));
    QVERIFY(!parts.repeatNote->text().isEmpty());
    QCOMPARE(parts.ok->isEnabled(), accepted);
    // Enter in either field is OK once both agree, and nothing before.
    QTest::keyClick(parts.key, Qt::Key_Return);
    WaitForKeyDialogs();
    WaitForKeyDialogs();
  }
  QCOMPARE(dialog->isVisible(), !accepted);
  QCOMPARE(KeyUsedByCrypt({"sesame7", "zebrafinch"}), QLatin1String(accepted ? "sesame7" : "zebrafinch"));
  if (!accepted) {  // showing the key lets it serve as typed
    parts.showKey->trigger();
    QVERIFY(!parts.repeat->isVisible());
    QVERIFY(parts.repeat->text().isEmpty());
    QTest::keyClick(parts.key, Qt::Key_Return);
    WaitForKeyDialogs();
    WaitForKeyDialogs();
    QVERIFY(!dialog->isVisible());
    QCOMPARE(KeyUsedByCrypt({"sesame7", "zebrafinch"}), QStringLiteral("sesame7"));
  }
}

void KeyDialogTest::codePageAloneKeepsTheKey_data() {
  QTest::addColumn<QByteArray>("userFile");
  QTest::addColumn<QByteArray>("sessionKey");
  QTest::addColumn<QString>("answer");  // the button pressed in the warning, or empty when none may show
  QTest::addColumn<QByteArray>("userFileAfter");
  QTest::addColumn<QByteArray>("keyAfter");           // the bytes Crypt uses afterwards
  QTest::addColumn<QByteArray>("writtenWhileAsked");  // by another program, while the warning is open
  QTest::newRow("ASCII key in the user's file")
      << QByteArray("CipherKey=userfile03\n") << QByteArray() << QString()
      << QByteArray("CipherKey=userfile03\nCodePage=windows-1252\n") << QByteArray("userfile03") << QByteArray();
  QTest::newRow("the delivered key") << QByteArray() << QByteArray() << QString()
                                     << QByteArray("CodePage=windows-1252\n") << QByteArray("zebrafinch")
                                     << QByteArray();
  QTest::newRow("non-ASCII key, changed")
      << QByteArray("CipherKey=fincé\n") << QByteArray() << "Change the Code Page"
      << QByteArray("CipherKey=fincé\nCodePage=windows-1252\n") << QByteArray("finc\\xe9") << QByteArray();
  QTest::newRow("non-ASCII key, cancelled") << QByteArray("CipherKey=fincé\n") << QByteArray() << "Cancel"
                                            << QByteArray("CipherKey=fincé\n") << QByteArray("fincé") << QByteArray();
  QTest::newRow("a session key keeps its bytes")
      << QByteArray("CipherKey=fincé\n") << QByteArray("sessi\\xc3\\xa9") << QString()
      << QByteArray("CipherKey=fincé\nCodePage=windows-1252\n") << QByteArray("sessi\\xc3\\xa9") << QByteArray();
  // Nothing is applied, the new state is shown, and the next OK acts on it:
  // under ISO-8859-15 the key has the bytes it has under windows-1252, so
  // no warning then.
  QTest::newRow("non-ASCII key, the settings changed while asked")
      << QByteArray("CipherKey=fincé\n") << QByteArray() << "Change the Code Page"
      << QByteArray("CipherKey=fincé\nCodePage=windows-1252\n") << QByteArray("finc\\xe9")
      << QByteArray("CipherKey=fincé\nCodePage=ISO-8859-15\n");
}

// With no key typed, OK changes the code page alone; a key that a file holds
// as non-ASCII text takes other bytes then, which is said before.
void KeyDialogTest::codePageAloneKeepsTheKey() {
  QFETCH(QByteArray, userFile);
  QFETCH(QByteArray, sessionKey);
  QFETCH(QString, answer);
  QFETCH(QByteArray, userFileAfter);
  QFETCH(QByteArray, keyAfter);
  QFETCH(QByteArray, writtenWhileAsked);
  // The table writes bytes in C escapes, readable in a row's name.
  keyAfter = QByteArray::fromPercentEncoding(QByteArray(keyAfter).replace("\\x", "%"));
  sessionKey = QByteArray::fromPercentEncoding(QByteArray(sessionKey).replace("\\x", "%"));
  if (!userFile.isEmpty()) sandbox_.WriteUserFile(userFile);
  if (!sessionKey.isEmpty()) SetSessionKey(sessionKey);
  const auto dialog = OpenDialog();
  DialogParts parts(*dialog);
  QVERIFY(!parts.ok->isEnabled());  // nothing to apply yet
  const QString codePage = QStringLiteral("windows-1252");
  parts.codePage->setEditText(codePage);
  QCOMPARE(ShownCheck(*dialog).count, KeyCountLine::kCodePageAlone);
  QCOMPARE(parts.keyCount->text(), KeyCountFor(KeyCountLine::kCodePageAlone, codePage));
  QVERIFY(parts.ok->isEnabled());
  // The files' key that the new code page gives other bytes: the question names it.
  const std::optional<CommandKey> changed = ModelOf(*dialog).KeyChangedByCodePage(codePage);
  QCOMPARE(changed.has_value(), !answer.isEmpty());
  if (changed) {
    QCOMPARE(changed->source, KeySource::kUserFile);
    QCOMPARE(changed->keyFile, QDir::toNativeSeparators(sandbox_.UserFile()));
    QCOMPARE(changed->codePage, QStringLiteral("UTF-8"));
  }
  QString warning;
  AnswerMessageBoxes(
      [&](QMessageBox& box) {
        warning = WholeText(box);
        if (!writtenWhileAsked.isEmpty()) sandbox_.WriteUserFile(writtenWhileAsked);
        QVERIFY(ClickButton(box, answer));
      },
      [&] {
        QTest::keyClick(parts.key, Qt::Key_Return);
        WaitForKeyDialogs();
        WaitForKeyDialogs();
      });
  if (answer.isEmpty()) {
    QCOMPARE(warning, QString());
  } else {
    const CodePageQuestion question = CodePageQuestionFor(*changed, codePage);
    QCOMPARE(warning, question.text + QLatin1Char(' ') + question.informative);
    QVERIFY2(warning.contains(changed->keyFile), qPrintable(warning));
  }
  if (!writtenWhileAsked.isEmpty()) {
    QVERIFY(dialog->isVisible());
    QCOMPARE(sandbox_.UserFileContents(), writtenWhileAsked);
    QCOMPARE(ModelOf(*dialog).LastApplied().end, ApplyEnd::kSettingsChanged);
    const ChangedMeanwhile& meanwhile = ModelOf(*dialog).Changed();
    QCOMPARE(meanwhile.kind, ChangedMeanwhile::Kind::kSettings);
    QCOMPARE(meanwhile.codePageShown, QStringLiteral("UTF-8"));
    QCOMPARE(meanwhile.codePageNow, QStringLiteral("ISO-8859-15"));
    QVERIFY(parts.settingsChanged->isVisible());
    QCOMPARE(parts.settingsChanged->text(), ChangedMeanwhileText(meanwhile));
    QCOMPARE(parts.codePage->currentText(), codePage);  // the user's choice stays
    QCOMPARE(ConfirmationAnsweredBy(QStringLiteral("none"),
                                    [&] {
                                      QTest::keyClick(parts.key, Qt::Key_Return);
                                      WaitForKeyDialogs();
                                      WaitForKeyDialogs();
                                    }),
             QString());
  }
  QCOMPARE(dialog->isVisible(), answer == QLatin1String("Cancel"));
  QCOMPARE(sandbox_.UserFileContents(), userFileAfter);
  QCOMPARE(HasSessionKey(), !sessionKey.isEmpty());
  QCOMPARE(KeyUsedByCrypt({keyAfter}), QString::fromLatin1(keyAfter));
}

void KeyDialogTest::okShowsSettingsChangedMeanwhile_data() {
  QTest::addColumn<QByteArray>("writtenMeanwhile");
  QTest::addColumn<bool>("codePageChosen");  // the user chose windows-1251 before OK
  QTest::addColumn<QString>("codePageShown");
  QTest::addColumn<QString>("codePageNow");  // the one the settings give now, which the note names where it changed
  QTest::addColumn<RememberLine>("rememberLine");
  QTest::newRow("code page") << QByteArray("CodePage=windows-1252\n") << false << "windows-1252"
                             << "windows-1252" << RememberLine::kNoFileHoldsIt;
  QTest::newRow("code page, the user's choice kept") << QByteArray("CodePage=windows-1252\n") << true << "windows-1251"
                                                     << "windows-1252" << RememberLine::kNoFileHoldsIt;
  QTest::newRow("a clear-text key") << QByteArray("; added\nCipherKey=userfile03\n") << false << "UTF-8"
                                    << "UTF-8" << RememberLine::kFileLineRemoved;
}

// Another window of the program, or an editor, changes the settings while
// the dialog is open: OK shows the new state instead of applying, and the
// next OK applies what is shown.
void KeyDialogTest::okShowsSettingsChangedMeanwhile() {
  QFETCH(QByteArray, writtenMeanwhile);
  QFETCH(bool, codePageChosen);
  QFETCH(QString, codePageShown);
  QFETCH(QString, codePageNow);
  QFETCH(RememberLine, rememberLine);
  const auto dialog = OpenDialog();
  DialogParts parts(*dialog);
  QVERIFY(!parts.settingsChanged->isVisible());
  if (codePageChosen) parts.codePage->setEditText(QStringLiteral("windows-1251"));
  Type(parts.key, QStringLiteral("keyring02"));
  Type(parts.repeat, QStringLiteral("keyring02"));
  sandbox_.WriteUserFile(writtenMeanwhile);
  parts.ok->click();
  WaitForKeyDialogs();
  WaitForKeyDialogs();
  QVERIFY(dialog->isVisible());
  const KeyDialogModel& model = ModelOf(*dialog);
  QCOMPARE(model.Changed().kind, ChangedMeanwhile::Kind::kSettings);
  QCOMPARE(model.Changed().codePageShown, QStringLiteral("UTF-8"));
  QCOMPARE(model.Changed().codePageNow, codePageNow);
  QVERIFY(parts.settingsChanged->isVisible());
  QCOMPARE(parts.settingsChanged->text(), ChangedMeanwhileText(model.Changed()));
  QCOMPARE(parts.codePage->currentText(), codePageShown);
  QCOMPARE(ShownCheck(*dialog).remember, rememberLine);
  QCOMPARE(model.UserFile().cipherKeyLine,
           rememberLine == RememberLine::kFileLineRemoved ? std::optional<int>(2) : std::optional<int>());
  QCOMPARE(parts.rememberNote->text(), RememberNoteText(rememberLine, model));
  QCOMPARE(ReadRememberedKey().answer, KeyringAnswer::kNoKey);
  QCOMPARE(sandbox_.UserFileContents(), writtenMeanwhile);

  parts.ok->click();
  WaitForKeyDialogs();
  WaitForKeyDialogs();
  QVERIFY(!dialog->isVisible());
  QCOMPARE(ReadRememberedKey().key, QByteArray("keyring02"));
  QByteArray expected = QByteArray(writtenMeanwhile).replace("CipherKey=userfile03\n", "");
  if (codePageChosen) expected.replace("windows-1252", "windows-1251");
  QCOMPARE(sandbox_.UserFileContents(), expected);
}

void KeyDialogTest::okShowsTheKeyringChangedMeanwhile_data() {
  QTest::addColumn<QByteArray>("before");     // the remembered key when the dialog opens; empty: none
  QTest::addColumn<QByteArray>("meanwhile");  // what another window remembers; empty: it forgets
  QTest::addColumn<KeyringAnswer>("shown");   // the keyring's answer when the dialog showed it
  QTest::addColumn<KeyringAnswer>("now");     // and at OK
  using A = KeyringAnswer;
  QTest::newRow("replaced") << QByteArray("before01") << QByteArray("other002") << A::kKey << A::kKey;
  QTest::newRow("added") << QByteArray() << QByteArray("other002") << A::kNoKey << A::kKey;
  QTest::newRow("removed") << QByteArray("before01") << QByteArray() << A::kKey << A::kNoKey;
}

// Another window of the program remembers or forgets a key while the dialog
// is open: OK does not overwrite what it did not show, but shows the
// keyring as it is; the next OK applies.
void KeyDialogTest::okShowsTheKeyringChangedMeanwhile() {
  QFETCH(QByteArray, before);
  QFETCH(QByteArray, meanwhile);
  QFETCH(KeyringAnswer, shown);
  QFETCH(KeyringAnswer, now);
  if (!before.isEmpty()) QCOMPARE(RememberKey(before).outcome, Remembered::kYes);
  const auto dialog = OpenDialog();
  DialogParts parts(*dialog);
  QVERIFY(parts.remember->isChecked());
  Type(parts.key, QStringLiteral("keyring02"));
  Type(parts.repeat, QStringLiteral("keyring02"));
  if (meanwhile.isEmpty()) {
    QCOMPARE(ForgetRememberedKey(), QString());
  } else {
    QCOMPARE(RememberKey(meanwhile).outcome, Remembered::kYes);
  }
  parts.ok->click();
  WaitForKeyDialogs();
  QVERIFY(dialog->isVisible());
  const ChangedMeanwhile& changed = ModelOf(*dialog).Changed();
  QCOMPARE(changed.kind, ChangedMeanwhile::Kind::kKeyring);
  QCOMPARE(changed.keyringShown, shown);
  QCOMPARE(changed.keyringNow, now);
  QVERIFY(parts.settingsChanged->isVisible());
  QCOMPARE(parts.settingsChanged->text(), ChangedMeanwhileText(changed));
  QCOMPARE(ReadRememberedKey().key, meanwhile);
  QCOMPARE(parts.key->text(), QStringLiteral("keyring02"));  // what the user typed stays

  parts.ok->click();
  WaitForKeyDialogs();
  QVERIFY(!dialog->isVisible());
  QCOMPARE(ReadRememberedKey().key, QByteArray("keyring02"));
}

void KeyDialogTest::fileChangedWhileTheKeyringIsAskedIsNotWritten_data() {
  QTest::addColumn<bool>("keyringStores");  // false: a keyring that cannot write its files (see KeyringFiles)
  QTest::addColumn<QByteArray>("userFile");
  QTest::addColumn<bool>("codePageChosen");  // the user chose windows-1252 before OK
  QTest::addColumn<QByteArray>("writtenMeanwhile");
  QTest::addColumn<bool>("removalSkipped");  // the clear-text key line was not removed, since the file changed
  QTest::addColumn<QString>("codePageNow");  // the code page the warning names; empty: no warning shows
  QTest::addColumn<QByteArray>("userFileAfterNextOk");  // null: no second OK
  QTest::newRow("not remembered: the code page not put back")
      << false << QByteArray() << true << QByteArray("CodePage=ISO-8859-15\n") << false << "ISO-8859-15"
      << QByteArray();
  QTest::newRow("remembered: a key in clear text written meanwhile stays until the next OK")
      << true << QByteArray("CipherKey=userfile03\n") << false << QByteArray("; mine\nCipherKey=other04\n") << true
      << "UTF-8" << QByteArray("; mine\n");
  QTest::newRow("remembered, nothing to remove: the change stays")
      << true << QByteArray() << true << QByteArray("CodePage=ISO-8859-15\n") << false << QString() << QByteArray();
}

// The keyring may wait on the user (its unlock prompt) while another
// program writes the settings: what OK would write after the keyring's
// answer, putting the code page back or removing a key in clear text, is
// not written then, and the dialog says so and shows the file as it is.
void KeyDialogTest::fileChangedWhileTheKeyringIsAskedIsNotWritten() {
  QFETCH(bool, keyringStores);
  QFETCH(QByteArray, userFile);
  QFETCH(bool, codePageChosen);
  QFETCH(QByteArray, writtenMeanwhile);
  QFETCH(bool, removalSkipped);
  QFETCH(QString, codePageNow);
  QFETCH(QByteArray, userFileAfterNextOk);
  if (!keyringStores) {
    filesUnwritable_ = true;
    StartKeyringDaemon(KeyringFiles::kUnwritable);
  }
  if (!userFile.isEmpty()) sandbox_.WriteUserFile(userFile);
  const auto dialog = OpenDialog();
  DialogParts parts(*dialog);
  QVERIFY(parts.remember->isChecked());
  if (codePageChosen) parts.codePage->setEditText(QStringLiteral("windows-1252"));
  Type(parts.key, QStringLiteral("keyring02"));
  Type(parts.repeat, QStringLiteral("keyring02"));
  const QStringList warnings = WarningsShownBy([&] {
    // OK turns the event loop while it waits for the keyring, first to
    // check that the entry is as shown, then to remember. The other
    // program writes once the dialog has begun to change things: its
    // own code page written, or the keyring's entry made.
    const QByteArray before = sandbox_.UserFileContents();
    QTimer meanwhile;
    connect(&meanwhile, &QTimer::timeout, [&] {
      if (sandbox_.UserFileContents() == before && OurEntryPaths().isEmpty()) return;
      meanwhile.stop();
      sandbox_.WriteUserFile(writtenMeanwhile);
    });
    meanwhile.start(0);
    parts.ok->click();
    WaitForKeyDialogs();
    WaitForKeyDialogs();
  });
  QCOMPARE(sandbox_.UserFileContents(), writtenMeanwhile);
  QCOMPARE(ReadRememberedKey().key, QByteArray(keyringStores ? "keyring02" : ""));
  QVERIFY(!HasSessionKey());
  const ApplyOutcome& outcome = ModelOf(*dialog).LastApplied();
  QCOMPARE(outcome.end, ApplyEnd::kRemembering);
  QCOMPARE(outcome.remembering.outcome, keyringStores ? Remembered::kYes : Remembered::kNo);
  QCOMPARE(outcome.remembering.problem.kind,
           keyringStores ? RememberProblem::Kind::kNone : RememberProblem::Kind::kNotStored);
  QCOMPARE(outcome.codePageWritten, codePageChosen);
  QVERIFY(outcome.changedMeanwhile);
  QCOMPARE(outcome.removalSkipped, removalSkipped);
  QVERIFY(!outcome.removalProblem);
  if (codePageNow.isEmpty()) {
    QCOMPARE(warnings, QStringList());
    QVERIFY(!dialog->isVisible());
    return;
  }
  QCOMPARE(ModelOf(*dialog).CodePageRead(), codePageNow);  // the settings as they are now, shown
  QCOMPARE(warnings, RememberWarnings(outcome, codePageNow));
  QCOMPARE(warnings.size(), 1);
  QVERIFY(dialog->isVisible());
  if (userFileAfterNextOk.isNull()) return;
  QCOMPARE(ModelOf(*dialog).UserFile().cipherKeyLine, std::optional<int>(2));
  QCOMPARE(parts.rememberNote->text(), RememberNoteText(RememberLine::kFileLineRemoved, ModelOf(*dialog)));
  parts.ok->click();
  WaitForKeyDialogs();
  WaitForKeyDialogs();
  QVERIFY(!dialog->isVisible());
  QCOMPARE(sandbox_.UserFileContents(), userFileAfterNextOk);
  QCOMPARE(KeyUsedByCrypt({"keyring02", "other04"}), QStringLiteral("keyring02"));
}

// A user's file that holds a key and a broken line: the dialog names the
// line, and after Remember says that the clear-text key could not go.
void KeyDialogTest::brokenUserFileIsNamedAndItsClearTextKeyExplained() {
  const QByteArray broken = "CipherKey=userfile03\nthis is no setting\n";
  sandbox_.WriteUserFile(broken);
  const auto dialog = OpenDialog();
  DialogParts parts(*dialog);
  const KeyDialogModel& model = ModelOf(*dialog);
  const QString file = QDir::toNativeSeparators(sandbox_.UserFile());
  // The file's refusal, at its line 2: as the key in use and under "Remember".
  const auto verifyRefusal = [&](const std::optional<SettingsFileRefusal>& refusal) {
    QVERIFY(refusal);
    QCOMPARE(refusal->kind, SettingsFileRefusal::Kind::kFormat);
    QCOMPARE(refusal->path, file);
    QCOMPARE(refusal->format.kind, SettingsProblem::Kind::kNeither);
    QCOMPARE(refusal->format.line, 2);
  };
  const CommandKey& inUse = model.KeyInUse();
  QCOMPARE(inUse.source, KeySource::kNone);
  QVERIFY(inUse.settingsRefusal && inUse.settingsRefusal->kind == SettingsRefusal::Kind::kFile);
  verifyRefusal(inUse.settingsRefusal->file);
  QCOMPARE(parts.keySource->text(), KeyInUseText(inUse));
  verifyRefusal(model.UserFile().refusal);
  QCOMPARE(ShownCheck(*dialog).remember, RememberLine::kFileCannotBeChecked);
  QCOMPARE(parts.rememberNote->text(), RememberNoteText(RememberLine::kFileCannotBeChecked, model));
  const QStringList warnings = WarningsShownBy([&] { EnterKey(*dialog, "keyring02"); });
  const ApplyOutcome& outcome = model.LastApplied();
  QCOMPARE(outcome.end, ApplyEnd::kRemembering);
  QCOMPARE(outcome.remembering.outcome, Remembered::kYes);
  QCOMPARE(outcome.removalProblem.kind, SettingWriteProblem::Kind::kFileRefused);
  QCOMPARE(outcome.removalProblem.file, file);
  verifyRefusal(outcome.removalProblem.refusal);
  QCOMPARE(warnings, RememberWarnings(outcome, model.CodePageRead()));
  QCOMPARE(warnings.size(), 1);
  QCOMPARE(ReadRememberedKey().key, QByteArray("keyring02"));
  QCOMPARE(sandbox_.UserFileContents(), broken);

  sandbox_.WriteUserFile("CipherKey=userfile03\n");  // mended: the next Remember removes it
  const auto again = OpenDialog();
  EnterKey(*again, "keyring02");
  QCOMPARE(sandbox_.UserFileContents(), QByteArray());
}

// A folder named with a placeholder and a group line with markup show as
// written, in every label and in the confirmation's texts.
void KeyDialogTest::textsShowAsTheyAre() {
  const QString folder = sandbox_.UserFolder() + QStringLiteral("/conf%1x");
  const ScopedEnvironment environment({"XDG_CONFIG_HOME"});
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder));
  const QString file = QDir::toNativeSeparators(folder + QStringLiteral("/nibblecrypt/nibblecrypt.conf"));
  SettingsSandbox::Write(QString::fromUtf8(UserSettingsFile()), "; mine\nCipherKey=userfile03\n");
  {
    KeyDialog dialog;
    WaitForKeyDialogs();
    DialogParts parts(dialog);
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
      QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->objectName() + label->text()));
    }
    const KeyDialogModel& model = ModelOf(dialog);
    QCOMPARE(ShownCheck(dialog).remember, RememberLine::kFileLineRemoved);
    QCOMPARE(model.UserFile().file, file);
    QCOMPARE(model.UserFile().cipherKeyLine, std::optional<int>(2));
    QCOMPARE(parts.rememberNote->text(), RememberNoteText(RememberLine::kFileLineRemoved, model));
    QVERIFY2(parts.rememberNote->text().contains(file), qPrintable(parts.rememberNote->text()));
    QCOMPARE(model.KeyInUse().source, KeySource::kUserFile);
    QCOMPARE(model.KeyInUse().keyFile, file);
    QCOMPARE(parts.keySource->text(), KeyInUseText(model.KeyInUse()));
    QVERIFY2(parts.keySource->text().endsWith(file), qPrintable(parts.keySource->text()));
  }
  {
    SetSessionKey("session01");  // something to forget
    KeyDialog dialog;
    WaitForKeyDialogs();
    AnswerMessageBoxes(
        [&](QMessageBox& box) {
          const QList<QLabel*> labels = box.findChildren<QLabel*>();
          for (const QLabel* label : labels) {
            if (!label->text().isEmpty()) QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->text()));
          }
          QVERIFY(box.informativeText().contains(file));
          box.reject();
        },
        [&] {
          DialogParts(dialog).forget->click();
          WaitForKeyDialogs();
          WaitForKeyDialogs();
        });
    QVERIFY(HasSessionKey());
  }

  const QByteArray markup = "[<font size=1 color=#eeeeee>Old]\nCipherKey=x\n";
  SettingsSandbox::Write(QString::fromUtf8(UserSettingsFile()), markup);
  KeyDialog dialog;
  WaitForKeyDialogs();
  const CommandKey& inUse = ModelOf(dialog).KeyInUse();
  QVERIFY(inUse.settingsRefusal && inUse.settingsRefusal->kind == SettingsRefusal::Kind::kFile);
  const SettingsFileRefusal& refusal = inUse.settingsRefusal->file;
  QCOMPARE(refusal.kind, SettingsFileRefusal::Kind::kFormat);
  QCOMPARE(refusal.path, file);
  QCOMPARE(refusal.format.line, 2);
  const QString shown = DialogParts(dialog).keySource->text();
  QCOMPARE(shown, KeyInUseText(inUse));
  QVERIFY2(shown.contains(QStringLiteral("<font size=1 color=#eeeeee>Old/CipherKey")) && shown.contains(file),
           qPrintable(shown));
}

void KeyDialogTest::eyeIsVisibleOnLightAndDarkPalettes_data() {
  QTest::addColumn<QColor>("base");
  QTest::addColumn<QColor>("text");
  QTest::newRow("light") << QColor(Qt::white) << QColor(Qt::black);
  QTest::newRow("dark") << QColor(0x23, 0x26, 0x29) << QColor(0xef, 0xf0, 0xf1);
}

// The eye against the field's base colour, shown and hidden, with the
// palette set before the dialog opens and changed while it is open.
void KeyDialogTest::eyeIsVisibleOnLightAndDarkPalettes() {
  QFETCH(QColor, base);
  QFETCH(QColor, text);
  const auto luminance = [](const QColor& colour) {
    const auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
  };
  // The contrast of the icon's darkest or lightest opaque pixel, whichever
  // stands out more, as WCAG measures it (3 for a graphic).
  const auto contrast = [&](const QIcon& icon) {
    const QImage image = icon.pixmap(32, 32).toImage();
    double best = 1;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QColor pixel = image.pixelColor(x, y);
        if (pixel.alpha() < 250) continue;
        const double a = luminance(pixel) + 0.05;
        const double b = luminance(base) + 0.05;
        best = std::max(best, std::max(a, b) / std::min(a, b));
      }
    }
    return best;
  };
  QPalette palette = QApplication::palette();
  palette.setColor(QPalette::Base, base);
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::Window, base);
  palette.setColor(QPalette::WindowText, text);
  const QPalette before = QApplication::palette();
  QApplication::setPalette(palette);
  {
    KeyDialog dialog;
    WaitForKeyDialogs();
    DialogParts parts(dialog);
    QCOMPARE(parts.key->palette().color(QPalette::Base), base);
    QVERIFY2(contrast(parts.showKey->icon()) >= 3, qPrintable(QString::number(contrast(parts.showKey->icon()))));
    parts.showKey->trigger();
    QVERIFY(contrast(parts.showKey->icon()) >= 3);
  }
  QApplication::setPalette(before);
  // Changed while open: the eye follows.
  KeyDialog dialog;
  WaitForKeyDialogs();
  DialogParts parts(dialog);
  dialog.setPalette(palette);
  QVERIFY(contrast(parts.showKey->icon()) >= 3);
}

// Screen readers announce the list by what it holds. On Linux, Qt hands a
// combo box's current text to them as its name and the label beside it as
// the relation "labelled by"; the name set on the list serves where the
// platform takes names, and where the list's text is empty.
void KeyDialogTest::codePageListIsAnnouncedByName() {
  KeyDialog dialog;
  WaitForKeyDialogs();
  auto* list = dialog.findChild<QComboBox*>(QStringLiteral("CodePage"));
  QVERIFY(list);
  QCOMPARE(list->accessibleName(), QStringLiteral("Code page"));
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(list);
  QVERIFY(accessible);
  QStringList labels;
  for (const auto& [label, relation] : accessible->relations(QAccessible::Label)) {
    labels << label->text(QAccessible::Name);
  }
  QCOMPARE(labels, QStringList{QStringLiteral("Code page:")});
  list->setEditText(QString());
  QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Code page"));
}

void KeyDialogTest::layoutFitsWhatTheLabelsSay_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<bool>("settingsChanged");  // true: the line on settings changed meanwhile; false: long hints
  for (const char* language : {"en", "de", "fr"}) {
    QTest::addRow("%s, settings changed meanwhile", language) << QString::fromLatin1(language) << true;
    QTest::addRow("%s, long hints", language) << QString::fromLatin1(language) << false;
  }
}

// Whatever the labels say, in any language, the dialog grows to show it:
// every field and button keeps at least its natural height, every label the
// height its wrapped text needs, and nothing overlaps.
void KeyDialogTest::layoutFitsWhatTheLabelsSay() {
  QFETCH(QString, language);
  QFETCH(bool, settingsChanged);
  UseUserLanguage(QLocale(language));
  sandbox_.WriteUserFile("CipherKey=userfile03\n");  // a note under "Remember" of two lines or more
  const auto dialog = OpenDialog();
  DialogParts parts(*dialog);
  QVERIFY2(LayoutFault(*dialog).isEmpty(), qPrintable(LayoutFault(*dialog)));
  // The texts change while the dialog is wide, and then it is made narrow
  // again, as low as it lets itself be made: the labels wrap into more lines.
  const int opened = dialog->width();
  dialog->resize(opened * 2, dialog->height());
  QTRY_COMPARE_WITH_TIMEOUT(dialog->width(), opened * 2, kEventWaitMs);
  if (settingsChanged) {
    Type(parts.key, QStringLiteral("keyring02"));
    Type(parts.repeat, QStringLiteral("keyring02"));
    sandbox_.WriteUserFile("CipherKey=userfile03\nCodePage=windows-1252\n");
    parts.ok->click();
    WaitForKeyDialogs();
    WaitForKeyDialogs();
    QVERIFY(parts.settingsChanged->isVisible());
  } else {
    Type(parts.key, QStringLiteral("zebrafinch and more"));
    Type(parts.repeat, QStringLiteral("zebra"));
    QVERIFY(parts.repeatNote->isVisible());
  }
  QCoreApplication::processEvents();  // the layout follows the texts at the next turn of the event loop
  QVERIFY2(LayoutFault(*dialog).isEmpty(), qPrintable(LayoutFault(*dialog)));
  dialog->resize(opened, 0);
  QTRY_COMPARE_WITH_TIMEOUT(dialog->width(), opened, kEventWaitMs);
  QCoreApplication::processEvents();
  QVERIFY2(LayoutFault(*dialog).isEmpty(), qPrintable(LayoutFault(*dialog)));

  // Made taller, the dialog keeps every row where it is: the spare height
  // goes between the last text and the buttons.
  QMap<QString, QRect> before;
  for (const QWidget* child : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isVisible()) before.insert(child->objectName(), child->geometry());
  }
  const int taller = dialog->height() + 100;
  dialog->resize(opened, taller);
  QTRY_COMPARE_WITH_TIMEOUT(dialog->height(), taller, kEventWaitMs);
  QCoreApplication::processEvents();
  for (const QWidget* child : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!child->isVisible()) continue;
    const QRect expected = child == dialog->findChild<QDialogButtonBox*>()
                               ? before.value(child->objectName()).translated(0, 100)
                               : before.value(child->objectName());
    QCOMPARE(child->geometry(), expected);
  }
}

// Without a Secret Service the key can serve this session only, and nothing
// of it reaches a file.
class KeyDialogWithoutServiceTest : public QObject {
  Q_OBJECT

 private slots:
  void rememberingIsOffAndSaysWhy();
  void recordedKeyCanBeForgottenWithoutKeyring();

 private:
  SettingsSandbox sandbox_;
};

void KeyDialogWithoutServiceTest::rememberingIsOffAndSaysWhy() {
  sandbox_.RemoveUserFile();
  const auto dialog = OpenDialog();
  DialogParts parts(*dialog);
  QVERIFY(!parts.remember->isEnabled());
  QVERIFY(!parts.remember->isChecked());
  const RememberedKey& keyring = ModelOf(*dialog).Keyring();
  QCOMPARE(keyring.answer, KeyringAnswer::kNoKeyring);
  QCOMPARE(keyring.problem.kind, KeyringReadProblem::Kind::kService);
  QVERIFY2(keyring.problem.service.detail.contains(QStringLiteral("org.freedesktop.secrets")),
           qPrintable(keyring.problem.service.detail));
  QCOMPARE(parts.rememberNote->text(), RememberNoteText(RememberLine::kNoKeyring, ModelOf(*dialog)));
  QCOMPARE(parts.keySource->text(), KeyInUseFrom(KeySource::kDefaults));
  QVERIFY(!parts.forget->isEnabled());

  EnterKey(*dialog, QStringLiteral("session01"));
  QCOMPARE(dialog->result(), int(QDialog::Accepted));
  QCOMPARE(KeyUsedByCrypt({"session01"}), QStringLiteral("session01"));
  QVERIFY(!QFileInfo::exists(sandbox_.UserFile()));
  QCOMPARE(FilesHoldingAnyOf({"session01", QByteArray("session01").toBase64()}), QStringList());

  KeyDialog again;

  WaitForKeyDialogs();
  DialogParts partsAgain(again);
  QCOMPARE(partsAgain.keySource->text(), KeyInUseFrom(KeySource::kSession));
  ConfirmationAnsweredBy(QStringLiteral("Forget"), [&] {
    partsAgain.forget->click();
    WaitForKeyDialogs();
    WaitForKeyDialogs();
  });
  QVERIFY(!HasSessionKey());
  QCOMPARE(KeyUsedByCrypt({"session01", "zebrafinch"}), QStringLiteral("zebrafinch"));
}

// A key recorded as remembered in a keyring that does not answer: the
// dialog says so, and Forget lets the commands go on without it.
void KeyDialogWithoutServiceTest::recordedKeyCanBeForgottenWithoutKeyring() {
  sandbox_.RemoveUserFile();
  QVERIFY(!RecordKeyRemembered(true));
  const CommandRefusal refused = CryptRefusal();
  QCOMPARE(refused.kind, CommandRefusal::Kind::kKey);
  QCOMPARE(refused.keyring.kind, KeyRefusal::Kind::kKeyringAnswer);
  QCOMPARE(refused.keyring.answer, KeyringAnswer::kUnreachable);
  KeyDialog dialog;
  WaitForKeyDialogs();
  DialogParts parts(dialog);
  const RememberedKey& keyring = ModelOf(dialog).Keyring();
  QCOMPARE(keyring.answer, KeyringAnswer::kUnreachable);
  QCOMPARE(parts.keySource->text(), KeyInUseText(ReadCommandKey(keyring, Audience::kKeyDialog)));
  QVERIFY(parts.forget->isEnabled());
  QVERIFY(!parts.remember->isEnabled());
  // The confirmation, then the warning that a key may stay in the keyring.
  QStringList shown;
  QStringList informative;
  AnswerMessageBoxes(
      [&](QMessageBox& box) {
        shown << box.text();
        informative << box.informativeText();
        if (!ClickButton(box, QStringLiteral("Forget"))) ClickButton(box, QStringLiteral("OK"));
      },
      [&] {
        parts.forget->click();
        WaitForKeyDialogs();
        WaitForKeyDialogs();
      });
  QCOMPARE(shown.size(), 2);
  QCOMPARE(shown[0], ForgetQuestion(false, KeyringAnswer::kUnreachable));
  QCOMPARE(informative[0], AfterForgetting(KeyDialogModel::KeyAfterForgetting()));
  // A key remembered in the keyring that does not answer stays there: only the record goes.
  const Forgetting& forgotten = ModelOf(dialog).LastForgotten();
  QCOMPARE(forgotten.outcome, Forgotten::kRecordOnly);
  QCOMPARE(forgotten.problem.kind, ForgetProblem::Kind::kRecordOnly);
  QCOMPARE(shown[1], ForgetWarning(forgotten));
  QCOMPARE(informative[1], QString());
  QCOMPARE(ReadKeyRecord().state, RecordedKey::kNone);
  QCOMPARE(KeyUsedByCrypt({"zebrafinch"}), QStringLiteral("zebrafinch"));
  QVERIFY(!parts.forget->isEnabled());
}

KEYRING_SESSION_TEST_MAIN(KeyDialogTest, KeyDialogWithoutServiceTest)
#include "key_dialog_test.moc"
