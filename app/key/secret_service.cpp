#include "secret_service.h"

// GLib's headers use "signals" as a name, which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <libsecret/secret.h>
#pragma pop_macro("signals")

#include <qt6keychain/keychain.h>

#include <QCoreApplication>
#include <QMetaObject>
#include <QSet>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

static constexpr char kService[] = "nibblecrypt";
static constexpr char kEntry[] = "CipherKey";
static constexpr char kSecretServiceName[] = "org.freedesktop.secrets";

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

struct ErrorFree {
  void operator()(GError* error) const { g_error_free(error); }
};
using OwnedError = std::unique_ptr<GError, ErrorFree>;

// The worker threads still running, so that the end of the program can
// give them a moment to leave libsecret.
std::mutex workersMutex;
std::condition_variable workersDone;
int workersRunning = 0;

// The waits alive, all on the event loop's thread.
QSet<KeyringWait*>& LiveWaits() {
  static QSet<KeyringWait*> waits;
  return waits;
}

}  // namespace

// Our entry's attributes. The strings are borrowed, not copied: the table
// must not outlive them.
static Attributes OurAttributes() {
  Attributes attributes(g_hash_table_new(g_str_hash, g_str_equal));
  g_hash_table_insert(attributes.get(), const_cast<char*>("user"), const_cast<char*>(kEntry));
  g_hash_table_insert(attributes.get(), const_cast<char*>("server"), const_cast<char*>(kService));
  return attributes;
}

static QByteArray PathOf(gpointer object) { return QByteArray(g_dbus_proxy_get_object_path(G_DBUS_PROXY(object))); }

struct ServiceSession::State {
  GCancellable* cancellable = nullptr;  // the step's, held by its link
  std::function<void(bool)> promptShown;
  GOwned<SecretService> service;
  GList* found = nullptr;  // the entries of the last search, held here
  ~State() { g_list_free_full(found, g_object_unref); }
};

ServiceSession::ServiceSession(void* cancellable, std::function<void(bool)> promptShown)
    : state_(std::make_unique<State>()) {
  state_->cancellable = static_cast<GCancellable*>(cancellable);
  state_->promptShown = std::move(promptShown);
}

ServiceSession::~ServiceSession() = default;

// Sorts a failure: a cancelled call, a bus or service that is not there, or
// an error that the keyring gave.
void ServiceSession::Fail(void* errorPointer) {
  OwnedError error(static_cast<GError*>(errorPointer));
  const QString detail = error ? QString::fromUtf8(error->message) : QString();
  if (g_cancellable_is_cancelled(state_->cancellable) ||
      (error && g_error_matches(error.get(), G_IO_ERROR, G_IO_ERROR_CANCELLED))) {
    problem_ = {ServiceFault::kCancelled, detail};
    return;
  }
  GError* busError = nullptr;
  GOwned<GDBusConnection> bus(g_bus_get_sync(G_BUS_TYPE_SESSION, state_->cancellable, &busError));
  if (!bus) {
    g_clear_error(&busError);
    problem_ = {ServiceFault::kNoBus, detail};
    return;
  }
  // Asked of the bus itself, which answers while the keyring does not.
  const auto busCall = [&](const char* method, GVariant* arguments, const GVariantType* type) {
    return g_dbus_connection_call_sync(bus.get(), "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                       "org.freedesktop.DBus", method, arguments, type, G_DBUS_CALL_FLAGS_NONE,
                                       static_cast<int>(kKeyringBound.count()), state_->cancellable, nullptr);
  };
  bool there = false;
  if (GVariant* owned = busCall("NameHasOwner", g_variant_new("(s)", kSecretServiceName), G_VARIANT_TYPE("(b)"))) {
    gboolean has = FALSE;
    g_variant_get(owned, "(b)", &has);
    there = has != FALSE;
    g_variant_unref(owned);
  }
  if (!there) {
    if (GVariant* names = busCall("ListActivatableNames", nullptr, G_VARIANT_TYPE("(as)"))) {
      GVariantIter* iter = nullptr;
      g_variant_get(names, "(as)", &iter);
      const gchar* name = nullptr;
      while (g_variant_iter_loop(iter, "&s", &name)) there = there || g_strcmp0(name, kSecretServiceName) == 0;
      g_variant_iter_free(iter);
      g_variant_unref(names);
    }
  }
  if (g_cancellable_is_cancelled(state_->cancellable)) {
    problem_ = {ServiceFault::kCancelled, detail};
  } else {
    problem_ = {there ? ServiceFault::kFailed : ServiceFault::kNoService, detail};
  }
}

bool ServiceSession::Open() {
  if (state_->service) return true;
  GError* error = nullptr;
  state_->service.reset(
      secret_service_open_sync(SECRET_TYPE_SERVICE, nullptr, SECRET_SERVICE_OPEN_SESSION, state_->cancellable, &error));
  if (!state_->service) Fail(error);
  return state_->service != nullptr;
}

// A collection's "Label", asked of the same service; empty when it has none
// or does not say.
static QString LabelOf(SecretService* service, const QByteArray& collectionPath, GCancellable* cancellable) {
  GVariant* reply = g_dbus_connection_call_sync(
      g_dbus_proxy_get_connection(G_DBUS_PROXY(service)), g_dbus_proxy_get_name(G_DBUS_PROXY(service)),
      collectionPath.constData(), "org.freedesktop.DBus.Properties", "Get",
      g_variant_new("(ss)", "org.freedesktop.Secret.Collection", "Label"), G_VARIANT_TYPE("(v)"),
      G_DBUS_CALL_FLAGS_NONE, -1, cancellable, nullptr);
  QString label;
  if (reply != nullptr) {
    GVariant* value = nullptr;
    g_variant_get(reply, "(v)", &value);
    if (g_variant_is_of_type(value, G_VARIANT_TYPE_STRING))
      label = QString::fromUtf8(g_variant_get_string(value, nullptr));
    g_variant_unref(value);
    g_variant_unref(reply);
  }
  return label;
}

std::optional<std::vector<ServiceEntry>> ServiceSession::FindOurs(bool readContents) {
  if (!Open()) return std::nullopt;
  const Attributes attributes = OurAttributes();
  GError* error = nullptr;
  GList* found = secret_service_search_sync(state_->service.get(), nullptr, attributes.get(), SECRET_SEARCH_ALL,
                                            state_->cancellable, &error);
  if (error != nullptr) {
    g_list_free_full(found, g_object_unref);
    Fail(error);
    return std::nullopt;
  }
  g_list_free_full(state_->found, g_object_unref);
  state_->found = found;
  std::vector<ServiceEntry> entries;
  for (GList* link = found; link != nullptr; link = link->next) {
    auto* item = static_cast<SecretItem*>(link->data);
    ServiceEntry entry;
    entry.path = PathOf(item);
    entry.collectionPath = entry.path.left(entry.path.lastIndexOf('/'));
    entry.collectionLabel = LabelOf(state_->service.get(), entry.collectionPath, state_->cancellable);
    entry.locked = secret_item_get_locked(item);
    const Attributes itemAttributes(secret_item_get_attributes(item));
    if (const auto* type = static_cast<const char*>(g_hash_table_lookup(itemAttributes.get(), "type")))
      entry.type = QByteArray(type);
    if (readContents && !entry.locked) {
      if (!secret_item_load_secret_sync(item, state_->cancellable, &error)) {
        Fail(error);
        return std::nullopt;
      }
      if (SecretValue* value = secret_item_get_secret(item)) {
        gsize length = 0;
        const gchar* content = secret_value_get(value, &length);
        // Every byte, a zero byte among them: the policy judges them.
        entry.content = SecretBytes::CopyOf(QByteArrayView(content, static_cast<qsizetype>(length)));
        entry.read = true;
        secret_value_unref(value);
      }
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

// Unlocks the locked ones among `objects` through the keyring's own prompt;
// whether none stays locked.
static bool UnlockList(SecretService* service, GList* locked, guint count, GCancellable* cancellable,
                       const std::function<void(bool)>& promptShown, GError** error) {
  if (locked == nullptr) return true;
  GList* unlocked = nullptr;
  // The service may show a prompt and wait on the user: the bound pauses.
  if (promptShown) promptShown(true);
  secret_service_unlock_sync(service, locked, cancellable, &unlocked, error);
  if (promptShown) promptShown(false);
  const bool all = *error == nullptr && g_list_length(unlocked) == count;
  g_list_free_full(unlocked, g_object_unref);
  return all;
}

bool ServiceSession::UnlockOurs() {
  if (!Open()) return false;
  GList* locked = nullptr;
  guint count = 0;
  for (GList* link = state_->found; link != nullptr; link = link->next) {
    if (secret_item_get_locked(static_cast<SecretItem*>(link->data))) {
      locked = g_list_append(locked, link->data);
      ++count;
    }
  }
  GError* error = nullptr;
  const bool all = UnlockList(state_->service.get(), locked, count, state_->cancellable, state_->promptShown, &error);
  g_list_free(locked);
  if (error != nullptr) Fail(error);
  return all;
}

bool ServiceSession::DefaultCollectionUnlocked() {
  if (!Open()) return false;
  GError* error = nullptr;
  const GOwned<SecretCollection> collection(secret_collection_for_alias_sync(
      state_->service.get(), SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, state_->cancellable, &error));
  if (!collection) {
    if (error != nullptr) {
      Fail(error);
    } else {
      problem_ = {ServiceFault::kNoCollection, {}};
    }
    return false;
  }
  if (!secret_collection_get_locked(collection.get())) return true;
  GList* locked = g_list_append(nullptr, collection.get());
  const bool unlocked = UnlockList(state_->service.get(), locked, 1, state_->cancellable, state_->promptShown, &error);
  g_list_free(locked);
  if (error != nullptr) Fail(error);
  return unlocked;
}

bool ServiceSession::Remove(const QByteArray& path) {
  for (GList* link = state_->found; link != nullptr; link = link->next) {
    auto* item = static_cast<SecretItem*>(link->data);
    if (PathOf(item) != path) continue;
    GError* error = nullptr;
    if (secret_item_delete_sync(item, state_->cancellable, &error)) return true;
    Fail(error);
    return false;
  }
  return true;  // not among ours: nothing to remove
}

// What a worker and the wait that started it share: the cancellable, and
// the wait to answer, which the wait takes away under the mutex when it
// stops or goes.
struct KeyringWait::Link {
  std::mutex mutex;
  KeyringWait* receiver = nullptr;
  GCancellable* cancellable = g_cancellable_new();
  ~Link() { g_object_unref(cancellable); }
};

KeyringWait::KeyringWait(QObject* parent) : QObject(parent) {
  // At the end of the event loop (the window closed during a wait, say),
  // every wait is cancelled, and its thread gets a moment to leave
  // libsecret before the program ends.
  static const bool stopAtQuit = [] {
    if (QCoreApplication* application = QCoreApplication::instance()) {
      QObject::connect(application, &QCoreApplication::aboutToQuit, [] { StopAll(std::chrono::milliseconds(1000)); });
      return true;
    }
    return false;
  }();
  Q_UNUSED(stopAtQuit);
  LiveWaits().insert(this);
  patience_.setSingleShot(true);
  patience_.setInterval(kKeyringPatience);
  bound_.setSingleShot(true);
  bound_.setInterval(kKeyringBound);
  connect(&patience_, &QTimer::timeout, this, &KeyringWait::longWait);
  connect(&bound_, &QTimer::timeout, this, [this] { Stop(ServiceFault::kTimedOut, true); });
}

KeyringWait::~KeyringWait() {
  LiveWaits().remove(this);
  Stop(ServiceFault::kCancelled, false);
}

bool KeyringWait::Waiting() const { return link_ != nullptr || job_ != nullptr; }

void KeyringWait::StartClock() {
  patience_.start();
  bound_.start();
}

void KeyringWait::StartWorker(std::function<void(ServiceSession&)> work, std::function<void()> delivered) {
  Q_ASSERT(!Waiting());
  auto link = std::make_shared<Link>();
  link->receiver = this;
  link_ = link;
  delivered_ = std::move(delivered);
  {
    std::lock_guard lock(workersMutex);
    ++workersRunning;
  }
  std::thread([link, work = std::move(work)] {
    {
      const auto promptShown = [link](bool shown) {
        std::lock_guard lock(link->mutex);
        if (link->receiver != nullptr) {
          QMetaObject::invokeMethod(
              link->receiver, [receiver = link->receiver, shown] { receiver->PromptShown(shown); },
              Qt::QueuedConnection);
        }
      };
      ServiceSession service(link->cancellable, promptShown);
      work(service);
    }
    {
      std::lock_guard lock(link->mutex);
      if (link->receiver != nullptr) {
        QMetaObject::invokeMethod(
            link->receiver, [receiver = link->receiver, link] { receiver->Answered(link); }, Qt::QueuedConnection);
      }
    }
    std::lock_guard lock(workersMutex);
    --workersRunning;
    workersDone.notify_all();
  }).detach();
  StartClock();
}

void KeyringWait::Answered(const std::shared_ptr<Link>& link) {
  if (link != link_) return;  // a step that was stopped
  link_.reset();
  patience_.stop();
  bound_.stop();
  const std::function<void()> delivered = std::exchange(delivered_, {});
  delivered();
}

void KeyringWait::PromptShown(bool shown) {
  if (!link_) return;
  if (shown) {
    bound_.stop();
  } else {
    bound_.start();
  }
}

void KeyringWait::RunJob(QKeychain::Job* job, std::function<void(QKeychain::Job&)> done) {
  Q_ASSERT(!Waiting());
  // QtKeychain goes through libsecret's shared service, whose session would
  // outlive a restarted keyring daemon ("The session does not exist"):
  // dropped, it is opened afresh for this job.
  secret_service_disconnect();
  job->setAutoDelete(false);
  job->setInsecureFallback(false);  // never a secret in a plain file
  job->setKey(QString::fromLatin1(kEntry));
  job_ = job;
  jobDone_ = std::move(done);
  connect(job, &QKeychain::Job::finished, this, [this, job] {
    if (job != job_) return;
    job_ = nullptr;
    patience_.stop();
    bound_.stop();
    const std::function<void(QKeychain::Job&)> jobDone = std::exchange(jobDone_, {});
    jobDone(*job);
    job->deleteLater();
  });
  job->start();
  StartClock();
}

void KeyringWait::Cancel() { Stop(ServiceFault::kCancelled, true); }

void KeyringWait::Stop(ServiceFault why, bool tell) {
  if (!Waiting()) return;
  patience_.stop();
  bound_.stop();
  if (const std::shared_ptr<Link> link = std::exchange(link_, nullptr)) {
    std::lock_guard lock(link->mutex);
    link->receiver = nullptr;
    g_cancellable_cancel(link->cancellable);
  }
  delivered_ = {};
  if (QKeychain::Job* job = std::exchange(job_, nullptr)) {
    // A job cannot be cancelled: it ends on its own and deletes itself.
    disconnect(job, nullptr, this, nullptr);
    job->setAutoDelete(true);
  }
  jobDone_ = {};
  if (tell) emit stopped(why);
}

void KeyringWait::StopAll(std::chrono::milliseconds limit) {
  for (KeyringWait* wait : LiveWaits()) wait->Stop(ServiceFault::kCancelled, false);
  std::unique_lock lock(workersMutex);
  workersDone.wait_for(lock, limit, [] { return workersRunning == 0; });
}
