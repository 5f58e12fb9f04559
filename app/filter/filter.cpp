#include "filter.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <thread>
#include <utility>

#include "block_queue.h"
#include "byte_paths.h"
#include "cipher/cipher.h"
#include "cipher_text_blocks.h"
#include "decrypt_notice.h"
#include "filter_key.h"
#include "filter_messages.h"
#include "filter_streams.h"
#include "large_blocks.h"
#include "plain_text_blocks.h"
#include "settings_chain.h"
#include "text_conversion.h"
#include "user_language.h"

// The input is read in blocks of this many bytes, and the cipher takes at
// most this many at once; everything held at once is a small multiple of it.
static constexpr qsizetype kBlockBytes = 256 << 10;
// The buffers of each stage: one it fills, one the next stage works on, and
// the rest waiting between them, for the stages' uneven pace on a busy
// machine, where a thread may wait milliseconds for a processor while the
// next stage drains what is ahead of it.
static constexpr int kPoolBuffers = 8;
// The blocks of letters that --crypt writes (fresh ones of 2 MB, or heap
// blocks of 2 * kBlockBytes): one the cipher fills, one being written, and
// the rest ready. Each fresh block is resident from its making to its end,
// and the program's libraries alone take about 23 MB of the 32 MB that a
// run may hold.
static constexpr int kLetterBlocks = 2;
// Cipher text from a pipe is kept up to this many bytes, so that a text
// that turns out not to be letters and white space alone can be read again
// from its start.
static constexpr qsizetype kKeptInput = 1 << 20;

// Writes one message line to standard error.
static void Say(const QString& message) {
  std::fputs(QStringLiteral("nibblecrypt: %1\n").arg(message).toLocal8Bit().constData(), stderr);
}

namespace {

class BufferPool;
enum class ReadEnd;
struct CipherBlock;

// What --decrypt has read of its input, kept across a restart.
struct DecryptReading {
  explicit DecryptReading(const QString& codePage) : cipherText(codePage) {}
  CipherTextBlocks cipherText;
  QByteArray kept;  // the input's start, while it is short
  qint64 inputBytes = 0;
  bool ended = false;       // the input's end was read
  bool replayKept = false;  // the next pass begins with `kept`
};

// One filter run: its ends, its key, and the messages it gives.
class FilterRun {
 public:
  explicit FilterRun(const FilterRequest& request) : request_(request) {}
  int Run();

 private:
  int Crypt();
  ReadEnd ReadPlain(PlainTextBlocks* text, BufferPool& buffers, BlockQueue<QByteArray>& plain);
  int Decrypt();
  ReadEnd ReadCipherText(DecryptReading& reading, BufferPool& buffers, BlockQueue<CipherBlock>& letters);
  ReadEnd DecryptPass(DecryptReading& reading, cipher::DecryptContext& cipher, TextBlockDecoder* text,
                      DecryptCheck& check, bool& writeFailed);
  // Makes the next pass read the input from its start, anew, as it is;
  // false where the input or the output cannot start again.
  bool RestartDecrypt(DecryptReading& reading, cipher::DecryptContext& cipher, std::optional<TextBlockDecoder>& text,
                      std::unique_ptr<DecryptCheck>& check);
  QString CannotReadAgainText(const CipherTextBlocks::Scan& scan) const;
  // An empty message (standard output closed by its reader) says nothing.
  int Refused(const QString& message) {
    if (!message.isEmpty()) Say(message);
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
  fault.utf8 = plain.utf8Fault();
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
    case PlainTextBlocks::Fault::kZeroByteInCodePage:
      fault.kind = FilterInputFault::Kind::kZeroByteInCodePage;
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
  if (const auto refused = input_.Open(request_.input)) return Refused(FilterOpenRefusalText(*refused));
  if (const auto refused = output_.Open(request_.output, input_.status())) {
    return Refused(FilterOpenRefusalText(*refused));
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

// The buffers that one stage fills, kPoolBuffers of them, empty at first;
// each keeps its allocation from block to block.
class BufferPool : public BlockQueue<QByteArray> {
 public:
  explicit BufferPool(PipelineStop& stop) : BlockQueue(stop) {
    for (int i = 0; i < kPoolBuffers; ++i) Push(QByteArray());
  }
};

// How a reading stage ended.
enum class ReadEnd {
  kDone,     // the input's end
  kStopped,  // another stage stopped the pipeline
  kFailed,   // the input could not be read (FilterInput::error)
  kFault,    // the text's fault (PlainTextBlocks::fault)
  kRestart,  // cipher text to be read again as it is (CipherTextBlocks::Step::kRestart)
};

// One block of cipher text on its way: the characters that the cipher
// takes, the bytes it made of them, and whether the notice's check takes
// them too.
struct CipherBlock {
  QByteArray characters;
  QByteArray plain;
  bool checked = false;
};
}  // namespace

// The plain side of --crypt on a thread of its own: the input read and, in
// text mode (`text`), converted, in the buffers of `buffers`, to `plain`.
ReadEnd FilterRun::ReadPlain(PlainTextBlocks* text, BufferPool& buffers, BlockQueue<QByteArray>& plain) {
  QByteArray input;  // the text as read, before its conversion
  if (text) input.resize(kBlockBytes);
  for (bool end = false; !end;) {
    std::optional<QByteArray> buffer = buffers.Pop();
    if (!buffer) return ReadEnd::kStopped;
    qsizetype got = 0;
    if (!text) {
      buffer->resize(kBlockBytes);
      got = input_.Fill(buffer->data(), kBlockBytes);
      if (got < 0) return ReadEnd::kFailed;
      buffer->resize(got);
    } else {
      got = input_.Fill(input.data(), kBlockBytes);
      if (got < 0) return ReadEnd::kFailed;
      buffer->resize(0);
    }
    // A terminal may show the input's end only once.
    end = input_.ended();
    if (text) {
      if (got > 0 && !text->Encode(QByteArrayView(input.constData(), got), *buffer)) return ReadEnd::kFault;
      if (end && !text->Finish(*buffer)) return ReadEnd::kFault;
    }
    if (!buffer->isEmpty() && !plain.Push(std::move(*buffer))) return ReadEnd::kStopped;
  }
  return ReadEnd::kDone;
}

namespace {
// A part of an OutputBlock of letters on its way to the writer. The part
// that fills the block, or the empty one at the run's end, hands the writer
// the block itself (`block`), which it gives back to the pool once it has
// written the part, or at the end releases; the parts before it lie in the
// same block, which they reach by `bytes`.
struct LetterPart {
  const char* bytes = nullptr;
  qsizetype size = 0;
  bool fresh = false;  // of a fresh block, for WriteFresh
  std::optional<OutputBlock> block;
  bool end = false;
};
}  // namespace

int FilterRun::Crypt() {
  WipedContext<cipher::EncryptContext> cipher;
  cipher::StartEncrypt(cipher.context, key_.key.c_str());
  std::optional<PlainTextBlocks> text;
  if (!request_.binary) text.emplace(key_.codePage, true);
  // Into a pipe the letters go in fresh blocks, handed to it by reference
  // (they are cipher text, no secret); elsewhere in heap blocks, written
  // and filled again. A fresh block is mapped when first needed, then the
  // writer replaces each one it has written by a new one with its pages
  // already touched, off the cipher's thread.
  const bool fresh = output_.splices();
  auto newBlock = [fresh](bool touched) {
    return fresh ? OutputBlock::Fresh(touched) : OutputBlock::Heap(2 * kBlockBytes);
  };
  // Three stages that overlap: reading and converting, the cipher on this
  // thread, writing. Each result is read once its thread is joined.
  ReadEnd read = ReadEnd::kDone;
  bool writeFailed = false;
  {
    PipelineStop stop([this] { input_.Interrupt(); });
    BufferPool plainBuffers(stop);
    BlockQueue<QByteArray> plain(stop);
    // The letters' blocks, kLetterBlocks of them, each made when first taken.
    BlockQueue<OutputBlock> letterBlocks(stop);
    for (int i = 0; i < kLetterBlocks; ++i) letterBlocks.Push(OutputBlock());
    BlockQueue<LetterPart> letters(stop);
    // The block the cipher fills, which the parts on their way may lie in:
    // it outlives the writer.
    std::optional<OutputBlock> out;
    std::jthread reader([&] {
      read = ReadPlain(text ? &*text : nullptr, plainBuffers, plain);
      plain.Close();
    });
    std::jthread writer([&] {
      while (std::optional<LetterPart> part = letters.Pop()) {
        if (!(part->fresh ? output_.WriteFresh(part->bytes, part->size) : output_.Write(part->bytes, part->size))) {
          writeFailed = true;
          stop.Stop();
          return;
        }
        if (part->block && !part->end) {
          // A fresh block, once written, is unmapped, never filled again;
          // its successor is made only then, so that no more than
          // kLetterBlocks are held at once.
          if (part->block->fresh()) {
            *part->block = OutputBlock();
            *part->block = newBlock(true);
          }
          letterBlocks.Push(std::move(*part->block));
        }
      }
    });
    // The letters fill the blocks in order. They are passed on as a block
    // fills, and whenever no more input waits, so that they never wait for
    // input that may come much later.
    qsizetype filled = 0;  // letters in `out`
    qsizetype passed = 0;  // of them, passed on
    auto passOn = [&](bool withBlock, bool end) {
      LetterPart part{out->data() + passed, filled - passed, out->fresh(), std::nullopt, end};
      passed = filled;
      if (withBlock) {
        part.block = std::move(out);
        out.reset();
      }
      return letters.Push(std::move(part));
    };
    bool stopped = false;
    while (!stopped) {
      std::optional<QByteArray> block = plain.Pop();
      if (!block) break;
      for (qsizetype at = 0; at < block->size() && !stopped;) {
        if (!out) {
          out = letterBlocks.Pop();
          if (!out) {
            stopped = true;
            break;
          }
          if (!out->data()) *out = newBlock(false);
          filled = passed = 0;
        }
        const qsizetype length = std::min(block->size() - at, (out->size() - filled) / 2);
        cipher::EncryptBlock(cipher.context, block->constData() + at, static_cast<std::size_t>(length),
                             out->data() + filled);
        at += length;
        filled += 2 * length;
        if (out->size() - filled < 2) stopped = !passOn(true, false);
      }
      if (stopped) break;
      plainBuffers.Push(std::move(*block));
      if (out && filled > passed && !plain.waiting()) stopped = !passOn(false, false);
    }
    // The block begun goes to the writer with its last part. Where the
    // pipeline stopped, it stays, to be released after the writer's end.
    if (out && !stopped) passOn(true, true);
    letters.Close();
  }
  // What came before a fault is written before its message, as one thread
  // would have done.
  if (writeFailed) return Refused(output_.error());
  if (read == ReadEnd::kFailed) return Refused(input_.error());
  if (read == ReadEnd::kFault) return Refused(PlainFault(*text, false));
  if (!output_.Write("\n", 1)) return Refused(output_.error());
  return Finished(kFilterDone);
}

// The cipher text side of --decrypt on a thread of its own: the input read
// and taken as the lower box takes it, to `letters`. After a restart the
// input's kept start goes first where it is all there is so far.
ReadEnd FilterRun::ReadCipherText(DecryptReading& reading, BufferPool& buffers, BlockQueue<CipherBlock>& letters) {
  CipherTextBlocks& cipherText = reading.cipherText;
  auto pass = [&](QByteArrayView read, bool end) {
    std::optional<QByteArray> characters = buffers.Pop();
    if (!characters) return ReadEnd::kStopped;
    characters->resize(0);
    CipherTextBlocks::Step step = CipherTextBlocks::Step::kGoOn;
    if (!read.isEmpty()) step = cipherText.Read(read, *characters);
    if (step == CipherTextBlocks::Step::kGoOn && end) step = cipherText.Finish(*characters);
    if (step == CipherTextBlocks::Step::kRestart) return ReadEnd::kRestart;
    if (step == CipherTextBlocks::Step::kFault) return ReadEnd::kFault;
    if (characters->isEmpty()) {
      buffers.Push(std::move(*characters));
      return ReadEnd::kDone;
    }
    CipherBlock block{std::move(*characters), {}, cipherText.scan().lettersOnly};
    return letters.Push(std::move(block)) ? ReadEnd::kDone : ReadEnd::kStopped;
  };
  if (std::exchange(reading.replayKept, false)) {
    if (const ReadEnd end = pass(reading.kept, reading.ended); end != ReadEnd::kDone) return end;
  }
  QByteArray block(kBlockBytes, Qt::Uninitialized);
  while (!reading.ended) {
    const qsizetype got = input_.Fill(block.data(), block.size());
    if (got < 0) return ReadEnd::kFailed;
    const QByteArrayView read(block.constData(), got);
    reading.ended = input_.ended();
    reading.inputBytes += got;
    if (reading.inputBytes <= kKeptInput) {
      reading.kept.append(read);
    } else if (!reading.kept.isNull()) {
      reading.kept = QByteArray();  // too long to keep: a file is read again instead
    }
    if (const ReadEnd end = pass(read, reading.ended); end != ReadEnd::kDone) return end;
  }
  return ReadEnd::kDone;
}

// One pass of --decrypt over the input, as far as it goes: reading, the
// cipher on this thread, the notice's check and, in text mode, the text's
// conversion, and writing, each stage on its own thread.
ReadEnd FilterRun::DecryptPass(DecryptReading& reading, cipher::DecryptContext& cipher, TextBlockDecoder* text,
                               DecryptCheck& check, bool& writeFailed) {
  ReadEnd read = ReadEnd::kDone;
  PipelineStop stop([this] { input_.Interrupt(); });
  BufferPool characterBuffers(stop);
  BufferPool plainBuffers(stop);
  BlockQueue<CipherBlock> letters(stop);
  BlockQueue<CipherBlock> deciphered(stop);
  BlockQueue<QByteArray> toWrite(stop);
  std::jthread reader([&] {
    read = ReadCipherText(reading, characterBuffers, letters);
    letters.Close();
  });
  // Only the checker's thread touches `check` until the pass ends.
  std::jthread checker;
  if (text) {
    checker = std::jthread([&] {
      while (std::optional<CipherBlock> block = deciphered.Pop()) {
        if (block->checked) check.Feed(block->characters, block->plain);
        characterBuffers.Push(std::move(block->characters));
        if (!toWrite.Push(std::move(block->plain))) return;
      }
      toWrite.Close();
    });
  }
  // Only the writer's thread touches `*text` and the output until the pass
  // ends.
  std::jthread writer([&] {
    QByteArray utf8;  // each block's text; its room serves the next
    while (std::optional<QByteArray> block = toWrite.Pop()) {
      if (text) {
        utf8.resize(0);
        text->DecodeUtf8(*block, utf8);
      }
      if (!output_.Write(text ? utf8 : *block)) {
        writeFailed = true;
        stop.Stop();
        return;
      }
      plainBuffers.Push(std::move(*block));
    }
  });
  while (std::optional<CipherBlock> block = letters.Pop()) {
    std::optional<QByteArray> plain = plainBuffers.Pop();
    if (!plain) break;
    const QByteArray& characters = block->characters;
    plain->resize(characters.size() / 2 + 1);
    const std::size_t made = cipher::DecryptBlock(cipher, characters.constData(),
                                                  static_cast<std::size_t>(characters.size()), plain->data());
    plain->resize(static_cast<qsizetype>(made));
    if (text) {
      block->plain = std::move(*plain);
      if (!deciphered.Push(std::move(*block))) break;
    } else {
      characterBuffers.Push(std::move(block->characters));
      if (!toWrite.Push(std::move(*plain))) break;
    }
  }
  if (text) {
    deciphered.Close();
  } else {
    toWrite.Close();
  }
  writer.join();
  if (checker.joinable()) checker.join();
  reader.join();
  return read;
}

// Why cipher text that must be read again from its start, as it is (its
// `scan` names the first character that is neither a letter nor white
// space), cannot be.
QString FilterRun::CannotReadAgainText(const CipherTextBlocks::Scan& scan) const {
  FilterInputFault fault;
  fault.kind = FilterInputFault::Kind::kCannotReadAgain;
  fault.cipherText = true;
  fault.input = input_.shownName();
  fault.character = scan.firstOther;
  fault.line = scan.firstOtherLine;
  fault.column = scan.firstOtherColumn;
  return FilterInputFaultText(fault);
}

bool FilterRun::RestartDecrypt(DecryptReading& reading, cipher::DecryptContext& cipher,
                               std::optional<TextBlockDecoder>& text, std::unique_ptr<DecryptCheck>& check) {
  // From the beginning again, on the text as it is: from the kept start
  // while it is all of the input so far, else from a file read again.
  const bool fromKept = reading.inputBytes <= kKeptInput;
  if (!output_.Rewind() || !(fromKept || input_.Rewind())) return false;
  reading.cipherText.RestartAsWritten();
  cipher::WipeContext(cipher);
  cipher::StartDecrypt(cipher, key_.key.c_str());
  if (text) text.emplace(key_.codePage);
  check = std::make_unique<DecryptCheck>(key_);
  reading.replayKept = fromKept;
  if (!fromKept) reading.ended = false;
  return true;
}

// The window's finding on a result, once it is written: on cipher text that
// is not letters and white space alone (`scan`), on an odd number of
// letters, or, in text mode (`text`), the notice's check of the text.
static DecryptFinding ResultFinding(const CipherTextBlocks::Scan& scan, bool text, DecryptCheck& check) {
  if (!scan.lettersOnly) return NotCipherTextFinding(scan.firstOther, {scan.firstOtherLine, scan.firstOtherColumn});
  if (scan.letters % 2 != 0) return OddLetterCountFinding(scan.letters, {scan.lastLetterLine, scan.lastLetterColumn});
  // Bytes taken as they are (--binary) are no text to judge.
  if (!text) return {};
  DecryptFinding finding = check.Finding();
  cipher::WipeKeyMaterial();
  return finding;
}

int FilterRun::Decrypt() {
  WipedContext<cipher::DecryptContext> cipher;
  cipher::StartDecrypt(cipher.context, key_.key.c_str());
  DecryptReading reading(key_.codePage);
  std::optional<TextBlockDecoder> text;
  if (!request_.binary) text.emplace(key_.codePage);
  auto check = std::make_unique<DecryptCheck>(key_);
  const CipherTextBlocks& cipherText = reading.cipherText;
  for (;;) {
    bool writeFailed = false;
    const ReadEnd read = DecryptPass(reading, cipher.context, text ? &*text : nullptr, *check, writeFailed);
    if (writeFailed) return Refused(output_.error());
    if (read == ReadEnd::kFailed) return Refused(input_.error());
    if (read == ReadEnd::kFault) return Refused(PlainFault(cipherText.plain(), true));
    if (read != ReadEnd::kRestart) break;
    if (!RestartDecrypt(reading, cipher.context, text, check)) return Refused(CannotReadAgainText(cipherText.scan()));
  }
  if (text) {
    QByteArray utf8;
    text->FinishUtf8(utf8);
    if (!output_.Write(utf8)) return Refused(output_.error());
  }
  if (!output_.Commit()) return Refused(output_.error());

  // The window's finding, in the command line's words.
  const DecryptFinding finding = ResultFinding(cipherText.scan(), text.has_value(), *check);
  if (!finding) return kFilterDone;
  if (!request_.quiet) Say(DecryptFindingText(finding, Audience::kCommandLine));
  return kFilterLooksWrong;
}

int RunFilter(int& argc, char** argv, const FilterRequest& request) {
  KeepLargeBlocksInHeap();
  const QCoreApplication application(argc, argv);
  UseUserLanguage();
  FilterRun run(request);
  return run.Run();
}
