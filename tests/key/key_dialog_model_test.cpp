// The key dialog's model without the dialog, on a QCoreApplication, against
// a real Secret Service (see keyring_session.sh) and on a bus without one:
// the checks of the typed input, which key and file OK writes, OK's
// refusals when the settings or the keyring's entry changed since they were
// read, what Remember and Forget did, and a wait stopped by the user.
#include "key_dialog_model.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>

#include "awaited_keyring.h"
#include "key_source.h"
#include "keyring_record.h"
#include "secret_service_session.h"
#include "settings_chain.h"
#include "settings_sandbox.h"

// Takes the key dialog's model through what the dialog does with it: OpenedModel reads the files
// and the keyring, and PressOk checks the input, plans OK and carries the plan out. The tests then
// read the session key, the keyring, the key record and the user's file directly, so that an
// outcome is held against what really changed. Keyring steps are jobs that finish in the event
// loop and are awaited before their result is read. Those stores outlive a data row, so each
// class's init resets them. The metatype declarations let the enums stand in Qt Test's data
// columns.
Q_DECLARE_METATYPE(KeyCountLine)
Q_DECLARE_METATYPE(KeyProblem)
Q_DECLARE_METATYPE(RepeatLine)
Q_DECLARE_METATYPE(RememberLine)
Q_DECLARE_METATYPE(ApplyEnd)
Q_DECLARE_METATYPE(KeyringAnswer)
Q_DECLARE_METATYPE(Remembered)
Q_DECLARE_METATYPE(Forgotten)
Q_DECLARE_METATYPE(RecordedKey)

// A model that has read the files and the keyring, as the dialog has when
// it opens.
static std::unique_ptr<KeyDialogModel> OpenedModel() {
  // The files are read before the keyring is looked at, and both must be done before a test uses
  // the model: OK later compares the settings and the keyring's entry with what was read here.
  auto model = std::make_unique<KeyDialogModel>();
  model->ReadFiles();
  // The caller owns the job. It can go at the end of this function, as its answer stays in the
  // model, where Keyring() gives it.
  std::unique_ptr<KeyringLook> look(model->LookAtKeyring());
  // QVERIFY returns without a value, which a function with a result cannot do, so a look that does
  // not end stops the whole run.
  if (!AwaitFinished(*look)) qFatal("the model's look at the keyring did not finish");
  return model;
}

// OK as the dialog takes it, with `key` typed twice, its job awaited.
static ApplyOutcome PressOk(KeyDialogModel& model, const QString& key, const QString& codePage, bool remember) {
  // The false says that the key is typed hidden, the case in which the repeat has to agree with
  // it.
  const QString repeat = key;
  const TypedInput input{key, repeat, false, codePage, remember};
  // Input that the dialog would not let through is a mistake in the test itself; it ends the run
  // here and cannot be taken for one of OK's refusals.
  if (!model.CheckInput(input).canApply) qFatal("OK cannot be pressed for this input");
  OkPlan plan = model.PlanOk(input);
  // An empty key leaves the code page alone to write. That way and the session's end at once with
  // their outcome; a key to remember goes on to a job below.
  switch (plan.steps.key) {
    case KeyStep::kNone:
      return model.WriteCodePageAlone(plan.codePage);
    case KeyStep::kSetForSession:
      return model.SetForSession(plan, input);
    case KeyStep::kRemember:
      break;
  }
  // The job takes the plan over, so the plan is not to be used after this line.
  std::unique_ptr<OkRemembering> job(model.Remember(std::move(plan), input));
  if (!AwaitFinished(*job)) qFatal("OK's keyring steps did not finish");
  // Returned by value, so the outcome is copied before the job is destroyed.
  return job->result();
}

class KeyDialogModelTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void checksTheTypedInput_data();
  void checksTheTypedInput();
  void rememberNoteFollowsTheFileAndTheKeyring_data();
  void rememberNoteFollowsTheFileAndTheKeyring();
  void okWritesTheKeyAndTheFile_data();
  void okWritesTheKeyAndTheFile();
  void okRefusesSettingsChangedSinceRead_data();
  void okRefusesSettingsChangedSinceRead();
  void okRefusesAKeyringEntryChangedSinceRead_data();
  void okRefusesAKeyringEntryChangedSinceRead();
  void fileChangedWhileRememberingIsNotWritten();
  void rememberSaysWhatTheKeyringTook_data();
  void rememberSaysWhatTheKeyringTook();
  void stoppedLookAppliesNothing();
  void codePageAloneAsksForAFilesKeyThatChangesBytes_data();
  void codePageAloneAsksForAFilesKeyThatChangesBytes();
  void forgetEndsBothKeys_data();
  void forgetEndsBothKeys();

 private:
  SettingsSandbox sandbox_;
  bool filesUnwritable_ = false;  // the keyring daemon runs with KeyringFiles::kUnwritable
};

// Runs before each data row, not just once per function, so a row starts with no user file, no
// session key and no remembered key, whatever the row before left.
void KeyDialogModelTest::init() {
  sandbox_.RemoveUserFile();
  sandbox_.UseDeliveredDefaults(true);
  ClearSessionKey();
  // Forgetting answers with a text that says what went wrong; an empty one means that it worked.
  QCOMPARE(ForgetRememberedKey(), QString());
  // The rows count on this choice: a new model is to offer Remember ticked.
  SetRememberChoice(true);
}

void KeyDialogModelTest::cleanup() {
  ClearSessionKey();
  // Runs after a failed row too. The daemon is started again just for the test that ran it with
  // unwritable files, and gets the login collection back as its default, which that test may have
  // changed.
  if (!filesUnwritable_) return;
  filesUnwritable_ = false;
  StartKeyringDaemon();
  SetDefaultCollection(kLoginCollection);
}

void KeyDialogModelTest::checksTheTypedInput_data() {
  QTest::addColumn<QString>("key");
  QTest::addColumn<QString>("repeat");
  QTest::addColumn<bool>("shown");
  QTest::addColumn<QString>("codePage");
  QTest::addColumn<KeyCountLine>("count");
  QTest::addColumn<KeyProblem>("problem");
  QTest::addColumn<qsizetype>("bytes");
  QTest::addColumn<RepeatLine>("repeatLine");
  QTest::addColumn<bool>("canApply");
  // Ten characters, the last one not ASCII: nine bytes and two for the é make 11 in UTF-8, nine
  // and one make 10 in windows-1252. Ten bytes are accepted and eleven are too long, so the code
  // page decides whether this key fits.
  const QString finch = QStringLiteral("zebrafincé");
  QTest::newRow("seven bytes, repeated") << "sesame7"
                                         << "sesame7" << false << "UTF-8" << KeyCountLine::kBytes << KeyProblem::kNone
                                         << qsizetype{7} << RepeatLine::kAgree << true;
  // With the key shown there is nothing to repeat, so the repeat line stays empty and does not
  // hold OK back.
  QTest::newRow("eleven bytes in UTF-8") << finch << QString() << true << "UTF-8" << KeyCountLine::kProblem
                                         << KeyProblem::kTooLong << qsizetype{11} << RepeatLine::kNone << false;
  QTest::newRow("ten bytes in windows-1252") << finch << QString() << true << "windows-1252" << KeyCountLine::kBytes
                                             << KeyProblem::kNone << qsizetype{10} << RepeatLine::kNone << true;
  // "sesa" is the beginning of "sesame7": the repeat can still come to agree, so it is under way
  // and not yet different, but OK has to wait.
  QTest::newRow("a repeat under way") << "sesame7"
                                      << "sesa" << false << "UTF-8" << KeyCountLine::kBytes << KeyProblem::kNone
                                      << qsizetype{7} << RepeatLine::kUnderway << false;
  // As long as the key but with an n for the m, so further typing cannot make it agree.
  QTest::newRow("a typo in the repeat") << "sesame7"
                                        << "sesane7" << false << "UTF-8" << KeyCountLine::kBytes << KeyProblem::kNone
                                        << qsizetype{7} << RepeatLine::kDiffer << false;
  // Begins with the whole key and goes on, which is a difference and not a repeat under way.
  QTest::newRow("a repeat too long") << "sesame7"
                                     << "sesame77" << false << "UTF-8" << KeyCountLine::kBytes << KeyProblem::kNone
                                     << qsizetype{7} << RepeatLine::kDiffer << false;
  // Without a usable code page the key has no bytes to count, so the count waits for it and OK is
  // refused.
  QTest::newRow("an unknown code page") << "sesame7" << QString() << true << "nonesuch-42"
                                        << KeyCountLine::kAfterCodePage << KeyProblem::kNone << qsizetype{0}
                                        << RepeatLine::kNone << false;
  // The settings give UTF-8, so another code page is a change worth applying even with no key
  // typed.
  QTest::newRow("no key, another code page")
      << QString() << QString() << false << "windows-1252" << KeyCountLine::kCodePageAlone << KeyProblem::kNone
      << qsizetype{0} << RepeatLine::kNone << true;
  // Neither a key nor another code page: OK would have nothing to do, and the empty key is named
  // as the problem.
  QTest::newRow("no key, nothing changed") << QString() << QString() << false << "UTF-8" << KeyCountLine::kProblem
                                           << KeyProblem::kEmpty << qsizetype{0} << RepeatLine::kNone << false;
}

void KeyDialogModelTest::checksTheTypedInput() {
  QFETCH(QString, key);
  QFETCH(QString, repeat);
  QFETCH(bool, shown);
  QFETCH(QString, codePage);
  QFETCH(KeyCountLine, count);
  QFETCH(KeyProblem, problem);
  QFETCH(qsizetype, bytes);
  QFETCH(RepeatLine, repeatLine);
  QFETCH(bool, canApply);
  const auto model = OpenedModel();
  const InputCheck check = model->CheckInput({key, repeat, shown, codePage, false});
  QCOMPARE(check.count, count);
  // The code page's problem has a text exactly in the row where the count waits for the code page.
  QCOMPARE(check.codePageProblem.isEmpty(), count != KeyCountLine::kAfterCodePage);
  // The other two counts are given without a counted key, so the row's problem and bytes are not
  // compared there.
  if (count == KeyCountLine::kBytes || count == KeyCountLine::kProblem) {
    QCOMPARE(check.key.problem, problem);
    QCOMPARE(check.key.byteCount, bytes);
  }
  QVERIFY(check.key.bytes.isEmpty());  // a count, never the key
  QCOMPARE(check.repeat, repeatLine);
  QCOMPARE(check.canApply, canApply);
}

void KeyDialogModelTest::rememberNoteFollowsTheFileAndTheKeyring_data() {
  QTest::addColumn<QByteArray>("userFile");
  QTest::addColumn<bool>("remembered");  // a key is remembered before
  QTest::addColumn<bool>("checked");
  QTest::addColumn<RememberLine>("line");
  QTest::addColumn<int>("keyLine");  // for kFileLineRemoved
  QTest::newRow("no file holds the key") << QByteArray() << false << true << RememberLine::kNoFileHoldsIt << 0;
  QTest::newRow("a clear-text key on line 2")
      << QByteArray("CodePage=UTF-8\nCipherKey=userfile03\n") << false << true << RememberLine::kFileLineRemoved << 2;
  QTest::newRow("a file that cannot be read") << QByteArray("CipherKey=userfile03\nthis is no setting\n") << false
                                              << true << RememberLine::kFileCannotBeChecked << 0;
  QTest::newRow("unticked") << QByteArray() << false << false << RememberLine::kSessionOnly << 0;
  QTest::newRow("unticked beside a remembered key")
      << QByteArray() << true << false << RememberLine::kSessionBesideRemembered << 0;
}

void KeyDialogModelTest::rememberNoteFollowsTheFileAndTheKeyring() {
  QFETCH(QByteArray, userFile);
  QFETCH(bool, remembered);
  QFETCH(bool, checked);
  QFETCH(RememberLine, line);
  QFETCH(int, keyLine);
  // The file and the keyring's key have to be there before OpenedModel, which reads them once.
  if (!userFile.isEmpty()) sandbox_.WriteUserFile(userFile);
  if (remembered) QCOMPARE(RememberKey("keyring01").outcome, Remembered::kYes);
  const auto model = OpenedModel();
  QVERIFY(model->RememberOffered());
  // The call has an effect: the first one hands out the tick and the second gives nothing, so an
  // answer that comes later does not undo what the user ticked.
  QCOMPARE(model->RememberTickAtAnswer(), std::optional<bool>(true));  // the last choice, at the first answer
  QCOMPARE(model->RememberTickAtAnswer(), std::optional<bool>());      // the user's tick after that
  const QString key = QStringLiteral("sesame7");
  QCOMPARE(model->CheckInput({key, key, false, QStringLiteral("UTF-8"), checked}).remember, line);
  if (line == RememberLine::kFileLineRemoved) QCOMPARE(model->UserFile().cipherKeyLine, std::optional<int>(keyLine));
  QCOMPARE(model->UserFile().file, QDir::toNativeSeparators(sandbox_.UserFile()));
  // The file's refusal, as a value: the line it cannot read.
  QCOMPARE(model->UserFile().refusal.has_value(), line == RememberLine::kFileCannotBeChecked);
  // Guards the access to an optional that is empty in the other rows.
  if (model->UserFile().refusal) {
    QCOMPARE(model->UserFile().refusal->kind, SettingsFileRefusal::Kind::kFormat);
    QCOMPARE(model->UserFile().refusal->format.line, 2);
  }
}

void KeyDialogModelTest::okWritesTheKeyAndTheFile_data() {
  QTest::addColumn<QByteArray>("userFile");
  QTest::addColumn<QByteArray>("sessionKey");  // set before; empty: none
  QTest::addColumn<QString>("key");            // typed; empty: the code page alone
  QTest::addColumn<QString>("codePage");
  QTest::addColumn<bool>("remember");
  QTest::addColumn<ApplyEnd>("end");
  QTest::addColumn<QByteArray>("sessionAfter");     // the commands' key from the session; empty: none
  QTest::addColumn<QByteArray>("rememberedAfter");  // the keyring's key afterwards; empty: none
  QTest::addColumn<QByteArray>("userFileAfter");
  QTest::newRow("a session key") << QByteArray() << QByteArray() << "session01"
                                 << "UTF-8" << false << ApplyEnd::kApplied << QByteArray("session01") << QByteArray()
                                 << QByteArray();
  // The session key is held as bytes of the code page chosen with it, so é is the single byte E9.
  // The code page itself goes to the user's file, which did not exist before.
  QTest::newRow("a session key and a code page")
      << QByteArray() << QByteArray() << QStringLiteral("zebrafincé") << "windows-1252" << false << ApplyEnd::kApplied
      << QByteArray("zebrafinc\xe9") << QByteArray() << QByteArray("CodePage=windows-1252\n");
  // A key for the session leaves the settings alone: the file's key stays for the time after it.
  QTest::newRow("a session key keeps the file's key")
      << QByteArray("CipherKey=userfile03\n") << QByteArray() << "session01"
      << "UTF-8" << false << ApplyEnd::kApplied << QByteArray("session01") << QByteArray()
      << QByteArray("CipherKey=userfile03\n");
  // Just the key's line is cut out, with its CR LF; the line breaks of the others and a setting
  // the program has no use for stay byte for byte.
  QTest::newRow("remembered: the clear-text key line goes")
      << QByteArray("CodePage=UTF-8\r\nCipherKey=userfile03\r\nOther=kept\r\n") << QByteArray() << "keyring02"
      << "UTF-8" << true << ApplyEnd::kRemembering << QByteArray() << QByteArray("keyring02")
      << QByteArray("CodePage=UTF-8\r\nOther=kept\r\n");
  // The session key must end here, or the commands would go on using it in place of the key just
  // remembered.
  QTest::newRow("remembered: the session key ends")
      << QByteArray() << QByteArray("session01") << "keyring02"
      << "UTF-8" << true << ApplyEnd::kRemembering << QByteArray() << QByteArray("keyring02") << QByteArray();
  QTest::newRow("remembered in another code page")
      << QByteArray() << QByteArray() << QStringLiteral("zebrafincé") << "windows-1252" << true
      << ApplyEnd::kRemembering << QByteArray() << QByteArray("zebrafinc\xe9") << QByteArray("CodePage=windows-1252\n");
  // Remember is ticked, but with no key typed there is nothing to remember: the session key stays,
  // the keyring stays empty, and the new setting is added after the lines already there.
  QTest::newRow("the code page alone") << QByteArray("CipherKey=userfile03\n") << QByteArray("session01") << QString()
                                       << "windows-1252" << true << ApplyEnd::kApplied << QByteArray("session01")
                                       << QByteArray() << QByteArray("CipherKey=userfile03\nCodePage=windows-1252\n");
}

// OK's steps for the input, and only those: where the key goes, what the
// user's file holds afterwards, and the choice kept for the next time.
void KeyDialogModelTest::okWritesTheKeyAndTheFile() {
  QFETCH(QByteArray, userFile);
  QFETCH(QByteArray, sessionKey);
  QFETCH(QString, key);
  QFETCH(QString, codePage);
  QFETCH(bool, remember);
  QFETCH(ApplyEnd, end);
  QFETCH(QByteArray, sessionAfter);
  QFETCH(QByteArray, rememberedAfter);
  QFETCH(QByteArray, userFileAfter);
  if (!userFile.isEmpty()) sandbox_.WriteUserFile(userFile);
  if (!sessionKey.isEmpty()) SetSessionKey(sessionKey);
  // Starts from the opposite choice, so that the last check can pass only if OK itself stored the
  // new one.
  SetRememberChoice(!remember);
  const auto model = OpenedModel();
  const ApplyOutcome outcome = PressOk(*model, key, codePage, remember);
  QCOMPARE(outcome.end, end);
  // The model keeps the outcome as well, and it must be the one the caller was given.
  QCOMPARE(model->LastApplied().end, end);
  if (end == ApplyEnd::kRemembering) {
    QCOMPARE(outcome.remembering.outcome, Remembered::kYes);
    QVERIFY(!outcome.removalSkipped && !outcome.removalProblem);
  }
  // Whether a session key exists is asked first: ReadCommandKey falls back on other sources, so
  // its answer tells about the session only when there is one.
  QCOMPARE(HasSessionKey(), !sessionAfter.isEmpty());
  if (!sessionAfter.isEmpty()) QCOMPARE(ReadCommandKey().key, sessionAfter);
  QCOMPARE(ReadRememberedKey().key, rememberedAfter);
  // An empty expectation also covers the rows in which no user file may come into being.
  QCOMPARE(sandbox_.UserFileContents(), userFileAfter);
  // OK for the code page alone says nothing about remembering, so the choice is not compared for
  // an empty key.
  if (!key.isEmpty()) QCOMPARE(RememberChoice(), remember);
}

void KeyDialogModelTest::okRefusesSettingsChangedSinceRead_data() {
  QTest::addColumn<QString>("key");  // empty: the code page alone
  QTest::addColumn<bool>("remember");
  QTest::addColumn<QByteArray>("userFile");          // when read
  QTest::addColumn<QByteArray>("writtenMeanwhile");  // null: the file removed
  QTest::addColumn<QString>("codePageNow");          // the code page the settings give then
  QTest::newRow("for the session: the code page written")
      << "session01" << false << QByteArray() << QByteArray("CodePage=windows-1252\n") << "windows-1252";
  QTest::newRow("to remember: a clear-text key written")
      << "keyring02" << true << QByteArray() << QByteArray("CipherKey=userfile03\n") << "UTF-8";
  // A rewrite counts as a change even with equal bytes, so comparing contents alone would not do.
  QTest::newRow("the code page alone: the same bytes written again")
      << QString() << false << QByteArray("CodePage=UTF-8\n") << QByteArray("CodePage=UTF-8\n") << "UTF-8";
  QTest::newRow("to remember: the file removed")
      << "keyring02" << true << QByteArray("; mine\n") << QByteArray() << "UTF-8";
}

// Another window, or an editor, writes the settings after they were read:
// OK applies nothing, whichever way it goes, until they are read again.
void KeyDialogModelTest::okRefusesSettingsChangedSinceRead() {
  QFETCH(QString, key);
  QFETCH(bool, remember);
  QFETCH(QByteArray, userFile);
  QFETCH(QByteArray, writtenMeanwhile);
  QFETCH(QString, codePageNow);
  if (!userFile.isEmpty()) sandbox_.WriteUserFile(userFile);
  const auto model = OpenedModel();
  // Nothing has changed yet; without this check, a model that reports a change at any time would
  // pass below.
  QVERIFY(!model->SettingsChanged());
  QCOMPARE(model->Changed().kind, ChangedMeanwhile::Kind::kNothing);
  QTest::qWait(10);  // a change time of its own for a rewrite
  // Null and empty differ here: a null array means that the file is removed, an empty one would
  // mean a file without contents.
  if (writtenMeanwhile.isNull()) {
    sandbox_.RemoveUserFile();
  } else {
    sandbox_.WriteUserFile(writtenMeanwhile);
  }
  QVERIFY(model->SettingsChanged());
  // Differs from the code pages the rows put in the settings, UTF-8 and windows-1252. With an
  // empty key, OK can be pressed only for another code page, and PressOk ends the run otherwise.
  const QString codePage = QStringLiteral("windows-1251");
  QCOMPARE(PressOk(*model, key, codePage, remember).end, ApplyEnd::kSettingsChanged);
  QCOMPARE(model->LastApplied().end, ApplyEnd::kSettingsChanged);
  // Refused before the first step: no session key, no entry in the keyring, and the file as the
  // other program left it.
  QVERIFY(!HasSessionKey());
  QCOMPARE(ReadRememberedKey().answer, KeyringAnswer::kNoKey);
  QCOMPARE(sandbox_.UserFileContents(), writtenMeanwhile);

  // Reading anew takes the present files as the ones OK compares with, and keeps both code pages,
  // the one shown before and the one now, for the message.
  model->ReadChangedFiles();  // as the dialog shows them anew, saying what changed
  QVERIFY(!model->SettingsChanged());
  QCOMPARE(model->Changed().kind, ChangedMeanwhile::Kind::kSettings);
  QCOMPARE(model->Changed().codePageShown, QStringLiteral("UTF-8"));
  QCOMPARE(model->Changed().codePageNow, codePageNow);
  QCOMPARE(model->CodePageRead(), codePageNow);
  // An empty key or an unticked Remember ends at once as applied; the two rows that remember go
  // through the keyring.
  const ApplyEnd applied = key.isEmpty() || !remember ? ApplyEnd::kApplied : ApplyEnd::kRemembering;
  // The same input passes now, so the refusal came from the change and from nothing else in the
  // input.
  QCOMPARE(PressOk(*model, key, codePage, remember).end, applied);
}

void KeyDialogModelTest::okRefusesAKeyringEntryChangedSinceRead_data() {
  QTest::addColumn<QByteArray>("before");     // the remembered key when read; empty: none
  QTest::addColumn<QByteArray>("meanwhile");  // what another window remembers; empty: it forgets
  QTest::addColumn<KeyringAnswer>("now");
  QTest::newRow("replaced") << QByteArray("before01") << QByteArray("other002") << KeyringAnswer::kKey;
  QTest::newRow("added") << QByteArray() << QByteArray("other002") << KeyringAnswer::kKey;
  QTest::newRow("removed") << QByteArray("before01") << QByteArray() << KeyringAnswer::kNoKey;
}

// A key to remember replaces only the entry the model read: another
// window's remembering or forgetting is not overwritten unseen.
void KeyDialogModelTest::okRefusesAKeyringEntryChangedSinceRead() {
  QFETCH(QByteArray, before);
  QFETCH(QByteArray, meanwhile);
  QFETCH(KeyringAnswer, now);
  if (!before.isEmpty()) QCOMPARE(RememberKey(before).outcome, Remembered::kYes);
  // A key line that a remembering OK would remove, and no CodePage line: if a refused OK touched
  // the file all the same, the contents would show it.
  sandbox_.WriteUserFile("CipherKey=userfile03\n");
  const auto model = OpenedModel();
  // Done past the model, straight in the keyring, as another window would do it. The model still
  // holds the entry it read before.
  if (meanwhile.isEmpty()) {
    QCOMPARE(ForgetRememberedKey(), QString());
  } else {
    QCOMPARE(RememberKey(meanwhile).outcome, Remembered::kYes);
  }
  const ApplyOutcome outcome = PressOk(*model, QStringLiteral("keyring02"), QStringLiteral("windows-1252"), true);
  QCOMPARE(outcome.end, ApplyEnd::kKeyringChanged);
  // The outcome names both sides, what the model had read and what OK found. In the replaced row
  // both say that there is a key, so it is the entry that is compared and not just its presence.
  QCOMPARE(outcome.keyringShown, before.isEmpty() ? KeyringAnswer::kNoKey : KeyringAnswer::kKey);
  QCOMPARE(outcome.keyringNow, now);
  QCOMPARE(model->LastApplied().end, ApplyEnd::kKeyringChanged);
  // The refusal alone does not fill Changed(); the outcome is handed back to the model for that,
  // as the dialog does before it shows the new state.
  model->TakeKeyringChange(outcome);
  QCOMPARE(model->Changed().kind, ChangedMeanwhile::Kind::kKeyring);
  QCOMPARE(model->Changed().keyringShown, outcome.keyringShown);
  QCOMPARE(model->Changed().keyringNow, now);
  // The other window's work stands: its key is still there, or still gone where it forgot.
  QCOMPARE(ReadRememberedKey().key, meanwhile);
  QCOMPARE(sandbox_.UserFileContents(), QByteArray("CipherKey=userfile03\n"));

  // A new look makes the present entry the one that OK may replace; without it the next OK would
  // be refused again.
  std::unique_ptr<KeyringLook> look(model->LookAtKeyring());  // as the dialog shows it anew
  QVERIFY(AwaitFinished(*look));
  QCOMPARE(PressOk(*model, QStringLiteral("keyring02"), QStringLiteral("windows-1252"), true).end,
           ApplyEnd::kRemembering);
  QCOMPARE(ReadRememberedKey().key, QByteArray("keyring02"));
  // Both changes to the file arrive with the OK that went through: the clear-text key line is gone
  // and the code page is written.
  QCOMPARE(sandbox_.UserFileContents(), QByteArray("CodePage=windows-1252\n"));
}

// The keyring may wait on the user (its unlock prompt) while another
// program writes the settings: the clear-text key line that OK would remove
// after the keyring's answer stays, and the outcome says so.
void KeyDialogModelTest::fileChangedWhileRememberingIsNotWritten() {
  sandbox_.WriteUserFile("CipherKey=userfile03\n");
  const QByteArray writtenMeanwhile("; mine\nCipherKey=other04\n");
  const auto model = OpenedModel();
  // An interval of 0 fires whenever the event loop turns, which happens while PressOk waits for
  // its job, so the write falls between the keyring's answer and the end of OK.
  QTimer meanwhile;
  connect(&meanwhile, &QTimer::timeout, [&] {
    if (OurEntryPaths().isEmpty()) return;  // once the keyring holds the new entry
    // Stopped before the write, so that the file is written just once.
    meanwhile.stop();
    sandbox_.WriteUserFile(writtenMeanwhile);
  });
  // Started after OpenedModel, so the model has read the first contents and not the ones written
  // meanwhile.
  meanwhile.start(0);
  const ApplyOutcome outcome = PressOk(*model, QStringLiteral("keyring02"), QStringLiteral("UTF-8"), true);
  // The keyring's part is not taken back: the key is remembered, and just the step on the changed
  // file is left out.
  QCOMPARE(outcome.end, ApplyEnd::kRemembering);
  QCOMPARE(outcome.remembering.outcome, Remembered::kYes);
  QVERIFY(outcome.changedMeanwhile);
  QVERIFY(outcome.removalSkipped);
  QCOMPARE(sandbox_.UserFileContents(), writtenMeanwhile);
  QCOMPARE(ReadRememberedKey().key, QByteArray("keyring02"));
}

void KeyDialogModelTest::rememberSaysWhatTheKeyringTook_data() {
  QTest::addColumn<QString>("defaultCollection");
  QTest::addColumn<bool>("olderEntry");  // an entry of ours stored before, which the keyring cannot remove
  QTest::addColumn<Remembered>("remembered");
  QTest::addColumn<bool>("sessionKeyAfter");
  QTest::addColumn<RecordedKey>("record");
  QTest::addColumn<QByteArray>("userFileAfter");
  // With nothing stored, the session key must stay, or the user would be left without the key in
  // use; no record is made, and no file remains.
  QTest::newRow("the keyring stores nothing: the code page goes back")
      << kLoginCollection << false << Remembered::kNo << true << RecordedKey::kNone << QByteArray();
  // The session collection is kept in memory and takes the key though no file can be written. The
  // older entry lies in the login collection, whose file cannot change, so it stays and the
  // success comes with a problem.
  QTest::newRow("the key stored, an older entry left")
      << QStringLiteral("/org/freedesktop/secrets/collection/session") << true << Remembered::kWithProblem << false
      << RecordedKey::kRemembered << QByteArray("CodePage=windows-1252\n");
}

// A keyring that cannot write its files (see KeyringFiles): the session
// key, the code page and the record are as the keyring left the key.
void KeyDialogModelTest::rememberSaysWhatTheKeyringTook() {
  QFETCH(QString, defaultCollection);
  QFETCH(bool, olderEntry);
  QFETCH(Remembered, remembered);
  QFETCH(bool, sessionKeyAfter);
  QFETCH(RecordedKey, record);
  QFETCH(QByteArray, userFileAfter);
  // Stored while the daemon can still write its files; after the restart below that would fail.
  if (olderEntry) StoreWithSecretTool(QByteArray("older1").toBase64(), QStringLiteral("base64"));
  SetDefaultCollection(defaultCollection);
  // Set before the restart, so that cleanup brings a working daemon back even if a step from here
  // on fails.
  filesUnwritable_ = true;
  StartKeyringDaemon(KeyringFiles::kUnwritable);
  SetSessionKey("session01");
  const auto model = OpenedModel();
  const ApplyOutcome outcome = PressOk(*model, QStringLiteral("keyring02"), QStringLiteral("windows-1252"), true);
  QCOMPARE(outcome.end, ApplyEnd::kRemembering);
  QCOMPARE(outcome.remembering.outcome, remembered);
  // True in both rows, although the first ends without a file: there the code page was written and
  // then taken back.
  QVERIFY(outcome.codePageWritten && !outcome.changedMeanwhile);
  QCOMPARE(HasSessionKey(), sessionKeyAfter);
  QCOMPARE(ReadKeyRecord().state, record);
  QCOMPARE(sandbox_.UserFileContents(), userFileAfter);
}

// Stopped while it looks at the keyring once more, OK ends at once and
// applies nothing.
void KeyDialogModelTest::stoppedLookAppliesNothing() {
  // A key that OK would end if it went through; still having it at the end shows that OK stopped
  // before that.
  SetSessionKey("session01");
  const auto model = OpenedModel();
  const QString key = QStringLiteral("keyring02");
  const TypedInput input{key, key, false, QStringLiteral("windows-1252"), true};
  // Built by hand and not through PressOk, which would wait for the end, while this test has to
  // step in before it.
  std::unique_ptr<OkRemembering> job(model->Remember(model->PlanOk(input), input));
  // Set up before the start, so that no signal can be missed.
  QSignalSpy finished(job.get(), &KeyDialogJob::finished);
  job->start();
  // Still running, as the keyring's answer needs the event loop, which has not turned since the
  // start.
  QVERIFY(job->Running());
  job->Cancel();
  // Read without turning the event loop: Cancel itself must give the signal, once, and not wait
  // for the keyring's answer.
  QCOMPARE(finished.count(), 1);
  QVERIFY(!job->Running());
  QCOMPARE(job->result().end, ApplyEnd::kStopped);
  QVERIFY(HasSessionKey());
  QCOMPARE(ReadRememberedKey().answer, KeyringAnswer::kNoKey);
  // The input asked for another code page too, and not even that was written.
  QVERIFY(!QFileInfo::exists(sandbox_.UserFile()));
}

void KeyDialogModelTest::codePageAloneAsksForAFilesKeyThatChangesBytes_data() {
  QTest::addColumn<QByteArray>("userFile");
  QTest::addColumn<QByteArray>("sessionKey");
  QTest::addColumn<bool>("remembered");
  QTest::addColumn<bool>("asks");
  // The é takes two bytes in UTF-8 and one in windows-1252, so the same text would go from six
  // bytes to five and become another key.
  QTest::newRow("a non-ASCII key in the user's file")
      << QByteArray("CipherKey=fincé\n") << QByteArray() << false << true;
  // ASCII letters and digits have the same bytes in both code pages, so there is nothing to ask.
  QTest::newRow("an ASCII key in the user's file")
      << QByteArray("CipherKey=userfile03\n") << QByteArray() << false << false;
  QTest::newRow("the delivered key") << QByteArray() << QByteArray() << false << false;
  // The file's key would change as in the first row, but the session key is the one in use and is
  // held as bytes; the next row shows the same for a remembered key.
  QTest::newRow("a session key in use") << QByteArray("CipherKey=fincé\n") << QByteArray("session01") << false << false;
  QTest::newRow("a remembered key in use") << QByteArray("CipherKey=fincé\n") << QByteArray() << true << false;
}

// Only the key in use changes its bytes with the code page, and only when
// the settings files hold it as text.
void KeyDialogModelTest::codePageAloneAsksForAFilesKeyThatChangesBytes() {
  QFETCH(QByteArray, userFile);
  QFETCH(QByteArray, sessionKey);
  QFETCH(bool, remembered);
  QFETCH(bool, asks);
  if (!userFile.isEmpty()) sandbox_.WriteUserFile(userFile);
  if (!sessionKey.isEmpty()) SetSessionKey(sessionKey);
  if (remembered) QCOMPARE(RememberKey("keyring01").outcome, Remembered::kYes);
  const auto model = OpenedModel();
  const std::optional<CommandKey> inUse = model->KeyChangedByCodePage(QStringLiteral("windows-1252"));
  QCOMPARE(inUse.has_value(), asks);
  // In the rows that do not ask there is no key to look at further.
  if (!inUse) return;
  QCOMPARE(inUse->source, KeySource::kUserFile);
  QCOMPARE(inUse->keyFile, QDir::toNativeSeparators(sandbox_.UserFile()));
  // The code page in use now, under which the key's text has its present bytes, and not the one
  // asked about.
  QCOMPARE(inUse->codePage, QStringLiteral("UTF-8"));
  // The answer says where the key comes from, and leaves its bytes out.
  QVERIFY(inUse->key.isEmpty());
}

void KeyDialogModelTest::forgetEndsBothKeys_data() {
  QTest::addColumn<bool>("sessionKey");
  QTest::addColumn<bool>("rememberedKey");
  QTest::newRow("the session's key alone") << true << false;
  QTest::newRow("the remembered key alone") << false << true;
  QTest::newRow("both") << true << true;
}

void KeyDialogModelTest::forgetEndsBothKeys() {
  QFETCH(bool, sessionKey);
  QFETCH(bool, rememberedKey);
  // Gives the commands a key to fall back on, which tells a finished forgetting from one that left
  // a key in use.
  sandbox_.WriteUserFile("CipherKey=userfile03\n");
  if (rememberedKey) QCOMPARE(RememberKey("keyring01").outcome, Remembered::kYes);
  if (sessionKey) SetSessionKey("session01");
  const auto model = OpenedModel();
  QVERIFY(model->ForgetOffered());
  // Going back to the remembered key makes sense only while a session key stands before it, so
  // both have to exist.
  QCOMPARE(model->UseRememberedOffered(), sessionKey && rememberedKey);
  // Asked before anything is forgotten: it names the key that would serve afterwards, here the
  // file's, though others are still in use.
  QCOMPARE(KeyDialogModel::KeyAfterForgetting().source, KeySource::kUserFile);
  std::unique_ptr<ForgetKeys> forgetting(model->Forget());
  QVERIFY(AwaitFinished(*forgetting));
  QCOMPARE(forgetting->result().outcome, Forgotten::kYes);
  QCOMPARE(model->LastForgotten().outcome, Forgotten::kYes);
  QVERIFY(!HasSessionKey());
  QCOMPARE(ReadRememberedKey().answer, KeyringAnswer::kNoKey);
  // Forgetting leaves the settings files alone, and the commands now use the key named above.
  QCOMPARE(ReadCommandKey().key, QByteArray("userfile03"));
}

// Without a Secret Service the key can serve this session only; a key the
// record says is remembered can be forgotten, the record alone going.
class KeyDialogModelWithoutServiceTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void okKeepsTheKeyForTheSession();
  void forgetSaysWhatWent_data();
  void forgetSaysWhatWent();

 private:
  SettingsSandbox sandbox_;
};

// There is no keyring to empty here, so the record is reset directly, and read back to make sure
// that no row starts with a key recorded as remembered.
void KeyDialogModelWithoutServiceTest::init() {
  sandbox_.RemoveUserFile();
  ClearSessionKey();
  RecordKeyRemembered(false);
  QCOMPARE(ReadKeyRecord().state, RecordedKey::kNone);
  SetRememberChoice(true);
}

void KeyDialogModelWithoutServiceTest::okKeepsTheKeyForTheSession() {
  const auto model = OpenedModel();
  QCOMPARE(model->Keyring().answer, KeyringAnswer::kNoKeyring);
  QVERIFY(!model->RememberOffered());
  // Not ticked although the stored choice is to remember, as there is nowhere to keep the key.
  QCOMPARE(model->RememberTickAtAnswer(), std::optional<bool>(false));
  const QString key = QStringLiteral("session01");
  QCOMPARE(model->CheckInput({key, key, false, QStringLiteral("UTF-8"), true}).remember, RememberLine::kNoKeyring);
  // Remember is asked for all the same, and the plan still takes the session's way: the outcome is
  // applied and not remembering, with no keyring job behind it.
  QCOMPARE(PressOk(*model, key, QStringLiteral("UTF-8"), true).end, ApplyEnd::kApplied);
  QCOMPARE(ReadCommandKey().key, QByteArray("session01"));
  QCOMPARE(ReadKeyRecord().state, RecordedKey::kNone);
  QVERIFY(RememberChoice());  // nothing offered, nothing chosen
  QVERIFY(!QFileInfo::exists(sandbox_.UserFile()));
}

void KeyDialogModelWithoutServiceTest::forgetSaysWhatWent_data() {
  QTest::addColumn<bool>("recorded");  // the record says a key is remembered
  QTest::addColumn<KeyringAnswer>("answer");
  QTest::addColumn<Forgotten>("forgotten");
  // Both rows run on the same bus without a service. The record alone makes the difference between
  // no keyring and one that should be there but cannot be reached.
  QTest::newRow("nothing recorded: the session key alone") << false << KeyringAnswer::kNoKeyring << Forgotten::kYes;
  QTest::newRow("a key recorded: the record goes, the entry stays")
      << true << KeyringAnswer::kUnreachable << Forgotten::kRecordOnly;
}

void KeyDialogModelWithoutServiceTest::forgetSaysWhatWent() {
  QFETCH(bool, recorded);
  QFETCH(KeyringAnswer, answer);
  QFETCH(Forgotten, forgotten);
  // Before OpenedModel, as the record decides what the look at the keyring answers.
  RecordKeyRemembered(recorded);
  QCOMPARE(ReadKeyRecord().state, recorded ? RecordedKey::kRemembered : RecordedKey::kNone);
  // Gives Forget something to end in the row without a record too, so that it is offered in both.
  SetSessionKey("session01");
  const auto model = OpenedModel();
  QCOMPARE(model->Keyring().answer, answer);
  QVERIFY(model->ForgetOffered());
  std::unique_ptr<ForgetKeys> forgetting(model->Forget());
  QVERIFY(AwaitFinished(*forgetting));
  QCOMPARE(forgetting->result().outcome, forgotten);
  QVERIFY(!HasSessionKey());
  QCOMPARE(ReadKeyRecord().state, RecordedKey::kNone);
  // With the session key and the record gone and no user file, the delivered key is what is left.
  QCOMPARE(ReadCommandKey().key, QByteArray("zebrafinch"));
}

KEYRING_SESSION_TEST_MAIN(KeyDialogModelTest, KeyDialogModelWithoutServiceTest)
#include "key_dialog_model_test.moc"
