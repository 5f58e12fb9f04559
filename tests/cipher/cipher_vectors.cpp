/*
 * Turns a text file of known answers, one case per line, into vectors for the tests, decoding hex
 * fields to bytes and reporting a bad line as a test failure without stopping the read.
 */
#include "cipher_vectors.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

static std::string FromHex(const std::string& hex) {
  std::string bytes;
  if (hex == "-") return bytes;
  // Takes whole pairs only: "4a6" gives the one byte 0x4a and drops the 6, while a pair such as
  // "zz" makes std::stoi throw.
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  }
  return bytes;
}

std::vector<CipherVector> ReadCipherVectors(const std::string& path) {
  std::vector<CipherVector> vectors;
  std::ifstream file(path);
  EXPECT_TRUE(file.is_open()) << "cannot open " << path;
  std::string text;
  for (int number = 1; std::getline(file, text); ++number) {
    if (text.empty() || text[0] == '#') continue;
    std::istringstream fields(text);
    std::string kind, key, input, expected;
    fields >> kind >> key >> input >> expected;
    const bool encrypt = kind == "E";
    // A line with fewer than four fields leaves expected empty, so an empty value has to be
    // written as "-".
    if ((!encrypt && kind != "D") || expected.empty()) {
      ADD_FAILURE() << path << ":" << number << ": malformed line";
      continue;
    }
    if (expected == "-") expected.clear();
    // An encrypt line's expected text is compared as written; a decrypt line's is hex.
    vectors.push_back({encrypt ? CipherVector::Operation::kEncrypt : CipherVector::Operation::kDecrypt, FromHex(key),
                       FromHex(input), encrypt ? expected : FromHex(expected), number});
  }
  EXPECT_FALSE(vectors.empty()) << path << " holds no vectors";
  return vectors;
}
