#include "paragraph_layout.h"

#include <QFontMetrics>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>
#include <climits>
#include <optional>

namespace {

// The bounds of a long paragraph as laid out, which the base class finds by
// going through all of its lines, at every paint and every cursor blink.
struct ParagraphBounds : QTextBlockUserData {
  int lineCount = 0;
  bool last = false;  // the document's last paragraph, which gets the bottom margin
  QRectF bounds;
};

}  // namespace

ParagraphLayout::ParagraphLayout(QTextDocument* document) : QPlainTextDocumentLayout(document) {}

QRectF ParagraphLayout::blockBoundingRect(const QTextBlock& block) const {
  if (!block.isValid()) return {};
  // The base class lays out a paragraph without lines when asked for its
  // bounds; every view asks here first, so it finds them laid out.
  if (block.layout()->lineCount() == 0) const_cast<ParagraphLayout*>(this)->LayOut(block);
  if (const auto* kept = dynamic_cast<const ParagraphBounds*>(block.userData());
      kept && kept->lineCount == block.layout()->lineCount() && kept->last == !block.next().isValid() &&
      block.isVisible()) {
    return kept->bounds;
  }
  return QPlainTextDocumentLayout::blockBoundingRect(block);
}

void ParagraphLayout::documentChanged(int from, int charsRemoved, int charsAdded) {
  QTextDocument* const doc = document();
  const QTextBlock first = doc->findBlock(from);
  const QTextBlock last = doc->findBlock(qMax(0, from + charsRemoved + charsAdded - 1));
  if (first != last || doc->blockCount() != blockCount_) {
    QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
    blockCount_ = doc->blockCount();
    return;
  }
  // What the base class does for a change within one paragraph, with this
  // class's line breaking.
  if (first.isValid() && first.length() > 0) {
    // A paragraph without lines yet (a text that replaced another within one
    // edit, say) has no height to compare: learning one would lay it out
    // twice.
    const bool laidOut = first.layout()->lineCount() > 0;
    const qreal oldHeight = laidOut ? blockBoundingRect(first).height() : -1.;
    LayOut(first);
    if (laidOut && blockBoundingRect(first).height() == oldHeight) {
      emit updateBlock(first);
      return;
    }
  }
  emit update(QRectF(0., -doc->documentMargin(), 1000000000., 1000000000.));
}

void ParagraphLayout::LayOut(const QTextBlock& block) {
  QTextDocument* const doc = document();
  QTextLayout* const layout = block.layout();
  layout->setCacheEnabled(block.length() > kKeptShapingLength);

  // The width the base class lays out in: the view's, which is also the
  // frame's as long as no line is wider than the view.
  const qreal margin = doc->documentMargin();
  qreal width = frameBoundingRect(nullptr).width();
  if (width <= 0) width = qreal(INT_MAX);
  width -= 2 * margin;
  QTextOption option = doc->defaultTextOption();
  if (option.flags() & QTextOption::AddSpaceForLineAndParagraphSeparators) {
    width -= QFontMetrics(block.charFormat().font()).horizontalAdvance(QChar(0x21B5));
  }
  const bool wordsOrAnywhere = option.wrapMode() == QTextOption::WrapAtWordBoundaryOrAnywhere;
  // The layout reads its wrap mode afresh for every line it fills.
  const auto fillBy = [&](QTextOption::WrapMode mode, QTextLine& line) {
    option.setWrapMode(mode);
    layout->setTextOption(option);
    line.setLineWidth(width);
  };
  if (!wordsOrAnywhere) layout->setTextOption(option);

  // Line breaking opportunities, found only for a paragraph that holds a word
  // wider than the box.
  std::optional<QTextBoundaryFinder> breaks;
  // While lines start before this position, they start inside a word wider
  // than the box, which ends here.
  qsizetype wideWordEnd = -1;

  layout->beginLayout();
  qreal height = 0;
  for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
    line.setLeadingIncluded(true);
    if (!wordsOrAnywhere) {
      line.setLineWidth(width);
    } else {
      bool anywhere = line.textStart() < wideWordEnd;
      if (anywhere) {
        fillBy(QTextOption::WrapAnywhere, line);
        // The rest of the word fits, and more: the rest of the line is words.
        if (line.textStart() + line.textLength() > wideWordEnd) anywhere = false;
      }
      if (!anywhere) {
        fillBy(QTextOption::WordWrap, line);
        if (line.naturalTextWidth() > width) {  // its first word does not fit
          if (!breaks) {
            QString text = block.text();
            if (!layout->preeditAreaText().isEmpty()) {
              text.insert(layout->preeditAreaPosition(), layout->preeditAreaText());
            }
            breaks.emplace(QTextBoundaryFinder::Line, text);
          }
          breaks->setPosition(line.textStart());
          wideWordEnd = breaks->toNextBoundary();
          if (wideWordEnd < 0) wideWordEnd = breaks->string().size();
          fillBy(QTextOption::WrapAnywhere, line);
        }
      }
    }
    line.setPosition(QPointF(margin, height));
    height += line.height();
    if (line.leading() < 0) height += qCeil(line.leading());
  }
  layout->endLayout();

  QTextBlock paragraph = block;
  const int lineCount = doc->lineCount();
  paragraph.setLineCount(block.isVisible() ? layout->lineCount() : 0);
  if (layout->cacheEnabled()) {
    auto* kept = new ParagraphBounds;
    kept->lineCount = layout->lineCount();
    kept->last = !block.next().isValid();
    kept->bounds = QPlainTextDocumentLayout::blockBoundingRect(block);
    paragraph.setUserData(kept);
  } else if (dynamic_cast<ParagraphBounds*>(block.userData())) {
    paragraph.setUserData(nullptr);
  }
  if (doc->lineCount() != lineCount) emit documentSizeChanged(documentSize());
}
