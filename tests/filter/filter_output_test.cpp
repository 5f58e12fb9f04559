// The filter's two ways of writing, on the real executable: into a pipe on
// standard output --crypt hands its letters over by reference (vmsplice),
// anywhere else it writes them (write), and where the system refuses
// vmsplice it writes them too. Which way a run takes shows by a seccomp
// filter in the filter's process that makes vmsplice fail with a chosen
// error: an error that is no refusal ends a run that splices, and changes
// nothing for a run that writes.
#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "cipher/cipher.h"
#include "cipher_letters.h"
#include "settings_sandbox.h"

extern char** environ;

namespace {

constexpr char kKey[] = "outputkey";

// Where the filter's standard output goes.
enum class Output {
  kPipe,          // a pipe, which the test reads as the filter writes
  kFullPipe,      // a non-blocking pipe, read only after the filter's end
  kFile,          // a regular file (`> FILE`)
  kOutputOption,  // --output's file, standard output /dev/null
};

#if defined(__x86_64__)
constexpr std::uint32_t kAuditArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr std::uint32_t kAuditArch = AUDIT_ARCH_AARCH64;
#else
constexpr std::uint32_t kAuditArch = 0;  // unknown here: no seccomp filter
#endif

// Makes every later vmsplice of this process and of what it executes fail
// with `error`; false where the system takes no seccomp filter. Only
// async-signal-safe calls, for a child between fork and exec.
bool FailVmsplice(int error) {
  if (kAuditArch == 0) return false;
  sock_filter program[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kAuditArch, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_vmsplice, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (static_cast<std::uint32_t>(error) & SECCOMP_RET_DATA)),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  sock_fprog filter{static_cast<unsigned short>(std::size(program)), program};
  return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, 0, &filter) == 0;
}

// Whether FailVmsplice works here, tried in a child of its own.
bool SeccompWorks() {
  const pid_t child = fork();
  if (child == 0) _exit(FailVmsplice(EIO) ? 0 : 1);
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct Run {
  int status = -1;
  QByteArray output;
  QByteArray error;
};

QByteArray ReadAll(int fd) {
  QByteArray all;
  char block[1 << 16];
  for (;;) {
    const ssize_t got = read(fd, block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return all;
    all.append(block, got);
  }
}

// Runs the filter with `arguments` and `input` on standard input through a
// pipe, its standard output as `output` says (`file` for a file), with
// vmsplice failing with `vmspliceError` unless it is 0.
Run RunFilter(QStringList arguments, const QByteArray& input, Output output, int vmspliceError, const QString& file) {
  if (output == Output::kOutputOption) arguments << QStringLiteral("--output") << file;
  std::vector<QByteArray> argumentBytes{QByteArrayLiteral(NIBBLECRYPT_EXECUTABLE)};
  for (const QString& argument : arguments) argumentBytes.push_back(argument.toLocal8Bit());
  std::vector<char*> argv;
  for (QByteArray& argument : argumentBytes) argv.push_back(argument.data());
  argv.push_back(nullptr);
  // This process's environment (the settings sandbox's folders), with no
  // way to a display and English messages.
  std::vector<QByteArray> environmentBytes;
  for (char** variable = environ; *variable; ++variable) {
    const QByteArray entry(*variable);
    bool dropped = false;
    for (const char* name :
         {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=", "LANGUAGE=", "LC_ALL=", "LC_MESSAGES=", "LANG="}) {
      dropped = dropped || entry.startsWith(name);
    }
    if (!dropped) environmentBytes.push_back(entry);
  }
  environmentBytes.push_back("LANG=C.UTF-8");
  std::vector<char*> envp;
  for (QByteArray& entry : environmentBytes) envp.push_back(entry.data());
  envp.push_back(nullptr);

  int in[2];
  int out[2] = {-1, -1};
  int err[2];
  if (pipe2(in, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) return {};
  int standardOutput = -1;
  switch (output) {
    case Output::kPipe:
    case Output::kFullPipe:
      if (pipe2(out, O_CLOEXEC) != 0) return {};
      standardOutput = out[1];
      break;
    case Output::kFile:
      standardOutput = open(QFile::encodeName(file).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
      break;
    case Output::kOutputOption:
      standardOutput = open("/dev/null", O_WRONLY | O_CLOEXEC);
      break;
  }
  if (standardOutput < 0) return {};
  const bool nonBlocking = output == Output::kFullPipe;
  const pid_t child = fork();
  if (child == 0) {
    // SIGPIPE as a shell leaves it, whatever this test does with it.
    signal(SIGPIPE, SIG_DFL);
    if (dup2(in[0], STDIN_FILENO) < 0 || dup2(standardOutput, STDOUT_FILENO) < 0 || dup2(err[1], STDERR_FILENO) < 0) {
      _exit(125);
    }
    if (nonBlocking && fcntl(STDOUT_FILENO, F_SETFL, fcntl(STDOUT_FILENO, F_GETFL) | O_NONBLOCK) != 0) _exit(125);
    if (vmspliceError != 0 && !FailVmsplice(vmspliceError)) _exit(126);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  close(in[0]);
  close(err[1]);
  close(standardOutput);
  if (child < 0) return {};
  // The input goes in as the filter takes it; a filter that ends early
  // leaves the rest unwritten.
  std::thread writer([&] {
    for (qsizetype at = 0; at < input.size();) {
      const ssize_t put = write(in[1], input.constData() + at, static_cast<size_t>(input.size() - at));
      if (put < 0 && errno == EINTR) continue;
      if (put <= 0) break;
      at += put;
    }
    close(in[1]);
  });
  Run run;
  // A full pipe that nobody reads makes the filter's writes fail; the
  // other is read as the filter writes.
  if (output == Output::kPipe) run.output = ReadAll(out[0]);
  int status = 0;
  const bool ended = waitpid(child, &status, 0) == child;
  writer.join();
  if (output == Output::kFullPipe) run.output = ReadAll(out[0]);
  if (out[0] >= 0) close(out[0]);
  run.error = ReadAll(err[0]);
  close(err[0]);
  if (output == Output::kFile || output == Output::kOutputOption) {
    QFile written(file);
    if (written.open(QIODevice::ReadOnly)) run.output = written.readAll();
  }
  run.status = ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// A text of lines with characters beyond ASCII, 5 MB: the letters of
// several of the fresh blocks and of the filter's input blocks.
QByteArray LongText() {
  QByteArray text;
  for (int line = 0; text.size() < (5 << 20); ++line) {
    text += "Line " + QByteArray::number(line) + " of a text with wörds beyond ASCII: déjà vu, €5.\n";
  }
  return text;
}

QByteArray RandomBytes() {
  std::mt19937 generator(11);
  QByteArray bytes(5 << 20, '\0');
  for (char& byte : bytes) byte = static_cast<char>(generator());
  return bytes;
}

// The letters and LF that --crypt writes for the cipher's `bytes`.
QByteArray Letters(const QByteArray& bytes) { return CipherLetters(bytes, kKey).toLatin1() + '\n'; }

}  // namespace

class FilterOutputTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void writesEachWay_data();
  void writesEachWay();
  void failsOnAFullNonBlockingPipe_data();
  void failsOnAFullNonBlockingPipe();

 private:
  std::unique_ptr<SettingsSandbox> sandbox_;
  std::unique_ptr<QTemporaryDir> files_;
};

void FilterOutputTest::initTestCase() {
  // The input's writer meets a filter that ended early.
  signal(SIGPIPE, SIG_IGN);
  if (!SeccompWorks()) QSKIP("This system takes no seccomp filter, with which the test tells the ways apart.");
}

void FilterOutputTest::init() {
  sandbox_ = std::make_unique<SettingsSandbox>();
  sandbox_->WriteUserFile(QByteArray("[General]\nCipherKey=") + kKey + "\n");
  files_ = std::make_unique<QTemporaryDir>();
  QVERIFY(files_->isValid());
}

void FilterOutputTest::writesEachWay_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<QByteArray>("input");
  QTest::addColumn<int>("output");
  QTest::addColumn<int>("vmspliceError");  // 0: vmsplice as the system has it
  QTest::addColumn<QByteArray>("expected");
  QTest::addColumn<int>("failure");  // the error that a failed run names, or 0 where the run succeeds

  const QByteArray text = LongText();
  QByteArray bytes = text;
  bytes.replace("\n", "\r\n");
  const QByteArray letters = Letters(bytes);
  const QByteArray random = RandomBytes();
  const QByteArray randomLetters = Letters(random);
  const QStringList crypt{"--crypt"};
  const QStringList binary{"--crypt", "--binary"};
  const int pipe = int(Output::kPipe);

  QTest::newRow("text into a pipe") << crypt << text << pipe << 0 << letters << 0;
  QTest::newRow("bytes into a pipe") << binary << random << pipe << 0 << randomLetters << 0;
  // The letters into a pipe go by vmsplice, and only by vmsplice.
  QTest::newRow("into a pipe, vmsplice failing") << crypt << text << pipe << EIO << QByteArray() << EIO;
  // Written where the system refuses vmsplice.
  QTest::newRow("into a pipe, vmsplice refused") << crypt << text << pipe << EINVAL << letters << 0;
  QTest::newRow("into a pipe, no vmsplice") << binary << random << pipe << ENOSYS << randomLetters << 0;
  QTest::newRow("into a pipe, vmsplice not allowed") << crypt << text << pipe << EPERM << letters << 0;
  // Anywhere else, never by vmsplice.
  QTest::newRow("into a file") << crypt << text << int(Output::kFile) << EIO << letters << 0;
  QTest::newRow("into --output's file") << binary << random << int(Output::kOutputOption) << EIO << randomLetters << 0;
  // Plain text is never handed over by reference.
  QTest::newRow("decrypted text into a pipe") << QStringList{"--decrypt"} << letters << pipe << EIO << text << 0;
  QTest::newRow("decrypted bytes into a pipe")
      << QStringList{"--decrypt", "--binary"} << randomLetters << pipe << EIO << random << 0;
}

void FilterOutputTest::writesEachWay() {
  QFETCH(QStringList, arguments);
  QFETCH(QByteArray, input);
  QFETCH(int, output);
  QFETCH(int, vmspliceError);
  QFETCH(QByteArray, expected);
  QFETCH(int, failure);
  arguments << QStringLiteral("--quiet");
  const Run run = RunFilter(arguments, input, Output(output), vmspliceError, files_->filePath("out"));
  QCOMPARE(run.status, failure == 0 ? 0 : 2);
  QVERIFY2(run.output == expected, QByteArray::number(run.output.size()).constData());
  if (failure == 0) {
    QCOMPARE(run.error, QByteArray());
  } else {
    // One message line, naming the system's error.
    QVERIFY2(run.error.startsWith("nibblecrypt: ") && run.error.count('\n') == 1, run.error.constData());
    QVERIFY2(run.error.contains(std::strerror(failure)), run.error.constData());
  }
}

// A non-blocking pipe that fills up ends the run as write() ends it there
// (EAGAIN), by vmsplice as by write; what went in is the letters' start.
void FilterOutputTest::failsOnAFullNonBlockingPipe_data() {
  QTest::addColumn<int>("vmspliceError");
  QTest::newRow("by vmsplice") << 0;
  QTest::newRow("by write") << EINVAL;
}

void FilterOutputTest::failsOnAFullNonBlockingPipe() {
  QFETCH(int, vmspliceError);
  const QByteArray random = RandomBytes();
  const Run run = RunFilter({"--crypt", "--binary"}, random, Output::kFullPipe, vmspliceError, {});
  QCOMPARE(run.status, 2);
  QVERIFY2(run.error.startsWith("nibblecrypt: ") && run.error.count('\n') == 1, run.error.constData());
  QVERIFY2(run.error.contains(std::strerror(EAGAIN)), run.error.constData());
  QVERIFY(!run.output.isEmpty());
  QVERIFY(Letters(random).startsWith(run.output));
}

QTEST_GUILESS_MAIN(FilterOutputTest)
#include "filter_output_test.moc"
