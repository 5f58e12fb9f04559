// Where a command's key comes from, read afresh at every click; the first
// found wins:
//   1. the key set in the key dialog for this session (in memory only),
//   2. the key remembered in the desktop's keyring (keyring.h),
//   3. CipherKey in the user's settings file,
//   4. CipherKey in the delivered defaults.
// The settings files are read and checked in full every time, whichever
// source wins: they give the code page, and a file that cannot be used
// refuses the command. The keyring passes on to the files only when it
// answers that it holds no entry of ours, or when no keyring runs and the
// record (keyring_record.h) says that no key is remembered; in every other
// case (locked, unreachable with a key recorded, more than one entry, an
// entry that cannot be read or breaks the key rules) the command is refused
// rather than run under another key.
#pragma once

#include <QByteArrayView>

#include "command_key.h"
#include "keyring.h"

// The key and code page for a command, from the sources in order.
CommandKey ReadCommandKey();

// The same, with the keyring's answer already at hand (the key dialog reads
// it for its own use, and one round trip to the keyring is enough).
CommandKey ReadCommandKey(const RememberedKey& remembered);

// The key the commands would use if neither a session key nor a remembered
// key were there: the settings files' own.
CommandKey ReadFilesKey();

// The key for this session: ahead of every other source until cleared or
// the program ends. The session keeps a copy of its own, cleared when
// replaced or cleared; each command gets a copy of that, never a share.
void SetSessionKey(QByteArrayView key);
void ClearSessionKey();
bool HasSessionKey();
