// Inputs for the cipher's tests: plain bytes, keys and damaged cipher text,
// all drawn from one seeded engine, so that a failing case comes back at the
// next run; and the result of one call over the whole text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

#include "cipher/cipher.h"

namespace cipher_test {

using WholeTextOperation = void (*)(const char* key, const char* data, std::int32_t length);

// What `operation` (EncryptText, DecryptText or one of their paths) leaves in
// ResultText for `data` under `key`.
inline std::string OneCall(WholeTextOperation operation, const std::string& key, const std::string& data) {
  operation(key.c_str(), data.data(), static_cast<std::int32_t>(data.size()));
  return cipher::ResultText;
}

class RandomInputs {
 public:
  explicit RandomInputs(std::uint32_t seed) : engine_(seed) {}

  // The engine's next number, for choices of a test's own.
  std::uint32_t operator()() { return engine_(); }

  std::string Bytes(std::size_t size) {
    std::string bytes(size, '\0');
    for (auto& byte : bytes) byte = static_cast<char>(engine_());
    return bytes;
  }
  // Letters a..p with, on average, one character in `otherEvery` something
  // else, as damaged cipher text: such a character keeps its nibble.
  std::string CipherText(std::size_t size, unsigned otherEvery) {
    std::string text(size, '\0');
    for (auto& c : text)
      c = engine_() % otherEvery == 0 ? static_cast<char>(engine_()) : static_cast<char>('a' + engine_() % 16);
    return text;
  }
  // 0 to 12 bytes, none of them zero (a zero would end the key text), so
  // that keys beyond ten bytes are cut.
  std::string Key() {
    std::string key(engine_() % 13, '\0');
    for (auto& byte : key) byte = static_cast<char>(1 + engine_() % 255);
    return key;
  }

 private:
  std::mt19937 engine_;
};

}  // namespace cipher_test
