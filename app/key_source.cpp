#include "key_source.h"

#include <QCoreApplication>
#include <optional>

#include "cipher_settings.h"
#include "key_rules.h"
#include "secret_wipe.h"

static QString Tr(const char* text) { return QCoreApplication::translate("KeySource", text); }

namespace {

// The session's key: the only copy that outlives a command. Copies handed
// out share its buffer, so their wipes leave it alone; its own wipe, at
// replacement and at the end of the program, clears the bytes.
class SessionKey {
 public:
  ~SessionKey() { WipeSecret(key_); }
  void Set(const QByteArray& key) {
    WipeSecret(key_);
    key_ = QByteArray(key.constData(), key.size());  // a buffer of its own, not the caller's
  }
  void Clear() { WipeSecret(key_); }
  const QByteArray& key() const { return key_; }

 private:
  QByteArray key_;
};

SessionKey sessionKey;

}  // namespace

void SetSessionKey(const QByteArray& key) { sessionKey.Set(key); }
void ClearSessionKey() { sessionKey.Clear(); }
bool HasSessionKey() { return !sessionKey.key().isEmpty(); }

static CommandKey Refused(const QString& message) {
  CommandKey refused;
  refused.error = message;
  return refused;
}

CommandKey ReadFilesKey() {
  CipherSettings settings = ReadCipherSettings(KeyFromFiles::kRead);
  if (!settings.error.isEmpty()) return Refused(settings.error);
  CommandKey result;
  result.key = std::move(settings.key);
  result.codePage = settings.codePage;
  result.source = settings.keyFromUserFile ? KeySource::kUserFile : KeySource::kDefaults;
  result.keyFile = settings.keyFile;
  return result;
}

// The order of the sources, with the keyring asked only when the session
// holds no key. The files are read once, whichever source wins: with their
// key when neither source before them holds one, else for the code page and
// their checks alone.
template <typename ReadKeyring>
static CommandKey FirstKey(ReadKeyring readKeyring) {
  std::optional<RememberedKey> remembered;
  if (!HasSessionKey()) {
    remembered = readKeyring();
    if (remembered->answer == KeyringAnswer::kNoKey || remembered->answer == KeyringAnswer::kNoKeyring) {
      return ReadFilesKey();
    }
  }
  const CipherSettings files = ReadCipherSettings(KeyFromFiles::kNotRead);
  if (!files.error.isEmpty()) {
    if (remembered) WipeSecret(remembered->key);
    return Refused(files.error);
  }
  CommandKey result;
  result.codePage = files.codePage;
  if (!remembered) {
    result.key = sessionKey.key();
    result.source = KeySource::kSession;
    return result;
  }
  if (remembered->answer == KeyringAnswer::kRefused) {
    // A key may be remembered there: another key in its place would give
    // cipher text under a key the user did not choose.
    return Refused(Tr("The key could not be taken from the desktop's keyring: %1. A key may be remembered there, "
                      "so no other key is used in its place. Unlock the keyring and try again, or set a key for "
                      "this session in Key and Code Page (Ctrl+K).")
                       .arg(remembered->problem));
  }
  KeyCheck check = CheckKeyBytes(remembered->key);
  WipeSecret(remembered->key);
  if (check.problem != KeyProblem::kNone) {
    return Refused(Tr("The key remembered in the desktop's keyring %1 Open Key and Code Page (Ctrl+K) to set "
                      "another key, or forget the remembered one there.")
                       .arg(KeyProblemText(check, result.codePage)));
  }
  result.key = std::move(check.bytes);
  result.source = KeySource::kKeyring;
  return result;
}

CommandKey ReadCommandKey() { return FirstKey(&ReadRememberedKey); }

CommandKey ReadCommandKey(const RememberedKey& remembered) {
  return FirstKey([&remembered] { return remembered; });
}
