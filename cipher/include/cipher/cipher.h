// nibblecrypt cipher: a symmetric stream cipher over 16-bit words, driven by
// a key of up to ten bytes, whose cipher text is two letters 'a'..'p' per byte.
//
// Every plain byte is folded back into the key after it is processed, so each
// cipher byte depends on the key and on all plain bytes before it. There is no
// integrity protection: a damaged cipher text decrypts to wrong bytes silently.
//
// The operations work on one program-wide state record and one result string.
// They are not reentrant: run one at a time and read ResultText before the
// next operation starts. Every input is accepted; nothing here fails.
//
// Word arithmetic is unsigned 16-bit and wraps modulo 65536.
#pragma once

#include <cstdint>
#include <string>

namespace cipher {

// Length of the working key in bytes; longer key texts are cut to this.
inline constexpr int kKeyBytes = 10;
// Number of 16-bit words (and generator steps) per byte.
inline constexpr int kWordCount = 5;

struct CipherState {
  // Working key: the key text zero-padded to ten bytes, with every plain byte
  // processed so far XORed into all ten bytes.
  std::uint8_t Key[kKeyBytes];
  // Rebuilt from Key for every byte; each step overwrites the word it uses.
  std::uint16_t Words[kWordCount];
  // Running sum and multiplier carry; both run on unbroken across the steps
  // and bytes of one operation.
  std::uint16_t Sum;
  std::uint16_t Carry;
  // Number of the word the next step works on, 0..4; it enters the sum too.
  std::uint16_t Index;
  // Output of the last step.
  std::uint16_t StepOut;
  // XOR of the five step outputs of one byte: the mix word.
  std::uint16_t Mix;
};

// The single state record that every operation below works on.
extern CipherState State;

// Starts an operation: Key becomes the bytes of the zero-terminated `key`,
// up to its terminating zero or its tenth byte, whichever comes first, padded
// with zero bytes to ten; Sum, Carry and Index become 0. A null key counts as
// empty. Words, StepOut and Mix are left as they are (always written before
// they are read).
void ResetCipher(const char* key);

// One generator step over Words[Index]; with w that word and q the old Carry:
//   t = Sum + Index; Carry = 0x015A*w; Sum = 0x015A*w + 0x4E35*t + q;
//   Words[Index] = 0x4E35*w + 1; StepOut = Words[Index] ^ Sum; Index += 1.
// Precondition: Index < 5.
void GeneratorStep();

// The schedule for one byte: five steps at Index 0..4, Words[0] taken from key
// word 0 (Key[0]*256 + Key[1]) and Words[n] = Words[n-1] ^ key word n, where
// Words[n-1] is what the step before left there. Mix ends as the XOR of the
// five step outputs; Index ends at 0 (and is taken as 0 at the start, whatever
// it held).
void NextMixWord();

// Keystream byte of the current Mix: its high byte XOR its low byte.
std::uint8_t KeystreamByte();

// Encrypts `length` plain bytes at `data` under `key` (see ResetCipher).
// ResultText becomes exactly 2*length letters 'a'..'p', the high four bits of
// each enciphered byte first. A length of 0 or less gives an empty result.
void EncryptText(const char* key, const char* data, std::int32_t length);

// Decrypts `length` cipher characters at `data` under `key`. ResultText
// becomes length/2 bytes (rounded down; empty for a length below 2) of any
// value, 0 included. An odd last character is ignored. A character outside
// 'a'..'p' leaves its nibble as the pair before set it; both nibbles start at
// 0, so a malformed first pair is well defined.
void DecryptText(const char* key, const char* data, std::int32_t length);

// Two ways to the same bytes, which EncryptText and DecryptText choose between
// by length; both keep the contracts above exactly, and tests hold them equal.
//
// ByteByByte: the plain schedule, NextMixWord for every byte. It leaves State
// as the last byte left it.
void EncryptTextByteByByte(const char* key, const char* data, std::int32_t length);
void DecryptTextByteByByte(const char* key, const char* data, std::int32_t length);
//
// ByTable: every byte's key is the original key XOR the running XOR of the
// plain bytes before it, so an operation meets at most 256 key states. Tables
// of 256 entries, one per state, built at the start (a fixed cost of about 256
// schedules), hold what each byte's schedule takes from its key state; the
// running sum is carried in closed form from byte to byte. State is not kept
// up to date by this path.
void EncryptTextByTable(const char* key, const char* data, std::int32_t length);
void DecryptTextByTable(const char* key, const char* data, std::int32_t length);

// Overwrites State and the table of key states with zeros: both hold the key,
// or values from which it can be worked out. ResultText is left as it is.
// The next operation sets up everything it needs again.
void WipeKeyMaterial();

// Result of the last operation: size() is its length in bytes, which may
// include zero bytes; c_str() its zero-terminated form. Capacity for 4096
// result bytes is reserved up front, so results within that size allocate
// nothing; longer results grow it.
extern std::string ResultText;

}  // namespace cipher
