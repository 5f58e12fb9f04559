// A settings file's bytes cut into lines: each line break (LF, CR LF, CR)
// ends exactly one line and stays with it, and how the file's lines end.
#include "settings_lines.h"

#include <QTest>

// Cuts byte strings with NextLine until the input is used up, joins each piece's text and ending
// with a bar, and compares the list with the expected one. LineEndsOf then gets the same bytes and
// must name how the whole file's lines end. Qt Test runs the _data method first, and its rows
// reach the test method by column name.
class SettingsLinesTest : public QObject {
  Q_OBJECT

 private slots:
  void linesAndTheirEndings_data();
  void linesAndTheirEndings();
};

void SettingsLinesTest::linesAndTheirEndings_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QByteArrayList>("lines");  // each line's text, then "|", then its ending
  QTest::addColumn<int>("ends");              // LineEnds
  const auto kLf = static_cast<int>(LineEnds::kLineFeed);
  QTest::newRow("empty file") << QByteArray() << QByteArrayList{} << static_cast<int>(LineEnds::kNoLineFeed);
  QTest::newRow("no final break") << QByteArray("a\nb") << QByteArrayList{"a|\n", "b|"} << kLf;
  QTest::newRow("CR LF is one break") << QByteArray("a\r\n\r\nb\r\n") << QByteArrayList{"a|\r\n", "|\r\n", "b|\r\n"}
                                      << static_cast<int>(LineEnds::kCrLf);
  QTest::newRow("LF CR is two") << QByteArray("a\n\rb") << QByteArrayList{"a|\n", "|\r", "b|"} << kLf;
  QTest::newRow("CR alone throughout") << QByteArray("a\rb\r") << QByteArrayList{"a|\r", "b|\r"}
                                       << static_cast<int>(LineEnds::kNoLineFeed);
  QTest::newRow("CR at the very end after CR LF")
      << QByteArray("a\r\nb\r") << QByteArrayList{"a|\r\n", "b|\r"} << static_cast<int>(LineEnds::kCrLf);
  QTest::newRow("a line feed first") << QByteArray("\na\r\n") << QByteArrayList{"|\n", "a|\r\n"} << kLf;
}

void SettingsLinesTest::linesAndTheirEndings() {
  QFETCH(QByteArray, bytes);
  QFETCH(QByteArrayList, lines);
  QFETCH(int, ends);
  QByteArrayList read;
  // The loop has no step of its own: NextLine has to move start past the line and its ending. For
  // "a\n\rb" start goes 0, 2, 3, 4. An empty file never enters the body, so the list stays empty.
  for (qsizetype start = 0; start < bytes.size();) {
    const RawLine line = NextLine(bytes, start);
    read.append(line.text.toByteArray() + '|' + line.ending.toByteArray());
  }
  QCOMPARE(read, lines);
  QCOMPARE(static_cast<int>(LineEndsOf(bytes)), ends);
}

QTEST_APPLESS_MAIN(SettingsLinesTest)
#include "settings_lines_test.moc"
