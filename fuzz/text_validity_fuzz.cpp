// libFuzzer target for the fast paths of decoding: on any bytes, cut into
// blocks where the input's first byte says, the test of valid text that
// reads the bytes themselves gives what the one over Qt's decoder gives
// (fault, character, position), after every block and at the end; and the
// block decoder's UTF-8 is the UTF-8 of what DecodeText gives for all the
// bytes at once, as its text is, and DecodeText's own ways through ASCII,
// UTF-8 and single-byte tables give what Qt's decoder gives.
#include <QString>
#include <QStringDecoder>
#include <cstdint>
#include <cstdlib>

#include "text_conversion.h"
#include "text_validity.h"

static const QString kCodePages[] = {QStringLiteral("UTF-8"), QStringLiteral("windows-1252"), QStringLiteral("KOI8-R"),
                                     QStringLiteral("windows-1255"), QStringLiteral("Shift_JIS")};

static bool Same(const TextValidity& fast, const TextValidity& decoder) {
  return fast.ended() == decoder.ended() && fast.found() == decoder.found() &&
         fast.faultCharacter() == decoder.faultCharacter() && fast.faultByte() == decoder.faultByte() &&
         fast.line() == decoder.line() && fast.column() == decoder.column();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* input, std::size_t size) {
  if (size == 0) return 0;
  const QByteArrayView bytes(reinterpret_cast<const char*>(input + 1), static_cast<qsizetype>(size - 1));
  // Block lengths from 1 to 64, drawn from the first byte.
  std::uint32_t seed = input[0] * 2654435761u + 1;
  const auto nextLength = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return qsizetype(1 + (seed >> 16) % 64);
  };

  for (const QString& codePage : kCodePages) {
    TextValidity fast(codePage, TextValidity::Path::kFastest);
    TextValidity decoder(codePage, TextValidity::Path::kDecoder);
    TextBlockDecoder text(codePage);
    TextBlockDecoder utf8Text(codePage);
    QString decoded;
    QByteArray utf8;
    for (qsizetype at = 0; at < bytes.size();) {
      const QByteArrayView block = bytes.sliced(at, std::min(nextLength(), bytes.size() - at));
      fast.Feed(block);
      decoder.Feed(block);
      if (!Same(fast, decoder)) std::abort();
      decoded += text.Decode(block);
      utf8Text.DecodeUtf8(block, utf8);
      at += block.size();
    }
    fast.Finish();
    decoder.Finish();
    if (!Same(fast, decoder)) std::abort();
    decoded += text.Finish();
    utf8Text.FinishUtf8(utf8);
    const QString whole = DecodeText(bytes, codePage).text;
    if (decoded != whole || utf8 != whole.toUtf8()) std::abort();
    const qsizetype zero = bytes.indexOf('\0');
    QStringDecoder reference(codePage.toUtf8().constData(),
                             QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString expected = reference.decode(zero < 0 ? bytes : bytes.first(zero));
    if (whole != expected.replace(QLatin1String("\r\n"), QLatin1String("\n"))) std::abort();
  }
  return 0;
}
