// Reader for the known-answer file tests/cipher/data/cipher_vectors.txt.
#pragma once

#include <string>
#include <vector>

struct CipherVector {
  enum class Operation { kEncrypt, kDecrypt } operation;
  std::string key;
  std::string input;
  std::string expected;
  int line;  // line number in the file, for failure messages
};

// Reads every vector in `path`; fails the calling test (and returns what it
// has) when the file is missing or a line is malformed.
std::vector<CipherVector> ReadCipherVectors(const std::string& path);
