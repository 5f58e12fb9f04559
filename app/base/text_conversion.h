// Conversion between the text of a text box and the byte string the cipher
// works on: characters in a code page, every line break as the bytes 13 10.
//
// Nothing is ever replaced silently: a character that the code page cannot
// hold exactly is refused with a message, since a substitute would make the
// cipher text decrypt to another text.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <memory>

class QStringDecoder;

// The code page used when the CodePage setting is absent: a Linux desktop's
// system encoding.
inline constexpr char kDefaultCodePage[] = "UTF-8";

struct EncodedText {
  QByteArray bytes;
  QString error;           // empty on success; otherwise a message for the user
  qsizetype errorAt = -1;  // with `error`: the index in the text of the character refused, where one is
  bool zeroByte = false;   // with `error`: the code page writes that character with a zero byte
};

struct DecodedText {
  QString text;
  QString error;  // empty on success; otherwise a message for the user
};

// Why a code page cannot serve, as a value: a usable code page is one that
// Qt's converters know and that writes the letters a to p and the
// line-break bytes 13 and 10 as single ASCII bytes, as the cipher text
// format and the line breaks need.
enum class CodePageFault {
  kNone,             // it can serve
  kUnknown,          // Qt's converters do not know the name
  kLettersNotAscii,  // it does not write a to p, 13 and 10 as single ASCII bytes
};
CodePageFault CodePageFaultOf(const QString& codePage);

// Why `codePage` cannot serve (CodePageFaultOf's text, naming the code page),
// or an empty string when it can.
QString CodePageProblem(const QString& codePage);

// Names one character for a message: the character itself where it prints,
// and always its code point ("“é” (U+00E9)", "U+00A0").
QString DescribeCharacter(char32_t codePoint);

// Encodes `text` in `codePage`. Each '\n', U+2029 (paragraph separator) and
// U+2028 (line separator) becomes the two bytes 13 10; every other character
// must survive the trip into the code page and back unchanged, or the whole
// text is refused with a message that names the first such character. A
// text whose bytes hold a zero byte (which ends a decrypted text) is refused
// too, naming the first character written with one (`zeroByte`), unless
// that character is U+0000 itself.
// In a code page that keeps a state (KeepsStateAcrossBlocks) the text goes
// through one TextBlockEncoder, whose end closes what the state leaves open
// (a UTF-7 base64 run); a text that needs no such end gets no bytes for it.
EncodedText EncodeText(const QString& text, const QString& codePage);

// Whether conversions of `codePage` in blocks go through one converter that
// keeps its state from block to block (TextBlockDecoder, TextBlockEncoder):
// every usable code page but UTF-8 and those of one byte per character
// (SingleByteCharacters). Among them are those that join bytes into
// characters and those that keep a shift state (UTF-7, the ISO-2022 family,
// SCSU, LMBCS).
bool KeepsStateAcrossBlocks(const QString& codePage);

// EncodeText of a text that comes in pieces, for a stream too long to hold,
// cut between characters (never within a surrogate pair): each piece's
// bytes are checked by decoding them after those before, and Finish closes
// the text. The bytes, one after the other, are together EncodeText of the
// whole text: wherever the pieces end in code pages that keep no state, in
// UTF-7 and in the ISO-2022 family; in SCSU where each piece but the last
// ends where LastPieceEnd allows. LMBCS differs: its encoder picks a
// character's group by the characters before it within one call, so pieces
// may write a character in another group, which decodes to the same text.
// A refusal names the first character of its own piece that the code page
// cannot hold (`errorAt`, an index in that piece), as EncodeText would
// name it, or the first written with a zero byte (`zeroByte`); after a
// refusal the encoder takes no more.
class TextBlockEncoder {
 public:
  // `codePage` must be usable (see CodePageProblem).
  explicit TextBlockEncoder(const QString& codePage);
  ~TextBlockEncoder();
  TextBlockEncoder(TextBlockEncoder&&) noexcept;
  TextBlockEncoder& operator=(TextBlockEncoder&&) noexcept;
  // The bytes of the next piece, or its refusal.
  EncodedText Encode(const QString& text);
  // The bytes that end the text, or a refusal (naming no character) when
  // the text's end cannot be written exactly.
  EncodedText Finish();

 private:
  class Stream;
  QString codePage_;
  // The converters kept from piece to piece, in a code page that keeps a
  // state; null in one that keeps none, whose pieces go through EncodeText.
  std::unique_ptr<Stream> stream_;
};

// Where the valid UTF-8 text `utf8` may be cut into two pieces for a
// TextBlockEncoder: the last place between two ASCII characters (the first
// of them printable, a tab or a LF) or between two ideographs (U+3400 to
// U+D7FF); 0 when there is none. Some encoders look at the next character
// before they write one (SCSU, whether to shift for more than one), but
// never at these places, where they write the same whatever follows.
qsizetype LastPieceEnd(QByteArrayView utf8);

// What EncodeText makes of the characters of UTF-8 text in `codePage`, for
// a conversion that works on the UTF-8 bytes themselves, without a QString:
// with kUtf8 (the code page is UTF-8) every character but a line break is
// its own UTF-8 bytes; with kAscii every ASCII character but a line break is
// its own byte, and others need EncodeText; with kNone (or an unusable code
// page) every character needs EncodeText. Line breaks are 13 10 in all.
enum class Utf8Shortcut { kNone, kAscii, kUtf8 };
Utf8Shortcut ShortcutFromUtf8(const QString& codePage);

// Decodes `bytes` up to the first zero byte (the end of a zero-terminated
// string); 13 10 becomes '\n'. Bytes that the code page cannot decode become
// U+FFFD. Fails only for an unusable code page.
DecodedText DecodeText(QByteArrayView bytes, const QString& codePage);

// The character of each byte value in `codePage` when the code page decodes
// every byte to one character of its own, whatever comes before or after it
// (U+FFFD, or the code page's own stand-in, for a byte it holds no character
// for); null for UTF-8, for code pages that join bytes into characters and
// for those that keep a state. Found once per name, by decoding every byte
// and every pair of bytes; it lives as long as the program.
const std::array<char16_t, 256>* SingleByteCharacters(const QString& codePage);

// DecodeText of bytes that come in blocks, for a stream too long to hold:
// the texts it gives, one after the other, are together DecodeText of all
// the bytes at once. In UTF-8 and in code pages of one byte per character
// (SingleByteCharacters) it cuts only between two bytes below 0x40 (never
// inside the line break 13 10), which neither takes as part of a longer
// character, so a character split across two blocks is decoded whole; bytes
// with no such pair among them are held back, up to 64 KB, and then cut
// between two ASCII bytes. Every other code page (those that join bytes into
// characters, and those that keep a state: UTF-7, the ISO-2022 family, HZ,
// SCSU) goes through one converter that keeps its state from block to
// block, as one call over the whole would, cut only between two bytes below
// 0x30.
class TextBlockDecoder {
 public:
  // `codePage` must be usable (see CodePageProblem).
  explicit TextBlockDecoder(const QString& codePage);
  ~TextBlockDecoder();
  // The text of what can be decoded of the bytes so far, with `block`.
  QString Decode(QByteArrayView block);
  // The text of the bytes held back: the end of the stream.
  QString Finish();
  // Decode and Finish in UTF-8, appended to `utf8`: the same bytes as
  // Decode(block).toUtf8(), without a text on the way for ASCII, valid
  // UTF-8 and code pages of one byte per character.
  void DecodeUtf8(QByteArrayView block, QByteArray& utf8);
  void FinishUtf8(QByteArray& utf8);
  // Whether a zero byte was met: DecodeText ends its text there.
  bool ended() const { return ended_; }

 private:
  // Hands `convert` each run of what can be decoded of the bytes so far,
  // with `block`, in order, and holds back the rest.
  template <typename Convert>
  void Take(QByteArrayView block, Convert&& convert);
  // stream_'s text of `bytes`, with 13 10 as '\n' across blocks; `last`:
  // no more bytes follow.
  QString DecodeStream(QByteArrayView bytes, bool last);

  // The converter kept from block to block, for code pages that cannot be
  // cut; null for those that can.
  std::unique_ptr<QStringDecoder> stream_;
  bool heldCarriageReturn_ = false;  // stream_'s text ended in a CR
  unsigned char cutBelow_ = 0x40;    // cuts only between two bytes below this

  QString codePage_;
  QByteArray held_;
  bool ended_ = false;
};

// How long the valid UTF-8 at the start of `bytes` is. `unfinished` tells
// whether what follows is a character that the next bytes may complete
// (true) or bytes that begin no UTF-8 character (false; unless the valid
// part is all of `bytes`).
qsizetype ValidUtf8Length(QByteArrayView bytes, bool& unfinished);

// Why bytes are not UTF-8, at the first byte of the character that fails.
enum class Utf8Fault {
  kCutOffAtEnd,    // a character whose bytes go on past the end of the input
  kCutShort,       // a character cut short by a byte that cannot continue it
  kSurrogate,      // an encoded surrogate, U+D800 to U+DFFF (ED A0..BF)
  kOverlong,       // a character in more bytes than it needs (E0 80..9F, F0 80..8F)
  kBeyondUnicode,  // a code point past U+10FFFF (F4 90..BF)
  kContinuation,   // a continuation byte (80..BF) where a character should begin
  kNeverInUtf8,    // a byte that never occurs in UTF-8 (C0, C1, F5..FF)
};
// The fault of `rest`, which begins where ValidUtf8Length stopped and runs
// to the end of the input: not empty and not valid UTF-8 at its start.
Utf8Fault Utf8FaultAt(QByteArrayView rest);
