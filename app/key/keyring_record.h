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

// Why the record cannot be read or changed, as a value: its text is
// KeyRecordProblemText (keyring_text.h).
struct KeyRecordProblem {
  enum class Kind {
    kNone,
    kLinkToNothing,  // reading: `link` (the folder, a level above it or the
                     // marker) points to `linkTarget`, which does not exist
    kLinkLoop,       // reading or recording: `link` (the folder, a level
                     // above it, or when reading the marker) is a link that
                     // leads round in a loop of links
    kUnreadable,     // reading: the folder or the marker cannot be looked at: `error`
    kNotWritten,     // recording a key remembered failed: `error`
    kNotRemoved,     // recording that none is failed: `error`
  };
  Kind kind = Kind::kNone;
  QString folder;      // the record's folder, as the user would type it
  QString link;        // kLinkToNothing, kLinkLoop: the link (and its target), as shown
  QString linkTarget;  //
  int error = 0;       // the errno of the failed call
  explicit operator bool() const { return kind != Kind::kNone; }
};

struct KeyRecordReading {
  RecordedKey state = RecordedKey::kNone;
  KeyRecordProblem problem;  // for kUnreadable: why
};

// What the record says about a remembered key.
KeyRecordReading ReadKeyRecord();

// Records that a key is remembered, or that none is: no problem on success.
KeyRecordProblem RecordKeyRemembered(bool remembered);

// The record's folder, for messages: as the user would type it.
QString KeyRecordFolderForDisplay();

// The user's last choice for "Remember the key on this computer", in this
// session or at an earlier one: unticked until the user first ticked it,
// since a remembered key stays, readable by any program of the session.
bool RememberChoice();

// Keeps `remember` as the last choice for this session and, where the
// record can be written, for the next ones.
void SetRememberChoice(bool remember);
