// The text box: copying hands over the plain characters as they stand, and
// its large blocks are mapped apart from the heap.
#include "text_box.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

class TextBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void copiesThePlainCharacters_data();
  void copiesThePlainCharacters();
  void mapsLargeBlocksApart();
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

// Once a box exists, a block of a megabyte is mapped on its own, and so
// gives its memory back when freed, even after a larger mapped block was
// freed: by itself, the C library would have raised its threshold above it.
void TextBoxTest::mapsLargeBlocksApart() {
#if defined(__SANITIZE_ADDRESS__)
  QSKIP("AddressSanitizer has an allocator of its own");
#elif !defined(__GLIBC__)
  QSKIP("the placing of blocks is the GNU C library's");
#else
  TextBox box;
  { const QByteArray larger(8 << 20, 'x'); }
  const size_t mappedBefore = mallinfo2().hblkhd;
  const QByteArray block(1 << 20, 'x');
  QVERIFY2(mallinfo2().hblkhd >= mappedBefore + block.size(), "the block came from the heap");
#endif
}

QTEST_MAIN(TextBoxTest)
#include "text_box_test.moc"
