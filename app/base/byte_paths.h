// Paths as the kernel takes them: bytes from the environment to the system
// call, never folded as text.
//
// A file name on Linux is any bytes but '/' and NUL, so HOME and the XDG
// variables may name folders that are not valid UTF-8; Qt's QString path
// helpers turn such bytes into U+FFFD and then miss the file. Qt also folds
// "a/link/.." to "a" as text, where the kernel goes up from the link's target.
// Here a path stays a QByteArray, is only ever joined and stripped of doubled
// and trailing slashes, and is opened one level at a time with openat(), so
// that every level is checked and reached as the kernel reaches it. Text is
// made of a path only to show it (ShownPath).
//
// For any program file of the user's under an XDG base directory: the
// settings (XDG_CONFIG_HOME, XDG_CONFIG_DIRS), state (XDG_STATE_HOME).
#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

// The user's home folder: HOME when it is an absolute path, else the one the
// system's user database names, else "/".
QByteArray HomeFolder();

// An XDG base directory of the user's: the variable's value when it is an
// absolute path (the XDG rules say to ignore a relative one), else
// `underHome` in the home folder, e.g. ("XDG_STATE_HOME", ".local/state").
QByteArray XdgUserFolder(const char* variable, QByteArrayView underHome);

// An XDG list of system folders, e.g. ("XDG_CONFIG_DIRS", "/etc/xdg"): the
// absolute entries of the ':'-separated variable in order, or `fallback`
// alone when it is unset or empty.
QList<QByteArray> XdgSystemFolders(const char* variable, QByteArrayView fallback);

// `folder` and `name` with one '/' between them.
QByteArray JoinPath(QByteArrayView folder, QByteArrayView name);

// The folder part and the last part of `path`: "/a/b/c" gives "/a/b" and "c".
QByteArray FolderOf(QByteArrayView path);
QByteArray LastPartOf(QByteArrayView path);

// `path` as a person can read it in a message: valid UTF-8 as its characters;
// each byte that is not valid UTF-8 and each control byte as \xHH; format
// characters (a right-to-left override, a zero-width space) as \u{XXXX}, so
// that they neither hide nor reorder the rest of the message.
QString ShownPath(QByteArrayView path);

// A command-line argument as text that keeps its bytes: valid UTF-8 as its
// characters, each other byte 0xHH as the lone surrogate U+DCHH (which no
// valid UTF-8 gives), so that ArgumentBytes gives the argument back exactly.
QString ArgumentText(QByteArrayView argument);
QByteArray ArgumentBytes(const QString& text);

// An open file descriptor, closed with its owner.
class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
  ~Descriptor();
  Descriptor(Descriptor&& other) noexcept : descriptor_(other.release()) {}
  Descriptor& operator=(Descriptor&& other) noexcept;
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int get() const { return descriptor_; }
  bool isOpen() const { return descriptor_ >= 0; }
  int release();

 private:
  int descriptor_ = -1;
};

// What stands at one level of a path, found without following a link to
// nothing as if nothing were there.
struct FolderOpening {
  enum class Outcome {
    kOpened,         // `folder` is open (O_PATH) on the folder itself
    kMissing,        // nothing stands at `level`
    kLinkToNothing,  // `level` is a link to `linkTarget`, which does not exist
    kNotAFolder,     // something else than a folder stands at `level` (`mode`)
    kFileOnTheWay,   // a file stands where a folder belongs on the way to `level`
    kCannotEnter,    // `level` cannot be looked into (`error`)
    kCannotList,     // `level` cannot be read (`error`)
    kCannotMake,     // `level` could not be made (`error`)
  };
  Outcome outcome = Outcome::kMissing;
  Descriptor folder;
  QByteArray level;       // the path down to the level at fault, as written
  QByteArray linkTarget;  // kLinkToNothing
  mode_t mode = 0;        // kNotAFolder
  int error = 0;          // kCannotEnter, kCannotList, kCannotMake: an errno value
};

enum class MissingFolders { kLeave, kMake };

// Opens the folder `path` one level at a time from the root (or from the
// working folder for a relative path), so that a link and a ".." after it
// lead where the kernel takes them. With kMake, missing folders are made,
// each readable by its owner alone (0700). The last `listedLevels` levels
// must also be readable (listable) by the real user.
FolderOpening OpenFolderByLevels(QByteArrayView path, MissingFolders missing, int listedLevels = 0);

// The target of the link `name` in the folder `folder`, or an empty array.
QByteArray LinkTargetAt(int folder, const char* name);

// The system's description of the errno value `error` (as FolderOpening
// holds one), in the user's language, for a message.
QString ErrnoText(int error);
