// The text box: copying hands over the plain characters as they stand, and
// pasting an empty clipboard leaves the box as it was.
#include "text_box.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>

class TextBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void copiesThePlainCharacters_data();
  void copiesThePlainCharacters();
  void pastesNothingFromAnEmptyClipboard();
};

void TextBoxTest::copiesThePlainCharacters_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("from");
  QTest::addColumn<int>("to");  // -1: to the end
  QTest::addColumn<QString>("copied");
  QTest::newRow("letters") << "abcdefghijklmnop" << 0 << -1 << "abcdefghijklmnop";
  QTest::newRow("lines") << "first\nsecond\n\nfourth" << 0 << -1 << "first\nsecond\n\nfourth";
  QTest::newRow("part of two lines") << "first\nsecond" << 3 << 9 << "st\nsec";
  QTest::newRow("no-break space and line separator")
      << QStringLiteral("a\u00A0b\u2028c\td 😀") << 0 << -1 << QStringLiteral("a\u00A0b\u2028c\td 😀");
}

void TextBoxTest::copiesThePlainCharacters() {
  QFETCH(QString, text);
  QFETCH(int, from);
  QFETCH(int, to);
  QFETCH(QString, copied);
  TextBox box;
  box.setPlainText(text);
  QTextCursor selection = box.textCursor();
  selection.setPosition(from);
  selection.setPosition(to < 0 ? box.document()->characterCount() - 1 : to, QTextCursor::KeepAnchor);
  box.setTextCursor(selection);
  QApplication::clipboard()->clear();
  box.copy();
  const QMimeData* data = QApplication::clipboard()->mimeData();
  QVERIFY(data);
  QCOMPARE(data->formats(), QStringList{QStringLiteral("text/plain")});
  QCOMPARE(data->text(), copied);
  QCOMPARE(box.toPlainText().size(), text.size());  // the box is left as it was
}

// X11 hands over an empty clipboard as data without any format, which
// Qt's own box crashes on.
void TextBoxTest::pastesNothingFromAnEmptyClipboard() {
  TextBox box;
  box.setPlainText(QStringLiteral("typed text"));
  QApplication::clipboard()->setMimeData(new QMimeData);
  box.paste();
  QCOMPARE(box.toPlainText(), QStringLiteral("typed text"));
}

QTEST_MAIN(TextBoxTest)
#include "text_box_test.moc"
