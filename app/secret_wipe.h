// Clearing buffers that held the key, so that it does not linger in freed
// memory (where a later allocation, a swap-out or a memory dump would find
// it). The compiler may not drop these writes as dead stores.
#pragma once

#include <QByteArray>
#include <QString>

// Overwrites the bytes of `secret` with zeros, then empties it. A buffer
// shared with other copies is only released: its bytes belong to them.
void WipeSecret(QByteArray& secret);
void WipeSecret(QString& secret);
