#include "text_conversion.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <QStringEncoder>

static QString Tr(const char* text) { return QCoreApplication::translate("TextConversion", text); }

// A fresh decoder per conversion: the converters keep their error flag.
// ConvertInitialBom keeps a leading byte-order mark as a character, so that a
// decrypted text shows every byte it holds.
static QStringDecoder MakeDecoder(const QString& codePage) {
  return QStringDecoder(codePage.toUtf8().constData(),
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
}

static QStringEncoder MakeEncoder(const QString& codePage) {
  return QStringEncoder(codePage.toUtf8().constData(), QStringEncoder::Flag::Stateless);
}

// Encodes and decodes back; the bytes are returned only when the trip kept
// `text` exactly (some converters map a character they lack to a look-alike
// without reporting an error).
static bool EncodeExactly(const QString& text, const QString& codePage, QByteArray& bytes) {
  QStringEncoder encoder = MakeEncoder(codePage);
  bytes = encoder.encode(text);
  if (encoder.hasError()) return false;
  QStringDecoder decoder = MakeDecoder(codePage);
  const QString back = decoder.decode(bytes);
  return !decoder.hasError() && back == text;
}

QString CodePageProblem(const QString& codePage) {
  if (!MakeEncoder(codePage).isValid() || !MakeDecoder(codePage).isValid()) {
    return Tr("“%1” is not a code page known here. Use UTF-8, or a name such as windows-1252 or ISO-8859-15.")
        .arg(codePage);
  }
  QByteArray bytes;
  const QString probe = QStringLiteral("abcdefghijklmnop\r\n");
  if (!EncodeExactly(probe, codePage, bytes) || bytes != probe.toLatin1()) {
    return Tr("The code page “%1” does not write the letters a to p as single ASCII bytes, so cipher text "
              "cannot pass through it. Use UTF-8, or a code page such as windows-1252.")
        .arg(codePage);
  }
  return {};
}

// Names one character for a message: the character itself where it prints,
// and always its code point.
static QString DescribeCharacter(char32_t codePoint) {
  const QString code = QStringLiteral("U+%1").arg(static_cast<uint>(codePoint), 4, 16, QLatin1Char('0')).toUpper();
  const bool printable = QChar::isPrint(codePoint) && !QChar::isSpace(codePoint) &&
                         !QChar::isSurrogate(codePoint);
  return printable ? QStringLiteral("“%1” (%2)").arg(QString::fromUcs4(&codePoint, 1), code) : code;
}

// The message for a text that does not survive `codePage`, naming the first
// character that does not survive it on its own. Characters are taken whole
// (a surrogate pair as one), and a lone surrogate as itself.
static QString UnencodableMessage(const QString& text, const QString& codePage) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
    const QString character = text.mid(i, length);
    QByteArray ignored;
    if (!EncodeExactly(character, codePage, ignored)) {
      const char32_t codePoint = length == 2 ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
      return Tr("The text holds the character %1, which the code page %2 cannot hold. Nothing was changed. "
                "Remove the character, or set CodePage to a code page that holds it, such as UTF-8.")
          .arg(DescribeCharacter(codePoint), codePage);
    }
    i += length - 1;
  }
  return Tr("The text cannot be written exactly in the code page %1. Nothing was changed.").arg(codePage);
}

EncodedText EncodeText(const QString& text, const QString& codePage) {
  if (QString problem = CodePageProblem(codePage); !problem.isEmpty()) return {{}, problem};
  QString withLineBreaks = text;
  withLineBreaks.replace(QChar::ParagraphSeparator, QLatin1Char('\n'))
      .replace(QChar::LineSeparator, QLatin1Char('\n'))
      .replace(QLatin1Char('\n'), QLatin1String("\r\n"));
  EncodedText result;
  if (!EncodeExactly(withLineBreaks, codePage, result.bytes)) {
    return {{}, UnencodableMessage(withLineBreaks, codePage)};
  }
  return result;
}

DecodedText DecodeText(QByteArrayView bytes, const QString& codePage) {
  if (QString problem = CodePageProblem(codePage); !problem.isEmpty()) return {{}, problem};
  const qsizetype zero = bytes.indexOf('\0');
  if (zero >= 0) bytes = bytes.first(zero);
  QStringDecoder decoder = MakeDecoder(codePage);
  QString text = decoder.decode(bytes);
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  return {text, {}};
}
