// The table-driven path of EncryptText and DecryptText.
//
// Within one operation the working key is always the original key with one
// byte s (the XOR of all plain bytes so far) XORed into each of its ten bytes.
// The five words a byte's schedule runs over therefore depend on s alone. So
// does everything the schedule adds to the running sum, because the step
//   Sum' = 0x015A*w + 0x4E35*(Sum + Index) + Carry,   Carry' = 0x015A*w
// is affine in Sum. With A = 0x4E35, B = 0x015A and the words w0..w4 of state
// s, write U = A*Sum + Carry at the start of a byte. Then the sum after step k
// (k = 0..4) is
//   S(k) = A^k * U + h(k),  h(0) = B*w0,  h(k) = A*h(k-1) + B*w(k) + k*A + B*w(k-1),
// step k's output is (A*w(k) + 1) ^ S(k), and the next byte starts from
//   U' = A^5 * U + A*h(4) + B*w4.
// The tables hold h(k), the XOR of the A*w(k) + 1 and A*h(4) + B*w4 for every
// s; a byte then costs four loads indexed by s, five multiply-adds off U
// (independent of each other) and the XORs. Everything is modulo 65536: the
// arithmetic below keeps the low 16 bits right, and only those are used.
#include <cstddef>
#include <cstring>

#include "letter_format.h"
#include "paths.h"

namespace cipher::paths {

static constexpr std::uint32_t kA = 0x4E35;
static constexpr std::uint32_t kB = 0x015A;

static constexpr std::uint32_t PowerOfA(int exponent) {
  std::uint32_t power = 1;
  for (int i = 0; i < exponent; ++i) power = (power * kA) & 0xFFFF;
  return power;
}

static constexpr std::uint32_t kA2 = PowerOfA(2);
static constexpr std::uint32_t kA3 = PowerOfA(3);
static constexpr std::uint32_t kA4 = PowerOfA(4);
static constexpr std::uint32_t kA5 = PowerOfA(5);

// Two 16-bit products of U in one 64-bit multiplication: U times
// (c0 + c1 * 2^32) holds U*c0 and U*c1 in separate 32-bit lanes, since U and
// both constants are below 2^16. A 16-bit offset added to a lane cannot carry
// out of it either ((2^16-1)^2 + 2^16-1 < 2^32). The low 16 bits of each lane
// are the wanted value modulo 65536.
static constexpr std::uint64_t Lanes(std::uint32_t low, std::uint32_t high) { return std::uint64_t{high} << 32 | low; }
static constexpr std::uint64_t kPowers01 = Lanes(1, kA);
static constexpr std::uint64_t kPowers23 = Lanes(kA2, kA3);

// The key states' values, one array per field of KeyStateTables (cipher.h),
// so that a load takes the state itself as its index (scaled by 8 or 2) with
// no address arithmetic on the chain that runs from byte to byte. Three loads
// in one cycle at the same place within their lines cost about 6 cycles more
// here than three at different places, hence the padding between the arrays.
// About 10.5 KB with the lanes path's records, in every context.

void BuildTables(KeystreamContext& keystream) {
  KeyStateTables& tables = keystream.tables;
  // Step k of all 256 states at once, in loops over the states that the
  // compiler runs in vector lanes: half the time of one state after another,
  // which matters to short texts.
  alignas(32) std::uint16_t word[256];                    // w(k)
  alignas(32) std::uint16_t new_words[256];               // XOR of A*w(k) + 1 so far
  alignas(32) std::uint16_t sum_offset[kWordCount][256];  // h(k)
  for (unsigned s = 0; s < 256; ++s) {
    const std::uint32_t key_word = (std::uint32_t{keystream.key[0]} << 8 | keystream.key[1]) ^ (s * 0x0101);
    word[s] = static_cast<std::uint16_t>(key_word);
    sum_offset[0][s] = static_cast<std::uint16_t>(kB * key_word);
    new_words[s] = static_cast<std::uint16_t>(kA * key_word + 1);
  }
  for (int k = 1; k < kWordCount; ++k) {
    const std::uint32_t key_word = std::uint32_t{keystream.key[2 * k]} << 8 | keystream.key[2 * k + 1];
    for (unsigned s = 0; s < 256; ++s) {
      const std::uint32_t previous = word[s];
      const std::uint32_t next = static_cast<std::uint16_t>((kA * previous + 1) ^ key_word ^ (s * 0x0101));
      word[s] = static_cast<std::uint16_t>(next);
      sum_offset[k][s] = static_cast<std::uint16_t>(kA * sum_offset[k - 1][s] + kB * next + k * kA + kB * previous);
      new_words[s] ^= static_cast<std::uint16_t>(kA * next + 1);
    }
  }
  for (unsigned s = 0; s < 256; ++s) {
    tables.offsets01[s] = Lanes(sum_offset[0][s], sum_offset[1][s]);
    tables.offsets23[s] = Lanes(sum_offset[2][s], sum_offset[3][s]);
    tables.offset4_new_words_state[s] = Lanes(sum_offset[4][s], ((new_words[s] >> 8) ^ new_words[s] ^ s) & 0xFF);
    tables.next_start[s] = static_cast<std::uint16_t>(kA * sum_offset[4][s] + kB * word[s]);
  }
}

void BuildRecords(KeystreamContext& keystream) {
  KeyStateTables& tables = keystream.tables;
  for (unsigned s = 0; s < 256; ++s) {
    std::uint16_t* record = tables.records[s];
    record[0] = static_cast<std::uint16_t>(tables.offsets01[s]);
    record[1] = static_cast<std::uint16_t>(tables.offsets01[s] >> 32);
    record[2] = static_cast<std::uint16_t>(tables.offsets23[s]);
    record[3] = static_cast<std::uint16_t>(tables.offsets23[s] >> 32);
    record[4] = static_cast<std::uint16_t>(tables.offset4_new_words_state[s]);
    // The step outputs' word parts, folded, join the fold of the sums
    // unchanged (a fold is linear in XOR); the state comes out again here.
    record[5] = static_cast<std::uint16_t>((tables.offset4_new_words_state[s] >> 32) ^ s);
    record[6] = tables.next_start[s];
    record[7] = 0;
  }
}

// The two letters of every byte, as they lie in memory.
static const auto kLetterPairs = [] {
  struct {
    char pair[256][2];
  } letter_pairs{};
  for (unsigned x = 0; x < 256; ++x) letters::Write(static_cast<std::uint8_t>(x), letter_pairs.pair[x]);
  return letter_pairs;
}();

// The keystream byte of one byte's schedule in key state `state` (0..255),
// XOR the state, XOR the byte `with`, as a value 0..255; the sum carried in
// `start` (U above) moves on to the next byte. Only the low 16 bits of
// `start` count; the bits above are left to run and cut off where U is taken.
//
// Decryption waits for this value, its next state, before the next byte's
// loads can start, so from the loads on it is seven single-cycle operations
// in a row: the add to each product, two XORs of the three words, then two
// folds (upper lane onto lower, high byte onto low), each a shift and an XOR.
// The state comes in with the table. `with` is added into the third word's
// upper lane, whose high byte holds 0 and takes no carry, so that the add
// there is an XOR; ready as soon as the first two words' XOR, the third word
// costs no step. (Left to order an XOR of `with` with the sums, the compiler
// puts it after all the others, one step more.)
static inline std::uint64_t NextMixedKeystreamByte(const KeyStateTables& tables, std::uint64_t state,
                                                   std::uint64_t with, std::uint32_t& start) {
  const std::uint64_t u = start & 0xFFFF;
  const std::uint64_t sums = (u * kPowers01 + tables.offsets01[state]) ^ (u * kPowers23 + tables.offsets23[state]) ^
                             (u * kA4 + tables.offset4_new_words_state[state] + (with << 40));
  start = kA5 * start + tables.next_start[state];
  const std::uint64_t lanes = sums ^ (sums >> 32);
  return (lanes ^ (lanes >> 8)) & 0xFF;
}

void EncipherByTable(KeystreamContext& keystream, const char* data, std::size_t count, char* letters) {
  const KeyStateTables& tables = keystream.tables;
  std::uint32_t start = keystream.start;
  std::uint64_t state = keystream.key_state;
  for (std::size_t j = 0; j < count; ++j) {
    // The state and the next state cancel to the plain byte, which leaves
    // the cipher byte.
    const std::uint64_t next = state ^ static_cast<std::uint8_t>(data[j]);
    std::memcpy(letters + 2 * j, kLetterPairs.pair[NextMixedKeystreamByte(tables, state, next, start)], 2);
    state = next;
  }
  keystream.start = static_cast<std::uint16_t>(start);
  keystream.key_state = static_cast<std::uint8_t>(state);
}

void DecipherByTable(KeystreamContext& keystream, const char* pairs, std::size_t count, std::uint8_t& high,
                     std::uint8_t& low, char* bytes) {
  const KeyStateTables& tables = keystream.tables;
  std::uint32_t start = keystream.start;
  std::uint64_t state = keystream.key_state;
  std::uint8_t hi = high;
  std::uint8_t lo = low;
  for (std::size_t o = 0; o < count; ++o) {
    // The cipher byte XOR the keystream byte is the plain byte, so with the
    // state it gives the next state at once; the plain byte is then the
    // XOR of both states.
    const std::uint8_t x = letters::ReadPair(pairs + 2 * o, hi, lo);
    const std::uint64_t next = NextMixedKeystreamByte(tables, state, x, start);
    bytes[o] = static_cast<char>(next ^ state);
    state = next;
  }
  high = hi;
  low = lo;
  keystream.start = static_cast<std::uint16_t>(start);
  keystream.key_state = static_cast<std::uint8_t>(state);
}

}  // namespace cipher::paths
