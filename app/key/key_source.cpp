#include "key_source.h"

#include <QEventLoop>

#include "cipher_settings.h"
#include "key_rules.h"
#include "key_source_text.h"

namespace {
// The session's key: the only copy that outlives a command, cleared by
// SecretBytes at replacement and at the end of the program.
SecretBytes sessionKey;

}  // namespace

void SetSessionKey(QByteArrayView key) { sessionKey = SecretBytes::CopyOf(key); }
void ClearSessionKey() { sessionKey = SecretBytes(); }
bool HasSessionKey() { return !sessionKey.isEmpty(); }

CommandKey ReadFilesKey() { return ReadCipherSettings(KeyFromFiles::kRead); }

// In both orders below the files are read once, whichever source wins:
// with their key when neither source before them holds one, else for the
// code page and their checks alone.

// The session's key, ahead of the keyring, which is then not asked.
static CommandKey SessionKeyFirst() {
  CommandKey result = ReadCipherSettings(KeyFromFiles::kNotRead);
  if (!result.error.isEmpty()) return result;
  result.key = SecretBytes::CopyOf(sessionKey.view());
  result.source = KeySource::kSession;
  return result;
}

KeyRefusal RefusalOf(const RememberedKey& remembered, const QString& codePage) {
  KeyRefusal refusal;
  switch (remembered.answer) {
    case KeyringAnswer::kNoKey:
    case KeyringAnswer::kNoKeyring:
      return refusal;
    case KeyringAnswer::kKey: {
      const KeyCheck check = CheckKeyBytes(remembered.key.view());
      if (check.problem == KeyProblem::kNone) return refusal;
      refusal.kind = KeyRefusal::Kind::kBreaksKeyRules;
      refusal.answer = remembered.answer;
      refusal.keyProblem = check.problem;
      refusal.byteCount = check.byteCount;
      refusal.place = remembered.place;
      refusal.codePage = codePage;
      return refusal;
    }
    default:
      // A key is, or may be, remembered there, and another key in its place
      // would give cipher text under a key the user did not choose.
      refusal.kind = KeyRefusal::Kind::kKeyringAnswer;
      refusal.answer = remembered.answer;
      refusal.problem = remembered.problem;
      refusal.entries = remembered.entries;
      return refusal;
  }
}

namespace {
// A command's key, or the keyring's refusal as a value, before its text.
struct KeyAnswer {
  CommandKey key;
  KeyRefusal refusal;
};
}  // namespace

// With no session key: the keyring's answer decides whether the files' key
// serves.
static KeyAnswer RememberedKeyFirst(const RememberedKey& remembered) {
  if (remembered.answer == KeyringAnswer::kNoKey || remembered.answer == KeyringAnswer::kNoKeyring) {
    return {ReadFilesKey(), {}};
  }
  CommandKey result = ReadCipherSettings(KeyFromFiles::kNotRead);
  if (!result.error.isEmpty()) return {std::move(result), {}};
  if (KeyRefusal refusal = RefusalOf(remembered, result.codePage)) return {CommandKey(), std::move(refusal)};
  result.key = SecretBytes::CopyOf(remembered.key.view());
  result.source = KeySource::kKeyring;
  return {std::move(result), {}};
}

// The answer, with the keyring's or the settings' refusal in the words of
// `audience`.
static CommandKey WithText(KeyAnswer answer, Audience audience) {
  if (answer.refusal) return CommandKey::Refused(KeyRefusalText(answer.refusal, audience));
  if (answer.key.settingsRefusal) answer.key.error = SettingsRefusalText(*answer.key.settingsRefusal, audience);
  return std::move(answer.key);
}

CommandKey ReadCommandKey(const RememberedKey& remembered, Audience audience) {
  return HasSessionKey() ? SessionKeyFirst() : WithText(RememberedKeyFirst(remembered), audience);
}

CommandKeyReading::CommandKeyReading(Audience audience, QObject* parent) : QObject(parent), audience_(audience) {}

void CommandKeyReading::start() {
  started_ = true;
  if (HasSessionKey()) {
    // No keyring to ask; the answer still comes from the event loop.
    QMetaObject::invokeMethod(
        this, [this] { Finish(SessionKeyFirst(), {}); }, Qt::QueuedConnection);
    return;
  }
  reading_ = new RememberedKeyReading(UnlockPrompt::kShown, this);
  connect(reading_, &KeyringJob::longWait, this, &CommandKeyReading::longWait);
  connect(reading_, &KeyringJob::finished, this, [this] {
    KeyAnswer answer = RememberedKeyFirst(reading_->result());
    KeyRefusal refusal = answer.refusal;
    Finish(WithText(std::move(answer), audience_), std::move(refusal));
  });
  reading_->start();
}

void CommandKeyReading::Cancel() {
  if (Running() && reading_ != nullptr) reading_->Cancel();
}

const RememberedKey& CommandKeyReading::remembered() const {
  static const RememberedKey notAsked = [] {
    RememberedKey answer;
    answer.answer = KeyringAnswer::kNoKey;
    return answer;
  }();
  return reading_ != nullptr ? reading_->result() : notAsked;
}

void CommandKeyReading::Finish(CommandKey key, KeyRefusal refusal) {
  if (finished_) return;
  finished_ = true;
  key_ = std::move(key);
  refusal_ = std::move(refusal);
  // The remembered key's copy goes with the answer that holds it.
  if (reading_ != nullptr) reading_->result().key = SecretBytes();
  emit finished();
}

CommandKey AwaitCommandKey() {
  CommandKeyReading reading(Audience::kCommandLine);
  QEventLoop loop;
  QObject::connect(&reading, &CommandKeyReading::finished, &loop, &QEventLoop::quit);
  reading.start();
  loop.exec();
  return std::move(reading.key());
}
