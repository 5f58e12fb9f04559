// EncryptText, DecryptText and their two paths: one context per call, over
// the program-wide ResultText (and State, for the byte-by-byte path).
#include <cstring>

#include "letter_format.h"
#include "paths.h"

namespace cipher {

// Room for the results of the designed limits (2048 plain bytes or 4096
// pairs), reserved once so that such operations never allocate.
static constexpr std::size_t kReservedResultBytes = 4096;

std::string ResultText = [] {
  std::string text;
  text.reserve(kReservedResultBytes);
  return text;
}();

using EncryptPath = void (*)(EncryptContext&, const char*, std::size_t, char*);
using DecryptPath = std::size_t (*)(DecryptContext&, const char*, std::size_t, char*);

static void EncryptWith(EncryptPath encrypt, const char* key, const char* data, std::int32_t length) {
  const std::size_t count = letters::PlainBytesOf(length);
  ResultText.assign(2 * count, '\0');  // keeps the reserved room
  EncryptContext context;
  StartEncrypt(context, key);
  encrypt(context, data, count, ResultText.data());
  WipeContext(context);
}

static void DecryptWith(DecryptPath decrypt, const char* key, const char* data, std::int32_t length) {
  const std::size_t pairs = letters::PairsOf(length);
  ResultText.assign(pairs, '\0');
  DecryptContext context;
  StartDecrypt(context, key);
  decrypt(context, data, 2 * pairs, ResultText.data());
  WipeContext(context);
}

void EncryptText(const char* key, const char* data, std::int32_t length) {
  EncryptWith(EncryptBlock, key, data, length);
}

void DecryptText(const char* key, const char* data, std::int32_t length) {
  DecryptWith(DecryptBlock, key, data, length);
}

void EncryptTextByTable(const char* key, const char* data, std::int32_t length) {
  EncryptWith(EncryptBlockByTable, key, data, length);
}

void DecryptTextByTable(const char* key, const char* data, std::int32_t length) {
  DecryptWith(DecryptBlockByTable, key, data, length);
}

// The byte-by-byte path runs on State itself, which it leaves as the last
// byte left it.
void EncryptTextByteByByte(const char* key, const char* data, std::int32_t length) {
  ResetCipher(key);
  const std::size_t count = letters::PlainBytesOf(length);
  ResultText.assign(2 * count, '\0');
  paths::EncipherByteByByte(State, data, count, ResultText.data());
}

void DecryptTextByteByByte(const char* key, const char* data, std::int32_t length) {
  ResetCipher(key);
  const std::size_t pairs = letters::PairsOf(length);
  ResultText.assign(pairs, '\0');
  std::uint8_t high = 0;
  std::uint8_t low = 0;
  paths::DecipherByteByByte(State, data, pairs, high, low, ResultText.data());
}

void WipeKeyMaterial() {
  // A plain store: State outlives this call and is read again by later
  // operations, so the compiler keeps the writes.
  std::memset(&State, 0, sizeof State);
}

}  // namespace cipher
