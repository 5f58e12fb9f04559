// The key remembered in the desktop's keyring: our policy over the Secret
// Service (secret_service.h speaks it). Our entry has the attributes user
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
// Every call is a job, as QtKeychain's are: made, connected, start()ed; its
// finished() comes from the event loop, never from inside start(), and its
// result is read after that. Nothing waits in the event loop's thread: a
// job that has waited kKeyringPatience emits longWait(), so that the window
// or dialog can say so and offer Cancel; a job stops after kKeyringBound
// without an answer (its answer then says so), or at Cancel(). The record
// is written on the event loop's thread alone, and never after a stop.
//
// Answers are values: a kind, with what a message needs (the entries, their
// collections, the record's folder, the service's own words, the steps that
// did and did not happen). Their texts are made at the edge, from the value,
// by keyring_text.h.
#pragma once

#include <QByteArrayView>
#include <QObject>
#include <QString>

#include "keyring_record.h"
#include "secret_bytes.h"
#include "secret_service.h"

enum class KeyringAnswer {
  kKey,          // one entry of ours, readable: RememberedKey::key
  kNoKey,        // the keyring answers, holds no entry of ours, and the record
                 // does not say that a key is remembered
  kKeyGone,      // the keyring answers and holds no entry of ours, but the
                 // record says a key is remembered there: it was removed from
                 // outside, or the keyring was started anew without it
  kNoKeyring,    // no keyring on the session bus (or no session bus), and the
                 // record says no key is remembered: see `problem`
  kUnreachable,  // no keyring on the session bus, but the record says (or,
                 // unreadable, may say) that a key is remembered there
  kLocked,       // our entry is in a locked collection, which stays locked
  kUnusable,     // entries of ours that cannot serve as they are: more than
                 // one, an unknown "type", content that is not strict base64
  kRefused,      // a keyring is there but answered with an error
  kNoAnswer,     // a keyring is there but did not answer within kKeyringBound
  kStopped,      // the user stopped waiting (or the window closed)
};

// Whether a read may show the keyring's unlock prompt.
enum class UnlockPrompt {
  kShown,  // a locked entry asks the user to unlock its collection
  kNever,  // a locked entry gives kLocked without a prompt
};

// Why the keyring's answer gives no key that can serve.
struct KeyringReadProblem {
  enum class Kind {
    kNone,             // for kKey and kNoKey
    kService,          // the Secret Service gave no usable answer: `service`;
                       // with kNoKeyring and kUnreachable, `record` too where
                       // the record cannot be read
    kKeyGone,          // no entry of ours, but the record says one is remembered
    kSeveralEntries,   // every entry of ours is in `places`
    kLocked,           // the one entry, places[0], stays locked
    kWithoutType,      // places[0] has no "type"
    kUnknownType,      // places[0] has the "type" `type`, which is not ours
    kNotStrictBase64,  // places[0] is "base64" but its content is not strict base64
    kNotGiven,         // places[0] is unlocked, but the keyring did not give its secret
  };
  Kind kind = Kind::kNone;
  ServiceProblem service;
  KeyRecordProblem record;
  std::vector<EntryPlace> places;
  QString type;
};

struct RememberedKey {
  KeyringAnswer answer = KeyringAnswer::kNoKeyring;
  SecretBytes key;             // for kKey: the remembered bytes, not yet checked
                               // against the key rules
  KeyringReadProblem problem;  // for every answer but kKey and kNoKey: why
  EntryPlace place;            // for kKey: where its entry is
  qsizetype entries = 0;       // how many entries of ours the keyring answered with
};

// The base of the jobs below: the wait, its signals and its end.
class KeyringJob : public QObject {
  Q_OBJECT

 public:
  // Stops waiting; finished() follows at once, with an answer that says so.
  // Nothing is written after it (a QtKeychain write already sent may still
  // reach the keyring: the answer says so).
  void Cancel();
  bool Running() const { return started_ && !finished_; }

 signals:
  // The keyring has kept the job waiting for kKeyringPatience.
  void longWait();
  void finished();

 protected:
  explicit KeyringJob(QObject* parent);
  // Fills the result for a wait that stopped without an answer.
  virtual void Stopped(ServiceFault why) = 0;
  void Started() { started_ = true; }
  void Finish();

  KeyringWait wait_;

 private:
  bool started_ = false;
  bool finished_ = false;
};

// Reads the remembered key.
class RememberedKeyReading : public KeyringJob {
  Q_OBJECT

 public:
  explicit RememberedKeyReading(UnlockPrompt prompt = UnlockPrompt::kShown, QObject* parent = nullptr);
  void start();
  // After finished(); the caller may take the key away.
  RememberedKey& result() { return result_; }

 protected:
  void Stopped(ServiceFault why) override;

 private:
  void Read(UnlockPrompt prompt);
  UnlockPrompt prompt_;
  RememberedKey result_;
};

// What remembering did with the key.
enum class Remembered {
  kYes,          // the only entry of ours holds it, read back as stored
  kWithProblem,  // the keyring took it, and the record says a key is
                 // remembered, but a step after the write failed: an older
                 // entry of ours stayed, or the key did not read back as stored
  kMaybe,        // the write got no answer, or failed, and the keyring could
                 // not be read afterwards to tell: the record says a key is
                 // remembered, so the commands use it if it is there and
                 // refuse if it is not
  kNo,           // no entry of ours that a command reads holds it, and the
                 // record follows what the keyring held before
};

// What went wrong while remembering, named by the step it happened at.
struct RememberProblem {
  enum class Kind {
    kNone,
    // Before anything was stored (Remembered::kNo):
    kNotPrepared,       // the keyring could not be asked: `service`
    kEntryStaysLocked,  // entries of ours stay locked: `places`
    kCollectionLocked,  // the default collection stays locked
    kRecordNotWritten,  // the record could not say a key is remembered: `record`
    // The write and its check:
    kNotStored,            // the keyring did not store it: `write` (kNo)
    kCheckGotNoAnswer,     // stored, then the check got no answer: `service`
                           // (kWithProblem)
    kWriteAndCheckFailed,  // the write failed or got no answer (`write`), and
                           // the check did too (`service`) (kMaybe)
    kNotConfirmed,         // the write got no answer, and the wait was then
                           // stopped: `service` (kMaybe)
    kOlderEntryStays,      // an older entry of ours could not go: `service`,
                           // and `places` that entry where it is known
                           // (kWithProblem)
    kNotReadBack,          // the keyring did not give back the key just stored
                           // (kWithProblem)
    // Written where the Secret Service does not show it (kNo):
    kOutOfSightRemoved,   // and removed again
    kOutOfSightStays,     // and not removed again: `service`
    kOutOfSightNoAnswer,  // and the removal got no answer: `service`
  };
  Kind kind = Kind::kNone;
  ServiceProblem service;
  ServiceProblem write;  // kNotStored, kWriteAndCheckFailed
  std::vector<EntryPlace> places;
  KeyRecordProblem record;
};

struct Remembering {
  Remembered outcome = Remembered::kNo;
  RememberProblem problem;  // kNone for kYes
};

// Remembers `key`, so that it is then the only entry of ours in the keyring:
// it goes to the default collection, and every other entry of ours, in any
// collection, is removed. A locked collection holding one of ours refuses
// (after the unlock prompt), and so does a write that the reader does not
// see (it is undone).
class KeyRemembering : public KeyringJob {
  Q_OBJECT

 public:
  // Keeps a copy of `key` until it is gone.
  explicit KeyRemembering(QByteArrayView key, QObject* parent = nullptr);
  void start();
  const Remembering& result() const { return result_; }

 protected:
  void Stopped(ServiceFault why) override;

 private:
  enum class Step { kPrepare, kWrite, kCheck, kCheckAgain, kUndo };
  void Prepare();
  void Write();
  void Check();
  void Undo();
  ServiceProblem WriteProblem() const;
  void Done(Remembered outcome, RememberProblem problem);

  SecretBytes key_;
  Step step_ = Step::kPrepare;
  QList<QByteArray> before_;  // the paths of the entries of ours before
  RecordedKey recordBefore_ = RecordedKey::kNone;
  QString writeError_;                             // the keyring's words for a failed write
  ServiceFault writeFault_ = ServiceFault::kNone;  // kTimedOut or kCancelled: no answer
  Remembering result_;
};

// What forgetting did.
enum class Forgotten {
  kYes,         // no entry of ours is left, and the record says none is remembered
  kRecordOnly,  // no keyring runs: the record alone was dropped, and an entry
                // remembered there stays there
  kEntryOnly,   // the entries are gone, but the record could not be changed
  kMaybe,       // the keyring stopped answering while removing: it may be gone
  kNo,          // nothing was forgotten
};

// What went wrong while forgetting, named by the step it happened at.
struct ForgetProblem {
  enum class Kind {
    kNone,
    kRecordOnly,            // no keyring runs (`service`): the record alone was
                            // dropped (Forgotten::kRecordOnly)
    kNoKeyringRecordStays,  // no keyring runs (`service`), and the record could
                            // not be dropped either: `record` (kNo)
    kNotPrepared,           // the keyring could not be asked: `service` (kNo)
    kEntryStaysLocked,      // entries of ours stay locked: `places` (kNo)
    kNotRemoved,            // the keyring did not remove our entry: `service` (kNo)
    kOthersStay,            // ours removed, not every other entry: the locked
                            // ones in `places`, or `service` and the one that
                            // stayed in `places` (kMaybe)
    kRecordNotRemoved,      // the entries are gone, the record stays: `record`
                            // (kEntryOnly)
    kStoppedWhileRemoving,  // no answer while removing: `service` (kMaybe)
  };
  Kind kind = Kind::kNone;
  ServiceProblem service;
  std::vector<EntryPlace> places;
  KeyRecordProblem record;
};

struct Forgetting {
  Forgotten outcome = Forgotten::kNo;
  ForgetProblem problem;  // kNone for kYes
};

// Removes every entry of ours, then the record's note. Where no keyring
// answers, only the record goes, and the message says that an entry may
// stay. An entry that is not there counts as removed.
class KeyForgetting : public KeyringJob {
  Q_OBJECT

 public:
  explicit KeyForgetting(QObject* parent = nullptr);
  void start();
  const Forgetting& result() const { return result_; }

 protected:
  void Stopped(ServiceFault why) override;

 private:
  enum class Step { kPrepare, kRemove, kRemoveTheRest };
  void Prepare();
  void Remove();
  void RemoveTheRest();
  void Done(Forgotten outcome, ForgetProblem problem);

  Step step_ = Step::kPrepare;
  Forgetting result_;
};
