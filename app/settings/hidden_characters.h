// The characters that hide in a setting's name or value: what a person would
// not see there, or would take for an ordinary space, so that the file means
// something other than what it shows.
//
// Hidden, anywhere in one of our settings' lines: a format character (a
// zero-width space, a soft hyphen, a bidirectional override, a tag), another
// character that Unicode says to show as nothing (a Hangul filler), and a
// space that is neither U+0020 nor tab (a no-break space, an ideographic
// space, a line separator). A zero-width joiner or non-joiner may stand
// inside a value, between the letters it joins, but not in a name nor at a
// value's ends, where it joins nothing. A variation selector may stand only
// after a character it changes (an emoji, an ideograph, a mathematical
// symbol, Mongolian; see TakesVariationSelector), which it never does at a
// value's start. The blank braille pattern is a symbol, but shows as an empty
// cell: it may not stand at a value's ends.
#pragma once

#include <QStringView>
#include <optional>

// The blank braille pattern.
inline constexpr char16_t kBrailleBlank = 0x2800;

// U+200C and U+200D.
bool IsJoiner(char32_t c);

// The variation selectors: the standardized ones, the ideographic ones and
// Mongolian's free ones.
bool IsVariationSelector(char32_t c);

// A format character, a default-ignorable character but a variation
// selector, or a space that is neither U+0020 nor tab (see above).
bool IsHidden(char32_t c);

// Whether the variation selector `selector` may change how `base` is shown;
// `next` is the character after the selector (0 for none): of ASCII, only a
// digit, # or * takes a selector, and only in a keycap (U+20E3 after it).
bool TakesVariationSelector(char32_t base, char32_t selector, char32_t next);

// A hidden character found in a setting's line.
struct HiddenCharacter {
  enum class Kind {
    kSpaceInName,             // a space other than U+0020 in the name
    kInvisibleInName,         // a format or ignorable character, or a joiner, in the name
    kSpaceInValue,            // a space other than U+0020 and tab in the value
    kInvisibleInValue,        // a format or ignorable character in the value
    kStrayVariationSelector,  // a variation selector in the value, after a character it does not change
    kBrailleBlankAtValueEnd,  // the blank braille pattern at an end of the value
    kJoinerAtValueEnd,        // a joiner at an end of the value
  };
  Kind kind;
  qsizetype index = 0;  // the UTF-16 code unit of the line where it starts
  char32_t codePoint = 0;
};

// The first hidden character of a setting's line `line`, whose '=' is at the
// code unit `equals`: the name and the value are looked through first, in
// order, then the value's ends (inside its double quotes, if it has them).
// Nothing when the line holds none. A variation selector in the name counts
// as invisible there, whatever it follows.
std::optional<HiddenCharacter> FindHiddenCharacter(QStringView line, qsizetype equals);
