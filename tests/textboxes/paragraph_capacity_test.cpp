// The paragraph capacity: a paragraph of that many of the widest characters
// stays below the height at which the box would show nothing, and is not far
// below it.
#include "paragraph_capacity.h"

#include <QFontMetricsF>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include "event_wait.h"
#include "form1.h"
#include "text_box.h"

Q_DECLARE_METATYPE(QTextOption::WrapMode)

class ParagraphCapacityTest : public QObject {
  Q_OBJECT

 private slots:
  void fillsBelowTheTallestParagraph_data();
  void fillsBelowTheTallestParagraph();
};

void ParagraphCapacityTest::fillsBelowTheTallestParagraph_data() {
  QTest::addColumn<int>("pixelSize");
  QTest::addColumn<QTextOption::WrapMode>("mode");
  QTest::addColumn<QString>("alphabet");
  QTest::addColumn<QString>("filling");  // repeated up to the capacity
  // Large fonts keep the paragraphs short enough to lay out in a test.
  const QString letters = QStringLiteral("abcdefghijklmnop");
  QTest::newRow("letters, one a line") << 300 << QTextOption::WrapAnywhere << letters << "m";
  QTest::newRow("letters, two a line") << 140 << QTextOption::WrapAnywhere << letters << "m";
  QTest::newRow("letters, narrow ones") << 140 << QTextOption::WrapAnywhere << letters << "i";
  QTest::newRow("any characters, by words") << 100 << QTextOption::WrapAtWordBoundaryOrAnywhere << QString() << "WW ";
}

void ParagraphCapacityTest::fillsBelowTheTallestParagraph() {
  QFETCH(int, pixelSize);
  QFETCH(QTextOption::WrapMode, mode);
  QFETCH(QString, alphabet);
  QFETCH(QString, filling);
  QFont font = TForm1::DesignedFont();
  font.setPixelSize(pixelSize);
  TextBox box;
  box.setFont(font);
  box.setGeometry(0, 0, 313, 81);
  box.setWordWrapMode(mode);
  box.show();
  QVERIFY(QTest::qWaitForWindowExposed(&box, kEventWaitMs));

  const qint64 capacity = ParagraphCapacity(box, alphabet);
  QVERIFY(capacity > 0 && capacity < 2'000'000);
  QString text = filling.repeated(capacity / filling.size() + 1);
  text.truncate(capacity);
  box.setPlainText(text);
  const QTextBlock paragraph = box.document()->firstBlock();
  box.document()->documentLayout()->blockBoundingRect(paragraph);
  QTextLayout* const layout = paragraph.layout();
  QCOMPARE(box.document()->blockCount(), 1);
  QVERIFY(layout->lineCount() > 1);
  const QTextLine last = layout->lineAt(layout->lineCount() - 1);
  QVERIFY2(last.y() > 0 && last.y() + last.height() < kTallestParagraph, qPrintable(QString::number(last.y())));
  QVERIFY2(last.y() > kTallestParagraph / 8, qPrintable(QString::number(last.y())));  // not far too careful
}

QTEST_MAIN(ParagraphCapacityTest)
#include "paragraph_capacity_test.moc"
