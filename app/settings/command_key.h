// The answer a command gets to "which key, which code page, and from where",
// or why it cannot run: from the settings files alone (cipher_settings.h) or
// from every key source in order (key_source.h).
//
// The error convention of the units below the window: a function that can
// fail returns a result whose `error` is a message for the user, empty on
// success; one that has nothing else to give returns that message alone.
#pragma once

#include <QString>
#include <optional>

#include "secret_bytes.h"
#include "settings_refusal.h"

enum class KeySource { kNone, kSession, kKeyring, kUserFile, kDefaults };

struct CommandKey {
  // 1 to 10 bytes in the code page, none of them 0, when `error` is empty
  // and a key was asked for; cleared by its owner when the answer goes.
  SecretBytes key;
  QString codePage;  // a usable code page name (see CodePageProblem)
  KeySource source = KeySource::kNone;
  QString keyFile;  // for kUserFile and kDefaults: the file, as shown to the user
  QString error;    // empty when the command can run; else a message for the user
  // Why, as a value, when the settings refuse (`error` is its text).
  std::optional<SettingsRefusal> settingsRefusal;

  // An answer that refuses the command with `message`.
  static CommandKey Refused(const QString& message) {
    CommandKey refused;
    refused.error = message;
    return refused;
  }
};
