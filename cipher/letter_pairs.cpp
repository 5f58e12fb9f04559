// EncryptText and DecryptText: the byte-by-byte path through NextMixWord, and
// the choice between it and the table-driven path.
#include <cstddef>

#include "cipher/cipher.h"
#include "letter_format.h"

namespace cipher {

// Room for the results of the designed limits (2048 plain bytes or 4096
// pairs), reserved once so that such operations never allocate.
static constexpr std::size_t kReservedResultBytes = 4096;

std::string ResultText = [] {
  std::string text;
  text.reserve(kReservedResultBytes);
  return text;
}();

// From this many bytes on, building the table of key states (256 schedules,
// about 1.5 microseconds here) costs less than it saves: the crossover was
// measured at about 180 plain bytes for encryption and 110 for decryption.
static constexpr std::int32_t kEncryptByTableFromBytes = 192;
static constexpr std::int32_t kDecryptByTableFromBytes = 128;

static void FoldIntoKey(std::uint8_t plain) {
  for (auto& byte : State.Key) byte ^= plain;
}

void EncryptTextByteByByte(const char* key, const char* data, std::int32_t length) {
  ResetCipher(key);
  const std::size_t count = letters::PlainBytesOf(length);
  ResultText.assign(2 * count, '\0');  // keeps the reserved room
  for (std::size_t j = 0; j < count; ++j) {
    const auto plain = static_cast<std::uint8_t>(data[j]);
    NextMixWord();
    const std::uint8_t k = KeystreamByte();
    FoldIntoKey(plain);
    letters::Write(static_cast<std::uint8_t>(plain ^ k), &ResultText[2 * j]);
  }
}

void DecryptTextByteByByte(const char* key, const char* data, std::int32_t length) {
  ResetCipher(key);
  const std::size_t pairs = letters::PairsOf(length);
  ResultText.assign(pairs, '\0');
  std::uint8_t hi = 0;
  std::uint8_t lo = 0;
  for (std::size_t o = 0; o < pairs; ++o) {
    const std::uint8_t x = letters::ReadPair(&data[2 * o], hi, lo);
    NextMixWord();
    const auto plain = static_cast<std::uint8_t>(x ^ KeystreamByte());
    FoldIntoKey(plain);
    ResultText[o] = static_cast<char>(plain);
  }
}

void EncryptText(const char* key, const char* data, std::int32_t length) {
  if (length >= kEncryptByTableFromBytes) {
    EncryptTextByTable(key, data, length);
  } else {
    EncryptTextByteByByte(key, data, length);
  }
}

void DecryptText(const char* key, const char* data, std::int32_t length) {
  if (length / 2 >= kDecryptByTableFromBytes) {
    DecryptTextByTable(key, data, length);
  } else {
    DecryptTextByteByByte(key, data, length);
  }
}

}  // namespace cipher
