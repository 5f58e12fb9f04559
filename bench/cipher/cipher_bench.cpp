// Throughput of EncryptText and DecryptText beside the byte-by-byte path they
// must equal, in plain bytes per second. Prints the speed-up of each size.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>

#include "cipher/cipher.h"
#include "ratio_reporter.h"

namespace {

using Operation = void (*)(const char*, const char*, std::int32_t);

// The fixed seed gives the same bytes on each call, so the operations compared at one size work on
// equal input. The cast keeps the low eight bits of each 32-bit number.
std::string RandomPlain(std::size_t size) {
  std::mt19937 random(7);
  std::string bytes(size, '\0');
  for (auto& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

// EncryptText with the lanes path held to groups of eight bytes (SSE2), for
// the gain of the sixteen-byte groups (AVX2) that EncryptText takes where the
// processor has them.
void EncryptTextInGroupsOfEight(const char* key, const char* data, std::int32_t length) {
  // A negative length counts as zero; cast directly, it would wrap to a huge size.
  const std::size_t count = length > 0 ? static_cast<std::size_t>(length) : 0;
  // Two letters for each byte, so 2048 bytes need 4096. The room must be there before
  // EncryptBlock, which gets only a bare pointer to it.
  cipher::ResultText.assign(2 * count, '\0');
  auto context = std::make_unique<cipher::EncryptContext>();
  cipher::StartEncrypt(*context, key);
  // This only ever lowers the width: 16 becomes 8, while a context already at 8 or less keeps its
  // value. It has to come before EncryptBlock, which is handed the context.
  context->keystream.group_bytes = std::min<std::uint8_t>(context->keystream.group_bytes, 8);
  cipher::EncryptBlock(*context, data, count, cipher::ResultText.data());
  cipher::WipeContext(*context);
}

void Encrypt(benchmark::State& state, Operation encrypt) {
  const std::string plain = RandomPlain(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    encrypt("zebrafinch", plain.data(), static_cast<std::int32_t>(plain.size()));
    benchmark::DoNotOptimize(cipher::ResultText.data());
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

// The letters are made before the loop, so the time of encrypting them does not count.
void Decrypt(benchmark::State& state, Operation decrypt) {
  const std::string plain = RandomPlain(static_cast<std::size_t>(state.range(0)));
  cipher::EncryptText("zebrafinch", plain.data(), static_cast<std::int32_t>(plain.size()));
  // A copy, because ResultText is also where the result of decrypting is read from; the input must
  // not share its storage.
  const std::string letters = cipher::ResultText;
  for (auto _ : state) {
    decrypt("zebrafinch", letters.data(), static_cast<std::int32_t>(letters.size()));
    benchmark::DoNotOptimize(cipher::ResultText.data());
  }
  // Counts plain bytes, half the number of letters read, so that the figures stand beside those of
  // Encrypt.
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

// The arguments are 2048, 65536 and 16777216 bytes. Each becomes the last part of a benchmark's
// name, which main spells out again. Of the five repetitions only the aggregates are reported, not
// the single runs.
#define SIZES                         \
  ->Arg(2 << 10)                      \
      ->Arg(64 << 10)                 \
      ->Arg(16 << 20)                 \
      ->Unit(benchmark::kMicrosecond) \
      ->Repetitions(5)                \
      ->ReportAggregatesOnly(true)
// The second argument names the case: this one runs as Encrypt/EncryptText/2048 and so on, the
// names that main's ratios refer to. Renaming a case here means renaming it there.
BENCHMARK_CAPTURE(Encrypt, EncryptText, cipher::EncryptText) SIZES;
BENCHMARK_CAPTURE(Encrypt, EncryptTextByteByByte, cipher::EncryptTextByteByByte) SIZES;
BENCHMARK_CAPTURE(Encrypt, EncryptTextByTable, cipher::EncryptTextByTable) SIZES;
BENCHMARK_CAPTURE(Encrypt, EncryptTextInGroupsOfEight, EncryptTextInGroupsOfEight) SIZES;
BENCHMARK_CAPTURE(Decrypt, DecryptText, cipher::DecryptText) SIZES;
BENCHMARK_CAPTURE(Decrypt, DecryptTextByteByByte, cipher::DecryptTextByteByByte) SIZES;

}  // namespace

int main(int argc, char** argv) {
  InitializeInterleaved(argc, argv);
  std::vector<Ratio> ratios;
  // The same sizes as in SIZES, written as they appear in the names; a size changed in one place
  // must be changed in the other.
  for (const char* size : {"2048", "65536", "16777216"}) {
    // The two larger sizes carry a figure, 12.0 for encrypting and 3.5 for decrypting; 2048 passes
    // 0.0.
    const bool target = std::string(size) != "2048";
    ratios.push_back({std::string("EncryptText speed-up over byte by byte, ") + size + " B",
                      std::string("Encrypt/EncryptTextByteByByte/") + size, std::string("Encrypt/EncryptText/") + size,
                      target ? 12.0 : 0.0});
    // What the lanes take off the table path's chain.
    ratios.push_back({std::string("EncryptText (by lanes) speed-up over by table, ") + size + " B",
                      std::string("Encrypt/EncryptTextByTable/") + size, std::string("Encrypt/EncryptText/") + size});
    // What groups of sixteen (AVX2) gain over groups of eight (SSE2); 1 where
    // the processor has no AVX2.
    ratios.push_back({std::string("EncryptText (16-byte groups) speed-up over 8-byte groups, ") + size + " B",
                      std::string("Encrypt/EncryptTextInGroupsOfEight/") + size,
                      std::string("Encrypt/EncryptText/") + size});
    ratios.push_back({std::string("DecryptText speed-up over byte by byte, ") + size + " B",
                      std::string("Decrypt/DecryptTextByteByByte/") + size, std::string("Decrypt/DecryptText/") + size,
                      target ? 3.5 : 0.0});
  }
  RatioReporter reporter(ratios);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // The ratios need the results that the run hands to the reporter, so they are printed after it,
  // and their outcome decides the exit status.
  return reporter.PrintRatios() ? 0 : 1;
}
