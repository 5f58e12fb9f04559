// Speaking the Secret Service (GNOME Keyring, KWallet's Secret Service)
// without ever making the event loop's thread wait for it: the wrappers
// around libsecret and QtKeychain, the cancellation, and the one bound on a
// wait. What our entry is and what its answers mean is keyring.h's policy.
//
// A KeyringWait runs one step at a time, either a function that calls
// libsecret synchronously on a thread of its own (through a ServiceSession
// session whose every call takes the step's GCancellable), or a QtKeychain
// job, followed by its `finished` signal. The step's answer comes back on
// the event loop's thread, as a queued call; the event loop meanwhile runs
// as usual: the window repaints, moves, and can be closed.
//
// A wait ends in one of three ways: the answer (the step's `done` runs), the
// user stopping it (Cancel), or the bound (kKeyringBound without an answer).
// In the last two, `done` never runs, the libsecret calls in flight are
// cancelled (the keyring's unlock prompt is dismissed), a QtKeychain job in
// flight is left to end on its own and delete itself, and stopped() says
// why. While the keyring shows its own unlock prompt, the bound does not
// run: the keyring waits on the user then, not the user on the keyring.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "secret_bytes.h"

namespace QKeychain {
class Job;
}

// How long a wait for the keyring goes on unseen: after that, the window or
// dialog says that it waits, with a way to stop.
inline constexpr std::chrono::milliseconds kKeyringPatience{500};
// How long one wait for one answer of the keyring lasts at most.
inline constexpr std::chrono::milliseconds kKeyringBound{10'000};

// Why a step of the Secret Service got no usable answer.
enum class ServiceFault {
  kNone,
  kNoBus,         // no session bus to reach a keyring through
  kNoService,     // no keyring service runs on the session bus, nor can start
  kNoCollection,  // the keyring has no default collection to keep a key in
  kFailed,        // the keyring (or D-Bus) answered with an error: see the detail
  kCancelled,     // the user stopped waiting, or the window closed
  kTimedOut,      // no answer within kKeyringBound
};

// A fault with the desktop's own words, which a message gives only as a
// detail after its own (ServiceProblemText, keyring_text.h).
struct ServiceProblem {
  ServiceFault fault = ServiceFault::kNone;
  QString detail;  // GLib's or D-Bus's message, untranslated; may be empty
  explicit operator bool() const { return fault != ServiceFault::kNone; }
  bool operator==(const ServiceProblem&) const = default;
};

// Where an entry is, for a message: its object path and its collection's.
struct EntryPlace {
  QByteArray path;            // the entry's D-Bus object path
  QByteArray collectionPath;  // its collection's
  QString collectionLabel;    // empty when the collection has no name
  bool operator==(const EntryPlace&) const = default;
};

// One entry of ours as the Secret Service shows it.
struct ServiceEntry {
  QByteArray path;            // the entry's D-Bus object path
  QByteArray collectionPath;  // its collection's
  QString collectionLabel;    // empty when the collection has no name
  bool locked = false;
  std::optional<QByteArray> type;  // the "type" attribute, when there is one
  bool read = false;               // the content was read (unlocked entries only)
  SecretBytes content;             // every byte of the secret, when `read`

  EntryPlace place() const { return {path, collectionPath, collectionLabel}; }
};

// Synchronous libsecret calls for one step on its worker thread, over a
// service session of the step's own (libsecret's shared one would outlive a
// restarted daemon). Every call takes the step's cancellable; a failed call
// leaves its reason in problem() and returns false or nothing.
class ServiceSession {
 public:
  ServiceSession(void* cancellable, std::function<void(bool)> promptShown);
  ~ServiceSession();
  ServiceSession(const ServiceSession&) = delete;
  ServiceSession& operator=(const ServiceSession&) = delete;

  // Every entry of ours (user "CipherKey", server "nibblecrypt", any
  // collection, any type), with the contents of the unlocked ones when
  // `readContents`. Opens the session at the first call.
  std::optional<std::vector<ServiceEntry>> FindOurs(bool readContents);
  // Unlocks the locked ones of the entries that the last FindOurs gave,
  // through the keyring's own prompt: whether none stays locked. Search
  // again afterwards to see their new state.
  bool UnlockOurs();
  // The default collection, there and unlocked (after the prompt).
  bool DefaultCollectionUnlocked();
  // Removes the entry at `path` among those the last FindOurs gave.
  bool Remove(const QByteArray& path);

  const ServiceProblem& problem() const { return problem_; }

 private:
  struct State;
  bool Open();
  void Fail(void* error);
  std::unique_ptr<State> state_;
  ServiceProblem problem_;
};

class KeyringWait : public QObject {
  Q_OBJECT

 public:
  explicit KeyringWait(QObject* parent = nullptr);
  // Stops a wait in flight, without stopped().
  ~KeyringWait() override;

  // Runs `work` on a thread of its own, then `done` with its result on this
  // one, unless the wait stops first. One step at a time.
  template <typename Result>
  void Run(std::function<Result(ServiceSession&)> work, std::function<void(Result&)> done) {
    auto result = std::make_shared<std::optional<Result>>();
    StartWorker([work = std::move(work), result](ServiceSession& service) { result->emplace(work(service)); },
                [done = std::move(done), result] { done(**result); });
  }

  // Starts `job` (its key and fallback set here), then `done` once it has
  // finished, unless the wait stops first. The job is deleted after `done`,
  // or once it finishes on its own after a stop.
  void RunJob(QKeychain::Job* job, std::function<void(QKeychain::Job&)> done);

  // Stops waiting, as the user asked: stopped(kCancelled) follows at once.
  void Cancel();
  bool Waiting() const;

  // Ends every wait of the program and gives their worker threads up to
  // `limit` to finish: for the end of the program.
  static void StopAll(std::chrono::milliseconds limit);

 signals:
  // The wait has lasted kKeyringPatience.
  void longWait();
  // The wait ended without an answer: kCancelled or kTimedOut.
  void stopped(ServiceFault why);

 private:
  struct Link;
  void StartWorker(std::function<void(ServiceSession&)> work, std::function<void()> delivered);
  void Answered(const std::shared_ptr<Link>& link);
  void PromptShown(bool shown);
  void StartClock();
  void Stop(ServiceFault why, bool tell);

  std::shared_ptr<Link> link_;  // the worker step in flight
  std::function<void()> delivered_;
  QKeychain::Job* job_ = nullptr;  // the job in flight
  std::function<void(QKeychain::Job&)> jobDone_;
  QTimer patience_;
  QTimer bound_;
};
