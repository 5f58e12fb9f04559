#include "commands.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <limits>
#include <optional>

#include "cipher/cipher.h"
#include "cipher_text_letters.h"
#include "decrypt_notice.h"
#include "key_source.h"
#include "memory_estimate.h"
#include "text_conversion.h"
#include "text_position.h"

namespace {
// This file's messages, in the translators' context "Commands".
struct Text {
  Q_DECLARE_TR_FUNCTIONS(Commands)
};
}  // namespace

static QString Size(qint64 bytes) { return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat); }

static QString Number(qint64 n) { return QLocale().toString(n); }

// The messages about the boxes, which only the window has.
static QString BoxRefusalText(const CommandRefusal& refusal) {
  switch (refusal.kind) {
    case CommandRefusal::Kind::kTooLongForLowerBox:
      return Text::tr(
                 "The text is too long for the lower box: its %1 bytes would become %2 letters, and the box can "
                 "show at most %3. Nothing was changed. Encipher at most %4 bytes at once.")
          .arg(Number(refusal.count), Number(refusal.letters), Number(refusal.limit), Number(refusal.limit / 2));
    case CommandRefusal::Kind::kTooLongForUpperBox:
      return Text::tr(
                 "The decrypted text is too long for the upper box: a paragraph of it holds %1 characters, and the "
                 "box can show at most %2 in one paragraph. Nothing was changed.")
          .arg(Number(refusal.count), Number(refusal.limit));
    default:
      return {};
  }
}

QString CommandRefusalText(const CommandRefusal& refusal) {
  switch (refusal.kind) {
    case CommandRefusal::Kind::kKey:
      return refusal.key;
    case CommandRefusal::Kind::kNotInCodePage:
    case CommandRefusal::Kind::kNotDecoded:
      return refusal.conversion;
    case CommandRefusal::Kind::kZeroCharacter:
      // Decrypt ends its text at the first zero byte, so everything after it
      // would be lost on the way back.
      //: "Decrypt" and "Crypt" are the captions of the buttons, which stay in English in every language.
      return Text::tr(
                 "The text holds a zero character (U+0000): it is character number %1 of the text, on line %2. "
                 "Decrypt would end the text there and lose the rest, so nothing was enciphered and nothing was "
                 "changed. Remove the character and press Crypt again.")
          .arg(Number(refusal.count), QString::number(refusal.line));  // a line number, as the filter's: plain digits
    case CommandRefusal::Kind::kTooLongForCipher:
      return Text::tr("The text is too long: at most %1 bytes can pass at once.").arg(refusal.limit);
    case CommandRefusal::Kind::kTooLittleMemory:
      //: %1 is the caption of the button, "Crypt" or "Decrypt", which stays in English in every language.
      return Text::tr(
                 "%1 needs about %2 of memory, and the machine has only %3 free. Nothing was changed. "
                 "Close other programs, or split the text.")
          .arg(refusal.command == Command::kCrypt ? QStringLiteral("Crypt") : QStringLiteral("Decrypt"),
               Size(refusal.count), Size(refusal.limit));
    case CommandRefusal::Kind::kTooLongForLowerBox:
    case CommandRefusal::Kind::kTooLongForUpperBox:
      break;
  }
  return BoxRefusalText(refusal);
}

static CommandRefusal RefusalOf(CommandRefusal::Kind kind, Command command = Command::kCrypt) {
  CommandRefusal refusal;
  refusal.kind = kind;
  refusal.command = command;
  return refusal;
}

// Why a text cannot be enciphered for holding a zero character, if it cannot.
static std::optional<CommandRefusal> ZeroCharacterRefusal(const QString& text) {
  const qsizetype zero = text.indexOf(QChar(0));
  if (zero < 0) return std::nullopt;
  const TextPosition at = PositionIn(text, zero);
  CommandRefusal refusal = RefusalOf(CommandRefusal::Kind::kZeroCharacter);
  refusal.count = at.character;
  refusal.line = at.line;
  return refusal;
}

static CommandListener* listener = nullptr;

void SetCommandListener(CommandListener* newListener) { listener = newListener; }

namespace {
// Clears the cipher's state, which holds values from which the key can be
// worked out, whichever way a command returns once the cipher has run.
struct CipherStateClearing {
  CipherStateClearing() = default;
  CipherStateClearing(const CipherStateClearing&) = delete;
  CipherStateClearing& operator=(const CipherStateClearing&) = delete;
  ~CipherStateClearing() { cipher::WipeKeyMaterial(); }
};
}  // namespace

// Why the encoded text cannot pass to the cipher, if it cannot.
static std::optional<CommandRefusal> InputRefusal(const EncodedText& input, Command command) {
  if (!input.error.isEmpty()) {
    CommandRefusal refusal = RefusalOf(CommandRefusal::Kind::kNotInCodePage, command);
    refusal.conversion = input.error;
    return refusal;
  }
  if (input.bytes.size() > std::numeric_limits<std::int32_t>::max()) {
    CommandRefusal refusal = RefusalOf(CommandRefusal::Kind::kTooLongForCipher, command);
    refusal.limit = std::numeric_limits<std::int32_t>::max();
    return refusal;
  }
  return std::nullopt;
}

// Why the machine lacks the memory a command needs (`need` bytes), if it
// does; the boxes' undo history is given back first where that is enough.
static std::optional<CommandRefusal> MemoryRefusal(Command command, qint64 need, const ResultRoom& room) {
  if (!room.availableMemory || need <= *room.availableMemory) return std::nullopt;
  const qint64 available = *room.availableMemory + (room.releaseHistory ? room.historyMemory : 0);
  if (need > available) {
    CommandRefusal refusal = RefusalOf(CommandRefusal::Kind::kTooLittleMemory, command);
    refusal.count = need;
    refusal.limit = available;
    return refusal;
  }
  room.releaseHistory();
  return std::nullopt;
}

static CommandRefusal KeySourceRefusal(const CommandKey& key, Command command) {
  CommandRefusal refusal = RefusalOf(CommandRefusal::Kind::kKey, command);
  refusal.key = key.error;
  refusal.settings = key.settingsRefusal;
  return refusal;
}

// The cipher's result as the destination box's text, with where the key
// came from.
static CommandResult ResultOf(const DecodedText& output, const CommandKey& key, Command command) {
  if (!output.error.isEmpty()) {
    CommandRefusal refusal = RefusalOf(CommandRefusal::Kind::kNotDecoded, command);
    refusal.conversion = output.error;
    return refusal;
  }
  CommandResult result{output.text};
  result.keySource = key.source;
  result.keyFile = key.keyFile;
  result.keyChange = NoteCommandKey(key);
  return result;
}

static qsizetype LongestParagraph(const QString& text) {
  qsizetype longest = 0;
  for (qsizetype start = 0; start <= text.size();) {
    qsizetype end = text.indexOf(QLatin1Char('\n'), start);
    if (end < 0) end = text.size();
    longest = std::max(longest, end - start);
    start = end + 1;
  }
  return longest;
}

// The road of Crypt: key and settings, text to bytes, the cipher, letters
// to text. Its result is one paragraph of two letters per byte.
static CommandResult Crypt(const CommandKey& key, const QString& plainText, const ResultRoom& room) {
  if (!key.error.isEmpty()) return KeySourceRefusal(key, Command::kCrypt);
  if (std::optional<CommandRefusal> refusal = ZeroCharacterRefusal(plainText)) return *refusal;
  const EncodedText input = EncodeText(plainText, key.codePage);
  if (std::optional<CommandRefusal> refusal = InputRefusal(input, Command::kCrypt)) return *refusal;
  const qint64 resultLength = 2 * input.bytes.size();
  if (resultLength > room.paragraphCharacters) {
    CommandRefusal refusal = RefusalOf(CommandRefusal::Kind::kTooLongForLowerBox);
    refusal.count = input.bytes.size();
    refusal.letters = resultLength;
    refusal.limit = room.paragraphCharacters;
    return refusal;
  }
  const qint64 need = CommandMemoryNeed(plainText.size(), resultLength);
  if (std::optional<CommandRefusal> refusal = MemoryRefusal(Command::kCrypt, need, room)) return *refusal;

  const CipherStateClearing clearing;
  cipher::EncryptText(key.key.c_str(), input.bytes.constData(), static_cast<std::int32_t>(input.bytes.size()));
  return ResultOf(DecodeText(cipher::ResultText, key.codePage), key, Command::kCrypt);
}

// The road of Decrypt: key and settings, the box's letters to bytes, the
// cipher, bytes to text, and a look at whether the text seems right. Its
// result has at most one character per byte pair, in paragraphs known only
// once decrypted.
static CommandResult Decrypt(const CommandKey& key, const QString& cipherText, const ResultRoom& room) {
  if (!key.error.isEmpty()) return KeySourceRefusal(key, Command::kDecrypt);
  const CipherTextScan scan = ScanCipherText(cipherText);
  const EncodedText input = EncodeText(CipherInput(cipherText, scan), key.codePage);
  if (std::optional<CommandRefusal> refusal = InputRefusal(input, Command::kDecrypt)) return *refusal;
  const qint64 need = CommandMemoryNeed(cipherText.size(), input.bytes.size() / 2);
  if (std::optional<CommandRefusal> refusal = MemoryRefusal(Command::kDecrypt, need, room)) return *refusal;

  const CipherStateClearing clearing;
  cipher::DecryptText(key.key.c_str(), input.bytes.constData(), static_cast<std::int32_t>(input.bytes.size()));
  const DecodedText output = DecodeText(cipher::ResultText, key.codePage);
  if (output.error.isEmpty()) {
    if (const qsizetype longest = LongestParagraph(output.text); longest > room.paragraphCharacters) {
      CommandRefusal refusal = RefusalOf(CommandRefusal::Kind::kTooLongForUpperBox, Command::kDecrypt);
      refusal.count = longest;
      refusal.limit = room.paragraphCharacters;
      return refusal;
    }
  }
  CommandResult result = ResultOf(output, key, Command::kDecrypt);
  if (result.error.isEmpty()) {
    result.finding =
        FindDecryptFault({cipherText, scan, input.bytes,
                          QByteArrayView(cipher::ResultText.data(), qsizetype(cipher::ResultText.size())), key});
  }
  return result;
}

CommandRun::CommandRun(Command command, const QString& source, const ResultRoom& room, QObject* parent)
    : QObject(parent), command_(command), source_(source), room_(room) {
  connect(&keyReading_, &CommandKeyReading::longWait, this, &CommandRun::longWait);
  connect(&keyReading_, &CommandKeyReading::finished, this, [this] {
    CommandKey key = std::move(keyReading_.key());
    result_ = command_ == Command::kCrypt ? ::Crypt(key, source_, room_) : ::Decrypt(key, source_, room_);
    if (result_.refusal && result_.refusal->kind == CommandRefusal::Kind::kKey) {
      result_.refusal->keyring = keyReading_.refusal();
    }
    key = CommandKey();  // its copy of the key goes now
    source_.clear();
    finished_ = true;
    if (listener) listener->CommandFinished(command_, result_);
    emit finished();
  });
  if (listener) listener->CommandStarting(command);
  keyReading_.start();
}

CommandRun* CommandRun::Crypt(const QString& plainText, const ResultRoom& room, QObject* parent) {
  return new CommandRun(Command::kCrypt, plainText, room, parent);
}

CommandRun* CommandRun::Decrypt(const QString& cipherText, const ResultRoom& room, QObject* parent) {
  return new CommandRun(Command::kDecrypt, cipherText, room, parent);
}

void CommandRun::Cancel() { keyReading_.Cancel(); }
