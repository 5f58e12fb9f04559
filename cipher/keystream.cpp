// The keystream generator: ResetCipher, GeneratorStep and NextMixWord, on the
// program-wide State or on any state record.
#include "paths.h"

namespace cipher {

CipherState State{};

namespace paths {

static constexpr std::uint32_t kCarryMultiplier = 0x015A;
static constexpr std::uint32_t kWordMultiplier = 0x4E35;

// Key word n: Key bytes 2n and 2n+1, big-endian.
static std::uint16_t KeyWord(const CipherState& state, int n) {
  return static_cast<std::uint16_t>(state.Key[2 * n] << 8 | state.Key[2 * n + 1]);
}

void CutKey(const char* key, std::uint8_t (&cut)[kKeyBytes]) {
  for (auto& byte : cut) byte = 0;
  for (int i = 0; key != nullptr && i < kKeyBytes && key[i] != '\0'; ++i) cut[i] = static_cast<std::uint8_t>(key[i]);
}

void GeneratorStep(CipherState& state) {
  // Products are formed in 32 bits and cut to 16 on assignment, which is the
  // wrap-around modulo 65536 that every term of the step calls for.
  const std::uint32_t w = state.Words[state.Index];
  const std::uint32_t q = state.Carry;
  const std::uint32_t t = static_cast<std::uint16_t>(state.Sum + state.Index);
  state.Carry = static_cast<std::uint16_t>(kCarryMultiplier * w);
  state.Sum = static_cast<std::uint16_t>(kCarryMultiplier * w + kWordMultiplier * t + q);
  state.Words[state.Index] = static_cast<std::uint16_t>(kWordMultiplier * w + 1);
  state.StepOut = state.Words[state.Index] ^ state.Sum;
  ++state.Index;
}

void NextMixWord(CipherState& state) {
  // Index is 0 on every ordinary call; forcing it keeps the five steps inside
  // Words whatever a caller left there.
  state.Index = 0;
  state.Words[0] = KeyWord(state, 0);
  GeneratorStep(state);
  state.Mix = state.StepOut;
  for (int n = 1; n < kWordCount; ++n) {
    state.Words[n] = state.Words[n - 1] ^ KeyWord(state, n);
    GeneratorStep(state);
    state.Mix ^= state.StepOut;
  }
  state.Index = 0;
}

std::uint8_t KeystreamByte(const CipherState& state) {
  return static_cast<std::uint8_t>((state.Mix >> 8) ^ (state.Mix & 0xFF));
}

}  // namespace paths

void ResetCipher(const char* key) {
  paths::CutKey(key, State.Key);
  State.Sum = 0;
  State.Carry = 0;
  State.Index = 0;
}

void GeneratorStep() { paths::GeneratorStep(State); }

void NextMixWord() { paths::NextMixWord(State); }

std::uint8_t KeystreamByte() { return paths::KeystreamByte(State); }

}  // namespace cipher
