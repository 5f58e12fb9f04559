// The paragraph layout: the same lines as the toolkit's own layout in every
// wrap mode, and kept shaping for long paragraphs.
#include "paragraph_layout.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "event_wait.h"
#include "text_box.h"

// Builds a TextBox and a plain QPlainTextEdit with the same size, wrap mode and text, then
// compares them paragraph by paragraph. LineStarts and Bounds turn each box into a list, so one
// equality check covers a whole document. The comparison runs twice, on the text as set and again
// after edits and a narrower width. A separate case uses the TextBox alone and reads the cache
// flag of its paragraphs' layouts.
Q_DECLARE_METATYPE(QTextOption::WrapMode)

// Where each line starts: (paragraph number, position in the paragraph).
static QList<QPair<int, int>> LineStarts(const QPlainTextEdit& box) {
  QList<QPair<int, int>> starts;
  auto* layout = box.document()->documentLayout();
  for (QTextBlock block = box.document()->firstBlock(); block.isValid(); block = block.next()) {
    // Without this call the layout could still hold no lines, or lines from before an edit.
    layout->blockBoundingRect(block);  // lays it out
    for (int i = 0; i < block.layout()->lineCount(); ++i) {
      starts.append({block.blockNumber(), block.layout()->lineAt(i).textStart()});
    }
    // The document's own line count has to agree with the layout's. No line starts at -1, so a
    // mismatch in one box alone makes the lists differ.
    if (block.lineCount() != block.layout()->lineCount()) starts.append({block.blockNumber(), -1});
  }
  return starts;
}

// The bounds of every paragraph.
static QList<QRectF> Bounds(const QPlainTextEdit& box) {
  QList<QRectF> bounds;
  for (QTextBlock block = box.document()->firstBlock(); block.isValid(); block = block.next()) {
    bounds.append(box.document()->documentLayout()->blockBoundingRect(block));
  }
  return bounds;
}

class ParagraphLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void sameLinesAsTheToolkit_data();
  void sameLinesAsTheToolkit();
  void longParagraphsKeepTheirShaping();
};

void ParagraphLayoutTest::sameLinesAsTheToolkit_data() {
  QTest::addColumn<QTextOption::WrapMode>("mode");
  QTest::addColumn<QString>("text");
  const QString prose = QStringLiteral("the quick brown fox jumps over the lazy dog and runs on ").repeated(20);
  // An unbroken run far wider than the 313 pixel box, so it has to be split inside the word where
  // the mode allows that.
  const QString word = QString(700, QLatin1Char('w'));
  const auto both = QTextOption::WrapAtWordBoundaryOrAnywhere;
  QTest::newRow("prose") << both << prose + QLatin1Char('\n') + prose;
  QTest::newRow("empty") << both << QString();
  QTest::newRow("empty paragraphs") << both << QStringLiteral("\n\n\n");
  QTest::newRow("wide word alone") << both << word;
  QTest::newRow("wide word first") << both << word + QLatin1Char(' ') + prose;
  QTest::newRow("wide word amid prose") << both << prose + word + QLatin1Char(' ') + prose;
  QTest::newRow("wide words in a row") << both << word + QLatin1Char(' ') + word + QStringLiteral("  ") + word;
  QTest::newRow("wide word then short words") << both << word + QStringLiteral(" a b c d e f g h i j k l m n o p");
  QTest::newRow("wide word ends in spaces") << both << word + QString(300, QLatin1Char(' ')) + QStringLiteral("end");
  QTest::newRow("hyphens break") << both << QStringLiteral("a-").repeated(400);
  // The no-break spaces join 900 characters and the first word of the prose into one run, whose
  // first break opportunity comes after "the".
  QTest::newRow("no-break spaces hold") << both << QStringLiteral("ab\u00A0").repeated(300) + prose;
  QTest::newRow("tabs") << both << QStringLiteral("x\ty\t").repeated(200);
  QTest::newRow("combining marks") << both << QStringLiteral("e\u0301").repeated(500) + QStringLiteral(" tail");
  QTest::newRow("Japanese") << both << QStringLiteral("日本語のテキストは単語の間に空白がありません。").repeated(40);
  QTest::newRow("emoji") << both << QStringLiteral("😀").repeated(300) + QStringLiteral(" 😀😀");
  QTest::newRow("right to left") << both << QStringLiteral("שלום עולם ").repeated(60) + QString(300, QChar(0x05D0));
  for (auto mode : {QTextOption::WordWrap, QTextOption::WrapAnywhere, QTextOption::NoWrap}) {
    // The mode's number keeps the three row names distinct.
    const QByteArray name = QByteArray("wide word amid prose, mode ") + QByteArray::number(mode);
    QTest::newRow(name.constData()) << mode << prose + word + QLatin1Char(' ') + prose;
  }
}

// The toolkit's own line breaking is the reference: this layout only makes
// it linear in time.
void ParagraphLayoutTest::sameLinesAsTheToolkit() {
  QFETCH(QTextOption::WrapMode, mode);
  QFETCH(QString, text);
  TextBox box;
  QPlainTextEdit reference;
  // If the box had the toolkit's layout, the test would compare that layout with itself and prove
  // nothing.
  QVERIFY(qobject_cast<ParagraphLayout*>(box.document()->documentLayout()));
  // The cast gives both list elements one type, which the braced list needs.
  for (QPlainTextEdit* each : {static_cast<QPlainTextEdit*>(&box), &reference}) {
    each->setGeometry(0, 0, 313, 81);
    each->setWordWrapMode(mode);
    each->setPlainText(text);
    each->show();
  }
  QVERIFY(QTest::qWaitForWindowExposed(&box, kEventWaitMs));
  const auto lines = LineStarts(box);
  QCOMPARE(lines, LineStarts(reference));
  QCOMPARE(Bounds(box), Bounds(reference));
  // Guards against a comparison in which nothing wrapped. Short texts are exempt: three newlines
  // make four paragraphs of one line each, so lines and paragraphs are equal in number.
  if (mode != QTextOption::NoWrap) QVERIFY(lines.size() > box.document()->blockCount() || text.size() < 40);

  // Typing into a paragraph, adding one at the end and narrowing the box lay
  // them out again.
  for (QPlainTextEdit* each : {static_cast<QPlainTextEdit*>(&box), &reference}) {
    QTextCursor cursor(each->document());
    // The count includes the final paragraph separator. In the row "prose" it is 2242, and
    // position 1121 is the start of the second paragraph; an empty text gives 1 / 2 = 0.
    cursor.setPosition(each->document()->characterCount() / 2);
    cursor.insertText(QStringLiteral("inserted words"));
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral("\nlast"));
    each->resize(200, 81);
  }
  // Retries while events are processed, since a resize may take effect late. The bounds are
  // compared only once the lines agree.
  QTRY_COMPARE_WITH_TIMEOUT(LineStarts(box), LineStarts(reference), kEventWaitMs);
  QCOMPARE(Bounds(box), Bounds(reference));
}

// A paint or a blink of the cursor in a long paragraph must not shape all of
// it again, so its layout keeps what shaping found.
void ParagraphLayoutTest::longParagraphsKeepTheirShaping() {
  TextBox box;
  box.resize(313, 81);
  // One character over the limit, between two short paragraphs, so that both outcomes occur in one
  // document.
  const QString longParagraph(ParagraphLayout::kKeptShapingLength + 1, QLatin1Char('x'));
  box.setPlainText(QStringLiteral("short\n") + longParagraph + QStringLiteral("\nshort"));
  box.show();
  QVERIFY(QTest::qWaitForWindowExposed(&box, kEventWaitMs));
  for (QTextBlock block = box.document()->firstBlock(); block.isValid(); block = block.next()) {
    box.document()->documentLayout()->blockBoundingRect(block);
    // Checks both directions: a short paragraph must not keep its shaping. The block's length
    // counts its separator, so "short" has 6 and the long one the limit plus 2.
    QCOMPARE(block.layout()->cacheEnabled(), block.length() > ParagraphLayout::kKeptShapingLength);
  }
}

QTEST_MAIN(ParagraphLayoutTest)
#include "paragraph_layout_test.moc"
