// The generator: single steps, the five-step schedule and key handling.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "cipher/cipher.h"

namespace {

using cipher::State;

// Mix words of the first `count` bytes of a text of zero bytes under `key`
// (the key never changes then, so this exercises the generator alone).
std::vector<std::uint16_t> MixWords(const char* key, int count) {
  cipher::ResetCipher(key);
  std::vector<std::uint16_t> words;
  for (int i = 0; i < count; ++i) {
    cipher::NextMixWord();
    words.push_back(State.Mix);
  }
  return words;
}

void SetStepState(std::uint16_t word, std::uint16_t sum, std::uint16_t carry, std::uint16_t index) {
  State.Words[index] = word;
  State.Sum = sum;
  State.Carry = carry;
  State.Index = index;
}

TEST(GeneratorStep, ZeroWordInZeroStateBecomesOne) {
  SetStepState(0, 0, 0, 0);
  cipher::GeneratorStep();
  EXPECT_EQ(State.Words[0], 1);
  EXPECT_EQ(State.Sum, 0);
  EXPECT_EQ(State.Carry, 0);
  EXPECT_EQ(State.StepOut, 1);
  EXPECT_EQ(State.Index, 1);
}

// Second step of the first byte under the empty key, worked by hand:
// t = 0 + 1; Carry = 346; Sum = 346 + 20021 = 20367; word = 20021 + 1 = 20022;
// StepOut = 0x4E36 ^ 0x4F8F = 0x01B9.
TEST(GeneratorStep, HandWorkedStep) {
  SetStepState(1, 0, 0, 1);
  cipher::GeneratorStep();
  EXPECT_EQ(State.Carry, 346);
  EXPECT_EQ(State.Sum, 20367);
  EXPECT_EQ(State.Words[1], 20022);
  EXPECT_EQ(State.StepOut, 0x01B9);
  EXPECT_EQ(State.Index, 2);
}

// Products and sums wrap modulo 65536: 346 * 65535 + 20021 * 65535 + 65535
// and 20021 * 65535 + 1 are taken to their low 16 bits.
TEST(GeneratorStep, ArithmeticWraps) {
  SetStepState(0xFFFF, 0xFFFF, 0xFFFF, 0);
  cipher::GeneratorStep();
  EXPECT_EQ(State.Carry, static_cast<std::uint16_t>(346u * 0xFFFF));
  EXPECT_EQ(State.Sum, static_cast<std::uint16_t>(346u * 0xFFFF + 20021u * 0xFFFF + 0xFFFF));
  EXPECT_EQ(State.Words[0], static_cast<std::uint16_t>(20021u * 0xFFFF + 1));
}

TEST(GeneratorStep, IndexEntersOnlyTheSum) {
  std::mt19937 random(20261218);
  for (int trial = 0; trial < 200; ++trial) {
    const auto word = static_cast<std::uint16_t>(random());
    const auto sum = static_cast<std::uint16_t>(random());
    const auto carry = static_cast<std::uint16_t>(random());
    SetStepState(word, sum, carry, 0);
    cipher::GeneratorStep();
    const cipher::CipherState at0 = State;
    SetStepState(word, sum, carry, 1);
    cipher::GeneratorStep();
    EXPECT_EQ(State.Sum, static_cast<std::uint16_t>(at0.Sum + 0x4E35));
    EXPECT_EQ(State.Carry, at0.Carry);
    EXPECT_EQ(State.Words[1], at0.Words[0]);
    EXPECT_EQ(State.StepOut, static_cast<std::uint16_t>(State.Words[1] ^ State.Sum));
  }
}

TEST(NextMixWord, LeavesIndexAtZeroWhateverItWas) {
  for (std::uint16_t before : {0, 3, 4}) {
    cipher::ResetCipher("zebrafinch");
    State.Index = before;
    cipher::NextMixWord();
    EXPECT_EQ(State.Index, 0) << "Index before: " << before;
  }
}

// The first byte under the empty key, worked by hand: all key words are 0,
// so each step starts from the word the step before left.
TEST(NextMixWord, FirstScheduleUnderEmptyKey) {
  struct Step {
    std::uint16_t word, sum, carry, step_out;
  };
  const Step steps[] = {{0x0001, 0x0000, 0x0000, 0x0001},
                        {0x4E36, 0x4F8F, 0x015A, 0x01B9},
                        {0xA52F, 0x5D5B, 0xB4FC, 0xF874},
                        {0x84BC, 0xEEF8, 0x4186, 0x6A44},
                        {0xC2ED, 0xE9CA, 0x6618, 0x2B27}};
  cipher::ResetCipher("");
  cipher::NextMixWord();
  for (int n = 0; n < cipher::kWordCount; ++n) EXPECT_EQ(State.Words[n], steps[n].word) << "word " << n;
  EXPECT_EQ(State.Sum, steps[4].sum);
  EXPECT_EQ(State.Carry, steps[4].carry);
  EXPECT_EQ(State.StepOut, steps[4].step_out);
  EXPECT_EQ(State.Mix, 0x0001 ^ 0x01B9 ^ 0xF874 ^ 0x6A44 ^ 0x2B27);
  EXPECT_EQ(State.Mix, 0xB8AF);
  EXPECT_EQ(cipher::KeystreamByte(), 0xB8 ^ 0xAF);
}

TEST(ResetCipher, LeavesNothingOfAnEarlierOperationBehind) {
  const auto first = MixWords("zebrafinch", 64);
  cipher::EncryptText("another key", "some text that changes the key", 30);
  EXPECT_EQ(MixWords("zebrafinch", 64), first);
}

TEST(ResetCipher, KeyTextRules) {
  struct Case {
    const char* key;
    std::size_t key_length;  // bytes of `key` including inner zeros
    const char* same_as;
  };
  const Case cases[] = {
      {"abc", 3, "abc\0\0\0\0\0\0\0"},      // padded with zero bytes to ten
      {"ab\0cd", 5, "ab"},                  // an inner zero ends the key
      {"zebrafinchXYZ", 13, "zebrafinch"},  // only the first ten bytes count
      {"", 0, "\0\0\0\0\0\0\0\0\0\0"},
  };
  for (const auto& c : cases) {
    cipher::ResetCipher(c.key);
    const cipher::CipherState actual = State;
    std::uint8_t expected[cipher::kKeyBytes] = {};
    std::memcpy(expected, c.same_as, std::min<std::size_t>(std::strlen(c.same_as), cipher::kKeyBytes));
    EXPECT_EQ(std::memcmp(actual.Key, expected, sizeof expected), 0) << "key " << c.key;
    EXPECT_EQ(actual.Sum, 0);
    EXPECT_EQ(actual.Carry, 0);
    EXPECT_EQ(actual.Index, 0);
    EXPECT_EQ(MixWords(c.key, 16), MixWords(c.same_as, 16)) << "key " << c.key;
  }
  EXPECT_EQ(MixWords(nullptr, 16), MixWords("", 16));
}

}  // namespace
