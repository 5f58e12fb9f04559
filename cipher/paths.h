// The two paths under the contexts, on the pieces of state each works on.
// Internal to cipher/.
#pragma once

#include <cstddef>
#include <cstdint>

#include "cipher/cipher.h"

namespace cipher::paths {

// The key text cut at its terminating zero or its tenth byte and padded with
// zero bytes to ten, as ResetCipher takes it; a null key counts as empty.
void CutKey(const char* key, std::uint8_t (&cut)[kKeyBytes]);

// GeneratorStep, NextMixWord and KeystreamByte on `state` in place of State.
void GeneratorStep(CipherState& state);
void NextMixWord(CipherState& state);
std::uint8_t KeystreamByte(const CipherState& state);

// The plain schedule from wherever `schedule` stands: NextMixWord for every
// byte, each plain byte folded into schedule.Key after it.
void EncipherByteByByte(CipherState& schedule, const char* data, std::size_t count, char* letters);
// `count` whole pairs at `pairs`; the nibbles carry over as ReadPair says.
void DecipherByteByByte(CipherState& schedule, const char* pairs, std::size_t count, std::uint8_t& high,
                        std::uint8_t& low, char* bytes);

// The table path from keystream.key_state and keystream.start, which it
// moves on; keystream.tables must hold the tables of keystream.key.
void BuildTables(KeystreamContext& keystream);
// keystream.tables.records, from the other tables (built before).
void BuildRecords(KeystreamContext& keystream);
void EncipherByTable(KeystreamContext& keystream, const char* data, std::size_t count, char* letters);
// Encryption on the lanes path (keystream_lanes.cpp), from the same tables,
// in groups of keystream.group_bytes (16, 8, or 0 for none) as far as they go.
std::uint8_t LaneGroupBytes();  // the largest this processor runs
void EncipherByLanes(KeystreamContext& keystream, const char* data, std::size_t count, char* letters);
void DecipherByTable(KeystreamContext& keystream, const char* pairs, std::size_t count, std::uint8_t& high,
                     std::uint8_t& low, char* bytes);

}  // namespace cipher::paths
