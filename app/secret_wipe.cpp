/*
 * Zeroes a key's buffer only while nothing else shares it, since data() on a shared one would wipe
 * a fresh copy.
 */
#include "secret_wipe.h"

#include <string.h>

void WipeSecret(QByteArray& secret) {
  if (secret.isDetached() && !secret.isEmpty()) explicit_bzero(secret.data(), static_cast<size_t>(secret.size()));
  secret.clear();
}

void WipeSecret(QString& secret) {
  if (secret.isDetached() && !secret.isEmpty()) {
    explicit_bzero(secret.data(), static_cast<size_t>(secret.size()) * sizeof(QChar));
  }
  secret.clear();
}
