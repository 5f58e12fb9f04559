// The messages' texts, checked once per language in a table: every other
// test checks a refusal's or a notice's kind and details, and this the words
// made from them. A message is whole in each language: every numbered
// placeholder filled, ending a sentence, naming what it must name (a file, a
// line, a code point), and translated.
#pragma once

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <functional>

#include "user_language.h"

// One message to check: its text, and what it must name in every language.
// A label's line or a button's caption is whole too, but no sentence.
struct Wording {
  QString text;
  QStringList named;
  bool sentence = true;  // false: it need not end as a sentence does
};

// Adds one row per language, in a column "language": English, German,
// French and Spanish.
inline void AddLanguageRows() {
  QTest::addColumn<QLocale::Language>("language");
  QTest::newRow("en") << QLocale::English;
  QTest::newRow("de") << QLocale::German;
  QTest::newRow("fr") << QLocale::French;
  QTest::newRow("es") << QLocale::Spanish;
}

// Checks the messages that `make` gives in `language` (with its numbers
// written as there) against those it gives in English, one by one, and
// returns to English. `make` gives the same messages, in the same order,
// in every language.
inline void VerifyWording(QLocale::Language language, const std::function<QList<Wording>()>& make) {
  const auto in = [&](QLocale::Language which) {
    QLocale::setDefault(QLocale(which));
    UseUserLanguage(QLocale(which));
    return make();
  };
  const QList<Wording> english = in(QLocale::English);
  const QList<Wording> texts = in(language);
  in(QLocale::English);
  QCOMPARE(texts.size(), english.size());
  static const QRegularExpression placeholder(QStringLiteral("%\\d"));
  static const QRegularExpression sentenceEnd(QStringLiteral("[.!?]$"));
  for (qsizetype i = 0; i < texts.size(); ++i) {
    const QString& text = texts[i].text;
    const QString where = QStringLiteral("message %1: %2").arg(i).arg(text);
    QVERIFY2(!text.isEmpty(), qPrintable(where));
    QVERIFY2(!text.contains(placeholder), qPrintable(where));
    if (texts[i].sentence) QVERIFY2(text.trimmed().contains(sentenceEnd), qPrintable(where));
    for (const QString& named : texts[i].named) QVERIFY2(text.contains(named), qPrintable(where + " lacks " + named));
    if (language != QLocale::English) QVERIFY2(text != english[i].text, qPrintable(where));
  }
}
