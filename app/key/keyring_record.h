// A record, outside the keyring and holding no secret, of what the keyring
// is expected to hold: whether a key is remembered there, and whether the
// user last chose to remember a key at all. Where no keyring answers, the
// record is what tells a missing keyring from one that holds no key, so
// that a remembered key never gives way to another one without a word.
//
// It lives in the folder $XDG_STATE_HOME/nibblecrypt/ (~/.local/state when
// that variable is unset or not an absolute path), as marker files whose
// presence is the whole record: "key-remembered" and "remember-ticked".
// The folder is reached one level at a time as the kernel reaches it
// (byte_paths.h): a folder missing on the way means no record yet (a first
// run), but a link to nothing at any level, $XDG_STATE_HOME included, or in
// a marker's place makes the record unreadable, never absent.
// The environment and the paths are taken as bytes, since HOME and
// XDG_STATE_HOME need not be valid UTF-8.
#pragma once

#include <QByteArray>
#include <QString>

enum class RecordedKey {
  kNone,        // the record says that no key is remembered
  kRemembered,  // the record says that a key is remembered
  kUnreadable,  // the record cannot be read: counts as remembered
};

struct KeyRecordReading {
  RecordedKey state = RecordedKey::kNone;
  QString problem;  // for kUnreadable: why, for the user, as a whole sentence
};

// What the record says about a remembered key.
KeyRecordReading ReadKeyRecord();

// Records that a key is remembered, or that none is. Returns an empty
// string on success, otherwise a whole sentence for the user.
QString RecordKeyRemembered(bool remembered);

// The record's folder, for messages: as the user would type it.
QString KeyRecordFolderForDisplay();

// The user's last choice for "Remember the key on this computer", in this
// session or at an earlier one: unticked until the user first ticked it,
// since a remembered key stays, readable by any program of the session.
bool RememberChoice();

// Keeps `remember` as the last choice for this session and, where the
// record can be written, for the next ones.
void SetRememberChoice(bool remember);
