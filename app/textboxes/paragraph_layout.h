// The layout of a text box's paragraphs: the toolkit's plain-text layout with
// two costs taken out that grow with the length of a paragraph.
//
// - Line breaking at word boundaries with words wider than the box broken
//   anywhere (QTextOption::WrapAtWordBoundaryOrAnywhere) runs in time linear
//   in the paragraph. The toolkit's own breaking measures the rest of such a
//   word again for every line it fills, which is quadratic in its length. The
//   lines come out as the toolkit's: each is first filled by words, and only
//   a line whose first word does not fit is filled anywhere instead.
// - A long paragraph keeps its shaping (glyphs, character properties) between
//   paints. Without it, every blink of the text cursor and every repaint runs
//   the whole paragraph through the shaper again to place one cursor or a few
//   visible lines.
//
// Every other wrap mode is laid out as the toolkit does it. Made for boxes
// that wrap: the width of the widest line, which only a box that does not
// wrap needs (for its horizontal scroll range), is not followed.
#pragma once

#include <QPlainTextDocumentLayout>

class QTextBlock;
class QTextDocument;
class QTextLayout;

class ParagraphLayout : public QPlainTextDocumentLayout {
  Q_OBJECT

 public:
  explicit ParagraphLayout(QTextDocument* document);

  // Paragraphs of more characters than this keep their shaping once laid
  // out; shorter ones are shaped again at each paint, as the toolkit does,
  // which costs little and keeps no memory for them.
  static constexpr int kKeptShapingLength = 1000;

  QRectF blockBoundingRect(const QTextBlock& block) const override;

 protected:
  void documentChanged(int from, int charsRemoved, int charsAdded) override;

 private:
  // Lays out `block` in three steps: its lines are filled to the width the
  // base class would give them, then its line count and (for a long
  // paragraph) its bounds are kept.
  void LayOut(const QTextBlock& block);
  qreal LineWidth(const QTextBlock& block) const;
  void FillLines(const QTextBlock& block, QTextLayout& layout, qreal width) const;
  void KeepLineCountAndBounds(const QTextBlock& block);

  // The base class's count of paragraphs, which decides how it treats a
  // change: a change inside one paragraph that keeps their number is laid out
  // here; every other change goes to the base class, which clears the
  // paragraphs' lines and leaves them to be laid out when first needed.
  int blockCount_ = 1;
};
