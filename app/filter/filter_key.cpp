#include "filter_key.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QStringDecoder>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <optional>

#include "cipher_settings.h"
#include "key_rules.h"
#include "key_source.h"

namespace {
// This file's messages, in the translators' context "FilterKey".
struct Text {
  Q_DECLARE_TR_FUNCTIONS(FilterKey)
};
}  // namespace

// Room for a key given for the run, in UTF-8: a key has at most ten bytes in
// its code page, which no character makes more than four in UTF-8; anything
// longer is refused as too long without being held.
static constexpr qsizetype kKeyTextRoom = 64;

namespace {
// What reading a key's text gives: the bytes up to the line break, or why
// there are none.
struct KeyText {
  SecretBytes bytes{kKeyTextRoom};
  bool tooLong = false;
  bool lineEnded = false;  // ended by its LF, not by the end of the input
  int error = 0;           // an errno; 0 when the text was read
};
}  // namespace

// What the reading does once the text is longer than any key.
enum class PastTheRoom {
  kReadOn,  // to the end of the line: a terminal's line ends with the user's Enter
  kStop,    // at once: a descriptor may give bytes without end (/dev/zero)
};

// Reads from `fd` one byte at a time up to the first LF or the end, so that
// nothing after the key is taken from a descriptor the caller shares.
static KeyText ReadKeyLine(int fd, PastTheRoom pastTheRoom) {
  KeyText text;
  for (;;) {
    char byte = 0;
    const ssize_t got = read(fd, &byte, 1);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      text.error = errno;
      return text;
    }
    if (got == 0) break;
    if (byte == '\n') {
      text.lineEnded = true;
      break;
    }
    if (!text.bytes.Append(QByteArrayView(&byte, 1))) text.tooLong = true;
    explicit_bzero(&byte, sizeof byte);
    if (text.tooLong && pastTheRoom == PastTheRoom::kStop) break;
  }
  return text;
}

namespace {
// The terminal's settings while echo is off, put back by a signal that ends
// the program meanwhile (Ctrl+C or Ctrl+\ at the prompt), so that the shell
// is not left without echo.
int silencedTerminal = -1;
termios terminalBefore{};

void RestoreTerminalAndEnd(int signal) {
  if (silencedTerminal >= 0) tcsetattr(silencedTerminal, TCSANOW, &terminalBefore);
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}
}  // namespace

// Asks on the terminal with `prompt`, with echo off meanwhile: turned off
// before the prompt shows, so that nothing typed after it is flushed away
// or shown.
static KeyText AskKeyLine(int terminal, const QString& prompt) {
  const bool terminalSettings = tcgetattr(terminal, &terminalBefore) == 0;
  using Handler = void (*)(int);
  Handler interrupted = SIG_DFL;
  Handler terminated = SIG_DFL;
  Handler hungUp = SIG_DFL;
  Handler quit = SIG_DFL;
  if (terminalSettings) {
    termios silent = terminalBefore;
    silent.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    silent.c_lflag |= ECHONL;
    silencedTerminal = terminal;
    interrupted = std::signal(SIGINT, RestoreTerminalAndEnd);
    terminated = std::signal(SIGTERM, RestoreTerminalAndEnd);
    hungUp = std::signal(SIGHUP, RestoreTerminalAndEnd);
    quit = std::signal(SIGQUIT, RestoreTerminalAndEnd);
    tcsetattr(terminal, TCSANOW, &silent);
  }
  KeyText text;
  const QByteArray promptBytes = prompt.toLocal8Bit();
  if (write(terminal, promptBytes.constData(), static_cast<size_t>(promptBytes.size())) < 0) {
    text.error = errno;
  } else {
    text = ReadKeyLine(terminal, PastTheRoom::kReadOn);
    // Ctrl+D ends the answer with no line break for the terminal to echo:
    // the next prompt or message starts a line of its own all the same.
    if (text.error == 0 && !text.lineEnded && write(terminal, "\n", 1) < 0) text.error = errno;
  }
  if (terminalSettings) {
    tcsetattr(terminal, TCSANOW, &terminalBefore);
    silencedTerminal = -1;
    std::signal(SIGINT, interrupted);
    std::signal(SIGTERM, terminated);
    std::signal(SIGHUP, hungUp);
    std::signal(SIGQUIT, quit);
  }
  return text;
}

static QString ErrnoText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QString FilterKeyRefusalText(const FilterKeyRefusal& refusal) {
  using Kind = FilterKeyRefusal::Kind;
  switch (refusal.kind) {
    case Kind::kDescriptorUnreadable:
      //: %1 is the number of a file descriptor; "%1< file" and "%1<<< \"$(command)\"" are shell redirections,
      //: which stay as they are.
      return Text::tr(
                 "The key cannot be read from file descriptor %1: %2. Open it for reading, as in %1< file or "
                 "%1<<< \"$(command)\".")
          .arg(QString::number(refusal.fd), ErrnoText(refusal.error));
    case Kind::kDescriptorIsTerminal:
      return Text::tr(
                 "File descriptor %1 is a terminal, which would show the key as it is typed. Use --ask-key to type "
                 "the key without echo.")
          .arg(QString::number(refusal.fd));
    case Kind::kEndsInCarriageReturn:
      //: %1 is the number of a file descriptor. "CR", "LF" and "tr -d '\r'" stay as they are; "%1< <(...)" is
      //: a shell redirection, which stays as it is but for the file's name.
      return Text::tr(
                 "The key read from file descriptor %1 ends in a carriage return (CR), as a line of a Windows text "
                 "file does, and a key holds no control characters. Give the key without it: save the file with LF "
                 "alone at the line's end, or take the CR away on the way, as in %1< <(tr -d '\\r' < keyfile).")
          .arg(QString::number(refusal.fd));
    case Kind::kTooLong:
      return Text::tr(
                 "The key given for this run is longer than any key can be: a key has one to "
                 "ten bytes in the code page %1.")
          .arg(refusal.codePage);
    case Kind::kNotUtf8:
      return Text::tr(
          "The key given for this run is not UTF-8 text. Give the key as UTF-8 text, as a terminal types it.");
    case Kind::kBreaksKeyRules: {
      KeyCheck check;
      check.problem = refusal.problem;
      check.byteCount = refusal.byteCount;
      if (refusal.fd < 0) return KeyProblemText(check, refusal.codePage, KeySubject::kTyped);
      KeyPlace place;
      place.fd = refusal.fd;
      return KeyProblemText(check, refusal.codePage, KeySubject::kDescriptor, place);
    }
    case Kind::kNoTerminal:
      return Text::tr(
                 "There is no terminal to ask for the key on (/dev/tty: %1). Give the key "
                 "with --key-fd, or run nibblecrypt from a terminal.")
          .arg(ErrnoText(refusal.error));
    case Kind::kTerminalUnreadable:
      return Text::tr("The key cannot be read from the terminal: %1. Give the key with --key-fd.")
          .arg(ErrnoText(refusal.error));
    case Kind::kKeysDiffer:
      return Text::tr(
          "The two keys typed are not the same, so nothing was enciphered. Run again and type the same "
          "key twice.");
  }
  return {};
}

// A refusal of kind `kind`, as a value with the details filled in by the
// caller.
static FilterKeyRefusal RefusalOf(FilterKeyRefusal::Kind kind) {
  FilterKeyRefusal refusal;
  refusal.kind = kind;
  return refusal;
}

static CommandKey Refused(const FilterKeyRefusal& refusal) {
  return CommandKey::Refused(FilterKeyRefusalText(refusal));
}

// The key's text, read from file descriptor `fd` or typed on the terminal
// (`fd` -1), checked by the key rules in `key.codePage`, into `key`.
static CommandKey Checked(CommandKey key, const KeyText& text, int fd) {
  FilterKeyRefusal refusal = RefusalOf(FilterKeyRefusal::Kind::kTooLong);
  refusal.codePage = key.codePage;
  refusal.fd = fd;
  if (text.tooLong) return Refused(refusal);
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString characters = decoder.decode(text.bytes.view());
  if (decoder.hasError()) {
    ClearSecretText(characters);
    refusal.kind = FilterKeyRefusal::Kind::kNotUtf8;
    return Refused(refusal);
  }
  KeyCheck check = CheckKey(characters, key.codePage);
  ClearSecretText(characters);
  if (check.problem != KeyProblem::kNone) {
    refusal.kind = FilterKeyRefusal::Kind::kBreaksKeyRules;
    refusal.problem = check.problem;
    refusal.byteCount = check.byteCount;
    return Refused(refusal);
  }
  key.key = std::move(check.bytes);
  key.source = KeySource::kSession;
  return key;
}

static CommandKey KeyFromDescriptor(CommandKey key, int fd) {
  // A terminal echoes what is typed on it: the key would stand on the screen.
  if (isatty(fd)) {
    FilterKeyRefusal refusal = RefusalOf(FilterKeyRefusal::Kind::kDescriptorIsTerminal);
    refusal.fd = fd;
    return Refused(refusal);
  }
  const KeyText text = ReadKeyLine(fd, PastTheRoom::kStop);
  if (text.error != 0) {
    FilterKeyRefusal refusal = RefusalOf(FilterKeyRefusal::Kind::kDescriptorUnreadable);
    refusal.fd = fd;
    refusal.error = text.error;
    return Refused(refusal);
  }
  // A key from a Windows text file: its line ends in CR LF, and the CR is
  // no part of the key, which holds no control characters. Named as such,
  // never taken away without a word.
  if (!text.tooLong && text.bytes.view().endsWith('\r')) {
    FilterKeyRefusal refusal = RefusalOf(FilterKeyRefusal::Kind::kEndsInCarriageReturn);
    refusal.fd = fd;
    return Refused(refusal);
  }
  return Checked(std::move(key), text, fd);
}

static CommandKey KeyFromTerminal(CommandKey key, bool twice) {
  const int terminal = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (terminal < 0) {
    FilterKeyRefusal refusal = RefusalOf(FilterKeyRefusal::Kind::kNoTerminal);
    refusal.error = errno;
    return Refused(refusal);
  }
  const auto unreadable = [](int error) {
    FilterKeyRefusal refused = RefusalOf(FilterKeyRefusal::Kind::kTerminalUnreadable);
    refused.error = error;
    return Refused(refused);
  };
  const KeyText first = AskKeyLine(terminal, Text::tr("Key for nibblecrypt: "));
  if (first.error != 0) {
    close(terminal);
    return unreadable(first.error);
  }
  // A key the rules refuse (empty, too long, ...) is refused at once: typing
  // it again could not make it right.
  CommandKey checked = Checked(std::move(key), first, -1);
  if (!checked.error.isEmpty() || !twice) {
    close(terminal);
    return checked;
  }
  const KeyText again = AskKeyLine(terminal, Text::tr("The same key again: "));
  close(terminal);
  if (again.error != 0) return unreadable(again.error);
  if (!(first.bytes == again.bytes) || first.tooLong != again.tooLong) {
    return Refused(RefusalOf(FilterKeyRefusal::Kind::kKeysDiffer));
  }
  return checked;
}

CommandKey ReadFilterKey(const FilterRequest& request) {
  OverrideCodePage(request.codePage);
  // The one place that asks the window's sources for a key, waiting for the
  // keyring in an event loop of its own (with its bound); with a key for the
  // run, only the files, for the code page and their checks.
  if (request.keyFd < 0 && !request.askKey) return AwaitCommandKey();
  CommandKey settings = ReadCipherSettings(KeyFromFiles::kNotRead);
  if (!settings.error.isEmpty()) return settings;
  if (request.keyFd >= 0) return KeyFromDescriptor(std::move(settings), request.keyFd);
  return KeyFromTerminal(std::move(settings), request.direction == FilterRequest::Direction::kCrypt);
}
