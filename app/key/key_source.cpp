#include "key_source.h"

#include <QCoreApplication>
#include <QEventLoop>

#include "cipher_settings.h"
#include "key_rules.h"

namespace {
// This file's messages, in the translators' context "KeySource".
struct Text {
  Q_DECLARE_TR_FUNCTIONS(KeySource)
};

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

// Why a command cannot use the remembered key, and what to do: in the
// window's words or the key dialog's.
static QString RefusalFor(const RememberedKey& remembered, AdviceFor advice) {
  const bool window = advice == AdviceFor::kWindow;
  switch (remembered.answer) {
    case KeyringAnswer::kUnreachable:
      return window
                 //: "Key and Code Page" and "Forget" name the menu entry and the button of the key dialog. %1 says
                 //: why, in whole sentences.
                 ? Text::tr(
                       "A key is remembered in the desktop's keyring, which cannot be reached now. %1 No other "
                       "key is used in its place. Start the keyring and try again, set a key for this session "
                       "in Key and Code Page (Ctrl+K), or press Forget there to stop using the remembered key.")
                       .arg(remembered.problem)
                 //: "Forget" names the button of this dialog. %1 says why, in whole sentences.
                 : Text::tr(
                       "A key is remembered in the desktop's keyring, which cannot be reached now. %1 No other "
                       "key is used in its place. Start the keyring and open this window again, set a key for "
                       "this session here, or press Forget to stop using the remembered key.")
                       .arg(remembered.problem);
    case KeyringAnswer::kUnusable:
      if (remembered.entries > 1) {
        return window
                   //: "Key and Code Page" and "Forget" name the menu entry and the button of the key dialog. %1
                   //: says why, in whole sentences.
                   ? Text::tr(
                         "The remembered key cannot be used. %1 No other key is used in its place. Open Key "
                         "and Code Page (Ctrl+K) and press Forget to remove them all, or remember a key there "
                         "anew, which replaces them.")
                         .arg(remembered.problem)
                   //: "Forget" names the button of this dialog. %1 says why, in whole sentences.
                   : Text::tr(
                         "The remembered key cannot be used. %1 No other key is used in its place. Press "
                         "Forget to remove them all, or remember a key anew here, which replaces them.")
                         .arg(remembered.problem);
      }
      return window
                 //: "Key and Code Page" and "Forget" name the menu entry and the button of the key dialog. %1 says
                 //: why, in whole sentences.
                 ? Text::tr(
                       "The remembered key cannot be used. %1 No other key is used in its place. Open Key and "
                       "Code Page (Ctrl+K) and press Forget to remove it, or remember a key there anew.")
                       .arg(remembered.problem)
                 //: "Forget" names the button of this dialog. %1 says why, in whole sentences.
                 : Text::tr(
                       "The remembered key cannot be used. %1 No other key is used in its place. Press Forget "
                       "to remove it, or remember a key anew here.")
                       .arg(remembered.problem);
    case KeyringAnswer::kLocked:
      return window
                 //: "Key and Code Page" and "Forget" name the menu entry and the button of the key dialog. %1 says
                 //: why, in whole sentences.
                 ? Text::tr(
                       "The remembered key cannot be used. %1 No other key is used in its place. Unlock the "
                       "keyring and try again, set a key for this session in Key and Code Page (Ctrl+K), or "
                       "press Forget there to remove the remembered key.")
                       .arg(remembered.problem)
                 //: "Forget" names the button of this dialog. %1 says why, in whole sentences.
                 : Text::tr(
                       "The remembered key cannot be used. %1 No other key is used in its place. Unlock the "
                       "keyring and open this window again, set a key for this session here, or press Forget "
                       "to remove the remembered key.")
                       .arg(remembered.problem);
    case KeyringAnswer::kKeyGone:
      return window
                 //: "Key and Code Page" and "Forget" name the menu entry and the button of the key dialog. %1 says
                 //: why, in whole sentences.
                 ? Text::tr(
                       "%1 No other key was used in its place. Set the key again in Key and Code Page "
                       "(Ctrl+K), or press Forget there to use the key of the settings files.")
                       .arg(remembered.problem)
                 //: "Forget" names the button of this dialog. %1 says why, in whole sentences.
                 : Text::tr(
                       "%1 No other key is used in its place. Set the key again here, or press Forget to use "
                       "the key of the settings files.")
                       .arg(remembered.problem);
    case KeyringAnswer::kNoAnswer:
      return window
                 //: "Key and Code Page" and "Forget" name the menu entry and the button of the key dialog. %1 says
                 //: why, in whole sentences.
                 ? Text::tr(
                       "No key was read, and nothing was changed. %1 A key may be remembered there, so no other "
                       "key was used in its place. Try again; if the keyring stays silent, restart it (log out "
                       "and in again), or press Forget in Key and Code Page (Ctrl+K) to use the key of the "
                       "settings files.")
                       .arg(remembered.problem)
                 //: "Forget" names the button of this dialog. %1 says why, in whole sentences.
                 : Text::tr(
                       "The key in use is not known. %1 A key may be remembered there, so no other key is used "
                       "in its place. Open this window again; if the keyring stays silent, restart it (log out "
                       "and in again), or press Forget to use the key of the settings files.")
                       .arg(remembered.problem);
    case KeyringAnswer::kStopped:
      return window ? Text::tr(
                          "The wait for the desktop's keyring was stopped, so no key was read and nothing was "
                          "changed.")
                    : Text::tr("The wait for the desktop's keyring was stopped, so the key in use is not known.");
    default:  // kRefused
      return window
                 //: "Key and Code Page" names the menu entry that opens the key dialog. %1 says why, in whole
                 //: sentences.
                 ? Text::tr(
                       "The desktop's keyring cannot be read now. %1 A key may be remembered there, so no other "
                       "key is used in its place. Try again; if the error stays, restart the keyring (log out and in "
                       "again), or set a key for this session in Key and Code Page (Ctrl+K).")
                       .arg(remembered.problem)
                 //: %1 says why, in whole sentences.
                 : Text::tr(
                       "The desktop's keyring cannot be read now. %1 A key may be remembered there, so no other "
                       "key is used in its place. Open this window again; if the error stays, restart the keyring (log "
                       "out and in again), or set a key for this session here.")
                       .arg(remembered.problem);
  }
}

// With no session key: the keyring's answer decides whether the files' key
// serves.
static CommandKey RememberedKeyFirst(const RememberedKey& remembered, AdviceFor advice) {
  if (remembered.answer == KeyringAnswer::kNoKey || remembered.answer == KeyringAnswer::kNoKeyring) {
    return ReadFilesKey();
  }
  CommandKey result = ReadCipherSettings(KeyFromFiles::kNotRead);
  if (!result.error.isEmpty()) return result;
  // In every case but a key: a key is, or may be, remembered there, and
  // another key in its place would give cipher text under a key the user
  // did not choose.
  if (remembered.answer != KeyringAnswer::kKey) return CommandKey::Refused(RefusalFor(remembered, advice));
  KeyCheck check = CheckKeyBytes(remembered.key.view());
  if (check.problem != KeyProblem::kNone) {
    return CommandKey::Refused(
        KeyProblemText(check, result.codePage, KeySubject::kRemembered, KeyPlace{QString(), 0, remembered.place}));
  }
  result.key = std::move(check.bytes);
  result.source = KeySource::kKeyring;
  return result;
}

CommandKey ReadCommandKey(const RememberedKey& remembered, AdviceFor advice) {
  return HasSessionKey() ? SessionKeyFirst() : RememberedKeyFirst(remembered, advice);
}

CommandKeyReading::CommandKeyReading(AdviceFor advice, QObject* parent) : QObject(parent), advice_(advice) {}

void CommandKeyReading::start() {
  started_ = true;
  if (HasSessionKey()) {
    // No keyring to ask; the answer still comes from the event loop.
    QMetaObject::invokeMethod(
        this, [this] { Finish(SessionKeyFirst()); }, Qt::QueuedConnection);
    return;
  }
  reading_ = new RememberedKeyReading(UnlockPrompt::kShown, this);
  connect(reading_, &KeyringJob::longWait, this, &CommandKeyReading::longWait);
  connect(reading_, &KeyringJob::finished, this, [this] { Finish(RememberedKeyFirst(reading_->result(), advice_)); });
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

void CommandKeyReading::Finish(CommandKey key) {
  if (finished_) return;
  finished_ = true;
  key_ = std::move(key);
  // The remembered key's copy goes with the answer that holds it.
  if (reading_ != nullptr) reading_->result().key = SecretBytes();
  emit finished();
}

CommandKey AwaitCommandKey() {
  CommandKeyReading reading;
  QEventLoop loop;
  QObject::connect(&reading, &CommandKeyReading::finished, &loop, &QEventLoop::quit);
  reading.start();
  loop.exec();
  return std::move(reading.key());
}
