#include "paragraph_layout.h"

#include <QFontMetrics>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>
#include <climits>
#include <optional>
#include <utility>

namespace {

// The bounds of a long paragraph as laid out, which the base class finds by
// going through all of its lines, at every paint and every cursor blink.
struct ParagraphBounds : QTextBlockUserData {
  int lineCount = 0;
  bool last = false;  // the document's last paragraph, which gets the bottom margin
  QRectF bounds;
};

// Fills a paragraph's lines at word boundaries, with a word wider than the
// box broken anywhere, in time linear in the paragraph: each line is first
// filled by words, and only a line whose first word does not fit is filled
// anywhere, up to that word's end.
class WordsOrAnywhere {
 public:
  WordsOrAnywhere(const QTextBlock& block, QTextLayout& layout, QTextOption option, qreal width)
      : block_(block), layout_(layout), option_(std::move(option)), width_(width) {}

  // Fills `line`, the layout's newest, to the width.
  void Fill(QTextLine& line) {
    bool anywhere = line.textStart() < wideWordEnd_;
    if (anywhere) {
      FillBy(QTextOption::WrapAnywhere, line);
      // The rest of the word fits, and more: the rest of the line is words.
      if (line.textStart() + line.textLength() > wideWordEnd_) anywhere = false;
    }
    if (!anywhere) {
      FillBy(QTextOption::WordWrap, line);
      if (line.naturalTextWidth() > width_) {  // its first word does not fit
        wideWordEnd_ = EndOfWordAt(line.textStart());
        FillBy(QTextOption::WrapAnywhere, line);
      }
    }
  }

 private:
  // The layout reads its wrap mode afresh for every line it fills.
  void FillBy(QTextOption::WrapMode mode, QTextLine& line) {
    option_.setWrapMode(mode);
    layout_.setTextOption(option_);
    line.setLineWidth(width_);
  }

  // The end of the word that starts at `start`, in the text as laid out (with
  // an input method's text being composed).
  qsizetype EndOfWordAt(qsizetype start) {
    if (!breaks_) {
      QString text = block_.text();
      if (!layout_.preeditAreaText().isEmpty()) {
        text.insert(layout_.preeditAreaPosition(), layout_.preeditAreaText());
      }
      breaks_.emplace(QTextBoundaryFinder::Line, text);
    }
    breaks_->setPosition(start);
    const qsizetype end = breaks_->toNextBoundary();
    return end < 0 ? breaks_->string().size() : end;
  }

  const QTextBlock& block_;
  QTextLayout& layout_;
  QTextOption option_;
  const qreal width_;
  // Line breaking opportunities, found only for a paragraph that holds a word
  // wider than the box.
  std::optional<QTextBoundaryFinder> breaks_;
  // While lines start before this position, they start inside a word wider
  // than the box, which ends here.
  qsizetype wideWordEnd_ = -1;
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
  QTextLayout* const layout = block.layout();
  layout->setCacheEnabled(block.length() > kKeptShapingLength);
  FillLines(block, *layout, LineWidth(block));
  KeepLineCountAndBounds(block);
}

qreal ParagraphLayout::LineWidth(const QTextBlock& block) const {
  // The width the base class lays out in: the view's, which is also the
  // frame's as long as no line is wider than the view.
  const QTextDocument* const doc = document();
  qreal width = frameBoundingRect(nullptr).width();
  if (width <= 0) width = qreal(INT_MAX);
  width -= 2 * doc->documentMargin();
  if (doc->defaultTextOption().flags() & QTextOption::AddSpaceForLineAndParagraphSeparators) {
    width -= QFontMetrics(block.charFormat().font()).horizontalAdvance(QChar(0x21B5));
  }
  return width;
}

void ParagraphLayout::FillLines(const QTextBlock& block, QTextLayout& layout, qreal width) const {
  const QTextDocument* const doc = document();
  const qreal margin = doc->documentMargin();
  const QTextOption option = doc->defaultTextOption();
  const bool wordsOrAnywhere = option.wrapMode() == QTextOption::WrapAtWordBoundaryOrAnywhere;
  if (!wordsOrAnywhere) layout.setTextOption(option);
  std::optional<WordsOrAnywhere> filler;
  if (wordsOrAnywhere) filler.emplace(block, layout, option, width);

  layout.beginLayout();
  qreal height = 0;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLeadingIncluded(true);
    if (filler) {
      filler->Fill(line);
    } else {
      line.setLineWidth(width);
    }
    line.setPosition(QPointF(margin, height));
    height += line.height();
    if (line.leading() < 0) height += qCeil(line.leading());
  }
  layout.endLayout();
}

void ParagraphLayout::KeepLineCountAndBounds(const QTextBlock& block) {
  const QTextDocument* const doc = document();
  const QTextLayout* const layout = block.layout();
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
