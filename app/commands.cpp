#include "commands.h"

#include <QCoreApplication>
#include <limits>

#include "cipher/cipher.h"
#include "key_source.h"
#include "secret_wipe.h"
#include "text_conversion.h"

using CipherOperation = void (*)(const char* key, const char* data, std::int32_t length);

// The road of one command: key and settings, text to bytes, the cipher, bytes
// to text.
static CommandResult Run(const QString& source, CipherOperation operation) {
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
  const EncodedText input = EncodeText(source, settings.codePage);
  if (!input.error.isEmpty()) return {{}, input.error};
  if (input.bytes.size() > std::numeric_limits<std::int32_t>::max()) {
    return {{},
            QCoreApplication::translate("Commands", "The text is too long: at most %1 bytes can pass at once.")
                .arg(std::numeric_limits<std::int32_t>::max())};
  }

  operation(settings.key.constData(), input.bytes.constData(), static_cast<std::int32_t>(input.bytes.size()));

  const DecodedText output = DecodeText(cipher::ResultText, settings.codePage);
  return {output.text, output.error};
}

CommandResult CryptText(const QString& plainText) { return Run(plainText, cipher::EncryptText); }

CommandResult DecryptLetters(const QString& cipherText) { return Run(cipherText, cipher::DecryptText); }
