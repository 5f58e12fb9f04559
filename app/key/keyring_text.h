// The texts of the keyring's values (keyring.h, keyring_record.h,
// secret_service.h), made at the edge from the value, in the user's
// language. Each is one or more whole sentences that a message can take
// whole; none ever holds a key.
//
// Reading is asked by the window, the key dialog and the command line alike,
// and its texts say only what happened: the way on is the caller's (see
// KeyRefusalText in key_source_text.h). Remembering and forgetting are the
// key dialog's alone, and their texts are in its words.
#pragma once

#include <QString>
#include <vector>

#include "keyring.h"
#include "keyring_record.h"
#include "secret_service.h"

// Our own account of a fault of the Secret Service, followed by the
// desktop's own words as a second sentence ("The desktop reported: …") when
// it gave any. kNone gives an empty string.
QString ServiceProblemText(const ServiceProblem& problem);

// Where an entry is, as a sentence of its own: "The entry /org/… is in the
// collection “Login”."
QString EntryPlaceText(const EntryPlace& place);

// A sentence for each of `places`, in their order.
QString EntryPlacesText(const std::vector<EntryPlace>& places);

// Why the record cannot be read or changed, naming its folder or the link.
QString KeyRecordProblemText(const KeyRecordProblem& problem);

// Why the keyring's answer gives no key: the entries, their collections, the
// service's words, the record. Empty for kNone.
QString KeyringReadProblemText(const KeyringReadProblem& problem);

// For the key dialog: what went wrong while remembering, what was and was
// not stored, and what to do. Empty for kNone.
QString RememberProblemText(const RememberProblem& problem);

// For the key dialog: what went wrong while forgetting, step by step, and
// what to do. Empty for kNone.
QString ForgetProblemText(const ForgetProblem& problem);
