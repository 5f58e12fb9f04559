#include "text_validity.h"

#include <QChar>

#include "byte_runs.h"
#include "text_conversion.h"

bool IsInvalidTextCharacter(char16_t code) {
  const bool control = code < 0x20 ? code != u'\t' && code != u'\n' && code != u'\r' : code - 0x7Fu <= 0x9Fu - 0x7Fu;
  return control || code == QChar::ReplacementCharacter;
}

static bool IsLineBreak(char32_t code) {
  return code == U'\n' || code == QChar::ParagraphSeparator || code == QChar::LineSeparator;
}

TextValidity::TextValidity(const QString& codePage, Path path) : reader_(Reader::kDecoder) {
  const QByteArray name = codePage.toUtf8();
  if (path == Path::kFastest && QStringConverter::encodingForName(name.constData()) == QStringConverter::Utf8) {
    // Qt's own UTF-8 decoder, which the reading of the bytes follows.
    reader_ = Reader::kUtf8;
    return;
  }
  if (path == Path::kFastest) characters_ = SingleByteCharacters(codePage);
  if (characters_) {
    reader_ = Reader::kSingleByte;
    asciiIsPlain_ = true;
    for (char16_t byte = 0x20; byte < 0x7F; ++byte) asciiIsPlain_ = asciiIsPlain_ && (*characters_)[byte] == byte;
    return;
  }
  decoder_ = QStringDecoder(name.constData(), QStringDecoder::Flag::ConvertInitialBom);
  if (!decoder_.isValid()) found_ = Fault::kNotText;
}

void TextValidity::Feed(QByteArrayView bytes) {
  if (ended()) return;
  const qsizetype zero = bytes.indexOf('\0');
  const QByteArrayView shown = zero < 0 ? bytes : bytes.first(zero);
  switch (reader_) {
    case Reader::kDecoder:
      ReadDecoded(QString(decoder_.decode(shown)));
      break;
    case Reader::kUtf8:
      ReadUtf8(shown.data(), shown.data() + shown.size());
      break;
    case Reader::kSingleByte:
      ReadSingleBytes(shown.data(), shown.data() + shown.size());
      break;
  }
  if (zero >= 0) {
    Finish();
    if (found_ == Fault::kNone) {
      found_ = Fault::kZeroByte;
      faultByte_ = bytes_ + zero;
    }
  }
  bytes_ += bytes.size();
}

void TextValidity::Finish() {
  if (ended()) return;
  finished_ = true;
  if (reader_ == Reader::kDecoder) {
    // Every usable code page writes 10 as one byte of its own (see
    // CodePageProblem): what comes before it is the cut character, if any.
    // (Qt's UTF-8 decoder may take the 10 into the U+FFFD it puts for them.)
    QString rest = decoder_.decode(QByteArrayView("\n", 1));
    if (rest.endsWith(QLatin1Char('\n'))) rest.chop(1);
    ReadDecoded(rest);
  } else if (due_ > 0) {
    due_ = 0;
    TakeCharacter(QChar::ReplacementCharacter);
  }
  if (carriageReturn_ && valid()) ++column_;
  carriageReturn_ = false;
}

bool TextValidity::TakeCharacter(char32_t code) {
  if (carriageReturn_) {  // 13 10 is one line break; a lone 13 a character of its line
    carriageReturn_ = false;
    if (code != U'\n') ++column_;
  }
  if (code < 0x10000 && IsInvalidTextCharacter(static_cast<char16_t>(code))) {
    found_ = code == QChar::ReplacementCharacter ? Fault::kNotText : Fault::kControlCharacter;
    faultCharacter_ = code;
    faultByte_ = units_;
    return false;
  }
  if (code == U'\r') {
    carriageReturn_ = true;
  } else if (IsLineBreak(code)) {
    ++line_;
    column_ = 1;
  } else {
    ++column_;
  }
  units_ += code >= 0x10000 ? 2 : 1;
  return true;
}

// The characters a decoder gave, one UTF-16 code unit at a time.
void TextValidity::ReadDecoded(QStringView text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t code = text[i].unicode();
    if (carriageReturn_) {
      carriageReturn_ = false;
      if (code != u'\n') ++column_;
    }
    if (IsInvalidTextCharacter(code)) {
      found_ = code == QChar::ReplacementCharacter ? Fault::kNotText : Fault::kControlCharacter;
      faultCharacter_ = code;
      faultByte_ = units_ + i;
      return;
    }
    if (code == u'\r') {
      carriageReturn_ = true;
    } else if (IsLineBreak(code)) {
      ++line_;
      column_ = 1;
    } else if (!QChar::isLowSurrogate(code)) {
      ++column_;
    }
  }
  units_ += text.size();
}

// UTF-8 as Qt's decoder reads it: the well-formed sequences of Unicode,
// U+FFFD from the first byte that breaks one. Like that decoder, it waits
// for a character's last byte before it looks at what the character is (an
// overlong form, a surrogate, past U+10FFFF), so that a text's start that
// ends inside a character passes whenever the decoder lets it pass.
void TextValidity::ReadUtf8(const char* at, const char* const end) {
  while (at != end) {
    if (due_ == 0) {
      const char* const run = PrintableAsciiEnd(at, end);
      TakePlainRun(run - at);
      at = run;
      if (at == end) return;
      const auto lead = static_cast<unsigned char>(*at++);
      if (lead < 0x80) {
        if (!TakeCharacter(lead)) return;
        continue;
      }
      // The length of the character, and its least code point.
      if (lead >= 0xC2 && lead <= 0xDF) {
        due_ = 1;
        partial_ = lead & 0x1Fu;
        least_ = 0x80;
      } else if (lead >= 0xE0 && lead <= 0xEF) {
        due_ = 2;
        partial_ = lead & 0x0Fu;
        least_ = 0x800;
      } else if (lead >= 0xF0 && lead <= 0xF4) {
        due_ = 3;
        partial_ = lead & 0x07u;
        least_ = 0x10000;
      } else {
        TakeCharacter(QChar::ReplacementCharacter);
        return;
      }
      continue;
    }
    const auto next = static_cast<unsigned char>(*at++);
    if ((next & 0xC0) != 0x80) {
      due_ = 0;
      TakeCharacter(QChar::ReplacementCharacter);
      return;
    }
    partial_ = partial_ << 6 | (next & 0x3Fu);
    if (--due_ > 0) continue;
    const bool wellFormed =
        partial_ >= least_ && !QChar::isSurrogate(partial_) && partial_ <= QChar::LastValidCodePoint;
    if (!TakeCharacter(wellFormed ? partial_ : char32_t(QChar::ReplacementCharacter))) return;
  }
}

// A code page of one byte per character: each byte's character from the table.
void TextValidity::ReadSingleBytes(const char* at, const char* const end) {
  const std::array<char16_t, 256>& characters = *characters_;
  while (at != end) {
    if (asciiIsPlain_) {
      const char* const run = PrintableAsciiEnd(at, end);
      TakePlainRun(run - at);
      at = run;
      if (at == end) return;
    }
    if (!TakeCharacter(characters[static_cast<unsigned char>(*at++)])) return;
  }
}
