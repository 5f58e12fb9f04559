// The key remembered in the desktop's keyring: the Secret Service (GNOME
// Keyring, KWallet), reached through QtKeychain. The entry is "CipherKey" of
// the service "nibblecrypt" and holds the key's bytes in the code page as
// binary data. QtKeychain's fallback to a plain file is never used: where no
// keyring answers, nothing is stored at all.
//
// Each call waits for the keyring's answer, one round trip to the service
// (longer when the keyring is locked and shows its own unlock prompt). While
// it waits, timers and painting go on but no user input reaches a window, so
// no second command can start in the middle of one.
#pragma once

#include <QByteArray>
#include <QString>

enum class KeyringAnswer {
  kKey,        // a key is remembered: RememberedKey::key
  kNoKey,      // the keyring works, and no key is remembered
  kNoKeyring,  // no keyring on the session bus (or no session bus): see `problem`
  kRefused,    // a keyring is there but did not give an answer, or keeps the
               // entry locked: a key may be remembered, see `problem`
};

struct RememberedKey {
  KeyringAnswer answer = KeyringAnswer::kNoKeyring;
  QByteArray key;   // the remembered bytes, as stored; wipe after use
  QString problem;  // for kNoKeyring and kRefused: why, for the user
};

// Reads the remembered key.
RememberedKey ReadRememberedKey();

// Remembers `key`, replacing whatever the entry held before. Returns an empty
// string on success, otherwise a message for the user (nothing is stored).
QString RememberKey(const QByteArray& key);

// Removes the remembered key; an entry that is not there counts as removed.
// Returns an empty string on success, otherwise a message for the user.
QString ForgetRememberedKey();
