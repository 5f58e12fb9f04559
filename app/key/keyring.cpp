#include "keyring.h"

#include <qt6keychain/keychain.h>

#include <utility>

#include "keyring_record.h"
#include "secret_bytes.h"

static constexpr char kService[] = "nibblecrypt";
static constexpr char kEntry[] = "CipherKey";

// The places of `entries`, or of the locked ones among them alone.
static std::vector<EntryPlace> PlacesOf(const std::vector<ServiceEntry>& entries, bool lockedOnly = false) {
  std::vector<EntryPlace> places;
  for (const ServiceEntry& entry : entries) {
    if (!lockedOnly || entry.locked) places.push_back(entry.place());
  }
  return places;
}

// The key an unlocked entry of ours holds, read strictly; none when its
// type is not ours or its base64 is not strict. Safe on any thread.
static std::optional<SecretBytes> KeyOf(const ServiceEntry& entry) {
  if (!entry.read || !entry.type) return std::nullopt;
  if (*entry.type == "plaintext") return SecretBytes::CopyOf(entry.content.view());
  if (*entry.type != "base64") return std::nullopt;
  // Strict base64: padded, in the standard alphabet, nothing around it, and
  // no stray bits in its last character, so that only one text stands for
  // each key. QByteArray's decoder gives its own buffers, taken over here.
  const SecretBytes& stored = entry.content;
  auto decodedBase64 = QByteArray::fromBase64Encoding(QByteArray::fromRawData(stored.c_str(), stored.size()),
                                                      QByteArray::AbortOnBase64DecodingErrors);
  const bool decodedOk = decodedBase64.decodingStatus == QByteArray::Base64DecodingStatus::Ok;
  SecretBytes decoded = SecretBytes::TakeOver(decodedBase64.decoded);
  QByteArray encodedAgain = QByteArray::fromRawData(decoded.c_str(), decoded.size()).toBase64();
  const SecretBytes again = SecretBytes::TakeOver(encodedAgain);
  if (!decodedOk || !(again == stored)) return std::nullopt;
  return decoded;
}

// ---- The jobs' common part.

KeyringJob::KeyringJob(QObject* parent) : QObject(parent) {
  connect(&wait_, &KeyringWait::longWait, this, &KeyringJob::longWait);
  connect(&wait_, &KeyringWait::stopped, this, [this](ServiceFault why) { Stopped(why); });
}

void KeyringJob::Cancel() {
  if (Running()) wait_.Cancel();
}

void KeyringJob::Finish() {
  if (finished_) return;
  finished_ = true;
  emit finished();
}

// ---- Reading.

namespace {
// What the Secret Service showed of our entries for a read.
struct ReadFacts {
  ServiceProblem problem;
  std::vector<ServiceEntry> entries;
};
}  // namespace

static ReadFacts FindForReading(ServiceSession& service, UnlockPrompt prompt) {
  std::optional<std::vector<ServiceEntry>> found = service.FindOurs(true);
  if (!found) return {service.problem(), {}};
  if (found->size() == 1 && found->front().locked && prompt == UnlockPrompt::kShown) {
    if (service.UnlockOurs()) {
      found = service.FindOurs(true);
      if (!found) return {service.problem(), {}};
    } else if (service.problem().fault == ServiceFault::kCancelled) {
      return {service.problem(), {}};
    }
  }
  return {{}, std::move(*found)};
}

// The answer when the keyring could not be asked: a missing keyring passes
// on to the other sources unless the record says (or, unreadable, may say)
// that a key is remembered there; a keyring that is there and failed,
// stopped or fell silent refuses.
static RememberedKey NotAnswered(const ServiceProblem& problem) {
  RememberedKey result;
  result.problem.kind = KeyringReadProblem::Kind::kService;
  result.problem.service = problem;
  switch (problem.fault) {
    case ServiceFault::kNoBus:
    case ServiceFault::kNoService: {
      const KeyRecordReading record = ReadKeyRecord();
      result.answer = record.state == RecordedKey::kNone ? KeyringAnswer::kNoKeyring : KeyringAnswer::kUnreachable;
      result.problem.record = record.problem;
      return result;
    }
    case ServiceFault::kCancelled:
      result.answer = KeyringAnswer::kStopped;
      break;
    case ServiceFault::kTimedOut:
      result.answer = KeyringAnswer::kNoAnswer;
      break;
    default:
      result.answer = KeyringAnswer::kRefused;
      break;
  }
  return result;
}

// An answer about entries of ours, `kind` naming what is wrong with them.
static RememberedKey AboutEntries(KeyringAnswer answer, KeyringReadProblem::Kind kind,
                                  const std::vector<ServiceEntry>& entries) {
  RememberedKey result;
  result.answer = answer;
  result.problem.kind = kind;
  result.problem.places = PlacesOf(entries);
  result.entries = qsizetype(entries.size());
  return result;
}

// The answer that the facts give, with the record kept in line with an
// entry found; a record that says a key is remembered where the keyring
// holds none stays as it is, until the user chooses.
static RememberedKey AnswerOf(const ReadFacts& facts) {
  using Kind = KeyringReadProblem::Kind;
  if (facts.problem) return NotAnswered(facts.problem);
  RememberedKey result;
  const std::vector<ServiceEntry>& entries = facts.entries;
  if (entries.empty()) {
    result.answer = ReadKeyRecord().state == RecordedKey::kRemembered ? KeyringAnswer::kKeyGone : KeyringAnswer::kNoKey;
    if (result.answer == KeyringAnswer::kKeyGone) result.problem.kind = Kind::kKeyGone;
    return result;
  }
  // A key that is there counts as remembered; a record that cannot follow
  // costs nothing while the keyring answers.
  if (ReadKeyRecord().state != RecordedKey::kRemembered) RecordKeyRemembered(true);
  if (entries.size() > 1) return AboutEntries(KeyringAnswer::kUnusable, Kind::kSeveralEntries, entries);
  const ServiceEntry& entry = entries.front();
  if (entry.locked) return AboutEntries(KeyringAnswer::kLocked, Kind::kLocked, entries);
  if (!entry.type) return AboutEntries(KeyringAnswer::kUnusable, Kind::kWithoutType, entries);
  if (*entry.type != "base64" && *entry.type != "plaintext") {
    result = AboutEntries(KeyringAnswer::kUnusable, Kind::kUnknownType, entries);
    result.problem.type = QString::fromUtf8(*entry.type);
    return result;
  }
  if (!entry.read) return AboutEntries(KeyringAnswer::kRefused, Kind::kNotGiven, entries);
  std::optional<SecretBytes> key = KeyOf(entry);
  if (!key) return AboutEntries(KeyringAnswer::kUnusable, Kind::kNotStrictBase64, entries);
  result.answer = KeyringAnswer::kKey;
  result.key = std::move(*key);
  result.place = entry.place();
  result.entries = 1;
  return result;
}

RememberedKeyReading::RememberedKeyReading(UnlockPrompt prompt, QObject* parent)
    : KeyringJob(parent), prompt_(prompt) {}

void RememberedKeyReading::start() {
  Started();
  Read(prompt_);
}

void RememberedKeyReading::Read(UnlockPrompt prompt) {
  wait_.Run<ReadFacts>([prompt](ServiceSession& service) { return FindForReading(service, prompt); },
                       [this](ReadFacts& facts) {
                         result_ = AnswerOf(facts);
                         Finish();
                       });
}

void RememberedKeyReading::Stopped(ServiceFault why) {
  result_ = NotAnswered({why, {}});
  Finish();
}

// ---- Remembering.

namespace {
// What Remember found before writing.
struct PrepareFacts {
  ServiceProblem problem;
  QList<QByteArray> paths;                // the entries of ours then
  std::vector<ServiceEntry> stillLocked;  // those that stayed locked after the prompt
  bool collectionLocked = false;          // the default collection stayed locked
};

// After writing: what our own reader saw.
struct CheckFacts {
  ServiceProblem problem;              // set: the keyring did not answer the check
  bool seen = false;                   // an entry of ours holds the key
  ServiceProblem removal;              // set: an older entry could not be removed
  std::vector<EntryPlace> notRemoved;  // that entry, where it is known
  bool readBack = false;               // the key read back alone, as stored
};
}  // namespace

// Facts that say only why the service gave none.
template <typename Facts>
static Facts Failed(const ServiceProblem& problem) {
  Facts facts;
  facts.problem = problem;
  return facts;
}

// Readies the keyring for a new key: every entry of ours unlocked (they are
// removed once the new one is in place), and the default collection, where
// the new one goes, there and unlocked.
static PrepareFacts PrepareToRemember(ServiceSession& service) {
  PrepareFacts facts;
  std::optional<std::vector<ServiceEntry>> found = service.FindOurs(false);
  if (!found) return Failed<PrepareFacts>(service.problem());
  for (const ServiceEntry& entry : *found) facts.paths << entry.path;
  if (!service.UnlockOurs()) {
    if (service.problem().fault == ServiceFault::kCancelled) return Failed<PrepareFacts>(service.problem());
    found = service.FindOurs(false);
    if (!found) return Failed<PrepareFacts>(service.problem());
    for (ServiceEntry& entry : *found) {
      if (entry.locked) facts.stillLocked.push_back(std::move(entry));
    }
    if (!facts.stillLocked.empty()) return facts;
  }
  if (!service.DefaultCollectionUnlocked()) {
    if (service.problem()) {
      facts.problem = service.problem();
    } else {
      facts.collectionLocked = true;
    }
  }
  return facts;
}

// Finds the entry that holds `key`, read strictly as a command reads it,
// and removes every other entry of ours, in any collection; then reads the
// key back once more as a command would.
static CheckFacts KeepTheWrittenAlone(ServiceSession& service, const SecretBytes& key,
                                      const QList<QByteArray>& before) {
  CheckFacts facts;
  std::optional<std::vector<ServiceEntry>> found = service.FindOurs(true);
  if (!found) {
    facts.problem = service.problem();
    return facts;
  }
  const ServiceEntry* written = nullptr;
  for (const ServiceEntry& entry : *found) {
    const std::optional<SecretBytes> held = KeyOf(entry);
    if (!held || !(*held == key)) continue;
    // An older entry may hold the same bytes: the new one is the one kept.
    if (written == nullptr || (before.contains(written->path) && !before.contains(entry.path))) written = &entry;
  }
  if (written == nullptr) return facts;
  facts.seen = true;
  const QByteArray writtenPath = written->path;
  for (const ServiceEntry& entry : *found) {
    if (entry.path == writtenPath) continue;
    if (!service.Remove(entry.path)) {
      facts.removal = service.problem();
      facts.notRemoved.push_back(entry.place());
      return facts;
    }
  }
  found = service.FindOurs(true);
  if (!found) {
    facts.removal = service.problem();
    return facts;
  }
  if (found->size() == 1) {
    const std::optional<SecretBytes> held = KeyOf(found->front());
    facts.readBack = held && *held == key;
  }
  return facts;
}

KeyRemembering::KeyRemembering(QByteArrayView key, QObject* parent)
    : KeyringJob(parent), key_(SecretBytes::CopyOf(key)) {}

void KeyRemembering::start() {
  Started();
  Prepare();
}

void KeyRemembering::Done(Remembered outcome, RememberProblem problem) {
  result_.outcome = outcome;
  result_.problem = std::move(problem);
  key_ = SecretBytes();
  Finish();
}

// A problem of `kind` with the service's fault that decided it.
static RememberProblem RememberProblemOf(RememberProblem::Kind kind, const ServiceProblem& service = {}) {
  RememberProblem problem;
  problem.kind = kind;
  problem.service = service;
  return problem;
}

// After a write that did not remember the key: the record as it was, where
// no entry of ours was there before to keep it true.
static void RestoreRecord(RecordedKey recordBefore, const QList<QByteArray>& before) {
  if (recordBefore == RecordedKey::kNone && before.isEmpty()) RecordKeyRemembered(false);
}

void KeyRemembering::Prepare() {
  step_ = Step::kPrepare;
  wait_.Run<PrepareFacts>([](ServiceSession& service) { return PrepareToRemember(service); },
                          [this](PrepareFacts& facts) {
                            using Kind = RememberProblem::Kind;
                            before_ = facts.paths;
                            if (facts.problem) {
                              Done(Remembered::kNo, RememberProblemOf(Kind::kNotPrepared, facts.problem));
                              return;
                            }
                            if (!facts.stillLocked.empty()) {
                              RememberProblem problem = RememberProblemOf(Kind::kEntryStaysLocked);
                              problem.places = PlacesOf(facts.stillLocked, true);
                              Done(Remembered::kNo, std::move(problem));
                              return;
                            }
                            if (facts.collectionLocked) {
                              Done(Remembered::kNo, RememberProblemOf(Kind::kCollectionLocked));
                              return;
                            }
                            // The record first, since a key remembered without
                            // it could give way unnoticed.
                            recordBefore_ = ReadKeyRecord().state;
                            if (const KeyRecordProblem record = RecordKeyRemembered(true)) {
                              RememberProblem problem = RememberProblemOf(Kind::kRecordNotWritten);
                              problem.record = record;
                              Done(Remembered::kNo, std::move(problem));
                              return;
                            }
                            Write();
                          });
}

void KeyRemembering::Write() {
  step_ = Step::kWrite;
  // The job takes the key as a QByteArray and turns it into base64 text as
  // it starts, which is out of reach (see secret_bytes.h); this copy is
  // cleared then.
  QByteArray handedOver = key_.view().toByteArray();
  auto* write = new QKeychain::WritePasswordJob(QString::fromLatin1(kService));
  write->setBinaryData(handedOver);
  ClearSecretBytes(handedOver);
  wait_.RunJob(write, [this](QKeychain::Job& job) {
    if (job.error() != QKeychain::NoError) writeError_ = job.errorString();
    Check();
  });
}

// How the write went: no fault where the keyring took it.
ServiceProblem KeyRemembering::WriteProblem() const {
  if (writeFault_ != ServiceFault::kNone) return {writeFault_, {}};
  if (!writeError_.isEmpty()) return {ServiceFault::kFailed, writeError_};
  return {};
}

void KeyRemembering::Check() {
  step_ = step_ == Step::kWrite ? Step::kCheck : Step::kCheckAgain;
  auto copy = std::make_shared<SecretBytes>(SecretBytes::CopyOf(key_.view()));
  const QList<QByteArray> before = before_;
  // What the check found decides the outcome, with the write's own answer.
  const auto checked = [this](CheckFacts& facts) {
    using Kind = RememberProblem::Kind;
    const ServiceProblem write = WriteProblem();
    if (facts.problem) {
      if (!write) {
        Done(Remembered::kWithProblem, RememberProblemOf(Kind::kCheckGotNoAnswer, facts.problem));
        return;
      }
      RememberProblem problem = RememberProblemOf(Kind::kWriteAndCheckFailed, facts.problem);
      problem.write = write;
      Done(Remembered::kMaybe, std::move(problem));
      return;
    }
    if (facts.seen) {
      if (facts.removal) {
        RememberProblem problem = RememberProblemOf(Kind::kOlderEntryStays, facts.removal);
        problem.places = facts.notRemoved;
        Done(Remembered::kWithProblem, std::move(problem));
        return;
      }
      if (!facts.readBack) {
        Done(Remembered::kWithProblem, RememberProblemOf(Kind::kNotReadBack));
        return;
      }
      Done(Remembered::kYes, {});
      return;
    }
    // Not there, by the keyring's own answer.
    if (write) {
      RestoreRecord(recordBefore_, before_);
      RememberProblem problem = RememberProblemOf(Kind::kNotStored, write);
      problem.write = write;
      Done(Remembered::kNo, std::move(problem));
      return;
    }
    Undo();
  };
  wait_.Run<CheckFacts>([copy, before](ServiceSession& service) { return KeepTheWrittenAlone(service, *copy, before); },
                        checked);
}

// QtKeychain wrote elsewhere than the Secret Service shows, as it does with
// KWallet's own interface on a KDE desktop: a key that no command would
// read must not stay as if remembered.
void KeyRemembering::Undo() {
  step_ = Step::kUndo;
  auto* undo = new QKeychain::DeletePasswordJob(QString::fromLatin1(kService));
  wait_.RunJob(undo, [this](QKeychain::Job& job) {
    RestoreRecord(recordBefore_, before_);
    if (job.error() != QKeychain::NoError && job.error() != QKeychain::EntryNotFound) {
      Done(Remembered::kNo,
           RememberProblemOf(RememberProblem::Kind::kOutOfSightStays, {ServiceFault::kFailed, job.errorString()}));
      return;
    }
    Done(Remembered::kNo, RememberProblemOf(RememberProblem::Kind::kOutOfSightRemoved));
  });
}

void KeyRemembering::Stopped(ServiceFault why) {
  using Kind = RememberProblem::Kind;
  const ServiceProblem stopped{why, {}};
  switch (step_) {
    case Step::kPrepare:
      Done(Remembered::kNo, RememberProblemOf(Kind::kNotPrepared, stopped));
      return;
    case Step::kWrite:
      writeFault_ = why;
      // A write with no answer may have reached the keyring: read it again
      // to tell, unless the user stopped waiting altogether.
      if (why == ServiceFault::kTimedOut) {
        Check();
        return;
      }
      break;
    case Step::kCheck:
    case Step::kCheckAgain:
      if (!WriteProblem()) {
        Done(Remembered::kWithProblem, RememberProblemOf(Kind::kCheckGotNoAnswer, stopped));
        return;
      }
      break;
    case Step::kUndo:
      Done(Remembered::kNo, RememberProblemOf(Kind::kOutOfSightNoAnswer, stopped));
      return;
    default:
      break;
  }
  Done(Remembered::kMaybe, RememberProblemOf(Kind::kNotConfirmed, stopped));
}

// ---- Forgetting.

namespace {
struct ForgetFacts {
  ServiceProblem problem;
  std::vector<ServiceEntry> stillLocked;
  std::vector<EntryPlace> notRemoved;  // for RemoveTheRest: the entry that stayed
};
}  // namespace

// Every entry of ours unlocked, so that none stays behind the removal.
static ForgetFacts UnlockForForgetting(ServiceSession& service) {
  ForgetFacts facts;
  std::optional<std::vector<ServiceEntry>> found = service.FindOurs(false);
  if (!found) return Failed<ForgetFacts>(service.problem());
  if (service.UnlockOurs()) return facts;
  if (service.problem().fault == ServiceFault::kCancelled) return Failed<ForgetFacts>(service.problem());
  found = service.FindOurs(false);
  if (!found) return Failed<ForgetFacts>(service.problem());
  for (ServiceEntry& entry : *found) {
    if (entry.locked) facts.stillLocked.push_back(std::move(entry));
  }
  return facts;
}

// Removes the entries of ours that QtKeychain left: in other collections,
// or stored by other programs with other attributes beside ours.
static ForgetFacts RemoveAllOurs(ServiceSession& service) {
  ForgetFacts facts = UnlockForForgetting(service);
  if (facts.problem || !facts.stillLocked.empty()) return facts;
  std::optional<std::vector<ServiceEntry>> found = service.FindOurs(false);
  if (!found) return Failed<ForgetFacts>(service.problem());
  for (const ServiceEntry& entry : *found) {
    if (!service.Remove(entry.path)) {
      facts.problem = service.problem();
      facts.notRemoved.push_back(entry.place());
      return facts;
    }
  }
  return facts;
}

KeyForgetting::KeyForgetting(QObject* parent) : KeyringJob(parent) {}

void KeyForgetting::start() {
  Started();
  Prepare();
}

void KeyForgetting::Done(Forgotten outcome, ForgetProblem problem) {
  result_.outcome = outcome;
  result_.problem = std::move(problem);
  Finish();
}

// A problem of `kind` with the service's fault that decided it.
static ForgetProblem ForgetProblemOf(ForgetProblem::Kind kind, const ServiceProblem& service = {}) {
  ForgetProblem problem;
  problem.kind = kind;
  problem.service = service;
  return problem;
}

void KeyForgetting::Prepare() {
  step_ = Step::kPrepare;
  wait_.Run<ForgetFacts>([](ServiceSession& service) { return UnlockForForgetting(service); },
                         [this](ForgetFacts& facts) {
                           using Kind = ForgetProblem::Kind;
                           const ServiceFault fault = facts.problem.fault;
                           if (fault == ServiceFault::kNoBus || fault == ServiceFault::kNoService) {
                             // Forgetting is what the user asked for: the commands need no
                             // longer wait for a keyring that does not come.
                             if (const KeyRecordProblem record = RecordKeyRemembered(false)) {
                               ForgetProblem problem = ForgetProblemOf(Kind::kNoKeyringRecordStays, facts.problem);
                               problem.record = record;
                               Done(Forgotten::kNo, std::move(problem));
                               return;
                             }
                             Done(Forgotten::kRecordOnly, ForgetProblemOf(Kind::kRecordOnly, facts.problem));
                             return;
                           }
                           if (facts.problem) {
                             Done(Forgotten::kNo, ForgetProblemOf(Kind::kNotPrepared, facts.problem));
                             return;
                           }
                           if (!facts.stillLocked.empty()) {
                             ForgetProblem problem = ForgetProblemOf(Kind::kEntryStaysLocked);
                             problem.places = PlacesOf(facts.stillLocked, true);
                             Done(Forgotten::kNo, std::move(problem));
                             return;
                           }
                           Remove();
                         });
}

void KeyForgetting::Remove() {
  step_ = Step::kRemove;
  auto* remove = new QKeychain::DeletePasswordJob(QString::fromLatin1(kService));
  wait_.RunJob(remove, [this](QKeychain::Job& job) {
    if (job.error() != QKeychain::NoError && job.error() != QKeychain::EntryNotFound) {
      Done(Forgotten::kNo,
           ForgetProblemOf(ForgetProblem::Kind::kNotRemoved, {ServiceFault::kFailed, job.errorString()}));
      return;
    }
    RemoveTheRest();
  });
}

void KeyForgetting::RemoveTheRest() {
  step_ = Step::kRemoveTheRest;
  wait_.Run<ForgetFacts>([](ServiceSession& service) { return RemoveAllOurs(service); },
                         [this](ForgetFacts& facts) {
                           using Kind = ForgetProblem::Kind;
                           if (facts.problem || !facts.stillLocked.empty()) {
                             ForgetProblem problem = ForgetProblemOf(Kind::kOthersStay, facts.problem);
                             problem.places = facts.problem ? facts.notRemoved : PlacesOf(facts.stillLocked, true);
                             Done(Forgotten::kMaybe, std::move(problem));
                             return;
                           }
                           if (const KeyRecordProblem record = RecordKeyRemembered(false)) {
                             ForgetProblem problem = ForgetProblemOf(Kind::kRecordNotRemoved);
                             problem.record = record;
                             Done(Forgotten::kEntryOnly, std::move(problem));
                             return;
                           }
                           Done(Forgotten::kYes, {});
                         });
}

void KeyForgetting::Stopped(ServiceFault why) {
  const ServiceProblem stopped{why, {}};
  if (step_ == Step::kPrepare) {
    Done(Forgotten::kNo, ForgetProblemOf(ForgetProblem::Kind::kNotPrepared, stopped));
    return;
  }
  Done(Forgotten::kMaybe, ForgetProblemOf(ForgetProblem::Kind::kStoppedWhileRemoving, stopped));
}
