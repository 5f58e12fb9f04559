// The key remembered in the desktop's keyring: the Secret Service (GNOME
// Keyring, KWallet's Secret Service). Our entry has the attributes user
// "CipherKey" and server "nibblecrypt" (in any collection), and "type"
// "base64" (its secret is the key's bytes in the code page, in strict
// base64) or "plaintext" (its secret is the bytes themselves). Nothing is
// ever stored anywhere else; beside the keyring lies only the record of
// keyring_record.h, which holds no secret.
//
// Two libraries share the work. QtKeychain writes the entry (binary data,
// never its fallback to a plain file) and removes it. Reading is our own
// libsecret call, since QtKeychain's read stops at a zero byte, decodes
// base64 leniently, sees one entry where there may be several, and keeps
// its service session for the life of the program. The same reader checks
// every write: a key counts as remembered without a problem only once it
// reads the key back from the one entry of ours left. A write it sees but
// cannot make the only one, or check, stays, with the problem said; one it
// does not see is undone and refused (on a KDE desktop QtKeychain may
// choose KWallet's own interface, which the Secret Service does not show).
// libsecret also removes the entries of ours that QtKeychain leaves (other
// collections, other programs' attributes).
//
// Our reads open a service session of their own at every call, and
// QtKeychain's shared libsecret session is dropped before each of its
// jobs, so a keyring daemon that restarted meanwhile is met afresh at the
// next call. Each call waits for the keyring's answer (longer when it shows
// its own unlock prompt): QtKeychain's jobs in a local event loop, our
// libsecret calls on a thread of their own; timers and painting go on, but
// no user input reaches a window, so no second command can start in the
// middle of one.
#pragma once

#include <QByteArrayView>
#include <QString>

#include "secret_bytes.h"

enum class KeyringAnswer {
  kKey,          // one entry of ours, readable: RememberedKey::key
  kNoKey,        // the keyring answers, and holds no entry of ours
  kNoKeyring,    // no keyring on the session bus (or no session bus), and the
                 // record says no key is remembered: see `problem`
  kUnreachable,  // no keyring on the session bus, but the record says (or,
                 // unreadable, may say) that a key is remembered there
  kLocked,       // our entry is in a locked collection, which stays locked
  kUnusable,     // entries of ours that cannot serve as they are: more than
                 // one, an unknown "type", content that is not strict base64
  kRefused,      // a keyring is there but did not give an answer
};

// Whether a read may show the keyring's unlock prompt.
enum class UnlockPrompt {
  kShown,  // a locked entry asks the user to unlock its collection
  kNever,  // a locked entry gives kLocked at once, without a prompt
};

struct RememberedKey {
  KeyringAnswer answer = KeyringAnswer::kNoKeyring;
  SecretBytes key;  // for kKey: the remembered bytes, not yet checked against
                    // the key rules
  QString problem;  // for every answer but kKey and kNoKey: why, for the user,
                    // as whole sentences that a message can take whole
  QString place;    // for kKey: where its entry is, as a sentence such as
                    // "The entry /org/... is in the collection “Login”."
  qsizetype entries = 0;  // how many entries of ours the keyring answered with
};

// Reads the remembered key.
RememberedKey ReadRememberedKey(UnlockPrompt prompt = UnlockPrompt::kShown);

// What RememberKey did with the key.
enum class Remembered {
  kYes,             // the only entry of ours holds it, read back as stored
  kWithProblem,     // the keyring took it, and the record says a key is
                    // remembered, but a step after the write failed: an older
                    // entry of ours stayed, the keyring stopped answering, or
                    // the key did not read back as stored
  kNo,              // no entry of ours that a command reads holds it, and the
                    // record follows what the keyring held before
};

struct Remembering {
  Remembered outcome = Remembered::kNo;
  QString problem;  // empty for kYes; otherwise what went wrong and what to
                    // do, as whole sentences for the user
};

// Remembers `key`, so that it is then the only entry of ours in the keyring:
// it goes to the default collection, and every other entry of ours, in any
// collection, is removed. A locked collection holding one of ours refuses
// (after the unlock prompt), and so does a write that the reader does not
// see (it is undone).
Remembering RememberKey(QByteArrayView key);

// Removes every entry of ours. Where no keyring answers, only the record
// goes, and the message says that an entry may stay. An entry that is not
// there counts as removed. Returns an empty string on success, otherwise
// whole sentences for the user.
QString ForgetRememberedKey();
