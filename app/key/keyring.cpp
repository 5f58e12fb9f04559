#include "keyring.h"

#include <qt6keychain/keychain.h>

#include <QCoreApplication>
#include <QStringList>
#include <utility>

#include "keyring_record.h"
#include "secret_bytes.h"

static constexpr char kService[] = "nibblecrypt";
static constexpr char kEntry[] = "CipherKey";

namespace {
// This file's messages, in the translators' context "Keyring".
struct Text {
  Q_DECLARE_TR_FUNCTIONS(Keyring)
};
}  // namespace

QString ServiceProblemText(const ServiceProblem& problem) {
  QString ours;
  switch (problem.fault) {
    case ServiceFault::kNone:
      return {};
    case ServiceFault::kNoBus:
      ours = Text::tr("No session bus runs for this login, so no desktop keyring can be reached.");
      break;
    case ServiceFault::kNoService:
      ours = Text::tr("No keyring service (such as GNOME Keyring or KWallet) runs on this session.");
      break;
    case ServiceFault::kNoCollection:
      ours = Text::tr(
          "The desktop's keyring has no collection to keep a key in. Create one (a keyring named "
          "“Login”, for example) in the desktop's password manager.");
      break;
    case ServiceFault::kFailed:
      ours = Text::tr("The desktop's keyring answered with an error.");
      break;
    case ServiceFault::kCancelled:
      ours = Text::tr("The wait for the desktop's keyring was stopped.");
      break;
    case ServiceFault::kTimedOut:
      //: %1 is a number of seconds.
      ours = Text::tr(
                 "The desktop's keyring did not answer within %1 seconds, which usually means that the keyring "
                 "daemon hangs or is busy.")
                 .arg(std::chrono::duration_cast<std::chrono::seconds>(kKeyringBound).count());
      break;
  }
  if (problem.detail.isEmpty()) return ours;
  //: %1 is our own account of what is wrong, in whole sentences; %2 is the desktop's message, untranslated.
  return Text::tr("%1 The desktop reported: “%2”.").arg(ours, problem.detail);
}

// Where an entry is, for the user, as a sentence of its own.
static QString PlaceOf(const ServiceEntry& entry) {
  if (entry.collectionLabel.isEmpty()) {
    return Text::tr("The entry %1 is in the unnamed collection %2.")
        .arg(QString::fromUtf8(entry.path), QString::fromUtf8(entry.collectionPath));
  }
  return Text::tr("The entry %1 is in the collection “%2”.").arg(QString::fromUtf8(entry.path), entry.collectionLabel);
}

// Where `entries` are, or the locked ones among them alone: a sentence for
// each.
static QString PlacesOf(const std::vector<ServiceEntry>& entries, bool lockedOnly = false) {
  QStringList places;
  for (const ServiceEntry& entry : entries) {
    if (!lockedOnly || entry.locked) places << PlaceOf(entry);
  }
  return places.join(QLatin1Char(' '));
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
  result.service = problem;
  switch (problem.fault) {
    case ServiceFault::kNoBus:
    case ServiceFault::kNoService: {
      const KeyRecordReading record = ReadKeyRecord();
      result.answer = record.state == RecordedKey::kNone ? KeyringAnswer::kNoKeyring : KeyringAnswer::kUnreachable;
      result.problem = record.state == RecordedKey::kUnreadable
                           //: %1 and %2 are whole sentences.
                           ? Text::tr("%1 %2").arg(ServiceProblemText(problem), record.problem)
                           : ServiceProblemText(problem);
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
  result.problem = ServiceProblemText(problem);
  return result;
}

static RememberedKey Unusable(const QString& problem, qsizetype entries = 1) {
  RememberedKey result;
  result.answer = KeyringAnswer::kUnusable;
  result.problem = problem;
  result.entries = entries;
  return result;
}

// The answer that the facts give, with the record kept in line with an
// entry found; a record that says a key is remembered where the keyring
// holds none stays as it is, until the user chooses.
static RememberedKey AnswerOf(const ReadFacts& facts) {
  if (facts.problem) return NotAnswered(facts.problem);
  RememberedKey result;
  const std::vector<ServiceEntry>& entries = facts.entries;
  if (entries.empty()) {
    result.answer = ReadKeyRecord().state == RecordedKey::kRemembered ? KeyringAnswer::kKeyGone : KeyringAnswer::kNoKey;
    if (result.answer == KeyringAnswer::kKeyGone) {
      result.problem = Text::tr(
          "The key remembered in the desktop's keyring is no longer there: it was removed from "
          "outside nibblecrypt, or the keyring was started anew without it.");
    }
    return result;
  }
  // A key that is there counts as remembered; a record that cannot follow
  // costs nothing while the keyring answers.
  if (ReadKeyRecord().state != RecordedKey::kRemembered) RecordKeyRemembered(true);
  if (entries.size() > 1) {
    return Unusable(Text::tr("The desktop's keyring holds %1 entries for nibblecrypt, and nibblecrypt cannot tell "
                             "which one is meant. %2")
                        .arg(QString::number(entries.size()), PlacesOf(entries)),
                    qsizetype(entries.size()));
  }
  const ServiceEntry& entry = entries.front();
  result.entries = 1;
  if (entry.locked) {
    result.answer = KeyringAnswer::kLocked;
    result.problem = Text::tr("The desktop's keyring keeps the remembered key locked. %1").arg(PlaceOf(entry));
    return result;
  }
  if (!entry.type) {
    return Unusable(Text::tr("The desktop's keyring holds an entry for nibblecrypt without a type, which nibblecrypt "
                             "does not read (only the types “base64” and “plaintext” count). %1")
                        .arg(PlaceOf(entry)));
  }
  if (*entry.type != "base64" && *entry.type != "plaintext") {
    return Unusable(Text::tr("The desktop's keyring holds an entry for nibblecrypt of the type “%1”, which "
                             "nibblecrypt does not read (only the types “base64” and “plaintext” count). %2")
                        .arg(QString::fromUtf8(*entry.type), PlaceOf(entry)));
  }
  if (!entry.read) {
    result.answer = KeyringAnswer::kRefused;
    result.problem = Text::tr("The desktop's keyring did not give the remembered key.");
    return result;
  }
  std::optional<SecretBytes> key = KeyOf(entry);
  if (!key) {
    return Unusable(Text::tr("The desktop's keyring holds an entry for nibblecrypt of the type “base64” whose "
                             "content is not strict base64. %1")
                        .arg(PlaceOf(entry)));
  }
  result.answer = KeyringAnswer::kKey;
  result.key = std::move(*key);
  result.place = PlaceOf(entry);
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
  ServiceProblem problem;   // set: the keyring did not answer the check
  bool seen = false;        // an entry of ours holds the key
  ServiceProblem removal;   // set: an older entry could not be removed
  ServiceEntry notRemoved;  // that entry
  bool readBack = false;    // the key read back alone, as stored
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
      facts.notRemoved.path = entry.path;
      facts.notRemoved.collectionPath = entry.collectionPath;
      facts.notRemoved.collectionLabel = entry.collectionLabel;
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

void KeyRemembering::Done(Remembered outcome, const QString& problem) {
  result_.outcome = outcome;
  result_.problem = problem;
  key_ = SecretBytes();
  Finish();
}

// After a write that did not remember the key: the record as it was, where
// no entry of ours was there before to keep it true.
static void RestoreRecord(RecordedKey recordBefore, const QList<QByteArray>& before) {
  if (recordBefore == RecordedKey::kNone && before.isEmpty()) RecordKeyRemembered(false);
}

void KeyRemembering::Prepare() {
  step_ = Step::kPrepare;
  wait_.Run<PrepareFacts>(
      [](ServiceSession& service) { return PrepareToRemember(service); },
      [this](PrepareFacts& facts) {
        before_ = facts.paths;
        if (facts.problem) {
          result_.service = facts.problem;
          //: %1 says why, in whole sentences.
          Done(Remembered::kNo, Text::tr("%1 Nothing was stored.").arg(ServiceProblemText(facts.problem)));
          return;
        }
        if (!facts.stillLocked.empty()) {
          Done(Remembered::kNo, Text::tr("The desktop's keyring holds an entry for nibblecrypt that stays locked, "
                                         "so the key would not be the only one there. %1 Unlock it in the "
                                         "desktop's password manager, or remove it there, and try again.")
                                    .arg(PlacesOf(facts.stillLocked, true)));
          return;
        }
        if (facts.collectionLocked) {
          Done(Remembered::kNo, Text::tr("The default collection of the desktop's keyring stays locked. Nothing "
                                         "was stored. Unlock it in the desktop's password manager, and try "
                                         "again."));
          return;
        }
        // The record first, since a key remembered without
        // it could give way unnoticed.
        recordBefore_ = ReadKeyRecord().state;
        if (const QString problem = RecordKeyRemembered(true); !problem.isEmpty()) {
          //: %1 says why, in whole sentences.
          Done(Remembered::kNo, Text::tr("%1 So the key was not given to the desktop's keyring, and nothing "
                                         "was stored there.")
                                    .arg(problem));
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

void KeyRemembering::Check() {
  step_ = step_ == Step::kWrite ? Step::kCheck : Step::kCheckAgain;
  auto copy = std::make_shared<SecretBytes>(SecretBytes::CopyOf(key_.view()));
  const QList<QByteArray> before = before_;
  wait_.Run<CheckFacts>(
      [copy, before](ServiceSession& service) { return KeepTheWrittenAlone(service, *copy, before); },
      [this](CheckFacts& facts) {
        const bool writeAnswered = writeFault_ == ServiceFault::kNone;
        if (facts.problem) {
          result_.service = facts.problem;
          if (writeAnswered && writeError_.isEmpty()) {
            //: %1 says why, in whole sentences.
            Done(Remembered::kWithProblem,
                 Text::tr("The desktop's keyring took the key, but then did not answer when nibblecrypt checked it. "
                          "%1 The key counts as remembered; if a command refuses it, remember it again.")
                     .arg(ServiceProblemText(facts.problem)));
            return;
          }
          //: %1 says why the write got no answer or failed, %2 why the check did, in whole sentences.
          Done(Remembered::kMaybe,
               Text::tr("The key may have been remembered: the desktop's keyring did not confirm the write, and "
                        "could not be read afterwards to tell. %1 %2 Crypt and Decrypt use the remembered key if "
                        "the keyring holds it, and refuse if it does not; open this window again later to see which.")
                   .arg(writeAnswered ? ServiceProblemText({ServiceFault::kFailed, writeError_})
                                      : ServiceProblemText({writeFault_, {}}),
                        ServiceProblemText(facts.problem)));
          return;
        }
        if (facts.seen) {
          if (facts.removal) {
            result_.service = facts.removal;
            const QString place = facts.notRemoved.path.isEmpty() ? QString() : PlaceOf(facts.notRemoved);
            //: %1 says why, %2 where the entry is, in whole sentences.
            Done(Remembered::kWithProblem,
                 Text::tr("The desktop's keyring did not remove the older entry for nibblecrypt. %1 %2 Forget the "
                          "key and remember it again.")
                     .arg(ServiceProblemText(facts.removal), place)
                     .trimmed());
            return;
          }
          if (!facts.readBack) {
            Done(Remembered::kWithProblem,
                 Text::tr("The desktop's keyring did not give back the key just stored. Try again."));
            return;
          }
          Done(Remembered::kYes, {});
          return;
        }
        // Not there, by the keyring's own answer.
        if (!writeAnswered || !writeError_.isEmpty()) {
          RestoreRecord(recordBefore_, before_);
          const ServiceProblem write =
              writeAnswered ? ServiceProblem{ServiceFault::kFailed, writeError_} : ServiceProblem{writeFault_, {}};
          result_.service = write;
          //: %1 says why, in whole sentences.
          Done(Remembered::kNo,
               Text::tr("The desktop's keyring did not store the key. %1").arg(ServiceProblemText(write)));
          return;
        }
        Undo();
      });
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
      result_.service = {ServiceFault::kFailed, job.errorString()};
      //: %1 says why, in whole sentences.
      Done(Remembered::kNo,
           Text::tr("The desktop's keyring stored the key where nibblecrypt cannot read it back through the Secret "
                    "Service (as KWallet's own interface keeps it), and did not remove it again. %1 Remove the "
                    "entry “%2” of “%3” in the desktop's password manager, and enable the keyring's Secret Service "
                    "interface.")
               .arg(ServiceProblemText(result_.service), QString::fromLatin1(kEntry), QString::fromLatin1(kService)));
      return;
    }
    Done(Remembered::kNo,
         Text::tr("The desktop's keyring stored the key where nibblecrypt cannot read it back through the Secret "
                  "Service (as KWallet's own interface keeps it), so it was removed again. Enable the keyring's "
                  "Secret Service interface, and try again."));
  });
}

void KeyRemembering::Stopped(ServiceFault why) {
  result_.service = {why, {}};
  switch (step_) {
    case Step::kPrepare:
      //: %1 says why, in whole sentences.
      Done(Remembered::kNo, Text::tr("%1 Nothing was stored.").arg(ServiceProblemText(result_.service)));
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
      if (writeFault_ == ServiceFault::kNone && writeError_.isEmpty()) {
        //: %1 says why, in whole sentences.
        Done(Remembered::kWithProblem,
             Text::tr("The desktop's keyring took the key, but then did not answer when nibblecrypt checked it. "
                      "%1 The key counts as remembered; if a command refuses it, remember it again.")
                 .arg(ServiceProblemText(result_.service)));
        return;
      }
      break;
    case Step::kUndo:
      //: %1 says why, in whole sentences.
      Done(Remembered::kNo,
           Text::tr("The desktop's keyring stored the key where nibblecrypt cannot read it back through the Secret "
                    "Service, and did not answer when asked to remove it again. %1 Look for the entry “%2” of “%3” "
                    "in the desktop's password manager, and remove it there.")
               .arg(ServiceProblemText(result_.service), QString::fromLatin1(kEntry), QString::fromLatin1(kService)));
      return;
    default:
      break;
  }
  //: %1 says why, in whole sentences.
  Done(Remembered::kMaybe,
       Text::tr("The key may have been remembered: it was given to the desktop's keyring, which did not confirm it. "
                "%1 Crypt and Decrypt use the remembered key if the keyring holds it, and refuse if it does not; "
                "open this window again later to see which.")
           .arg(ServiceProblemText(result_.service)));
}

// ---- Forgetting.

namespace {
struct ForgetFacts {
  ServiceProblem problem;
  std::vector<ServiceEntry> stillLocked;
  ServiceEntry notRemoved;  // for RemoveTheRest: the entry that stayed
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
      facts.notRemoved.path = entry.path;
      facts.notRemoved.collectionPath = entry.collectionPath;
      facts.notRemoved.collectionLabel = entry.collectionLabel;
      return facts;
    }
  }
  return facts;
}

static QString StaysLocked(const std::vector<ServiceEntry>& entries) {
  return Text::tr(
             "The desktop's keyring keeps an entry for nibblecrypt that stays locked. %1 Nothing was "
             "forgotten. Unlock it in the desktop's password manager, and try again.")
      .arg(PlacesOf(entries, true));
}

KeyForgetting::KeyForgetting(QObject* parent) : KeyringJob(parent) {}

void KeyForgetting::start() {
  Started();
  Prepare();
}

void KeyForgetting::Done(Forgotten outcome, const QString& problem) {
  result_.outcome = outcome;
  result_.problem = problem;
  Finish();
}

void KeyForgetting::Prepare() {
  step_ = Step::kPrepare;
  wait_.Run<ForgetFacts>(
      [](ServiceSession& service) { return UnlockForForgetting(service); },
      [this](ForgetFacts& facts) {
        result_.service = facts.problem;
        const ServiceFault fault = facts.problem.fault;
        if (fault == ServiceFault::kNoBus || fault == ServiceFault::kNoService) {
          // Forgetting is what the user asked for: the commands need no
          // longer wait for a keyring that does not come.
          if (const QString problem = RecordKeyRemembered(false); !problem.isEmpty()) {
            //: %1 and %2 are whole sentences.
            Done(Forgotten::kNo,
                 Text::tr("%1 %2 Nothing was forgotten.").arg(ServiceProblemText(facts.problem), problem));
            return;
          }
          //: "Crypt" and "Decrypt" are the captions of the buttons, which stay in English in every language. %1
          //: says why, in whole sentences.
          Done(Forgotten::kRecordOnly,
               Text::tr("%1 So a key remembered there stays there, and is used again once the keyring runs. Until "
                        "then, Crypt and Decrypt use the key of the other sources.")
                   .arg(ServiceProblemText(facts.problem)));
          return;
        }
        if (facts.problem) {
          //: %1 says why, in whole sentences.
          Done(Forgotten::kNo, Text::tr("%1 Nothing was forgotten.").arg(ServiceProblemText(facts.problem)));
          return;
        }
        if (!facts.stillLocked.empty()) {
          Done(Forgotten::kNo, StaysLocked(facts.stillLocked));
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
      result_.service = {ServiceFault::kFailed, job.errorString()};
      //: %1 says why, in whole sentences.
      Done(Forgotten::kNo, Text::tr("The desktop's keyring did not remove the entry for nibblecrypt. %1 Nothing was "
                                    "forgotten.")
                               .arg(ServiceProblemText(result_.service)));
      return;
    }
    RemoveTheRest();
  });
}

void KeyForgetting::RemoveTheRest() {
  step_ = Step::kRemoveTheRest;
  wait_.Run<ForgetFacts>(
      [](ServiceSession& service) { return RemoveAllOurs(service); },
      [this](ForgetFacts& facts) {
        if (facts.problem || !facts.stillLocked.empty()) {
          result_.service = facts.problem;
          const QString why =
              !facts.stillLocked.empty() ? PlacesOf(facts.stillLocked, true) : ServiceProblemText(facts.problem);
          const QString place = facts.notRemoved.path.isEmpty() ? QString() : PlaceOf(facts.notRemoved);
          //: %1 says why, %2 where the entry is, in whole sentences.
          Done(Forgotten::kMaybe, Text::tr("The desktop's keyring removed the key nibblecrypt stored, but not every "
                                           "other entry for nibblecrypt. %1 %2 The record that a key is remembered "
                                           "stays. Press Forget again.")
                                      .arg(why, place)
                                      .trimmed());
          return;
        }
        if (const QString problem = RecordKeyRemembered(false); !problem.isEmpty()) {
          //: "Crypt" and "Decrypt" are the captions of the buttons, which stay in English in
          //: every language. %1 says why, in whole sentences.
          Done(Forgotten::kEntryOnly,
               Text::tr("The remembered key was removed from the desktop's keyring. %1 Until that "
                        "record can be removed, Crypt and Decrypt refuse rather than use "
                        "another key: make its folder writable and press Forget again.")
                   .arg(problem));
          return;
        }
        Done(Forgotten::kYes, {});
      });
}

void KeyForgetting::Stopped(ServiceFault why) {
  result_.service = {why, {}};
  if (step_ == Step::kPrepare) {
    //: %1 says why, in whole sentences.
    Done(Forgotten::kNo, Text::tr("%1 Nothing was forgotten.").arg(ServiceProblemText(result_.service)));
    return;
  }
  //: %1 says why, in whole sentences.
  Done(Forgotten::kMaybe,
       Text::tr("%1 The remembered key may have been removed from the desktop's keyring, or may still be there; "
                "the record that a key is remembered stays. Press Forget again once the keyring answers.")
           .arg(ServiceProblemText(result_.service)));
}
