// libFuzzer target for the cipher. The input is a key length (first byte,
// taken modulo 13), that many key bytes, and the data. Checked for any input:
// every path gives the same bytes, in one call or through contexts in blocks;
// encryption gives two letters a..p per byte and decrypts back; decryption of
// any bytes gives length / 2 bytes; a change at one place of a plain text
// never changes the pairs before it.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "cipher/cipher.h"

namespace {

using Operation = void (*)(const char*, const char*, std::int32_t);

std::string Apply(Operation operation, const std::string& key, const std::string& data) {
  operation(key.c_str(), data.data(), static_cast<std::int32_t>(data.size()));
  return cipher::ResultText;
}

void Check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* input, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t key_size = std::min<std::size_t>(input[0] % 13, size - 1);
  const std::string key(reinterpret_cast<const char*>(input + 1), key_size);
  const std::string data(reinterpret_cast<const char*>(input + 1 + key_size), size - 1 - key_size);

  // The data as plain text.
  const std::string letters = Apply(cipher::EncryptText, key, data);
  Check(letters.size() == 2 * data.size());
  for (const char c : letters) Check(c >= 'a' && c <= 'p');
  Check(Apply(cipher::EncryptTextByteByByte, key, data) == letters);
  Check(Apply(cipher::EncryptTextByTable, key, data) == letters);
  Check(Apply(cipher::EncryptTextByLanes, key, data) == letters);
  Check(Apply(cipher::DecryptText, key, letters) == data);
  Check(Apply(cipher::DecryptTextByTable, key, letters) == data);

  // The data as cipher text, well formed or not.
  const std::string plain = Apply(cipher::DecryptText, key, data);
  Check(plain.size() == data.size() / 2);
  Check(Apply(cipher::DecryptTextByteByByte, key, data) == plain);
  Check(Apply(cipher::DecryptTextByTable, key, data) == plain);

  // The same through contexts, in blocks whose sizes the data picks (0 to
  // 31 bytes, each block's size from the byte before it), on every path.
  {
    auto encrypt = std::make_unique<cipher::EncryptContext>();
    auto decrypt = std::make_unique<cipher::DecryptContext>();
    cipher::StartEncrypt(*encrypt, key.c_str());
    cipher::StartDecrypt(*decrypt, key.c_str());
    std::string blocks(2 * data.size(), '\0');
    std::string decrypted(data.size() / 2 + 1, '\0');
    std::size_t written = 0;
    for (std::size_t at = 0, turn = 0; at < data.size(); ++turn) {
      const std::size_t size = std::min<std::size_t>(static_cast<std::uint8_t>(data[at]) % 32, data.size() - at);
      switch (turn % 3) {
        case 0:
          cipher::EncryptBlock(*encrypt, data.data() + at, size, blocks.data() + 2 * at);
          written += cipher::DecryptBlock(*decrypt, data.data() + at, size, decrypted.data() + written);
          break;
        case 1:
          cipher::EncryptBlockByteByByte(*encrypt, data.data() + at, size, blocks.data() + 2 * at);
          written += cipher::DecryptBlockByteByByte(*decrypt, data.data() + at, size, decrypted.data() + written);
          break;
        default:
          cipher::EncryptBlockByLanes(*encrypt, data.data() + at, size, blocks.data() + 2 * at);
          written += cipher::DecryptBlockByTable(*decrypt, data.data() + at, size, decrypted.data() + written);
      }
      at += size;
      if (size == 0) {  // a block of nothing, then one byte so that the split moves on
        cipher::EncryptBlock(*encrypt, data.data() + at, 1, blocks.data() + 2 * at);
        written += cipher::DecryptBlock(*decrypt, data.data() + at, 1, decrypted.data() + written);
        ++at;
      }
    }
    cipher::WipeContext(*encrypt);
    cipher::WipeContext(*decrypt);
    Check(blocks == letters);
    Check(written == plain.size() && decrypted.compare(0, written, plain) == 0);
  }

  // One changed byte, at a place the input picks.
  if (!data.empty()) {
    const std::size_t position = input[0] * 7919u % data.size();
    std::string changed = data;
    changed[position] = static_cast<char>(changed[position] ^ 0x5A);
    const std::string after = Apply(cipher::EncryptText, key, changed);
    Check(after.compare(0, 2 * position, letters, 0, 2 * position) == 0);
    Check(after.compare(2 * position, 2, letters, 2 * position, 2) != 0);
  }
  return 0;
}
