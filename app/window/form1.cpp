#include "form1.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <functional>

#include "busy_feedback.h"
#include "commands.h"
#include "control_scaling.h"
#include "memory_estimate.h"
#include "paragraph_capacity.h"
#include "plain_message.h"
#include "text_box.h"
#include "ui_form1.h"
#include "undo_budget.h"

static constexpr QRect kDesignedOuterBounds(206, 109, 435, 300);

// Every character of a cipher text, the lower box's result.
static constexpr QStringView kCipherLetters = u"abcdefghijklmnop";

QFont TForm1::DesignedFont() {
  // By name, not by style hint: fontconfig could otherwise pick a monospace
  // face for an unknown family.
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"));
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPixelSize(11);
  return font;
}

TForm1::TForm1(QWidget* parent, const QFont& font) : QWidget(parent) {
  Ui::Form1 form;
  form.setupUi(this);
  Button1 = form.Button1;
  Memo2 = form.Memo2;
  Button2 = form.Button2;
  Memo1 = form.Memo1;

  setFont(font);
  const int textHeight = TextHeightOf(font);
  QRect extent;
  for (QWidget* control : {static_cast<QWidget*>(Button1), static_cast<QWidget*>(Memo1), static_cast<QWidget*>(Memo2),
                           static_cast<QWidget*>(Button2)}) {
    control->setGeometry(ScaleToTextHeight(control->geometry(), textHeight));
    extent |= control->geometry();
  }
  // The scroll area shows scroll bars once the window is smaller than this.
  form.ClientArea->setMinimumSize(extent.right() + 1, extent.bottom() + 1);

  // The upper box wraps prose as the platform's box does: at word boundaries,
  // with a word wider than the box broken anywhere. The lower box holds one
  // unbroken run of letters, which has no word boundaries to break at.
  Memo1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  Memo2->setWordWrapMode(QTextOption::WrapAnywhere);

  connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
  Button1->setFocus();
}

// The text of a box as the user sees it: QTextDocument::toPlainText would turn
// no-break spaces into plain ones, toRawText keeps every character (lines end
// in U+2029, which the conversion treats as a line break).
static QString TextOfBox(const QPlainTextEdit& box) { return box.document()->toRawText(); }

// What a box keeps for undo: the window's boxes are text boxes.
static UndoBudget& HistoryOf(QPlainTextEdit& box) { return qobject_cast<TextBox*>(&box)->History(); }

// What a result bound for `destination` must fit into, at this moment, with
// the memory that both boxes hold for undo.
static ResultRoom RoomIn(TForm1& window, const QPlainTextEdit& destination, QStringView alphabet) {
  ResultRoom room{ParagraphCapacity(destination, alphabet), AvailableMemory()};
  UndoBudget& upper = HistoryOf(*window.Memo1);
  UndoBudget& lower = HistoryOf(*window.Memo2);
  room.historyMemory = upper.ReleasableBytes() + lower.ReleasableBytes();
  room.releaseHistory = [&upper, &lower] {
    upper.Forget();
    lower.Forget();
  };
  return room;
}

// One command from the click until its result is shown: the result becomes
// the destination box's whole text, as one step that Undo takes back (so
// that Undo brings back what a mistaken click replaced); a problem is shown
// as a message and leaves both boxes as they were.
static void Run(const std::function<CommandResult()>& command, QWidget& window, QPlainTextEdit& source,
                QPlainTextEdit& destination) {
  BusyFeedback busy(window);
  const CommandResult result = command();
  if (result.error.isEmpty()) {
    HistoryOf(destination).ReplaceText(result.text);
    destination.moveCursor(QTextCursor::Start);  // show the new text from its start
    HistoryOf(source).KeepWithinBudget();
  }
  busy.Finish();
  if (!result.error.isEmpty()) ShowPlainWarning(&window, QCoreApplication::applicationName(), result.error);
}

void TForm1::Button1Click() {
  Run([this] { return CryptText(TextOfBox(*Memo1), RoomIn(*this, *Memo2, kCipherLetters)); }, *this, *Memo1, *Memo2);
}

void TForm1::Button2Click() {
  Run([this] { return DecryptLetters(TextOfBox(*Memo2), RoomIn(*this, *Memo1, {})); }, *this, *Memo2, *Memo1);
}

void ShowAtDesignedBounds(TForm1& form) {
  form.setGeometry(kDesignedOuterBounds);
  form.show();
  // The frame is known only once the window is shown (and not at all without
  // a window manager); take it off the size so that the outer bounds match.
  const QRect frame = form.frameGeometry();
  if (frame.size() != form.size()) {
    const QSize border = frame.size() - form.size();
    form.resize(kDesignedOuterBounds.size() - border);
    form.move(kDesignedOuterBounds.topLeft());
  }
}
