// EncryptText and DecryptText: known answers, the letter format, round trips,
// malformed cipher text, key handling and key feedback.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "cipher/cipher.h"
#include "cipher_vectors.h"

namespace {

// The length is passed on its own, so zero bytes in `plain` are enciphered too, while the key goes
// as a C string and ends at its first zero byte. The return value is a copy, which a test needs
// because the next call of either operation overwrites ResultText.
std::string Encrypt(const std::string& key, const std::string& plain) {
  cipher::EncryptText(key.c_str(), plain.data(), static_cast<std::int32_t>(plain.size()));
  return cipher::ResultText;
}

std::string Decrypt(const std::string& key, const std::string& letters) {
  cipher::DecryptText(key.c_str(), letters.data(), static_cast<std::int32_t>(letters.size()));
  return cipher::ResultText;
}

// Each call moves the caller's engine on, so with a fixed seed the order of the calls in a test
// decides its data.
std::string RandomBytes(std::mt19937& random, std::size_t size) {
  std::string bytes(size, '\0');
  for (auto& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

std::string AllByteValues() {
  std::string bytes;
  for (int value = 0; value < 256; ++value) bytes.push_back(static_cast<char>(value));
  return bytes;
}

TEST(LetterPairs, KnownAnswers) {
  for (const auto& vector : ReadCipherVectors(NIBBLECRYPT_TEST_DATA_DIR "/cipher_vectors.txt")) {
    const bool encrypt = vector.operation == CipherVector::Operation::kEncrypt;
    const std::string actual = encrypt ? Encrypt(vector.key, vector.input) : Decrypt(vector.key, vector.input);
    EXPECT_EQ(actual, vector.expected) << "cipher_vectors.txt line " << vector.line;
    // Only an encryption is turned back. Different letters can decrypt to the same bytes, as "Xk"
    // and "ak" do, so a decrypted text need not lead back to its input.
    if (encrypt) {
      EXPECT_EQ(Decrypt(vector.key, actual), vector.input) << "line " << vector.line;
    }
  }
}

TEST(LetterPairs, FormatIsTwoLettersAToPPerByte) {
  std::mt19937 random(1);
  for (std::size_t size : {0, 1, 2, 7, 300}) {
    const std::string letters = Encrypt("zebrafinch", RandomBytes(random, size));
    EXPECT_EQ(letters.size(), 2 * size);
    EXPECT_TRUE(std::all_of(letters.begin(), letters.end(), [](char c) { return c >= 'a' && c <= 'p'; })) << letters;
    // Building a string from c_str() stops at the first zero byte, so equality means that C code
    // reads the whole result.
    EXPECT_EQ(std::string(cipher::ResultText.c_str()), letters) << "no zero byte before the end";
  }
}

TEST(LetterPairs, RoundTrips) {
  std::mt19937 random(2);
  const std::string texts[] = {
      "",
      "M",
      "Memo1\r\nline two\r\n\r\nlast",
      AllByteValues(),
      std::string(5000, 'A'),      // beyond the 2048 bytes of the original buffer
      RandomBytes(random, 70000),  // and far beyond
      std::string("\0\0x\0", 4),
  };
  // The keys cover the empty one, bytes from 0x80 up, which are negative where char is signed, and
  // thirteen bytes, of which ten count.
  const std::string keys[] = {"", "zebrafinch", "k", "\x80\xFF\x01", "zebrafinchXYZ"};
  for (const auto& key : keys) {
    for (const auto& text : texts) {
      const std::string letters = Encrypt(key, text);
      // The second call starts from whatever state the first one left, so equal letters show that
      // nothing carries over.
      EXPECT_EQ(Encrypt(key, text), letters) << "same input, same letters";
      ASSERT_EQ(Decrypt(key, letters), text) << "key size " << key.size() << ", text size " << text.size();
    }
  }
}

// The keys differ in one bit of their tenth byte, 'h' (0x68) against 'H' (0x48), so the last byte
// that counts must matter.
TEST(LetterPairs, WrongKeyGivesOtherBytes) {
  const std::string text = "a secret of some length";
  EXPECT_NE(Decrypt("zebrafincH", Encrypt("zebrafinch", text)), text);
}

// A caller that needs the whole plain text has to go by size(): the five bytes here look like "ab"
// through c_str().
TEST(LetterPairs, DecryptedZeroByteStaysInTheResult) {
  const std::string text("ab\0cd", 5);
  Decrypt("zebrafinch", Encrypt("zebrafinch", text));
  EXPECT_EQ(cipher::ResultText.size(), 5u);
  EXPECT_STREQ(cipher::ResultText.c_str(), "ab");
}

TEST(LetterPairs, NonPositiveLengthsGiveAnEmptyResult) {
  // The smallest 32-bit value is written as a difference because 2147483648 does not fit an int,
  // and the braces need one common type.
  for (std::int32_t length : {0, -1, -2147483647 - 1}) {
    cipher::EncryptText("zebrafinch", "xxxx", length);
    EXPECT_TRUE(cipher::ResultText.empty()) << length;
    cipher::DecryptText("zebrafinch", "abcd", length);
    EXPECT_TRUE(cipher::ResultText.empty()) << length;
  }
  cipher::DecryptText("zebrafinch", "a", 1);
  EXPECT_TRUE(cipher::ResultText.empty());
}

TEST(LetterPairs, OddLastCharacterIsIgnored) {
  const std::string letters = Encrypt("zebrafinch", "pairs");
  const std::string plain = Decrypt("zebrafinch", letters);
  for (char last : {'a', 'p', 'z', '\n'}) EXPECT_EQ(Decrypt("zebrafinch", letters + last), plain) << last;
}

// A character outside a..p leaves its nibble as the pair before set it: in the
// high place that value is shifted out (high bits 0), in the low place it is
// the previous low nibble; before any pair both nibbles are 0.
TEST(LetterPairs, MalformedLettersKeepTheirNibble) {
  struct Case {
    const char* malformed;
    const char* same_as;
  };
  // For "cd!?" the first pair leaves the low nibble of 'd'. Then '!' gives a high nibble of 0,
  // which is 'a', and '?' keeps 'd', so the text equals "cdad". Characters are not skipped: the
  // line break in "\r\nkd" takes up a pair of its own.
  const Case cases[] = {
      {"Xk", "ak"},     {"kX", "ka"},      {"XY", "aa"},       {"cdXe", "cdae"}, {"cdeX", "cded"}, {"cd!?", "cdad"},
      {"pp Z", "ppap"}, {"cdq\n", "cdad"}, {"\r\nkd", "aakd"}, {"MEMO", "aaaa"}, {"c1e2", "caea"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Decrypt("zebrafinch", c.malformed), Decrypt("zebrafinch", c.same_as)) << c.malformed;
  }
}

TEST(LetterPairs, DamagedPairSparesTheBytesBeforeIt) {
  const std::string text = "The quick brown fox jumps over the lazy dog";
  std::string letters = Encrypt("zebrafinch", text);
  // Index 20 / 2 is pair 10. An 'a' becomes 'b' and any other letter becomes 'a', so the letter
  // surely changes and stays within a..p.
  letters[20] = letters[20] == 'a' ? 'b' : 'a';  // pair 10, high nibble
  const std::string damaged = Decrypt("zebrafinch", letters);
  EXPECT_EQ(damaged.substr(0, 10), text.substr(0, 10));
  EXPECT_NE(damaged[10], text[10]);
  // The wrong byte 10 feeds into the key for what follows. The rest is compared as a whole, since
  // a single later byte could still match by chance.
  EXPECT_NE(damaged.substr(11), text.substr(11));
}

TEST(LetterPairs, KeyFeedback) {
  // The same byte at different places is enciphered differently.
  const std::string letters = Encrypt("zebrafinch", std::string(64, 'e'));
  int distinct_pairs = 0;
  // This counts which of the 63 later pairs differ from the first one, not from each other. A few
  // chance matches are allowed for by the bound of 50.
  for (std::size_t j = 2; j < letters.size(); j += 2) distinct_pairs += letters.compare(j, 2, letters, 0, 2) != 0;
  EXPECT_GT(distinct_pairs, 50);

  // A change at one place never touches the pairs before it, changes its own
  // and, as a rule, those after it.
  std::mt19937 random(3);
  const std::string text = RandomBytes(random, 200);
  const std::string original = Encrypt("zebrafinch", text);
  for (std::size_t position : {0, 1, 99, 198, 199}) {
    std::string changed = text;
    // The mask lies in 1..255 and is never 0, so the byte always changes.
    changed[position] = static_cast<char>(changed[position] ^ (1 + random() % 255));
    const std::string after = Encrypt("zebrafinch", changed);
    EXPECT_EQ(after.substr(0, 2 * position), original.substr(0, 2 * position)) << position;
    EXPECT_NE(after.substr(2 * position, 2), original.substr(2 * position, 2)) << position;
    // At least two bytes must follow. After position 198 there is only one, whose pair could stay
    // the same by chance.
    if (position + 2 < text.size()) {
      EXPECT_NE(after.substr(2 * position + 2), original.substr(2 * position + 2)) << position;
    }
  }
}

TEST(LetterPairs, KeyIsZeroPaddedAndCutToTenBytes) {
  const std::string text = "padding and cutting";
  const char padded[] = "abc\0\0\0\0\0\0\0";
  cipher::EncryptText(padded, text.data(), static_cast<std::int32_t>(text.size()));
  EXPECT_EQ(cipher::ResultText, Encrypt("abc", text));
  EXPECT_EQ(Encrypt("zebrafinch and more", text), Encrypt("zebrafinch", text));
  // The nine-byte key has a zero byte where the other has 'h', so the two must not be taken as
  // equal.
  EXPECT_NE(Encrypt("zebrafinc", text), Encrypt("zebrafinch", text));
}

// Within the original limits (2048 plain bytes, 4096 pairs) the result fits the
// room reserved at start-up: no allocation, and it stays zero-terminated.
TEST(LetterPairs, ResultsWithinTheLimitsUseTheReservedRoom) {
  std::mt19937 random(4);
  const std::string plain = RandomBytes(random, 2048);
  // 8193 characters are 4096 whole pairs and one left over. Random bytes will do, because a pair
  // gives one byte whether or not its characters are letters.
  const std::string letters = RandomBytes(random, 8193);
  cipher::ResultText.clear();
  // The address is taken after clear() and before both calls. A result that needed a larger buffer
  // would move, and the pointer comparisons below would fail.
  const char* room = cipher::ResultText.data();
  ASSERT_GE(cipher::ResultText.capacity(), 4096u);

  cipher::EncryptText("zebrafinch", plain.data(), 2048);
  EXPECT_EQ(cipher::ResultText.size(), 4096u);
  EXPECT_EQ(cipher::ResultText.data(), room);
  EXPECT_EQ(cipher::ResultText.c_str()[4096], '\0');

  cipher::DecryptText("zebrafinch", letters.data(), 8193);
  EXPECT_EQ(cipher::ResultText.size(), 4096u);
  EXPECT_EQ(cipher::ResultText.data(), room);
  EXPECT_EQ(cipher::ResultText.c_str()[4096], '\0');
}

}  // namespace
