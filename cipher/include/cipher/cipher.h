// nibblecrypt cipher: a symmetric stream cipher over 16-bit words, driven by
// a key of up to ten bytes, whose cipher text is two letters 'a'..'p' per byte.
//
// Every plain byte is folded back into the key after it is processed, so each
// cipher byte depends on the key and on all plain bytes before it. There is no
// integrity protection: a damaged cipher text decrypts to wrong bytes silently.
//
// Two interfaces to the same bytes. The contexts (EncryptContext and
// DecryptContext below) keep an operation's whole state in an object the
// caller owns and take the text block after block: any number of operations
// can run side by side, in any threads, each on its own context. The
// functions after them (EncryptText, DecryptText, the State record and
// ResultText) are a layer over the contexts that works on one program-wide
// state record and one result string: they are not reentrant, so run one at a
// time and read ResultText before the next operation starts. Every input is
// accepted; nothing here fails.
//
// Word arithmetic is unsigned 16-bit and wraps modulo 65536.
#pragma once

#include <cstddef>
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

// What the table path takes from every key state, 256 of each (see
// keystream_table.cpp): the sum offsets h(k) of the five steps, the step
// outputs' word parts and the step to the next byte's sum. Internal to the
// cipher; it is here only so that a context is a complete type. The arrays
// lie 8 bytes off a whole number of cache lines from each other, so that the
// loads for one state, issued together, fall at different places within
// their lines.
struct KeyStateTables {
  std::uint64_t offsets01[256];  // h(0) and h(1) in two 32-bit lanes
  std::uint64_t padding1;
  std::uint64_t offsets23[256];  // h(2) and h(3)
  std::uint64_t padding2;
  // h(4), and in the upper lane's low byte the XOR of A*w(k) + 1 over k
  // folded to a byte, XOR the state itself; the lane's high byte is 0.
  std::uint64_t offset4_new_words_state[256];
  std::uint64_t padding3;
  std::uint16_t next_start[256];  // A*h(4) + B*w4
  // The same values once more, one record of eight words per state for the
  // lanes path: h(0)..h(4), the XOR of A*w(k) + 1 over k folded to a byte,
  // A*h(4) + B*w4, and 0. Built only for encryption.
  alignas(16) std::uint16_t records[256][8];
};

// The position of one operation in its keystream, as both paths leave it
// after every block. Internal; use the functions below.
struct KeystreamContext {
  // The key as ResetCipher cuts and pads it.
  std::uint8_t key[kKeyBytes];
  // XOR of all plain bytes so far: the working key is `key` with this byte
  // XORed into each of its ten bytes.
  std::uint8_t key_state;
  // A*Sum + Carry before the next byte (A = 0x4E35): all the next byte's
  // schedule takes from the running sum and carry.
  std::uint16_t start;
  // Plain bytes (or cipher pairs) done so far; the path choice reads it.
  std::uint64_t bytes_done;
  // Bytes per group on the lanes path: 16 where the processor has AVX2, 8
  // where the build has SSE2, else 0 (the table path alone). Start sets the
  // largest; a smaller value (8 or 0) after Start runs the narrower code, as
  // the tests and benchmarks do to compare them.
  std::uint8_t group_bytes;
  // The byte-by-byte path's schedule, set from the fields above at the start
  // of a block and read back at its end.
  CipherState schedule;
  // Whether `tables` holds the tables of `key`; built on the table path's
  // first block.
  bool tables_built;
  bool records_built;  // tables.records, too
  alignas(64) KeyStateTables tables;
};

// The whole state of one encryption; a plain struct the caller owns, about
// 10.5 KB. Needs no initialisation before StartEncrypt.
struct EncryptContext {
  KeystreamContext keystream;
};

// The whole state of one decryption: the keystream's position, the nibbles
// that a malformed letter keeps, and an unpaired last character of a block.
struct DecryptContext {
  KeystreamContext keystream;
  std::uint8_t high_nibble;  // already shifted into the high four bits
  std::uint8_t low_nibble;
  bool has_pending;
  char pending;  // the unpaired character, when has_pending
};

// Starts an encryption under the zero-terminated `key`, cut and padded as
// ResetCipher does (a null key counts as empty). Whatever `context` held is
// overwritten; wipe it first if it held another key you want gone at once.
void StartEncrypt(EncryptContext& context, const char* key);

// Enciphers `length` plain bytes at `data`, writing exactly 2*length letters
// 'a'..'p' to `letters` (not zero-terminated). The blocks of one operation,
// split anywhere (blocks of 0 bytes included), give together exactly the
// letters that EncryptText gives for their concatenation. `data` and
// `letters` must not overlap.
void EncryptBlock(EncryptContext& context, const char* data, std::size_t length, char* letters);

// Starts a decryption under `key`, as StartEncrypt.
void StartDecrypt(DecryptContext& context, const char* key);

// Takes `length` cipher characters; writes one byte per completed pair to
// `bytes` (room for (length + 1) / 2 bytes) and returns how many it wrote. An
// unpaired last character is kept for the next block; one left at the end of
// the operation is ignored, as DecryptText ignores an odd last character.
// Together the blocks give exactly DecryptText's bytes for their
// concatenation, malformed characters included (they keep their nibble
// across block boundaries too).
std::size_t DecryptBlock(DecryptContext& context, const char* characters, std::size_t length, char* bytes);

// The same, each on one path (see ByteByByte, ByTable and ByLanes below). EncryptBlock
// and DecryptBlock choose between them by length; the paths may be mixed from
// block to block of one operation, and the bytes stay the same.
void EncryptBlockByteByByte(EncryptContext& context, const char* data, std::size_t length, char* letters);
void EncryptBlockByTable(EncryptContext& context, const char* data, std::size_t length, char* letters);
void EncryptBlockByLanes(EncryptContext& context, const char* data, std::size_t length, char* letters);
std::size_t DecryptBlockByteByByte(DecryptContext& context, const char* characters, std::size_t length, char* bytes);
std::size_t DecryptBlockByTable(DecryptContext& context, const char* characters, std::size_t length, char* bytes);

// Overwrites every byte of `context` with zeros: it holds the key, or values
// from which it can be worked out. The writes are kept even when the context
// ends right after. A wiped context takes a Start call before its next block.
void WipeContext(EncryptContext& context);
void WipeContext(DecryptContext& context);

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
//
// ByLanes, encryption only: encryption knows every byte's key state before it
// starts, so only the running sum links one byte to the next, and its steps
// compose in closed form. From the same tables, groups of eight bytes (sixteen
// where the processor has AVX2) run side by side in the lanes of a vector
// register, and the bytes after the last group take the table path; where the
// build has no SSE2 all of them do. Decryption needs each byte decrypted
// before the next byte's key state is known, so it has no such path.
void EncryptTextByLanes(const char* key, const char* data, std::int32_t length);

// Overwrites State with zeros: it holds the key, or values from which it can
// be worked out. The tables of key states live in contexts, which the
// functions above wipe before they return. ResultText is left as it is. The
// next operation sets up everything it needs again.
void WipeKeyMaterial();

// Result of the last operation: size() is its length in bytes, which may
// include zero bytes; c_str() its zero-terminated form. Capacity for 4096
// result bytes is reserved up front, so results within that size allocate
// nothing; longer results grow it.
extern std::string ResultText;

}  // namespace cipher
