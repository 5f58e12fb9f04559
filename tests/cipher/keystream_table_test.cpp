// The table-driven and lanes paths give exactly the bytes of the byte-by-byte
// path.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "cipher/cipher.h"
#include "random_inputs.h"

namespace {

using cipher_test::OneCall;

class KeystreamTable : public ::testing::Test {
 protected:
  std::string RandomBytes(std::size_t size) { return random_.Bytes(size); }
  // Mostly letters a..p with some other characters, as damaged cipher text.
  std::string RandomCipherText(std::size_t size) { return random_.CipherText(size, 8); }
  std::string RandomKey() { return random_.Key(); }
  void ExpectSameBytes(const std::string& key, const std::string& plain, const std::string& cipher_text) {
    const std::string letters = OneCall(cipher::EncryptTextByteByByte, key, plain);
    ASSERT_EQ(OneCall(cipher::EncryptTextByTable, key, plain), letters) << "plain size " << plain.size();
    ASSERT_EQ(OneCall(cipher::EncryptTextByLanes, key, plain), letters) << "plain size " << plain.size();
    ASSERT_EQ(OneCall(cipher::DecryptTextByTable, key, letters), plain) << "plain size " << plain.size();
    ASSERT_EQ(OneCall(cipher::DecryptTextByTable, key, cipher_text),
              OneCall(cipher::DecryptTextByteByByte, key, cipher_text))
        << "cipher text size " << cipher_text.size();
  }
  cipher_test::RandomInputs random_{20261218};
};

TEST_F(KeystreamTable, EqualsByteByByteAtEveryShortLength) {
  for (std::size_t size = 0; size <= 300; ++size) {
    const std::string key = RandomKey();
    ExpectSameBytes(key, RandomBytes(size), RandomCipherText(size + random_() % 2));
  }
}

TEST_F(KeystreamTable, EqualsByteByByteOnLongTexts) {
  // Past the 2048 bytes of the original buffer, and up to megabytes; odd
  // cipher-text lengths too.
  const std::size_t sizes[] = {2049 + random_() % 70000, 65536, (1u << 20) + random_() % (2u << 20)};
  for (const std::size_t size : sizes) {
    ExpectSameBytes(RandomKey(), RandomBytes(size), RandomCipherText(2 * size + random_() % 2));
  }
}

TEST_F(KeystreamTable, EqualsByteByByteOnTextsThatVisitFewStates) {
  // Runs of one byte keep the key state switching between two values; zero
  // bytes keep it fixed.
  ExpectSameBytes("zebrafinch", std::string(5000, 'x'), std::string(9999, 'a'));
  ExpectSameBytes("", std::string(5000, '\0'), std::string(10000, 'p'));
}

// The lanes path with groups of `group_bytes` (16, 8 or 0), or the largest
// the processor runs when that is less.
std::string EncryptByLanes(const std::string& key, const std::string& plain, std::uint8_t group_bytes) {
  auto context = std::make_unique<cipher::EncryptContext>();
  cipher::StartEncrypt(*context, key.c_str());
  context->keystream.group_bytes = std::min(context->keystream.group_bytes, group_bytes);
  std::string letters(2 * plain.size(), '\0');
  cipher::EncryptBlockByLanes(*context, plain.data(), plain.size(), letters.data());
  cipher::WipeContext(*context);
  return letters;
}

// Every group width, lengths on both sides of every multiple of the groups,
// random keys, and texts whose bytes keep the key state few or many.
TEST_F(KeystreamTable, LanesEqualByteByByteAroundEveryGroupBoundary) {
  for (const std::uint8_t group_bytes : {16, 8, 0}) {
    for (int trial = 0; trial < 400; ++trial) {
      const std::size_t boundary = 8 * (random_() % 80);
      const std::size_t size = boundary == 0 ? random_() % 2 : boundary - 1 + random_() % 3;
      const std::string key = RandomKey();
      std::string plain = RandomBytes(size);
      if (trial % 4 == 0) {
        for (auto& byte : plain) byte = static_cast<char>(random_() % 3);  // few key states
      }
      ASSERT_EQ(EncryptByLanes(key, plain, group_bytes), OneCall(cipher::EncryptTextByteByByte, key, plain))
          << "groups of " << int{group_bytes} << ", plain size " << plain.size() << ", trial " << trial;
    }
  }
}

TEST_F(KeystreamTable, LanesOfEveryWidthEqualByteByByteOnLongTexts) {
  const std::string key = RandomKey();
  const std::string plain = RandomBytes((1u << 20) + 13);
  const std::string letters = OneCall(cipher::EncryptTextByteByByte, key, plain);
  for (const std::uint8_t group_bytes : {16, 8}) {
    ASSERT_EQ(EncryptByLanes(key, plain, group_bytes), letters) << "groups of " << int{group_bytes};
  }
}

TEST_F(KeystreamTable, LengthPicksAPathWithoutChangingTheResult) {
  for (std::size_t size = 100; size <= 300; size += 1) {
    const std::string key = RandomKey();
    const std::string plain = RandomBytes(size);
    const std::string letters = OneCall(cipher::EncryptText, key, plain);
    EXPECT_EQ(letters, OneCall(cipher::EncryptTextByteByByte, key, plain));
    EXPECT_EQ(OneCall(cipher::DecryptText, key, letters), plain);
    const std::string damaged = RandomCipherText(size);
    EXPECT_EQ(OneCall(cipher::DecryptText, key, damaged), OneCall(cipher::DecryptTextByteByByte, key, damaged));
  }
}

TEST_F(KeystreamTable, NonPositiveLengthsGiveAnEmptyResult) {
  for (std::int32_t length : {0, 1, -1, -2147483647 - 1}) {
    cipher::DecryptTextByTable("zebrafinch", "abcd", length);
    EXPECT_TRUE(cipher::ResultText.empty()) << length;
    if (length < 1) {
      cipher::EncryptTextByTable("zebrafinch", "abcd", length);
      EXPECT_TRUE(cipher::ResultText.empty()) << length;
      cipher::EncryptTextByLanes("zebrafinch", "abcd", length);
      EXPECT_TRUE(cipher::ResultText.empty()) << length;
    }
  }
}

}  // namespace
