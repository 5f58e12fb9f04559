#include "keyring.h"

// GLib's headers use "signals" as a name, which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <libsecret/secret.h>
#pragma pop_macro("signals")

#include <qt6keychain/keychain.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QEventLoop>
#include <QStringList>
#include <memory>
#include <optional>
#include <thread>
#include <type_traits>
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

namespace {

struct GObjectUnref {
  void operator()(gpointer object) const {
    if (object != nullptr) g_object_unref(object);
  }
};
template <typename T>
using GOwned = std::unique_ptr<T, GObjectUnref>;

struct HashTableUnref {
  void operator()(GHashTable* table) const { g_hash_table_unref(table); }
};
using Attributes = std::unique_ptr<GHashTable, HashTableUnref>;

// A GError that frees itself.
class Error {
 public:
  Error() = default;
  Error(const Error&) = delete;
  Error& operator=(const Error&) = delete;
  ~Error() { Clear(); }
  GError** Out() {
    Clear();
    return &error_;
  }
  bool IsSet() const { return error_ != nullptr; }
  QString Text() const { return error_ != nullptr ? QString::fromUtf8(error_->message) : QString(); }

 private:
  void Clear() { g_clear_error(&error_); }
  GError* error_ = nullptr;
};

// The entries a search found, each held until this goes.
class Entries {
 public:
  explicit Entries(GList* list) : list_(list) {}
  Entries(Entries&& other) noexcept : list_(std::exchange(other.list_, nullptr)) {}
  Entries& operator=(Entries&&) = delete;
  ~Entries() { g_list_free_full(list_, g_object_unref); }
  QList<SecretItem*> List() const {
    QList<SecretItem*> items;
    for (GList* link = list_; link != nullptr; link = link->next) items << static_cast<SecretItem*>(link->data);
    return items;
  }

 private:
  GList* list_;
};

}  // namespace

// Our entry's attributes, with `type` when it is given. The strings are
// borrowed, not copied: the table must not outlive them.
static Attributes OurAttributes(const char* type = nullptr) {
  Attributes attributes(g_hash_table_new(g_str_hash, g_str_equal));
  g_hash_table_insert(attributes.get(), const_cast<char*>("user"), const_cast<char*>(kEntry));
  g_hash_table_insert(attributes.get(), const_cast<char*>("server"), const_cast<char*>(kService));
  if (type != nullptr) g_hash_table_insert(attributes.get(), const_cast<char*>("type"), const_cast<char*>(type));
  return attributes;
}

// Whether a Secret Service runs on the session bus or would be started by a
// request: a failure then is the keyring's, not its absence.
static bool KeyringOnBus() {
  const QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected() || bus.interface() == nullptr) return false;
  const QString service = QStringLiteral("org.freedesktop.secrets");
  if (bus.interface()->isServiceRegistered(service)) return true;
  const QDBusReply<QStringList> startable = bus.interface()->call(QStringLiteral("ListActivatableNames"));
  return startable.isValid() && startable.value().contains(service);
}

// A new service session for this call alone. libsecret's shared one would
// be kept for the life of the program and outlive a restarted keyring
// daemon ("The session does not exist").
static GOwned<SecretService> OpenService(Error& error) {
  return GOwned<SecretService>(
      secret_service_open_sync(SECRET_TYPE_SERVICE, nullptr, SECRET_SERVICE_OPEN_SESSION, nullptr, error.Out()));
}

// Every entry of ours, in every collection, locked or not: whichever
// program stored it, and with whatever "type".
static std::optional<Entries> FindOurs(SecretService* service, Error& error) {
  const Attributes attributes = OurAttributes();
  GList* found =
      secret_service_search_sync(service, nullptr, attributes.get(), SECRET_SEARCH_ALL, nullptr, error.Out());
  if (error.IsSet()) {
    g_list_free_full(found, g_object_unref);
    return std::nullopt;
  }
  return Entries(found);
}

static QByteArray PathOf(gpointer object) { return QByteArray(g_dbus_proxy_get_object_path(G_DBUS_PROXY(object))); }

// Where an entry is, for the user, as a sentence of its own: its own path
// and its collection's label.
static QString PlaceOf(SecretService* service, SecretItem* entry) {
  const QByteArray path = PathOf(entry);
  const QByteArray collectionPath = path.left(path.lastIndexOf('/'));
  // The collection's "Label" property, asked of the same service.
  Error error;
  GVariant* reply = g_dbus_connection_call_sync(
      g_dbus_proxy_get_connection(G_DBUS_PROXY(service)), g_dbus_proxy_get_name(G_DBUS_PROXY(service)),
      collectionPath.constData(), "org.freedesktop.DBus.Properties", "Get",
      g_variant_new("(ss)", "org.freedesktop.Secret.Collection", "Label"), G_VARIANT_TYPE("(v)"),
      G_DBUS_CALL_FLAGS_NONE, -1, nullptr, error.Out());
  QString label;
  if (reply != nullptr) {
    GVariant* value = nullptr;
    g_variant_get(reply, "(v)", &value);
    if (g_variant_is_of_type(value, G_VARIANT_TYPE_STRING))
      label = QString::fromUtf8(g_variant_get_string(value, nullptr));
    g_variant_unref(value);
    g_variant_unref(reply);
  }
  if (label.isEmpty()) {
    return Text::tr("The entry %1 is in the unnamed collection %2.")
        .arg(QString::fromUtf8(path), QString::fromUtf8(collectionPath));
  }
  return Text::tr("The entry %1 is in the collection “%2”.").arg(QString::fromUtf8(path), label);
}

// Where `entries` are, or the locked ones among them alone: a sentence for
// each.
static QString PlacesOf(SecretService* service, const QList<SecretItem*>& entries, bool lockedOnly = false) {
  QStringList places;
  for (SecretItem* entry : entries) {
    if (!lockedOnly || secret_item_get_locked(entry)) places << PlaceOf(service, entry);
  }
  return places.join(QLatin1Char(' '));
}

// Unlocks the locked ones among `objects` (entries or collections) through
// the keyring's own prompt; whether none stays locked. The proxies keep
// their old "Locked" state: search again afterwards.
template <typename Object>
static bool UnlockAll(SecretService* service, const QList<Object*>& objects, Error& error) {
  GList* locked = nullptr;
  guint lockedCount = 0;
  for (Object* object : objects) {
    bool isLocked = false;
    if constexpr (std::is_same_v<Object, SecretItem>) {
      isLocked = secret_item_get_locked(object);
    } else {
      isLocked = secret_collection_get_locked(object);
    }
    if (isLocked) {
      locked = g_list_append(locked, object);
      ++lockedCount;
    }
  }
  if (locked == nullptr) return true;
  GList* unlocked = nullptr;
  secret_service_unlock_sync(service, locked, nullptr, &unlocked, error.Out());
  const bool all = !error.IsSet() && g_list_length(unlocked) == lockedCount;
  g_list_free(locked);
  g_list_free_full(unlocked, g_object_unref);
  return all;
}

// Runs `work` on a thread of its own while this one goes on painting and
// running timers, without user input, so that no second command can start.
template <typename Work>
static auto AwayFromTheWindows(Work work) {
  decltype(work()) result;
  QEventLoop loop;
  std::thread worker([&] {
    result = work();
    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
  });
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  worker.join();
  return result;
}

// Why a keyring on the bus could not be asked.
static QString NoAnswer(const Error& error) {
  return Text::tr("The desktop's keyring did not answer (%1).").arg(error.Text());
}

// The answer when the keyring could not be asked: a missing keyring passes
// on to the other sources unless the record says (or, unreadable, may say)
// that a key is remembered there.
static RememberedKey NotAnswered(const Error& error) {
  RememberedKey result;
  if (KeyringOnBus()) {
    result.answer = KeyringAnswer::kRefused;
    result.problem = NoAnswer(error);
    return result;
  }
  const KeyRecordReading record = ReadKeyRecord();
  result.answer = record.state == RecordedKey::kNone ? KeyringAnswer::kNoKeyring : KeyringAnswer::kUnreachable;
  result.problem = record.state == RecordedKey::kUnreadable
                       ? Text::tr("No desktop keyring answers (%1). %2").arg(error.Text(), record.problem)
                       : Text::tr("No desktop keyring answers (%1).").arg(error.Text());
  return result;
}

// Keeps the record in line with what the keyring answered; a record that
// cannot follow costs nothing while the keyring answers.
static void RecordAnswer(bool remembered) {
  const RecordedKey recorded = ReadKeyRecord().state;
  if ((recorded == RecordedKey::kRemembered) != remembered) RecordKeyRemembered(remembered);
}

static RememberedKey Unusable(const QString& problem) {
  RememberedKey result;
  result.answer = KeyringAnswer::kUnusable;
  result.problem = problem;
  return result;
}

// The content of one unlocked entry of ours, read strictly: kKey, or
// kUnusable or kRefused with the problem.
static RememberedKey ReadEntry(SecretService* service, SecretItem* entry) {
  RememberedKey result;
  Error error;
  const Attributes attributes(secret_item_get_attributes(entry));
  const auto* type = static_cast<const char*>(g_hash_table_lookup(attributes.get(), "type"));
  const QByteArray typeName(type);
  if (type == nullptr) {
    return Unusable(Text::tr("The desktop's keyring holds an entry for nibblecrypt without a type, which nibblecrypt "
                             "does not read (only the types “base64” and “plaintext” count). %1")
                        .arg(PlaceOf(service, entry)));
  }
  if (typeName != "base64" && typeName != "plaintext") {
    return Unusable(Text::tr("The desktop's keyring holds an entry for nibblecrypt whose type “%1” nibblecrypt does "
                             "not read (only “base64” and “plaintext” count). %2")
                        .arg(QString::fromUtf8(typeName), PlaceOf(service, entry)));
  }
  if (!secret_item_load_secret_sync(entry, nullptr, error.Out())) {
    result.answer = KeyringAnswer::kRefused;
    result.problem = Text::tr("The desktop's keyring did not give the remembered key (%1).").arg(error.Text());
    return result;
  }
  SecretValue* value = secret_item_get_secret(entry);
  if (value == nullptr) {
    result.answer = KeyringAnswer::kRefused;
    result.problem = Text::tr("The desktop's keyring gave no content for the remembered key.");
    return result;
  }
  gsize length = 0;
  const gchar* content = secret_value_get(value, &length);
  // Every byte, a zero byte among them: the key rules judge them next.
  SecretBytes stored = SecretBytes::CopyOf(QByteArrayView(content, static_cast<qsizetype>(length)));
  secret_value_unref(value);
  if (typeName == "plaintext") {
    result.answer = KeyringAnswer::kKey;
    result.key = std::move(stored);
    result.place = PlaceOf(service, entry);
    return result;
  }
  // Strict base64: padded, in the standard alphabet, nothing around it, and
  // no stray bits in its last character, so that only one text stands for
  // each key. QByteArray's decoder gives its own buffers, taken over here.
  auto decodedBase64 = QByteArray::fromBase64Encoding(QByteArray::fromRawData(stored.c_str(), stored.size()),
                                                      QByteArray::AbortOnBase64DecodingErrors);
  const bool decodedOk = decodedBase64.decodingStatus == QByteArray::Base64DecodingStatus::Ok;
  SecretBytes decoded = SecretBytes::TakeOver(decodedBase64.decoded);
  QByteArray encodedAgain = QByteArray::fromRawData(decoded.c_str(), decoded.size()).toBase64();
  const SecretBytes again = SecretBytes::TakeOver(encodedAgain);
  if (!decodedOk || !(again == stored)) {
    return Unusable(Text::tr("The desktop's keyring holds an entry for nibblecrypt of the type “base64” whose "
                             "content is not strict base64. %1")
                        .arg(PlaceOf(service, entry)));
  }
  result.answer = KeyringAnswer::kKey;
  result.key = std::move(decoded);
  result.place = PlaceOf(service, entry);
  return result;
}

static RememberedKey ReadFromKeyring(UnlockPrompt prompt) {
  RememberedKey result;
  Error error;
  const GOwned<SecretService> service = OpenService(error);
  if (!service) return NotAnswered(error);
  const std::optional<Entries> ours = FindOurs(service.get(), error);
  if (!ours) return NotAnswered(error);
  const QList<SecretItem*> entries = ours->List();
  if (entries.isEmpty()) {
    RecordAnswer(false);
    result.answer = KeyringAnswer::kNoKey;
    return result;
  }
  RecordAnswer(true);
  if (entries.size() > 1) {
    result = Unusable(Text::tr("The desktop's keyring holds %1 entries for nibblecrypt, and nibblecrypt cannot tell "
                               "which one is meant. %2")
                          .arg(QString::number(entries.size()), PlacesOf(service.get(), entries)));
    result.entries = entries.size();
    return result;
  }
  SecretItem* entry = entries.first();
  if (secret_item_get_locked(entry)) {
    if (prompt == UnlockPrompt::kShown && UnlockAll(service.get(), entries, error)) {
      return ReadFromKeyring(UnlockPrompt::kNever);
    }
    result.answer = KeyringAnswer::kLocked;
    result.problem =
        Text::tr("The desktop's keyring keeps the remembered key locked. %1").arg(PlaceOf(service.get(), entry));
    result.entries = 1;
    return result;
  }
  result = ReadEntry(service.get(), entry);
  result.entries = 1;
  return result;
}

RememberedKey ReadRememberedKey(UnlockPrompt prompt) {
  return AwayFromTheWindows([prompt] { return ReadFromKeyring(prompt); });
}

// Runs a QtKeychain job to its end, on this thread: its answers come
// through this thread's event loop, here a local one that leaves out user
// input, so that no second command can start meanwhile.
static void RunToEnd(QKeychain::Job& job) {
  // QtKeychain goes through libsecret's shared service, whose session would
  // outlive a restarted keyring daemon ("The session does not exist"):
  // dropped, it is opened afresh for this job.
  secret_service_disconnect();
  job.setAutoDelete(false);
  job.setInsecureFallback(false);  // never a secret in a plain file
  job.setKey(QString::fromLatin1(kEntry));
  QEventLoop loop;
  QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
  job.start();
  loop.exec(QEventLoop::ExcludeUserInputEvents);
}

namespace {

// What Remember found before writing.
struct BeforeWrite {
  QString problem;                          // empty: the key may be written
  QList<QByteArray> entries;                // the paths of the entries of ours then
  RecordedKey record = RecordedKey::kNone;  // what the record said then
};

// After writing: whether our own reader saw the key written.
struct AfterWrite {
  bool answered = true;  // false: the keyring took the key, then did not answer
  bool seen = false;     // an entry of ours holds the key
  QString problem;       // empty: the key is remembered, in the only entry of ours
};

}  // namespace

// Readies the keyring for a new key: every entry of ours unlocked (they are
// removed once the new one is in place), and the default collection, where
// the new one goes, there and unlocked. Then sets the record, since a key
// remembered without it could give way unnoticed.
static BeforeWrite PrepareToRemember() {
  BeforeWrite result;
  Error error;
  const GOwned<SecretService> service = OpenService(error);
  if (!service) {
    result.problem = NoAnswer(error);
    return result;
  }
  const std::optional<Entries> ours = FindOurs(service.get(), error);
  if (!ours) {
    result.problem = NoAnswer(error);
    return result;
  }
  const QList<SecretItem*> before = ours->List();
  for (SecretItem* entry : before) result.entries << PathOf(entry);
  if (!UnlockAll(service.get(), before, error)) {
    result.problem =
        Text::tr("The desktop's keyring holds an entry for nibblecrypt that stays locked, so the key would not be the "
                 "only one there. %1 Unlock it in the desktop's password manager, or remove it there, and try again.")
            .arg(PlacesOf(service.get(), before, true));
    return result;
  }
  const GOwned<SecretCollection> collection(secret_collection_for_alias_sync(
      service.get(), SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, nullptr, error.Out()));
  if (!collection) {
    result.problem =
        error.IsSet() ? NoAnswer(error) : Text::tr("The desktop's keyring has no default collection to keep a key in.");
    return result;
  }
  if (!UnlockAll(service.get(), QList<SecretCollection*>{collection.get()}, error)) {
    result.problem = Text::tr("The default collection of the desktop's keyring stays locked.");
    return result;
  }
  result.record = ReadKeyRecord().state;
  result.problem = RecordKeyRemembered(true);
  return result;
}

// After a write that did not remember the key: the record as it was, where
// no entry of ours was there before to keep it true.
static void RestoreRecord(const BeforeWrite& before) {
  if (before.record == RecordedKey::kNone && before.entries.isEmpty()) RecordKeyRemembered(false);
}

// Finds the entry that holds `key`, read strictly as a command reads it,
// and removes every other entry of ours, in any collection; then reads the
// key back once more as a command would.
static AfterWrite KeepTheWrittenAlone(QByteArrayView key, const QList<QByteArray>& before) {
  AfterWrite result;
  Error error;
  const GOwned<SecretService> service = OpenService(error);
  const std::optional<Entries> ours = service ? FindOurs(service.get(), error) : std::nullopt;
  if (!ours) {
    result.answered = false;
    result.problem = Text::tr("The desktop's keyring took the key but then did not answer (%1). Try again.").arg(error.Text());
    return result;
  }
  const QList<SecretItem*> entries = ours->List();
  SecretItem* written = nullptr;
  for (SecretItem* entry : entries) {
    if (secret_item_get_locked(entry)) continue;
    const RememberedKey read = ReadEntry(service.get(), entry);
    const bool holdsKey = read.answer == KeyringAnswer::kKey && read.key == key;
    if (!holdsKey) continue;
    // An older entry may hold the same bytes: the new one is the one kept.
    if (written == nullptr || (before.contains(PathOf(written)) && !before.contains(PathOf(entry)))) written = entry;
  }
  if (written == nullptr) return result;
  result.seen = true;

  const QByteArray writtenPath = PathOf(written);
  for (SecretItem* entry : entries) {
    if (PathOf(entry) == writtenPath) continue;
    if (!secret_item_delete_sync(entry, nullptr, error.Out())) {
      result.problem = Text::tr("The desktop's keyring did not remove the older entry for nibblecrypt (%1). %2 Forget "
                                "the key and remember it again.")
                           .arg(error.Text(), PlaceOf(service.get(), entry));
      return result;
    }
  }
  const RememberedKey check = ReadFromKeyring(UnlockPrompt::kNever);
  const bool same = check.answer == KeyringAnswer::kKey && check.key == key;
  if (!same) {
    result.problem = check.problem.isEmpty()
                         ? Text::tr("The desktop's keyring did not give back the key just stored. Try again.")
                         : Text::tr("The desktop's keyring did not give back the key just stored. %1").arg(check.problem);
  }
  return result;
}

Remembering RememberKey(QByteArrayView key) {
  const BeforeWrite before = AwayFromTheWindows([] { return PrepareToRemember(); });
  if (!before.problem.isEmpty()) return {Remembered::kNo, before.problem};
  // The job takes the key as a QByteArray; this one shares its buffer with
  // the job's copy and clears it once the job is gone. The base64 text that
  // the job makes of it on its way to the keyring is out of reach (see
  // secret_bytes.h).
  QByteArray handedOver = key.toByteArray();
  bool written = false;
  QString writeError;
  {
    QKeychain::WritePasswordJob write(QString::fromLatin1(kService));
    write.setBinaryData(handedOver);
    RunToEnd(write);
    written = write.error() == QKeychain::NoError;
    if (!written) writeError = write.errorString();
  }
  ClearSecretBytes(handedOver);
  if (!written) {
    RestoreRecord(before);
    return {Remembered::kNo, Text::tr("The desktop's keyring did not store the key (%1).").arg(writeError)};
  }
  const AfterWrite after = AwayFromTheWindows([&key, &before] { return KeepTheWrittenAlone(key, before.entries); });
  // The keyring holds the key (or took it and fell silent): the record
  // stays, so that a command waits for it rather than use another key.
  if (after.seen || !after.answered) {
    return {after.problem.isEmpty() ? Remembered::kYes : Remembered::kWithProblem, after.problem};
  }

  // QtKeychain wrote elsewhere than the Secret Service shows, as it does
  // with KWallet's own interface on a KDE desktop: a key that no command
  // would read must not stay as if remembered.
  QKeychain::DeletePasswordJob undo(QString::fromLatin1(kService));
  RunToEnd(undo);
  RestoreRecord(before);
  if (undo.error() != QKeychain::NoError && undo.error() != QKeychain::EntryNotFound) {
    return {Remembered::kNo,
            Text::tr("The desktop's keyring stored the key where nibblecrypt cannot read it back through the Secret "
                     "Service (as KWallet's own interface keeps it), and did not remove it again (%1). Remove the "
                     "entry “%2” of “%3” in the desktop's password manager, and enable the keyring's Secret Service "
                     "interface.")
                .arg(undo.errorString(), QString::fromLatin1(kEntry), QString::fromLatin1(kService))};
  }
  return {Remembered::kNo,
          Text::tr("The desktop's keyring stored the key where nibblecrypt cannot read it back through the Secret "
                   "Service (as KWallet's own interface keeps it), so it was removed again. Enable the keyring's "
                   "Secret Service interface, and try again.")};
}

namespace {

// What Forget found before QtKeychain removes our entry.
struct BeforeForget {
  bool answered = false;  // false: no keyring answers, and `problem` says so
  QString problem;        // empty and answered: every entry of ours unlocked
};

}  // namespace

// Unlocks `entries`, so that none stays behind the removal; an empty
// string, or why one stays locked.
static QString UnlockForForgetting(SecretService* service, const QList<SecretItem*>& entries, Error& error) {
  if (UnlockAll(service, entries, error)) return {};
  return Text::tr("The desktop's keyring keeps an entry for nibblecrypt that stays locked. %1 Unlock it in the "
                  "desktop's password manager, and try again.")
      .arg(PlacesOf(service, entries, true));
}

// Unlocks every entry of ours, so that none stays behind the removal; where
// no keyring answers, drops the record alone.
static BeforeForget PrepareToForget() {
  BeforeForget result;
  Error error;
  const GOwned<SecretService> service = OpenService(error);
  const std::optional<Entries> ours = service ? FindOurs(service.get(), error) : std::nullopt;
  if (!ours) {
    if (KeyringOnBus()) {
      result.problem = NoAnswer(error);
      return result;
    }
    // Forgetting is what the user asked for: the commands need no longer
    // wait for a keyring that does not come.
    result.problem = RecordKeyRemembered(false);
    if (result.problem.isEmpty()) {
      result.problem =
          //: "Crypt" and "Decrypt" are the captions of the buttons, which stay in English in every language.
          Text::tr("No desktop keyring answers (%1), so a key remembered there stays there and is used again once the "
                   "keyring answers. Until then, Crypt and Decrypt use the key of the other sources.")
              .arg(error.Text());
    }
    return result;
  }
  result.answered = true;
  result.problem = UnlockForForgetting(service.get(), ours->List(), error);
  return result;
}

// Removes the entries of ours that QtKeychain left: in other collections,
// or stored by other programs with other attributes beside ours.
static QString RemoveTheRest() {
  Error error;
  const GOwned<SecretService> service = OpenService(error);
  const std::optional<Entries> ours = service ? FindOurs(service.get(), error) : std::nullopt;
  if (!ours) return NoAnswer(error);
  const QList<SecretItem*> entries = ours->List();
  if (QString locked = UnlockForForgetting(service.get(), entries, error); !locked.isEmpty()) return locked;
  for (SecretItem* entry : entries) {
    if (!secret_item_delete_sync(entry, nullptr, error.Out())) {
      return Text::tr("The desktop's keyring did not remove the entry for nibblecrypt (%1). %2")
          .arg(error.Text(), PlaceOf(service.get(), entry));
    }
  }
  return RecordKeyRemembered(false);
}

QString ForgetRememberedKey() {
  const BeforeForget before = AwayFromTheWindows([] { return PrepareToForget(); });
  if (!before.answered || !before.problem.isEmpty()) return before.problem;
  {
    QKeychain::DeletePasswordJob remove(QString::fromLatin1(kService));
    RunToEnd(remove);
    if (remove.error() != QKeychain::NoError && remove.error() != QKeychain::EntryNotFound) {
      return Text::tr("The desktop's keyring did not remove the entry for nibblecrypt (%1).").arg(remove.errorString());
    }
  }
  return AwayFromTheWindows([] { return RemoveTheRest(); });
}
