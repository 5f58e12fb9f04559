// Where runs of plain bytes end, sixteen bytes at a time: the fast paths of
// the text conversion and of the test of valid text pass over such runs as
// a whole and look at the bytes between them one by one.
#pragma once

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The first byte of [begin, end) that is not printable ASCII (0x20 to 0x7E),
// or `end`: tab, the line breaks, the other control bytes and every byte
// beyond ASCII stop a run.
inline const char* PrintableAsciiEnd(const char* begin, const char* end) {
  const char* at = begin;
#if defined(__SSE2__)
  // As signed bytes, printable ASCII is 32 to 126; everything at or beyond
  // 0x80 is negative.
  const __m128i space = _mm_set1_epi8(0x20);
  const __m128i del = _mm_set1_epi8(0x7F);
  for (; end - at >= 16; at += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i stop = _mm_or_si128(_mm_cmplt_epi8(bytes, space), _mm_cmpeq_epi8(bytes, del));
    if (const int mask = _mm_movemask_epi8(stop); mask != 0) return at + __builtin_ctz(static_cast<unsigned>(mask));
  }
#endif
  for (; at != end; ++at) {
    const auto byte = static_cast<unsigned char>(*at);
    if (byte < 0x20 || byte >= 0x7F) return at;
  }
  return end;
}

// The first byte of [begin, end) at or beyond 0x80, or `end`.
inline const char* AsciiEnd(const char* begin, const char* end) {
  const char* at = begin;
#if defined(__SSE2__)
  for (; end - at >= 16; at += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    if (const int mask = _mm_movemask_epi8(bytes); mask != 0) return at + __builtin_ctz(static_cast<unsigned>(mask));
  }
#else
  for (; end - at >= 8; at += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, at, 8);
    if (word & 0x8080808080808080u) break;
  }
#endif
  for (; at != end; ++at) {
    if (static_cast<unsigned char>(*at) >= 0x80) return at;
  }
  return end;
}
