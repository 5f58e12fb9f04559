#include "key_change.h"

#include <QRandomGenerator>
#include <array>
#include <cstring>
#include <optional>

namespace {
// SipHash-2-4 (Aumasson and Bernstein): a keyed hash made for short inputs.
// Its whole state lives on the stack and is wiped before return, since it
// has held the key's bytes.
class SipHash {
 public:
  explicit SipHash(const std::array<quint64, 2>& salt)
      : v0_(salt[0] ^ 0x736f6d6570736575ULL),
        v1_(salt[1] ^ 0x646f72616e646f6dULL),
        v2_(salt[0] ^ 0x6c7967656e657261ULL),
        v3_(salt[1] ^ 0x7465646279746573ULL) {}
  ~SipHash() {
    volatile quint64* words[] = {&v0_, &v1_, &v2_, &v3_};
    for (volatile quint64* word : words) *word = 0;
  }
  SipHash(const SipHash&) = delete;
  SipHash& operator=(const SipHash&) = delete;

  quint64 Of(QByteArrayView bytes) {
    const auto size = static_cast<size_t>(bytes.size());
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    size_t done = 0;
    for (; done + 8 <= size; done += 8) Absorb(LittleEndian(data + done, 8));
    volatile quint64 last = (quint64(size) & 0xff) << 56;
    last = last | LittleEndian(data + done, size - done);
    Absorb(last);
    last = 0;
    v2_ ^= 0xff;
    for (int i = 0; i < 4; ++i) Round();
    return v0_ ^ v1_ ^ v2_ ^ v3_;
  }

 private:
  static quint64 LittleEndian(const unsigned char* bytes, size_t count) {
    quint64 word = 0;
    for (size_t i = 0; i < count; ++i) word |= quint64(bytes[i]) << (8 * i);
    return word;
  }
  static quint64 Rotated(quint64 word, int bits) { return (word << bits) | (word >> (64 - bits)); }
  void Round() {
    v0_ += v1_, v1_ = Rotated(v1_, 13), v1_ ^= v0_, v0_ = Rotated(v0_, 32);
    v2_ += v3_, v3_ = Rotated(v3_, 16), v3_ ^= v2_;
    v0_ += v3_, v3_ = Rotated(v3_, 21), v3_ ^= v0_;
    v2_ += v1_, v1_ = Rotated(v1_, 17), v1_ ^= v2_, v2_ = Rotated(v2_, 32);
  }
  void Absorb(quint64 word) {
    v3_ ^= word;
    Round();
    Round();
    v0_ ^= word;
  }

  quint64 v0_, v1_, v2_, v3_;
};

// The key of the last command of this session, as far as it is kept.
struct LastKey {
  KeySource source = KeySource::kNone;
  QString keyFile;
  quint64 digest = 0;
};
std::optional<LastKey> lastKey;
}  // namespace

// Drawn once, at the first digest, from the system's random source.
static const std::array<quint64, 2>& Salt() {
  static const std::array<quint64, 2> salt{QRandomGenerator::system()->generate64(),
                                           QRandomGenerator::system()->generate64()};
  return salt;
}

quint64 SaltedKeyDigest(QByteArrayView key) { return SipHash(Salt()).Of(key); }

KeyChange NoteCommandKey(const CommandKey& key) {
  const LastKey now{key.source, key.keyFile, SaltedKeyDigest(key.key.view())};
  KeyChange change = KeyChange::kNone;
  if (lastKey && (lastKey->source != now.source || lastKey->keyFile != now.keyFile)) {
    change = KeyChange::kOtherSource;
  } else if (lastKey && lastKey->digest != now.digest) {
    change = KeyChange::kOtherKey;
  }
  lastKey = now;
  return change;
}

void KeyChangedByTheUser() { lastKey.reset(); }
