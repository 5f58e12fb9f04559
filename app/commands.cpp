#include "commands.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <limits>

#include "cipher/cipher.h"
#include "key_source.h"
#include "memory_estimate.h"
#include "secret_wipe.h"
#include "text_conversion.h"

static QString Tr(const char* text) { return QCoreApplication::translate("Commands", text); }

static QString Size(qint64 bytes) { return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat); }

// Why a text cannot be enciphered for holding a zero character, or an empty
// string. Decrypt ends its text at the first zero byte, so everything after
// it would be lost on the way back. The position is the character number
// counted from 1, each line break and each character outside the Basic
// Multilingual Plane counting as one.
static QString ZeroCharacterProblem(const QString& text) {
  const qsizetype zero = text.indexOf(QChar(0));
  if (zero < 0) return {};
  const QStringView before = QStringView(text).first(zero);
  const auto pairs = std::count_if(before.begin(), before.end(), [](QChar c) { return c.isLowSurrogate(); });
  const auto lineBreaks = std::count_if(before.begin(), before.end(), [](QChar c) {
    return c == QLatin1Char('\n') || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
  });
  return Tr("The text holds a zero character (U+0000): it is character number %1 of the text, on line %2. "
            "Decrypt would end the text there and lose the rest, so nothing was enciphered and nothing was "
            "changed. Remove the character and press Crypt again.")
      .arg(QLocale().toString(zero - pairs + 1), QLocale().toString(lineBreaks + 1));
}

using CipherOperation = void (*)(const char* key, const char* data, std::int32_t length);

enum class Command { kCrypt, kDecrypt };

// The road of one command: key and settings, text to bytes, the cipher, bytes
// to text.
static CommandResult Run(Command command, const QString& source, const ResultRoom& room) {
  CommandKey settings = ReadCommandKey();
  // The key is needed only for the operation; whichever way this returns,
  // its copies here and in the cipher's state are cleared.
  struct KeyWiper {
    QByteArray& key;
    ~KeyWiper() {
      WipeSecret(key);
      cipher::WipeKeyMaterial();
    }
  } wiper{settings.key};
  if (!settings.error.isEmpty()) return {{}, settings.error};
  if (command == Command::kCrypt) {
    if (QString problem = ZeroCharacterProblem(source); !problem.isEmpty()) return {{}, problem};
  }
  const EncodedText input = EncodeText(source, settings.codePage);
  if (!input.error.isEmpty()) return {{}, input.error};
  if (input.bytes.size() > std::numeric_limits<std::int32_t>::max()) {
    return {
        {},
        Tr("The text is too long: at most %1 bytes can pass at once.").arg(std::numeric_limits<std::int32_t>::max())};
  }

  // Crypt gives one paragraph of two letters per byte; Decrypt at most one
  // character per byte pair, whose paragraphs are known only once decrypted.
  const qint64 resultLength = command == Command::kCrypt ? 2 * input.bytes.size() : input.bytes.size() / 2;
  if (command == Command::kCrypt && resultLength > room.paragraphCharacters) {
    return {{},
            Tr("The text is too long for the lower box: its %1 bytes would become %2 letters, and the box can "
               "show at most %3. Nothing was changed. Encipher at most %4 bytes at once.")
                .arg(QLocale().toString(input.bytes.size()), QLocale().toString(resultLength),
                     QLocale().toString(room.paragraphCharacters), QLocale().toString(room.paragraphCharacters / 2))};
  }
  const qint64 need = CommandMemoryNeed(source.size(), resultLength);
  if (room.availableMemory && need > *room.availableMemory) {
    return {
        {},
        Tr("This %1 needs about %2 of memory, and the machine has only %3 free. Nothing was changed. "
           "Close other programs, or split the text.")
            .arg(command == Command::kCrypt ? Tr("Crypt") : Tr("Decrypt"), Size(need), Size(*room.availableMemory))};
  }

  const CipherOperation operation = command == Command::kCrypt ? cipher::EncryptText : cipher::DecryptText;
  operation(settings.key.constData(), input.bytes.constData(), static_cast<std::int32_t>(input.bytes.size()));

  DecodedText output = DecodeText(cipher::ResultText, settings.codePage);
  if (command == Command::kDecrypt && output.error.isEmpty()) {
    qsizetype longest = 0;
    for (qsizetype start = 0; start <= output.text.size();) {
      qsizetype end = output.text.indexOf(QLatin1Char('\n'), start);
      if (end < 0) end = output.text.size();
      longest = std::max(longest, end - start);
      start = end + 1;
    }
    if (longest > room.paragraphCharacters) {
      return {{},
              Tr("The decrypted text is too long for the upper box: a paragraph of it holds %1 characters, and "
                 "the box can show at most %2 in one paragraph. Nothing was changed.")
                  .arg(QLocale().toString(longest), QLocale().toString(room.paragraphCharacters))};
    }
  }
  return {output.text, output.error};
}

CommandResult CryptText(const QString& plainText, const ResultRoom& room) {
  return Run(Command::kCrypt, plainText, room);
}

CommandResult DecryptLetters(const QString& cipherText, const ResultRoom& room) {
  return Run(Command::kDecrypt, cipherText, room);
}
