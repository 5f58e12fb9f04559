// The keystream generator: ResetCipher, GeneratorStep and NextMixWord.
#include "cipher/cipher.h"

namespace cipher {

CipherState State{};

static constexpr std::uint32_t kCarryMultiplier = 0x015A;
static constexpr std::uint32_t kWordMultiplier = 0x4E35;

// Key word n: Key bytes 2n and 2n+1, big-endian.
static std::uint16_t KeyWord(int n) { return static_cast<std::uint16_t>(State.Key[2 * n] << 8 | State.Key[2 * n + 1]); }

void ResetCipher(const char* key) {
  for (auto& byte : State.Key) byte = 0;
  for (int i = 0; key != nullptr && i < kKeyBytes && key[i] != '\0'; ++i) {
    State.Key[i] = static_cast<std::uint8_t>(key[i]);
  }
  State.Sum = 0;
  State.Carry = 0;
  State.Index = 0;
}

void GeneratorStep() {
  // Products are formed in 32 bits and cut to 16 on assignment, which is the
  // wrap-around modulo 65536 that every term of the step calls for.
  const std::uint32_t w = State.Words[State.Index];
  const std::uint32_t q = State.Carry;
  const std::uint32_t t = static_cast<std::uint16_t>(State.Sum + State.Index);
  State.Carry = static_cast<std::uint16_t>(kCarryMultiplier * w);
  State.Sum = static_cast<std::uint16_t>(kCarryMultiplier * w + kWordMultiplier * t + q);
  State.Words[State.Index] = static_cast<std::uint16_t>(kWordMultiplier * w + 1);
  State.StepOut = State.Words[State.Index] ^ State.Sum;
  ++State.Index;
}

void NextMixWord() {
  // Index is 0 on every ordinary call; forcing it keeps the five steps inside
  // Words whatever a caller left there.
  State.Index = 0;
  State.Words[0] = KeyWord(0);
  GeneratorStep();
  State.Mix = State.StepOut;
  for (int n = 1; n < kWordCount; ++n) {
    State.Words[n] = State.Words[n - 1] ^ KeyWord(n);
    GeneratorStep();
    State.Mix ^= State.StepOut;
  }
  State.Index = 0;
}

std::uint8_t KeystreamByte() { return static_cast<std::uint8_t>((State.Mix >> 8) ^ (State.Mix & 0xFF)); }

}  // namespace cipher
