/*
 * Keeps secret bytes in one heap block of fixed capacity and overwrites them before the block is
 * let go. Append and Resize keep size_ within capacity_ and a zero byte after the data; Release
 * wipes the whole room and serves both the destructor and move assignment. The two free functions
 * do the same for Qt buffers that nobody else shares.
 */
#include "secret_bytes.h"

#include <string.h>

#include <utility>

SecretBytes::SecretBytes(qsizetype capacity)
    : bytes_(capacity > 0 ? std::make_unique<char[]>(static_cast<size_t>(capacity) + 1) : nullptr),
      capacity_(capacity > 0 ? capacity : 0) {}

SecretBytes SecretBytes::CopyOf(QByteArrayView bytes) {
  SecretBytes copy(bytes.size());
  copy.Append(bytes);
  return copy;
}

SecretBytes SecretBytes::TakeOver(QByteArray& bytes) {
  SecretBytes copy = CopyOf(bytes);
  ClearSecretBytes(bytes);
  return copy;
}

SecretBytes::SecretBytes(SecretBytes&& other) noexcept
    : bytes_(std::move(other.bytes_)),
      size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)) {}

SecretBytes& SecretBytes::operator=(SecretBytes&& other) noexcept {
  if (this != &other) {
    Release();
    bytes_ = std::move(other.bytes_);
    size_ = std::exchange(other.size_, 0);
    capacity_ = std::exchange(other.capacity_, 0);
  }
  return *this;
}

SecretBytes::~SecretBytes() { Release(); }

bool SecretBytes::Append(QByteArrayView bytes) {
  if (bytes.isEmpty()) return true;
  // Comparing with the room left avoids a sum that could overflow.
  if (bytes.size() > capacity_ - size_) return false;
  memcpy(bytes_.get() + size_, bytes.data(), static_cast<size_t>(bytes.size()));
  size_ += bytes.size();
  bytes_[static_cast<size_t>(size_)] = '\0';
  return true;
}

void SecretBytes::Resize(qsizetype size) {
  if (!bytes_) return;
  const qsizetype kept = size < 0 ? 0 : (size > capacity_ ? capacity_ : size);
  // The extra byte covers the terminator, so this also writes the zero that ends the kept data.
  explicit_bzero(bytes_.get() + kept, static_cast<size_t>(capacity_ - kept) + 1);
  size_ = kept;
}

void SecretBytes::Clear() { Resize(0); }

void SecretBytes::Release() {
  if (bytes_) explicit_bzero(bytes_.get(), static_cast<size_t>(capacity_) + 1);
  bytes_.reset();
  size_ = 0;
  capacity_ = 0;
}

void ClearSecretBytes(QByteArray& bytes) {
  // Calling data() on a shared array would detach it and wipe only the new copy.
  if (bytes.isDetached() && !bytes.isEmpty()) explicit_bzero(bytes.data(), static_cast<size_t>(bytes.size()));
  bytes.clear();
}

void ClearSecretText(QString& text) {
  if (text.isDetached() && !text.isEmpty()) {
    explicit_bzero(text.data(), static_cast<size_t>(text.size()) * sizeof(QChar));
  }
  text.clear();
}
