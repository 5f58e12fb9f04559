// No core file can hold the key: once start-up has run, the process is not
// dumpable and its core size limit is zero.
#include "process_hardening.h"

#include <sys/prctl.h>
#include <sys/resource.h>

#include <QTest>

class ProcessHardeningTest : public QObject {
  Q_OBJECT

 private slots:
  void noCoreFileCanBeMade();
};

void ProcessHardeningTest::noCoreFileCanBeMade() {
  QVERIFY(ForbidCoreDumps());
  QCOMPARE(prctl(PR_GET_DUMPABLE, 0, 0, 0, 0), 0);
  rlimit core{};
  QCOMPARE(getrlimit(RLIMIT_CORE, &core), 0);
  QCOMPARE(core.rlim_cur, rlim_t{0});
  QCOMPARE(core.rlim_max, rlim_t{0});  // and it cannot be raised again
}

QTEST_GUILESS_MAIN(ProcessHardeningTest)
#include "process_hardening_test.moc"
