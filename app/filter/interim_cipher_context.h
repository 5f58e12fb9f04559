// INTERIM, until the cipher's own contexts land in cipher/cipher.h: the same
// interface over the byte-by-byte path and its one state record, copied in
// and out around each block. Removed when cipher.h declares the contexts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "cipher/cipher.h"

namespace cipher {

// Between calls the whole running state rests here, so contexts can take turns on the one State,
// block by block.
struct EncryptContext {
  CipherState state{};
};

struct DecryptContext {
  CipherState state{};
  // hi and lo outlive a pair and a block, since a character outside 'a' to 'p' falls back on what
  // the pair before left in them.
  std::uint8_t hi = 0;
  std::uint8_t lo = 0;
  bool carrying = false;
  char carried = 0;
};

inline void StartEncrypt(EncryptContext& context, const char* key) {
  ResetCipher(key);
  context.state = State;
}

// Changes every key byte, so the keystream after it depends on all plain bytes so far.
inline void InterimFold(std::uint8_t plain) {
  for (auto& byte : State.Key) byte ^= plain;
}

// `letters` needs room for 2 * length characters; x = 0x3F becomes "dp".
inline void EncryptBlock(EncryptContext& context, const char* data, std::size_t length, char* letters) {
  State = context.state;
  for (std::size_t j = 0; j < length; ++j) {
    const auto plain = static_cast<std::uint8_t>(data[j]);
    NextMixWord();
    const std::uint8_t x = plain ^ KeystreamByte();
    // Folded only after the keystream byte is drawn: DecryptBlock learns the plain byte no
    // earlier, and both must step alike.
    InterimFold(plain);
    letters[2 * j] = static_cast<char>('a' + (x >> 4));
    letters[2 * j + 1] = static_cast<char>('a' + (x & 15));
  }
  context.state = State;
  std::memset(&State, 0, sizeof State);
}

inline void StartDecrypt(DecryptContext& context, const char* key) {
  ResetCipher(key);
  context = DecryptContext();
  context.state = State;
}

// `bytes` needs room for (length + 1) / 2, as a carried letter may complete one more pair.
inline std::size_t DecryptBlock(DecryptContext& context, const char* characters, std::size_t length, char* bytes) {
  State = context.state;
  std::size_t written = 0;
  auto pair = [&](char first, char second) {
    if (first >= 'a' && first <= 'p') context.hi = static_cast<std::uint8_t>(first - 'a');
    // The shift drops the old high half: after "dp" hi is 0x30, so a stray first character then
    // gives 0.
    context.hi = static_cast<std::uint8_t>(context.hi << 4);
    if (second >= 'a' && second <= 'p') context.lo = static_cast<std::uint8_t>(second - 'a');
    const auto x = static_cast<std::uint8_t>(context.hi + context.lo);
    NextMixWord();
    const auto plain = static_cast<std::uint8_t>(x ^ KeystreamByte());
    InterimFold(plain);
    bytes[written++] = static_cast<char>(plain);
  };
  std::size_t i = 0;
  // An empty block leaves the carried letter waiting; "abc" then "d" gives one byte each.
  if (context.carrying && length > 0) {
    pair(context.carried, characters[0]);
    context.carrying = false;
    i = 1;
  }
  for (; i + 1 < length; i += 2) pair(characters[i], characters[i + 1]);
  if (i < length) {
    context.carrying = true;
    context.carried = characters[i];
  }
  context.state = State;
  std::memset(&State, 0, sizeof State);
  return written;
}

// explicit_bzero, because a plain memset of a context about to die may be optimised away.
inline void WipeContext(EncryptContext& context) { explicit_bzero(static_cast<void*>(&context), sizeof context); }
inline void WipeContext(DecryptContext& context) { explicit_bzero(static_cast<void*>(&context), sizeof context); }

}  // namespace cipher
