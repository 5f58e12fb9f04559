#include "key_rules.h"

#include <QCoreApplication>

#include "cipher/cipher.h"
#include "secret_wipe.h"
#include "text_conversion.h"

static QString Tr(const char* text) { return QCoreApplication::translate("KeyRules", text); }

KeyCheck CheckKey(const QString& key, const QString& codePage) {
  if (key.isEmpty()) return {KeyProblem::kEmpty, {}, 0};
  EncodedText encoded = EncodeText(key, codePage);
  KeyCheck check;
  check.byteCount = encoded.bytes.size();
  if (!encoded.error.isEmpty()) {
    check.problem = KeyProblem::kNotInCodePage;
  } else if (encoded.bytes.contains('\0')) {
    check.problem = KeyProblem::kZeroCharacter;
  } else if (encoded.bytes.size() > cipher::kKeyBytes) {
    check.problem = KeyProblem::kTooLong;
  } else {
    check.bytes = encoded.bytes;
  }
  WipeSecret(encoded.bytes);
  return check;
}

QString KeyProblemText(const KeyCheck& check, const QString& codePage) {
  switch (check.problem) {
    case KeyProblem::kNone:
      return {};
    case KeyProblem::kEmpty:
      return Tr("is empty. Set it to a key of one to ten bytes.");
    case KeyProblem::kNotInCodePage:
      return Tr("holds a character that the code page %1 cannot hold. Change the key or the code page.").arg(codePage);
    case KeyProblem::kZeroCharacter:
      return Tr("holds a zero character, which would end the key early. Change the key.");
    case KeyProblem::kTooLong:
      return Tr("is %1 bytes long in the code page %2, but a key has at most %3. Choose a shorter key.")
          .arg(check.byteCount)
          .arg(codePage)
          .arg(cipher::kKeyBytes);
  }
  return {};
}
