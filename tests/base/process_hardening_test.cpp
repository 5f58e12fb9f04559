// No core file can hold the key: once start-up has run, the process is not
// dumpable and its core size limit is zero. A standard stream the program was
// started without stays closed to it, whatever it opens next.
#include "process_hardening.h"

#include <fcntl.h>
#include <sys/eventfd.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTest>
#include <cerrno>

class ProcessHardeningTest : public QObject {
  Q_OBJECT

 private slots:
  void noCoreFileCanBeMade();
  void closedStandardStreamsStayClosed_data();
  void closedStandardStreamsStayClosed();
};

void ProcessHardeningTest::noCoreFileCanBeMade() {
  QVERIFY(ForbidCoreDumps());
  QCOMPARE(prctl(PR_GET_DUMPABLE, 0, 0, 0, 0), 0);
  rlimit core{};
  QCOMPARE(getrlimit(RLIMIT_CORE, &core), 0);
  QCOMPARE(core.rlim_cur, rlim_t{0});
  QCOMPARE(core.rlim_max, rlim_t{0});  // and it cannot be raised again
}

void ProcessHardeningTest::closedStandardStreamsStayClosed_data() {
  QTest::addColumn<QList<int>>("closed");
  QTest::newRow("standard input") << QList<int>{STDIN_FILENO};
  QTest::newRow("standard output") << QList<int>{STDOUT_FILENO};
  QTest::newRow("standard error") << QList<int>{STDERR_FILENO};
  QTest::newRow("standard output and error") << QList<int>{STDOUT_FILENO, STDERR_FILENO};
  QTest::newRow("all three") << QList<int>{STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO};
}

// In a child process, which may close its own standard streams: the status
// names the first check that failed, 0 when none did.
void ProcessHardeningTest::closedStandardStreamsStayClosed() {
  QFETCH(QList<int>, closed);
  const pid_t child = fork();
  QVERIFY(child >= 0);
  if (child == 0) {
    for (const int fd : closed) close(fd);
    if (!HoldClosedStandardStreams()) _exit(10);
    // What Qt's event loop opens first, and a file.
    const int loop = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    const int file = open("/dev/zero", O_RDONLY | O_CLOEXEC);
    if (loop <= STDERR_FILENO || file <= STDERR_FILENO) _exit(11);
    char byte = 'x';
    for (const int fd : closed) {
      const ssize_t done = fd == STDIN_FILENO ? read(fd, &byte, 1) : write(fd, &byte, 1);
      if (done != -1 || errno != EBADF) _exit(20 + fd);
    }
    // A stream that was open stays as it was.
    if (!closed.contains(STDIN_FILENO) && fcntl(STDIN_FILENO, F_GETFL) < 0) _exit(30);
    _exit(0);
  }
  int status = 0;
  QCOMPARE(waitpid(child, &status, 0), child);
  QVERIFY(WIFEXITED(status));
  QCOMPARE(WEXITSTATUS(status), 0);
}

QTEST_GUILESS_MAIN(ProcessHardeningTest)
#include "process_hardening_test.moc"
