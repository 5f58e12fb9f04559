#include "keyring.h"

#include <qt6keychain/keychain.h>

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QEventLoop>

static constexpr char kService[] = "nibblecrypt";
static constexpr char kEntry[] = "CipherKey";

static QString Tr(const char* text) { return QCoreApplication::translate("Keyring", text); }

// Runs `job` to its end. The jobs answer through the event loop; a local loop
// that leaves out user input keeps the windows from acting meanwhile.
static void RunToEnd(QKeychain::Job& job) {
  job.setAutoDelete(false);
  job.setInsecureFallback(false);  // never a secret in a plain file
  job.setKey(QString::fromLatin1(kEntry));
  QEventLoop loop;
  QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
  job.start();
  loop.exec(QEventLoop::ExcludeUserInputEvents);
}

// The job's own text says what went wrong (no service on the bus, a refusal,
// a dismissed unlock prompt).
static QString ProblemOf(const QKeychain::Job& job) {
  return Tr("the desktop's keyring did not answer (%1)").arg(job.errorString());
}

// The bus names of the keyrings QtKeychain talks to: the Secret Service, and
// KWallet's own interface, which it uses on KDE.
static const QLatin1String kKeyringServices[] = {
    QLatin1String("org.freedesktop.secrets"), QLatin1String("org.kde.kwalletd6"), QLatin1String("org.kde.kwalletd5")};

// Whether a keyring runs on the session bus or would be started by a request.
static bool KeyringOnBus() {
  const QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected() || bus.interface() == nullptr) return false;
  const QDBusReply<QStringList> startable = bus.interface()->call(QStringLiteral("ListActivatableNames"));
  for (const QLatin1String& service : kKeyringServices) {
    if (bus.interface()->isServiceRegistered(service)) return true;
    if (startable.isValid() && startable.value().contains(service)) return true;
  }
  return false;
}

// The entries of ours that the Secret Service holds, whether QtKeychain can
// read them or not: locked ones, and ones stored by another program without
// the "type" attribute that QtKeychain looks them up by. QtKeychain reports
// both as not found, and a command would then go on with another key without
// a word.
namespace {
struct StoredEntries {
  QList<QDBusObjectPath> unlocked;
  QList<QDBusObjectPath> locked;
};
}  // namespace

// `type` narrows the search to entries of that "type" attribute.
static StoredEntries FindStoredEntries(const QString& type = {}) {
  using Attributes = QMap<QString, QString>;
  qDBusRegisterMetaType<Attributes>();
  // A plain method call: a QDBusInterface would introspect the service first
  // and keep what it learnt for the life of the connection.
  QDBusMessage search = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.secrets"), QStringLiteral("/org/freedesktop/secrets"),
      QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("SearchItems"));
  // The attributes QtKeychain gives its entries: the entry as "user", the
  // service as "server".
  Attributes attributes{{QStringLiteral("user"), QLatin1String(kEntry)},
                        {QStringLiteral("server"), QLatin1String(kService)}};
  if (!type.isEmpty()) attributes.insert(QStringLiteral("type"), type);
  search << QVariant::fromValue(attributes);
  const QDBusMessage reply = QDBusConnection::sessionBus().call(search);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 2) return {};
  return {qdbus_cast<QList<QDBusObjectPath>>(reply.arguments().at(0)),
          qdbus_cast<QList<QDBusObjectPath>>(reply.arguments().at(1))};
}

RememberedKey ReadRememberedKey() {
  RememberedKey result;
  {
    QKeychain::ReadPasswordJob job(QString::fromLatin1(kService));
    RunToEnd(job);
    switch (job.error()) {
      case QKeychain::NoError:
        result.answer = KeyringAnswer::kKey;
        result.key = job.binaryData();
        break;
      case QKeychain::EntryNotFound:
        if (const StoredEntries stored = FindStoredEntries(); !stored.locked.isEmpty()) {
          result.answer = KeyringAnswer::kRefused;
          result.problem = Tr("the desktop's keyring is locked and keeps the remembered key");
        } else if (!stored.unlocked.isEmpty()) {
          result.answer = KeyringAnswer::kRefused;
          result.problem =
              Tr("the desktop's keyring holds an entry for nibblecrypt in a form that nibblecrypt "
                 "cannot read, stored by another program perhaps; forget it, or remember a key anew");
        } else {
          result.answer = KeyringAnswer::kNoKey;
        }
        break;
      default:
        result.answer = KeyringOnBus() ? KeyringAnswer::kRefused : KeyringAnswer::kNoKeyring;
        result.problem = ProblemOf(job);
        break;
    }
  }
  // The job is gone, so `key` holds the only reference to its bytes, and the
  // caller's wipe reaches them rather than a detached copy.
  return result;
}

// Removes the unlocked entries among `entries`; a message when one stays.
static QString DeleteEntries(const QList<QDBusObjectPath>& entries) {
  for (const QDBusObjectPath& entry : entries) {
    const QDBusMessage reply = QDBusConnection::sessionBus().call(
        QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.secrets"), entry.path(),
                                       QStringLiteral("org.freedesktop.Secret.Item"), QStringLiteral("Delete")));
    if (reply.type() != QDBusMessage::ReplyMessage) {
      return Tr("the desktop's keyring did not remove an entry for nibblecrypt (%1)").arg(reply.errorMessage());
    }
  }
  return {};
}

QString ForgetRememberedKey() {
  QKeychain::DeletePasswordJob job(QString::fromLatin1(kService));
  RunToEnd(job);
  if (job.error() != QKeychain::NoError && job.error() != QKeychain::EntryNotFound) return ProblemOf(job);
  // Entries that QtKeychain does not see go too, or they would keep every
  // command refused.
  const StoredEntries stored = FindStoredEntries();
  if (QString problem = DeleteEntries(stored.unlocked); !problem.isEmpty()) return problem;
  if (!stored.locked.isEmpty()) return Tr("the desktop's keyring is locked and keeps the remembered key");
  return {};
}

QString RememberKey(const QByteArray& key) {
  // The new entry first, so that a failure leaves the one before in place.
  QKeychain::WritePasswordJob job(QString::fromLatin1(kService));
  job.setBinaryData(key);
  RunToEnd(job);
  if (job.error() != QKeychain::NoError) return ProblemOf(job);
  // A read prefers an entry stored as text (by another program: this one
  // stores binary data) to the one just written; such entries go.
  return DeleteEntries(FindStoredEntries(QStringLiteral("plaintext")).unlocked);
}
