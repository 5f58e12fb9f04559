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

// Results are built from blocks that pass through a buffer small enough to
// stay in the first-level cache, so that each result byte is written once to
// memory: assigning a long result first (as zeros) and then overwriting it
// would write it twice.
static constexpr std::size_t kBufferBytes = 8192;

static void EncryptWith(EncryptPath encrypt, const char* key, const char* data, std::int32_t length) {
  const std::size_t count = letters::PlainBytesOf(length);
  ResultText.clear();
  ResultText.reserve(2 * count);  // keeps the reserved room, or makes the room at once
  EncryptContext context;
  StartEncrypt(context, key);
  alignas(64) char buffer[kBufferBytes];
  for (std::size_t at = 0; at < count; at += kBufferBytes / 2) {
    const std::size_t block = count - at < kBufferBytes / 2 ? count - at : kBufferBytes / 2;
    encrypt(context, data + at, block, buffer);
    ResultText.append(buffer, 2 * block);
  }
  WipeContext(context);
}

static void DecryptWith(DecryptPath decrypt, const char* key, const char* data, std::int32_t length) {
  const std::size_t pairs = letters::PairsOf(length);
  ResultText.clear();
  ResultText.reserve(pairs);
  DecryptContext context;
  StartDecrypt(context, key);
  alignas(64) char buffer[kBufferBytes];
  for (std::size_t at = 0; at < pairs; at += kBufferBytes) {
    const std::size_t block = pairs - at < kBufferBytes ? pairs - at : kBufferBytes;
    ResultText.append(buffer, decrypt(context, data + 2 * at, 2 * block, buffer));
  }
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

void EncryptTextByLanes(const char* key, const char* data, std::int32_t length) {
  EncryptWith(EncryptBlockByLanes, key, data, length);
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
