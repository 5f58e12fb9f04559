// The cipher-text format shared by both paths of EncryptText and DecryptText:
// a byte as two letters 'a'..'p', high four bits first. Internal to cipher/.
#pragma once

#include <cstddef>
#include <cstdint>

namespace cipher::letters {

inline constexpr char kFirst = 'a';
inline constexpr char kLast = 'p';

// Writes the two letters of `x` to out[0] and out[1].
inline void Write(std::uint8_t x, char* out) {
  out[0] = static_cast<char>(kFirst + (x >> 4));
  out[1] = static_cast<char>(kFirst + (x & 15));
}

// Sets `nibble` from a cipher letter; any other character leaves it as it is.
inline void ReadNibble(char letter, std::uint8_t& nibble) {
  if (letter >= kFirst && letter <= kLast) nibble = static_cast<std::uint8_t>(letter - kFirst);
}

// The byte of the pair at `pair`, with the nibbles carried over from the pair
// before: a malformed letter keeps what that pair set (for hi that value is
// already shifted out, giving 0). Both start at 0 for the first pair.
inline std::uint8_t ReadPair(const char* pair, std::uint8_t& hi, std::uint8_t& lo) {
  ReadNibble(pair[0], hi);
  hi = static_cast<std::uint8_t>(hi << 4);
  ReadNibble(pair[1], lo);
  return static_cast<std::uint8_t>(hi + lo);
}

// How many bytes an operation handles for its `length` argument: every plain
// byte (none for a length of 0 or less), or every whole pair of cipher
// characters (an odd last character is ignored).
inline std::size_t PlainBytesOf(std::int32_t length) { return length > 0 ? static_cast<std::size_t>(length) : 0; }
inline std::size_t PairsOf(std::int32_t length) { return PlainBytesOf(length) / 2; }

}  // namespace cipher::letters
