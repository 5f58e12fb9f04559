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
// Answers are values: a kind, with what a message needs. The `problem`
// texts are made from them here, at the edge, for the user.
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

struct RememberedKey {
  KeyringAnswer answer = KeyringAnswer::kNoKeyring;
  SecretBytes key;         // for kKey: the remembered bytes, not yet checked
                           // against the key rules
  ServiceProblem service;  // for kNoKeyring, kUnreachable, kRefused, kNoAnswer,
                           // kStopped: what the Secret Service said
  QString problem;         // for every answer but kKey and kNoKey: why, for the user,
                           // as whole sentences that a message can take whole
  QString place;           // for kKey: where its entry is, as a sentence such as
                           // "The entry /org/... is in the collection “Login”."
  qsizetype entries = 0;   // how many entries of ours the keyring answered with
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

struct Remembering {
  Remembered outcome = Remembered::kNo;
  ServiceProblem service;  // the Secret Service's fault, where one decided it
  QString problem;         // empty for kYes; otherwise what went wrong and what to
                           // do, as whole sentences for the user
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
  void Done(Remembered outcome, const QString& problem);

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

struct Forgetting {
  Forgotten outcome = Forgotten::kNo;
  ServiceProblem service;
  QString problem;  // empty for kYes; otherwise what happened, step by step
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
  void Done(Forgotten outcome, const QString& problem);

  Step step_ = Step::kPrepare;
  Forgetting result_;
};

// What a message says, in our words, for a fault of the Secret Service,
// followed by the desktop's own words as a second sentence ("The desktop
// reported: …") when it gave any. kNone gives an empty string.
QString ServiceProblemText(const ServiceProblem& problem);
