#include "keyring_text.h"

#include <QCoreApplication>
#include <QStringList>
#include <chrono>

#include "byte_paths.h"

namespace {
// The keyring's messages, in the translators' context "Keyring".
struct Text {
  Q_DECLARE_TR_FUNCTIONS(Keyring)
};
// The record's, in the context "KeyringRecord".
struct RecordText {
  Q_DECLARE_TR_FUNCTIONS(KeyringRecord)
};
}  // namespace

// Our entry's names, as the desktop's password manager shows them.
static const QString kEntryName = QStringLiteral("CipherKey");
static const QString kServiceName = QStringLiteral("nibblecrypt");

QString ServiceProblemText(const ServiceProblem& problem) {
  QString ours;
  switch (problem.fault) {
    case ServiceFault::kNone:
      return {};
    case ServiceFault::kNoBus:
      ours = Text::tr("No session bus runs for this login, so no desktop keyring can be reached.");
      break;
    case ServiceFault::kNoService:
      ours = Text::tr("No keyring service (such as GNOME Keyring or KWallet) runs on this session.");
      break;
    case ServiceFault::kNoCollection:
      ours = Text::tr(
          "The desktop's keyring has no collection to keep a key in. Create one (a keyring named "
          "“Login”, for example) in the desktop's password manager.");
      break;
    case ServiceFault::kFailed:
      ours = Text::tr("The desktop's keyring answered with an error.");
      break;
    case ServiceFault::kCancelled:
      ours = Text::tr("The wait for the desktop's keyring was stopped.");
      break;
    case ServiceFault::kTimedOut:
      //: %1 is a number of seconds.
      ours = Text::tr(
                 "The desktop's keyring did not answer within %1 seconds, which usually means that the keyring "
                 "daemon hangs or is busy.")
                 .arg(std::chrono::duration_cast<std::chrono::seconds>(kKeyringBound).count());
      break;
  }
  if (problem.detail.isEmpty()) return ours;
  //: %1 is our own account of what is wrong, in whole sentences; %2 is the desktop's message, untranslated.
  return Text::tr("%1 The desktop reported: “%2”.").arg(ours, problem.detail);
}

QString EntryPlaceText(const EntryPlace& place) {
  if (place.collectionLabel.isEmpty()) {
    return Text::tr("The entry %1 is in the unnamed collection %2.")
        .arg(QString::fromUtf8(place.path), QString::fromUtf8(place.collectionPath));
  }
  return Text::tr("The entry %1 is in the collection “%2”.").arg(QString::fromUtf8(place.path), place.collectionLabel);
}

QString EntryPlacesText(const std::vector<EntryPlace>& places) {
  QStringList sentences;
  for (const EntryPlace& place : places) sentences << EntryPlaceText(place);
  return sentences.join(QLatin1Char(' '));
}

QString KeyRecordProblemText(const KeyRecordProblem& problem) {
  using Kind = KeyRecordProblem::Kind;
  switch (problem.kind) {
    case Kind::kNone:
      return {};
    case Kind::kLinkToNothing:
      return RecordText::tr(
                 "%1 is a link to %2, which does not exist, so the record of whether a key is remembered cannot "
                 "be read. Make the link point where it belongs again, or remove it.")
          .arg(problem.link, problem.linkTarget);
    case Kind::kLinkLoop:
      return RecordText::tr(
                 "%1 is a link that leads round in a loop of links to no file or folder, so the record of whether "
                 "a key is remembered cannot be read or changed. Make the link point where it belongs again, or "
                 "remove it.")
          .arg(problem.link);
    case Kind::kUnreadable:
      return RecordText::tr("The record in %1 of whether a key is remembered cannot be read (%2).")
          .arg(problem.folder, ErrnoText(problem.error));
    case Kind::kNotWritten:
      return RecordText::tr("The record in %1 that a key is remembered could not be written (%2).")
          .arg(problem.folder, ErrnoText(problem.error));
    case Kind::kNotRemoved:
      return RecordText::tr("The record in %1 that a key is remembered could not be removed (%2).")
          .arg(problem.folder, ErrnoText(problem.error));
  }
  return {};
}

// Two parts of a message, each whole sentences or empty, as one.
static QString BothSentences(const QString& first, const QString& second) {
  if (first.isEmpty() || second.isEmpty()) return first + second;
  //: %1 and %2 are whole sentences.
  return Text::tr("%1 %2").arg(first, second);
}

// The one entry a read problem is about.
static QString FirstPlaceText(const std::vector<EntryPlace>& places) {
  return places.empty() ? QString() : EntryPlaceText(places.front());
}

QString KeyringReadProblemText(const KeyringReadProblem& problem) {
  using Kind = KeyringReadProblem::Kind;
  switch (problem.kind) {
    case Kind::kNone:
      return {};
    case Kind::kService:
      return BothSentences(ServiceProblemText(problem.service), KeyRecordProblemText(problem.record));
    case Kind::kKeyGone:
      return Text::tr(
          "The key remembered in the desktop's keyring is no longer there: it was removed from "
          "outside nibblecrypt, or the keyring was started anew without it.");
    case Kind::kSeveralEntries:
      return Text::tr(
                 "The desktop's keyring holds %1 entries for nibblecrypt, and nibblecrypt cannot tell "
                 "which one is meant. %2")
          .arg(QString::number(problem.places.size()), EntryPlacesText(problem.places));
    case Kind::kLocked:
      return Text::tr("The desktop's keyring keeps the remembered key locked. %1").arg(FirstPlaceText(problem.places));
    case Kind::kWithoutType:
      return Text::tr(
                 "The desktop's keyring holds an entry for nibblecrypt without a type, which nibblecrypt "
                 "does not read (only the types “base64” and “plaintext” count). %1")
          .arg(FirstPlaceText(problem.places));
    case Kind::kUnknownType:
      return Text::tr(
                 "The desktop's keyring holds an entry for nibblecrypt of the type “%1”, which "
                 "nibblecrypt does not read (only the types “base64” and “plaintext” count). %2")
          .arg(problem.type, FirstPlaceText(problem.places));
    case Kind::kNotStrictBase64:
      return Text::tr(
                 "The desktop's keyring holds an entry for nibblecrypt of the type “base64” whose "
                 "content is not strict base64. %1")
          .arg(FirstPlaceText(problem.places));
    case Kind::kNotGiven:
      return Text::tr("The desktop's keyring did not give the remembered key.");
  }
  return {};
}

// Remembering's problems before anything was stored.
static QString NothingStoredText(const RememberProblem& problem) {
  using Kind = RememberProblem::Kind;
  switch (problem.kind) {
    case Kind::kNotPrepared:
      //: %1 says why, in whole sentences.
      return Text::tr("%1 Nothing was stored.").arg(ServiceProblemText(problem.service));
    case Kind::kEntryStaysLocked:
      return Text::tr(
                 "The desktop's keyring holds an entry for nibblecrypt that stays locked, so the key would not be "
                 "the only one there. %1 Unlock it in the desktop's password manager, or remove it there, and try "
                 "again.")
          .arg(EntryPlacesText(problem.places));
    case Kind::kCollectionLocked:
      return Text::tr(
          "The default collection of the desktop's keyring stays locked. Nothing was stored. Unlock it in the "
          "desktop's password manager, and try again.");
    case Kind::kRecordNotWritten:
      //: %1 says why, in whole sentences.
      return Text::tr("%1 So the key was not given to the desktop's keyring, and nothing was stored there.")
          .arg(KeyRecordProblemText(problem.record));
    default:
      return {};
  }
}

// Remembering's problems with the write and its check.
static QString WriteText(const RememberProblem& problem) {
  using Kind = RememberProblem::Kind;
  switch (problem.kind) {
    case Kind::kNotStored:
      //: %1 says why, in whole sentences.
      return Text::tr("The desktop's keyring did not store the key. %1").arg(ServiceProblemText(problem.write));
    case Kind::kCheckGotNoAnswer:
      //: %1 says why, in whole sentences.
      return Text::tr(
                 "The desktop's keyring took the key, but then did not answer when nibblecrypt checked it. %1 The "
                 "key counts as remembered; if a command refuses it, remember it again.")
          .arg(ServiceProblemText(problem.service));
    case Kind::kWriteAndCheckFailed:
      //: %1 says why the write got no answer or failed, %2 why the check did, in whole sentences.
      return Text::tr(
                 "The key may have been remembered: the desktop's keyring did not confirm the write, and could not "
                 "be read afterwards to tell. %1 %2 Crypt and Decrypt use the remembered key if the keyring holds "
                 "it, and refuse if it does not; open this window again later to see which.")
          .arg(ServiceProblemText(problem.write), ServiceProblemText(problem.service));
    case Kind::kNotConfirmed:
      //: %1 says why, in whole sentences.
      return Text::tr(
                 "The key may have been remembered: it was given to the desktop's keyring, which did not confirm "
                 "it. %1 Crypt and Decrypt use the remembered key if the keyring holds it, and refuse if it does "
                 "not; open this window again later to see which.")
          .arg(ServiceProblemText(problem.service));
    case Kind::kOlderEntryStays:
      //: %1 says why and, where it is known, where the entry is, in whole sentences.
      return Text::tr(
                 "The desktop's keyring did not remove the older entry for nibblecrypt. %1 Forget the key and "
                 "remember it again.")
          .arg(BothSentences(ServiceProblemText(problem.service), EntryPlacesText(problem.places)));
    case Kind::kNotReadBack:
      return Text::tr("The desktop's keyring did not give back the key just stored. Try again.");
    default:
      return {};
  }
}

// Remembering's problems with a key written where the Secret Service does
// not show it.
static QString OutOfSightText(const RememberProblem& problem) {
  using Kind = RememberProblem::Kind;
  switch (problem.kind) {
    case Kind::kOutOfSightRemoved:
      return Text::tr(
          "The desktop's keyring stored the key where nibblecrypt cannot read it back through the Secret Service "
          "(as KWallet's own interface keeps it), so it was removed again. Enable the keyring's Secret Service "
          "interface, and try again.");
    case Kind::kOutOfSightStays:
      //: %1 says why, in whole sentences.
      return Text::tr(
                 "The desktop's keyring stored the key where nibblecrypt cannot read it back through the Secret "
                 "Service (as KWallet's own interface keeps it), and did not remove it again. %1 Remove the entry "
                 "“%2” of “%3” in the desktop's password manager, and enable the keyring's Secret Service interface.")
          .arg(ServiceProblemText(problem.service), kEntryName, kServiceName);
    case Kind::kOutOfSightNoAnswer:
      //: %1 says why, in whole sentences.
      return Text::tr(
                 "The desktop's keyring stored the key where nibblecrypt cannot read it back through the Secret "
                 "Service, and did not answer when asked to remove it again. %1 Look for the entry “%2” of “%3” in "
                 "the desktop's password manager, and remove it there.")
          .arg(ServiceProblemText(problem.service), kEntryName, kServiceName);
    default:
      return {};
  }
}

QString RememberProblemText(const RememberProblem& problem) {
  if (QString text = NothingStoredText(problem); !text.isEmpty()) return text;
  if (QString text = WriteText(problem); !text.isEmpty()) return text;
  return OutOfSightText(problem);
}

// Forgetting's problems where nothing was forgotten.
static QString NothingForgottenText(const ForgetProblem& problem) {
  using Kind = ForgetProblem::Kind;
  switch (problem.kind) {
    case Kind::kNoKeyringRecordStays:
      //: %1 and %2 are whole sentences.
      return Text::tr("%1 %2 Nothing was forgotten.")
          .arg(ServiceProblemText(problem.service), KeyRecordProblemText(problem.record));
    case Kind::kNotPrepared:
      //: %1 says why, in whole sentences.
      return Text::tr("%1 Nothing was forgotten.").arg(ServiceProblemText(problem.service));
    case Kind::kEntryStaysLocked:
      return Text::tr(
                 "The desktop's keyring keeps an entry for nibblecrypt that stays locked. %1 Nothing was "
                 "forgotten. Unlock it in the desktop's password manager, and try again.")
          .arg(EntryPlacesText(problem.places));
    case Kind::kNotRemoved:
      //: %1 says why, in whole sentences.
      return Text::tr("The desktop's keyring did not remove the entry for nibblecrypt. %1 Nothing was forgotten.")
          .arg(ServiceProblemText(problem.service));
    default:
      return {};
  }
}

// Forgetting's problems where a part was forgotten, or may have been.
static QString PartlyForgottenText(const ForgetProblem& problem) {
  using Kind = ForgetProblem::Kind;
  switch (problem.kind) {
    case Kind::kRecordOnly:
      //: "Crypt" and "Decrypt" are the captions of the buttons, which stay in English in every language. %1
      //: says why, in whole sentences.
      return Text::tr(
                 "%1 So a key remembered there stays there, and is used again once the keyring runs. Until then, "
                 "Crypt and Decrypt use the key of the other sources.")
          .arg(ServiceProblemText(problem.service));
    case Kind::kOthersStay:
      // Either the locked entries are why, or the service is, with the entry
      // that stayed.
      //: %1 says why and, where it is known, where the entry is, in whole sentences.
      return Text::tr(
                 "The desktop's keyring removed the key nibblecrypt stored, but not every other entry for "
                 "nibblecrypt. %1 The record that a key is remembered stays. Press Forget again.")
          .arg(BothSentences(ServiceProblemText(problem.service), EntryPlacesText(problem.places)));
    case Kind::kRecordNotRemoved:
      //: "Crypt" and "Decrypt" are the captions of the buttons, which stay in English in
      //: every language. %1 says why, in whole sentences.
      return Text::tr(
                 "The remembered key was removed from the desktop's keyring. %1 Until that record can be removed, "
                 "Crypt and Decrypt refuse rather than use another key: make its folder writable and press Forget "
                 "again.")
          .arg(KeyRecordProblemText(problem.record));
    case Kind::kStoppedWhileRemoving:
      //: %1 says why, in whole sentences.
      return Text::tr(
                 "%1 The remembered key may have been removed from the desktop's keyring, or may still be there; the "
                 "record that a key is remembered stays. Press Forget again once the keyring answers.")
          .arg(ServiceProblemText(problem.service));
    default:
      return {};
  }
}

QString ForgetProblemText(const ForgetProblem& problem) {
  if (QString text = NothingForgottenText(problem); !text.isEmpty()) return text;
  return PartlyForgottenText(problem);
}
