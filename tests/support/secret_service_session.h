// What a test run inside keyring_session.sh knows about its session: whether
// a real Secret Service runs on its bus, what the files under its throwaway
// HOME hold, and the keyring as another program changes it.
#pragma once

#include <sys/resource.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTest>
#include <QThread>
#include <csignal>

#include "event_wait.h"

// Whether the Secret Service runs (true) or is absent (false). Outside the
// harness there is no answer, and the test fails rather than reach the
// user's own keyring.
inline bool SecretServiceRuns() {
  const QByteArray state = qgetenv("NIBBLECRYPT_TEST_SECRET_SERVICE");
  if (state != "running" && state != "absent") {
    qFatal("Run this test through keyring_session.sh running|absent, not on its own.");
  }
  return state == "running";
}

// The application a test's main() makes: a widgets one only for a test that
// links Qt Widgets, as QTEST_MAIN chooses.
#ifdef QT_WIDGETS_LIB
#include <QApplication>
using KeyringSessionApplication = QApplication;
#else
#include <QCoreApplication>
using KeyringSessionApplication = QCoreApplication;
#endif

// main() for a test file with one class for each state of the session.
#define KEYRING_SESSION_TEST_MAIN(WithService, WithoutService) \
  int main(int argc, char* argv[]) {                           \
    KeyringSessionApplication application(argc, argv);         \
    QTEST_SET_MAIN_SOURCE_PATH                                 \
    if (SecretServiceRuns()) {                                 \
      WithService test;                                        \
      return QTest::qExec(&test, argc, argv);                  \
    }                                                          \
    WithoutService test;                                       \
    return QTest::qExec(&test, argc, argv);                    \
  }

// Every file under HOME (the keyring's own files among them, and every
// temporary file of the test) whose bytes contain one of `needles`.
inline QStringList FilesHoldingAnyOf(const QList<QByteArray>& needles) {
  QStringList found;
  QDirIterator files(qEnvironmentVariable("HOME"), QDir::Files | QDir::Hidden | QDir::System,
                     QDirIterator::Subdirectories);
  while (files.hasNext()) {
    QFile file(files.next());
    if (!file.open(QIODevice::ReadOnly)) {
      found << file.fileName() + QStringLiteral(" (unreadable)");
      continue;
    }
    const QByteArray bytes = file.readAll();
    for (const QByteArray& needle : needles) {
      if (bytes.contains(needle)) {
        found << file.fileName();
        break;
      }
    }
  }
  return found;
}

// Stores `secret` for nibblecrypt's entry the way another program would,
// with secret-tool and the entry's attributes; `type` is "base64" (as
// binary data is kept) or "plaintext", or anything else, or empty for none.
// `collection` is an alias ("session": GNOME Keyring's unlocked collection
// in memory) or a path, the default collection when empty.
inline void StoreWithSecretTool(const QByteArray& secret, const QString& type, const QString& collection = {}) {
  QStringList arguments{QStringLiteral("store"), QStringLiteral("--label=stored from outside")};
  if (!collection.isEmpty()) arguments << QStringLiteral("--collection=") + collection;
  arguments << QStringLiteral("user") << QStringLiteral("CipherKey") << QStringLiteral("server")
            << QStringLiteral("nibblecrypt");
  if (!type.isEmpty()) arguments << QStringLiteral("type") << type;
  QProcess tool;
  tool.start(QStringLiteral("secret-tool"), arguments);
  QVERIFY(tool.waitForStarted(kEventWaitMs));
  tool.write(secret);
  tool.closeWriteChannel();
  QVERIFY(tool.waitForFinished(kEventWaitMs));
  QVERIFY2(tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0, tool.readAllStandardError().constData());
}

inline const QString kSecretService = QStringLiteral("org.freedesktop.secrets");
// The collection that a new GNOME Keyring makes for the session's password.
inline const QString kLoginCollection = QStringLiteral("/org/freedesktop/secrets/collection/login");

// The paths of every entry of nibblecrypt's, locked or not, in every
// collection, as the Secret Service lists them.
inline QStringList OurEntryPaths() {
  using Attributes = QMap<QString, QString>;
  qDBusRegisterMetaType<Attributes>();
  QDBusMessage search =
      QDBusMessage::createMethodCall(kSecretService, QStringLiteral("/org/freedesktop/secrets"),
                                     QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("SearchItems"));
  search << QVariant::fromValue(Attributes{{QStringLiteral("user"), QStringLiteral("CipherKey")},
                                           {QStringLiteral("server"), QStringLiteral("nibblecrypt")}});
  const QDBusMessage reply = QDBusConnection::sessionBus().call(search);
  QStringList paths;
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 2) return {QStringLiteral("no answer")};
  for (const QVariant& list : reply.arguments()) {
    for (const QDBusObjectPath& path : qdbus_cast<QList<QDBusObjectPath>>(list)) paths << path.path();
  }
  paths.sort();
  return paths;
}

// Locks the collection at `path` (the login keyring's by default), which
// then cannot be unlocked without a prompt, but for a restart of the daemon.
inline void LockCollection(const QString& path = kLoginCollection) {
  QDBusMessage lock =
      QDBusMessage::createMethodCall(kSecretService, QStringLiteral("/org/freedesktop/secrets"),
                                     QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("Lock"));
  lock << QVariant::fromValue(QList<QDBusObjectPath>{QDBusObjectPath(path)});
  const QDBusMessage locked = QDBusConnection::sessionBus().call(lock);
  QVERIFY2(locked.type() == QDBusMessage::ReplyMessage, qPrintable(locked.errorMessage()));
}

inline bool SecretServiceOnBus() {
  return QDBusConnection::sessionBus().interface()->isServiceRegistered(kSecretService);
}

// The process ID of the Secret Service's owner on the bus, 0 for none.
inline pid_t SecretServicePid() {
  const QDBusReply<uint> owner = QDBusConnection::sessionBus().interface()->servicePid(kSecretService);
  return owner.isValid() ? static_cast<pid_t>(owner.value()) : 0;
}

// Polls `condition` every tenth of a second, up to kEventWaitMs; whether it
// came true. The event loop does not run meanwhile.
template <typename Condition>
inline bool PollUntil(Condition condition) {
  for (int waited = 0; waited < kEventWaitMs; waited += 100) {
    if (condition()) return true;
    QThread::msleep(100);
  }
  return condition();
}

// Waits for the Secret Service to be there or gone.
inline bool WaitForSecretService(bool there) {
  return PollUntil([there] { return SecretServiceOnBus() == there; });
}

// Stops the keyring daemon of the session, as a crash or a logout would.
inline void StopKeyringDaemon() {
  const QDBusReply<uint> daemon = QDBusConnection::sessionBus().interface()->servicePid(kSecretService);
  QVERIFY2(daemon.isValid(), qPrintable(daemon.error().message()));
  QCOMPARE(::kill(static_cast<pid_t>(daemon.value()), SIGTERM), 0);
  QVERIFY2(WaitForSecretService(false), "the keyring daemon did not leave the bus");
}

// Whether the keyring daemon can write its files.
enum class KeyringFiles {
  kWritable,
  kUnwritable,  // every write to a file fails, as on a full disk: the login
                // collection, which lives in a file, can change no more,
                // while the "session" collection, in memory, still can
};

// Starts the keyring daemon again, its login keyring unlocked with the
// session's password, as a new login would.
inline void StartKeyringDaemon(KeyringFiles files = KeyringFiles::kWritable) {
  QProcess daemon;
  if (files == KeyringFiles::kUnwritable) {
    // Files may grow to no byte at all; with SIGXFSZ ignored (which the
    // daemon keeps across exec and its fork into the background) a write
    // past that fails with EFBIG instead of ending the daemon.
    daemon.setChildProcessModifier([] {
      rlimit limit{};
      getrlimit(RLIMIT_FSIZE, &limit);
      limit.rlim_cur = 0;
      setrlimit(RLIMIT_FSIZE, &limit);
      signal(SIGXFSZ, SIG_IGN);
    });
  }
  // A daemon that runs still owns the name while the new one replaces it,
  // and leaves it, and the bus, only then: the new one has come once the
  // name is owned by another process than before.
  const pid_t before = SecretServicePid();
  daemon.start(QStringLiteral("gnome-keyring-daemon"),
               {QStringLiteral("--replace"), QStringLiteral("--unlock"), QStringLiteral("--components=secrets")});
  QVERIFY(daemon.waitForStarted(kEventWaitMs));
  daemon.write(qgetenv("NIBBLECRYPT_TEST_KEYRING_PASSWORD"));
  daemon.closeWriteChannel();
  QVERIFY(daemon.waitForFinished(kEventWaitMs));  // it forks into the background
  QCOMPARE(daemon.exitCode(), 0);
  QVERIFY2(PollUntil([before] {
             const pid_t now = SecretServicePid();
             return now != 0 && now != before;
           }),
           "the keyring daemon did not come on the bus");
}

// Makes the collection at `path` the default one, where a new entry goes:
// "/org/freedesktop/secrets/collection/session" for the one in memory. The
// daemon keeps the choice across restarts.
inline void SetDefaultCollection(const QString& path) {
  QDBusMessage alias =
      QDBusMessage::createMethodCall(kSecretService, QStringLiteral("/org/freedesktop/secrets"),
                                     QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("SetAlias"));
  alias << QStringLiteral("default") << QVariant::fromValue(QDBusObjectPath(path));
  const QDBusMessage set = QDBusConnection::sessionBus().call(alias);
  QVERIFY2(set.type() == QDBusMessage::ReplyMessage, qPrintable(set.errorMessage()));
}
