<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About nibblecrypt</source>
        <translation>Über nibblecrypt</translation>
    </message>
    <message>
        <source>Version %1

Enciphers text into the letters a to p and back.

Free software under the MIT licence.
Maintained by %2.
Running on Qt %3.

Your settings file: %4
System-wide settings: %5</source>
        <translation>Version %1

Verschlüsselt Text in die Buchstaben a bis p und wieder zurück.

Freie Software unter der MIT-Lizenz.
Gepflegt von %2.
Läuft mit Qt %3.

Ihre Einstellungsdatei: %4
Systemweite Einstellungen: %5</translation>
    </message>
</context>
<context>
    <name>BusyFeedback</name>
    <message>
        <source>Waiting for the desktop&apos;s keyring…</source>
        <translation>Warte auf den Schlüsselbund der Arbeitsumgebung …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stop waiting (Esc)</source>
        <translation>Nicht länger warten (Esc)</translation>
    </message>
</context>
<context>
    <name>CipherSettings</name>
    <message>
        <source>No key is set. Set CipherKey in %1 to a key of one to ten bytes, for example CipherKey=mysecret, and try again.</source>
        <translation>Es ist kein Schlüssel festgelegt. Setzen Sie CipherKey in %1 auf einen Schlüssel von einem bis zehn Byte, zum Beispiel CipherKey=mysecret, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The setting CodePage in %1, line %2, cannot be used. %3</source>
        <translation>Die Einstellung CodePage in %1, Zeile %2, kann nicht verwendet werden. %3</translation>
    </message>
    <message>
        <source>The code page given for this run cannot be used. %1</source>
        <translation>Die für diesen Lauf angegebene Codepage ist nicht verwendbar. %1</translation>
    </message>
    <message>
        <source>No key is set. Give a key for this run with --key-fd N or --ask-key, or set CipherKey in %1 to a key of one to ten bytes, for example CipherKey=mysecret, and try again.</source>
        <extracomment>Shown on the command line: --key-fd and --ask-key are options, never translated; N stands for a file descriptor&apos;s number. %1 is the user&apos;s settings file.</extracomment>
        <translation>Es ist kein Schlüssel festgelegt. Geben Sie einen Schlüssel für diesen Lauf mit --key-fd N oder --ask-key an, oder setzen Sie CipherKey in %1 auf einen Schlüssel von einem bis zehn Byte, zum Beispiel CipherKey=mysecret, und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>CloseGuard</name>
    <message>
        <source>Close nibblecrypt?</source>
        <translation>nibblecrypt schließen?</translation>
    </message>
    <message>
        <source>The text you typed in the upper box has not been enciphered and will be lost.</source>
        <translation>Der Text, den Sie im oberen Feld eingegeben haben, wurde nicht verschlüsselt und geht verloren.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version of nibblecrypt and exit.</source>
        <translation>Die Version von nibblecrypt anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Encipher FILE, or standard input, into one line of letters a to p, without a window.</source>
        <translation>DATEI oder die Standardeingabe ohne Fenster in eine Zeile aus den Buchstaben a bis p verschlüsseln.</translation>
    </message>
    <message>
        <source>Decipher the letters of FILE, or of standard input, without a window. The status is 1 when the result looks wrong.</source>
        <translation>Die Buchstaben von DATEI oder der Standardeingabe ohne Fenster entschlüsseln. Der Status ist 1, wenn das Ergebnis falsch aussieht.</translation>
    </message>
    <message>
        <source>Write the result to FILE, replacing it only once the run has succeeded, in place of standard output.</source>
        <translation>Das Ergebnis statt in die Standardausgabe nach DATEI schreiben, die erst ersetzt wird, wenn der Lauf gelungen ist.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>Take and give the plain side&apos;s bytes as they are, with no code page and no line-break conversion.</source>
        <translation>Die Bytes der Klartextseite so nehmen und ausgeben, wie sie sind, ohne Codepage und ohne Umwandlung der Zeilenumbrüche.</translation>
    </message>
    <message>
        <source>Read the key for this run from the open file descriptor N, up to its first line break.</source>
        <translation>Den Schlüssel für diesen Lauf aus dem offenen Dateideskriptor N lesen, bis zu seinem ersten Zeilenumbruch.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Ask for the key for this run on the terminal, without echo (twice with --crypt).</source>
        <translation>Den Schlüssel für diesen Lauf im Terminal ohne Echo abfragen (mit --crypt zweimal).</translation>
    </message>
    <message>
        <source>Use the code page NAME for this run in place of the setting CodePage.</source>
        <translation>Für diesen Lauf die Codepage NAME statt der Einstellung CodePage verwenden.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>Leave out warnings and notices; errors are still written.</source>
        <translation>Warnungen und Hinweise weglassen; Fehler werden weiterhin geschrieben.</translation>
    </message>
    <message>
        <source>Enciphers text into the letters a to p and back: in a window of its own, where the text is typed or pasted, or with --crypt or --decrypt as a filter for scripts, from a file or standard input to standard output.
The key comes from the desktop&apos;s keyring or from CipherKey of the settings files, as in the window, or for one run from --key-fd or --ask-key; never from an argument.
Exit status: 0 done, 1 done but the decrypted text looks wrong, 2 refused.
Qt&apos;s own options, such as -platform, -style or -display, are passed on to Qt.</source>
        <translation>Verschlüsselt Text in die Buchstaben a bis p und zurück: in einem eigenen Fenster, in das der Text getippt oder eingefügt wird, oder mit --crypt oder --decrypt als Filter für Skripte, aus einer Datei oder der Standardeingabe in die Standardausgabe.
Der Schlüssel kommt wie im Fenster aus dem Schlüsselbund der Arbeitsumgebung oder aus CipherKey der Einstellungsdateien, oder für einen Lauf aus --key-fd oder --ask-key; nie aus einem Argument.
Exit-Status: 0 erledigt, 1 erledigt, aber der entschlüsselte Text sieht falsch aus, 2 abgelehnt.
Qts eigene Optionen wie -platform, -style oder -display werden an Qt weitergegeben.</translation>
    </message>
    <message>
        <source>With --crypt or --decrypt: the file to read; standard input when absent or -.</source>
        <translation>Mit --crypt oder --decrypt: die zu lesende Datei; die Standardeingabe, wenn sie fehlt oder - ist.</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[DATEI]</translation>
    </message>
    <message>
        <source>Run nibblecrypt --help to see every option.</source>
        <translation>nibblecrypt --help zeigt alle Optionen.</translation>
    </message>
    <message>
        <source>--crypt and --decrypt cannot be used together: choose one of them.</source>
        <translation>--crypt und --decrypt lassen sich nicht zusammen verwenden: Wählen Sie eine der beiden Optionen.</translation>
    </message>
    <message>
        <source>--key-fd and --ask-key cannot be used together: choose one of them.</source>
        <translation>--key-fd und --ask-key lassen sich nicht zusammen verwenden: Wählen Sie eine der beiden Optionen.</translation>
    </message>
    <message>
        <source>--key-fd takes the number of an open file descriptor, such as 3, and “%1” is not one.</source>
        <translation>--key-fd erwartet die Nummer eines offenen Dateideskriptors, etwa 3, und „%1“ ist keine.</translation>
    </message>
    <message>
        <source>--code-page takes the name of a code page, such as windows-1252.</source>
        <translation>--code-page erwartet den Namen einer Codepage, etwa windows-1252.</translation>
    </message>
    <message>
        <source>--output takes the name of the file to write; without --output the result goes to standard output.</source>
        <translation>--output erwartet den Namen der zu schreibenden Datei; ohne --output geht das Ergebnis in die Standardausgabe.</translation>
    </message>
    <message>
        <source>Only one file can be read at a time, and “%1” is one more.</source>
        <translation>Es kann nur eine Datei auf einmal gelesen werden, und „%1“ ist eine weitere.</translation>
    </message>
    <message>
        <source>The option --%1 works only with --crypt or --decrypt.</source>
        <translation>Die Option --%1 wirkt nur mit --crypt oder --decrypt.</translation>
    </message>
    <message>
        <source>“%1” is not an option, and the window takes no text from the command line: type or paste the text into the window, or give the file to read with --crypt or --decrypt.</source>
        <translation>„%1“ ist keine Option, und das Fenster nimmt keinen Text von der Befehlszeile: Tippen oder fügen Sie den Text in das Fenster ein, oder geben Sie die zu lesende Datei mit --crypt oder --decrypt an.</translation>
    </message>
    <message>
        <source>There is no display to show the window on: neither DISPLAY nor WAYLAND_DISPLAY is set. Without a window, run nibblecrypt as a filter with --crypt or --decrypt (see nibblecrypt --help).</source>
        <translation>Es gibt keine Anzeige, auf der das Fenster erscheinen könnte: Weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt. Ohne Fenster lässt sich nibblecrypt als Filter mit --crypt oder --decrypt verwenden (siehe nibblecrypt --help).</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option „%1“.</translation>
    </message>
    <message>
        <source>--%1 is given more than once, and only one of its values could count: give it once.</source>
        <translation>Die Option --%1 ist mehr als einmal angegeben, aber nur einer ihrer Werte könnte gelten: Geben Sie sie nur einmal an.</translation>
    </message>
    <message>
        <source>The window cannot be shown: Qt could not open the display it was given, as its message above says. Without a window, run nibblecrypt as a filter with --crypt or --decrypt (see nibblecrypt --help).</source>
        <translation>Das Fenster lässt sich nicht zeigen: Qt konnte die angegebene Anzeige nicht öffnen, wie seine Meldung darüber sagt. Ohne Fenster lässt sich nibblecrypt als Filter mit --crypt oder --decrypt verwenden (siehe nibblecrypt --help).</translation>
    </message>
    <message>
        <source>--key-fd 0 reads the key from standard input, from which the text is read too: give the key on another file descriptor, such as 3, or name the file to read.</source>
        <translation>--key-fd 0 liest den Schlüssel aus der Standardeingabe, aus der auch der Text gelesen wird: Geben Sie den Schlüssel über einen anderen Dateideskriptor, etwa 3, oder nennen Sie die zu lesende Datei.</translation>
    </message>
    <message>
        <source>The name of the file to read is empty: name the file, or give - or no file to read standard input.</source>
        <translation>Der Name der zu lesenden Datei ist leer: Nennen Sie die Datei, oder geben Sie - oder keine Datei an, um die Standardeingabe zu lesen.</translation>
    </message>
</context>
<context>
    <name>CommandNotices</name>
    <message>
        <source>This text was enciphered under the key of the delivered defaults file %1, which everyone who has that file has too. Set a key of your own with Ctrl+K.</source>
        <extracomment>&quot;Ctrl+K&quot; opens the key dialog; keep the shortcut as it is.</extracomment>
        <translation>Dieser Text wurde mit dem Schlüssel der mitgelieferten Standarddatei %1 verschlüsselt, den jeder hat, der diese Datei hat. Legen Sie mit Strg+K einen eigenen Schlüssel fest.</translation>
    </message>
    <message>
        <source>This command used the key set for this session, which is not where the command before took its key from.</source>
        <translation>Dieser Befehl hat den für diese Sitzung festgelegten Schlüssel verwendet; der Befehl davor hat seinen Schlüssel anderswoher genommen.</translation>
    </message>
    <message>
        <source>This command used the key remembered in the desktop&apos;s keyring, which is not where the command before took its key from.</source>
        <translation>Dieser Befehl hat den im Schlüsselbund der Arbeitsumgebung gemerkten Schlüssel verwendet; der Befehl davor hat seinen Schlüssel anderswoher genommen.</translation>
    </message>
    <message>
        <source>This command used the key in your settings file %1, which is not where the command before took its key from.</source>
        <translation>Dieser Befehl hat den Schlüssel in Ihrer Einstellungsdatei %1 verwendet; der Befehl davor hat seinen Schlüssel anderswoher genommen.</translation>
    </message>
    <message>
        <source>This command used the key of the delivered defaults file %1, which is the same in every installation and not where the command before took its key from.</source>
        <translation>Dieser Befehl hat den Schlüssel der mitgelieferten Standarddatei %1 verwendet, der in jeder Installation derselbe ist; der Befehl davor hat seinen Schlüssel anderswoher genommen.</translation>
    </message>
    <message>
        <source>The key remembered in the desktop&apos;s keyring was changed since the command before, by another window or program: this command used the new key.</source>
        <translation>Der im Schlüsselbund der Arbeitsumgebung gemerkte Schlüssel wurde seit dem Befehl davor von einem anderen Fenster oder Programm geändert: Dieser Befehl hat den neuen Schlüssel verwendet.</translation>
    </message>
    <message>
        <source>The key in your settings file %1 was changed since the command before: this command used the new key.</source>
        <translation>Der Schlüssel in Ihrer Einstellungsdatei %1 wurde seit dem Befehl davor geändert: Dieser Befehl hat den neuen Schlüssel verwendet.</translation>
    </message>
    <message>
        <source>The key in the delivered defaults file %1 was changed since the command before: this command used the new key.</source>
        <translation>Der Schlüssel in der mitgelieferten Standarddatei %1 wurde seit dem Befehl davor geändert: Dieser Befehl hat den neuen Schlüssel verwendet.</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>The text holds a zero character (U+0000): it is character number %1 of the text, on line %2. Decrypt would end the text there and lose the rest, so nothing was enciphered and nothing was changed. Remove the character and press Crypt again.</source>
        <extracomment>&quot;Decrypt&quot; and &quot;Crypt&quot; are the captions of the buttons, which stay in English in every language.</extracomment>
        <translation>Der Text enthält ein Nullzeichen (U+0000): Es ist Zeichen Nummer %1 des Textes, in Zeile %2. Decrypt würde den Text dort beenden und den Rest verlieren, daher wurde nichts verschlüsselt und nichts geändert. Entfernen Sie das Zeichen und drücken Sie erneut Crypt.</translation>
    </message>
    <message>
        <source>The text is too long: at most %1 bytes can pass at once.</source>
        <translation>Der Text ist zu lang: Höchstens %1 Byte können auf einmal verarbeitet werden.</translation>
    </message>
    <message>
        <source>The text is too long for the lower box: its %1 bytes would become %2 letters, and the box can show at most %3. Nothing was changed. Encipher at most %4 bytes at once.</source>
        <translation>Der Text ist zu lang für das untere Feld: Seine %1 Byte würden zu %2 Buchstaben, und das Feld kann höchstens %3 anzeigen. Es wurde nichts geändert. Verschlüsseln Sie höchstens %4 Byte auf einmal.</translation>
    </message>
    <message>
        <source>%1 needs about %2 of memory, and the machine has only %3 free. Nothing was changed. Close other programs, or split the text.</source>
        <extracomment>%1 is the caption of the button, &quot;Crypt&quot; or &quot;Decrypt&quot;, which stays in English in every language.</extracomment>
        <translation>%1 braucht etwa %2 Arbeitsspeicher, und der Rechner hat nur %3 frei. Es wurde nichts geändert. Schließen Sie andere Programme oder teilen Sie den Text auf.</translation>
    </message>
    <message>
        <source>The decrypted text is too long for the upper box: a paragraph of it holds %1 characters, and the box can show at most %2 in one paragraph. Nothing was changed.</source>
        <translation>Der entschlüsselte Text ist zu lang für das obere Feld: Ein Absatz darin hat %1 Zeichen, und das Feld kann höchstens %2 in einem Absatz anzeigen. Es wurde nichts geändert.</translation>
    </message>
</context>
<context>
    <name>DecryptNotice</name>
    <message>
        <source>line %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>The decrypted text looks wrong at %1: it holds the control character %2.</source>
        <translation>Der entschlüsselte Text sieht bei %1 falsch aus: Er enthält das Steuerzeichen %2.</translation>
    </message>
    <message>
        <source>The decrypted text looks wrong at %1: a zero byte ends it there.</source>
        <translation>Der entschlüsselte Text sieht bei %1 falsch aus: Dort beendet ihn ein Null-Byte.</translation>
    </message>
    <message>
        <source>The key set for this session may be the wrong one, or %1 the wrong code page.</source>
        <translation>Vielleicht ist der für diese Sitzung festgelegte Schlüssel der falsche, oder %1 die falsche Codepage.</translation>
    </message>
    <message>
        <source>The key remembered in the desktop&apos;s keyring may be the wrong one, or %1 the wrong code page.</source>
        <translation>Vielleicht ist der im Schlüsselbund der Arbeitsumgebung gemerkte Schlüssel der falsche, oder %1 die falsche Codepage.</translation>
    </message>
    <message>
        <source>CipherKey in your settings file %1 may be the wrong key, or %2 the wrong code page.</source>
        <translation>Vielleicht ist CipherKey in Ihrer Einstellungsdatei %1 der falsche Schlüssel, oder %2 die falsche Codepage.</translation>
    </message>
    <message>
        <source>The shared key of the delivered defaults file %1 may be the wrong one, or %2 the wrong code page.</source>
        <translation>Vielleicht ist der gemeinsame Schlüssel der mitgelieferten Standarddatei %1 der falsche, oder %2 die falsche Codepage.</translation>
    </message>
    <message>
        <source>The key may be the wrong one, or %1 the wrong code page.</source>
        <translation>Vielleicht ist der Schlüssel der falsche, oder %1 die falsche Codepage.</translation>
    </message>
    <message>
        <source>Under the key remembered in the desktop&apos;s keyring it is valid text.</source>
        <translation>Mit dem im Schlüsselbund der Arbeitsumgebung gemerkten Schlüssel ist es gültiger Text.</translation>
    </message>
    <message>
        <source>Under CipherKey in your settings file %1 it is valid text.</source>
        <translation>Mit CipherKey in Ihrer Einstellungsdatei %1 ist es gültiger Text.</translation>
    </message>
    <message>
        <source>Under the shared key of the delivered defaults file %1 it is valid text.</source>
        <translation>Mit dem gemeinsamen Schlüssel der mitgelieferten Standarddatei %1 ist es gültiger Text.</translation>
    </message>
    <message>
        <source>The lower box holds the upper-case letter %1 at %2: cipher text is written in lower-case letters a to p. The text above is likely not the text that was enciphered.</source>
        <translation>Das untere Feld enthält den Großbuchstaben %1 bei %2: Geheimtext wird in Kleinbuchstaben a bis p geschrieben. Der Text oben ist wahrscheinlich nicht der Text, der verschlüsselt wurde.</translation>
    </message>
    <message>
        <source>The decrypted text looks like UTF-8 shown in the code page %1: its bytes are valid UTF-8 with characters of several bytes. Set the code page UTF-8 with Ctrl+K.</source>
        <extracomment>&quot;Ctrl+K&quot; opens the key dialog, where the code page is set.</extracomment>
        <translation>Der entschlüsselte Text sieht aus wie UTF-8, in der Codepage %1 angezeigt: Seine Bytes sind gültiges UTF-8 mit Zeichen aus mehreren Bytes. Stellen Sie mit Strg+K die Codepage UTF-8 ein.</translation>
    </message>
    <message>
        <source>Under the code page %1 it is valid text.</source>
        <translation>In der Codepage %1 ist es gültiger Text.</translation>
    </message>
    <message>
        <source>Set that code page with Ctrl+K.</source>
        <extracomment>&quot;Ctrl+K&quot; opens the key dialog, where the code page is set.</extracomment>
        <translation>Stellen Sie diese Codepage mit Strg+K ein.</translation>
    </message>
    <message>
        <source>The text before it is valid, and a wrong key would spoil it from the first byte: the cipher text was likely damaged on the way.</source>
        <translation>Der Text davor ist gültig, und ein falscher Schlüssel würde ihn ab dem ersten Byte verderben: Der Geheimtext wurde wahrscheinlich unterwegs beschädigt.</translation>
    </message>
    <message>
        <source>Ask for the cipher text again.</source>
        <translation>Bitten Sie erneut um den Geheimtext.</translation>
    </message>
    <message>
        <source>The text is too short to tell which key or code page it needs.</source>
        <translation>Der Text ist zu kurz, um zu sagen, welchen Schlüssel oder welche Codepage er braucht.</translation>
    </message>
    <message>
        <source>The lower box holds %1 at %2, which is neither a letter a to p nor white space. This is not cipher text as Crypt writes it, or it was changed on the way.</source>
        <extracomment>&quot;Crypt&quot; is the caption of a button, which stays in English in every language.</extracomment>
        <translation>Das untere Feld enthält bei %2 %1, weder ein Buchstabe a bis p noch Leerraum. Das ist kein Geheimtext, wie Crypt ihn schreibt, oder er wurde unterwegs verändert.</translation>
    </message>
    <message>
        <source>The lower box holds an odd number of letters, %1, while cipher text has two for every byte. A letter was lost or added on the way; the last one, at %2, was left out.</source>
        <translation>Das untere Feld enthält eine ungerade Zahl von Buchstaben, %1, während Geheimtext zwei für jedes Byte hat. Unterwegs ging ein Buchstabe verloren oder kam hinzu; der letzte, bei %2, wurde weggelassen.</translation>
    </message>
    <message>
        <source>Choose it in Key and Code Page (Ctrl+K).</source>
        <extracomment>&quot;Key and Code Page&quot; names the menu entry that opens the key dialog.</extracomment>
        <translation>Wählen Sie ihn in Schlüssel und Codepage (Strg+K).</translation>
    </message>
    <message>
        <source>Check both in Key and Code Page (Ctrl+K).</source>
        <extracomment>&quot;Key and Code Page&quot; names the menu entry that opens the key dialog.</extracomment>
        <translation>Prüfen Sie beides in Schlüssel und Codepage (Strg+K).</translation>
    </message>
    <message>
        <source>The decrypted text looks wrong at %1: the bytes there are not text in the code page %2.</source>
        <translation>Der entschlüsselte Text sieht bei %1 falsch aus: Die Bytes dort sind in der Codepage %2 kein Text.</translation>
    </message>
    <message>
        <source>The cipher text holds the upper-case letter %1 at %2: cipher text is written in lower-case letters a to p. The decrypted text is likely not the text that was enciphered.</source>
        <translation>Der Geheimtext enthält den Großbuchstaben %1 bei %2: Geheimtext wird in Kleinbuchstaben a bis p geschrieben. Der entschlüsselte Text ist wahrscheinlich nicht der Text, der verschlüsselt wurde.</translation>
    </message>
    <message>
        <source>The cipher text holds %1 at %2, which is neither a letter a to p nor white space. This is not cipher text as --crypt writes it, or it was changed on the way.</source>
        <translation>Der Geheimtext enthält bei %2 %1, weder ein Buchstabe a bis p noch Leerraum. Das ist kein Geheimtext, wie --crypt ihn schreibt, oder er wurde unterwegs verändert.</translation>
    </message>
    <message>
        <source>The cipher text holds an odd number of letters, %1, while cipher text has two for every byte. A letter was lost or added on the way; the last one, at %2, was left out.</source>
        <translation>Der Geheimtext enthält eine ungerade Zahl von Buchstaben, %1, während Geheimtext zwei für jedes Byte hat. Unterwegs ging ein Buchstabe verloren oder kam hinzu; der letzte, bei %2, wurde weggelassen.</translation>
    </message>
    <message>
        <source>The decrypted text looks like UTF-8 shown in the code page %1: its bytes are valid UTF-8 with characters of several bytes. Give --code-page UTF-8 for this run.</source>
        <extracomment>&quot;--code-page UTF-8&quot; is an option of the command line, which stays as it is.</extracomment>
        <translation>Der entschlüsselte Text sieht aus wie UTF-8, in der Codepage %1 angezeigt: Seine Bytes sind gültiges UTF-8 mit Zeichen aus mehreren Bytes. Geben Sie für diesen Lauf --code-page UTF-8 an.</translation>
    </message>
    <message>
        <source>Give that key for this run with --key-fd or --ask-key.</source>
        <extracomment>&quot;--key-fd&quot; and &quot;--ask-key&quot; are options of the command line, which stay as they are.</extracomment>
        <translation>Geben Sie diesen Schlüssel für diesen Lauf mit --key-fd oder --ask-key an.</translation>
    </message>
    <message>
        <source>Give that code page for this run with --code-page %1.</source>
        <extracomment>&quot;--code-page&quot; is an option of the command line, which stays as it is.</extracomment>
        <translation>Geben Sie diese Codepage für diesen Lauf mit --code-page %1 an.</translation>
    </message>
    <message>
        <source>Try others with --key-fd, --ask-key or --code-page NAME.</source>
        <extracomment>&quot;--key-fd&quot;, &quot;--ask-key&quot; and &quot;--code-page&quot; are options of the command line, which stay as they are.</extracomment>
        <translation>Versuchen Sie andere mit --key-fd, --ask-key oder --code-page NAME.</translation>
    </message>
    <message>
        <source>The key given for this run may be the wrong one, or %1 the wrong code page.</source>
        <translation>Vielleicht ist der für diesen Lauf angegebene Schlüssel der falsche, oder %1 die falsche Codepage.</translation>
    </message>
</context>
<context>
    <name>Filter</name>
    <message>
        <source>The input (%1) holds a zero character (U+0000) on line %2, column %3, where Decrypt would end the text and lose the rest. Remove it, or use --binary to encipher the bytes as they are.</source>
        <translation>Die Eingabe (%1) enthält in Zeile %2, Spalte %3 ein Nullzeichen (U+0000), an dem Decrypt den Text beenden und den Rest verlieren würde. Entfernen Sie es, oder verwenden Sie --binary, um die Bytes so zu verschlüsseln, wie sie sind.</translation>
    </message>
    <message>
        <source>The cipher text (%1) holds white space and then %2 at column %3 of line %4, which is neither a letter a to p nor white space. The window decrypts such a text as it is, white space included, from its start, which this input cannot be read from again: give it as a file, with --output for the result.</source>
        <translation>Der Geheimtext (%1) enthält Leerraum und danach %2 in Spalte %3 von Zeile %4, das weder ein Buchstabe a bis p noch Leerraum ist. Das Fenster entschlüsselt einen solchen Text so, wie er ist, samt Leerraum, von seinem Anfang an, und diese Eingabe lässt sich nicht noch einmal lesen: Geben Sie sie als Datei an, mit --output für das Ergebnis.</translation>
    </message>
    <message>
        <source>The cipher text (%1) cannot be written exactly in the code page %2 (line %3, column %4). Give another code page for this run with --code-page.</source>
        <translation>Der Geheimtext (%1) lässt sich in der Codepage %2 nicht genau schreiben (Zeile %3, Spalte %4). Geben Sie für diesen Lauf mit --code-page eine andere Codepage an.</translation>
    </message>
    <message>
        <source>The input (%1) cannot be written exactly in the code page %2 (line %3, column %4). Give another code page for this run with --code-page.</source>
        <translation>Die Eingabe (%1) lässt sich in der Codepage %2 nicht genau schreiben (Zeile %3, Spalte %4). Geben Sie für diesen Lauf mit --code-page eine andere Codepage an.</translation>
    </message>
    <message>
        <source>The cipher text (%1) holds %2 on line %3, column %4, which the code page %5 cannot hold. Remove it, or give a code page that holds it for this run, such as --code-page UTF-8.</source>
        <translation>Der Geheimtext (%1) enthält in Zeile %3, Spalte %4 %2, das die Codepage %5 nicht fassen kann. Entfernen Sie es, oder geben Sie für diesen Lauf eine Codepage an, die es fasst, etwa --code-page UTF-8.</translation>
    </message>
    <message>
        <source>The input (%1) holds %2 on line %3, column %4, which the code page %5 cannot hold. Remove it, or give a code page that holds it for this run, such as --code-page UTF-8.</source>
        <translation>Die Eingabe (%1) enthält in Zeile %3, Spalte %4 %2, das die Codepage %5 nicht fassen kann. Entfernen Sie es, oder geben Sie für diesen Lauf eine Codepage an, die es fasst, etwa --code-page UTF-8.</translation>
    </message>
    <message>
        <source>This run uses the shared key of the delivered defaults file %1, which everyone who has that file has too. Set a key of your own as CipherKey in your settings file %2, or give one for each run with --key-fd or --ask-key.</source>
        <extracomment>&quot;--key-fd&quot; and &quot;--ask-key&quot; are options of the command line, which stay as they are.</extracomment>
        <translation>Dieser Lauf verwendet den gemeinsamen Schlüssel der mitgelieferten Standarddatei %1, den jeder hat, der diese Datei hat. Legen Sie einen eigenen Schlüssel als CipherKey in Ihrer Einstellungsdatei %2 fest, oder geben Sie für jeden Lauf einen mit --key-fd oder --ask-key an.</translation>
    </message>
    <message>
        <source>The input (%1) holds %2 on line %3, column %4, which the code page %5 writes with a zero byte, where Decrypt would end the text and lose the rest. Remove it, or give a code page without zero bytes in its characters for this run, such as --code-page UTF-8.</source>
        <translation>Die Eingabe (%1) enthält %2 in Zeile %3, Spalte %4, das die Codepage %5 mit einem Nullbyte schreibt; dort würde Decrypt den Text beenden und den Rest verlieren. Entfernen Sie es, oder geben Sie für diesen Lauf eine Codepage ohne Nullbytes in ihren Zeichen an, etwa --code-page UTF-8.</translation>
    </message>
    <message>
        <source>The input file %1 cannot be opened: %2. Nothing was written.</source>
        <translation>Die Eingabedatei %1 lässt sich nicht öffnen: %2. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The input (%1) is a folder, not a file. Nothing was written.</source>
        <translation>Die Eingabe (%1) ist ein Ordner, keine Datei. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The output file %1 cannot be looked at: %2. Nothing was written.</source>
        <translation>Die Ausgabedatei %1 lässt sich nicht prüfen: %2. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The output %1 is not a regular file (it is a device, a pipe or standard output, for example), so it cannot be replaced: write to it with a shell redirection (&gt; %1) instead of --output. Nothing was written.</source>
        <extracomment>&quot;&gt; %1&quot; is a shell&apos;s redirection, which stays as it is; --output is an option.</extracomment>
        <translation>Die Ausgabe %1 ist keine gewöhnliche Datei (sondern zum Beispiel ein Gerät, eine Pipe oder die Standardausgabe) und lässt sich daher nicht ersetzen: Schreiben Sie mit einer Umleitung der Shell (&gt; %1) statt mit --output hinein. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The output file %1 is the input itself, which would be lost: write to another file, and rename it afterwards.</source>
        <translation>Die Ausgabedatei %1 ist die Eingabe selbst, die dabei verloren ginge: Schreiben Sie in eine andere Datei, und benennen Sie sie danach um.</translation>
    </message>
    <message>
        <source>The output file %1 has %2 hard links: replacing it would cut it off from its other names, which would keep the old content. Write to it with a shell redirection (&gt; %1) instead of --output, or name another file. Nothing was written.</source>
        <extracomment>&quot;&gt; %1&quot; is a shell&apos;s redirection, which stays as it is; --output is an option. %2 is a number.</extracomment>
        <translation>Die Ausgabedatei %1 hat %2 harte Links: Sie zu ersetzen würde sie von ihren anderen Namen trennen, die den alten Inhalt behielten. Schreiben Sie mit einer Umleitung der Shell (&gt; %1) statt mit --output hinein, oder nennen Sie eine andere Datei. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The output file %1 may not be written: %2. Give yourself write permission on it, or name another file. Nothing was written.</source>
        <translation>Die Ausgabedatei %1 darf nicht geschrieben werden: %2. Geben Sie sich Schreibrecht darauf, oder nennen Sie eine andere Datei. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>A new file beside %1 cannot be made: %2. The result goes to a new file in the same folder first, which replaces %1 only once the run has succeeded: name a file in a folder you may write to, or write to %1 with a shell redirection (&gt; %1) instead of --output. Nothing was written.</source>
        <extracomment>&quot;&gt; %1&quot; is a shell&apos;s redirection, which stays as it is; --output is an option.</extracomment>
        <translation>Neben %1 lässt sich keine neue Datei anlegen: %2. Das Ergebnis geht zuerst in eine neue Datei im selben Ordner, die %1 erst ersetzt, wenn der Lauf gelungen ist: Nennen Sie eine Datei in einem Ordner, in den Sie schreiben dürfen, oder schreiben Sie mit einer Umleitung der Shell (&gt; %1) statt mit --output in %1. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The output file %1 may not be written: %2. The file system that holds it is mounted read-only: write the output elsewhere, to a file on another file system. Nothing was written.</source>
        <translation>Die Ausgabedatei %1 darf nicht geschrieben werden: %2. Das Dateisystem, auf dem sie liegt, ist schreibgeschützt eingehängt: Schreiben Sie die Ausgabe anderswohin, in eine Datei auf einem anderen Dateisystem. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>A new file beside %1 cannot be made: %2. The file system that holds its folder is mounted read-only: write the output elsewhere, to a file on another file system. Nothing was written.</source>
        <translation>Neben %1 lässt sich keine neue Datei anlegen: %2. Das Dateisystem, auf dem ihr Ordner liegt, ist schreibgeschützt eingehängt: Schreiben Sie die Ausgabe anderswohin, in eine Datei auf einem anderen Dateisystem. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>A new file beside %1 cannot be made: %2. The file system that holds its folder is full: free some space on it, or write the output to a file on another file system. Nothing was written.</source>
        <translation>Neben %1 lässt sich keine neue Datei anlegen: %2. Das Dateisystem, auf dem ihr Ordner liegt, ist voll: Geben Sie darauf Platz frei, oder schreiben Sie die Ausgabe in eine Datei auf einem anderen Dateisystem. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>A new file beside %1 cannot be made: %2. Your disk quota on the file system that holds its folder is used up: free some space within it, or write the output to a file on another file system. Nothing was written.</source>
        <translation>Neben %1 lässt sich keine neue Datei anlegen: %2. Ihr Kontingent auf dem Dateisystem, auf dem ihr Ordner liegt, ist ausgeschöpft: Geben Sie innerhalb Ihres Kontingents Platz frei, oder schreiben Sie die Ausgabe in eine Datei auf einem anderen Dateisystem. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The output file %1 may not be written: %2. It is a program that is running now: name another file, or write it once the program has ended. Nothing was written.</source>
        <translation>Die Ausgabedatei %1 darf nicht geschrieben werden: %2. Sie ist ein Programm, das gerade läuft: Nennen Sie eine andere Datei, oder schreiben Sie sie, sobald das Programm beendet ist. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The output %1 is a folder, not a file. Name a file in it for --output, such as %1/out.txt. Nothing was written.</source>
        <translation>Die Ausgabe %1 ist ein Ordner, keine Datei. Nennen Sie für --output eine Datei darin, etwa %1/out.txt. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The cipher text (%1) is not UTF-8 text: it ends in the middle of a character, whose first byte is at offset %2 (counted from 0).</source>
        <translation>Der Geheimtext (%1) ist kein UTF-8-Text: Er endet mitten in einem Zeichen, dessen erstes Byte an Position %2 (von 0 an gezählt) steht.</translation>
    </message>
    <message>
        <source>The input (%1) is not UTF-8 text: it ends in the middle of a character, whose first byte is at offset %2 (counted from 0). Use --binary to encipher bytes that are not text.</source>
        <translation>Die Eingabe (%1) ist kein UTF-8-Text: Sie endet mitten in einem Zeichen, dessen erstes Byte an Position %2 (von 0 an gezählt) steht. Verwenden Sie --binary, um Bytes zu verschlüsseln, die kein Text sind.</translation>
    </message>
    <message>
        <source>The cipher text (%1) is not UTF-8 text: the character that begins at offset %2 (counted from 0) is cut short by a byte that cannot continue it.</source>
        <translation>Der Geheimtext (%1) ist kein UTF-8-Text: Das Zeichen, das an Position %2 (von 0 an gezählt) beginnt, bricht vorzeitig ab, an einem Byte, das es nicht fortsetzen kann.</translation>
    </message>
    <message>
        <source>The input (%1) is not UTF-8 text: the character that begins at offset %2 (counted from 0) is cut short by a byte that cannot continue it. Use --binary to encipher bytes that are not text.</source>
        <translation>Die Eingabe (%1) ist kein UTF-8-Text: Das Zeichen, das an Position %2 (von 0 an gezählt) beginnt, bricht vorzeitig ab, an einem Byte, das es nicht fortsetzen kann. Verwenden Sie --binary, um Bytes zu verschlüsseln, die kein Text sind.</translation>
    </message>
    <message>
        <source>The cipher text (%1) is not UTF-8 text: the bytes at offset %2 (counted from 0) encode a surrogate (U+D800 to U+DFFF), which UTF-8 never holds.</source>
        <translation>Der Geheimtext (%1) ist kein UTF-8-Text: Die Bytes an Position %2 (von 0 an gezählt) codieren ein Surrogat (U+D800 bis U+DFFF), das in UTF-8 nie vorkommt.</translation>
    </message>
    <message>
        <source>The input (%1) is not UTF-8 text: the bytes at offset %2 (counted from 0) encode a surrogate (U+D800 to U+DFFF), which UTF-8 never holds. Use --binary to encipher bytes that are not text.</source>
        <translation>Die Eingabe (%1) ist kein UTF-8-Text: Die Bytes an Position %2 (von 0 an gezählt) codieren ein Surrogat (U+D800 bis U+DFFF), das in UTF-8 nie vorkommt. Verwenden Sie --binary, um Bytes zu verschlüsseln, die kein Text sind.</translation>
    </message>
    <message>
        <source>The cipher text (%1) is not UTF-8 text: the bytes at offset %2 (counted from 0) are an overlong form, a character written in more bytes than it needs.</source>
        <translation>Der Geheimtext (%1) ist kein UTF-8-Text: Die Bytes an Position %2 (von 0 an gezählt) sind eine überlange Form, ein Zeichen in mehr Bytes geschrieben, als es braucht.</translation>
    </message>
    <message>
        <source>The input (%1) is not UTF-8 text: the bytes at offset %2 (counted from 0) are an overlong form, a character written in more bytes than it needs. Use --binary to encipher bytes that are not text.</source>
        <translation>Die Eingabe (%1) ist kein UTF-8-Text: Die Bytes an Position %2 (von 0 an gezählt) sind eine überlange Form, ein Zeichen in mehr Bytes geschrieben, als es braucht. Verwenden Sie --binary, um Bytes zu verschlüsseln, die kein Text sind.</translation>
    </message>
    <message>
        <source>The cipher text (%1) is not UTF-8 text: the bytes at offset %2 (counted from 0) encode a code point beyond U+10FFFF, the last of Unicode.</source>
        <translation>Der Geheimtext (%1) ist kein UTF-8-Text: Die Bytes an Position %2 (von 0 an gezählt) codieren einen Codepunkt jenseits von U+10FFFF, dem letzten von Unicode.</translation>
    </message>
    <message>
        <source>The input (%1) is not UTF-8 text: the bytes at offset %2 (counted from 0) encode a code point beyond U+10FFFF, the last of Unicode. Use --binary to encipher bytes that are not text.</source>
        <translation>Die Eingabe (%1) ist kein UTF-8-Text: Die Bytes an Position %2 (von 0 an gezählt) codieren einen Codepunkt jenseits von U+10FFFF, dem letzten von Unicode. Verwenden Sie --binary, um Bytes zu verschlüsseln, die kein Text sind.</translation>
    </message>
    <message>
        <source>The cipher text (%1) is not UTF-8 text: the byte at offset %2 (counted from 0) can only continue a character, and no character begins before it.</source>
        <translation>Der Geheimtext (%1) ist kein UTF-8-Text: Das Byte an Position %2 (von 0 an gezählt) kann ein Zeichen nur fortsetzen, und vor ihm beginnt kein Zeichen.</translation>
    </message>
    <message>
        <source>The input (%1) is not UTF-8 text: the byte at offset %2 (counted from 0) can only continue a character, and no character begins before it. Use --binary to encipher bytes that are not text.</source>
        <translation>Die Eingabe (%1) ist kein UTF-8-Text: Das Byte an Position %2 (von 0 an gezählt) kann ein Zeichen nur fortsetzen, und vor ihm beginnt kein Zeichen. Verwenden Sie --binary, um Bytes zu verschlüsseln, die kein Text sind.</translation>
    </message>
    <message>
        <source>The cipher text (%1) is not UTF-8 text: the byte at offset %2 (counted from 0) never occurs in UTF-8.</source>
        <translation>Der Geheimtext (%1) ist kein UTF-8-Text: Das Byte an Position %2 (von 0 an gezählt) kommt in UTF-8 nie vor.</translation>
    </message>
    <message>
        <source>The input (%1) is not UTF-8 text: the byte at offset %2 (counted from 0) never occurs in UTF-8. Use --binary to encipher bytes that are not text.</source>
        <translation>Die Eingabe (%1) ist kein UTF-8-Text: Das Byte an Position %2 (von 0 an gezählt) kommt in UTF-8 nie vor. Verwenden Sie --binary, um Bytes zu verschlüsseln, die kein Text sind.</translation>
    </message>
</context>
<context>
    <name>FilterKey</name>
    <message>
        <source>The key given for this run is longer than any key can be: a key has one to ten bytes in the code page %1.</source>
        <translation>Der für diesen Lauf angegebene Schlüssel ist länger, als ein Schlüssel sein kann: Ein Schlüssel hat ein bis zehn Bytes in der Codepage %1.</translation>
    </message>
    <message>
        <source>The key given for this run is not UTF-8 text. Give the key as UTF-8 text, as a terminal types it.</source>
        <translation>Der für diesen Lauf angegebene Schlüssel ist kein UTF-8-Text. Geben Sie den Schlüssel als UTF-8-Text an, wie ein Terminal ihn tippt.</translation>
    </message>
    <message>
        <source>There is no terminal to ask for the key on (/dev/tty: %1). Give the key with --key-fd, or run nibblecrypt from a terminal.</source>
        <translation>Es gibt kein Terminal, in dem nach dem Schlüssel gefragt werden könnte (/dev/tty: %1). Geben Sie den Schlüssel mit --key-fd an, oder starten Sie nibblecrypt in einem Terminal.</translation>
    </message>
    <message>
        <source>Key for nibblecrypt: </source>
        <translation>Schlüssel für nibblecrypt: </translation>
    </message>
    <message>
        <source>The key cannot be read from the terminal: %1. Give the key with --key-fd.</source>
        <translation>Der Schlüssel lässt sich nicht aus dem Terminal lesen: %1. Geben Sie den Schlüssel mit --key-fd an.</translation>
    </message>
    <message>
        <source>The same key again: </source>
        <translation>Noch einmal derselbe Schlüssel: </translation>
    </message>
    <message>
        <source>The two keys typed are not the same, so nothing was enciphered. Run again and type the same key twice.</source>
        <translation>Die beiden getippten Schlüssel sind nicht gleich, daher wurde nichts verschlüsselt. Starten Sie erneut und tippen Sie zweimal denselben Schlüssel.</translation>
    </message>
    <message>
        <source>File descriptor %1 is a terminal, which would show the key as it is typed. Use --ask-key to type the key without echo.</source>
        <translation>Der Dateideskriptor %1 ist ein Terminal, das den Schlüssel beim Tippen anzeigen würde. Verwenden Sie --ask-key, um den Schlüssel ohne Echo einzugeben.</translation>
    </message>
    <message>
        <source>The key read from file descriptor %1 ends in a carriage return (CR), as a line of a Windows text file does, and a key holds no control characters. Give the key without it: save the file with LF alone at the line&apos;s end, or take the CR away on the way, as in %1&lt; &lt;(tr -d &apos;\r&apos; &lt; keyfile).</source>
        <extracomment>%1 is the number of a file descriptor. &quot;CR&quot;, &quot;LF&quot; and &quot;tr -d &apos;<byte value="xd"/>&apos;&quot; stay as they are; &quot;%1&lt; &lt;(...)&quot; is a shell redirection, which stays as it is but for the file&apos;s name.</extracomment>
        <translation>Der aus dem Dateideskriptor %1 gelesene Schlüssel endet mit einem Wagenrücklauf (CR), wie eine Zeile einer Windows-Textdatei, und ein Schlüssel enthält keine Steuerzeichen. Geben Sie den Schlüssel ohne ihn an: Speichern Sie die Datei mit LF allein am Zeilenende, oder entfernen Sie das CR unterwegs, etwa mit %1&lt; &lt;(tr -d &apos;\r&apos; &lt; schlüsseldatei).</translation>
    </message>
    <message>
        <source>The key cannot be read from file descriptor %1: %2. Open it for reading, as in %1&lt; file or %1&lt;&lt;&lt; &quot;$(command)&quot;.</source>
        <extracomment>%1 is the number of a file descriptor; &quot;%1&lt; file&quot; and &quot;%1&lt;&lt;&lt; &quot;$(command)&quot;&quot; are shell redirections, which stay as they are.</extracomment>
        <translation>Der Schlüssel lässt sich nicht aus dem Dateideskriptor %1 lesen: %2. Öffnen Sie ihn zum Lesen, etwa mit %1&lt; datei oder %1&lt;&lt;&lt; &quot;$(befehl)&quot;.</translation>
    </message>
</context>
<context>
    <name>FilterStreams</name>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>The input (%1) cannot be read: %2.</source>
        <translation>Die Eingabe (%1) lässt sich nicht lesen: %2.</translation>
    </message>
    <message>
        <source>Standard output cannot be written: %1.</source>
        <translation>Die Standardausgabe lässt sich nicht schreiben: %1.</translation>
    </message>
    <message>
        <source>The output file %1 cannot be written: %2. It was left as it was.</source>
        <translation>Die Ausgabedatei %1 lässt sich nicht schreiben: %2. Sie blieb, wie sie war.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Enciphers the plain text and puts the result in place of the cipher text. Enter or Ctrl+Enter here, or Ctrl+Enter in the plain text, does the same.</source>
        <translation>Verschlüsselt den Klartext und setzt das Ergebnis an die Stelle des Geheimtextes. Eingabe oder Strg+Eingabe hier, oder Strg+Eingabe im Klartext, tut dasselbe.</translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation>Klartext</translation>
    </message>
    <message>
        <source>Cipher text</source>
        <translation>Geheimtext</translation>
    </message>
    <message>
        <source>Deciphers the cipher text and puts the result in place of the plain text. Enter or Ctrl+Enter here, or Ctrl+Enter in the cipher text, does the same.</source>
        <translation>Entschlüsselt den Geheimtext und setzt das Ergebnis an die Stelle des Klartextes. Eingabe oder Strg+Eingabe hier, oder Strg+Eingabe im Geheimtext, tut dasselbe.</translation>
    </message>
</context>
<context>
    <name>HelpOpener</name>
    <message>
        <source>&amp;Help</source>
        <extracomment>The letter after &quot;&amp;&quot; is the entry&apos;s access key in the text boxes&apos; context menu: it must differ from the access keys of the boxes&apos; own entries (Undo, Redo, Cut, Copy, Paste) and of the key dialog&apos;s entry and About.</extracomment>
        <translation>H&amp;ilfe</translation>
    </message>
    <message>
        <source>&amp;About nibblecrypt</source>
        <extracomment>The letter after &quot;&amp;&quot; is the entry&apos;s access key in the text boxes&apos; context menu: it must differ from the access keys of the boxes&apos; own entries (Undo, Redo, Cut, Copy, Paste) and of the key dialog&apos;s entry and Help.</extracomment>
        <translation>Ü&amp;ber nibblecrypt</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Your settings file is %1; the system-wide settings are read from %2. Both are read afresh at every command, so an edit takes effect at the next one. A setting that cannot be used is refused with a message that names the file and the line, and neither box is changed.</source>
        <translation>Ihre Einstellungsdatei ist %1; die systemweiten Einstellungen werden aus %2 gelesen. Beide werden bei jedem Befehl neu gelesen, eine Änderung wirkt also beim nächsten. Eine Einstellung, die nicht verwendet werden kann, wird mit einer Meldung abgelehnt, die Datei und Zeile nennt, und keines der Felder wird geändert.</translation>
    </message>
    <message>
        <source>nibblecrypt Help</source>
        <translation>nibblecrypt-Hilfe</translation>
    </message>
    <message>
        <source>Type or paste text into the upper box and press Crypt: the lower box shows the cipher text, two letters from a to p for every byte. Decrypt turns the letters in the lower box back into text in the upper box; white space and line breaks between them, as in wrapped cipher text, are passed over. Each command replaces the whole text of the other box and never changes its own; Ctrl+Z in that box brings back what was replaced. When the decrypted text looks wrong (another key or code page, or changed letters), a notice says so and, where it can, which key or code page would give valid text.</source>
        <extracomment>&quot;Crypt&quot; and &quot;Decrypt&quot; are the captions of the buttons, which stay in English in every language.</extracomment>
        <translation>Geben Sie Text in das obere Feld ein oder fügen Sie ihn dort ein, und drücken Sie Crypt: Das untere Feld zeigt den Geheimtext, zwei Buchstaben von a bis p für jedes Byte. Decrypt verwandelt die Buchstaben im unteren Feld wieder in Text im oberen Feld; Leerraum und Zeilenumbrüche dazwischen, wie in umbrochenem Geheimtext, werden übergangen. Jeder Befehl ersetzt den ganzen Text des anderen Feldes und ändert nie den eigenen; Strg+Z in diesem Feld holt das Ersetzte zurück. Sieht der entschlüsselte Text falsch aus (ein anderer Schlüssel oder eine andere Codepage, veränderte Buchstaben), sagt ein Hinweis das und, wo möglich, unter welchem Schlüssel oder welcher Codepage gültiger Text entstünde.</translation>
    </message>
    <message>
        <source>The key dialog (Ctrl+K, or Key and Code Page… in a box&apos;s context menu) sets the key, of one to ten bytes, and the code page that turns text into bytes. A new key is typed twice while it is hidden. The dialog can remember the key in the desktop&apos;s keyring for the next start. Each command uses the first of these keys: the key set in the dialog for this session, the key remembered in the keyring, CipherKey in your settings file, CipherKey in the system-wide settings. The delivered key is the same in every installation, and the first Crypt under it says so: a text stays private only under a key of your own.</source>
        <extracomment>&quot;Key and Code Page…&quot; is the entry of the boxes&apos; context menu that opens the key dialog; &quot;Crypt&quot; is the caption of a button, which stays in English in every language.</extracomment>
        <translation>Der Schlüsseldialog (Strg+K, oder „Schlüssel und Codepage…“ im Kontextmenü eines Feldes) legt den Schlüssel fest, ein bis zehn Byte lang, und die Codepage, die Text in Bytes umwandelt. Ein neuer Schlüssel wird verdeckt zweimal eingegeben. Der Dialog kann sich den Schlüssel für den nächsten Start im Schlüsselbund der Arbeitsumgebung merken. Jeder Befehl verwendet den ersten dieser Schlüssel: den im Dialog für diese Sitzung festgelegten, den im Schlüsselbund gemerkten, CipherKey in Ihrer Einstellungsdatei, CipherKey in den systemweiten Einstellungen. Der mitgelieferte Schlüssel ist in jeder Installation derselbe, und das erste Crypt damit weist darauf hin: Ein Text bleibt nur unter einem eigenen Schlüssel privat.</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>The key</source>
        <translation>Der Schlüssel</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Tab moves between the buttons and the boxes. Enter or Space presses the button that has the focus, and Enter in a box starts a new line. Ctrl+Enter runs Crypt in the upper box and Decrypt in the lower box, and presses the button that has the focus. Ctrl+K opens the key dialog, F1 this help, Escape closes it. Closing the window while the upper box holds text you typed and did not encipher asks first.</source>
        <extracomment>&quot;Crypt&quot; and &quot;Decrypt&quot; are the captions of the buttons, which stay in English in every language.</extracomment>
        <translation>Tab wechselt zwischen den Schaltflächen und den Feldern. Eingabe oder Leertaste drückt die Schaltfläche, die den Fokus hat, und Eingabe in einem Feld beginnt eine neue Zeile. Strg+Eingabe führt im oberen Feld Crypt und im unteren Feld Decrypt aus und drückt die Schaltfläche, die den Fokus hat. Strg+K öffnet den Schlüsseldialog, F1 diese Hilfe, Esc schließt sie. Wer das Fenster schließt, während das obere Feld selbst eingegebenen, nicht verschlüsselten Text enthält, wird zuerst gefragt.</translation>
    </message>
</context>
<context>
    <name>KeyDialog</name>
    <message>
        <source>Key and Code Page</source>
        <translation>Schlüssel und Codepage</translation>
    </message>
    <message>
        <source>Code page</source>
        <translation>Codepage</translation>
    </message>
    <message>
        <source>Remember the key on this computer</source>
        <translation>Schlüssel auf diesem Computer merken</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Vergessen</translation>
    </message>
    <message>
        <source>&amp;Key:</source>
        <translation>S&amp;chlüssel:</translation>
    </message>
    <message>
        <source>Code &amp;page:</source>
        <translation>Code&amp;page:</translation>
    </message>
    <message>
        <source>Key in use: set for this session</source>
        <translation>Verwendeter Schlüssel: für diese Sitzung festgelegt</translation>
    </message>
    <message>
        <source>Key in use: remembered in the keyring</source>
        <translation>Verwendeter Schlüssel: im Schlüsselbund gemerkt</translation>
    </message>
    <message>
        <source>Key in use: your settings file, %1</source>
        <translation>Verwendeter Schlüssel: Ihre Einstellungsdatei, %1</translation>
    </message>
    <message>
        <source>Key in use: the delivered default key, which is the same in every installation</source>
        <translation>Verwendeter Schlüssel: der mitgelieferte Standardschlüssel, der in jeder Installation derselbe ist</translation>
    </message>
    <message>
        <source>No key can be used now. %1</source>
        <translation>Derzeit kann kein Schlüssel verwendet werden. %1</translation>
    </message>
    <message>
        <source>%1 of %2 bytes in %3</source>
        <translation>%1 von %2 Byte in %3</translation>
    </message>
    <message>
        <source>The key&apos;s bytes are counted once the code page can serve.</source>
        <translation>Die Bytes des Schlüssels werden gezählt, sobald die Codepage verwendbar ist.</translation>
    </message>
    <message>
        <source>The key is kept until the window closes; the key remembered in the keyring stays there for the next start.</source>
        <translation>Der Schlüssel wird aufbewahrt, bis das Fenster geschlossen wird; der im Schlüsselbund gemerkte Schlüssel bleibt dort für den nächsten Start.</translation>
    </message>
    <message>
        <source>The key is kept until the window closes.</source>
        <translation>Der Schlüssel wird aufbewahrt, bis das Fenster geschlossen wird.</translation>
    </message>
    <message>
        <source>Your settings file %1 holds a key in clear text on line %2: OK removes that line and keeps every other line.</source>
        <translation>Ihre Einstellungsdatei %1 enthält in Zeile %2 einen Schlüssel im Klartext: OK entfernt diese Zeile und behält alle anderen.</translation>
    </message>
    <message>
        <source>The keyring keeps the key for the next start; no file holds it.</source>
        <translation>Der Schlüsselbund bewahrt den Schlüssel für den nächsten Start auf; keine Datei enthält ihn.</translation>
    </message>
    <message>
        <source>Hide the key</source>
        <translation>Schlüssel verbergen</translation>
    </message>
    <message>
        <source>Show the key</source>
        <translation>Schlüssel anzeigen</translation>
    </message>
    <message>
        <source>&amp;Repeat:</source>
        <translation>&amp;Wiederholen:</translation>
    </message>
    <message>
        <source>No new key: OK changes the code page alone and keeps the key in use.</source>
        <translation>Kein neuer Schlüssel: OK ändert nur die Codepage und behält den verwendeten Schlüssel.</translation>
    </message>
    <message>
        <source>Type the key once more: a typo in a key that enciphers locks the text away.</source>
        <translation>Geben Sie den Schlüssel noch einmal ein: Ein Tippfehler in einem Schlüssel, der verschlüsselt, sperrt den Text weg.</translation>
    </message>
    <message>
        <source>Both keys agree.</source>
        <translation>Beide Schlüssel stimmen überein.</translation>
    </message>
    <message>
        <source>The two keys differ.</source>
        <translation>Die beiden Schlüssel unterscheiden sich.</translation>
    </message>
    <message>
        <source>The settings were changed while this window was open: the code page is now %1. Nothing was applied; check what is shown and press OK again.</source>
        <translation>Die Einstellungen wurden geändert, während dieses Fenster offen war: Die Codepage ist jetzt %1. Es wurde nichts übernommen; prüfen Sie, was angezeigt wird, und drücken Sie erneut OK.</translation>
    </message>
    <message>
        <source>The settings were changed while this window was open. Nothing was applied; check what is shown and press OK again.</source>
        <translation>Die Einstellungen wurden geändert, während dieses Fenster offen war. Es wurde nichts übernommen; prüfen Sie, was angezeigt wird, und drücken Sie erneut OK.</translation>
    </message>
    <message>
        <source>Change the code page to %1?</source>
        <translation>Codepage in %1 ändern?</translation>
    </message>
    <message>
        <source>The key in use, from %1, has other bytes under the code page %2 than under %3: texts enciphered with it before would no longer decrypt until the code page is %3 again.</source>
        <translation>Der verwendete Schlüssel aus %1 hat unter der Codepage %2 andere Bytes als unter %3: Damit zuvor verschlüsselte Texte ließen sich nicht mehr entschlüsseln, bis die Codepage wieder %3 ist.</translation>
    </message>
    <message>
        <source>Change the Code Page</source>
        <translation>Codepage ändern</translation>
    </message>
    <message>
        <source>No keyring can keep the key on this computer. %1 The key is then kept until the window closes.</source>
        <translation>Kein Schlüsselbund kann den Schlüssel auf diesem Computer aufbewahren. %1 Der Schlüssel wird dann aufbewahrt, bis das Fenster geschlossen wird.</translation>
    </message>
    <message>
        <source>The keyring keeps the key for the next start, but your settings file cannot be checked for a key in clear text. %1</source>
        <translation>Der Schlüsselbund bewahrt den Schlüssel für den nächsten Start auf, aber Ihre Einstellungsdatei kann nicht auf einen Schlüssel im Klartext geprüft werden. %1</translation>
    </message>
    <message>
        <source>Hide the key (%1)</source>
        <translation>Schlüssel verbergen (%1)</translation>
    </message>
    <message>
        <source>Show the key (%1)</source>
        <translation>Schlüssel anzeigen (%1)</translation>
    </message>
    <message>
        <source>Nothing was changed. %1</source>
        <translation>Es wurde nichts geändert. %1</translation>
    </message>
    <message>
        <source>The key could not be remembered. %1 The key in use and the code page stay as they were. Clear “Remember the key on this computer” to use the key until the window closes.</source>
        <extracomment>&quot;Remember the key on this computer&quot; is the check box of this dialog. %1 says why, in whole sentences.</extracomment>
        <translation>Der Schlüssel konnte nicht gemerkt werden. %1 Der verwendete Schlüssel und die Codepage bleiben, wie sie waren. Deaktivieren Sie „Schlüssel auf diesem Computer merken“, um den Schlüssel bis zum Schließen des Fensters zu verwenden.</translation>
    </message>
    <message>
        <source>The key is remembered in the keyring, but not every step succeeded. %1</source>
        <extracomment>%1 says what failed and what to do, in whole sentences.</extracomment>
        <translation>Der Schlüssel ist im Schlüsselbund gemerkt, aber nicht jeder Schritt ist gelungen. %1</translation>
    </message>
    <message>
        <source>Crypt and Decrypt then use the key in your settings file, %1. A forgotten key cannot be brought back.</source>
        <extracomment>&quot;Crypt&quot; and &quot;Decrypt&quot; are the captions of the buttons, which stay in English in every language.</extracomment>
        <translation>Crypt und Decrypt verwenden dann den Schlüssel in Ihrer Einstellungsdatei, %1. Ein vergessener Schlüssel lässt sich nicht zurückholen.</translation>
    </message>
    <message>
        <source>Crypt and Decrypt then use the delivered default key, which is the same in every installation. A forgotten key cannot be brought back.</source>
        <extracomment>&quot;Crypt&quot; and &quot;Decrypt&quot; are the captions of the buttons, which stay in English in every language.</extracomment>
        <translation>Crypt und Decrypt verwenden dann den mitgelieferten Standardschlüssel, der in jeder Installation derselbe ist. Ein vergessener Schlüssel lässt sich nicht zurückholen.</translation>
    </message>
    <message>
        <source>Crypt and Decrypt then use no key, until one is set. %1 A forgotten key cannot be brought back.</source>
        <extracomment>&quot;Crypt&quot; and &quot;Decrypt&quot; are the captions of the buttons, which stay in English in every language. %1 says why no key can be used, in whole sentences.</extracomment>
        <translation>Crypt und Decrypt verwenden dann keinen Schlüssel, bis einer festgelegt wird. %1 Ein vergessener Schlüssel lässt sich nicht zurückholen.</translation>
    </message>
    <message>
        <source>The key could not be remembered. %1 The key in use stays as it was. The code page was not put back, since the settings were changed while the keyring was asked: it is now %2. Clear “Remember the key on this computer” to use the key until the window closes.</source>
        <extracomment>&quot;Remember the key on this computer&quot; is the check box of this dialog. %1 says why, in whole sentences. %2 is the code page the settings give now.</extracomment>
        <translation>Der Schlüssel konnte nicht gemerkt werden. %1 Der verwendete Schlüssel bleibt, wie er war. Die Codepage wurde nicht zurückgesetzt, da die Einstellungen geändert wurden, während auf den Schlüsselbund gewartet wurde: Sie ist jetzt %2. Deaktivieren Sie „Schlüssel auf diesem Computer merken“, um den Schlüssel bis zum Schließen des Fensters zu verwenden.</translation>
    </message>
    <message>
        <source>The key is remembered in the keyring. Your settings file was changed while the keyring was asked, so no key in clear text was removed from it; check what is shown and press OK again.</source>
        <translation>Der Schlüssel ist im Schlüsselbund gemerkt. Ihre Einstellungsdatei wurde geändert, während auf den Schlüsselbund gewartet wurde, daher wurde kein Schlüssel im Klartext aus ihr entfernt; prüfen Sie, was angezeigt wird, und drücken Sie erneut OK.</translation>
    </message>
    <message>
        <source>The settings were changed while you were asked. Forget the key all the same?</source>
        <translation>Die Einstellungen wurden geändert, während Sie gefragt wurden. Den Schlüssel trotzdem vergessen?</translation>
    </message>
    <message>
        <source>Waiting for the desktop&apos;s keyring…</source>
        <translation>Warte auf den Schlüsselbund der Arbeitsumgebung …</translation>
    </message>
    <message>
        <source>Stop Waiting</source>
        <translation>Nicht länger warten</translation>
    </message>
    <message>
        <source>Key in use: asking the desktop&apos;s keyring…</source>
        <translation>Verwendeter Schlüssel: der Schlüsselbund der Arbeitsumgebung wird gefragt …</translation>
    </message>
    <message>
        <source>Whether the desktop&apos;s keyring can keep the key is known once it answers.</source>
        <translation>Ob der Schlüsselbund der Arbeitsumgebung den Schlüssel aufbewahren kann, zeigt sich, sobald er antwortet.</translation>
    </message>
    <message>
        <source>%1 The key set for this session was ended, and your settings file was not changed.</source>
        <extracomment>%1 says what happened and what to do, in whole sentences.</extracomment>
        <translation>%1 Der für diese Sitzung festgelegte Schlüssel wurde beendet, und Ihre Einstellungsdatei wurde nicht geändert.</translation>
    </message>
    <message>
        <source>The key is remembered in the keyring, but a key in clear text in your settings file could not be removed. %1 Remove its CipherKey line yourself, if it has one.</source>
        <translation>Der Schlüssel ist im Schlüsselbund gemerkt, aber ein Schlüssel im Klartext in Ihrer Einstellungsdatei konnte nicht entfernt werden. %1 Entfernen Sie deren CipherKey-Zeile selbst, falls sie eine hat.</translation>
    </message>
    <message>
        <source>The key remembered in the desktop&apos;s keyring was removed while this window was open. Nothing was applied; check what is shown and press OK again.</source>
        <translation>Der im Schlüsselbund der Arbeitsumgebung gemerkte Schlüssel wurde entfernt, während dieses Fenster offen war. Es wurde nichts übernommen; prüfen Sie, was angezeigt wird, und drücken Sie erneut OK.</translation>
    </message>
    <message>
        <source>A key was remembered in the desktop&apos;s keyring while this window was open. Nothing was applied; check what is shown and press OK again.</source>
        <translation>Während dieses Fenster offen war, wurde ein Schlüssel im Schlüsselbund der Arbeitsumgebung gemerkt. Es wurde nichts übernommen; prüfen Sie, was angezeigt wird, und drücken Sie erneut OK.</translation>
    </message>
    <message>
        <source>The key remembered in the desktop&apos;s keyring was replaced while this window was open. Nothing was applied; check what is shown and press OK again.</source>
        <translation>Der im Schlüsselbund der Arbeitsumgebung gemerkte Schlüssel wurde ersetzt, während dieses Fenster offen war. Es wurde nichts übernommen; prüfen Sie, was angezeigt wird, und drücken Sie erneut OK.</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring answers otherwise than when this window showed it. Nothing was applied; check what is shown and press OK again.</source>
        <translation>Der Schlüsselbund der Arbeitsumgebung antwortet anders als zu dem Zeitpunkt, als dieses Fenster ihn angezeigt hat. Es wurde nichts übernommen; prüfen Sie, was angezeigt wird, und drücken Sie erneut OK.</translation>
    </message>
    <message>
        <source>Use the remembered key</source>
        <translation>Gemerkten Schlüssel verwenden</translation>
    </message>
    <message>
        <source>Forget the key set for this session, and stop using the key remembered in the desktop&apos;s keyring? The keyring does not answer now, so that key stays in it.</source>
        <translation>Den für diese Sitzung festgelegten Schlüssel vergessen und den im Schlüsselbund der Arbeitsumgebung gemerkten Schlüssel nicht mehr verwenden? Der Schlüsselbund antwortet gerade nicht, daher bleibt dieser Schlüssel darin.</translation>
    </message>
    <message>
        <source>Stop using the key remembered in the desktop&apos;s keyring? The keyring does not answer now, so the key stays in it.</source>
        <translation>Den im Schlüsselbund der Arbeitsumgebung gemerkten Schlüssel nicht mehr verwenden? Der Schlüsselbund antwortet gerade nicht, daher bleibt der Schlüssel darin.</translation>
    </message>
    <message>
        <source>Forget the key set for this session and the key remembered in the desktop&apos;s keyring?</source>
        <translation>Den für diese Sitzung festgelegten Schlüssel und den im Schlüsselbund der Arbeitsumgebung gemerkten Schlüssel vergessen?</translation>
    </message>
    <message>
        <source>Forget the key remembered in the desktop&apos;s keyring?</source>
        <translation>Den im Schlüsselbund der Arbeitsumgebung gemerkten Schlüssel vergessen?</translation>
    </message>
    <message>
        <source>Forget the key set for this session?</source>
        <translation>Den für diese Sitzung festgelegten Schlüssel vergessen?</translation>
    </message>
    <message>
        <source>The remembered key could not be forgotten. %1</source>
        <translation>Der gemerkte Schlüssel konnte nicht vergessen werden. %1</translation>
    </message>
    <message>
        <source>Forget the key set for this session, and stop looking for the key that was remembered in the desktop&apos;s keyring? That key is no longer there.</source>
        <translation>Den für diese Sitzung festgelegten Schlüssel vergessen und nicht mehr nach dem Schlüssel suchen, der im Schlüsselbund der Arbeitsumgebung gemerkt war? Dieser Schlüssel ist nicht mehr dort.</translation>
    </message>
    <message>
        <source>Stop looking for the key that was remembered in the desktop&apos;s keyring? It is no longer there.</source>
        <translation>Nicht mehr nach dem Schlüssel suchen, der im Schlüsselbund der Arbeitsumgebung gemerkt war? Er ist nicht mehr dort.</translation>
    </message>
</context>
<context>
    <name>KeyDialogOpener</name>
    <message>
        <source>&amp;Key and Code Page…</source>
        <extracomment>The letter after &quot;&amp;&quot; is the entry&apos;s access key in the text boxes&apos; context menu: it must differ from the access keys of the boxes&apos; own entries (Undo, Redo, Cut, Copy, Paste) and of Help and About in this language.</extracomment>
        <translation>&amp;Schlüssel und Codepage…</translation>
    </message>
</context>
<context>
    <name>KeyRules</name>
    <message>
        <source>The setting CipherKey in %1, line %2, is empty. Set it to a key of one to ten bytes.</source>
        <translation>Die Einstellung CipherKey in %1, Zeile %2, ist leer. Geben Sie einen Schlüssel von einem bis zehn Byte an.</translation>
    </message>
    <message>
        <source>The setting CipherKey in %1, line %2, holds a character that the code page %3 cannot hold. Change the key or the code page.</source>
        <translation>Die Einstellung CipherKey in %1, Zeile %2, enthält ein Zeichen, das die Codepage %3 nicht darstellen kann. Ändern Sie den Schlüssel oder die Codepage.</translation>
    </message>
    <message>
        <source>The setting CipherKey in %1, line %2, holds a zero character, which would end the key early. Change the key.</source>
        <translation>Die Einstellung CipherKey in %1, Zeile %2, enthält ein Nullzeichen, das den Schlüssel vorzeitig beenden würde. Ändern Sie den Schlüssel.</translation>
    </message>
    <message>
        <source>The setting CipherKey in %1, line %2, holds a line break or another control character, which would not stay as typed. Change the key.</source>
        <translation>Die Einstellung CipherKey in %1, Zeile %2, enthält einen Zeilenumbruch oder ein anderes Steuerzeichen, das nicht so bliebe, wie es eingegeben wurde. Ändern Sie den Schlüssel.</translation>
    </message>
    <message>
        <source>The setting CipherKey in %1, line %2, is %3 bytes long in the code page %4, but a key has at most %5. Choose a shorter key.</source>
        <translation>Die Einstellung CipherKey in %1, Zeile %2, ist in der Codepage %4 %3 Byte lang, aber ein Schlüssel hat höchstens %5. Wählen Sie einen kürzeren Schlüssel.</translation>
    </message>
    <message>
        <source>The key is empty. Type a key of one to ten bytes.</source>
        <translation>Der Schlüssel ist leer. Geben Sie einen Schlüssel von einem bis zehn Byte ein.</translation>
    </message>
    <message>
        <source>The key holds a character that the code page %1 cannot hold. Change the key or the code page.</source>
        <translation>Der Schlüssel enthält ein Zeichen, das die Codepage %1 nicht darstellen kann. Ändern Sie den Schlüssel oder die Codepage.</translation>
    </message>
    <message>
        <source>The key holds a zero character, which would end the key early. Change the key.</source>
        <translation>Der Schlüssel enthält ein Nullzeichen, das den Schlüssel vorzeitig beenden würde. Ändern Sie den Schlüssel.</translation>
    </message>
    <message>
        <source>The key holds a line break or another control character, which would not stay as typed. Change the key.</source>
        <translation>Der Schlüssel enthält einen Zeilenumbruch oder ein anderes Steuerzeichen, das nicht so bliebe, wie es eingegeben wurde. Ändern Sie den Schlüssel.</translation>
    </message>
    <message>
        <source>The key is %1 bytes long in the code page %2, but a key has at most %3. Choose a shorter key.</source>
        <translation>Der Schlüssel ist in der Codepage %2 %1 Byte lang, aber ein Schlüssel hat höchstens %3. Wählen Sie einen kürzeren Schlüssel.</translation>
    </message>
    <message>
        <source>The key remembered in the desktop&apos;s keyring is empty.</source>
        <translation>Der im Schlüsselbund der Arbeitsumgebung gemerkte Schlüssel ist leer.</translation>
    </message>
    <message>
        <source>The key remembered in the desktop&apos;s keyring holds a character that the code page %1 cannot hold.</source>
        <translation>Der im Schlüsselbund der Arbeitsumgebung gemerkte Schlüssel enthält ein Zeichen, das die Codepage %1 nicht darstellen kann.</translation>
    </message>
    <message>
        <source>The key remembered in the desktop&apos;s keyring holds a zero character, which would end the key early.</source>
        <translation>Der im Schlüsselbund der Arbeitsumgebung gemerkte Schlüssel enthält ein Nullzeichen, das den Schlüssel vorzeitig beenden würde.</translation>
    </message>
    <message>
        <source>The key remembered in the desktop&apos;s keyring holds a line break or another control character.</source>
        <translation>Der im Schlüsselbund der Arbeitsumgebung gemerkte Schlüssel enthält einen Zeilenumbruch oder ein anderes Steuerzeichen.</translation>
    </message>
    <message>
        <source>The key remembered in the desktop&apos;s keyring is %1 bytes long, but a key has at most %2.</source>
        <translation>Der im Schlüsselbund der Arbeitsumgebung gemerkte Schlüssel ist %1 Byte lang, aber ein Schlüssel hat höchstens %2.</translation>
    </message>
    <message>
        <source>%1 %2 No other key is used in its place. Open Key and Code Page (Ctrl+K) and press Forget to remove it, or remember another key there.</source>
        <extracomment>&quot;Key and Code Page&quot; and &quot;Forget&quot; name the menu entry and the button of the key dialog. %1 says why the remembered key cannot serve; %2 is a sentence that says where its entry is, as &quot;The entry /org/freedesktop/secrets/collection/login/1 is in the collection “Login”.&quot;</extracomment>
        <translation>%1 %2 An seiner Stelle wird kein anderer Schlüssel verwendet. Öffnen Sie „Schlüssel und Codepage“ (Strg+K) und drücken Sie „Vergessen“, um ihn zu entfernen, oder merken Sie sich dort einen anderen Schlüssel.</translation>
    </message>
    <message>
        <source>%1 %2 No other key is used in its place. Press Forget to remove it, or remember another key here.</source>
        <extracomment>Shown in the key dialog: &quot;Forget&quot; names its button. %1 says why the remembered key cannot serve; %2 is a sentence that says where its entry is, as &quot;The entry /org/freedesktop/secrets/collection/login/1 is in the collection “Login”.&quot;</extracomment>
        <translation>%1 %2 An seiner Stelle wird kein anderer Schlüssel verwendet. Drücken Sie „Vergessen“, um ihn zu entfernen, oder merken Sie sich hier einen anderen Schlüssel.</translation>
    </message>
    <message>
        <source>%1 %2 No other key is used in its place. Give a key for this run with --key-fd or --ask-key, or open nibblecrypt&apos;s window and, in its Key and Code Page dialog, press Forget to remove the remembered key or remember another key.</source>
        <extracomment>Shown on the command line: --key-fd and --ask-key are options, never translated; &quot;Key and Code Page&quot; and &quot;Forget&quot; name the window&apos;s dialog and its button. %1 says why the remembered key cannot serve; %2 is a sentence that says where its entry is, as &quot;The entry /org/freedesktop/secrets/collection/login/1 is in the collection “Login”.&quot;</extracomment>
        <translation>%1 %2 An seiner Stelle wird kein anderer Schlüssel verwendet. Geben Sie mit --key-fd oder --ask-key einen Schlüssel für diesen Aufruf an, oder öffnen Sie das Fenster von nibblecrypt und drücken Sie im Dialog „Schlüssel und Codepage“ auf „Vergessen“, um den gemerkten Schlüssel zu entfernen, oder merken Sie sich dort einen anderen Schlüssel.</translation>
    </message>
    <message>
        <source>File descriptor %1 gave no key: it was empty, or its first line was. Put the key of one to ten bytes on its first line, as in %1&lt; keyfile or %1&lt;&lt;&lt; &quot;$(command)&quot;.</source>
        <extracomment>Shown on the command line. %1 is the number of a file descriptor (--key-fd %1); &quot;%1&lt; keyfile&quot; and &quot;%1&lt;&lt;&lt; &quot;$(command)&quot;&quot; are shell redirections, which stay as they are but for the file&apos;s name.</extracomment>
        <translation>Der Dateideskriptor %1 hat keinen Schlüssel geliefert: Er war leer, oder seine erste Zeile war es. Schreiben Sie den Schlüssel aus einem bis zehn Bytes in seine erste Zeile, etwa mit %1&lt; schlüsseldatei oder %1&lt;&lt;&lt; &quot;$(befehl)&quot;.</translation>
    </message>
    <message>
        <source>The key read from file descriptor %1 holds a character that the code page %2 cannot hold. Change the key, or give a code page that holds it with --code-page.</source>
        <extracomment>Shown on the command line: --code-page is an option. %1 is the number of a file descriptor.</extracomment>
        <translation>Der aus dem Dateideskriptor %1 gelesene Schlüssel enthält ein Zeichen, das die Codepage %2 nicht darstellen kann. Ändern Sie den Schlüssel, oder geben Sie mit --code-page eine Codepage an, die es darstellen kann.</translation>
    </message>
    <message>
        <source>The key read from file descriptor %1 holds a zero character, which would end the key early. Change the key.</source>
        <extracomment>%1 is the number of a file descriptor.</extracomment>
        <translation>Der aus dem Dateideskriptor %1 gelesene Schlüssel enthält ein Nullzeichen, das den Schlüssel vorzeitig beenden würde. Ändern Sie den Schlüssel.</translation>
    </message>
    <message>
        <source>The key read from file descriptor %1 holds a line break or another control character, which a key may not hold (a tab is the only one it may). Change the key.</source>
        <extracomment>%1 is the number of a file descriptor.</extracomment>
        <translation>Der aus dem Dateideskriptor %1 gelesene Schlüssel enthält einen Zeilenumbruch oder ein anderes Steuerzeichen, das ein Schlüssel nicht enthalten darf (nur ein Tabulator ist erlaubt). Ändern Sie den Schlüssel.</translation>
    </message>
    <message>
        <source>The key read from file descriptor %1 is %2 bytes long in the code page %3, but a key has at most %4. Choose a shorter key.</source>
        <extracomment>%1 is the number of a file descriptor.</extracomment>
        <translation>Der aus dem Dateideskriptor %1 gelesene Schlüssel ist in der Codepage %3 %2 Byte lang, aber ein Schlüssel hat höchstens %4. Wählen Sie einen kürzeren Schlüssel.</translation>
    </message>
</context>
<context>
    <name>KeySource</name>
    <message>
        <source>The remembered key cannot be used. %1 No other key is used in its place. Open Key and Code Page (Ctrl+K) and press Forget to remove them all, or remember a key there anew, which replaces them.</source>
        <extracomment>&quot;Key and Code Page&quot; and &quot;Forget&quot; name the menu entry and the button of the key dialog. %1 says why, in whole sentences.</extracomment>
        <translation>Der gemerkte Schlüssel kann nicht verwendet werden. %1 An seiner Stelle wird kein anderer Schlüssel verwendet. Öffnen Sie „Schlüssel und Codepage“ (Strg+K) und drücken Sie „Vergessen“, um sie alle zu entfernen, oder merken Sie sich dort erneut einen Schlüssel, der sie alle ersetzt.</translation>
    </message>
    <message>
        <source>The remembered key cannot be used. %1 No other key is used in its place. Open Key and Code Page (Ctrl+K) and press Forget to remove it, or remember a key there anew.</source>
        <translation>Der gemerkte Schlüssel kann nicht verwendet werden. %1 An seiner Stelle wird kein anderer Schlüssel verwendet. Öffnen Sie „Schlüssel und Codepage“ (Strg+K) und drücken Sie „Vergessen“, um ihn zu entfernen, oder merken Sie sich dort erneut einen Schlüssel.</translation>
    </message>
    <message>
        <source>The remembered key cannot be used. %1 No other key is used in its place. Unlock the keyring and try again, set a key for this session in Key and Code Page (Ctrl+K), or press Forget there to remove the remembered key.</source>
        <extracomment>&quot;Key and Code Page&quot; and &quot;Forget&quot; name the menu entry and the button of the key dialog. %1 says why, in whole sentences.</extracomment>
        <translation>Der gemerkte Schlüssel kann nicht verwendet werden. %1 An seiner Stelle wird kein anderer Schlüssel verwendet. Entsperren Sie den Schlüsselbund und versuchen Sie es erneut, legen Sie in „Schlüssel und Codepage“ (Strg+K) einen Schlüssel für diese Sitzung fest, oder drücken Sie dort „Vergessen“, um den gemerkten Schlüssel zu entfernen.</translation>
    </message>
    <message>
        <source>A key is remembered in the desktop&apos;s keyring, which cannot be reached now. %1 No other key is used in its place. Start the keyring and try again, set a key for this session in Key and Code Page (Ctrl+K), or press Forget there to stop using the remembered key.</source>
        <extracomment>&quot;Key and Code Page&quot; and &quot;Forget&quot; name the menu entry and the button of the key dialog. %1 says why, in whole sentences.</extracomment>
        <translation>Ein Schlüssel ist im Schlüsselbund der Arbeitsumgebung gemerkt, der gerade nicht erreichbar ist. %1 An seiner Stelle wird kein anderer Schlüssel verwendet. Starten Sie den Schlüsselbund und versuchen Sie es erneut, legen Sie in „Schlüssel und Codepage“ (Strg+K) einen Schlüssel für diese Sitzung fest, oder drücken Sie dort „Vergessen“, um den gemerkten Schlüssel nicht mehr zu verwenden.</translation>
    </message>
    <message>
        <source>A key is remembered in the desktop&apos;s keyring, which cannot be reached now. %1 No other key is used in its place. Start the keyring and open this window again, set a key for this session here, or press Forget to stop using the remembered key.</source>
        <extracomment>&quot;Forget&quot; names the button of this dialog. %1 says why, in whole sentences.</extracomment>
        <translation>Ein Schlüssel ist im Schlüsselbund der Arbeitsumgebung gemerkt, der gerade nicht erreichbar ist. %1 An seiner Stelle wird kein anderer Schlüssel verwendet. Starten Sie den Schlüsselbund und öffnen Sie dieses Fenster erneut, legen Sie hier einen Schlüssel für diese Sitzung fest, oder drücken Sie „Vergessen“, um den gemerkten Schlüssel nicht mehr zu verwenden.</translation>
    </message>
    <message>
        <source>The remembered key cannot be used. %1 No other key is used in its place. Press Forget to remove them all, or remember a key anew here, which replaces them.</source>
        <extracomment>&quot;Forget&quot; names the button of this dialog. %1 says why, in whole sentences.</extracomment>
        <translation>Der gemerkte Schlüssel kann nicht verwendet werden. %1 An seiner Stelle wird kein anderer Schlüssel verwendet. Drücken Sie „Vergessen“, um sie alle zu entfernen, oder merken Sie sich hier einen neuen Schlüssel, der sie ersetzt.</translation>
    </message>
    <message>
        <source>The remembered key cannot be used. %1 No other key is used in its place. Press Forget to remove it, or remember a key anew here.</source>
        <translation>Der gemerkte Schlüssel kann nicht verwendet werden. %1 An seiner Stelle wird kein anderer Schlüssel verwendet. Drücken Sie „Vergessen“, um ihn zu entfernen, oder merken Sie sich hier einen neuen Schlüssel.</translation>
    </message>
    <message>
        <source>The remembered key cannot be used. %1 No other key is used in its place. Unlock the keyring and open this window again, set a key for this session here, or press Forget to remove the remembered key.</source>
        <extracomment>&quot;Forget&quot; names the button of this dialog. %1 says why, in whole sentences.</extracomment>
        <translation>Der gemerkte Schlüssel kann nicht verwendet werden. %1 An seiner Stelle wird kein anderer Schlüssel verwendet. Entsperren Sie den Schlüsselbund und öffnen Sie dieses Fenster erneut, legen Sie hier einen Schlüssel für diese Sitzung fest, oder drücken Sie „Vergessen“, um den gemerkten Schlüssel zu entfernen.</translation>
    </message>
    <message>
        <source>%1 No other key was used in its place. Set the key again in Key and Code Page (Ctrl+K), or press Forget there to use the key of the settings files.</source>
        <extracomment>&quot;Key and Code Page&quot; and &quot;Forget&quot; name the menu entry and the button of the key dialog. %1 says why, in whole sentences.</extracomment>
        <translation>%1 An seiner Stelle wurde kein anderer Schlüssel verwendet. Legen Sie den Schlüssel in „Schlüssel und Codepage“ (Strg+K) erneut fest, oder drücken Sie dort „Vergessen“, um den Schlüssel der Einstellungsdateien zu verwenden.</translation>
    </message>
    <message>
        <source>%1 No other key is used in its place. Set the key again here, or press Forget to use the key of the settings files.</source>
        <extracomment>&quot;Forget&quot; names the button of this dialog. %1 says why, in whole sentences.</extracomment>
        <translation>%1 An seiner Stelle wird kein anderer Schlüssel verwendet. Legen Sie den Schlüssel hier erneut fest, oder drücken Sie „Vergessen“, um den Schlüssel der Einstellungsdateien zu verwenden.</translation>
    </message>
    <message>
        <source>No key was read, and nothing was changed. %1 A key may be remembered there, so no other key was used in its place. Try again; if the keyring stays silent, restart it (log out and in again), or press Forget in Key and Code Page (Ctrl+K) to use the key of the settings files.</source>
        <extracomment>&quot;Key and Code Page&quot; and &quot;Forget&quot; name the menu entry and the button of the key dialog. %1 says why, in whole sentences.</extracomment>
        <translation>Es wurde kein Schlüssel gelesen und nichts geändert. %1 Dort kann ein Schlüssel gemerkt sein, daher wurde an seiner Stelle kein anderer Schlüssel verwendet. Versuchen Sie es erneut; bleibt der Schlüsselbund stumm, starten Sie ihn neu (ab- und wieder anmelden), oder drücken Sie in „Schlüssel und Codepage“ (Strg+K) „Vergessen“, um den Schlüssel der Einstellungsdateien zu verwenden.</translation>
    </message>
    <message>
        <source>The key in use is not known. %1 A key may be remembered there, so no other key is used in its place. Open this window again; if the keyring stays silent, restart it (log out and in again), or press Forget to use the key of the settings files.</source>
        <extracomment>&quot;Forget&quot; names the button of this dialog. %1 says why, in whole sentences.</extracomment>
        <translation>Der verwendete Schlüssel ist nicht bekannt. %1 Dort kann ein Schlüssel gemerkt sein, daher wird an seiner Stelle kein anderer Schlüssel verwendet. Öffnen Sie dieses Fenster erneut; bleibt der Schlüsselbund stumm, starten Sie ihn neu (ab- und wieder anmelden), oder drücken Sie „Vergessen“, um den Schlüssel der Einstellungsdateien zu verwenden.</translation>
    </message>
    <message>
        <source>The wait for the desktop&apos;s keyring was stopped, so no key was read and nothing was changed.</source>
        <translation>Das Warten auf den Schlüsselbund der Arbeitsumgebung wurde beendet, daher wurde kein Schlüssel gelesen und nichts geändert.</translation>
    </message>
    <message>
        <source>The wait for the desktop&apos;s keyring was stopped, so the key in use is not known.</source>
        <translation>Das Warten auf den Schlüsselbund der Arbeitsumgebung wurde beendet, daher ist der verwendete Schlüssel nicht bekannt.</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring cannot be read now. %1 A key may be remembered there, so no other key is used in its place. Try again; if the error stays, restart the keyring (log out and in again), or set a key for this session in Key and Code Page (Ctrl+K).</source>
        <extracomment>&quot;Key and Code Page&quot; names the menu entry that opens the key dialog. %1 says why, in whole sentences.</extracomment>
        <translation>Der Schlüsselbund der Arbeitsumgebung kann gerade nicht gelesen werden. %1 Dort kann ein Schlüssel gemerkt sein, daher wird an seiner Stelle kein anderer Schlüssel verwendet. Versuchen Sie es erneut; bleibt der Fehler, starten Sie den Schlüsselbund neu (ab- und wieder anmelden), oder legen Sie in „Schlüssel und Codepage“ (Strg+K) einen Schlüssel für diese Sitzung fest.</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring cannot be read now. %1 A key may be remembered there, so no other key is used in its place. Open this window again; if the error stays, restart the keyring (log out and in again), or set a key for this session here.</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>Der Schlüsselbund der Arbeitsumgebung kann gerade nicht gelesen werden. %1 Dort kann ein Schlüssel gemerkt sein, daher wird an seiner Stelle kein anderer Schlüssel verwendet. Öffnen Sie dieses Fenster erneut; bleibt der Fehler, starten Sie den Schlüsselbund neu (ab- und wieder anmelden), oder legen Sie hier einen Schlüssel für diese Sitzung fest.</translation>
    </message>
    <message>
        <source>A key is remembered in the desktop&apos;s keyring, which cannot be reached now. %1 No other key is used in its place. Start the keyring and run the command again, give a key for this run with --key-fd or --ask-key, or open nibblecrypt&apos;s window and press Forget in its Key and Code Page dialog to stop using the remembered key.</source>
        <extracomment>Shown on the command line: --key-fd and --ask-key are options, never translated; &quot;Key and Code Page&quot; and &quot;Forget&quot; name the window&apos;s dialog and its button. %1 says why, in whole sentences.</extracomment>
        <translation>Ein Schlüssel ist im Schlüsselbund der Arbeitsumgebung gemerkt, der gerade nicht erreichbar ist. %1 An seiner Stelle wird kein anderer Schlüssel verwendet. Starten Sie den Schlüsselbund und führen Sie den Befehl erneut aus, geben Sie mit --key-fd oder --ask-key einen Schlüssel für diesen Aufruf an, oder öffnen Sie das Fenster von nibblecrypt und drücken Sie im Dialog „Schlüssel und Codepage“ auf „Vergessen“, um den gemerkten Schlüssel nicht mehr zu verwenden.</translation>
    </message>
    <message>
        <source>The remembered key cannot be used. %1 No other key is used in its place. Give a key for this run with --key-fd or --ask-key, or open nibblecrypt&apos;s window and, in its Key and Code Page dialog, press Forget to remove them all or remember a key anew, which replaces them.</source>
        <extracomment>Shown on the command line: --key-fd and --ask-key are options, never translated; &quot;Key and Code Page&quot; and &quot;Forget&quot; name the window&apos;s dialog and its button. %1 says why, in whole sentences.</extracomment>
        <translation>Der gemerkte Schlüssel kann nicht verwendet werden. %1 An seiner Stelle wird kein anderer Schlüssel verwendet. Geben Sie mit --key-fd oder --ask-key einen Schlüssel für diesen Aufruf an, oder öffnen Sie das Fenster von nibblecrypt und drücken Sie im Dialog „Schlüssel und Codepage“ auf „Vergessen“, um sie alle zu entfernen, oder merken Sie sich dort erneut einen Schlüssel, der sie alle ersetzt.</translation>
    </message>
    <message>
        <source>The remembered key cannot be used. %1 No other key is used in its place. Give a key for this run with --key-fd or --ask-key, or open nibblecrypt&apos;s window and, in its Key and Code Page dialog, press Forget to remove it or remember a key anew.</source>
        <translation>Der gemerkte Schlüssel kann nicht verwendet werden. %1 An seiner Stelle wird kein anderer Schlüssel verwendet. Geben Sie mit --key-fd oder --ask-key einen Schlüssel für diesen Aufruf an, oder öffnen Sie das Fenster von nibblecrypt und drücken Sie im Dialog „Schlüssel und Codepage“ auf „Vergessen“, um ihn zu entfernen, oder merken Sie sich dort einen neuen Schlüssel.</translation>
    </message>
    <message>
        <source>The remembered key cannot be used. %1 No other key is used in its place. Unlock the keyring and run the command again, give a key for this run with --key-fd or --ask-key, or open nibblecrypt&apos;s window and press Forget in its Key and Code Page dialog to remove the remembered key.</source>
        <extracomment>Shown on the command line: --key-fd and --ask-key are options, never translated; &quot;Key and Code Page&quot; and &quot;Forget&quot; name the window&apos;s dialog and its button. %1 says why, in whole sentences.</extracomment>
        <translation>Der gemerkte Schlüssel kann nicht verwendet werden. %1 An seiner Stelle wird kein anderer Schlüssel verwendet. Entsperren Sie den Schlüsselbund und führen Sie den Befehl erneut aus, geben Sie mit --key-fd oder --ask-key einen Schlüssel für diesen Aufruf an, oder öffnen Sie das Fenster von nibblecrypt und drücken Sie im Dialog „Schlüssel und Codepage“ auf „Vergessen“, um den gemerkten Schlüssel zu entfernen.</translation>
    </message>
    <message>
        <source>%1 No other key was used in its place. Give a key for this run with --key-fd or --ask-key, or open nibblecrypt&apos;s window and, in its Key and Code Page dialog, set the key again or press Forget to use the key of the settings files.</source>
        <extracomment>Shown on the command line: --key-fd and --ask-key are options, never translated; &quot;Key and Code Page&quot; and &quot;Forget&quot; name the window&apos;s dialog and its button. %1 says why, in whole sentences.</extracomment>
        <translation>%1 An seiner Stelle wurde kein anderer Schlüssel verwendet. Geben Sie mit --key-fd oder --ask-key einen Schlüssel für diesen Aufruf an, oder öffnen Sie das Fenster von nibblecrypt und legen Sie im Dialog „Schlüssel und Codepage“ den Schlüssel erneut fest, oder drücken Sie dort „Vergessen“, um den Schlüssel der Einstellungsdateien zu verwenden.</translation>
    </message>
    <message>
        <source>No key was read, and nothing was changed. %1 A key may be remembered there, so no other key was used in its place. Run the command again; if the keyring stays silent, restart it (log out and in again), give a key for this run with --key-fd or --ask-key, or press Forget in the Key and Code Page dialog of nibblecrypt&apos;s window to use the key of the settings files.</source>
        <extracomment>Shown on the command line: --key-fd and --ask-key are options, never translated; &quot;Key and Code Page&quot; and &quot;Forget&quot; name the window&apos;s dialog and its button. %1 says why, in whole sentences.</extracomment>
        <translation>Es wurde kein Schlüssel gelesen und nichts geändert. %1 Dort kann ein Schlüssel gemerkt sein, daher wurde an seiner Stelle kein anderer Schlüssel verwendet. Führen Sie den Befehl erneut aus; bleibt der Schlüsselbund stumm, starten Sie ihn neu (ab- und wieder anmelden), geben Sie mit --key-fd oder --ask-key einen Schlüssel für diesen Aufruf an, oder drücken Sie im Dialog „Schlüssel und Codepage“ des Fensters von nibblecrypt auf „Vergessen“, um den Schlüssel der Einstellungsdateien zu verwenden.</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring cannot be read now. %1 A key may be remembered there, so no other key is used in its place. Run the command again; if the error stays, restart the keyring (log out and in again), or give a key for this run with --key-fd or --ask-key.</source>
        <extracomment>Shown on the command line: --key-fd and --ask-key are options, never translated. %1 says why, in whole sentences.</extracomment>
        <translation>Der Schlüsselbund der Arbeitsumgebung kann gerade nicht gelesen werden. %1 Dort kann ein Schlüssel gemerkt sein, daher wird an seiner Stelle kein anderer Schlüssel verwendet. Führen Sie den Befehl erneut aus; bleibt der Fehler, starten Sie den Schlüsselbund neu (ab- und wieder anmelden), oder geben Sie mit --key-fd oder --ask-key einen Schlüssel für diesen Aufruf an.</translation>
    </message>
</context>
<context>
    <name>Keyring</name>
    <message>
        <source>The entry %1 is in the unnamed collection %2.</source>
        <translation>Der Eintrag %1 liegt in der unbenannten Sammlung %2.</translation>
    </message>
    <message>
        <source>The entry %1 is in the collection “%2”.</source>
        <translation>Der Eintrag %1 liegt in der Sammlung „%2“.</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring holds an entry for nibblecrypt without a type, which nibblecrypt does not read (only the types “base64” and “plaintext” count). %1</source>
        <translation>Der Schlüsselbund der Arbeitsumgebung enthält einen Eintrag für nibblecrypt ohne Typ, den nibblecrypt nicht liest (nur die Typen „base64“ und „plaintext“ zählen). %1</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring holds an entry for nibblecrypt of the type “base64” whose content is not strict base64. %1</source>
        <translation>Der Schlüsselbund der Arbeitsumgebung enthält einen Eintrag für nibblecrypt vom Typ „base64“, dessen Inhalt kein striktes Base64 ist. %1</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring holds %1 entries for nibblecrypt, and nibblecrypt cannot tell which one is meant. %2</source>
        <translation>Der Schlüsselbund der Arbeitsumgebung enthält %1 Einträge für nibblecrypt, und nibblecrypt kann nicht erkennen, welcher gemeint ist. %2</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring keeps the remembered key locked. %1</source>
        <translation>Der Schlüsselbund der Arbeitsumgebung hält den gemerkten Schlüssel gesperrt. %1</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring holds an entry for nibblecrypt that stays locked, so the key would not be the only one there. %1 Unlock it in the desktop&apos;s password manager, or remove it there, and try again.</source>
        <translation>Der Schlüsselbund der Arbeitsumgebung enthält einen Eintrag für nibblecrypt, der gesperrt bleibt, sodass der Schlüssel dort nicht der einzige wäre. %1 Entsperren Sie ihn in der Passwortverwaltung der Arbeitsumgebung oder entfernen Sie ihn dort, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring did not give back the key just stored. Try again.</source>
        <translation>Der Schlüsselbund der Arbeitsumgebung hat den soeben gespeicherten Schlüssel nicht zurückgegeben. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring stored the key where nibblecrypt cannot read it back through the Secret Service (as KWallet&apos;s own interface keeps it), so it was removed again. Enable the keyring&apos;s Secret Service interface, and try again.</source>
        <translation>Der Schlüsselbund der Arbeitsumgebung hat den Schlüssel dort gespeichert, wo nibblecrypt ihn über den Secret Service nicht zurücklesen kann (wie KWallets eigene Schnittstelle ihn aufbewahrt), daher wurde er wieder entfernt. Aktivieren Sie die Secret-Service-Schnittstelle des Schlüsselbunds und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>No session bus runs for this login, so no desktop keyring can be reached.</source>
        <translation>Für diese Anmeldung läuft kein Sitzungsbus, daher ist kein Schlüsselbund der Arbeitsumgebung erreichbar.</translation>
    </message>
    <message>
        <source>No keyring service (such as GNOME Keyring or KWallet) runs on this session.</source>
        <translation>In dieser Sitzung läuft kein Schlüsselbunddienst (wie GNOME Keyring oder KWallet).</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring has no collection to keep a key in. Create one (a keyring named “Login”, for example) in the desktop&apos;s password manager.</source>
        <translation>Der Schlüsselbund der Arbeitsumgebung hat keine Sammlung, in der ein Schlüssel aufbewahrt werden kann. Legen Sie in der Passwortverwaltung der Arbeitsumgebung eine an (zum Beispiel einen Schlüsselbund namens „Anmeldung“).</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring answered with an error.</source>
        <translation>Der Schlüsselbund der Arbeitsumgebung hat mit einem Fehler geantwortet.</translation>
    </message>
    <message>
        <source>The wait for the desktop&apos;s keyring was stopped.</source>
        <translation>Das Warten auf den Schlüsselbund der Arbeitsumgebung wurde beendet.</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring did not answer within %1 seconds, which usually means that the keyring daemon hangs or is busy.</source>
        <extracomment>%1 is a number of seconds.</extracomment>
        <translation>Der Schlüsselbund der Arbeitsumgebung hat nicht innerhalb von %1 Sekunden geantwortet; meist hängt dann der Schlüsselbund-Dienst oder ist ausgelastet.</translation>
    </message>
    <message>
        <source>%1 The desktop reported: “%2”.</source>
        <extracomment>%1 is our own account of what is wrong, in whole sentences; %2 is the desktop&apos;s message, untranslated.</extracomment>
        <translation>%1 Die Arbeitsumgebung meldete: „%2“.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>%1 and %2 are whole sentences.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The key remembered in the desktop&apos;s keyring is no longer there: it was removed from outside nibblecrypt, or the keyring was started anew without it.</source>
        <translation>Der im Schlüsselbund der Arbeitsumgebung gemerkte Schlüssel ist nicht mehr dort: Er wurde außerhalb von nibblecrypt entfernt, oder der Schlüsselbund wurde ohne ihn neu begonnen.</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring holds an entry for nibblecrypt of the type “%1”, which nibblecrypt does not read (only the types “base64” and “plaintext” count). %2</source>
        <translation>Der Schlüsselbund der Arbeitsumgebung enthält einen Eintrag für nibblecrypt vom Typ „%1“, den nibblecrypt nicht liest (nur die Typen „base64“ und „plaintext“ zählen). %2</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring did not give the remembered key.</source>
        <translation>Der Schlüsselbund der Arbeitsumgebung hat den gemerkten Schlüssel nicht herausgegeben.</translation>
    </message>
    <message>
        <source>%1 Nothing was stored.</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>%1 Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The default collection of the desktop&apos;s keyring stays locked. Nothing was stored. Unlock it in the desktop&apos;s password manager, and try again.</source>
        <translation>Die Standardsammlung des Schlüsselbunds der Arbeitsumgebung bleibt gesperrt. Es wurde nichts gespeichert. Entsperren Sie sie in der Passwortverwaltung der Arbeitsumgebung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%1 So the key was not given to the desktop&apos;s keyring, and nothing was stored there.</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>%1 Daher wurde der Schlüssel dem Schlüsselbund der Arbeitsumgebung nicht übergeben, und dort wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring took the key, but then did not answer when nibblecrypt checked it. %1 The key counts as remembered; if a command refuses it, remember it again.</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>Der Schlüsselbund der Arbeitsumgebung hat den Schlüssel angenommen, dann aber nicht geantwortet, als nibblecrypt ihn prüfte. %1 Der Schlüssel gilt als gemerkt; lehnt ein Befehl ihn ab, merken Sie ihn sich erneut.</translation>
    </message>
    <message>
        <source>The key may have been remembered: the desktop&apos;s keyring did not confirm the write, and could not be read afterwards to tell. %1 %2 Crypt and Decrypt use the remembered key if the keyring holds it, and refuse if it does not; open this window again later to see which.</source>
        <extracomment>%1 says why the write got no answer or failed, %2 why the check did, in whole sentences.</extracomment>
        <translation>Der Schlüssel wurde vielleicht gemerkt: Der Schlüsselbund der Arbeitsumgebung hat das Schreiben nicht bestätigt und konnte danach nicht gelesen werden, um es zu klären. %1 %2 Crypt und Decrypt verwenden den gemerkten Schlüssel, wenn der Schlüsselbund ihn enthält, und lehnen ab, wenn nicht; öffnen Sie dieses Fenster später erneut, um zu sehen, was zutrifft.</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring did not remove the older entry for nibblecrypt. %1 Forget the key and remember it again.</source>
        <extracomment>%1 says why and, where it is known, where the entry is, in whole sentences.</extracomment>
        <translation>Der Schlüsselbund der Arbeitsumgebung hat den älteren Eintrag für nibblecrypt nicht entfernt. %1 Vergessen Sie den Schlüssel und merken Sie ihn sich erneut.</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring did not store the key. %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>Der Schlüsselbund der Arbeitsumgebung hat den Schlüssel nicht gespeichert. %1</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring stored the key where nibblecrypt cannot read it back through the Secret Service (as KWallet&apos;s own interface keeps it), and did not remove it again. %1 Remove the entry “%2” of “%3” in the desktop&apos;s password manager, and enable the keyring&apos;s Secret Service interface.</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>Der Schlüsselbund der Arbeitsumgebung hat den Schlüssel dort gespeichert, wo nibblecrypt ihn über den Secret Service nicht zurücklesen kann (wie KWallets eigene Schnittstelle ihn aufbewahrt), und ihn nicht wieder entfernt. %1 Entfernen Sie den Eintrag „%2“ von „%3“ in der Passwortverwaltung der Arbeitsumgebung, und aktivieren Sie die Secret-Service-Schnittstelle des Schlüsselbunds.</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring stored the key where nibblecrypt cannot read it back through the Secret Service, and did not answer when asked to remove it again. %1 Look for the entry “%2” of “%3” in the desktop&apos;s password manager, and remove it there.</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>Der Schlüsselbund der Arbeitsumgebung hat den Schlüssel dort gespeichert, wo nibblecrypt ihn über den Secret Service nicht zurücklesen kann, und nicht geantwortet, als er ihn wieder entfernen sollte. %1 Suchen Sie den Eintrag „%2“ von „%3“ in der Passwortverwaltung der Arbeitsumgebung, und entfernen Sie ihn dort.</translation>
    </message>
    <message>
        <source>The key may have been remembered: it was given to the desktop&apos;s keyring, which did not confirm it. %1 Crypt and Decrypt use the remembered key if the keyring holds it, and refuse if it does not; open this window again later to see which.</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>Der Schlüssel wurde vielleicht gemerkt: Er wurde dem Schlüsselbund der Arbeitsumgebung übergeben, der ihn nicht bestätigt hat. %1 Crypt und Decrypt verwenden den gemerkten Schlüssel, wenn der Schlüsselbund ihn enthält, und lehnen ab, wenn nicht; öffnen Sie dieses Fenster später erneut, um zu sehen, was zutrifft.</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring keeps an entry for nibblecrypt that stays locked. %1 Nothing was forgotten. Unlock it in the desktop&apos;s password manager, and try again.</source>
        <translation>Der Schlüsselbund der Arbeitsumgebung hält einen Eintrag für nibblecrypt, der gesperrt bleibt. %1 Es wurde nichts vergessen. Entsperren Sie ihn in der Passwortverwaltung der Arbeitsumgebung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%1 %2 Nothing was forgotten.</source>
        <extracomment>%1 and %2 are whole sentences.</extracomment>
        <translation>%1 %2 Es wurde nichts vergessen.</translation>
    </message>
    <message>
        <source>%1 So a key remembered there stays there, and is used again once the keyring runs. Until then, Crypt and Decrypt use the key of the other sources.</source>
        <extracomment>&quot;Crypt&quot; and &quot;Decrypt&quot; are the captions of the buttons, which stay in English in every language. %1 says why, in whole sentences.</extracomment>
        <translation>%1 Ein dort gemerkter Schlüssel bleibt also dort und wird wieder verwendet, sobald der Schlüsselbund läuft. Bis dahin verwenden Crypt und Decrypt den Schlüssel der anderen Quellen.</translation>
    </message>
    <message>
        <source>%1 Nothing was forgotten.</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>%1 Es wurde nichts vergessen.</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring did not remove the entry for nibblecrypt. %1 Nothing was forgotten.</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>Der Schlüsselbund der Arbeitsumgebung hat den Eintrag für nibblecrypt nicht entfernt. %1 Es wurde nichts vergessen.</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring removed the key nibblecrypt stored, but not every other entry for nibblecrypt. %1 The record that a key is remembered stays. Press Forget again.</source>
        <extracomment>%1 says why and, where it is known, where the entry is, in whole sentences.</extracomment>
        <translation>Der Schlüsselbund der Arbeitsumgebung hat den von nibblecrypt gespeicherten Schlüssel entfernt, aber nicht jeden anderen Eintrag für nibblecrypt. %1 Die Aufzeichnung, dass ein Schlüssel gemerkt ist, bleibt. Drücken Sie erneut „Vergessen“.</translation>
    </message>
    <message>
        <source>The remembered key was removed from the desktop&apos;s keyring. %1 Until that record can be removed, Crypt and Decrypt refuse rather than use another key: make its folder writable and press Forget again.</source>
        <extracomment>&quot;Crypt&quot; and &quot;Decrypt&quot; are the captions of the buttons, which stay in English in every language. %1 says why, in whole sentences.</extracomment>
        <translation>Der gemerkte Schlüssel wurde aus dem Schlüsselbund der Arbeitsumgebung entfernt. %1 Bis diese Aufzeichnung entfernt werden kann, lehnen Crypt und Decrypt ab, statt einen anderen Schlüssel zu verwenden: Machen Sie ihren Ordner beschreibbar und drücken Sie erneut „Vergessen“.</translation>
    </message>
    <message>
        <source>%1 The remembered key may have been removed from the desktop&apos;s keyring, or may still be there; the record that a key is remembered stays. Press Forget again once the keyring answers.</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>%1 Der gemerkte Schlüssel wurde vielleicht aus dem Schlüsselbund der Arbeitsumgebung entfernt, oder er ist noch dort; die Aufzeichnung, dass ein Schlüssel gemerkt ist, bleibt. Drücken Sie erneut „Vergessen“, sobald der Schlüsselbund antwortet.</translation>
    </message>
</context>
<context>
    <name>KeyringRecord</name>
    <message>
        <source>The record in %1 of whether a key is remembered cannot be read (%2).</source>
        <translation>Die Aufzeichnung in %1, ob ein Schlüssel gemerkt ist, kann nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>The record in %1 that a key is remembered could not be written (%2).</source>
        <translation>Die Aufzeichnung in %1, dass ein Schlüssel gemerkt ist, konnte nicht geschrieben werden (%2).</translation>
    </message>
    <message>
        <source>The record in %1 that a key is remembered could not be removed (%2).</source>
        <translation>Die Aufzeichnung in %1, dass ein Schlüssel gemerkt ist, konnte nicht entfernt werden (%2).</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which does not exist, so the record of whether a key is remembered cannot be read. Make the link point where it belongs again, or remove it.</source>
        <translation>%1 ist ein Verweis auf %2, das es nicht gibt, daher kann die Aufzeichnung, ob ein Schlüssel gemerkt ist, nicht gelesen werden. Lassen Sie den Verweis wieder dorthin zeigen, wo er hingehört, oder entfernen Sie ihn.</translation>
    </message>
    <message>
        <source>%1 is a link that leads round in a loop of links to no file or folder, so the record of whether a key is remembered cannot be read or changed. Make the link point where it belongs again, or remove it.</source>
        <translation>%1 ist ein Verweis, der im Kreis über Verweise zu keiner Datei und keinem Ordner führt, daher kann die Aufzeichnung, ob ein Schlüssel gemerkt ist, weder gelesen noch geändert werden. Lassen Sie den Verweis wieder dorthin zeigen, wo er hingehört, oder entfernen Sie ihn.</translation>
    </message>
</context>
<context>
    <name>SettingsChain</name>
    <message>
        <source>The settings file %1 cannot be read (%2). Check that it is a file you may read.</source>
        <translation>Die Einstellungsdatei %1 kann nicht gelesen werden (%2). Prüfen Sie, ob es eine Datei ist, die Sie lesen dürfen.</translation>
    </message>
    <message>
        <source>The folder %1 is a link to %2, which does not exist, so the settings there cannot be read. Make the link point to your settings folder again, or remove it.</source>
        <translation>Der Ordner %1 ist ein Link auf %2, und dieses Ziel gibt es nicht, daher können die Einstellungen dort nicht gelesen werden. Lassen Sie den Link wieder auf Ihren Einstellungsordner zeigen, oder entfernen Sie ihn.</translation>
    </message>
    <message>
        <source>A part of the path %1 is a file where a folder belongs, so the settings there cannot be read. Move that file away.</source>
        <translation>Ein Teil des Pfades %1 ist eine Datei, wo ein Ordner hingehört, daher können die Einstellungen dort nicht gelesen werden. Verschieben Sie diese Datei an einen anderen Ort.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be looked into (%2), so the settings in it cannot be checked. Make it readable for yourself (chmod u+rx), or move it away.</source>
        <translation>In den Ordner %1 kann nicht hineingesehen werden (%2), daher können die Einstellungen darin nicht geprüft werden. Machen Sie ihn für sich lesbar (chmod u+rx), oder verschieben Sie ihn an einen anderen Ort.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read (%2), so the settings in it cannot be checked. Make it readable for yourself (chmod u+rx), or move it away.</source>
        <translation>Der Ordner %1 kann nicht gelesen werden (%2), daher können die Einstellungen darin nicht geprüft werden. Machen Sie ihn für sich lesbar (chmod u+rx), oder verschieben Sie ihn an einen anderen Ort.</translation>
    </message>
    <message>
        <source>The settings file %1 is a link to %2, which does not exist. Remove the link, or make it point to your settings file.</source>
        <translation>Die Einstellungsdatei %1 ist ein Link auf %2, und dieses Ziel gibt es nicht. Entfernen Sie den Link, oder lassen Sie ihn auf Ihre Einstellungsdatei zeigen.</translation>
    </message>
    <message>
        <source>%1 is a folder, but the settings must be a file of that name. Move the folder away.</source>
        <translation>%1 ist ein Ordner, die Einstellungen müssen aber eine Datei dieses Namens sein. Verschieben Sie den Ordner an einen anderen Ort.</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than %2 KB, which no settings file of nibblecrypt needs. Remove what does not belong in it.</source>
        <translation>Die Einstellungsdatei %1 ist größer als %2 KB, was keine Einstellungsdatei von nibblecrypt braucht. Entfernen Sie, was nicht hineingehört.</translation>
    </message>
    <message>
        <source>The settings file %1 is being changed: it changed again each time it was read during a second. Try again once the program that writes it has finished.</source>
        <translation>Die Einstellungsdatei %1 wird gerade geändert: Sie hat sich bei jedem Lesen innerhalb einer Sekunde erneut geändert. Versuchen Sie es erneut, wenn das Programm, das sie schreibt, fertig ist.</translation>
    </message>
    <message>
        <source>%1 is a named pipe, but the settings must be a regular file of that name. Move it away.</source>
        <translation>%1 ist eine benannte Pipe, die Einstellungen müssen aber eine reguläre Datei dieses Namens sein. Verschieben Sie %1 an einen anderen Ort.</translation>
    </message>
    <message>
        <source>%1 is a socket, but the settings must be a regular file of that name. Move it away.</source>
        <translation>%1 ist ein Socket, die Einstellungen müssen aber eine reguläre Datei dieses Namens sein. Verschieben Sie %1 an einen anderen Ort.</translation>
    </message>
    <message>
        <source>%1 is a device, but the settings must be a regular file of that name. Move it away.</source>
        <translation>%1 ist ein Gerät, die Einstellungen müssen aber eine reguläre Datei dieses Namens sein. Verschieben Sie %1 an einen anderen Ort.</translation>
    </message>
    <message>
        <source>%1 is not a regular file, but the settings must be a regular file of that name. Move it away.</source>
        <translation>%1 ist keine reguläre Datei, die Einstellungen müssen aber eine reguläre Datei dieses Namens sein. Verschieben Sie %1 an einen anderen Ort.</translation>
    </message>
    <message>
        <source>%1 is a file, but the settings belong in a folder of that name. Move it away.</source>
        <translation>%1 ist eine Datei, die Einstellungen gehören aber in einen Ordner dieses Namens. Verschieben Sie %1 an einen anderen Ort.</translation>
    </message>
    <message>
        <source>%1 is a named pipe, but the settings belong in a folder of that name. Move it away.</source>
        <translation>%1 ist eine benannte Pipe, die Einstellungen gehören aber in einen Ordner dieses Namens. Verschieben Sie %1 an einen anderen Ort.</translation>
    </message>
    <message>
        <source>%1 is a socket, but the settings belong in a folder of that name. Move it away.</source>
        <translation>%1 ist ein Socket, die Einstellungen gehören aber in einen Ordner dieses Namens. Verschieben Sie %1 an einen anderen Ort.</translation>
    </message>
    <message>
        <source>%1 is a device, but the settings belong in a folder of that name. Move it away.</source>
        <translation>%1 ist ein Gerät, die Einstellungen gehören aber in einen Ordner dieses Namens. Verschieben Sie %1 an einen anderen Ort.</translation>
    </message>
    <message>
        <source>%1 is not a regular file, but the settings belong in a folder of that name. Move it away.</source>
        <translation>%1 ist keine reguläre Datei, die Einstellungen gehören aber in einen Ordner dieses Namens. Verschieben Sie %1 an einen anderen Ort.</translation>
    </message>
    <message>
        <source>%1 is a link that leads round in a loop of links to no file or folder, so the settings there cannot be read. Make the link point to your settings, or remove it.</source>
        <translation>%1 ist ein Link, der im Kreis über Links zu keiner Datei und keinem Ordner führt, daher können die Einstellungen dort nicht gelesen werden. Lassen Sie den Link auf Ihre Einstellungen zeigen, oder entfernen Sie ihn.</translation>
    </message>
</context>
<context>
    <name>SettingsFormat</name>
    <message>
        <source>The settings file %1 holds the control character U+%2 on line %3, which other readers drop or take as a line break. Remove it.</source>
        <translation>Die Einstellungsdatei %1 enthält in Zeile %3 das Steuerzeichen U+%2, das andere Programme weglassen oder als Zeilenumbruch lesen. Entfernen Sie es.</translation>
    </message>
    <message>
        <source>The settings file %1 is not a valid settings file: line %2 is neither a setting (Name=value), a [group], a comment (starting with ; or #) nor blank. Correct or remove that line.</source>
        <translation>Die Einstellungsdatei %1 ist keine gültige Einstellungsdatei: Zeile %2 ist weder eine Einstellung (Name=Wert) noch eine [Gruppe], ein Kommentar (beginnend mit ; oder #) oder eine Leerzeile. Korrigieren oder entfernen Sie diese Zeile.</translation>
    </message>
    <message>
        <source>The settings file %1 holds a comment on line %2 with a double quote left open or a backslash at its end, which other readers take as joining the next line to it. Start the comment with ; instead of #.</source>
        <translation>Die Einstellungsdatei %1 enthält in Zeile %2 einen Kommentar mit einem offenen doppelten Anführungszeichen oder einem Backslash am Ende, den andere Programme so verstehen, dass die nächste Zeile angehängt wird. Beginnen Sie den Kommentar mit ; statt mit #.</translation>
    </message>
    <message>
        <source>The settings file %1 is not a text file in UTF-8 (line %2). Correct it in a text editor, or remove it.</source>
        <translation>Die Einstellungsdatei %1 ist keine Textdatei in UTF-8 (Zeile %2). Korrigieren Sie sie in einem Texteditor, oder entfernen Sie sie.</translation>
    </message>
    <message>
        <source>The settings file %1 holds “%2” on line %3, which is not read: write it as %4, at the top of the file or under [General].</source>
        <translation>Die Einstellungsdatei %1 enthält in Zeile %3 „%2“, was nicht gelesen wird: Schreiben Sie es als %4, am Anfang der Datei oder unter [General].</translation>
    </message>
    <message>
        <source>The setting %1 is written twice in %2, on lines %3 and %4. Keep only one of them.</source>
        <translation>Die Einstellung %1 steht zweimal in %2, in den Zeilen %3 und %4. Behalten Sie nur eine davon.</translation>
    </message>
    <message>
        <source>The settings file %1 holds the character %2 on line %3, at character %4, in the name of the setting %5; it looks like a space but is not an ordinary one. Remove it: write it as %5.</source>
        <translation>Die Einstellungsdatei %1 enthält in Zeile %3, bei Zeichen %4, im Namen der Einstellung %5 das Zeichen %2; es sieht wie ein Leerzeichen aus, ist aber kein gewöhnliches. Entfernen Sie es: Schreiben Sie den Namen als %5.</translation>
    </message>
    <message>
        <source>The settings file %1 holds the invisible character %2 on line %3, at character %4, in the name of the setting %5. Remove it: write it as %5.</source>
        <translation>Die Einstellungsdatei %1 enthält in Zeile %3, bei Zeichen %4, im Namen der Einstellung %5 das unsichtbare Zeichen %2. Entfernen Sie es: Schreiben Sie den Namen als %5.</translation>
    </message>
    <message>
        <source>The settings file %1 holds the character %2 on line %3, at character %4, in the value of %5; it looks like a space or like nothing, but is not an ordinary space, and would become part of the value unseen. Write an ordinary space there, or remove it.</source>
        <translation>Die Einstellungsdatei %1 enthält in Zeile %3, bei Zeichen %4, im Wert von %5 das Zeichen %2; es sieht wie ein Leerzeichen oder wie nichts aus, ist aber kein gewöhnliches Leerzeichen und würde unbemerkt Teil des Wertes. Schreiben Sie dort ein gewöhnliches Leerzeichen, oder entfernen Sie es.</translation>
    </message>
    <message>
        <source>The settings file %1 holds the invisible character %2 on line %3, at character %4, in the value of %5. It would become part of the value unseen, or change how the rest is shown. Remove it.</source>
        <translation>Die Einstellungsdatei %1 enthält in Zeile %3, bei Zeichen %4, im Wert von %5 das unsichtbare Zeichen %2. Es würde unbemerkt Teil des Wertes oder veränderte, wie der Rest angezeigt wird. Entfernen Sie es.</translation>
    </message>
    <message>
        <source>The settings file %1 holds the invisible joiner %2 on line %3, at character %4, at an end of the value of %5, where it joins nothing and cannot be seen. Remove it; between two letters inside the value it may stay.</source>
        <translation>Die Einstellungsdatei %1 enthält in Zeile %3, bei Zeichen %4, an einem Ende des Wertes von %5 das unsichtbare Verbindungszeichen %2, das dort nichts verbindet und nicht zu sehen ist. Entfernen Sie es; zwischen zwei Buchstaben innerhalb des Wertes darf es bleiben.</translation>
    </message>
    <message>
        <source>The setting %1 in %2, line %3, opens a double quote that the line does not close. End the value with a double quote, for example %1=&quot;a b&quot;.</source>
        <translation>Die Einstellung %1 in %2, Zeile %3, öffnet ein doppeltes Anführungszeichen, das die Zeile nicht schließt. Beenden Sie den Wert mit einem doppelten Anführungszeichen, zum Beispiel %1=&quot;a b&quot;.</translation>
    </message>
    <message>
        <source>The setting %1 in %2, line %3, holds a backslash that is followed by neither &quot; nor \. Inside double quotes write \&quot; for a quote and \\ for a backslash; other readers would take any other escape differently.</source>
        <translation>Die Einstellung %1 in %2, Zeile %3, enthält einen Backslash, auf den weder &quot; noch \ folgt. Schreiben Sie innerhalb doppelter Anführungszeichen \&quot; für ein Anführungszeichen und \\ für einen Backslash; andere Programme würden jedes andere Escape anders lesen.</translation>
    </message>
    <message>
        <source>The setting %1 in %2, line %3, holds text after its closing double quote. Put the whole value inside the quotes, for example %1=&quot;a b&quot;.</source>
        <translation>Die Einstellung %1 in %2, Zeile %3, enthält Text nach dem schließenden doppelten Anführungszeichen. Setzen Sie den ganzen Wert in die Anführungszeichen, zum Beispiel %1=&quot;a b&quot;.</translation>
    </message>
    <message>
        <source>The setting %1 in %2, line %3, holds a comma, which the settings file reads as a list. Put the value in double quotes, for example %1=&quot;a,b&quot;.</source>
        <translation>Die Einstellung %1 in %2, Zeile %3, enthält ein Komma, das die Einstellungsdatei als Liste liest. Setzen Sie den Wert in doppelte Anführungszeichen, zum Beispiel %1=&quot;a,b&quot;.</translation>
    </message>
    <message>
        <source>The setting %1 in %2, line %3, holds a semicolon, which other readers take as the start of a comment. Put the value in double quotes, for example %1=&quot;a;b&quot;.</source>
        <translation>Die Einstellung %1 in %2, Zeile %3, enthält ein Semikolon, das andere Programme als Beginn eines Kommentars lesen. Setzen Sie den Wert in doppelte Anführungszeichen, zum Beispiel %1=&quot;a;b&quot;.</translation>
    </message>
    <message>
        <source>The setting %1 in %2, line %3, holds a double quote inside its value. Put the whole value in double quotes and write a quote inside them as \&quot;, for example %1=&quot;a\&quot;b&quot;.</source>
        <translation>Die Einstellung %1 in %2, Zeile %3, enthält ein doppeltes Anführungszeichen in seinem Wert. Setzen Sie den ganzen Wert in doppelte Anführungszeichen und schreiben Sie ein Anführungszeichen darin als \&quot;, zum Beispiel %1=&quot;a\&quot;b&quot;.</translation>
    </message>
    <message>
        <source>The setting %1 in %2, line %3, holds a backslash, which the settings file reads as the start of an escape. Put the value in double quotes and write the backslash twice, for example %1=&quot;a\\b&quot;.</source>
        <translation>Die Einstellung %1 in %2, Zeile %3, enthält einen Backslash, den die Einstellungsdatei als Beginn eines Escapes liest. Setzen Sie den Wert in doppelte Anführungszeichen und schreiben Sie den Backslash doppelt, zum Beispiel %1=&quot;a\\b&quot;.</translation>
    </message>
    <message>
        <source>The setting %1 in %2, line %3, starts with @, which the settings file reads as a typed value, not plain text. Choose a value that does not start with @.</source>
        <translation>Die Einstellung %1 in %2, Zeile %3, beginnt mit @, was die Einstellungsdatei als typisierten Wert liest, nicht als einfachen Text. Wählen Sie einen Wert, der nicht mit @ beginnt.</translation>
    </message>
    <message>
        <source>The setting %1 in %2, line %3, ends in a backslash, which other readers take as joining the next line to it. Put the value in double quotes and write the backslash twice.</source>
        <translation>Die Einstellung %1 in %2, Zeile %3, endet mit einem Backslash, den andere Programme so lesen, dass er die nächste Zeile anfügt. Setzen Sie den Wert in doppelte Anführungszeichen und schreiben Sie den Backslash doppelt.</translation>
    </message>
    <message>
        <source>The settings file %1 holds a carriage return (U+000D) on line %2, at character %3, that ends no line: the file&apos;s other lines end with a line feed. Some programs show what follows it as part of that line and others as a line of its own. Remove it, or end the line there as the others end.</source>
        <translation>Die Einstellungsdatei %1 enthält in Zeile %2, bei Zeichen %3, einen Wagenrücklauf (U+000D), der keine Zeile beendet: Die übrigen Zeilen der Datei enden mit einem Zeilenvorschub. Manche Programme zeigen, was danach folgt, als Teil dieser Zeile, andere als eigene Zeile. Entfernen Sie ihn, oder beenden Sie die Zeile dort wie die anderen.</translation>
    </message>
    <message>
        <source>The settings file %1 holds “%2” on line %3, which looks like %4 but is written with characters from outside the Latin alphabet (%5), so it is not read: write it as %4 in Latin letters, at the top of the file or under [General].</source>
        <translation>Die Einstellungsdatei %1 enthält in Zeile %3 „%2“, das wie %4 aussieht, aber mit Zeichen außerhalb des lateinischen Alphabets geschrieben ist (%5), daher wird es nicht gelesen: Schreiben Sie es als %4 in lateinischen Buchstaben, am Anfang der Datei oder unter [General].</translation>
    </message>
    <message>
        <source>The settings file %1 holds the variation selector %2 on line %3, at character %4, in the value of %5, after a character that it does not change: it shows nothing there and would become part of the value unseen. Remove it; after an emoji or an ideograph it may stay.</source>
        <translation>Die Einstellungsdatei %1 enthält in Zeile %3, bei Zeichen %4, im Wert von %5 den Variantenselektor %2 nach einem Zeichen, das er nicht verändert: Dort zeigt er nichts an und würde unbemerkt Teil des Wertes. Entfernen Sie ihn; nach einem Emoji oder einem Ideogramm darf er bleiben.</translation>
    </message>
    <message>
        <source>The settings file %1 holds the blank braille pattern %2 on line %3, at character %4, at an end of the value of %5, where it looks like a space or like nothing and would become part of the value unseen. Remove it; inside the value it may stay.</source>
        <translation>Die Einstellungsdatei %1 enthält in Zeile %3, bei Zeichen %4, an einem Ende des Wertes von %5 das leere Braille-Muster %2, das dort wie ein Leerzeichen oder wie nichts aussieht und unbemerkt Teil des Wertes würde. Entfernen Sie es; innerhalb des Wertes darf es bleiben.</translation>
    </message>
    <message>
        <source>The settings file %1 holds the invisible character U+FEFF (a zero-width no-break space, or byte-order mark) on line %2, at character %3, where other readers drop it or take it as part of a name: only one byte-order mark, at the very start of the file, may stand. Remove it.</source>
        <translation>Die Einstellungsdatei %1 enthält in Zeile %2, bei Zeichen %3, das unsichtbare Zeichen U+FEFF (ein geschütztes Leerzeichen ohne Breite oder Byte-Order-Mark), das andere Programme dort weglassen oder als Teil eines Namens lesen: Nur ein Byte-Order-Mark ganz am Anfang der Datei darf stehen. Entfernen Sie es.</translation>
    </message>
    <message>
        <source>The settings file %1 holds a carriage return (U+000D) on line %2, at character %3, that ends no line: the file&apos;s other lines end with CR LF (a carriage return and a line feed). Some programs show what follows it as part of that line and others as a line of its own. Remove it, or end the line there as the others end.</source>
        <translation>Die Einstellungsdatei %1 enthält in Zeile %2, bei Zeichen %3, einen Wagenrücklauf (U+000D), der keine Zeile beendet: Die übrigen Zeilen der Datei enden mit CR LF (einem Wagenrücklauf und einem Zeilenvorschub). Manche Programme zeigen, was danach folgt, als Teil dieser Zeile, andere als eigene Zeile. Entfernen Sie ihn, oder beenden Sie die Zeile dort wie die anderen.</translation>
    </message>
    <message>
        <source>The settings file %1 holds “%2” on line %3: a name written with % escapes, which hide what it says. Other programs read it as the setting %4, so write it plainly as %4.</source>
        <translation>Die Einstellungsdatei %1 enthält in Zeile %3 „%2“: einen Namen, der mit %-Escapes geschrieben ist, die verbergen, was er besagt. Andere Programme lesen ihn als die Einstellung %4; schreiben Sie ihn daher schlicht als %4.</translation>
    </message>
</context>
<context>
    <name>SettingsWriter</name>
    <message>
        <source>The folder %1 cannot be made (%2).</source>
        <translation>Der Ordner %1 kann nicht angelegt werden (%2).</translation>
    </message>
    <message>
        <source>The setting %1 cannot be written to %2: its value holds a line break or another control character, or starts with @.</source>
        <translation>Die Einstellung %1 kann nicht in %2 geschrieben werden: Ihr Wert enthält einen Zeilenumbruch oder ein anderes Steuerzeichen oder beginnt mit @.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be written (%2); it was left as it was.</source>
        <translation>Die Einstellungsdatei %1 konnte nicht geschrieben werden (%2); sie blieb, wie sie war.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be written: the folder %2 cannot be used. Check that folder; the file was left as it was.</source>
        <translation>Die Einstellungsdatei %1 konnte nicht geschrieben werden: Der Ordner %2 kann nicht verwendet werden. Prüfen Sie diesen Ordner; die Datei blieb unverändert.</translation>
    </message>
    <message>
        <source>%1 was not changed, so that nothing in it is lost. %2</source>
        <translation>%1 wurde nicht geändert, damit nichts darin verloren geht. %2</translation>
    </message>
</context>
<context>
    <name>TextConversion</name>
    <message>
        <source>“%1” is not a code page known here. Use UTF-8, or a name such as windows-1252 or ISO-8859-15.</source>
        <translation>„%1“ ist keine hier bekannte Codepage. Verwenden Sie UTF-8 oder einen Namen wie windows-1252 oder ISO-8859-15.</translation>
    </message>
    <message>
        <source>The code page “%1” does not write the letters a to p as single ASCII bytes, so cipher text cannot pass through it. Use UTF-8, or a code page such as windows-1252.</source>
        <translation>Die Codepage „%1“ schreibt die Buchstaben a bis p nicht als einzelne ASCII-Bytes, daher kann Geheimtext sie nicht durchlaufen. Verwenden Sie UTF-8 oder eine Codepage wie windows-1252.</translation>
    </message>
    <message>
        <source>The text holds the character %1, which the code page %2 cannot hold. Nothing was changed. Remove the character, or set CodePage to a code page that holds it, such as UTF-8.</source>
        <translation>Der Text enthält das Zeichen %1, das die Codepage %2 nicht darstellen kann. Es wurde nichts geändert. Entfernen Sie das Zeichen, oder setzen Sie CodePage auf eine Codepage, die es darstellen kann, etwa UTF-8.</translation>
    </message>
    <message>
        <source>The text cannot be written exactly in the code page %1. Nothing was changed.</source>
        <translation>Der Text lässt sich in der Codepage %1 nicht genau schreiben. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The text holds the character %1, which the code page %2 writes with a zero byte, and a zero byte ends the decrypted text. Nothing was changed. Remove the character, or set CodePage to a code page without zero bytes in its characters, such as UTF-8.</source>
        <translation>Der Text enthält das Zeichen %1, das die Codepage %2 mit einem Nullbyte schreibt, und ein Nullbyte beendet den entschlüsselten Text. Es wurde nichts geändert. Entfernen Sie das Zeichen, oder setzen Sie CodePage auf eine Codepage ohne Nullbytes in ihren Zeichen, etwa UTF-8.</translation>
    </message>
    <message>
        <source>“%1” (%2)</source>
        <extracomment>A character (%1) and its code point (%2), as in: the character “Ω” (U+03A9).</extracomment>
        <translation>„%1“ (%2)</translation>
    </message>
</context>
</TS>
