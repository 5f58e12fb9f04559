#include "setting_names.h"

#include <unicode/uchar.h>
#include <unicode/uspoof.h>

#include <QStringList>
#include <cstdlib>

#include "hidden_characters.h"
#include "settings_format.h"
#include "text_position.h"

QString NameAsOtherReadersSeeIt(QStringView name) {
  QString decoded;
  for (qsizetype i = 0; i < name.size(); ++i) {
    bool ok = false;
    if (name[i] == QLatin1Char('%') && i + 5 < name.size() && name[i + 1] == QLatin1Char('U')) {
      const uint code = name.sliced(i + 2, 4).toUInt(&ok, 16);
      if (ok) {
        decoded.append(QChar(static_cast<char16_t>(code)));
        i += 5;
        continue;
      }
    }
    if (name[i] == QLatin1Char('%') && i + 2 < name.size()) {
      const uint code = name.sliced(i + 1, 2).toUInt(&ok, 16);
      if (ok) {
        decoded.append(QChar(static_cast<char16_t>(code)));
        i += 2;
        continue;
      }
    }
    decoded.append(name[i] == QLatin1Char('\\') ? QLatin1Char('/') : name[i]);
  }
  return decoded;
}

// What a person would not see as part of a name, or would read as a break
// between its words: spaces (the blank braille pattern among them), format
// characters, variation selectors and punctuation.
static QString WithoutSeparators(QStringView name) {
  QString kept;
  for (qsizetype i = 0, units = 1; i < name.size(); i += units) {
    const char32_t c = CodePointAt(name, i, units);
    const bool separator = IsHidden(c) || IsJoiner(c) || IsVariationSelector(c) || c == kBrailleBlank ||
                           u_isUWhiteSpace(static_cast<UChar32>(c)) ||
                           (U_GET_GC_MASK(static_cast<UChar32>(c)) & U_GC_P_MASK) != 0;
    if (!separator) kept.append(name.sliced(i, units));
  }
  return kept;
}

// The confusable skeleton of `text`: every character mapped to the one it
// may be taken for. The text itself where ICU fails.
static QString Skeleton(const QString& text) {
  static USpoofChecker* const checker = [] {
    UErrorCode status = U_ZERO_ERROR;
    USpoofChecker* opened = uspoof_open(&status);
    return U_SUCCESS(status) ? opened : nullptr;
  }();
  if (checker == nullptr) return text;
  QString skeleton(text.size() * 2 + 8, Qt::Uninitialized);
  for (int attempt = 0; attempt < 2; ++attempt) {
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length =
        uspoof_getSkeleton(checker, 0, reinterpret_cast<const UChar*>(text.utf16()), static_cast<int32_t>(text.size()),
                           reinterpret_cast<UChar*>(skeleton.data()), static_cast<int32_t>(skeleton.size()), &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
      skeleton.resize(length);
      continue;
    }
    if (U_FAILURE(status)) return text;
    skeleton.truncate(length);
    return skeleton;
  }
  return text;
}

// Whether two names are the same but for one slip: a character left out, put
// in or changed, or two neighbours swapped.
static bool AtMostOneSlipApart(QStringView x, QStringView y) {
  if (std::abs(x.size() - y.size()) > 1) return false;
  qsizetype front = 0;
  while (front < x.size() && front < y.size() && x[front] == y[front]) ++front;
  qsizetype back = 0;
  while (back < x.size() - front && back < y.size() - front && x[x.size() - 1 - back] == y[y.size() - 1 - back]) {
    ++back;
  }
  const qsizetype restX = x.size() - front - back;
  const qsizetype restY = y.size() - front - back;
  if (restX <= 1 && restY <= 1) return true;
  return restX == 2 && restY == 2 && x[front] == y[front + 1] && x[front + 1] == y[front];
}

// Whether `name` is one slip from `setting` once both are folded to their
// skeletons, without case. Folded both ways round, since the skeleton keeps
// case (I looks like l, i does not).
static bool LooksLike(const QString& name, const QString& setting) {
  return AtMostOneSlipApart(Skeleton(name).toCaseFolded(), Skeleton(setting).toCaseFolded()) ||
         AtMostOneSlipApart(Skeleton(name.toCaseFolded()), Skeleton(setting.toCaseFolded()));
}

QString SettingMeantBy(const QString& name) {
  const QString leaf = WithoutSeparators(NameAsOtherReadersSeeIt(name).section(QLatin1Char('/'), -1));
  if (leaf.size() > 64) return {};  // far from both, and the skeleton's cost grows with it
  for (const char* setting : {kCipherKeySetting, kCodePageSetting}) {
    if (LooksLike(leaf, QLatin1String(setting))) return QLatin1String(setting);
  }
  return {};
}

QString CodePointName(char32_t c) {
  return QStringLiteral("U+%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0')).toUpper();
}

QString CharactersOutsideAscii(QStringView name) {
  QStringList found;
  for (qsizetype i = 0, units = 1; i < name.size(); i += units) {
    const char32_t c = CodePointAt(name, i, units);
    if (c >= 0x80 && !found.contains(CodePointName(c))) found.append(CodePointName(c));
  }
  return found.join(QStringLiteral(", "));
}
