// Contexts fed block after block give exactly the bytes of one call over the
// whole text, on either path and with the paths mixed.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "cipher/cipher.h"
#include "random_inputs.h"

namespace {

using cipher_test::OneCall;

using EncryptPath = void (*)(cipher::EncryptContext&, const char*, std::size_t, char*);
using DecryptPath = std::size_t (*)(cipher::DecryptContext&, const char*, std::size_t, char*);

struct Paths {
  const char* name;
  EncryptPath encrypt;
  DecryptPath decrypt;
};
const Paths kPaths[] = {
    {"chosen by length", cipher::EncryptBlock, cipher::DecryptBlock},
    {"byte by byte", cipher::EncryptBlockByteByByte, cipher::DecryptBlockByteByByte},
    {"by table", cipher::EncryptBlockByTable, cipher::DecryptBlockByTable},
    {"by lanes (decryption by table)", cipher::EncryptBlockByLanes, cipher::DecryptBlockByTable},
};

class Contexts : public ::testing::Test {
 protected:
  std::string RandomBytes(std::size_t size) { return random_.Bytes(size); }
  // Letters with a fair share of other characters, which keep a nibble.
  std::string RandomCipherText(std::size_t size) { return random_.CipherText(size, 5); }
  std::string RandomKey() { return random_.Key(); }
  // Block sizes that add up to `total`: many of 0 and 1, some odd, some long.
  std::vector<std::size_t> RandomSplit(std::size_t total) {
    std::vector<std::size_t> sizes;
    while (total > 0) {
      const unsigned kind = random_() % 6;
      std::size_t size = kind == 0 ? 0 : kind == 1 ? 1 : kind < 4 ? 1 + random_() % 9 : 1 + random_() % 700;
      size = std::min(size, total);
      sizes.push_back(size);
      total -= size;
    }
    if (random_() % 2) sizes.push_back(0);  // an empty block at the end
    return sizes;
  }
  // Each block on a path picked at random from `paths`.
  std::string EncryptInBlocks(const std::vector<Paths>& paths, const std::string& key, const std::string& plain) {
    auto context = std::make_unique<cipher::EncryptContext>();
    cipher::StartEncrypt(*context, key.c_str());
    std::string letters;
    std::size_t at = 0;
    for (const std::size_t size : RandomSplit(plain.size())) {
      std::string block(2 * size, '\0');
      paths[random_() % paths.size()].encrypt(*context, plain.data() + at, size, block.data());
      letters += block;
      at += size;
    }
    cipher::WipeContext(*context);
    return letters;
  }
  std::string DecryptInBlocks(const std::vector<Paths>& paths, const std::string& key, const std::string& text) {
    auto context = std::make_unique<cipher::DecryptContext>();
    cipher::StartDecrypt(*context, key.c_str());
    std::string plain;
    std::size_t at = 0;
    for (const std::size_t size : RandomSplit(text.size())) {
      std::string block((size + 1) / 2 + 1, '\x5A');  // one byte beyond the room, to see it untouched
      const std::size_t written =
          paths[random_() % paths.size()].decrypt(*context, text.data() + at, size, block.data());
      EXPECT_LE(written, (size + 1) / 2);
      EXPECT_EQ(block[(size + 1) / 2], '\x5A') << "written beyond the room";
      plain.append(block, 0, written);
      at += size;
    }
    cipher::WipeContext(*context);
    return plain;
  }
  void ExpectSameAsOneCall(const std::vector<Paths>& paths, const std::string& description) {
    for (const std::size_t size : {0, 1, 2, 3, 17, 127, 128, 191, 192, 193, 255, 256, 257, 1000, 5003}) {
      const std::string key = RandomKey();
      const std::string plain = RandomBytes(size);
      const std::string letters = OneCall(cipher::EncryptText, key, plain);
      ASSERT_EQ(EncryptInBlocks(paths, key, plain), letters) << description << ", size " << size;
      ASSERT_EQ(DecryptInBlocks(paths, key, letters), plain) << description << ", size " << size;
      const std::string damaged = RandomCipherText(size + random_() % 2);
      ASSERT_EQ(DecryptInBlocks(paths, key, damaged), OneCall(cipher::DecryptText, key, damaged))
          << description << ", cipher text size " << damaged.size();
    }
  }
  cipher_test::RandomInputs random_{20261219};
};

TEST_F(Contexts, BlocksOnEachPathEqualOneCall) {
  for (const Paths& paths : kPaths) ExpectSameAsOneCall({paths}, paths.name);
}

TEST_F(Contexts, PathsMixedFromBlockToBlockEqualOneCall) {
  ExpectSameAsOneCall({std::begin(kPaths), std::end(kPaths)}, "mixed");
}

// A block that starts with a non-letter (or is one) keeps the nibble the
// pair before set, even when that pair was in an earlier block.
TEST_F(Contexts, MalformedCharactersAtBlockStartsKeepTheirNibble) {
  const std::string text = "cdXek!?pq\nmm";
  const std::string whole = OneCall(cipher::DecryptText, "zebrafinch", text);
  for (const Paths& paths : kPaths) {
    for (std::size_t first = 0; first <= text.size(); ++first) {
      for (std::size_t second = first; second <= text.size(); ++second) {
        cipher::DecryptContext context;
        cipher::StartDecrypt(context, "zebrafinch");
        char bytes[16];
        std::size_t written = paths.decrypt(context, text.data(), first, bytes);
        written += paths.decrypt(context, text.data() + first, second - first, bytes + written);
        written += paths.decrypt(context, text.data() + second, text.size() - second, bytes + written);
        EXPECT_EQ(std::string(bytes, written), whole) << paths.name << ", blocks at " << first << " and " << second;
      }
    }
  }
}

// Operations on their own contexts do not disturb each other, nor does the
// program-wide layer disturb them.
TEST_F(Contexts, InterleavedOperationsStayApart) {
  const std::string plain_a = RandomBytes(3000);
  const std::string plain_b = RandomBytes(3000);
  const std::string letters_a = OneCall(cipher::EncryptText, "first key", plain_a);
  const std::string letters_b = OneCall(cipher::EncryptText, "second", plain_b);
  auto a = std::make_unique<cipher::EncryptContext>();
  auto b = std::make_unique<cipher::DecryptContext>();
  cipher::StartEncrypt(*a, "first key");
  cipher::StartDecrypt(*b, "second");
  std::string out_a(letters_a.size(), '\0');
  std::string out_b(plain_b.size(), '\0');
  std::size_t written_b = 0;
  // Blocks of 300 plain bytes beside blocks of 599 characters (odd, so that
  // a character waits for its pair in every other block).
  for (std::size_t at = 0, characters_at = 0; characters_at < letters_b.size(); at += 300, characters_at += 599) {
    if (at < plain_a.size()) cipher::EncryptBlock(*a, plain_a.data() + at, 300, out_a.data() + 2 * at);
    const std::size_t length = std::min<std::size_t>(599, letters_b.size() - characters_at);
    written_b += cipher::DecryptBlock(*b, letters_b.data() + characters_at, length, out_b.data() + written_b);
    cipher::EncryptText("meddler", "between the blocks", 18);
  }
  EXPECT_EQ(out_a, letters_a);
  ASSERT_EQ(written_b, plain_b.size());
  EXPECT_EQ(out_b, plain_b);
}

TEST_F(Contexts, WipeLeavesOnlyZeros) {
  auto encrypt = std::make_unique<cipher::EncryptContext>();
  auto decrypt = std::make_unique<cipher::DecryptContext>();
  const std::string plain = RandomBytes(500);
  std::string letters(1000, '\0');
  cipher::StartEncrypt(*encrypt, "zebrafinch");
  cipher::EncryptBlock(*encrypt, plain.data(), plain.size(), letters.data());
  cipher::StartDecrypt(*decrypt, "zebrafinch");
  std::string bytes(500, '\0');
  cipher::DecryptBlock(*decrypt, letters.data(), 999, bytes.data());  // one character left waiting
  cipher::WipeContext(*encrypt);
  cipher::WipeContext(*decrypt);
  const auto all_zero = [](const auto& object) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&object);
    return std::all_of(bytes, bytes + sizeof object, [](unsigned char byte) { return byte == 0; });
  };
  EXPECT_TRUE(all_zero(*encrypt));
  EXPECT_TRUE(all_zero(*decrypt));
}

}  // namespace
