// Where a command's key comes from, read afresh at every click; the first
// found wins:
//   1. the key set in the key dialog for this session (in memory only),
//   2. the key remembered in the desktop's keyring (keyring.h),
//   3. CipherKey in the user's settings file,
//   4. CipherKey in the delivered defaults.
// The settings files are read and checked in full every time, whichever
// source wins: they give the code page, and a file that cannot be used
// refuses the command. A keyring that is missing or refuses passes on to the
// files, as if it held no key; a remembered key that breaks the key rules
// refuses the command rather than pass on.
#pragma once

#include <QByteArray>
#include <QString>

#include "keyring.h"

enum class KeySource { kNone, kSession, kKeyring, kUserFile, kDefaults };

struct CommandKey {
  QByteArray key;    // 1 to 10 bytes, none of them 0, when `error` is empty; wipe after use
  QString codePage;  // the code page from the settings files
  KeySource source = KeySource::kNone;
  QString keyFile;  // for kUserFile and kDefaults: the file, as shown to the user
  QString error;    // a message for the user: the command cannot run
};

// The key and code page for a command, from the sources in order.
CommandKey ReadCommandKey();

// The same, with the keyring's answer already at hand (the key dialog reads
// it for its own use, and one round trip to the keyring is enough).
CommandKey ReadCommandKey(const RememberedKey& remembered);

// The key the commands would use if neither a session key nor a remembered
// key were there: the settings files' own.
CommandKey ReadFilesKey();

// The key for this session: ahead of every other source until cleared or
// the program ends. Its memory is wiped when replaced or cleared.
void SetSessionKey(const QByteArray& key);
void ClearSessionKey();
bool HasSessionKey();
