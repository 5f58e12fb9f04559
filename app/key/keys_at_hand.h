// The keys a user has at hand besides the one a command used, for a hint
// only: the CipherKey of every settings file of the chain, each in the
// command's code page. The keyring's key is never among them: the hint may
// not wait on the keyring, and nothing of it is at hand without asking. None of them
// is ever shown; they are tried in memory and cleared with their owner.
#pragma once

#include <QString>
#include <vector>

#include "key_source.h"

struct KeyAtHand {
  KeySource source = KeySource::kNone;  // kUserFile or kDefaults
  QString file;                         // for the files' keys: the file, as shown to the user
  SecretBytes key;                      // 1 to 10 bytes in the code page
};

class KeysAtHand {
 public:
  // Reads the keys other than `used.key` (by their bytes), each once, in the
  // order of the key sources. Files that cannot be read, and keys that break
  // the key rules, are left out: the command has said what it has to say.
  explicit KeysAtHand(const CommandKey& used);
  KeysAtHand(const KeysAtHand&) = delete;
  KeysAtHand& operator=(const KeysAtHand&) = delete;

  const std::vector<KeyAtHand>& keys() const { return keys_; }

 private:
  // Takes `key` unless it is the used key or one already held.
  void Add(KeySource source, const QString& file, SecretBytes key, const SecretBytes& used);

  std::vector<KeyAtHand> keys_;  // move-only, as their keys are
};
