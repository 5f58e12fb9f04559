#include "hidden_characters.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include "text_position.h"

bool IsJoiner(char32_t c) { return c == 0x200C || c == 0x200D; }

bool IsVariationSelector(char32_t c) {
  return (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF) || (c >= 0x180B && c <= 0x180D) || c == 0x180F;
}

// By the kinds of character that Unicode's variation sequences start with:
// U+FE0E and U+FE0F (text and emoji style) after an emoji; U+FE00 to U+FE0D
// after an ideograph, a mathematical symbol or a letter of the few scripts
// with standardized variants of their own; the ideographic selectors only
// after an ideograph, Mongolian's only after Mongolian. Alone, an ASCII
// digit, # or * looks the same either way.
bool TakesVariationSelector(char32_t base, char32_t selector, char32_t next) {
  if (base == 0 || IsVariationSelector(base)) return false;
  const auto code = static_cast<UChar32>(base);
  UErrorCode status = U_ZERO_ERROR;
  const UScriptCode script = uscript_getScript(code, &status);
  if (U_FAILURE(status)) return false;
  if (selector >= 0x180B && selector <= 0x180F) return script == USCRIPT_MONGOLIAN;
  const bool ideograph = u_hasBinaryProperty(code, UCHAR_IDEOGRAPHIC);
  if (selector >= 0xE0100) return ideograph;
  const bool emojiStyle = selector == 0xFE0E || selector == 0xFE0F;
  const bool emoji = u_hasBinaryProperty(code, UCHAR_EMOJI) || u_hasBinaryProperty(code, UCHAR_EMOJI_PRESENTATION);
  if (base < 0x80) return emojiStyle && emoji && next == 0x20E3;  // '=', '+', '<' are mathematical symbols too
  if (emojiStyle) return emoji;
  return ideograph || u_charType(code) == U_MATH_SYMBOL || script == USCRIPT_MYANMAR || script == USCRIPT_PHAGS_PA ||
         script == USCRIPT_MANICHAEAN || script == USCRIPT_EGYPTIAN_HIEROGLYPHS;
}

// Variation selectors are not among them: emoji, ideographs and Mongolian
// need them (they hide only after other characters, see
// TakesVariationSelector). The joiners are a case of their own.
bool IsHidden(char32_t c) {
  const auto type = static_cast<UCharCategory>(u_charType(static_cast<UChar32>(c)));
  if (type == U_SPACE_SEPARATOR) return c != u' ';
  if (type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR || type == U_FORMAT_CHAR) return true;
  return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_DEFAULT_IGNORABLE_CODE_POINT) && !IsVariationSelector(c);
}

static bool IsBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

// The kind of the hidden character `c`, in the name or in the value.
static HiddenCharacter::Kind KindOf(char32_t c, bool inName) {
  using Kind = HiddenCharacter::Kind;
  if (IsVariationSelector(c) && !inName) return Kind::kStrayVariationSelector;
  const bool space = u_isUWhiteSpace(static_cast<UChar32>(c));
  if (inName) return space ? Kind::kSpaceInName : Kind::kInvisibleInName;
  return space ? Kind::kSpaceInValue : Kind::kInvisibleInValue;
}

// The first character of the name or the value that hides wherever it
// stands; a joiner only in the name, a variation selector only where it
// changes nothing.
static std::optional<HiddenCharacter> FindHiddenInside(QStringView line, qsizetype equals) {
  char32_t previous = 0;
  for (qsizetype i = 0, units = 1; i < line.size(); previous = CodePointAt(line, i, units), i += units) {
    const char32_t c = CodePointAt(line, i, units);
    const bool inName = i < equals;
    if (IsVariationSelector(c)) {
      qsizetype nextUnits = 0;
      const char32_t next = i + units < line.size() ? CodePointAt(line, i + units, nextUnits) : 0;
      if (TakesVariationSelector(previous, c, next)) continue;
    } else if (IsJoiner(c) ? !inName : !IsHidden(c)) {
      continue;
    }
    return HiddenCharacter{KindOf(c, inName), i, c};
  }
  return std::nullopt;
}

// A joiner or the blank braille pattern at the value's first or last
// character. Neither a blank nor an escape can be one of them, so they stand
// where the text after '=' starts and ends, inside the quotes if there are
// any.
static std::optional<HiddenCharacter> FindHiddenAtValueEnds(QStringView line, qsizetype equals) {
  qsizetype first = equals + 1;
  while (first < line.size() && IsBlank(line[first])) ++first;
  qsizetype last = line.size() - 1;
  while (last >= first && IsBlank(line[last])) --last;
  if (first <= last && line[first] == QLatin1Char('"')) {
    ++first;
    --last;
  }
  for (const qsizetype end : {first, last}) {
    if (end < first || end > last) continue;
    const char16_t c = line[end].unicode();
    if (c == kBrailleBlank) return HiddenCharacter{HiddenCharacter::Kind::kBrailleBlankAtValueEnd, end, c};
    if (IsJoiner(c)) return HiddenCharacter{HiddenCharacter::Kind::kJoinerAtValueEnd, end, c};
  }
  return std::nullopt;
}

std::optional<HiddenCharacter> FindHiddenCharacter(QStringView line, qsizetype equals) {
  if (std::optional<HiddenCharacter> inside = FindHiddenInside(line, equals)) return inside;
  return FindHiddenAtValueEnds(line, equals);
}
