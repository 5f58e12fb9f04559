// The text of a key source's refusal (key_source.h), made at the edge from
// the value: why the keyring's key cannot serve, and the way on in the words
// of its audience. The window names the key dialog by its menu entry and
// shortcut; the key dialog, its own buttons; the command line, its options
// for a key of one run, and the window for forgetting a remembered key.
#pragma once

#include <QString>

#include "audience.h"
#include "key_source.h"

// Whole sentences for `refusal` in the words of `audience`; empty for none.
QString KeyRefusalText(const KeyRefusal& refusal, Audience audience);
