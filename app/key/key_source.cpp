#include "key_source.h"

#include <QCoreApplication>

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

// With no session key: the keyring's answer decides whether the files' key
// serves.
static CommandKey RememberedKeyFirst(const RememberedKey& remembered) {
  if (remembered.answer == KeyringAnswer::kNoKey || remembered.answer == KeyringAnswer::kNoKeyring) {
    return ReadFilesKey();
  }
  CommandKey result = ReadCipherSettings(KeyFromFiles::kNotRead);
  if (!result.error.isEmpty()) return result;
  // In every case but a key: a key is, or may be, remembered there, and
  // another key in its place would give cipher text under a key the user
  // did not choose.
  switch (remembered.answer) {
    case KeyringAnswer::kKey:
      break;
    case KeyringAnswer::kUnreachable:
      //: "Key and Code Page" and "Forget" name the menu entry and the button of the key dialog. %1 says why, in
      //: whole sentences.
      return CommandKey::Refused(
          Text::tr("A key is remembered in the desktop's keyring, which cannot be reached now. %1 No other "
                   "key is used in its place. Start or unlock the keyring and try again, set a key for this "
                   "session in Key and Code Page (Ctrl+K), or press Forget there to stop using the "
                   "remembered key.")
              .arg(remembered.problem));
    case KeyringAnswer::kUnusable:
      if (remembered.entries > 1) {
        //: "Key and Code Page" and "Forget" name the menu entry and the button of the key dialog. %1 says why, in
        //: whole sentences.
        return CommandKey::Refused(
            Text::tr("The remembered key cannot be used. %1 No other key is used in its place. Open Key "
                     "and Code Page (Ctrl+K) and press Forget to remove them all, or remember a key there "
                     "anew, which replaces them.")
                .arg(remembered.problem));
      }
      //: "Key and Code Page" and "Forget" name the menu entry and the button of the key dialog. %1 says why, in
      //: whole sentences.
      return CommandKey::Refused(
          Text::tr("The remembered key cannot be used. %1 No other key is used in its place. Open Key and "
                   "Code Page (Ctrl+K) and press Forget to remove it, or remember a key there anew.")
              .arg(remembered.problem));
    case KeyringAnswer::kLocked:
      //: "Key and Code Page" and "Forget" name the menu entry and the button of the key dialog. %1 says why, in
      //: whole sentences.
      return CommandKey::Refused(
          Text::tr("The remembered key cannot be used. %1 No other key is used in its place. Unlock the "
                   "keyring and try again, set a key for this session in Key and Code Page (Ctrl+K), or press "
                   "Forget there to remove the remembered key.")
              .arg(remembered.problem));
    default:  // kRefused
      //: "Key and Code Page" names the menu entry that opens the key dialog. %1 says why, in whole sentences.
      return CommandKey::Refused(
          Text::tr("The remembered key cannot be used. %1 A key may be remembered there, so no other key is "
                   "used in its place. Unlock the keyring and try again, or set a key for this session in Key "
                   "and Code Page (Ctrl+K).")
              .arg(remembered.problem));
  }
  KeyCheck check = CheckKeyBytes(remembered.key.view());
  if (check.problem != KeyProblem::kNone) {
    return CommandKey::Refused(
        KeyProblemText(check, result.codePage, KeySubject::kRemembered, KeyPlace{QString(), 0, remembered.place}));
  }
  result.key = std::move(check.bytes);
  result.source = KeySource::kKeyring;
  return result;
}

CommandKey ReadCommandKey() { return HasSessionKey() ? SessionKeyFirst() : RememberedKeyFirst(ReadRememberedKey()); }

CommandKey ReadCommandKey(const RememberedKey& remembered) {
  return HasSessionKey() ? SessionKeyFirst() : RememberedKeyFirst(remembered);
}
