#include "key_dialog_model.h"

#include <QMetaObject>

#include "byte_paths.h"
#include "cipher_settings.h"
#include "key_change.h"
#include "key_source.h"
#include "keyring_record.h"
#include "settings_chain.h"
#include "settings_format.h"
#include "settings_writer.h"
#include "text_conversion.h"

bool SettingsSnapshot::operator==(const SettingsSnapshot& other) const {
  if (codePage != other.codePage || error != other.error || userFile.has_value() != other.userFile.has_value()) {
    return false;
  }
  return !userFile || Unchanged(*userFile, *other.userFile);
}

SettingsSnapshot TakeSettingsSnapshot() {
  SettingsSnapshot snapshot;
  const CommandKey files = ReadCipherSettings(KeyFromFiles::kNotRead);
  snapshot.codePage = files.codePage;
  snapshot.error = files.error;
  // A replaced file has another inode, an edited one another change time.
  struct stat status {};
  if (stat(UserSettingsFile().constData(), &status) == 0) snapshot.userFile = status;
  return snapshot;
}

bool KeyringSnapshot::operator==(const KeyringSnapshot& other) const {
  return answer == other.answer && entries == other.entries && place == other.place && digest == other.digest;
}

KeyringSnapshot SnapshotOf(const RememberedKey& remembered) {
  KeyringSnapshot snapshot;
  snapshot.answer = remembered.answer;
  snapshot.entries = remembered.entries;
  snapshot.place = remembered.place;
  if (remembered.answer == KeyringAnswer::kKey) snapshot.digest = SaltedKeyDigest(remembered.key.view());
  return snapshot;
}

UserFileSettings ReadUserFileSettings() {
  // The key itself is not wanted here; the parsed file clears it.
  const SettingsFileReading reading = ReadSettingsFile(UserSettingsFile());
  UserFileSettings settings;
  settings.file = ShownPath(UserSettingsFile());
  settings.refusal = reading.refusal;
  if (reading.parsed.cipherKey) settings.cipherKeyLine = reading.parsed.cipherKey->line;
  if (reading.parsed.codePage) settings.codePage = reading.parsed.codePage->value;
  return settings;
}

QStringList CommonCodePageNames() {
  // Western, Cyrillic and Central European Windows first, as cipher texts
  // from Windows machines come in them most often.
  static const char* const kNames[] = {"UTF-8",        "windows-1252", "windows-1251", "windows-1250", "ISO-8859-15",
                                       "KOI8-R",       "Shift_JIS",    "GBK",          "Big5",         "ISO-8859-1",
                                       "ISO-8859-2",   "ISO-8859-5",   "windows-1253", "windows-1254", "windows-1255",
                                       "windows-1256", "windows-1257", "windows-1258", "windows-874",  "KOI8-U",
                                       "IBM866",       "EUC-JP",       "EUC-KR",       "GB18030"};
  QStringList usable;
  for (const char* name : kNames) {
    if (CodePageProblem(QString::fromLatin1(name)).isEmpty()) usable << QString::fromLatin1(name);
  }
  return usable;
}

// ---- The jobs.

KeyDialogJob::KeyDialogJob(KeyDialogModel* model) : QObject(model), model_(*model) {}

void KeyDialogJob::start() {
  if (started_) return;
  started_ = true;
  starting_ = true;
  Begin();
  starting_ = false;
}

void KeyDialogJob::Cancel() {
  if (!Running()) return;
  cancelled_ = true;
  if (waiting_ != nullptr) waiting_->Cancel();
}

void KeyDialogJob::Finish() {
  if (starting_) {
    // A step that needs no keyring ends inside start(): its end comes from
    // the event loop all the same.
    QMetaObject::invokeMethod(this, &KeyDialogJob::Finish, Qt::QueuedConnection);
    return;
  }
  if (finished_) return;
  finished_ = true;
  emit finished();
}

void KeyringLook::Begin() {
  Await(new RememberedKeyReading(UnlockPrompt::kShown, this), [this](RememberedKeyReading& reading) {
    model_.TakeKeyring(std::move(reading.result()));
    Finish();
  });
}

OkRemembering::OkRemembering(KeyDialogModel* model, OkPlan plan, SecretBytes key)
    : KeyDialogJob(model), plan_(std::move(plan)), key_(std::move(key)) {}

void OkRemembering::Begin() {
  Await(new RememberedKeyReading(UnlockPrompt::kNever, this),
        [this](RememberedKeyReading& reading) { LookedAgain(reading); });
}

void OkRemembering::LookedAgain(RememberedKeyReading& reading) {
  const RememberedKey& now = reading.result();
  if (now.answer == KeyringAnswer::kStopped || Cancelled()) return End(ApplyEnd::kStopped);
  if (!(SnapshotOf(now) == model_.shownKeyring_)) {
    result_.keyringShown = model_.shownKeyring_.answer;
    result_.keyringNow = now.answer;
    return End(ApplyEnd::kKeyringChanged);
  }
  if (model_.SettingsChanged()) return End(ApplyEnd::kSettingsChanged);
  Remember();
}

// The code page first, since it can be put back; then the key, whose
// keyring write cannot.
void OkRemembering::Remember() {
  if (plan_.steps.writeCodePage) {
    result_.problem = WriteUserSetting(QString::fromLatin1(kCodePageSetting), plan_.codePage);
    if (result_.problem) return End(ApplyEnd::kNotWritten);
    KeyChangedByTheUser();
  }
  if (plan_.steps.recordRememberChoice) SetRememberChoice(true);
  // The keyring may show its unlock prompt and wait on the user. What the
  // settings files say after it is compared with what they said before it,
  // this job's own write included.
  beforeKeyring_ = TakeSettingsSnapshot();
  auto* remembering = new KeyRemembering(key_.view(), this);
  key_.Clear();  // the job keeps its own copy until it goes
  Await(remembering, [this](KeyRemembering& job) { AfterRemembering(job.result()); });
}

// A file changed while the keyring was asked is not written again, since
// what the user saw and chose no longer describes it.
void OkRemembering::AfterRemembering(const Remembering& remembering) {
  result_.remembering = remembering;
  result_.codePageWritten = plan_.steps.writeCodePage;
  result_.changedMeanwhile = !(TakeSettingsSnapshot() == beforeKeyring_);
  if (remembering.outcome == Remembered::kNo) {
    if (plan_.steps.writeCodePage && !result_.changedMeanwhile) {
      WriteUserSetting(QString::fromLatin1(kCodePageSetting), plan_.userFileCodePage);
    }
    return End(ApplyEnd::kRemembering);
  }
  // The remembered key is the one to use: a session key would hide it, and
  // later changes to it, until the window closes. So it is when a step
  // after the write failed, or when the write may have reached the keyring:
  // the commands take the key from there or refuse, never another.
  ClearSessionKey();
  KeyChangedByTheUser();
  // A key that may not have been remembered leaves the clear-text key where
  // it is.
  const bool uncertain = remembering.outcome == Remembered::kMaybe;
  const bool remove = plan_.steps.removeClearTextKey && !uncertain;
  result_.removalSkipped = remove && result_.changedMeanwhile;
  if (remove && !result_.changedMeanwhile) {
    result_.removalProblem = WriteUserSetting(QString::fromLatin1(kCipherKeySetting), std::nullopt);
  }
  End(ApplyEnd::kRemembering);
}

void OkRemembering::End(ApplyEnd end) {
  key_.Clear();
  result_.end = end;
  model_.Applied(result_);
  Finish();
}

void ForgetKeys::Begin() {
  ClearSessionKey();
  KeyChangedByTheUser();
  if (model_.Keyring().answer == KeyringAnswer::kNoKeyring) {
    result_.outcome = Forgotten::kYes;  // nothing is, nor is recorded as, remembered
    model_.lastForgotten_ = result_;
    return Finish();
  }
  Await(new KeyForgetting(this), [this](KeyForgetting& forgetting) {
    result_ = forgetting.result();
    model_.lastForgotten_ = result_;
    Finish();
  });
}

// ---- The model.

KeyDialogModel::KeyDialogModel(QObject* parent) : QObject(parent) {}

void KeyDialogModel::ReadFiles() {
  shownSettings_ = TakeSettingsSnapshot();
  codePageRead_ = shownSettings_.error.isEmpty() ? shownSettings_.codePage : QString::fromLatin1(kDefaultCodePage);
  userFile_ = ReadUserFileSettings();
}

void KeyDialogModel::ReadChangedFiles() {
  ChangedMeanwhile changed;
  changed.kind = ChangedMeanwhile::Kind::kSettings;
  changed.codePageShown = codePageRead_;
  ReadFiles();
  changed.codePageNow = codePageRead_;
  changed_ = changed;
}

void KeyDialogModel::TakeKeyringChange(const ApplyOutcome& outcome) {
  changed_ = {};
  changed_.kind = ChangedMeanwhile::Kind::kKeyring;
  changed_.keyringShown = outcome.keyringShown;
  changed_.keyringNow = outcome.keyringNow;
}

bool KeyDialogModel::SettingsChanged() const { return !(TakeSettingsSnapshot() == shownSettings_); }

ApplyOutcome KeyDialogModel::Applied(ApplyOutcome outcome) {
  lastApplied_ = outcome;
  return outcome;
}

KeyringLook* KeyDialogModel::LookAtKeyring() { return new KeyringLook(this); }

void KeyDialogModel::TakeKeyring(RememberedKey remembered) {
  keyringAnswered_ = true;  // stopped or not, the keyring has had its turn
  shownKeyring_ = SnapshotOf(remembered);
  keyInUse_ = ReadCommandKey(remembered, Audience::kKeyDialog);
  keyInUse_.key.Clear();
  keyring_ = std::move(remembered);
  keyring_.key.Clear();
}

bool KeyDialogModel::RememberOffered() const {
  const KeyringAnswer answer = keyring_.answer;
  return answer == KeyringAnswer::kKey || answer == KeyringAnswer::kNoKey || answer == KeyringAnswer::kUnusable ||
         answer == KeyringAnswer::kKeyGone;
}

std::optional<bool> KeyDialogModel::RememberTickAtAnswer() {
  const bool first = !rememberTickShown_;
  rememberTickShown_ = true;
  if (!RememberOffered()) return false;
  if (first) return RememberChoice();
  return std::nullopt;
}

bool KeyDialogModel::ForgetOffered() const {
  return HasSessionKey() || (keyring_.answer != KeyringAnswer::kNoKey && keyring_.answer != KeyringAnswer::kNoKeyring);
}

bool KeyDialogModel::UseRememberedOffered() const { return HasSessionKey() && keyring_.answer == KeyringAnswer::kKey; }

RememberLine KeyDialogModel::RememberLineFor(const TypedInput& input) const {
  if (!keyringAnswered_) return RememberLine::kUntilAnswer;
  if (!RememberOffered()) return RememberLine::kNoKeyring;
  if (!input.rememberChecked) {
    return keyring_.answer == KeyringAnswer::kKey ? RememberLine::kSessionBesideRemembered : RememberLine::kSessionOnly;
  }
  if (userFile_.refusal) return RememberLine::kFileCannotBeChecked;
  if (userFile_.cipherKeyLine) return RememberLine::kFileLineRemoved;
  return RememberLine::kNoFileHoldsIt;
}

InputCheck KeyDialogModel::CheckInput(const TypedInput& input) const {
  InputCheck check;
  check.codePageFault = CodePageFaultOf(input.codePage);
  check.codePageProblem = CodePageProblem(input.codePage);
  const bool codePageChanged = input.codePage != codePageRead_;
  const bool noKey = input.key.isEmpty();
  const bool repeated = input.keyShown || input.key == input.repeat;
  bool keyServes = false;
  if (!check.codePageProblem.isEmpty()) {
    check.count = KeyCountLine::kAfterCodePage;
  } else if (noKey && codePageChanged) {
    check.count = KeyCountLine::kCodePageAlone;
  } else {
    check.key = CheckKey(input.key, input.codePage);
    check.key.bytes.Clear();  // the count is wanted, not the key
    keyServes = check.key.problem == KeyProblem::kNone;
    check.count = keyServes ? KeyCountLine::kBytes : KeyCountLine::kProblem;
  }

  // A repeat still being typed is no mismatch yet.
  const bool repeatUnderway = input.repeat.size() < input.key.size() && input.key.startsWith(input.repeat);
  if (input.keyShown || noKey) {
    check.repeat = RepeatLine::kNone;
  } else if (repeatUnderway) {
    check.repeat = RepeatLine::kUnderway;
  } else {
    check.repeat = repeated ? RepeatLine::kAgree : RepeatLine::kDiffer;
  }
  check.remember = RememberLineFor(input);

  KeyDialogChoice choice;
  choice.keyTyped = !noKey;
  choice.keyServes = keyServes;
  choice.repeated = repeated;
  choice.codePageUsable = check.codePageProblem.isEmpty();
  choice.codePageChanged = codePageChanged;
  check.canApply = CanApply(choice);
  return check;
}

OkPlan KeyDialogModel::PlanOk(const TypedInput& input) const {
  OkPlan plan;
  plan.codePage = input.codePage;
  const KeyCheck key = CheckKey(input.key, input.codePage);
  const UserFileSettings userFile = ReadUserFileSettings();
  KeyDialogChoice& choice = plan.choice;
  choice.keyTyped = !input.key.isEmpty();
  choice.keyServes = key.problem == KeyProblem::kNone;
  choice.repeated = input.keyShown || input.key == input.repeat;
  choice.codePageUsable = CodePageProblem(input.codePage).isEmpty();
  choice.codePageChanged = input.codePage != codePageRead_;
  choice.rememberOffered = RememberOffered();
  choice.rememberChecked = input.rememberChecked;
  choice.userFileHoldsKey = userFile.cipherKeyLine.has_value();
  choice.userFileUnreadable = userFile.refusal.has_value();
  plan.steps = PlanApply(choice);
  plan.userFileCodePage = userFile.codePage;
  return plan;
}

std::optional<CommandKey> KeyDialogModel::KeyChangedByCodePage(const QString& codePage) const {
  // Only a key of the files changes its bytes; the keyring's answer at the
  // last look tells whether the files' key is the one in use.
  const bool filesKeyInUse =
      !HasSessionKey() && (keyring_.answer == KeyringAnswer::kNoKey || keyring_.answer == KeyringAnswer::kNoKeyring);
  if (!filesKeyInUse) return std::nullopt;
  CommandKey inUse = ReadFilesKey();
  if (!CodePageChangesKeyBytes(inUse, codePage)) return std::nullopt;
  inUse.key.Clear();
  return inUse;
}

ApplyOutcome KeyDialogModel::WriteCodePageAlone(const QString& codePage) {
  ApplyOutcome outcome;
  // A question asked before waited on the user: what it asked holds only
  // for the settings as they were.
  if (SettingsChanged()) {
    outcome.end = ApplyEnd::kSettingsChanged;
    return Applied(outcome);
  }
  outcome.problem = WriteUserSetting(QString::fromLatin1(kCodePageSetting), codePage);
  if (outcome.problem) {
    outcome.end = ApplyEnd::kNotWritten;
    return Applied(outcome);
  }
  KeyChangedByTheUser();
  return Applied(outcome);
}

ApplyOutcome KeyDialogModel::SetForSession(const OkPlan& plan, const TypedInput& input) {
  ApplyOutcome outcome;
  if (SettingsChanged()) {
    outcome.end = ApplyEnd::kSettingsChanged;
    return Applied(outcome);
  }
  if (plan.steps.writeCodePage) {
    outcome.problem = WriteUserSetting(QString::fromLatin1(kCodePageSetting), plan.codePage);
    if (outcome.problem) {
      outcome.end = ApplyEnd::kNotWritten;
      return Applied(outcome);
    }
    KeyChangedByTheUser();
  }
  if (plan.steps.recordRememberChoice) SetRememberChoice(false);
  SetSessionKey(CheckKey(input.key, plan.codePage).bytes.view());
  KeyChangedByTheUser();
  return Applied(outcome);
}

OkRemembering* KeyDialogModel::Remember(OkPlan plan, const TypedInput& input) {
  KeyCheck key = CheckKey(input.key, plan.codePage);
  return new OkRemembering(this, std::move(plan), std::move(key.bytes));
}

ForgetKeys* KeyDialogModel::Forget() { return new ForgetKeys(this); }

CommandKey KeyDialogModel::KeyAfterForgetting() {
  CommandKey after = ReadFilesKey();
  after.key.Clear();
  return after;
}

void KeyDialogModel::UseRememberedKey() {
  ClearSessionKey();
  KeyChangedByTheUser();
}
