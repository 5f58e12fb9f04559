// What the key dialog knows and does, without its widgets: the dialog
// (keydialog/key_dialog.h) draws this model's state, asks its questions and
// says its messages; the model reads the settings files and the keyring,
// checks what was typed, and takes OK's and Forget's steps (with the rules of
// key_dialog_policy.h). Each value here is a fact or a kind, with the
// values of the keyring, the settings files and the settings' writer as they
// come (the code page's fault with the text conversion's own words for it);
// the dialog makes its own words (keydialog/key_dialog_texts.h).
//
// What the model read is what the dialog shows: the code page the settings
// give and the user's file as the file system describes it (a
// SettingsSnapshot), what that file holds of the two settings, and the
// keyring's answer as a KeyringSnapshot (a salted digest of the key,
// key_change.h, never the key). OK refuses, without applying anything, when
// either changed since it was read; so it is again after every wait on the
// user (a question, the keyring's unlock prompt) before a write that
// follows it.
//
// The typed key stays in the dialog's secret field: the checks take the
// field's own text by reference, and only OK's steps get the key's bytes, in
// a SecretBytes handed over to them.
//
// What waits on the keyring is a job as in keyring.h: made by the model (its
// child), connected, start()ed; finished() comes from the event loop, never
// from inside start(), and the result is read after it. longWait() follows
// the keyring's, after kKeyringPatience; Cancel() stops the keyring's job in
// flight, whose answer then says so, and no further keyring job starts. A
// job asks the keyring at most twice in turn, each bounded by kKeyringBound,
// and its steps between are file reads and writes.
#pragma once

#include <sys/stat.h>

#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

#include "command_key.h"
#include "key_dialog_policy.h"
#include "key_rules.h"
#include "keyring.h"
#include "settings_chain.h"
#include "settings_writer.h"
#include "text_conversion.h"

// The common code page names that Qt can use on this machine, UTF-8 first:
// the dialog's list to choose from.
QStringList CommonCodePageNames();

// What OK checks has not changed since the dialog showed it: the code page
// that the settings give (or why they give none) and the user's settings
// file as the file system describes it (settings_chain.h's Unchanged).
// Holds nothing of the key.
struct SettingsSnapshot {
  QString codePage;
  QString error;
  std::optional<struct stat> userFile;  // nothing where no file stands
  bool operator==(const SettingsSnapshot& other) const;
};
SettingsSnapshot TakeSettingsSnapshot();

// What the keyring held when the dialog showed it: its answer, which
// entries, and a salted digest of the key, never the key.
struct KeyringSnapshot {
  KeyringAnswer answer = KeyringAnswer::kNoKeyring;
  qsizetype entries = 0;
  decltype(RememberedKey::place) place;
  quint64 digest = 0;
  bool operator==(const KeyringSnapshot& other) const;
};
KeyringSnapshot SnapshotOf(const RememberedKey& remembered);

// What the user's settings file holds of the two settings: the line of its
// CipherKey, if any, and its CodePage as written, if any; or why it cannot
// be read. Nothing of the key itself.
struct UserFileSettings {
  QString file;  // the user's settings file, as shown to the user
  std::optional<int> cipherKeyLine;
  std::optional<QString> codePage;
  std::optional<SettingsFileRefusal> refusal;  // why it cannot be read
};
UserFileSettings ReadUserFileSettings();

// What the dialog's inputs hold. The key and its repeat are the secret
// fields' own texts, shared, never copied.
struct TypedInput {
  const QString& key;
  const QString& repeat;
  bool keyShown = false;  // in the clear: no repeat is needed
  QString codePage;
  bool rememberChecked = false;  // "Remember the key on this computer"
};

// The line under the key field.
enum class KeyCountLine {
  kAfterCodePage,  // the bytes are counted once the code page can serve
  kCodePageAlone,  // no key typed: OK changes the code page alone
  kBytes,          // the key serves: InputCheck::key.byteCount bytes
  kProblem,        // the key cannot serve: InputCheck::key.problem
};

// The line under the repeat field.
enum class RepeatLine { kNone, kUnderway, kAgree, kDiffer };

// The note under "Remember the key on this computer".
enum class RememberLine {
  kUntilAnswer,              // the keyring has not answered yet
  kNoKeyring,                // no keyring can keep the key: the keyring's problem says why
  kSessionOnly,              // unticked: the key is kept until the window closes
  kSessionBesideRemembered,  // the same, and the remembered key stays in the keyring
  kFileCannotBeChecked,      // ticked, but the user's file cannot be read: UserFile().refusal
  kFileLineRemoved,          // ticked: OK removes the clear-text key at UserFile().cipherKeyLine
  kNoFileHoldsIt,            // ticked, and no file holds the key
};

// The live checks of the typed input.
struct InputCheck {
  CodePageFault codePageFault = CodePageFault::kNone;  // why the code page cannot serve
  QString codePageProblem;                             // its text; empty when it can serve
  KeyCountLine count = KeyCountLine::kAfterCodePage;
  KeyCheck key;  // for kBytes and kProblem: the problem and the byte count, no bytes
  RepeatLine repeat = RepeatLine::kNone;
  RememberLine remember = RememberLine::kUntilAnswer;
  bool canApply = false;  // OK can be pressed
};

// What OK does with the input, planned before any step.
struct OkPlan {
  KeyDialogChoice choice;
  ApplySteps steps;
  QString codePage;
  std::optional<QString> userFileCodePage;  // the CodePage line as it was, to put back
};

// How OK ended.
enum class ApplyEnd {
  kApplied,          // every step taken: the dialog closes
  kSettingsChanged,  // nothing applied: the settings are not as read
  kKeyringChanged,   // nothing applied: the keyring's entry is not as read
  kStopped,          // nothing applied: the user stopped the look at the keyring
  kNotWritten,       // nothing changed: the code page could not be written, see `problem`
  kRemembering,      // the keyring was asked to remember the key: see `remembering`
};

struct ApplyOutcome {
  ApplyEnd end = ApplyEnd::kApplied;
  SettingWriteProblem problem;                             // kNotWritten: why the writer wrote nothing
  KeyringAnswer keyringShown = KeyringAnswer::kNoKeyring;  // kKeyringChanged: before
  KeyringAnswer keyringNow = KeyringAnswer::kNoKeyring;    // kKeyringChanged: at OK
  Remembering remembering;                                 // kRemembering: the keyring's answer
  bool codePageWritten = false;        // kRemembering: OK wrote the code page before the keyring was asked
  bool changedMeanwhile = false;       // kRemembering: the settings changed while the keyring was asked
  SettingWriteProblem removalProblem;  // kRemembering: why the clear-text key line could not be removed
  bool removalSkipped = false;         // kRemembering: that line stays, since the file changed meanwhile
};

// What changed while the dialog was open, so that OK applied nothing and
// the dialog shows the state anew: the line above the buttons says it.
struct ChangedMeanwhile {
  enum class Kind {
    kNothing,   // OK has found nothing changed yet
    kSettings,  // the settings files: what they gave when shown, and give now
    kKeyring,   // the keyring's entry: its answer when shown, and at OK
  };
  Kind kind = Kind::kNothing;
  QString codePageShown;                                   // kSettings: the code page the settings gave
  QString codePageNow;                                     // kSettings: the code page they give now
  KeyringAnswer keyringShown = KeyringAnswer::kNoKeyring;  // kKeyring
  KeyringAnswer keyringNow = KeyringAnswer::kNoKeyring;    // kKeyring
};

class KeyDialogModel;

// The base of the model's jobs: the wait, its signals and its end.
class KeyDialogJob : public QObject {
  Q_OBJECT

 public:
  void start();
  // Stops the keyring's job in flight: finished() follows at once, with a
  // result that says what was and was not done.
  void Cancel();
  bool Running() const { return started_ && !finished_; }

 signals:
  void longWait();
  void finished();

 protected:
  explicit KeyDialogJob(KeyDialogModel* model);
  virtual void Begin() = 0;
  // Starts `job` (a keyring.h job, a child), and once it has finished, runs
  // `then` with it; the job goes after that.
  template <typename Job, typename Then>
  void Await(Job* job, Then then) {
    waiting_ = job;
    connect(job, &KeyringJob::longWait, this, &KeyDialogJob::longWait);
    connect(job, &KeyringJob::finished, this, [this, job, then = std::move(then)] {
      waiting_ = nullptr;
      job->deleteLater();
      then(*job);
    });
    job->start();
  }
  // Ends the job: finished(), from the event loop.
  void Finish();
  bool Cancelled() const { return cancelled_; }

  KeyDialogModel& model_;

 private:
  KeyringJob* waiting_ = nullptr;
  bool started_ = false;
  bool starting_ = false;  // inside start()
  bool finished_ = false;
  bool cancelled_ = false;
};

// Reads the keyring afresh (its unlock prompt may show) into the model.
class KeyringLook : public KeyDialogJob {
  Q_OBJECT

 public:
  explicit KeyringLook(KeyDialogModel* model) : KeyDialogJob(model) {}

 protected:
  void Begin() override;
};

// OK with a key to remember: looks at the keyring's entry once more (without
// an unlock prompt), since another window may have remembered or forgotten a
// key meanwhile, and checks the settings again after that wait; then writes
// the code page, remembers the key, and afterwards puts the code page back
// (not remembered) or removes the clear-text key line (remembered), unless
// the settings changed while the keyring was asked.
class OkRemembering : public KeyDialogJob {
  Q_OBJECT

 public:
  OkRemembering(KeyDialogModel* model, OkPlan plan, SecretBytes key);
  const ApplyOutcome& result() const { return result_; }

 protected:
  void Begin() override;

 private:
  void LookedAgain(RememberedKeyReading& reading);
  void Remember();
  void AfterRemembering(const Remembering& remembering);
  void End(ApplyEnd end);

  OkPlan plan_;
  SecretBytes key_;
  SettingsSnapshot beforeKeyring_;
  ApplyOutcome result_;
};

// Forget, once confirmed: the session key goes at once, then the keyring's
// entries and the record.
class ForgetKeys : public KeyDialogJob {
  Q_OBJECT

 public:
  explicit ForgetKeys(KeyDialogModel* model) : KeyDialogJob(model) {}
  // After finished(); for a keyring that was not asked (none runs, and the
  // record says none is remembered), kYes.
  const Forgetting& result() const { return result_; }

 protected:
  void Begin() override;

 private:
  Forgetting result_;
};

class KeyDialogModel : public QObject {
  Q_OBJECT

 public:
  explicit KeyDialogModel(QObject* parent = nullptr);

  // Reads the settings files afresh; the keyring is read by a KeyringLook.
  void ReadFiles();
  // As ReadFiles, once OK found the settings changed since they were read:
  // keeps what changed (Changed()), the code page they gave and give now.
  void ReadChangedFiles();
  // Keeps that OK found the keyring's entry changed (`outcome`, whose end is
  // kKeyringChanged) as Changed(); the state is read afresh as after any OK.
  void TakeKeyringChange(const ApplyOutcome& outcome);
  // What changed while the dialog was open, as the last OK that applied
  // nothing for it found; kNothing before any.
  const ChangedMeanwhile& Changed() const { return changed_; }
  // Whether the settings are no longer as ReadFiles found them.
  bool SettingsChanged() const;
  // The code page the settings gave at the last read, or the default one
  // where they give none.
  const QString& CodePageRead() const { return codePageRead_; }
  const UserFileSettings& UserFile() const { return userFile_; }

  // The keyring as the last KeyringLook found it (its key cleared).
  KeyringLook* LookAtKeyring();
  bool KeyringAnswered() const { return keyringAnswered_; }
  const RememberedKey& Keyring() const { return keyring_; }
  // Where the commands take the key from now, by the last look (its key
  // cleared).
  const CommandKey& KeyInUse() const { return keyInUse_; }
  // Whether a key can be remembered: entries that cannot serve, and a
  // remembered key that is gone, are replaced.
  bool RememberOffered() const;
  // What the check box shows at the keyring's answer: unticked where nothing
  // can be remembered, the last choice at the first answer, and nothing (the
  // user's tick stays) after that.
  std::optional<bool> RememberTickAtAnswer();
  bool ForgetOffered() const;
  // A session key hides a remembered key.
  bool UseRememberedOffered() const;

  InputCheck CheckInput(const TypedInput& input) const;

  // OK's plan for the input, with the user's file read afresh.
  OkPlan PlanOk(const TypedInput& input) const;
  // For OK with no key typed: the files' key in use, where the new code
  // page gives it other bytes (texts enciphered before would no longer
  // decrypt), so that the dialog asks first.
  std::optional<CommandKey> KeyChangedByCodePage(const QString& codePage) const;
  // OK with no key typed, once asked where it had to be: writes the code page.
  ApplyOutcome WriteCodePageAlone(const QString& codePage);
  // OK with a key for this session: the typed key's bytes in the plan's
  // code page are handed over to the session.
  ApplyOutcome SetForSession(const OkPlan& plan, const TypedInput& input);
  // OK with a key to remember: its bytes are handed over to the job.
  OkRemembering* Remember(OkPlan plan, const TypedInput& input);

  // How the last OK ended (the one in flight included, once it ended), and
  // what the last Forget did: what the dialog's warnings are made from.
  const ApplyOutcome& LastApplied() const { return lastApplied_; }
  const Forgetting& LastForgotten() const { return lastForgotten_; }

  // Forget, once confirmed.
  ForgetKeys* Forget();
  // The key the commands use after Forget: the settings files' own.
  static CommandKey KeyAfterForgetting();
  // Ends the session key: the remembered key serves again.
  static void UseRememberedKey();

 private:
  friend class KeyringLook;
  friend class OkRemembering;
  friend class ForgetKeys;
  ApplyOutcome Applied(ApplyOutcome outcome);
  void TakeKeyring(RememberedKey remembered);
  RememberLine RememberLineFor(const TypedInput& input) const;

  SettingsSnapshot shownSettings_;
  QString codePageRead_;
  UserFileSettings userFile_;
  ChangedMeanwhile changed_;
  ApplyOutcome lastApplied_;
  Forgetting lastForgotten_;
  KeyringSnapshot shownKeyring_;
  RememberedKey keyring_;
  CommandKey keyInUse_;
  bool keyringAnswered_ = false;    // a look has ended, answered or stopped
  bool rememberTickShown_ = false;  // the last choice was shown at an answer
};
