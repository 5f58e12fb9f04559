// The settings the commands read: CipherKey and CodePage.
//
// They live in the user's file $XDG_CONFIG_HOME/nibblecrypt/nibblecrypt.conf,
// which overrides the delivered defaults (/etc/xdg/nibblecrypt/nibblecrypt.conf
// once installed). They are read afresh by every command, so an edit takes
// effect at the next click, and this program never writes them.
#pragma once

#include <QByteArray>
#include <QString>

struct CipherSettings {
  QByteArray key;    // the key in the code page: 1 to 10 bytes, none of them 0
  QString codePage;  // a usable code page name (see CodePageProblem)
  QString error;     // empty when both settings are usable; else a message
};

// Sets the organisation and application names under which QSettings finds the
// files. Called once at start-up, before anything reads the settings.
void UseNibblecryptSettings();

// Reads and checks both settings. A message never shows the key itself.
CipherSettings ReadCipherSettings();
