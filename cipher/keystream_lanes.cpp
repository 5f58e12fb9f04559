// The lanes path of encryption: eight (or sixteen) bytes at a time, one in
// each 16-bit lane of a vector register.
//
// The table path (keystream_table.cpp) reduces one byte j to its key state
// s(j) and the value U(j) = A*Sum + Carry at its start:
//   S(j, k) = A^k * U(j) + h(k, s(j))                    the sum after step k,
//   keystream byte = fold(N(s(j)) ^ S(j,0) ^ ... ^ S(j,4)),  N = XOR of A*w(k) + 1,
//   U(j+1) = A^5 * U(j) + c(s(j)),                        c = A*h(4) + B*w4,
// where fold(x) is x's high byte XOR its low byte, all modulo 65536. Two
// chains link byte to byte: the key state and U.
//
// Encryption knows every plain byte in advance, and s(j) is the key state
// before byte j, s(0) XOR the plain bytes before it: for a group of eight
// bytes at j, a prefix XOR of their 64-bit word (three shifts and XORs) gives
// all eight states at once.
//
// U's step is affine with the same factor A^5 at every byte, so the steps
// compose: from U(j),
//   U(j+i) = A^(5i) * U(j) + E(i),  E(0) = 0,  E(i) = A^5 * E(i-1) + c(s(j+i-1)),
// that is E(i) = sum over m < i of A^(5(i-1-m)) * c(s(j+m)). E is a prefix sum
// with a constant factor, which a vector computes in three steps of shift,
// multiply and add: with x(i) = c(s(j+i-1)) (x(0) = 0),
//   x(i) += A^5 * x(i-1),  then x(i) += A^10 * x(i-2),  then x(i) += A^20 * x(i-4)
// leaves x(i) = sum over m of A^(5m) * x(i-m) = E(i) (a term whose index
// would fall below 0 is 0). The next group starts from
//   U(j+8) = A^40 * U(j) + E(8),  E(8) = A^5 * E(7) + c(s(j+7)),
// so the chain from group to group is one multiply-add; everything else of a
// group is off it.
//
// Each state's values lie in one 16-byte record (KeyStateTables::records):
// h(0..4), fold(N), c and 0. N enters folded: a fold is linear in XOR, and
// fold(N) is below 256, so fold(X ^ fold(N)) = fold(X) ^ fold(N) = fold(X ^ N).
// A group loads its eight records and transposes them (8 x 8 words) into one
// vector per value; then five multiply-adds give the sums,
// XORs and one fold the keystream bytes, and the letters of the cipher bytes
// come from shifts and masks (a + high nibble, a + low nibble, in that order
// in memory). Bytes after the last whole group take the table path. Where the
// processor has AVX2 (asked at run time), groups of sixteen bytes run in the
// two halves of a 256-bit register: each half does the above for its eight
// bytes, and the upper half's start comes from the lower's E(8); there the
// states of a run of groups are worked out first, in a loop of their own.
// The arithmetic is the same on every path, so the bytes are too; the tests
// hold every group width to the byte-by-byte path.
#include <cstring>

#include "paths.h"

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace cipher::paths {

#if defined(__SSE2__)

static constexpr std::uint32_t kA = 0x4E35;

static constexpr std::uint16_t PowerOfA(int exponent) {
  std::uint32_t power = 1;
  for (int i = 0; i < exponent; ++i) power = (power * kA) & 0xFFFF;
  return static_cast<std::uint16_t>(power);
}

static constexpr std::uint64_t kEveryByte = 0x0101010101010101;

// The eight key states of a group, one per byte of the result: `state` is
// s(j) in every byte, `plain` the group's eight plain bytes (byte i at bits
// 8i). `state` moves on to s(j+8).
static inline std::uint64_t GroupStates(std::uint64_t plain, std::uint64_t& state) {
  std::uint64_t prefix = plain ^ (plain << 8);  // byte i: XOR of plain bytes 0..i
  prefix ^= prefix << 16;
  prefix ^= prefix << 32;
  const std::uint64_t states = state ^ (prefix << 8);
  state ^= (prefix >> 56) * kEveryByte;
  return states;
}

static inline __m128i Splat(std::uint16_t value) { return _mm_set1_epi16(static_cast<short>(value)); }

// The eight words of the records as eight vectors of eight lanes.
struct Transposed {
  __m128i h0, h1, h2, h3, h4, new_words, next;
};

static inline Transposed Transpose(__m128i r0, __m128i r1, __m128i r2, __m128i r3, __m128i r4, __m128i r5, __m128i r6,
                                   __m128i r7) {
  const __m128i t0 = _mm_unpacklo_epi16(r0, r1), t1 = _mm_unpackhi_epi16(r0, r1);
  const __m128i t2 = _mm_unpacklo_epi16(r2, r3), t3 = _mm_unpackhi_epi16(r2, r3);
  const __m128i t4 = _mm_unpacklo_epi16(r4, r5), t5 = _mm_unpackhi_epi16(r4, r5);
  const __m128i t6 = _mm_unpacklo_epi16(r6, r7), t7 = _mm_unpackhi_epi16(r6, r7);
  const __m128i u0 = _mm_unpacklo_epi32(t0, t2), u1 = _mm_unpackhi_epi32(t0, t2);
  const __m128i u2 = _mm_unpacklo_epi32(t1, t3), u3 = _mm_unpackhi_epi32(t1, t3);
  const __m128i u4 = _mm_unpacklo_epi32(t4, t6), u5 = _mm_unpackhi_epi32(t4, t6);
  const __m128i u6 = _mm_unpacklo_epi32(t5, t7), u7 = _mm_unpackhi_epi32(t5, t7);
  return {_mm_unpacklo_epi64(u0, u4), _mm_unpackhi_epi64(u0, u4), _mm_unpacklo_epi64(u1, u5),
          _mm_unpackhi_epi64(u1, u5), _mm_unpacklo_epi64(u2, u6), _mm_unpackhi_epi64(u2, u6),
          _mm_unpacklo_epi64(u3, u7)};
}

static inline const __m128i* Record(const KeyStateTables& tables, std::uint64_t states, int i) {
  return reinterpret_cast<const __m128i*>(tables.records[(states >> (8 * i)) & 0xFF]);
}

static void EncipherGroupsSse2(KeystreamContext& keystream, const char* data, std::size_t groups, char* letters) {
  const KeyStateTables& tables = keystream.tables;
  const __m128i a1 = Splat(PowerOfA(1)), a2 = Splat(PowerOfA(2)), a3 = Splat(PowerOfA(3)), a4 = Splat(PowerOfA(4));
  const __m128i a5 = Splat(PowerOfA(5)), a10 = Splat(PowerOfA(10)), a20 = Splat(PowerOfA(20));
  const __m128i a40 = Splat(PowerOfA(40));
  const __m128i lane_powers = _mm_setr_epi16(1, static_cast<short>(PowerOfA(5)), static_cast<short>(PowerOfA(10)),
                                             static_cast<short>(PowerOfA(15)), static_cast<short>(PowerOfA(20)),
                                             static_cast<short>(PowerOfA(25)), static_cast<short>(PowerOfA(30)),
                                             static_cast<short>(PowerOfA(35)));
  const __m128i high_nibbles = Splat(0x00F0), low_nibbles = Splat(0x000F), letter_a = Splat(0x6161);
  __m128i start = Splat(keystream.start);  // U(j) in every lane
  std::uint64_t state = keystream.key_state * kEveryByte;
  for (std::size_t g = 0; g < groups; ++g) {
    std::uint64_t plain;
    std::memcpy(&plain, data + 8 * g, 8);
    const std::uint64_t states = GroupStates(plain, state);
    const Transposed r =
        Transpose(_mm_load_si128(Record(tables, states, 0)), _mm_load_si128(Record(tables, states, 1)),
                  _mm_load_si128(Record(tables, states, 2)), _mm_load_si128(Record(tables, states, 3)),
                  _mm_load_si128(Record(tables, states, 4)), _mm_load_si128(Record(tables, states, 5)),
                  _mm_load_si128(Record(tables, states, 6)), _mm_load_si128(Record(tables, states, 7)));
    __m128i e = _mm_slli_si128(r.next, 2);
    e = _mm_add_epi16(e, _mm_mullo_epi16(_mm_slli_si128(e, 2), a5));
    e = _mm_add_epi16(e, _mm_mullo_epi16(_mm_slli_si128(e, 4), a10));
    e = _mm_add_epi16(e, _mm_mullo_epi16(_mm_slli_si128(e, 8), a20));
    const __m128i u = _mm_add_epi16(_mm_mullo_epi16(start, lane_powers), e);
    __m128i e8 = _mm_add_epi16(_mm_mullo_epi16(e, a5), r.next);  // lane i: E(i+1)
    e8 = _mm_shufflehi_epi16(e8, 0xFF);
    e8 = _mm_unpackhi_epi64(e8, e8);
    start = _mm_add_epi16(_mm_mullo_epi16(start, a40), e8);
    __m128i mix = _mm_xor_si128(_mm_add_epi16(u, r.h0), r.new_words);
    mix = _mm_xor_si128(mix, _mm_add_epi16(_mm_mullo_epi16(u, a1), r.h1));
    mix = _mm_xor_si128(mix, _mm_add_epi16(_mm_mullo_epi16(u, a2), r.h2));
    mix = _mm_xor_si128(mix, _mm_add_epi16(_mm_mullo_epi16(u, a3), r.h3));
    mix = _mm_xor_si128(mix, _mm_add_epi16(_mm_mullo_epi16(u, a4), r.h4));
    const __m128i plain_words =
        _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(data + 8 * g)), _mm_setzero_si128());
    // The keystream byte is in each lane's low byte; the high byte is left
    // out by the masks.
    const __m128i cipher = _mm_xor_si128(_mm_xor_si128(mix, _mm_srli_epi16(mix, 8)), plain_words);
    const __m128i high = _mm_srli_epi16(_mm_and_si128(cipher, high_nibbles), 4);
    const __m128i low = _mm_slli_epi16(_mm_and_si128(cipher, low_nibbles), 8);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(letters + 16 * g), _mm_add_epi16(_mm_or_si128(high, low), letter_a));
  }
  keystream.start = static_cast<std::uint16_t>(_mm_cvtsi128_si32(start));
  keystream.key_state = static_cast<std::uint8_t>(state);
}

#if defined(__x86_64__) && defined(__GNUC__)
#define NIBBLECRYPT_AVX2_LANES 1

#define AVX2 __attribute__((target("avx2")))

AVX2 static inline __m256i Splat256(std::uint16_t value) { return _mm256_set1_epi16(static_cast<short>(value)); }

// Records i and 8 + i of a group, from the byte offsets of its sixteen
// states' records.
AVX2 static inline __m256i Records(const char* records, const std::uint16_t* offsets, int i) {
  return _mm256_inserti128_si256(
      _mm256_castsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(records + offsets[i]))),
      _mm_load_si128(reinterpret_cast<const __m128i*>(records + offsets[8 + i])), 1);
}

// The constants of the sixteen-byte groups, as words in memory: the loop
// needs more of them than there are registers, and a vector operand read
// from memory costs nothing on the way, where a constant made again in a
// register (as the compiler otherwise does) costs a shuffle each time.
struct alignas(32) Avx2Constants {
  std::uint16_t a1[16], a2[16], a3[16], a4[16], a5[16], a10[16], a20[16], a40[16], a80[16];
  std::uint16_t lane_powers[16];   // A^(5i) in lane i of each half
  std::uint16_t start_powers[16];  // A^(5i) in lane i of the lower half, A^(40+5i) in the upper
  std::uint16_t last_word[16];     // bytes 14 and 15 of each half, for a byte shuffle
  std::uint16_t high_nibbles[16], low_nibbles[16], letter_a[16];
};

static constexpr Avx2Constants MakeAvx2Constants() {
  Avx2Constants c{};
  for (int i = 0; i < 16; ++i) {
    c.a1[i] = PowerOfA(1);
    c.a2[i] = PowerOfA(2);
    c.a3[i] = PowerOfA(3);
    c.a4[i] = PowerOfA(4);
    c.a5[i] = PowerOfA(5);
    c.a10[i] = PowerOfA(10);
    c.a20[i] = PowerOfA(20);
    c.a40[i] = PowerOfA(40);
    c.a80[i] = PowerOfA(80);
    c.lane_powers[i] = PowerOfA(5 * (i % 8));
    c.start_powers[i] = PowerOfA(5 * i);
    c.last_word[i] = 0x0F0E;
    c.high_nibbles[i] = 0x00F0;
    c.low_nibbles[i] = 0x000F;
    c.letter_a[i] = 0x6161;
  }
  return c;
}

static constexpr Avx2Constants kAvx2 = MakeAvx2Constants();

#define CONSTANT(name) _mm256_load_si256(reinterpret_cast<const __m256i*>(kAvx2.name))

// Groups of sixteen bytes: bytes 0..7 in the lower half, 8..15 in the upper,
// each half as EncipherGroupsSse2 does it (the unpacks and byte shifts work
// within halves), the upper half started from A^40 * U(j) + E(8) of the lower.
AVX2 static void EncipherGroupsAvx2(KeystreamContext& keystream, const char* data, std::size_t groups, char* letters) {
  const char* records = reinterpret_cast<const char*>(keystream.tables.records);
  __m256i start = Splat256(keystream.start);
  std::uint64_t state = keystream.key_state * kEveryByte;
  // A run of groups goes through three loops. The first works out the
  // states, the second everything that does not depend on the running sum,
  // the third the rest; each of the first two has no chain from group to
  // group, and the third only U's (one multiply-add), so the processor runs
  // each far ahead instead of waiting on one group's long chain from its
  // loads to its letters. What the loops hand on stays in the first-level
  // cache.
  constexpr std::size_t kRunGroups = 32;
  alignas(32) std::uint16_t run_offsets[kRunGroups][16];
  struct GroupValues {
    __m256i e_from_lower;  // E(i) of each lane, the upper half's with A^(5i) * E(8) of the lower added
    __m256i h0, h1, h2, h3, h4, new_words;
    __m256i onward;  // A^40 * E(8) of the lower half + E(8) of the upper, in every lane
  };
  alignas(32) GroupValues run_values[kRunGroups];
  for (std::size_t run = 0; run < groups; run += kRunGroups) {
    const std::size_t run_groups = groups - run < kRunGroups ? groups - run : kRunGroups;
    for (std::size_t g = 0; g < run_groups; ++g) {
      std::uint64_t low_plain;
      std::uint64_t high_plain;
      std::memcpy(&low_plain, data + 16 * (run + g), 8);
      std::memcpy(&high_plain, data + 16 * (run + g) + 8, 8);
      const std::uint64_t low_states = GroupStates(low_plain, state);
      const std::uint64_t high_states = GroupStates(high_plain, state);
      // The records' offsets, 16 times the states.
      _mm256_store_si256(reinterpret_cast<__m256i*>(run_offsets[g]),
                         _mm256_slli_epi16(_mm256_cvtepu8_epi16(_mm_set_epi64x(static_cast<long long>(high_states),
                                                                               static_cast<long long>(low_states))),
                                           4));
    }
    for (std::size_t g = 0; g < run_groups; ++g) {
      const std::uint16_t* offsets = run_offsets[g];
      const __m256i r0 = Records(records, offsets, 0), r1 = Records(records, offsets, 1);
      const __m256i r2 = Records(records, offsets, 2), r3 = Records(records, offsets, 3);
      const __m256i r4 = Records(records, offsets, 4), r5 = Records(records, offsets, 5);
      const __m256i r6 = Records(records, offsets, 6), r7 = Records(records, offsets, 7);
      const __m256i t0 = _mm256_unpacklo_epi16(r0, r1), t1 = _mm256_unpackhi_epi16(r0, r1);
      const __m256i t2 = _mm256_unpacklo_epi16(r2, r3), t3 = _mm256_unpackhi_epi16(r2, r3);
      const __m256i t4 = _mm256_unpacklo_epi16(r4, r5), t5 = _mm256_unpackhi_epi16(r4, r5);
      const __m256i t6 = _mm256_unpacklo_epi16(r6, r7), t7 = _mm256_unpackhi_epi16(r6, r7);
      const __m256i u0 = _mm256_unpacklo_epi32(t0, t2), u1 = _mm256_unpackhi_epi32(t0, t2);
      const __m256i u2 = _mm256_unpacklo_epi32(t1, t3), u3 = _mm256_unpackhi_epi32(t1, t3);
      const __m256i u4 = _mm256_unpacklo_epi32(t4, t6), u5 = _mm256_unpackhi_epi32(t4, t6);
      const __m256i u6 = _mm256_unpacklo_epi32(t5, t7), u7 = _mm256_unpackhi_epi32(t5, t7);
      GroupValues& values = run_values[g];
      values.h0 = _mm256_unpacklo_epi64(u0, u4);
      values.h1 = _mm256_unpackhi_epi64(u0, u4);
      values.h2 = _mm256_unpacklo_epi64(u1, u5);
      values.h3 = _mm256_unpackhi_epi64(u1, u5);
      values.h4 = _mm256_unpacklo_epi64(u2, u6);
      values.new_words = _mm256_unpackhi_epi64(u2, u6);
      const __m256i next = _mm256_unpacklo_epi64(u3, u7);
      __m256i e = _mm256_slli_si256(next, 2);
      e = _mm256_add_epi16(e, _mm256_mullo_epi16(_mm256_slli_si256(e, 2), CONSTANT(a5)));
      e = _mm256_add_epi16(e, _mm256_mullo_epi16(_mm256_slli_si256(e, 4), CONSTANT(a10)));
      e = _mm256_add_epi16(e, _mm256_mullo_epi16(_mm256_slli_si256(e, 8), CONSTANT(a20)));
      __m256i e8 = _mm256_add_epi16(_mm256_mullo_epi16(e, CONSTANT(a5)), next);  // each half's E(8) in its lane 7
      e8 = _mm256_shuffle_epi8(e8, CONSTANT(last_word));                         // ... in all its lanes
      const __m256i lower_e8 = _mm256_permute2x128_si256(e8, e8, 0x08);          // 0 | lower half's E(8)
      // With the upper half started from A^40 * U(j) + E(8) of the lower,
      // lane i of a half holds U = A^(5i) * (its half's start) + E(i).
      values.e_from_lower = _mm256_add_epi16(_mm256_mullo_epi16(lower_e8, CONSTANT(lane_powers)), e);
      // U(j+16) = A^80 * U(j) + A^40 * E(8) of the lower half + E(8) of the upper.
      const __m256i onward = _mm256_add_epi16(_mm256_mullo_epi16(lower_e8, CONSTANT(a40)), e8);
      values.onward = _mm256_permute2x128_si256(onward, onward, 0x11);
    }
    for (std::size_t g = 0; g < run_groups; ++g) {
      const GroupValues& values = run_values[g];
      // start_powers: A^(5i) in the lower half, A^(40+5i) in the upper.
      const __m256i u = _mm256_add_epi16(_mm256_mullo_epi16(start, CONSTANT(start_powers)), values.e_from_lower);
      start = _mm256_add_epi16(_mm256_mullo_epi16(start, CONSTANT(a80)), values.onward);
      // The five sums and the word parts, XORed as a tree.
      const __m256i s0 = _mm256_add_epi16(u, values.h0);
      const __m256i s1 = _mm256_add_epi16(_mm256_mullo_epi16(u, CONSTANT(a1)), values.h1);
      const __m256i s2 = _mm256_add_epi16(_mm256_mullo_epi16(u, CONSTANT(a2)), values.h2);
      const __m256i s3 = _mm256_add_epi16(_mm256_mullo_epi16(u, CONSTANT(a3)), values.h3);
      const __m256i s4 = _mm256_add_epi16(_mm256_mullo_epi16(u, CONSTANT(a4)), values.h4);
      const __m256i mix = _mm256_xor_si256(_mm256_xor_si256(_mm256_xor_si256(s0, values.new_words), s1),
                                           _mm256_xor_si256(_mm256_xor_si256(s2, s3), s4));
      const std::size_t at = run + g;
      const __m256i plain_words =
          _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(data + 16 * at)));
      const __m256i cipher = _mm256_xor_si256(_mm256_xor_si256(mix, _mm256_srli_epi16(mix, 8)), plain_words);
      const __m256i high = _mm256_srli_epi16(_mm256_and_si256(cipher, CONSTANT(high_nibbles)), 4);
      const __m256i low = _mm256_slli_epi16(_mm256_and_si256(cipher, CONSTANT(low_nibbles)), 8);
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(letters + 32 * at),
                          _mm256_add_epi16(_mm256_or_si256(high, low), CONSTANT(letter_a)));
    }
  }
  keystream.start = static_cast<std::uint16_t>(_mm256_cvtsi256_si32(start));
  keystream.key_state = static_cast<std::uint8_t>(state);
}

#undef CONSTANT
#undef AVX2
#endif
#endif

std::uint8_t LaneGroupBytes() {
#if defined(NIBBLECRYPT_AVX2_LANES)
  static const bool avx2 = __builtin_cpu_supports("avx2");
  if (avx2) return 16;
#endif
#if defined(__SSE2__)
  return 8;
#else
  return 0;
#endif
}

void EncipherByLanes(KeystreamContext& keystream, const char* data, std::size_t count, char* letters) {
  std::size_t done = 0;
#if defined(NIBBLECRYPT_AVX2_LANES)
  if (keystream.group_bytes >= 16) {
    const std::size_t groups = count / 16;
    EncipherGroupsAvx2(keystream, data, groups, letters);
    done = 16 * groups;
  }
#endif
#if defined(__SSE2__)
  if (keystream.group_bytes >= 8) {
    const std::size_t groups = (count - done) / 8;
    EncipherGroupsSse2(keystream, data + done, groups, letters + 2 * done);
    done += 8 * groups;
  }
#endif
  EncipherByTable(keystream, data + done, count - done, letters + 2 * done);
}

}  // namespace cipher::paths
