#include "filter.h"

#include <QCoreApplication>
#include <cstdio>
#include <memory>
#include <optional>
#include <utility>

#include "background_writer.h"
#include "byte_paths.h"
#include "cipher/cipher.h"
#include "cipher_text_blocks.h"
#include "decrypt_notice.h"
#include "filter_key.h"
#include "filter_messages.h"
#include "filter_streams.h"
#include "plain_text_blocks.h"
#include "settings_chain.h"
#include "text_conversion.h"
#include "user_language.h"

// The input is read in blocks of this many bytes; everything held at once is
// a small multiple of it.
static constexpr qsizetype kBlockBytes = 512 << 10;
// Cipher text from a pipe is kept up to this many bytes, so that a text
// that turns out not to be letters and white space alone can be read again
// from its start.
static constexpr qsizetype kKeptInput = 1 << 20;

// Writes one message line to standard error.
static void Say(const QString& message) {
  std::fputs(QStringLiteral("nibblecrypt: %1\n").arg(message).toLocal8Bit().constData(), stderr);
}

namespace {

// One filter run: its ends, its key, and the messages it gives.
class FilterRun {
 public:
  explicit FilterRun(const FilterRequest& request) : request_(request) {}
  int Run();

 private:
  int Crypt();
  int Decrypt();
  int Refused(const QString& message) {
    Say(message);
    return kFilterRefused;
  }
  QString PlainFault(const PlainTextBlocks& plain, bool cipherText) const;
  int Finished(int status);

  const FilterRequest& request_;
  CommandKey key_;
  FilterInput input_;
  FilterOutput output_;
};

}  // namespace

QString FilterRun::PlainFault(const PlainTextBlocks& plain, bool cipherText) const {
  FilterInputFault fault;
  fault.cipherText = cipherText;
  fault.input = input_.shownName();
  fault.offset = plain.faultOffset();
  fault.line = plain.faultLine();
  fault.column = plain.faultColumn();
  fault.character = plain.faultCharacter();
  fault.codePage = key_.codePage;
  switch (plain.fault()) {
    case PlainTextBlocks::Fault::kNotUtf8:
      fault.kind = FilterInputFault::Kind::kNotUtf8;
      break;
    case PlainTextBlocks::Fault::kZeroCharacter:
      fault.kind = FilterInputFault::Kind::kZeroCharacter;
      break;
    case PlainTextBlocks::Fault::kNotInCodePage:
      fault.kind = FilterInputFault::Kind::kNotInCodePage;
      break;
    case PlainTextBlocks::Fault::kNone:
      return {};
  }
  return FilterInputFaultText(fault);
}

int FilterRun::Finished(int status) {
  if (!output_.Commit()) return Refused(output_.error());
  return status;
}

int FilterRun::Run() {
  if (const QString problem = input_.Open(request_.input); !problem.isEmpty()) return Refused(problem);
  if (const QString problem = output_.Open(request_.output, input_.status()); !problem.isEmpty()) {
    return Refused(problem);
  }
  key_ = ReadFilterKey(request_);
  if (!key_.error.isEmpty()) return Refused(key_.error);
  if (key_.source == KeySource::kDefaults && !request_.quiet) {
    Say(SharedKeyWarningText(key_.keyFile, ShownPath(UserSettingsFile())));
  }
  return request_.direction == FilterRequest::Direction::kCrypt ? Crypt() : Decrypt();
}

namespace {
// Wipes a cipher context whichever way the run ends.
template <typename Context>
struct WipedContext {
  Context context{};
  WipedContext() = default;
  WipedContext(const WipedContext&) = delete;
  WipedContext& operator=(const WipedContext&) = delete;
  ~WipedContext() { cipher::WipeContext(context); }
};
}  // namespace

int FilterRun::Crypt() {
  WipedContext<cipher::EncryptContext> cipher;
  cipher::StartEncrypt(cipher.context, key_.key.c_str());
  std::unique_ptr<PlainTextBlocks> text;
  if (!request_.binary) text = std::make_unique<PlainTextBlocks>(key_.codePage, true);
  QByteArray block(kBlockBytes, Qt::Uninitialized);
  QByteArray bytes;
  // Writing overlaps the cipher; every message waits until what came before
  // it is written, as it would in one thread.
  BackgroundWriter writer(output_);
  auto refuse = [&](const auto& message) {
    writer.Finish();
    return Refused(message());
  };
  auto writeFailed = [&] { return output_.error(); };
  auto encipher = [&](QByteArrayView plain) {
    QByteArray letters(2 * plain.size(), Qt::Uninitialized);
    cipher::EncryptBlock(cipher.context, plain.data(), static_cast<std::size_t>(plain.size()), letters.data());
    return writer.Write(std::move(letters));
  };
  auto plainFault = [&] { return PlainFault(*text, false); };
  for (;;) {
    const qsizetype got = input_.Read(block.data(), block.size());
    if (got < 0) return refuse([&] { return input_.error(); });
    if (got == 0) break;
    const QByteArrayView read(block.constData(), got);
    if (!text) {
      if (!encipher(read)) return refuse(writeFailed);
      continue;
    }
    bytes.resize(0);
    if (!text->Encode(read, bytes)) return refuse(plainFault);
    if (!encipher(bytes)) return refuse(writeFailed);
  }
  if (text) {
    bytes.resize(0);
    if (!text->Finish(bytes)) return refuse(plainFault);
    if (!encipher(bytes)) return refuse(writeFailed);
  }
  if (!writer.Finish()) return Refused(output_.error());
  if (!output_.Write("\n", 1)) return Refused(output_.error());
  return Finished(kFilterDone);
}

int FilterRun::Decrypt() {
  WipedContext<cipher::DecryptContext> cipher;
  cipher::StartDecrypt(cipher.context, key_.key.c_str());
  CipherTextBlocks cipherText(key_.codePage);
  std::unique_ptr<TextBlockDecoder> text;
  if (!request_.binary) text = std::make_unique<TextBlockDecoder>(key_.codePage);
  QByteArray utf8;  // each block's text, on the writer's thread; its room serves the next
  QByteArray block(kBlockBytes, Qt::Uninitialized);
  QByteArray characters;
  QByteArray kept;  // the input's start, while it is short
  qint64 inputBytes = 0;
  auto check = std::make_unique<DecryptCheck>(key_);
  // The notice's check, the text conversion and writing overlap the cipher;
  // only the writer's thread touches `check`, `*text` and the output until
  // it is finished, and every message waits for it.
  std::optional<BackgroundWriter> writer(std::in_place, output_);
  auto refuse = [&](const auto& message) {
    writer.reset();
    return Refused(message());
  };
  auto writeFailed = [&] { return output_.error(); };
  // The cipher's bytes of `characters`, to the output.
  auto decipher = [&]() {
    QByteArray plain(characters.size() / 2 + 1, Qt::Uninitialized);
    const std::size_t made = cipher::DecryptBlock(cipher.context, characters.constData(),
                                                  static_cast<std::size_t>(characters.size()), plain.data());
    plain.resize(static_cast<qsizetype>(made));
    if (!text) return writer->Write(std::move(plain));
    const QByteArray fed = cipherText.scan().lettersOnly ? characters : QByteArray();
    return writer->Run([this, &check, &text, &utf8, fed, plain = std::move(plain)] {
      if (!fed.isNull()) check->Feed(fed, plain);
      utf8.resize(0);
      text->DecodeUtf8(plain, utf8);
      return output_.Write(utf8);
    });
  };
  // From the beginning again, on the text as it is: kRestart when that
  // cannot be, kFault when the kept start of the text holds a fault.
  auto restart = [&]() {
    const bool fromKept = inputBytes <= kKeptInput;
    writer.reset();
    const bool rewound = output_.Rewind() && (fromKept || input_.Rewind());
    writer.emplace(output_);
    if (!rewound) return CipherTextBlocks::Step::kRestart;
    cipherText.RestartAsWritten();
    cipher::WipeContext(cipher.context);
    cipher::StartDecrypt(cipher.context, key_.key.c_str());
    if (text) text = std::make_unique<TextBlockDecoder>(key_.codePage);
    check = std::make_unique<DecryptCheck>(key_);
    if (fromKept) {
      characters.resize(0);
      const CipherTextBlocks::Step step = cipherText.Read(kept, characters);
      if (step != CipherTextBlocks::Step::kGoOn) return step;
      decipher();  // a failed write shows at the next one, or at the commit
    }
    return CipherTextBlocks::Step::kGoOn;
  };
  auto cannotRestart = [&]() {
    const CipherTextBlocks::Scan& scan = cipherText.scan();
    FilterInputFault fault;
    fault.kind = FilterInputFault::Kind::kCannotReadAgain;
    fault.cipherText = true;
    fault.input = input_.shownName();
    fault.character = scan.firstOther;
    fault.line = scan.firstOtherLine;
    fault.column = scan.firstOtherColumn;
    return FilterInputFaultText(fault);
  };
  auto plainFault = [&] { return PlainFault(cipherText.plain(), true); };
  bool ended = false;
  while (!ended) {
    const qsizetype got = input_.Read(block.data(), block.size());
    if (got < 0) return refuse([&] { return input_.error(); });
    const QByteArrayView read(block.constData(), got);
    inputBytes += got;
    if (inputBytes <= kKeptInput) {
      kept.append(read);
    } else if (!kept.isNull()) {
      kept = QByteArray();  // too long to keep: a file is read again instead
    }
    characters.resize(0);
    CipherTextBlocks::Step step = got == 0 ? cipherText.Finish(characters) : cipherText.Read(read, characters);
    ended = got == 0;
    if (step == CipherTextBlocks::Step::kRestart) {
      step = restart();
      if (step == CipherTextBlocks::Step::kRestart) return refuse(cannotRestart);
      if (step == CipherTextBlocks::Step::kFault) return refuse(plainFault);
      if (inputBytes <= kKeptInput && !ended) continue;  // the kept start is read; the rest follows
      if (ended) {
        characters.resize(0);
        step = cipherText.Finish(characters);
      } else {
        continue;  // read the file again from its beginning
      }
    }
    if (step == CipherTextBlocks::Step::kFault) return refuse(plainFault);
    if (!decipher()) return refuse(writeFailed);
  }
  const bool written = writer->Finish();
  writer.reset();
  if (!written) return Refused(output_.error());
  if (text) {
    utf8.resize(0);
    text->FinishUtf8(utf8);
    if (!output_.Write(utf8)) return Refused(output_.error());
  }
  if (!output_.Commit()) return Refused(output_.error());

  // The window's finding on the result, once it is written, in the
  // command line's words.
  const CipherTextBlocks::Scan& scan = cipherText.scan();
  DecryptFinding finding;
  if (!scan.lettersOnly) {
    finding = NotCipherTextFinding(scan.firstOther, {scan.firstOtherLine, scan.firstOtherColumn});
  } else if (scan.letters % 2 != 0) {
    finding = OddLetterCountFinding(scan.letters, {scan.lastLetterLine, scan.lastLetterColumn});
  } else if (text) {
    // Bytes taken as they are (--binary) are no text to judge.
    finding = check->Finding();
    cipher::WipeKeyMaterial();
  }
  if (!finding) return kFilterDone;
  if (!request_.quiet) Say(DecryptFindingText(finding, Audience::kCommandLine));
  return kFilterLooksWrong;
}

int RunFilter(int& argc, char** argv, const FilterRequest& request) {
  const QCoreApplication application(argc, argv);
  UseUserLanguage();
  FilterRun run(request);
  return run.Run();
}
