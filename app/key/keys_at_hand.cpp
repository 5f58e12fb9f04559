#include "keys_at_hand.h"

#include <algorithm>

#include "byte_paths.h"
#include "key_rules.h"
#include "settings_chain.h"

KeysAtHand::KeysAtHand(const CommandKey& used) {
  // The keyring is not asked: a hint never waits on it, and no key of it is
  // at hand without asking.
  const QList<QByteArray> chain = SettingsFileChain();
  for (qsizetype i = 0; i < chain.size(); ++i) {
    const SettingsFileReading reading = ReadSettingsFile(chain[i]);
    if (reading.error().isEmpty() && reading.parsed.cipherKey) {
      KeyCheck check = CheckKey(reading.parsed.cipherKey->value, used.codePage);
      if (check.problem == KeyProblem::kNone) {
        Add(i == 0 ? KeySource::kUserFile : KeySource::kDefaults, ShownPath(chain[i]), std::move(check.bytes),
            used.key);
      }
    }
  }
}

void KeysAtHand::Add(KeySource source, const QString& file, SecretBytes key, const SecretBytes& used) {
  const bool known =
      key.isEmpty() || key == used ||
      std::any_of(keys_.cbegin(), keys_.cend(), [&key](const KeyAtHand& held) { return held.key == key; });
  if (!known) keys_.push_back({source, file, std::move(key)});
}
