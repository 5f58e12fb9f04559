#include "key_rules.h"

#include <QCoreApplication>
#include <algorithm>

#include "cipher/cipher.h"
#include "text_conversion.h"

namespace {
// This file's messages, in the translators' context "KeyRules".
struct Text {
  Q_DECLARE_TR_FUNCTIONS(KeyRules)
};
}  // namespace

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
  const SecretBytes bytes = SecretBytes::TakeOver(encoded.bytes);
  if (!encoded.error.isEmpty()) return {KeyProblem::kNotInCodePage, {}, bytes.size()};
  return CheckKeyBytes(bytes.view());
}

KeyCheck CheckKeyBytes(QByteArrayView key) {
  KeyCheck check;
  check.byteCount = key.size();
  if (key.isEmpty()) {
    check.problem = KeyProblem::kEmpty;
  } else if (key.contains('\0')) {
    check.problem = KeyProblem::kZeroCharacter;
  } else if (std::any_of(key.begin(), key.end(), [](char byte) {
               const auto code = static_cast<unsigned char>(byte);
               return (code < 0x20 && code != '\t') || code == 0x7F;
             })) {
    // As bytes: another program may have stored a line break at the end.
    check.problem = KeyProblem::kLineBreak;
  } else if (key.size() > cipher::kKeyBytes) {
    check.problem = KeyProblem::kTooLong;
  } else {
    check.bytes = SecretBytes::CopyOf(key);
  }
  return check;
}

// The messages for a key in a settings file: %1 is the file, %2 the line.
static QString SettingKeyText(const KeyCheck& check, const QString& codePage, const KeyPlace& place) {
  const QString line = QString::number(place.line);
  switch (check.problem) {
    case KeyProblem::kNone:
      return {};
    case KeyProblem::kEmpty:
      return Text::tr("The setting CipherKey in %1, line %2, is empty. Set it to a key of one to ten bytes.")
          .arg(place.file, line);
    case KeyProblem::kNotInCodePage:
      return Text::tr(
                 "The setting CipherKey in %1, line %2, holds a character that the code page %3 cannot hold. "
                 "Change the key or the code page.")
          .arg(place.file, line, codePage);
    case KeyProblem::kZeroCharacter:
      return Text::tr(
                 "The setting CipherKey in %1, line %2, holds a zero character, which would end the key early. "
                 "Change the key.")
          .arg(place.file, line);
    case KeyProblem::kLineBreak:
      return Text::tr(
                 "The setting CipherKey in %1, line %2, holds a line break or another control character, which "
                 "would not stay as typed. Change the key.")
          .arg(place.file, line);
    case KeyProblem::kTooLong:
      return Text::tr(
                 "The setting CipherKey in %1, line %2, is %3 bytes long in the code page %4, but a key has at "
                 "most %5. Choose a shorter key.")
          .arg(place.file, line, QString::number(check.byteCount), codePage, QString::number(cipher::kKeyBytes));
  }
  return {};
}

// The messages for the key typed into the key dialog.
static QString TypedKeyText(const KeyCheck& check, const QString& codePage) {
  switch (check.problem) {
    case KeyProblem::kNone:
      return {};
    case KeyProblem::kEmpty:
      return Text::tr("The key is empty. Type a key of one to ten bytes.");
    case KeyProblem::kNotInCodePage:
      return Text::tr("The key holds a character that the code page %1 cannot hold. Change the key or the code page.")
          .arg(codePage);
    case KeyProblem::kZeroCharacter:
      return Text::tr("The key holds a zero character, which would end the key early. Change the key.");
    case KeyProblem::kLineBreak:
      return Text::tr(
          "The key holds a line break or another control character, which would not stay as typed. "
          "Change the key.");
    case KeyProblem::kTooLong:
      return Text::tr("The key is %1 bytes long in the code page %2, but a key has at most %3. Choose a shorter key.")
          .arg(QString::number(check.byteCount), codePage, QString::number(cipher::kKeyBytes));
  }
  return {};
}

// The messages for the key read from file descriptor `fd` for one run
// (--key-fd, on the command line alone): it was not typed, so each names
// the descriptor, and an empty one says that the descriptor gave no key.
static QString DescriptorKeyText(const KeyCheck& check, const QString& codePage, int fd) {
  const QString descriptor = QString::number(fd);
  switch (check.problem) {
    case KeyProblem::kNone:
      return {};
    case KeyProblem::kEmpty:
      //: Shown on the command line. %1 is the number of a file descriptor (--key-fd %1); "%1< keyfile" and
      //: "%1<<< "$(command)"" are shell redirections, which stay as they are but for the file's name.
      return Text::tr(
                 "File descriptor %1 gave no key: it was empty, or its first line was. Put the key of one to ten "
                 "bytes on its first line, as in %1< keyfile or %1<<< \"$(command)\".")
          .arg(descriptor);
    case KeyProblem::kNotInCodePage:
      //: Shown on the command line: --code-page is an option. %1 is the number of a file descriptor.
      return Text::tr(
                 "The key read from file descriptor %1 holds a character that the code page %2 cannot hold. Change "
                 "the key, or give a code page that holds it with --code-page.")
          .arg(descriptor, codePage);
    case KeyProblem::kZeroCharacter:
      //: %1 is the number of a file descriptor.
      return Text::tr(
                 "The key read from file descriptor %1 holds a zero character, which would end the key early. "
                 "Change the key.")
          .arg(descriptor);
    case KeyProblem::kLineBreak:
      //: %1 is the number of a file descriptor.
      return Text::tr(
                 "The key read from file descriptor %1 holds a line break or another control character, which a key "
                 "may not hold (a tab is the only one it may). Change the key.")
          .arg(descriptor);
    case KeyProblem::kTooLong:
      //: %1 is the number of a file descriptor.
      return Text::tr(
                 "The key read from file descriptor %1 is %2 bytes long in the code page %3, but a key has at most "
                 "%4. Choose a shorter key.")
          .arg(descriptor, QString::number(check.byteCount), codePage, QString::number(cipher::kKeyBytes));
  }
  return {};
}

// Why the key remembered in the keyring cannot serve, as a sentence of its
// own; the remembered bytes have no code page of their own to name, but a
// character the code page cannot hold names the one in use.
static QString RememberedKeyReason(const KeyCheck& check, const QString& codePage) {
  switch (check.problem) {
    case KeyProblem::kNone:
      return {};
    case KeyProblem::kEmpty:
      return Text::tr("The key remembered in the desktop's keyring is empty.");
    case KeyProblem::kNotInCodePage:
      return Text::tr(
                 "The key remembered in the desktop's keyring holds a character that the code page %1 cannot hold.")
          .arg(codePage);
    case KeyProblem::kZeroCharacter:
      return Text::tr(
          "The key remembered in the desktop's keyring holds a zero character, which would end the key early.");
    case KeyProblem::kLineBreak:
      return Text::tr("The key remembered in the desktop's keyring holds a line break or another control character.");
    case KeyProblem::kTooLong:
      return Text::tr("The key remembered in the desktop's keyring is %1 bytes long, but a key has at most %2.")
          .arg(QString::number(check.byteCount), QString::number(cipher::kKeyBytes));
  }
  return {};
}

// The messages for the key remembered in the keyring: why, where its entry
// is (a sentence of its own, "The entry ... is in the collection “Login”."),
// and, since nothing else takes its place, how to remove or replace it in
// the words of `audience`.
static QString RememberedKeyText(const KeyCheck& check, const QString& codePage, const QString& entry,
                                 Audience audience) {
  const QString reason = RememberedKeyReason(check, codePage);
  if (reason.isEmpty()) return {};
  switch (audience) {
    case Audience::kWindow:
      //: "Key and Code Page" and "Forget" name the menu entry and the button of the key dialog. %1 says why the
      //: remembered key cannot serve; %2 is a sentence that says where its entry is, as "The entry
      //: /org/freedesktop/secrets/collection/login/1 is in the collection “Login”."
      return Text::tr(
                 "%1 %2 No other key is used in its place. Open Key and Code Page (Ctrl+K) and press Forget to "
                 "remove it, or remember another key there.")
          .arg(reason, entry);
    case Audience::kKeyDialog:
      //: Shown in the key dialog: "Forget" names its button. %1 says why the remembered key cannot serve; %2 is
      //: a sentence that says where its entry is, as "The entry /org/freedesktop/secrets/collection/login/1 is
      //: in the collection “Login”."
      return Text::tr(
                 "%1 %2 No other key is used in its place. Press Forget to remove it, or remember another key "
                 "here.")
          .arg(reason, entry);
    case Audience::kCommandLine:
      //: Shown on the command line: --key-fd and --ask-key are options, never translated; "Key and Code Page"
      //: and "Forget" name the window's dialog and its button. %1 says why the remembered key cannot serve; %2
      //: is a sentence that says where its entry is, as "The entry
      //: /org/freedesktop/secrets/collection/login/1 is in the collection “Login”."
      return Text::tr(
                 "%1 %2 No other key is used in its place. Give a key for this run with --key-fd or --ask-key, or "
                 "open nibblecrypt's window and, in its Key and Code Page dialog, press Forget to remove the "
                 "remembered key or remember another key.")
          .arg(reason, entry);
  }
  return {};
}

QString KeyProblemText(const KeyCheck& check, const QString& codePage, KeySubject subject, const KeyPlace& place,
                       Audience audience) {
  switch (subject) {
    case KeySubject::kSetting:
      return SettingKeyText(check, codePage, place);
    case KeySubject::kTyped:
      return TypedKeyText(check, codePage);
    case KeySubject::kRemembered:
      return RememberedKeyText(check, codePage, place.entry, audience);
    case KeySubject::kDescriptor:
      return DescriptorKeyText(check, codePage, place.fd);
  }
  return {};
}
