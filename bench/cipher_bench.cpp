// Throughput of EncryptText and DecryptText, in plain bytes per second.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "cipher/cipher.h"

// Seeded with a constant, so each run and both benchmarks see the same bytes for a given size.
static std::string RandomPlain(std::size_t size) {
  std::mt19937 random(7);
  std::string bytes(size, '\0');
  for (auto& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

static void BM_EncryptText(benchmark::State& state) {
  const std::string plain = RandomPlain(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    cipher::EncryptText("zebrafinch", plain.data(), static_cast<std::int32_t>(plain.size()));
    benchmark::DoNotOptimize(cipher::ResultText.data());
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

static void BM_DecryptText(benchmark::State& state) {
  const std::string plain = RandomPlain(static_cast<std::size_t>(state.range(0)));
  cipher::EncryptText("zebrafinch", plain.data(), static_cast<std::int32_t>(plain.size()));
  // Copied out of ResultText, since decrypting leaves its own result there while the letters are
  // still needed for the next iteration.
  const std::string letters = cipher::ResultText;
  for (auto _ : state) {
    cipher::DecryptText("zebrafinch", letters.data(), static_cast<std::int32_t>(letters.size()));
    benchmark::DoNotOptimize(cipher::ResultText.data());
  }
  // The plain size, not the number of letters, which is twice that.
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

// The largest size, 16 MiB, makes 32 MiB of letters, well within the 32-bit length that both
// functions take.
BENCHMARK(BM_EncryptText)->Arg(2 << 10)->Arg(64 << 10)->Arg(16 << 20);
BENCHMARK(BM_DecryptText)->Arg(2 << 10)->Arg(64 << 10)->Arg(16 << 20);
