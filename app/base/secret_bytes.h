// The one owner of a secret's bytes: the key, and the settings file bytes
// that may hold it.
//
// The room is reserved once, when the owner is made, and never grows: a
// buffer that grew by appends would leave each of its earlier copies behind
// in freed memory. Every user knows its bound beforehand (a key has at most
// ten bytes, a settings file at most 64 KB, a file's new contents the sum of
// its lines), so the room is what the user asks for, on the heap; an inline
// array would have to be as large as the largest user. The bytes are always
// followed by a zero byte, so that c_str() is what the cipher takes. The
// owner can be moved, never copied, and it overwrites its room with
// explicit_bzero (which the compiler may not drop as a dead store) when it is
// cleared, assigned to or destroyed.
//
// What is out of its reach, where a copy cannot be avoided:
//   - QtKeychain's write job takes the key as a QByteArray (cleared once
//     the job is gone, keyring.cpp), and the copies it makes on the way to
//     the keyring (the base64 text of it, D-Bus messages) are its own;
//   - libsecret's SecretValue holds the key as the keyring gave it, until it
//     is released right after it is copied here;
//   - the key field's QLineEdit holds the typed characters in its own
//     QString, its undo steps and its laid-out line (secret_field.h clears
//     the text it holds when it is cleared or destroyed);
//   - the QString of each line of a settings file while it is parsed, and
//     the values and line texts of the parsed file (ParsedSettings clears
//     them when it goes, settings_format.h);
//   - the QByteArray that a Qt converter gives back: TakeOver copies it here
//     and clears it, which only works when no other copy shares it.
//   - the text that the code page conversion decodes back to check a key in
//     a code page whose converter does not report every character it lacks
//     (text_conversion.cpp, which serves every text, not only keys).
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <memory>

class SecretBytes {
 public:
  // Empty, with no room.
  SecretBytes() = default;
  // Empty, with room for `capacity` bytes (and the zero after them).
  explicit SecretBytes(qsizetype capacity);
  // A copy of `bytes` in room of exactly their size.
  static SecretBytes CopyOf(QByteArrayView bytes);
  // A copy of `bytes`, which are then overwritten and emptied: for the
  // buffers that a Qt function returns. Shared with another copy, `bytes`
  // is only released, since its bytes belong to that copy too.
  static SecretBytes TakeOver(QByteArray& bytes);

  SecretBytes(SecretBytes&& other) noexcept;
  SecretBytes& operator=(SecretBytes&& other) noexcept;
  SecretBytes(const SecretBytes&) = delete;
  SecretBytes& operator=(const SecretBytes&) = delete;
  ~SecretBytes();

  qsizetype size() const { return size_; }
  qsizetype capacity() const { return capacity_; }
  bool isEmpty() const { return size_ == 0; }
  // The bytes, followed by a zero byte; "" when there is no room.
  const char* c_str() const { return bytes_ ? bytes_.get() : ""; }
  // Room to write into, capacity() bytes; Resize says how many hold data.
  char* data() { return bytes_.get(); }
  QByteArrayView view() const { return {c_str(), size_}; }

  // Appends `bytes` when they fit into the room left, else returns false
  // and leaves everything as it is.
  bool Append(QByteArrayView bytes);
  // Sets the size after a write into data(): at most capacity(). Bytes
  // beyond the new size are overwritten.
  void Resize(qsizetype size);
  // Overwrites the bytes and empties this; the room stays.
  void Clear();

  friend bool operator==(const SecretBytes& a, QByteArrayView b) { return a.view() == b; }
  friend bool operator==(const SecretBytes& a, const SecretBytes& b) { return a.view() == b.view(); }

 private:
  void Release();

  std::unique_ptr<char[]> bytes_;
  qsizetype size_ = 0;
  qsizetype capacity_ = 0;
};

// Overwrites the bytes of a QByteArray that holds a secret and that this
// program owns (a parsed line, a file's new contents), then empties it. A
// buffer shared with other copies is only released.
void ClearSecretBytes(QByteArray& bytes);

// Overwrites the characters of a QString that holds a secret and that this
// program made itself (a decoded line of a settings file, the key as text),
// then empties it. A string shared with other copies is only released.
void ClearSecretText(QString& text);
