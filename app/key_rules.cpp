#include "key_rules.h"

#include <QCoreApplication>
#include <algorithm>

#include "cipher/cipher.h"
#include "secret_wipe.h"
#include "text_conversion.h"

static QString Tr(const char* text) { return QCoreApplication::translate("KeyRules", text); }

// Whether `c` would not stay as it is on its way into the key: a line break
// becomes the bytes 13 10, and the other control characters cannot be seen
// in a key field. A zero character has its own reason.
static bool ChangesOrHides(QChar c) {
  const char16_t code = c.unicode();
  return (code != 0 && code < 0x20 && code != u'\t') || (code >= 0x7F && code <= 0x9F) || c == QChar::LineSeparator ||
         c == QChar::ParagraphSeparator;
}

KeyCheck CheckKey(const QString& key, const QString& codePage) {
  if (key.isEmpty()) return {KeyProblem::kEmpty, {}, 0};
  if (!key.contains(QChar(0)) && std::any_of(key.begin(), key.end(), ChangesOrHides)) {
    return {KeyProblem::kLineBreak, {}, 0};
  }
  EncodedText encoded = EncodeText(key, codePage);
  KeyCheck check;
  if (!encoded.error.isEmpty()) {
    check.problem = KeyProblem::kNotInCodePage;
    check.byteCount = encoded.bytes.size();
  } else {
    check = CheckKeyBytes(encoded.bytes);
  }
  WipeSecret(encoded.bytes);
  return check;
}

KeyCheck CheckKeyBytes(const QByteArray& key) {
  KeyCheck check;
  check.byteCount = key.size();
  if (key.isEmpty()) {
    check.problem = KeyProblem::kEmpty;
  } else if (key.contains('\0')) {
    check.problem = KeyProblem::kZeroCharacter;
  } else if (key.size() > cipher::kKeyBytes) {
    check.problem = KeyProblem::kTooLong;
  } else {
    check.bytes = key;
  }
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
    case KeyProblem::kLineBreak:
      return Tr("holds a line break or another control character, which would not stay as typed. Change the key.");
    case KeyProblem::kTooLong:
      return Tr("is %1 bytes long in the code page %2, but a key has at most %3. Choose a shorter key.")
          .arg(check.byteCount)
          .arg(codePage)
          .arg(cipher::kKeyBytes);
  }
  return {};
}
