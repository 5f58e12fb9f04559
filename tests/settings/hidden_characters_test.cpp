// The hidden characters of a setting's line, found as a kind, a place and a
// code point: one row for each kind, and what may stand.
#include "hidden_characters.h"

#include <QTest>

// Feeds single settings lines to FindHiddenCharacter and compares the kind, index and code point
// it reports, or checks that it reports nothing. The same character can be refused or allowed
// depending on where it stands: in the name, at an edge of the value, or after a character it
// belongs with. The rows therefore come in two groups, refused places first and allowed ones
// after.
Q_DECLARE_METATYPE(HiddenCharacter::Kind)

class HiddenCharactersTest : public QObject {
  Q_OBJECT

 private slots:
  void findsTheFirstHiddenCharacter_data();
  void findsTheFirstHiddenCharacter();
};

void HiddenCharactersTest::findsTheFirstHiddenCharacter_data() {
  using Kind = HiddenCharacter::Kind;
  QTest::addColumn<QString>("line");
  QTest::addColumn<bool>("found");
  QTest::addColumn<Kind>("kind");
  QTest::addColumn<int>("index");  // the UTF-16 code unit where it starts
  QTest::addColumn<uint>("codePoint");
  QTest::newRow("no-break space in a name")
      << QStringLiteral("Code\u00A0Page=UTF-8") << true << Kind::kSpaceInName << 4 << 0xA0u;
  QTest::newRow("joiner in a name") << QStringLiteral("Cipher\u200DKey=k") << true << Kind::kInvisibleInName << 6
                                    << 0x200Du;
  QTest::newRow("variation selector in a name, after anything")
      << QStringLiteral("CipherKey\uFE0F=k") << true << Kind::kInvisibleInName << 9 << 0xFE0Fu;
  // Indexes count from the start of the line, not of the value: "CipherKey=" fills 0 to 9, the
  // letter a is 10, the space 11.
  QTest::newRow("ideographic space in a value")
      << QStringLiteral("CipherKey=a\u3000b") << true << Kind::kSpaceInValue << 11 << 0x3000u;
  QTest::newRow("zero-width space in a value")
      << QStringLiteral("CipherKey=mi\u200Bne") << true << Kind::kInvisibleInValue << 12 << 0x200Bu;
  // The emoji takes two UTF-16 units, 10 and 11, so the tag character starts at 12. Its code point
  // is reported whole, not as a surrogate.
  QTest::newRow("tag character beyond the BMP")
      << QStringLiteral("CipherKey=\U0001F600\U000E0041") << true << Kind::kInvisibleInValue << 12 << 0xE0041u;
  QTest::newRow("variation selector after a Latin letter")
      << QStringLiteral("CipherKey=ev\uFE0Fil") << true << Kind::kStrayVariationSelector << 12 << 0xFE0Fu;
  // The heart comes after the selector, so it does not count as its base.
  QTest::newRow("variation selector at the value's start")
      << QStringLiteral("CipherKey=\uFE0F\u2764") << true << Kind::kStrayVariationSelector << 10 << 0xFE0Fu;
  // The closing quote and the space after it are not part of the value, so the blank at 13 still
  // ends it.
  QTest::newRow("braille blank at the value's end, quoted")
      << QStringLiteral("CipherKey=\"ab\u2800\" ") << true << Kind::kBrailleBlankAtValueEnd << 13 << 0x2800u;
  // The space after the equals sign is not part of the value either. The kind's name says end, but
  // it covers the start as well.
  QTest::newRow("joiner at the value's start")
      << QStringLiteral("CipherKey= \u200Dab") << true << Kind::kJoinerAtValueEnd << 11 << 0x200Du;
  // A second hidden character stands at index 11, in the value; the one at 6 is reported because
  // it comes earlier.
  QTest::newRow("the first one counts") << QStringLiteral("Cipher\u00A0Key=\u200B") << true << Kind::kSpaceInName << 6
                                        << 0xA0u;
  // What may stand.
  QTest::newRow("plain") << QStringLiteral("CipherKey=mine key") << false << Kind{} << 0 << 0u;
  // Indic scripts use the joiner to shape letters, so between letters it is legitimate.
  QTest::newRow("joiner between letters")
      << QStringLiteral("CipherKey=\u0915\u094D\u200D\u0937") << false << Kind{} << 0 << 0u;
  QTest::newRow("braille blank inside") << QStringLiteral("CipherKey=a\u2800b") << false << Kind{} << 0 << 0u;
  QTest::newRow("emoji style after an emoji") << QStringLiteral("CipherKey=\u2764\uFE0F") << false << Kind{} << 0 << 0u;
  QTest::newRow("keycap") << QStringLiteral("CipherKey=1\uFE0F\u20E3") << false << Kind{} << 0 << 0u;
  QTest::newRow("ideographic selector after an ideograph")
      << QStringLiteral("CipherKey=\u845B\U000E0100") << false << Kind{} << 0 << 0u;
  QTest::newRow("tab inside") << QStringLiteral("CipherKey=a\tb") << false << Kind{} << 0 << 0u;
}

void HiddenCharactersTest::findsTheFirstHiddenCharacter() {
  QFETCH(QString, line);
  QFETCH(bool, found);
  QFETCH(HiddenCharacter::Kind, kind);
  QFETCH(int, index);
  QFETCH(uint, codePoint);
  // The position of the equals sign divides name from value; every row's line has one.
  const std::optional<HiddenCharacter> hidden = FindHiddenCharacter(line, line.indexOf(QLatin1Char('=')));
  QCOMPARE(hidden.has_value(), found);
  // The remaining columns are fillers in these rows, and reading through an empty optional would
  // be undefined.
  if (!found) return;
  QCOMPARE(hidden->kind, kind);
  QCOMPARE(hidden->index, index);
  QCOMPARE(static_cast<uint>(hidden->codePoint), codePoint);
}

QTEST_GUILESS_MAIN(HiddenCharactersTest)
#include "hidden_characters_test.moc"
