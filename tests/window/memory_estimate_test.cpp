// The memory estimate: reading what the machine has free, and an estimate
// that is not below what a command through the window really takes.
#include "memory_estimate.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "event_wait.h"
#include "form1.h"
#include "large_blocks.h"
#include "settings_sandbox.h"
#include "window_commands.h"

// Checks a memory estimator from two sides. Table rows of made-up meminfo text go through the
// parser, and one live reading must come back positive. Then a real click on a form holding about
// two million characters is measured through the process's own resident-size figures, and its
// growth must stay within the estimate for the same character counts. That measurement needs a
// fixed order: fill the boxes, restart the peak, read the baseline, click, read the peak.
Q_DECLARE_METATYPE(std::optional<qint64>)

// A figure of this process's /proc/self/status, in bytes.
static qint64 StatusBytes(const QByteArray& key) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return -1;
  for (const QByteArray& line : status.readAll().split('\n')) {
    // The colon makes the key match a whole name. From "VmRSS:   1234 kB" the rest simplifies to
    // "1234 kB", and its first word gives 1234 * 1024 bytes.
    if (line.startsWith(key + ':'))
      return line.mid(key.size() + 1).simplified().split(' ').value(0).toLongLong() * 1024;
  }
  return -1;
}

class MemoryEstimateTest : public QObject {
  Q_OBJECT

 private slots:
  // The heap as the program's start-up sets it, for the real command's figure.
  void initTestCase() { MapLargeBlocksApart(); }
  void memAvailable_data();
  void memAvailable();
  void thisMachineReportsFreeMemory();
  void estimateCoversARealCommand_data();
  void estimateCoversARealCommand();

 private:
  SettingsSandbox sandbox_;
};

void MemoryEstimateTest::memAvailable_data() {
  QTest::addColumn<QByteArray>("meminfo");
  QTest::addColumn<std::optional<qint64>>("bytes");
  const QByteArray total = "MemTotal:       24562200 kB\nMemFree:        22900000 kB\n";
  QTest::newRow("as the kernel writes it") << total + "MemAvailable:   22846540 kB\nBuffers: 1 kB\n"
                                           << std::optional<qint64>(22846540LL * 1024);
  // Zero is a valid reading, distinct from the empty optional that the rows below expect.
  QTest::newRow("last line, no line break") << total + "MemAvailable: 0 kB" << std::optional<qint64>(0);
  QTest::newRow("missing (kernels before 3.14)") << total << std::optional<qint64>();
  QTest::newRow("another unit") << total + "MemAvailable: 22846 MB\n" << std::optional<qint64>();
  QTest::newRow("not a number") << total + "MemAvailable: lots kB\n" << std::optional<qint64>();
  QTest::newRow("negative") << total + "MemAvailable: -5 kB\n" << std::optional<qint64>();
  // The number itself still fits a qint64; only the step from kB to bytes overflows.
  QTest::newRow("too large for bytes") << total + "MemAvailable: 9223372036854775807 kB\n" << std::optional<qint64>();
  QTest::newRow("only as part of another name") << total + "XMemAvailable: 5 kB\n" << std::optional<qint64>();
  QTest::newRow("empty") << QByteArray() << std::optional<qint64>();
}

void MemoryEstimateTest::memAvailable() {
  QFETCH(QByteArray, meminfo);
  QFETCH(std::optional<qint64>, bytes);
  QCOMPARE(MemAvailableIn(meminfo), bytes);
}

void MemoryEstimateTest::thisMachineReportsFreeMemory() {
  const std::optional<qint64> available = AvailableMemory();
  // Must come first: QVERIFY leaves the test on failure, so an empty optional is not dereferenced
  // below.
  QVERIFY(available);
  QVERIFY(*available > 0);
}

// The estimate is given character counts only, so the Decrypt rows vary what it is not told: how
// many paragraphs hold the text.
void MemoryEstimateTest::estimateCoversARealCommand_data() {
  QTest::addColumn<bool>("crypt");
  QTest::addColumn<int>("lineLength");  // 0: one paragraph
  QTest::newRow("Crypt") << true << 0;
  QTest::newRow("Decrypt into one paragraph") << false << 0;
  QTest::newRow("Decrypt into lines") << false << 60;
}

// Peak resident size during one click, against the estimate for its text.
void MemoryEstimateTest::estimateCoversARealCommand() {
#if defined(__SANITIZE_ADDRESS__)
  QSKIP("AddressSanitizer keeps freed memory and adds its own to every allocation");
#endif
  QFETCH(bool, crypt);
  QFETCH(int, lineLength);
  constexpr qsizetype kPlainBytes = 2 << 20;
  QString plain;
  while (plain.size() < kPlainBytes) {
    plain += QStringLiteral("words of a plain text ");
    // Each piece has 22 characters, so a remainder below 22 means this piece reached or crossed a
    // multiple of lineLength. With 60, sizes 22 and 44 add no break, and 66 leaves 6 and adds one.
    if (lineLength > 0 && plain.size() % lineLength < 22) plain += QLatin1Char('\n');
  }
  plain.truncate(kPlainBytes);
  TForm1 form;
  ShowAtDesignedBounds(form);
  QVERIFY(QTest::qWaitForWindowExposed(&form, kEventWaitMs));
  form.Memo1->setPlainText(plain);
  if (!crypt) {
    ClickAndWait(form.Button1);
    // Empties the result box before the baseline; otherwise the old text would satisfy the result
    // check even if Decrypt wrote nothing.
    form.Memo1->setPlainText(QString());
  }
  QPlainTextEdit* const source = crypt ? form.Memo1 : form.Memo2;
  const qint64 sourceCharacters = source->document()->characterCount();
  QApplication::processEvents();

  QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
  QVERIFY(clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1);  // restarts the peak
  // QFile buffers the write, so closing is what hands the "5" to the kernel, and it must precede
  // the baseline.
  clearRefs.close();
  const qint64 before = StatusBytes("VmRSS");
  ClickAndWait(crypt ? form.Button1 : form.Button2);
  QApplication::processEvents();
  const qint64 peak = StatusBytes("VmHWM");
  // Also catches the -1 that StatusBytes returns for a figure it cannot read.
  QVERIFY(before > 0 && peak >= before);
  const qint64 resultCharacters = (crypt ? form.Memo2 : form.Memo1)->document()->characterCount();
  QVERIFY(resultCharacters > (crypt ? 2 : 1) * kPlainBytes / 2);
  const qint64 estimate = CommandMemoryNeed(sourceCharacters, resultCharacters);
  QVERIFY2(peak - before <= estimate,
           qPrintable(QStringLiteral("took %1 bytes, estimated %2").arg(peak - before).arg(estimate)));
}

QTEST_MAIN(MemoryEstimateTest)
#include "memory_estimate_test.moc"
