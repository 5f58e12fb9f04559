#include "form1.h"

#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <limits>

#include "cipher/cipher.h"
#include "cipher_settings.h"
#include "control_scaling.h"
#include "text_conversion.h"
#include "ui_form1.h"

TForm1* Form1 = nullptr;

static constexpr QRect kDesignedOuterBounds(206, 109, 435, 300);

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
  for (QWidget* control : {static_cast<QWidget*>(Button1), static_cast<QWidget*>(Memo1),
                           static_cast<QWidget*>(Memo2), static_cast<QWidget*>(Button2)}) {
    control->setGeometry(ScaleToTextHeight(control->geometry(), textHeight));
    extent |= control->geometry();
  }
  // The scroll area shows scroll bars once the window is smaller than this.
  form.ClientArea->setMinimumSize(extent.right() + 1, extent.bottom() + 1);

  // The lower box holds one unbroken run of letters, which word wrapping lays
  // out in time that grows with the square of its length; wrapping anywhere
  // stays linear. Word wrapping suits the upper box's prose and stays linear
  // too (it leaves an overlong word unwrapped rather than searching for a
  // break inside it).
  Memo1->setWordWrapMode(QTextOption::WordWrap);
  Memo2->setWordWrapMode(QTextOption::WrapAnywhere);

  connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
  Button1->setFocus();
}

using CipherOperation = void (*)(const char* key, const char* data, std::int32_t length);

// The text of a box as the user sees it: QTextDocument::toPlainText would turn
// no-break spaces into plain ones, toRawText keeps every character (lines end
// in U+2029, which the conversion treats as a line break).
static QString TextOfBox(const QPlainTextEdit& box) { return box.document()->toRawText(); }

// One command: the source box's text through `operation` into the destination
// box. Any problem is shown as a message and leaves both boxes as they were.
static void RunCommand(QWidget& window, const QPlainTextEdit& source, CipherOperation operation,
                       QPlainTextEdit& destination) {
  const auto refuse = [&window](const QString& message) {
    QMessageBox::warning(&window, QCoreApplication::applicationName(), message);
  };
  const CipherSettings settings = ReadCipherSettings();
  if (!settings.error.isEmpty()) return refuse(settings.error);
  const EncodedText input = EncodeText(TextOfBox(source), settings.codePage);
  if (!input.error.isEmpty()) return refuse(input.error);
  if (input.bytes.size() > std::numeric_limits<std::int32_t>::max()) {
    return refuse(QCoreApplication::translate("TForm1", "The text is too long: at most %1 bytes can pass at once.")
                      .arg(std::numeric_limits<std::int32_t>::max()));
  }

  operation(settings.key.constData(), input.bytes.constData(), static_cast<std::int32_t>(input.bytes.size()));

  const DecodedText output = DecodeText(cipher::ResultText, settings.codePage);
  if (!output.error.isEmpty()) return refuse(output.error);
  destination.setPlainText(output.text);
}

void TForm1::Button1Click() { RunCommand(*this, *Memo1, cipher::EncryptText, *Memo2); }

void TForm1::Button2Click() { RunCommand(*this, *Memo2, cipher::DecryptText, *Memo1); }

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
