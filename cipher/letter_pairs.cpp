// EncryptText and DecryptText: the letter-pair format over the generator.
#include <cstddef>

#include "cipher/cipher.h"

namespace cipher {

// Room for the results of the designed limits (2048 plain bytes or 4096
// pairs), reserved once so that such operations never allocate.
static constexpr std::size_t kReservedResultBytes = 4096;

std::string ResultText = [] {
  std::string text;
  text.reserve(kReservedResultBytes);
  return text;
}();

static constexpr char kFirstLetter = 'a';
static constexpr char kLastLetter = 'p';

static void FoldIntoKey(std::uint8_t plain) {
  for (auto& byte : State.Key) byte ^= plain;
}

void EncryptText(const char* key, const char* data, std::int32_t length) {
  ResultText.clear();
  ResetCipher(key);
  if (length <= 0) return;
  const auto count = static_cast<std::size_t>(length);
  ResultText.resize(2 * count);
  for (std::size_t j = 0; j < count; ++j) {
    const auto plain = static_cast<std::uint8_t>(data[j]);
    NextMixWord();
    const std::uint8_t k = KeystreamByte();
    FoldIntoKey(plain);
    const auto x = static_cast<std::uint8_t>(plain ^ k);
    ResultText[2 * j] = static_cast<char>(kFirstLetter + (x >> 4));
    ResultText[2 * j + 1] = static_cast<char>(kFirstLetter + (x & 15));
  }
}

// Sets `nibble` from a cipher letter; any other character leaves it as it is.
static void ReadNibble(char letter, std::uint8_t& nibble) {
  if (letter >= kFirstLetter && letter <= kLastLetter) {
    nibble = static_cast<std::uint8_t>(letter - kFirstLetter);
  }
}

void DecryptText(const char* key, const char* data, std::int32_t length) {
  ResultText.clear();
  ResetCipher(key);
  if (length < 2) return;
  const auto pairs = static_cast<std::size_t>(length) / 2;
  ResultText.resize(pairs);
  // The nibbles carry over from pair to pair: a malformed letter keeps what
  // the previous pair set (for hi that is already shifted out, giving 0).
  std::uint8_t hi = 0;
  std::uint8_t lo = 0;
  for (std::size_t o = 0; o < pairs; ++o) {
    ReadNibble(data[2 * o], hi);
    hi = static_cast<std::uint8_t>(hi << 4);
    ReadNibble(data[2 * o + 1], lo);
    NextMixWord();
    const auto plain = static_cast<std::uint8_t>((hi + lo) ^ KeystreamByte());
    FoldIntoKey(plain);
    ResultText[o] = static_cast<char>(plain);
  }
}

}  // namespace cipher
