/*
 * Lays the help's texts out as plain-text labels in one scrolling column over a Close button, and
 * derives the window's size from that column and the screen. The constructor fills the column from
 * Sections() and hands it to the scroll area; FitToScreen() runs only after that, because it
 * measures the finished layout and scroll_. The height limit it sets is worked out again at each
 * show event.
 */
#include "help_window.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "byte_paths.h"
#include "screen_fit.h"
#include "settings_chain.h"
#include "text_scroll.h"

// Wide enough for lines that read well, narrow enough for a small screen.
static constexpr int kTextWidthInAverageCharacters = 72;

QList<HelpWindow::Section> HelpWindow::Sections() {
  QStringList chain;
  for (const QByteArray& file : SettingsFileChain()) chain.append(ShownPath(file));
  // The first file of the chain is the user's, the rest are system-wide: a chain of A, B and C
  // gives A for %1 and "B, C" for %2. Both go into one arg() call, which replaces them in a single
  // pass, so a path that itself holds "%2" stays as it is. An empty chain leaves both places
  // empty.
  return {{tr("Commands"),
           //: "Crypt" and "Decrypt" are the captions of the buttons, which stay in English in every language.
           tr("Type or paste text into the upper box and press Crypt: the lower box shows the cipher text, two letters "
              "from a to p for every byte. Decrypt turns the letters in the lower box back into text in the upper box; "
              "white space and line breaks between them, as in wrapped cipher text, are passed over. Each command "
              "replaces the whole text of the other box and never changes its own; Ctrl+Z in that box brings back what "
              "was replaced. When the decrypted text looks wrong (another key or code page, or changed letters), a "
              "notice says so and, where it can, which key or code page would give valid text.")},
          {tr("The key"),
           //: "Key and Code Page…" is the entry of the boxes' context menu that opens the key dialog; "Crypt" is the
           //: caption of a button, which stays in English in every language.
           tr("The key dialog (Ctrl+K, or Key and Code Page… in a box's context menu) sets the key, of one to ten "
              "bytes, and the code page that turns text into bytes. A new key is typed twice while it is hidden. The "
              "dialog can remember the key in the desktop's keyring for the next start. Each command uses the first of "
              "these keys: the key set in the dialog for this session, the key remembered in the keyring, CipherKey in "
              "your settings file, CipherKey in the system-wide settings. The delivered key is the same in every "
              "installation, and the first Crypt under it says so: a text stays private only under a key of your "
              "own.")},
          {tr("Settings"),
           tr("Your settings file is %1; the system-wide settings are read from %2. Both are read afresh at every "
              "command, so an edit takes effect at the next one. A setting that cannot be used is refused with a "
              "message that names the file and the line, and neither box is changed.")
               .arg(chain.value(0), chain.mid(1).join(QStringLiteral(", ")))},
          {tr("Keys"),
           //: "Crypt" and "Decrypt" are the captions of the buttons, which stay in English in every language.
           tr("Tab moves between the buttons and the boxes. Enter or Space presses the button that has the focus, and "
              "Enter in a box starts a new line. Ctrl+Enter runs Crypt in the upper box and Decrypt in the lower box, "
              "and presses the button that has the focus. Ctrl+K opens the key dialog, F1 this help, Escape closes it. "
              "Closing the window while the upper box holds text you typed and did not encipher asks first.")}};
}

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("nibblecrypt Help"));

  auto* sections = new QWidget;
  auto* sectionsLayout = new QVBoxLayout(sections);
  QFont headingFont = font();
  headingFont.setBold(true);
  for (const Section& section : Sections()) {
    auto* heading = new QLabel(section.heading, sections);
    heading->setObjectName(QStringLiteral("HelpHeading"));
    heading->setTextFormat(Qt::PlainText);
    heading->setFont(headingFont);
    auto* text = new QLabel(section.text, sections);
    text->setObjectName(QStringLiteral("HelpText"));
    // Left to itself, QLabel guesses whether a text is rich text; a settings path with angle
    // brackets in it must appear as it is.
    text->setTextFormat(Qt::PlainText);
    // Wrapping makes a label's height depend on its width, which FitToScreen() relies on when it
    // asks for the height at a given width.
    text->setWordWrap(true);
    // Selectable by mouse only: the keyboard scrolls the sections.
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    sectionsLayout->addWidget(heading);
    sectionsLayout->addWidget(text);
    sectionsLayout->addSpacing(fontMetrics().height() / 2);
  }
  // Takes up spare height, so that the sections stay together at the top.
  sectionsLayout->addStretch();

  scroll_ = NewTextScroll(sections, this);
  scroll_->setObjectName(QStringLiteral("HelpScroll"));

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // The standard Close button has the reject role, so it ends the dialog through the same reject()
  // as Escape.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(scroll_);
  layout->addWidget(buttons);
  scroll_->setFocus();
  FitToScreen();
  KeepInsideScreenWhilePlaced(*this);
}

// Width comes first, since the height of wrapped text follows from it. With characters 7 pixels
// wide on average, margins of 11 and a scroll bar of 14, the wanted width is 504 + 22 + 14 = 540,
// which leaves the sections 504.
void HelpWindow::FitToScreen() {
  // Applies the style and its font before anything is measured with them.
  ensurePolished();
  const QSize largest = LargestClientSize(*this);
  const QMargins margins = layout()->contentsMargins();
  // Counted even if no scroll bar turns out to be needed, so that one appearing takes no width
  // from the text.
  const int scrollBarWidth = scroll_->verticalScrollBar()->sizeHint().width();
  const int wantedWidth = kTextWidthInAverageCharacters * fontMetrics().averageCharWidth() + margins.left() +
                          margins.right() + scrollBarWidth;
  const int width = qMin(wantedWidth, largest.width());
  // What the sections need at that width, and what the window needs besides.
  const int sectionsWidth = width - margins.left() - margins.right() - scrollBarWidth;
  const int sectionsHeight = scroll_->widget()->heightForWidth(sectionsWidth);
  // With a layout hint of 400 and a scroll area hint of 340, 60 remain for the button row, spacing
  // and margins; sections 900 high then want 960, and a limit of 700 leaves the rest to scrolling.
  const int besides = layout()->totalSizeHint().height() - scroll_->sizeHint().height();
  setMaximumHeight(largest.height());
  resize(width, qMin(sectionsHeight + besides, largest.height()));
}

void HelpWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A window taller than the new limit is shrunk by this call, so the placing after it works with
  // the final height.
  setMaximumHeight(LargestClientSize(*this).height());
  KeepInsideScreen(*this);
}
