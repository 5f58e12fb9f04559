// What a test run inside keyring_session.sh knows about its session: whether
// a real Secret Service runs on its bus, what the files under its throwaway
// HOME hold, and the keyring as another program changes it.
#pragma once

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTest>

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

// main() for a test file with one class for each state of the session.
#define KEYRING_SESSION_TEST_MAIN(WithService, WithoutService) \
  int main(int argc, char* argv[]) {                           \
    QApplication application(argc, argv);                      \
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
// binary data is kept) or "plaintext".
inline void StoreWithSecretTool(const QByteArray& secret, const QString& type) {
  QProcess tool;
  tool.start(QStringLiteral("secret-tool"),
             {QStringLiteral("store"), QStringLiteral("--label=stored from outside"), QStringLiteral("user"),
              QStringLiteral("CipherKey"), QStringLiteral("server"), QStringLiteral("nibblecrypt"),
              QStringLiteral("type"), type});
  QVERIFY(tool.waitForStarted());
  tool.write(secret);
  tool.closeWriteChannel();
  QVERIFY(tool.waitForFinished());
  QVERIFY2(tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0, tool.readAllStandardError().constData());
}
