// The contexts: an operation's state in the caller's object, the
// byte-by-byte path on it, and the choice between the two paths.
#include <cstring>

#include "letter_format.h"
#include "paths.h"

namespace cipher {

// From this many bytes of an operation on, building the table of key states
// (256 schedules, about 1.5 microseconds here) costs less than it saves: the
// crossover was measured at about 180 plain bytes for encryption and 110 for
// decryption.
static constexpr std::uint64_t kEncryptByTableFromBytes = 192;
static constexpr std::uint64_t kDecryptByTableFromPairs = 128;

static constexpr std::uint32_t kA = 0x4E35;

static void Start(KeystreamContext& keystream, const char* key) {
  paths::CutKey(key, keystream.key);
  keystream.key_state = 0;
  keystream.start = 0;  // Sum and Carry are 0 at the start
  keystream.bytes_done = 0;
  keystream.group_bytes = paths::LaneGroupBytes();
  keystream.tables_built = false;
  keystream.records_built = false;
}

// The byte-by-byte path's schedule at the keystream's position. Sum 0 with
// Carry U gives the next step exactly what Sum and Carry with A*Sum + Carry
// = U give it: that sum is all the first step of a byte reads of them.
static CipherState& ScheduleAt(KeystreamContext& keystream) {
  CipherState& schedule = keystream.schedule;
  for (int i = 0; i < kKeyBytes; ++i) schedule.Key[i] = keystream.key[i] ^ keystream.key_state;
  schedule.Sum = 0;
  schedule.Carry = keystream.start;
  schedule.Index = 0;
  return schedule;
}

static void PositionAfter(KeystreamContext& keystream, const CipherState& schedule) {
  keystream.key_state = schedule.Key[0] ^ keystream.key[0];
  keystream.start = static_cast<std::uint16_t>(kA * schedule.Sum + schedule.Carry);
}

static void EnsureTables(KeystreamContext& keystream) {
  if (!keystream.tables_built) {
    paths::BuildTables(keystream);
    keystream.tables_built = true;
  }
}

namespace paths {

static void FoldIntoKey(CipherState& schedule, std::uint8_t plain) {
  for (auto& byte : schedule.Key) byte ^= plain;
}

void EncipherByteByByte(CipherState& schedule, const char* data, std::size_t count, char* letters) {
  for (std::size_t j = 0; j < count; ++j) {
    const auto plain = static_cast<std::uint8_t>(data[j]);
    NextMixWord(schedule);
    const std::uint8_t k = KeystreamByte(schedule);
    FoldIntoKey(schedule, plain);
    letters::Write(static_cast<std::uint8_t>(plain ^ k), letters + 2 * j);
  }
}

void DecipherByteByByte(CipherState& schedule, const char* pairs, std::size_t count, std::uint8_t& high,
                        std::uint8_t& low, char* bytes) {
  for (std::size_t o = 0; o < count; ++o) {
    const std::uint8_t x = letters::ReadPair(pairs + 2 * o, high, low);
    NextMixWord(schedule);
    const auto plain = static_cast<std::uint8_t>(x ^ KeystreamByte(schedule));
    FoldIntoKey(schedule, plain);
    bytes[o] = static_cast<char>(plain);
  }
}

}  // namespace paths

void StartEncrypt(EncryptContext& context, const char* key) { Start(context.keystream, key); }

void StartDecrypt(DecryptContext& context, const char* key) {
  Start(context.keystream, key);
  context.high_nibble = 0;
  context.low_nibble = 0;
  context.has_pending = false;
  context.pending = 0;
}

void EncryptBlockByteByByte(EncryptContext& context, const char* data, std::size_t length, char* letters) {
  KeystreamContext& keystream = context.keystream;
  CipherState& schedule = ScheduleAt(keystream);
  paths::EncipherByteByByte(schedule, data, length, letters);
  PositionAfter(keystream, schedule);
  keystream.bytes_done += length;
}

void EncryptBlockByTable(EncryptContext& context, const char* data, std::size_t length, char* letters) {
  KeystreamContext& keystream = context.keystream;
  EnsureTables(keystream);
  paths::EncipherByTable(keystream, data, length, letters);
  keystream.bytes_done += length;
}

void EncryptBlockByLanes(EncryptContext& context, const char* data, std::size_t length, char* letters) {
  KeystreamContext& keystream = context.keystream;
  EnsureTables(keystream);
  if (!keystream.records_built) {
    paths::BuildRecords(keystream);
    keystream.records_built = true;
  }
  paths::EncipherByLanes(keystream, data, length, letters);
  keystream.bytes_done += length;
}

void EncryptBlock(EncryptContext& context, const char* data, std::size_t length, char* letters) {
  const KeystreamContext& keystream = context.keystream;
  if (keystream.tables_built || keystream.bytes_done + length >= kEncryptByTableFromBytes) {
    EncryptBlockByLanes(context, data, length, letters);
  } else {
    EncryptBlockByteByByte(context, data, length, letters);
  }
}

using Decipher = void (*)(DecryptContext&, const char*, std::size_t, char*);

static void DecipherPairsByteByByte(DecryptContext& context, const char* pairs, std::size_t count, char* bytes) {
  KeystreamContext& keystream = context.keystream;
  CipherState& schedule = ScheduleAt(keystream);
  paths::DecipherByteByByte(schedule, pairs, count, context.high_nibble, context.low_nibble, bytes);
  PositionAfter(keystream, schedule);
  keystream.bytes_done += count;
}

static void DecipherPairsByTable(DecryptContext& context, const char* pairs, std::size_t count, char* bytes) {
  KeystreamContext& keystream = context.keystream;
  EnsureTables(keystream);
  paths::DecipherByTable(keystream, pairs, count, context.high_nibble, context.low_nibble, bytes);
  keystream.bytes_done += count;
}

// Pairs the kept character with the block's first, deciphers the whole pairs
// after it and keeps an unpaired last character for the next block.
static std::size_t DecryptBlockWith(Decipher decipher, DecryptContext& context, const char* characters,
                                    std::size_t length, char* bytes) {
  std::size_t written = 0;
  if (context.has_pending && length > 0) {
    const char pair[2] = {context.pending, characters[0]};
    decipher(context, pair, 1, bytes);
    written = 1;
    context.has_pending = false;
    ++characters;
    --length;
  }
  const std::size_t pairs = length / 2;
  decipher(context, characters, pairs, bytes + written);
  written += pairs;
  if (length % 2 != 0) {
    context.pending = characters[length - 1];
    context.has_pending = true;
  }
  return written;
}

std::size_t DecryptBlockByteByByte(DecryptContext& context, const char* characters, std::size_t length, char* bytes) {
  return DecryptBlockWith(DecipherPairsByteByByte, context, characters, length, bytes);
}

std::size_t DecryptBlockByTable(DecryptContext& context, const char* characters, std::size_t length, char* bytes) {
  return DecryptBlockWith(DecipherPairsByTable, context, characters, length, bytes);
}

std::size_t DecryptBlock(DecryptContext& context, const char* characters, std::size_t length, char* bytes) {
  const KeystreamContext& keystream = context.keystream;
  const std::uint64_t pairs = (length + (context.has_pending ? 1 : 0)) / 2;
  const bool by_table = keystream.tables_built || keystream.bytes_done + pairs >= kDecryptByTableFromPairs;
  return DecryptBlockWith(by_table ? DecipherPairsByTable : DecipherPairsByteByByte, context, characters, length,
                          bytes);
}

// A call through a volatile pointer: the compiler cannot know it is memset,
// so it keeps the writes even into an object whose life ends right after.
static void* (*const volatile kWipe)(void*, int, std::size_t) = std::memset;

void WipeContext(EncryptContext& context) { kWipe(&context, 0, sizeof context); }

void WipeContext(DecryptContext& context) { kWipe(&context, 0, sizeof context); }

}  // namespace cipher
