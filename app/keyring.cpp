#include "keyring.h"

#include <qt6keychain/keychain.h>

#include <QCoreApplication>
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
        result.answer = KeyringAnswer::kNoKey;
        break;
      default:
        result.answer = KeyringAnswer::kUnavailable;
        result.problem = ProblemOf(job);
        break;
    }
  }
  // The job is gone, so `key` holds the only reference to its bytes, and the
  // caller's wipe reaches them rather than a detached copy.
  return result;
}

QString ForgetRememberedKey() {
  QKeychain::DeletePasswordJob job(QString::fromLatin1(kService));
  RunToEnd(job);
  if (job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound) return {};
  return ProblemOf(job);
}

QString RememberKey(const QByteArray& key) {
  // The entry is cleared first: another program may have stored it as text,
  // which a read would prefer to the binary entry written here.
  if (QString problem = ForgetRememberedKey(); !problem.isEmpty()) return problem;
  QKeychain::WritePasswordJob job(QString::fromLatin1(kService));
  job.setBinaryData(key);
  RunToEnd(job);
  if (job.error() == QKeychain::NoError) return {};
  return ProblemOf(job);
}
