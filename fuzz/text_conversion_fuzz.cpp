// libFuzzer target for the conversion between box text and bytes. The input,
// read as bytes, must decode without a crash under UTF-8 and legacy code
// pages; read as UTF-16 code units (any, lone surrogates included), it must
// either be refused or encode to bytes that decode back to the same text.
#include <QString>
#include <cstdint>
#include <cstdlib>

#include "text_conversion.h"

// Then code pages that keep a state: a shift, a base64 run closed at the end.
static const QString kCodePages[] = {QStringLiteral("UTF-8"),       QStringLiteral("windows-1252"),
                                     QStringLiteral("Shift_JIS"),   QStringLiteral("UTF-7"),
                                     QStringLiteral("ISO-2022-JP"), QStringLiteral("SCSU")};

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* input, std::size_t size) {
  const QByteArrayView bytes(reinterpret_cast<const char*>(input), static_cast<qsizetype>(size));
  QString text(static_cast<qsizetype>(size / 2), Qt::Uninitialized);
  for (qsizetype i = 0; i < text.size(); ++i)
    text[i] = QChar(static_cast<char16_t>(input[2 * i] | input[2 * i + 1] << 8));

  // What a box shows: line breaks as '\n'; a zero character ends the text
  // that comes back where the code page writes it as a zero byte, which ends
  // the byte string (UTF-7 writes it in base64).
  QString whole = text;
  whole.replace(QChar::ParagraphSeparator, QLatin1Char('\n')).replace(QChar::LineSeparator, QLatin1Char('\n'));
  QString expected = whole;
  if (const qsizetype zero = expected.indexOf(QChar(0)); zero >= 0) expected.truncate(zero);

  for (const QString& codePage : kCodePages) {
    const DecodedText decoded = DecodeText(bytes, codePage);
    if (!decoded.error.isEmpty()) std::abort();

    const EncodedText encoded = EncodeText(text, codePage);
    if (!encoded.error.isEmpty()) {
      if (!encoded.bytes.isEmpty()) std::abort();
      continue;
    }
    if (DecodeText(encoded.bytes, codePage).text != (encoded.bytes.contains('\0') ? expected : whole)) std::abort();
  }
  return 0;
}
