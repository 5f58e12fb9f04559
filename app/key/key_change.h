// Whether the key of a command is the one the command before it used, in
// this session: from the same source (the session, the keyring, the same
// settings file) and with the same bytes. A key that changed without the
// user's doing in this window (another window, another program, an editor)
// is then announced at the command that first uses it.
//
// The key itself is never kept: only a salted digest of its bytes, a keyed
// hash (SipHash-2-4) under a salt drawn at random once per process, so that
// the digest says nothing of the key outside this process and nothing that
// lasts beyond it.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include "command_key.h"

// The salted digest of `key`: equal for equal bytes within one process.
quint64 SaltedKeyDigest(QByteArrayView key);

enum class KeyChange {
  kNone,         // the same key as the command before, or no command before
  kOtherSource,  // the key came from another source (or another file) than before
  kOtherKey,     // the same source, but other bytes than before
};

// What a command's key changed, and takes it as the key of the last
// command. `key` must be one a command runs under (no error).
KeyChange NoteCommandKey(const CommandKey& key);

// The user changed the key, or where it comes from, in this window (the key
// dialog, which says so itself): the next command is compared with none.
void KeyChangedByTheUser();
