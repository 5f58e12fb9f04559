<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About nibblecrypt</source>
        <translation>À propos de nibblecrypt</translation>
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

Chiffre un texte en lettres de a à p, et inversement.

Logiciel libre sous licence MIT.
Maintenu par %2.
Fonctionne avec Qt %3.

Votre fichier de paramètres&#xa0;: %4
Paramètres pour tout le système&#xa0;: %5</translation>
    </message>
</context>
<context>
    <name>BusyFeedback</name>
    <message>
        <source>Waiting for the desktop&apos;s keyring…</source>
        <translation>En attente du trousseau de clés du bureau…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stop waiting (Esc)</source>
        <translation>Ne plus attendre (Échap)</translation>
    </message>
</context>
<context>
    <name>CipherSettings</name>
    <message>
        <source>No key is set. Set CipherKey in %1 to a key of one to ten bytes, for example CipherKey=mysecret, and try again.</source>
        <translation>Aucune clé n’est définie. Donnez à CipherKey dans %1 une clé d’un à dix octets, par exemple CipherKey=mysecret, puis réessayez.</translation>
    </message>
    <message>
        <source>The setting CodePage in %1, line %2, cannot be used. %3</source>
        <translation>Le paramètre CodePage dans %1, ligne %2, est inutilisable. %3</translation>
    </message>
    <message>
        <source>The code page given for this run cannot be used. %1</source>
        <translation>La page de code donnée pour cette exécution est inutilisable. %1</translation>
    </message>
    <message>
        <source>No key is set. Give a key for this run with --key-fd N or --ask-key, or set CipherKey in %1 to a key of one to ten bytes, for example CipherKey=mysecret, and try again.</source>
        <extracomment>Shown on the command line: --key-fd and --ask-key are options, never translated; N stands for a file descriptor&apos;s number. %1 is the user&apos;s settings file.</extracomment>
        <translation>Aucune clé n’est définie. Donnez une clé pour cette exécution avec --key-fd N ou --ask-key, ou donnez à CipherKey dans %1 une clé d’un à dix octets, par exemple CipherKey=mysecret, puis réessayez.</translation>
    </message>
</context>
<context>
    <name>CloseGuard</name>
    <message>
        <source>Close nibblecrypt?</source>
        <translation>Fermer nibblecrypt&#xa0;?</translation>
    </message>
    <message>
        <source>The text you typed in the upper box has not been enciphered and will be lost.</source>
        <translation>Le texte que vous avez saisi dans la zone du haut n’a pas été chiffré et sera perdu.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Show the version of nibblecrypt and exit.</source>
        <translation>Affiche la version de nibblecrypt et quitte.</translation>
    </message>
    <message>
        <source>Encipher FILE, or standard input, into one line of letters a to p, without a window.</source>
        <translation>Chiffrer FICHIER, ou l’entrée standard, en une ligne de lettres de a à p, sans fenêtre.</translation>
    </message>
    <message>
        <source>Decipher the letters of FILE, or of standard input, without a window. The status is 1 when the result looks wrong.</source>
        <translation>Déchiffrer les lettres de FICHIER, ou de l’entrée standard, sans fenêtre. Le statut est 1 quand le résultat semble faux.</translation>
    </message>
    <message>
        <source>Write the result to FILE, replacing it only once the run has succeeded, in place of standard output.</source>
        <translation>Écrire le résultat dans FICHIER au lieu de la sortie standard, en ne le remplaçant qu’une fois l’exécution réussie.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>Take and give the plain side&apos;s bytes as they are, with no code page and no line-break conversion.</source>
        <translation>Prendre et rendre les octets du côté clair tels quels, sans page de code ni conversion des sauts de ligne.</translation>
    </message>
    <message>
        <source>Read the key for this run from the open file descriptor N, up to its first line break.</source>
        <translation>Lire la clé de cette exécution dans le descripteur de fichier ouvert N, jusqu’à son premier saut de ligne.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Ask for the key for this run on the terminal, without echo (twice with --crypt).</source>
        <translation>Demander la clé de cette exécution sur le terminal, sans écho (deux fois avec --crypt).</translation>
    </message>
    <message>
        <source>Use the code page NAME for this run in place of the setting CodePage.</source>
        <translation>Utiliser la page de code NOM pour cette exécution au lieu du réglage CodePage.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOM</translation>
    </message>
    <message>
        <source>Leave out warnings and notices; errors are still written.</source>
        <translation>Omettre les avertissements et les remarques ; les erreurs sont toujours écrites.</translation>
    </message>
    <message>
        <source>Enciphers text into the letters a to p and back: in a window of its own, where the text is typed or pasted, or with --crypt or --decrypt as a filter for scripts, from a file or standard input to standard output.
The key comes from the desktop&apos;s keyring or from CipherKey of the settings files, as in the window, or for one run from --key-fd or --ask-key; never from an argument.
Exit status: 0 done, 1 done but the decrypted text looks wrong, 2 refused.
Qt&apos;s own options, such as -platform, -style or -display, are passed on to Qt.</source>
        <translation>Chiffre du texte en lettres de a à p et inversement : dans une fenêtre à lui, où l’on tape ou colle le texte, ou avec --crypt ou --decrypt comme filtre pour les scripts, d’un fichier ou de l’entrée standard vers la sortie standard.
La clé vient du trousseau du bureau ou de CipherKey des fichiers de réglages, comme dans la fenêtre, ou pour une exécution de --key-fd ou --ask-key ; jamais d’un argument.
Statut de sortie : 0 fait, 1 fait mais le texte déchiffré semble faux, 2 refusé.
Les options propres à Qt, comme -platform, -style ou -display, sont transmises à Qt.</translation>
    </message>
    <message>
        <source>With --crypt or --decrypt: the file to read; standard input when absent or -.</source>
        <translation>Avec --crypt ou --decrypt : le fichier à lire ; l’entrée standard s’il est absent ou vaut -.</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[FICHIER]</translation>
    </message>
    <message>
        <source>Run nibblecrypt --help to see every option.</source>
        <translation>nibblecrypt --help montre toutes les options.</translation>
    </message>
    <message>
        <source>--crypt and --decrypt cannot be used together: choose one of them.</source>
        <translation>--crypt et --decrypt ne peuvent pas servir ensemble : choisissez l’une des deux.</translation>
    </message>
    <message>
        <source>--key-fd and --ask-key cannot be used together: choose one of them.</source>
        <translation>--key-fd et --ask-key ne peuvent pas servir ensemble : choisissez l’une des deux.</translation>
    </message>
    <message>
        <source>--key-fd takes the number of an open file descriptor, such as 3, and “%1” is not one.</source>
        <translation>--key-fd attend le numéro d’un descripteur de fichier ouvert, comme 3, et «&#xa0;%1&#xa0;» n’en est pas un.</translation>
    </message>
    <message>
        <source>--code-page takes the name of a code page, such as windows-1252.</source>
        <translation>--code-page attend le nom d’une page de code, comme windows-1252.</translation>
    </message>
    <message>
        <source>--output takes the name of the file to write; without --output the result goes to standard output.</source>
        <translation>--output attend le nom du fichier à écrire ; sans --output, le résultat va sur la sortie standard.</translation>
    </message>
    <message>
        <source>Only one file can be read at a time, and “%1” is one more.</source>
        <translation>Un seul fichier peut être lu à la fois, et «&#xa0;%1&#xa0;» en est un de plus.</translation>
    </message>
    <message>
        <source>The option --%1 works only with --crypt or --decrypt.</source>
        <translation>L’option --%1 ne sert qu’avec --crypt ou --decrypt.</translation>
    </message>
    <message>
        <source>“%1” is not an option, and the window takes no text from the command line: type or paste the text into the window, or give the file to read with --crypt or --decrypt.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une option, et la fenêtre ne prend aucun texte de la ligne de commande : tapez ou collez le texte dans la fenêtre, ou donnez le fichier à lire avec --crypt ou --decrypt.</translation>
    </message>
    <message>
        <source>There is no display to show the window on: neither DISPLAY nor WAYLAND_DISPLAY is set. Without a window, run nibblecrypt as a filter with --crypt or --decrypt (see nibblecrypt --help).</source>
        <translation>Il n’y a pas d’affichage où montrer la fenêtre : ni DISPLAY ni WAYLAND_DISPLAY n’est défini. Sans fenêtre, utilisez nibblecrypt comme filtre avec --crypt ou --decrypt (voir nibblecrypt --help).</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Option inconnue «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--%1 is given more than once, and only one of its values could count: give it once.</source>
        <translation>L’option --%1 est donnée plus d’une fois, et une seule de ses valeurs pourrait compter : donnez-la une seule fois.</translation>
    </message>
    <message>
        <source>The window cannot be shown: Qt could not open the display it was given, as its message above says. Without a window, run nibblecrypt as a filter with --crypt or --decrypt (see nibblecrypt --help).</source>
        <translation>La fenêtre ne peut pas s’afficher : Qt n’a pas pu ouvrir l’affichage indiqué, comme le dit son message ci-dessus. Sans fenêtre, utilisez nibblecrypt comme filtre avec --crypt ou --decrypt (voir nibblecrypt --help).</translation>
    </message>
    <message>
        <source>--key-fd 0 reads the key from standard input, from which the text is read too: give the key on another file descriptor, such as 3, or name the file to read.</source>
        <translation>--key-fd 0 lit la clé dans l’entrée standard, où le texte est lu lui aussi&#xa0;: donnez la clé sur un autre descripteur de fichier, comme 3, ou nommez le fichier à lire.</translation>
    </message>
    <message>
        <source>The name of the file to read is empty: name the file, or give - or no file to read standard input.</source>
        <translation>Le nom du fichier à lire est vide&#xa0;: nommez le fichier, ou donnez - ou aucun fichier pour lire l’entrée standard.</translation>
    </message>
</context>
<context>
    <name>CommandNotices</name>
    <message>
        <source>This text was enciphered under the key of the delivered defaults file %1, which everyone who has that file has too. Set a key of your own with Ctrl+K.</source>
        <extracomment>&quot;Ctrl+K&quot; opens the key dialog; keep the shortcut as it is.</extracomment>
        <translation>Ce texte a été chiffré avec la clé du fichier de valeurs par défaut livré %1, que possède aussi toute personne qui a ce fichier. Définissez une clé qui vous est propre avec Ctrl+K.</translation>
    </message>
    <message>
        <source>This command used the key set for this session, which is not where the command before took its key from.</source>
        <translation>Cette commande a utilisé la clé définie pour cette session, alors que la commande précédente a pris sa clé ailleurs.</translation>
    </message>
    <message>
        <source>This command used the key remembered in the desktop&apos;s keyring, which is not where the command before took its key from.</source>
        <translation>Cette commande a utilisé la clé mémorisée dans le trousseau de clés du bureau, alors que la commande précédente a pris sa clé ailleurs.</translation>
    </message>
    <message>
        <source>This command used the key in your settings file %1, which is not where the command before took its key from.</source>
        <translation>Cette commande a utilisé la clé de votre fichier de paramètres %1, alors que la commande précédente a pris sa clé ailleurs.</translation>
    </message>
    <message>
        <source>This command used the key of the delivered defaults file %1, which is the same in every installation and not where the command before took its key from.</source>
        <translation>Cette commande a utilisé la clé du fichier de valeurs par défaut livré %1, qui est la même dans toutes les installations, alors que la commande précédente a pris sa clé ailleurs.</translation>
    </message>
    <message>
        <source>The key remembered in the desktop&apos;s keyring was changed since the command before, by another window or program: this command used the new key.</source>
        <translation>La clé mémorisée dans le trousseau de clés du bureau a été changée depuis la commande précédente, par une autre fenêtre ou un autre programme&#xa0;: cette commande a utilisé la nouvelle clé.</translation>
    </message>
    <message>
        <source>The key in your settings file %1 was changed since the command before: this command used the new key.</source>
        <translation>La clé de votre fichier de paramètres %1 a été changée depuis la commande précédente&#xa0;: cette commande a utilisé la nouvelle clé.</translation>
    </message>
    <message>
        <source>The key in the delivered defaults file %1 was changed since the command before: this command used the new key.</source>
        <translation>La clé du fichier de valeurs par défaut livré %1 a été changée depuis la commande précédente&#xa0;: cette commande a utilisé la nouvelle clé.</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>The text holds a zero character (U+0000): it is character number %1 of the text, on line %2. Decrypt would end the text there and lose the rest, so nothing was enciphered and nothing was changed. Remove the character and press Crypt again.</source>
        <extracomment>&quot;Decrypt&quot; and &quot;Crypt&quot; are the captions of the buttons, which stay in English in every language.</extracomment>
        <translation>Le texte contient un caractère nul (U+0000)&#xa0;: c’est le caractère numéro %1 du texte, à la ligne %2. Decrypt terminerait le texte à cet endroit et perdrait la suite&#xa0;; rien n’a donc été chiffré ni modifié. Supprimez ce caractère et appuyez de nouveau sur Crypt.</translation>
    </message>
    <message>
        <source>The text is too long: at most %1 bytes can pass at once.</source>
        <translation>Le texte est trop long&#xa0;: au plus %1 octets peuvent passer en une fois.</translation>
    </message>
    <message>
        <source>The text is too long for the lower box: its %1 bytes would become %2 letters, and the box can show at most %3. Nothing was changed. Encipher at most %4 bytes at once.</source>
        <translation>Le texte est trop long pour la zone du bas&#xa0;: ses %1 octets deviendraient %2 lettres, et la zone peut en afficher au plus %3. Rien n’a été modifié. Chiffrez au plus %4 octets à la fois.</translation>
    </message>
    <message>
        <source>%1 needs about %2 of memory, and the machine has only %3 free. Nothing was changed. Close other programs, or split the text.</source>
        <extracomment>%1 is the caption of the button, &quot;Crypt&quot; or &quot;Decrypt&quot;, which stays in English in every language.</extracomment>
        <translation>%1 a besoin d’environ %2 de mémoire, et la machine n’en a que %3 de libre. Rien n’a été modifié. Fermez d’autres programmes, ou découpez le texte.</translation>
    </message>
    <message>
        <source>The decrypted text is too long for the upper box: a paragraph of it holds %1 characters, and the box can show at most %2 in one paragraph. Nothing was changed.</source>
        <translation>Le texte déchiffré est trop long pour la zone du haut&#xa0;: l’un de ses paragraphes compte %1 caractères, et la zone peut en afficher au plus %2 dans un paragraphe. Rien n’a été modifié.</translation>
    </message>
</context>
<context>
    <name>DecryptNotice</name>
    <message>
        <source>line %1, column %2</source>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>The decrypted text looks wrong at %1: it holds the control character %2.</source>
        <translation>Le texte déchiffré semble faux à la %1&#xa0;: il contient le caractère de contrôle %2.</translation>
    </message>
    <message>
        <source>The decrypted text looks wrong at %1: a zero byte ends it there.</source>
        <translation>Le texte déchiffré semble faux à la %1&#xa0;: un octet nul l’arrête là.</translation>
    </message>
    <message>
        <source>The key set for this session may be the wrong one, or %1 the wrong code page.</source>
        <translation>La clé de cette session ou la page de code %1 est peut-être fausse.</translation>
    </message>
    <message>
        <source>The key remembered in the desktop&apos;s keyring may be the wrong one, or %1 the wrong code page.</source>
        <translation>La clé du trousseau de clés du bureau ou la page de code %1 est peut-être fausse.</translation>
    </message>
    <message>
        <source>CipherKey in your settings file %1 may be the wrong key, or %2 the wrong code page.</source>
        <translation>La clé CipherKey de votre fichier de paramètres %1 ou la page de code %2 est peut-être fausse.</translation>
    </message>
    <message>
        <source>The shared key of the delivered defaults file %1 may be the wrong one, or %2 the wrong code page.</source>
        <translation>La clé partagée du fichier par défaut livré %1 ou la page de code %2 est peut-être fausse.</translation>
    </message>
    <message>
        <source>The key may be the wrong one, or %1 the wrong code page.</source>
        <translation>La clé n’est peut-être pas la bonne, ou %1 pas la bonne page de code.</translation>
    </message>
    <message>
        <source>Under the key remembered in the desktop&apos;s keyring it is valid text.</source>
        <translation>Avec la clé mémorisée dans le trousseau de clés du bureau, c’est un texte valide.</translation>
    </message>
    <message>
        <source>Under CipherKey in your settings file %1 it is valid text.</source>
        <translation>Avec CipherKey dans votre fichier de paramètres %1, c’est un texte valide.</translation>
    </message>
    <message>
        <source>Under the shared key of the delivered defaults file %1 it is valid text.</source>
        <translation>Avec la clé partagée du fichier de valeurs par défaut livré %1, c’est un texte valide.</translation>
    </message>
    <message>
        <source>The lower box holds the upper-case letter %1 at %2: cipher text is written in lower-case letters a to p. The text above is likely not the text that was enciphered.</source>
        <translation>La zone du bas contient la lettre majuscule %1 à la %2&#xa0;: un texte chiffré s’écrit en lettres minuscules a à p. Le texte du haut n’est probablement pas celui qui a été chiffré.</translation>
    </message>
    <message>
        <source>The decrypted text looks like UTF-8 shown in the code page %1: its bytes are valid UTF-8 with characters of several bytes. Set the code page UTF-8 with Ctrl+K.</source>
        <extracomment>&quot;Ctrl+K&quot; opens the key dialog, where the code page is set.</extracomment>
        <translation>Le texte déchiffré ressemble à de l’UTF-8 affiché dans la page de code %1&#xa0;: ses octets sont de l’UTF-8 valide avec des caractères de plusieurs octets. Choisissez la page de code UTF-8 avec Ctrl+K.</translation>
    </message>
    <message>
        <source>Under the code page %1 it is valid text.</source>
        <translation>Dans la page de code %1, c’est un texte valide.</translation>
    </message>
    <message>
        <source>Set that code page with Ctrl+K.</source>
        <extracomment>&quot;Ctrl+K&quot; opens the key dialog, where the code page is set.</extracomment>
        <translation>Choisissez cette page de code avec Ctrl+K.</translation>
    </message>
    <message>
        <source>The text before it is valid, and a wrong key would spoil it from the first byte: the cipher text was likely damaged on the way.</source>
        <translation>Le texte qui précède est valide, et une mauvaise clé le gâcherait dès le premier octet&#xa0;: le texte chiffré a probablement été abîmé en route.</translation>
    </message>
    <message>
        <source>Ask for the cipher text again.</source>
        <translation>Redemandez le texte chiffré.</translation>
    </message>
    <message>
        <source>The text is too short to tell which key or code page it needs.</source>
        <translation>Le texte est trop court pour savoir quelle clé ou page de code il lui faut.</translation>
    </message>
    <message>
        <source>The lower box holds %1 at %2, which is neither a letter a to p nor white space. This is not cipher text as Crypt writes it, or it was changed on the way.</source>
        <extracomment>&quot;Crypt&quot; is the caption of a button, which stays in English in every language.</extracomment>
        <translation>La zone du bas contient %1 à la %2, qui n’est ni une lettre de a à p ni un blanc. Ce n’est pas un texte chiffré tel que l’écrit Crypt, ou il a été modifié en route.</translation>
    </message>
    <message>
        <source>The lower box holds an odd number of letters, %1, while cipher text has two for every byte. A letter was lost or added on the way; the last one, at %2, was left out.</source>
        <translation>La zone du bas contient un nombre impair de lettres, %1, alors qu’un texte chiffré en a deux pour chaque octet. Une lettre a été perdue ou ajoutée en route&#xa0;; la dernière, à la %2, a été ignorée.</translation>
    </message>
    <message>
        <source>Choose it in Key and Code Page (Ctrl+K).</source>
        <extracomment>&quot;Key and Code Page&quot; names the menu entry that opens the key dialog.</extracomment>
        <translation>Choisissez-la dans Clé et page de code (Ctrl+K).</translation>
    </message>
    <message>
        <source>Check both in Key and Code Page (Ctrl+K).</source>
        <extracomment>&quot;Key and Code Page&quot; names the menu entry that opens the key dialog.</extracomment>
        <translation>Vérifiez les deux dans Clé et page de code (Ctrl+K).</translation>
    </message>
    <message>
        <source>The decrypted text looks wrong at %1: the bytes there are not text in the code page %2.</source>
        <translation>Le texte déchiffré semble faux à la %1&#xa0;: ce n’est pas du texte dans la page de code %2.</translation>
    </message>
    <message>
        <source>The cipher text holds the upper-case letter %1 at %2: cipher text is written in lower-case letters a to p. The decrypted text is likely not the text that was enciphered.</source>
        <translation>Le texte chiffré contient la lettre majuscule %1 à la %2&#xa0;: un texte chiffré s’écrit en lettres minuscules a à p. Le texte déchiffré n’est probablement pas celui qui a été chiffré.</translation>
    </message>
    <message>
        <source>The cipher text holds %1 at %2, which is neither a letter a to p nor white space. This is not cipher text as --crypt writes it, or it was changed on the way.</source>
        <translation>Le texte chiffré contient %1 à la %2, qui n’est ni une lettre de a à p ni un blanc. Ce n’est pas un texte chiffré tel que l’écrit --crypt, ou il a été modifié en route.</translation>
    </message>
    <message>
        <source>The cipher text holds an odd number of letters, %1, while cipher text has two for every byte. A letter was lost or added on the way; the last one, at %2, was left out.</source>
        <translation>Le texte chiffré contient un nombre impair de lettres, %1, alors qu’un texte chiffré en a deux pour chaque octet. Une lettre a été perdue ou ajoutée en route&#xa0;; la dernière, à la %2, a été ignorée.</translation>
    </message>
    <message>
        <source>The decrypted text looks like UTF-8 shown in the code page %1: its bytes are valid UTF-8 with characters of several bytes. Give --code-page UTF-8 for this run.</source>
        <extracomment>&quot;--code-page UTF-8&quot; is an option of the command line, which stays as it is.</extracomment>
        <translation>Le texte déchiffré ressemble à de l’UTF-8 affiché dans la page de code %1&#xa0;: ses octets sont de l’UTF-8 valide avec des caractères de plusieurs octets. Donnez --code-page UTF-8 pour cette exécution.</translation>
    </message>
    <message>
        <source>Give that key for this run with --key-fd or --ask-key.</source>
        <extracomment>&quot;--key-fd&quot; and &quot;--ask-key&quot; are options of the command line, which stay as they are.</extracomment>
        <translation>Donnez cette clé pour cette exécution avec --key-fd ou --ask-key.</translation>
    </message>
    <message>
        <source>Give that code page for this run with --code-page %1.</source>
        <extracomment>&quot;--code-page&quot; is an option of the command line, which stays as it is.</extracomment>
        <translation>Donnez cette page de code pour cette exécution avec --code-page %1.</translation>
    </message>
    <message>
        <source>Try others with --key-fd, --ask-key or --code-page NAME.</source>
        <extracomment>&quot;--key-fd&quot;, &quot;--ask-key&quot; and &quot;--code-page&quot; are options of the command line, which stay as they are.</extracomment>
        <translation>Essayez-en d’autres avec --key-fd, --ask-key ou --code-page NOM.</translation>
    </message>
    <message>
        <source>The key given for this run may be the wrong one, or %1 the wrong code page.</source>
        <translation>La clé donnée pour cette exécution ou la page de code %1 est peut-être fausse.</translation>
    </message>
</context>
<context>
    <name>Filter</name>
    <message>
        <source>The input (%1) holds a zero character (U+0000) on line %2, column %3, where Decrypt would end the text and lose the rest. Remove it, or use --binary to encipher the bytes as they are.</source>
        <translation>L’entrée (%1) contient un caractère nul (U+0000) ligne %2, colonne %3, où Decrypt terminerait le texte et perdrait la suite. Retirez-le, ou utilisez --binary pour chiffrer les octets tels quels.</translation>
    </message>
    <message>
        <source>The cipher text (%1) holds white space and then %2 at column %3 of line %4, which is neither a letter a to p nor white space. The window decrypts such a text as it is, white space included, from its start, which this input cannot be read from again: give it as a file, with --output for the result.</source>
        <translation>Le texte chiffré (%1) contient des blancs puis %2 colonne %3 de la ligne %4, qui n’est ni une lettre de a à p ni un blanc. La fenêtre déchiffre un tel texte tel quel, blancs compris, depuis son début, et cette entrée ne peut pas être relue : donnez-la sous forme de fichier, avec --output pour le résultat.</translation>
    </message>
    <message>
        <source>The cipher text (%1) cannot be written exactly in the code page %2 (line %3, column %4). Give another code page for this run with --code-page.</source>
        <translation>Le texte chiffré (%1) ne peut pas s’écrire exactement dans la page de code %2 (ligne %3, colonne %4). Donnez une autre page de code pour cette exécution avec --code-page.</translation>
    </message>
    <message>
        <source>The input (%1) cannot be written exactly in the code page %2 (line %3, column %4). Give another code page for this run with --code-page.</source>
        <translation>L’entrée (%1) ne peut pas s’écrire exactement dans la page de code %2 (ligne %3, colonne %4). Donnez une autre page de code pour cette exécution avec --code-page.</translation>
    </message>
    <message>
        <source>The cipher text (%1) holds %2 on line %3, column %4, which the code page %5 cannot hold. Remove it, or give a code page that holds it for this run, such as --code-page UTF-8.</source>
        <translation>Le texte chiffré (%1) contient %2 ligne %3, colonne %4, que la page de code %5 ne peut pas contenir. Retirez-le, ou donnez pour cette exécution une page de code qui le contient, comme --code-page UTF-8.</translation>
    </message>
    <message>
        <source>The input (%1) holds %2 on line %3, column %4, which the code page %5 cannot hold. Remove it, or give a code page that holds it for this run, such as --code-page UTF-8.</source>
        <translation>L’entrée (%1) contient %2 ligne %3, colonne %4, que la page de code %5 ne peut pas contenir. Retirez-le, ou donnez pour cette exécution une page de code qui le contient, comme --code-page UTF-8.</translation>
    </message>
    <message>
        <source>This run uses the shared key of the delivered defaults file %1, which everyone who has that file has too. Set a key of your own as CipherKey in your settings file %2, or give one for each run with --key-fd or --ask-key.</source>
        <extracomment>&quot;--key-fd&quot; and &quot;--ask-key&quot; are options of the command line, which stay as they are.</extracomment>
        <translation>Cette exécution utilise la clé partagée du fichier de valeurs par défaut livré %1, que possède aussi toute personne qui a ce fichier. Définissez une clé qui vous est propre comme CipherKey dans votre fichier de paramètres %2, ou donnez-en une à chaque exécution avec --key-fd ou --ask-key.</translation>
    </message>
    <message>
        <source>The input (%1) holds %2 on line %3, column %4, which the code page %5 writes with a zero byte, where Decrypt would end the text and lose the rest. Remove it, or give a code page without zero bytes in its characters for this run, such as --code-page UTF-8.</source>
        <translation>L’entrée (%1) contient %2 à la ligne %3, colonne %4, que la page de codes %5 écrit avec un octet nul : Decrypt y terminerait le texte et perdrait la suite. Supprimez-le, ou indiquez pour cette exécution une page de codes sans octets nuls dans ses caractères, par exemple --code-page UTF-8.</translation>
    </message>
    <message>
        <source>The input file %1 cannot be opened: %2. Nothing was written.</source>
        <translation>Le fichier d’entrée %1 ne peut pas être ouvert : %2. Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>The input (%1) is a folder, not a file. Nothing was written.</source>
        <translation>L’entrée (%1) est un dossier, pas un fichier. Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>The output file %1 cannot be looked at: %2. Nothing was written.</source>
        <translation>Le fichier de sortie %1 ne peut pas être examiné : %2. Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>The output %1 is not a regular file (it is a device, a pipe or standard output, for example), so it cannot be replaced: write to it with a shell redirection (&gt; %1) instead of --output. Nothing was written.</source>
        <extracomment>&quot;&gt; %1&quot; is a shell&apos;s redirection, which stays as it is; --output is an option.</extracomment>
        <translation>La sortie %1 n’est pas un fichier ordinaire (c’est par exemple un périphérique, un tube ou la sortie standard) et ne peut donc pas être remplacée : écrivez-y avec une redirection du shell (&gt; %1) au lieu de --output. Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>The output file %1 is the input itself, which would be lost: write to another file, and rename it afterwards.</source>
        <translation>Le fichier de sortie %1 est l’entrée elle-même, qui serait perdue : écrivez dans un autre fichier, puis renommez-le.</translation>
    </message>
    <message>
        <source>The output file %1 has %2 hard links: replacing it would cut it off from its other names, which would keep the old content. Write to it with a shell redirection (&gt; %1) instead of --output, or name another file. Nothing was written.</source>
        <extracomment>&quot;&gt; %1&quot; is a shell&apos;s redirection, which stays as it is; --output is an option. %2 is a number.</extracomment>
        <translation>Le fichier de sortie %1 a %2 liens physiques : le remplacer le séparerait de ses autres noms, qui garderaient l’ancien contenu. Écrivez-y avec une redirection du shell (&gt; %1) au lieu de --output, ou indiquez un autre fichier. Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>The output file %1 may not be written: %2. Give yourself write permission on it, or name another file. Nothing was written.</source>
        <translation>Le fichier de sortie %1 ne peut pas être écrit : %2. Donnez-vous le droit d’écriture sur ce fichier, ou indiquez un autre fichier. Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>A new file beside %1 cannot be made: %2. The result goes to a new file in the same folder first, which replaces %1 only once the run has succeeded: name a file in a folder you may write to, or write to %1 with a shell redirection (&gt; %1) instead of --output. Nothing was written.</source>
        <extracomment>&quot;&gt; %1&quot; is a shell&apos;s redirection, which stays as it is; --output is an option.</extracomment>
        <translation>Aucun nouveau fichier ne peut être créé à côté de %1 : %2. Le résultat va d’abord dans un nouveau fichier du même dossier, qui ne remplace %1 qu’une fois l’exécution réussie : indiquez un fichier dans un dossier où vous pouvez écrire, ou écrivez dans %1 avec une redirection du shell (&gt; %1) au lieu de --output. Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>The output file %1 may not be written: %2. The file system that holds it is mounted read-only: write the output elsewhere, to a file on another file system. Nothing was written.</source>
        <translation>Le fichier de sortie %1 ne peut pas être écrit : %2. Le système de fichiers qui le contient est monté en lecture seule : écrivez la sortie ailleurs, dans un fichier sur un autre système de fichiers. Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>A new file beside %1 cannot be made: %2. The file system that holds its folder is mounted read-only: write the output elsewhere, to a file on another file system. Nothing was written.</source>
        <translation>Aucun nouveau fichier ne peut être créé à côté de %1 : %2. Le système de fichiers qui contient son dossier est monté en lecture seule : écrivez la sortie ailleurs, dans un fichier sur un autre système de fichiers. Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>A new file beside %1 cannot be made: %2. The file system that holds its folder is full: free some space on it, or write the output to a file on another file system. Nothing was written.</source>
        <translation>Aucun nouveau fichier ne peut être créé à côté de %1 : %2. Le système de fichiers qui contient son dossier est plein : libérez-y de la place, ou écrivez la sortie dans un fichier sur un autre système de fichiers. Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>A new file beside %1 cannot be made: %2. Your disk quota on the file system that holds its folder is used up: free some space within it, or write the output to a file on another file system. Nothing was written.</source>
        <translation>Aucun nouveau fichier ne peut être créé à côté de %1 : %2. Votre quota de disque sur le système de fichiers qui contient son dossier est épuisé : libérez de la place dans ce quota, ou écrivez la sortie dans un fichier sur un autre système de fichiers. Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>The output file %1 may not be written: %2. It is a program that is running now: name another file, or write it once the program has ended. Nothing was written.</source>
        <translation>Le fichier de sortie %1 ne peut pas être écrit : %2. C’est un programme en cours d’exécution : indiquez un autre fichier, ou écrivez-le une fois le programme terminé. Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>The output %1 is a folder, not a file. Name a file in it for --output, such as %1/out.txt. Nothing was written.</source>
        <translation>La sortie %1 est un dossier, pas un fichier. Indiquez à --output un fichier dans ce dossier, par exemple %1/out.txt. Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>The cipher text (%1) is not UTF-8 text: it ends in the middle of a character, whose first byte is at offset %2 (counted from 0).</source>
        <translation>Le texte chiffré (%1) n’est pas du texte UTF-8 : il s’arrête au milieu d’un caractère, dont le premier octet est à la position %2 (comptée à partir de 0).</translation>
    </message>
    <message>
        <source>The input (%1) is not UTF-8 text: it ends in the middle of a character, whose first byte is at offset %2 (counted from 0). Use --binary to encipher bytes that are not text.</source>
        <translation>L’entrée (%1) n’est pas du texte UTF-8 : elle s’arrête au milieu d’un caractère, dont le premier octet est à la position %2 (comptée à partir de 0). Utilisez --binary pour chiffrer des octets qui ne sont pas du texte.</translation>
    </message>
    <message>
        <source>The cipher text (%1) is not UTF-8 text: the character that begins at offset %2 (counted from 0) is cut short by a byte that cannot continue it.</source>
        <translation>Le texte chiffré (%1) n’est pas du texte UTF-8 : le caractère qui commence à la position %2 (comptée à partir de 0) est interrompu par un octet qui ne peut pas le continuer.</translation>
    </message>
    <message>
        <source>The input (%1) is not UTF-8 text: the character that begins at offset %2 (counted from 0) is cut short by a byte that cannot continue it. Use --binary to encipher bytes that are not text.</source>
        <translation>L’entrée (%1) n’est pas du texte UTF-8 : le caractère qui commence à la position %2 (comptée à partir de 0) est interrompu par un octet qui ne peut pas le continuer. Utilisez --binary pour chiffrer des octets qui ne sont pas du texte.</translation>
    </message>
    <message>
        <source>The cipher text (%1) is not UTF-8 text: the bytes at offset %2 (counted from 0) encode a surrogate (U+D800 to U+DFFF), which UTF-8 never holds.</source>
        <translation>Le texte chiffré (%1) n’est pas du texte UTF-8 : les octets à la position %2 (comptée à partir de 0) codent un point de code de substitution (U+D800 à U+DFFF), qui n’existe jamais en UTF-8.</translation>
    </message>
    <message>
        <source>The input (%1) is not UTF-8 text: the bytes at offset %2 (counted from 0) encode a surrogate (U+D800 to U+DFFF), which UTF-8 never holds. Use --binary to encipher bytes that are not text.</source>
        <translation>L’entrée (%1) n’est pas du texte UTF-8 : les octets à la position %2 (comptée à partir de 0) codent un point de code de substitution (U+D800 à U+DFFF), qui n’existe jamais en UTF-8. Utilisez --binary pour chiffrer des octets qui ne sont pas du texte.</translation>
    </message>
    <message>
        <source>The cipher text (%1) is not UTF-8 text: the bytes at offset %2 (counted from 0) are an overlong form, a character written in more bytes than it needs.</source>
        <translation>Le texte chiffré (%1) n’est pas du texte UTF-8 : les octets à la position %2 (comptée à partir de 0) sont une forme trop longue, un caractère écrit avec plus d’octets qu’il n’en faut.</translation>
    </message>
    <message>
        <source>The input (%1) is not UTF-8 text: the bytes at offset %2 (counted from 0) are an overlong form, a character written in more bytes than it needs. Use --binary to encipher bytes that are not text.</source>
        <translation>L’entrée (%1) n’est pas du texte UTF-8 : les octets à la position %2 (comptée à partir de 0) sont une forme trop longue, un caractère écrit avec plus d’octets qu’il n’en faut. Utilisez --binary pour chiffrer des octets qui ne sont pas du texte.</translation>
    </message>
    <message>
        <source>The cipher text (%1) is not UTF-8 text: the bytes at offset %2 (counted from 0) encode a code point beyond U+10FFFF, the last of Unicode.</source>
        <translation>Le texte chiffré (%1) n’est pas du texte UTF-8 : les octets à la position %2 (comptée à partir de 0) codent un point de code au-delà de U+10FFFF, le dernier d’Unicode.</translation>
    </message>
    <message>
        <source>The input (%1) is not UTF-8 text: the bytes at offset %2 (counted from 0) encode a code point beyond U+10FFFF, the last of Unicode. Use --binary to encipher bytes that are not text.</source>
        <translation>L’entrée (%1) n’est pas du texte UTF-8 : les octets à la position %2 (comptée à partir de 0) codent un point de code au-delà de U+10FFFF, le dernier d’Unicode. Utilisez --binary pour chiffrer des octets qui ne sont pas du texte.</translation>
    </message>
    <message>
        <source>The cipher text (%1) is not UTF-8 text: the byte at offset %2 (counted from 0) can only continue a character, and no character begins before it.</source>
        <translation>Le texte chiffré (%1) n’est pas du texte UTF-8 : l’octet à la position %2 (comptée à partir de 0) ne peut que continuer un caractère, et aucun caractère ne commence avant lui.</translation>
    </message>
    <message>
        <source>The input (%1) is not UTF-8 text: the byte at offset %2 (counted from 0) can only continue a character, and no character begins before it. Use --binary to encipher bytes that are not text.</source>
        <translation>L’entrée (%1) n’est pas du texte UTF-8 : l’octet à la position %2 (comptée à partir de 0) ne peut que continuer un caractère, et aucun caractère ne commence avant lui. Utilisez --binary pour chiffrer des octets qui ne sont pas du texte.</translation>
    </message>
    <message>
        <source>The cipher text (%1) is not UTF-8 text: the byte at offset %2 (counted from 0) never occurs in UTF-8.</source>
        <translation>Le texte chiffré (%1) n’est pas du texte UTF-8 : l’octet à la position %2 (comptée à partir de 0) n’apparaît jamais en UTF-8.</translation>
    </message>
    <message>
        <source>The input (%1) is not UTF-8 text: the byte at offset %2 (counted from 0) never occurs in UTF-8. Use --binary to encipher bytes that are not text.</source>
        <translation>L’entrée (%1) n’est pas du texte UTF-8 : l’octet à la position %2 (comptée à partir de 0) n’apparaît jamais en UTF-8. Utilisez --binary pour chiffrer des octets qui ne sont pas du texte.</translation>
    </message>
</context>
<context>
    <name>FilterKey</name>
    <message>
        <source>The key given for this run is longer than any key can be: a key has one to ten bytes in the code page %1.</source>
        <translation>La clé donnée pour cette exécution est plus longue qu’une clé ne peut l’être : une clé a de un à dix octets dans la page de code %1.</translation>
    </message>
    <message>
        <source>The key given for this run is not UTF-8 text. Give the key as UTF-8 text, as a terminal types it.</source>
        <translation>La clé donnée pour cette exécution n’est pas du texte UTF-8. Donnez la clé en texte UTF-8, comme un terminal la tape.</translation>
    </message>
    <message>
        <source>There is no terminal to ask for the key on (/dev/tty: %1). Give the key with --key-fd, or run nibblecrypt from a terminal.</source>
        <translation>Il n’y a pas de terminal où demander la clé (/dev/tty : %1). Donnez la clé avec --key-fd, ou lancez nibblecrypt depuis un terminal.</translation>
    </message>
    <message>
        <source>Key for nibblecrypt: </source>
        <translation>Clé pour nibblecrypt : </translation>
    </message>
    <message>
        <source>The key cannot be read from the terminal: %1. Give the key with --key-fd.</source>
        <translation>La clé ne peut pas être lue sur le terminal : %1. Donnez la clé avec --key-fd.</translation>
    </message>
    <message>
        <source>The same key again: </source>
        <translation>La même clé encore une fois : </translation>
    </message>
    <message>
        <source>The two keys typed are not the same, so nothing was enciphered. Run again and type the same key twice.</source>
        <translation>Les deux clés tapées ne sont pas identiques, donc rien n’a été chiffré. Relancez et tapez deux fois la même clé.</translation>
    </message>
    <message>
        <source>File descriptor %1 is a terminal, which would show the key as it is typed. Use --ask-key to type the key without echo.</source>
        <translation>Le descripteur de fichier %1 est un terminal, qui afficherait la clé à mesure qu’elle est tapée. Utilisez --ask-key pour taper la clé sans écho.</translation>
    </message>
    <message>
        <source>The key read from file descriptor %1 ends in a carriage return (CR), as a line of a Windows text file does, and a key holds no control characters. Give the key without it: save the file with LF alone at the line&apos;s end, or take the CR away on the way, as in %1&lt; &lt;(tr -d &apos;\r&apos; &lt; keyfile).</source>
        <extracomment>%1 is the number of a file descriptor. &quot;CR&quot;, &quot;LF&quot; and &quot;tr -d &apos;<byte value="xd"/>&apos;&quot; stay as they are; &quot;%1&lt; &lt;(...)&quot; is a shell redirection, which stays as it is but for the file&apos;s name.</extracomment>
        <translation>La clé lue dans le descripteur de fichier %1 se termine par un retour chariot (CR), comme une ligne d’un fichier texte Windows, et une clé ne contient aucun caractère de contrôle. Donnez la clé sans lui : enregistrez le fichier avec LF seul en fin de ligne, ou retirez le CR au passage, comme avec %1&lt; &lt;(tr -d &apos;\r&apos; &lt; fichiercle).</translation>
    </message>
    <message>
        <source>The key cannot be read from file descriptor %1: %2. Open it for reading, as in %1&lt; file or %1&lt;&lt;&lt; &quot;$(command)&quot;.</source>
        <extracomment>%1 is the number of a file descriptor; &quot;%1&lt; file&quot; and &quot;%1&lt;&lt;&lt; &quot;$(command)&quot;&quot; are shell redirections, which stay as they are.</extracomment>
        <translation>La clé ne peut pas être lue dans le descripteur de fichier %1 : %2. Ouvrez-le en lecture, comme avec %1&lt; fichier ou %1&lt;&lt;&lt; &quot;$(commande)&quot;.</translation>
    </message>
</context>
<context>
    <name>FilterStreams</name>
    <message>
        <source>standard input</source>
        <translation>entrée standard</translation>
    </message>
    <message>
        <source>The input (%1) cannot be read: %2.</source>
        <translation>L’entrée (%1) ne peut pas être lue : %2.</translation>
    </message>
    <message>
        <source>Standard output cannot be written: %1.</source>
        <translation>La sortie standard ne peut pas être écrite : %1.</translation>
    </message>
    <message>
        <source>The output file %1 cannot be written: %2. It was left as it was.</source>
        <translation>Le fichier de sortie %1 ne peut pas être écrit : %2. Il est resté tel quel.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Enciphers the plain text and puts the result in place of the cipher text. Enter or Ctrl+Enter here, or Ctrl+Enter in the plain text, does the same.</source>
        <translation>Chiffre le texte en clair et met le résultat à la place du texte chiffré. Entrée ou Ctrl+Entrée ici, ou Ctrl+Entrée dans le texte en clair, fait de même.</translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation>Texte en clair</translation>
    </message>
    <message>
        <source>Cipher text</source>
        <translation>Texte chiffré</translation>
    </message>
    <message>
        <source>Deciphers the cipher text and puts the result in place of the plain text. Enter or Ctrl+Enter here, or Ctrl+Enter in the cipher text, does the same.</source>
        <translation>Déchiffre le texte chiffré et met le résultat à la place du texte en clair. Entrée ou Ctrl+Entrée ici, ou Ctrl+Entrée dans le texte chiffré, fait de même.</translation>
    </message>
</context>
<context>
    <name>HelpOpener</name>
    <message>
        <source>&amp;Help</source>
        <extracomment>The letter after &quot;&amp;&quot; is the entry&apos;s access key in the text boxes&apos; context menu: it must differ from the access keys of the boxes&apos; own entries (Undo, Redo, Cut, Copy, Paste) and of the key dialog&apos;s entry and About.</extracomment>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>&amp;About nibblecrypt</source>
        <extracomment>The letter after &quot;&amp;&quot; is the entry&apos;s access key in the text boxes&apos; context menu: it must differ from the access keys of the boxes&apos; own entries (Undo, Redo, Cut, Copy, Paste) and of the key dialog&apos;s entry and Help.</extracomment>
        <translation>À &amp;propos de nibblecrypt</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Your settings file is %1; the system-wide settings are read from %2. Both are read afresh at every command, so an edit takes effect at the next one. A setting that cannot be used is refused with a message that names the file and the line, and neither box is changed.</source>
        <translation>Votre fichier de paramètres est %1&#xa0;; les paramètres pour tout le système sont lus dans %2. Les deux sont relus à chaque commande, si bien qu’une modification prend effet à la suivante. Un paramètre inutilisable est refusé par un message qui indique le fichier et la ligne, et aucune des deux zones n’est modifiée.</translation>
    </message>
    <message>
        <source>nibblecrypt Help</source>
        <translation>Aide de nibblecrypt</translation>
    </message>
    <message>
        <source>Type or paste text into the upper box and press Crypt: the lower box shows the cipher text, two letters from a to p for every byte. Decrypt turns the letters in the lower box back into text in the upper box; white space and line breaks between them, as in wrapped cipher text, are passed over. Each command replaces the whole text of the other box and never changes its own; Ctrl+Z in that box brings back what was replaced. When the decrypted text looks wrong (another key or code page, or changed letters), a notice says so and, where it can, which key or code page would give valid text.</source>
        <extracomment>&quot;Crypt&quot; and &quot;Decrypt&quot; are the captions of the buttons, which stay in English in every language.</extracomment>
        <translation>Saisissez ou collez un texte dans la zone du haut et appuyez sur Crypt&#xa0;: la zone du bas affiche le texte chiffré, deux lettres de a à p pour chaque octet. Decrypt retransforme les lettres de la zone du bas en texte dans la zone du haut&#xa0;; les espaces et sauts de ligne entre elles, comme dans un texte chiffré coupé en lignes, sont ignorés. Chaque commande remplace tout le texte de l’autre zone et ne modifie jamais le sien&#xa0;; Ctrl+Z dans cette zone rétablit ce qui a été remplacé. Quand le texte déchiffré semble faux (autre clé ou autre page de code, lettres modifiées), un avis le signale et indique, si possible, quelle clé ou quelle page de code donnerait un texte valide.</translation>
    </message>
    <message>
        <source>The key dialog (Ctrl+K, or Key and Code Page… in a box&apos;s context menu) sets the key, of one to ten bytes, and the code page that turns text into bytes. A new key is typed twice while it is hidden. The dialog can remember the key in the desktop&apos;s keyring for the next start. Each command uses the first of these keys: the key set in the dialog for this session, the key remembered in the keyring, CipherKey in your settings file, CipherKey in the system-wide settings. The delivered key is the same in every installation, and the first Crypt under it says so: a text stays private only under a key of your own.</source>
        <extracomment>&quot;Key and Code Page…&quot; is the entry of the boxes&apos; context menu that opens the key dialog; &quot;Crypt&quot; is the caption of a button, which stays in English in every language.</extracomment>
        <translation>La boîte de dialogue de la clé (Ctrl+K, ou «&#xa0;Clé et page de code…&#xa0;» dans le menu contextuel d’une zone) définit la clé, d’un à dix octets, et la page de code qui transforme le texte en octets. Une nouvelle clé se saisit deux fois, masquée. La boîte de dialogue peut mémoriser la clé dans le trousseau de clés du bureau pour le prochain démarrage. Chaque commande utilise la première de ces clés&#xa0;: la clé définie dans la boîte de dialogue pour cette session, la clé mémorisée dans le trousseau, CipherKey dans votre fichier de paramètres, CipherKey dans les paramètres pour tout le système. La clé livrée est la même dans chaque installation, et le premier Crypt avec elle le signale&#xa0;: un texte ne reste privé que sous une clé qui vous est propre.</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>The key</source>
        <translation>La clé</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Tab moves between the buttons and the boxes. Enter or Space presses the button that has the focus, and Enter in a box starts a new line. Ctrl+Enter runs Crypt in the upper box and Decrypt in the lower box, and presses the button that has the focus. Ctrl+K opens the key dialog, F1 this help, Escape closes it. Closing the window while the upper box holds text you typed and did not encipher asks first.</source>
        <extracomment>&quot;Crypt&quot; and &quot;Decrypt&quot; are the captions of the buttons, which stay in English in every language.</extracomment>
        <translation>Tab passe d’un bouton ou d’une zone à l’autre. Entrée ou Espace appuie sur le bouton qui a le focus, et Entrée dans une zone commence une nouvelle ligne. Ctrl+Entrée lance Crypt dans la zone du haut et Decrypt dans la zone du bas, et appuie sur le bouton qui a le focus. Ctrl+K ouvre la boîte de dialogue de la clé, F1 cette aide, Échap la ferme. Fermer la fenêtre alors que la zone du haut contient un texte saisi et non chiffré demande d’abord confirmation.</translation>
    </message>
</context>
<context>
    <name>KeyDialog</name>
    <message>
        <source>Key and Code Page</source>
        <translation>Clé et page de code</translation>
    </message>
    <message>
        <source>Code page</source>
        <translation>Page de code</translation>
    </message>
    <message>
        <source>Remember the key on this computer</source>
        <translation>Mémoriser la clé sur cet ordinateur</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Oublier</translation>
    </message>
    <message>
        <source>&amp;Key:</source>
        <translation>&amp;Clé&#xa0;:</translation>
    </message>
    <message>
        <source>Code &amp;page:</source>
        <translation>&amp;Page de code&#xa0;:</translation>
    </message>
    <message>
        <source>Key in use: set for this session</source>
        <translation>Clé utilisée&#xa0;: définie pour cette session</translation>
    </message>
    <message>
        <source>Key in use: remembered in the keyring</source>
        <translation>Clé utilisée&#xa0;: mémorisée dans le trousseau de clés</translation>
    </message>
    <message>
        <source>Key in use: your settings file, %1</source>
        <translation>Clé utilisée&#xa0;: votre fichier de paramètres, %1</translation>
    </message>
    <message>
        <source>Key in use: the delivered default key, which is the same in every installation</source>
        <translation>Clé utilisée&#xa0;: la clé par défaut livrée, qui est la même dans chaque installation</translation>
    </message>
    <message>
        <source>No key can be used now. %1</source>
        <translation>Aucune clé n’est utilisable pour l’instant. %1</translation>
    </message>
    <message>
        <source>%1 of %2 bytes in %3</source>
        <translation>%1 octets sur %2 en %3</translation>
    </message>
    <message>
        <source>The key&apos;s bytes are counted once the code page can serve.</source>
        <translation>Les octets de la clé seront comptés dès que la page de code sera utilisable.</translation>
    </message>
    <message>
        <source>The key is kept until the window closes; the key remembered in the keyring stays there for the next start.</source>
        <translation>La clé est conservée jusqu’à la fermeture de la fenêtre&#xa0;; la clé mémorisée dans le trousseau y reste pour le prochain démarrage.</translation>
    </message>
    <message>
        <source>The key is kept until the window closes.</source>
        <translation>La clé est conservée jusqu’à la fermeture de la fenêtre.</translation>
    </message>
    <message>
        <source>Your settings file %1 holds a key in clear text on line %2: OK removes that line and keeps every other line.</source>
        <translation>Votre fichier de paramètres %1 contient une clé en clair à la ligne %2&#xa0;: OK supprime cette ligne et garde toutes les autres.</translation>
    </message>
    <message>
        <source>The keyring keeps the key for the next start; no file holds it.</source>
        <translation>Le trousseau de clés conserve la clé pour le prochain démarrage&#xa0;; aucun fichier ne la contient.</translation>
    </message>
    <message>
        <source>Hide the key</source>
        <translation>Masquer la clé</translation>
    </message>
    <message>
        <source>Show the key</source>
        <translation>Afficher la clé</translation>
    </message>
    <message>
        <source>&amp;Repeat:</source>
        <translation>&amp;Répéter&#xa0;:</translation>
    </message>
    <message>
        <source>No new key: OK changes the code page alone and keeps the key in use.</source>
        <translation>Pas de nouvelle clé&#xa0;: OK change seulement la page de code et garde la clé utilisée.</translation>
    </message>
    <message>
        <source>Type the key once more: a typo in a key that enciphers locks the text away.</source>
        <translation>Saisissez la clé une seconde fois&#xa0;: une faute de frappe dans une clé qui chiffre rend le texte inaccessible.</translation>
    </message>
    <message>
        <source>Both keys agree.</source>
        <translation>Les deux clés concordent.</translation>
    </message>
    <message>
        <source>The two keys differ.</source>
        <translation>Les deux clés diffèrent.</translation>
    </message>
    <message>
        <source>The settings were changed while this window was open: the code page is now %1. Nothing was applied; check what is shown and press OK again.</source>
        <translation>Les paramètres ont été modifiés pendant que cette fenêtre était ouverte&#xa0;: la page de code est maintenant %1. Rien n’a été appliqué&#xa0;; vérifiez ce qui est affiché et appuyez de nouveau sur OK.</translation>
    </message>
    <message>
        <source>The settings were changed while this window was open. Nothing was applied; check what is shown and press OK again.</source>
        <translation>Les paramètres ont été modifiés pendant que cette fenêtre était ouverte. Rien n’a été appliqué&#xa0;; vérifiez ce qui est affiché et appuyez de nouveau sur OK.</translation>
    </message>
    <message>
        <source>Change the code page to %1?</source>
        <translation>Changer la page de code en %1&#xa0;?</translation>
    </message>
    <message>
        <source>The key in use, from %1, has other bytes under the code page %2 than under %3: texts enciphered with it before would no longer decrypt until the code page is %3 again.</source>
        <translation>La clé utilisée, issue de %1, a d’autres octets avec la page de code %2 qu’avec %3&#xa0;: les textes chiffrés auparavant avec elle ne se déchiffreraient plus tant que la page de code ne serait pas de nouveau %3.</translation>
    </message>
    <message>
        <source>Change the Code Page</source>
        <translation>Changer la page de code</translation>
    </message>
    <message>
        <source>No keyring can keep the key on this computer. %1 The key is then kept until the window closes.</source>
        <translation>Aucun trousseau de clés ne peut conserver la clé sur cet ordinateur. %1 La clé est alors conservée jusqu’à la fermeture de la fenêtre.</translation>
    </message>
    <message>
        <source>The keyring keeps the key for the next start, but your settings file cannot be checked for a key in clear text. %1</source>
        <translation>Le trousseau de clés conserve la clé pour le prochain démarrage, mais votre fichier de paramètres ne peut pas être vérifié pour une clé en clair. %1</translation>
    </message>
    <message>
        <source>Hide the key (%1)</source>
        <translation>Masquer la clé (%1)</translation>
    </message>
    <message>
        <source>Show the key (%1)</source>
        <translation>Afficher la clé (%1)</translation>
    </message>
    <message>
        <source>Nothing was changed. %1</source>
        <translation>Rien n’a été modifié. %1</translation>
    </message>
    <message>
        <source>The key could not be remembered. %1 The key in use and the code page stay as they were. Clear “Remember the key on this computer” to use the key until the window closes.</source>
        <extracomment>&quot;Remember the key on this computer&quot; is the check box of this dialog. %1 says why, in whole sentences.</extracomment>
        <translation>La clé n’a pas pu être mémorisée. %1 La clé utilisée et la page de code restent telles qu’elles étaient. Décochez «&#xa0;Mémoriser la clé sur cet ordinateur&#xa0;» pour utiliser la clé jusqu’à la fermeture de la fenêtre.</translation>
    </message>
    <message>
        <source>The key is remembered in the keyring, but not every step succeeded. %1</source>
        <extracomment>%1 says what failed and what to do, in whole sentences.</extracomment>
        <translation>La clé est mémorisée dans le trousseau de clés, mais toutes les étapes n’ont pas réussi. %1</translation>
    </message>
    <message>
        <source>Crypt and Decrypt then use the key in your settings file, %1. A forgotten key cannot be brought back.</source>
        <extracomment>&quot;Crypt&quot; and &quot;Decrypt&quot; are the captions of the buttons, which stay in English in every language.</extracomment>
        <translation>Crypt et Decrypt utilisent alors la clé de votre fichier de paramètres, %1. Une clé oubliée ne peut pas être récupérée.</translation>
    </message>
    <message>
        <source>Crypt and Decrypt then use the delivered default key, which is the same in every installation. A forgotten key cannot be brought back.</source>
        <extracomment>&quot;Crypt&quot; and &quot;Decrypt&quot; are the captions of the buttons, which stay in English in every language.</extracomment>
        <translation>Crypt et Decrypt utilisent alors la clé par défaut livrée, qui est la même dans chaque installation. Une clé oubliée ne peut pas être récupérée.</translation>
    </message>
    <message>
        <source>Crypt and Decrypt then use no key, until one is set. %1 A forgotten key cannot be brought back.</source>
        <extracomment>&quot;Crypt&quot; and &quot;Decrypt&quot; are the captions of the buttons, which stay in English in every language. %1 says why no key can be used, in whole sentences.</extracomment>
        <translation>Crypt et Decrypt n’utilisent alors aucune clé, jusqu’à ce qu’une clé soit définie. %1 Une clé oubliée ne peut pas être récupérée.</translation>
    </message>
    <message>
        <source>The key could not be remembered. %1 The key in use stays as it was. The code page was not put back, since the settings were changed while the keyring was asked: it is now %2. Clear “Remember the key on this computer” to use the key until the window closes.</source>
        <extracomment>&quot;Remember the key on this computer&quot; is the check box of this dialog. %1 says why, in whole sentences. %2 is the code page the settings give now.</extracomment>
        <translation>La clé n’a pas pu être mémorisée. %1 La clé utilisée reste telle qu’elle était. La page de code n’a pas été rétablie, car les paramètres ont été modifiés pendant que le trousseau de clés était interrogé&#xa0;: elle est maintenant %2. Décochez «&#xa0;Mémoriser la clé sur cet ordinateur&#xa0;» pour utiliser la clé jusqu’à la fermeture de la fenêtre.</translation>
    </message>
    <message>
        <source>The key is remembered in the keyring. Your settings file was changed while the keyring was asked, so no key in clear text was removed from it; check what is shown and press OK again.</source>
        <translation>La clé est mémorisée dans le trousseau de clés. Votre fichier de paramètres a été modifié pendant que le trousseau de clés était interrogé, aucune clé en clair n’en a donc été supprimée&#xa0;; vérifiez ce qui est affiché et appuyez de nouveau sur OK.</translation>
    </message>
    <message>
        <source>The settings were changed while you were asked. Forget the key all the same?</source>
        <translation>Les paramètres ont été modifiés pendant que la question vous était posée. Oublier quand même la clé&#xa0;?</translation>
    </message>
    <message>
        <source>Waiting for the desktop&apos;s keyring…</source>
        <translation>En attente du trousseau de clés du bureau…</translation>
    </message>
    <message>
        <source>Stop Waiting</source>
        <translation>Ne plus attendre</translation>
    </message>
    <message>
        <source>Key in use: asking the desktop&apos;s keyring…</source>
        <translation>Clé utilisée : interrogation du trousseau de clés du bureau…</translation>
    </message>
    <message>
        <source>Whether the desktop&apos;s keyring can keep the key is known once it answers.</source>
        <translation>Le trousseau de clés du bureau dira s’il peut garder la clé dès qu’il répondra.</translation>
    </message>
    <message>
        <source>%1 The key set for this session was ended, and your settings file was not changed.</source>
        <extracomment>%1 says what happened and what to do, in whole sentences.</extracomment>
        <translation>%1 La clé définie pour cette session a été abandonnée, et votre fichier de réglages n’a pas été modifié.</translation>
    </message>
    <message>
        <source>The key is remembered in the keyring, but a key in clear text in your settings file could not be removed. %1 Remove its CipherKey line yourself, if it has one.</source>
        <translation>La clé est mémorisée dans le trousseau, mais une clé en clair dans votre fichier de réglages n’a pas pu être supprimée. %1 Supprimez vous-même sa ligne CipherKey, s’il en a une.</translation>
    </message>
    <message>
        <source>The key remembered in the desktop&apos;s keyring was removed while this window was open. Nothing was applied; check what is shown and press OK again.</source>
        <translation>La clé mémorisée dans le trousseau de clés du bureau a été supprimée pendant que cette fenêtre était ouverte. Rien n’a été appliqué&#xa0;; vérifiez ce qui est affiché et appuyez de nouveau sur OK.</translation>
    </message>
    <message>
        <source>A key was remembered in the desktop&apos;s keyring while this window was open. Nothing was applied; check what is shown and press OK again.</source>
        <translation>Une clé a été mémorisée dans le trousseau de clés du bureau pendant que cette fenêtre était ouverte. Rien n’a été appliqué&#xa0;; vérifiez ce qui est affiché et appuyez de nouveau sur OK.</translation>
    </message>
    <message>
        <source>The key remembered in the desktop&apos;s keyring was replaced while this window was open. Nothing was applied; check what is shown and press OK again.</source>
        <translation>La clé mémorisée dans le trousseau de clés du bureau a été remplacée pendant que cette fenêtre était ouverte. Rien n’a été appliqué&#xa0;; vérifiez ce qui est affiché et appuyez de nouveau sur OK.</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring answers otherwise than when this window showed it. Nothing was applied; check what is shown and press OK again.</source>
        <translation>Le trousseau de clés du bureau ne répond plus comme lorsque cette fenêtre l’a affiché. Rien n’a été appliqué&#xa0;; vérifiez ce qui est affiché et appuyez de nouveau sur OK.</translation>
    </message>
    <message>
        <source>Use the remembered key</source>
        <translation>Utiliser la clé mémorisée</translation>
    </message>
    <message>
        <source>Forget the key set for this session, and stop using the key remembered in the desktop&apos;s keyring? The keyring does not answer now, so that key stays in it.</source>
        <translation>Oublier la clé définie pour cette session et ne plus utiliser la clé mémorisée dans le trousseau de clés du bureau&#xa0;? Le trousseau ne répond pas pour l’instant&#xa0;: cette clé y reste donc.</translation>
    </message>
    <message>
        <source>Stop using the key remembered in the desktop&apos;s keyring? The keyring does not answer now, so the key stays in it.</source>
        <translation>Ne plus utiliser la clé mémorisée dans le trousseau de clés du bureau&#xa0;? Le trousseau ne répond pas pour l’instant&#xa0;: la clé y reste donc.</translation>
    </message>
    <message>
        <source>Forget the key set for this session and the key remembered in the desktop&apos;s keyring?</source>
        <translation>Oublier la clé définie pour cette session et la clé mémorisée dans le trousseau de clés du bureau&#xa0;?</translation>
    </message>
    <message>
        <source>Forget the key remembered in the desktop&apos;s keyring?</source>
        <translation>Oublier la clé mémorisée dans le trousseau de clés du bureau&#xa0;?</translation>
    </message>
    <message>
        <source>Forget the key set for this session?</source>
        <translation>Oublier la clé définie pour cette session&#xa0;?</translation>
    </message>
    <message>
        <source>The remembered key could not be forgotten. %1</source>
        <translation>La clé mémorisée n’a pas pu être oubliée. %1</translation>
    </message>
    <message>
        <source>Forget the key set for this session, and stop looking for the key that was remembered in the desktop&apos;s keyring? That key is no longer there.</source>
        <translation>Oublier la clé définie pour cette session et ne plus chercher la clé qui était mémorisée dans le trousseau de clés du bureau&#xa0;? Cette clé n’y est plus.</translation>
    </message>
    <message>
        <source>Stop looking for the key that was remembered in the desktop&apos;s keyring? It is no longer there.</source>
        <translation>Ne plus chercher la clé qui était mémorisée dans le trousseau de clés du bureau&#xa0;? Elle n’y est plus.</translation>
    </message>
</context>
<context>
    <name>KeyDialogOpener</name>
    <message>
        <source>&amp;Key and Code Page…</source>
        <extracomment>The letter after &quot;&amp;&quot; is the entry&apos;s access key in the text boxes&apos; context menu: it must differ from the access keys of the boxes&apos; own entries (Undo, Redo, Cut, Copy, Paste) and of Help and About in this language.</extracomment>
        <translation>&amp;Clé et page de code…</translation>
    </message>
</context>
<context>
    <name>KeyRules</name>
    <message>
        <source>The setting CipherKey in %1, line %2, is empty. Set it to a key of one to ten bytes.</source>
        <translation>Le paramètre CipherKey dans %1, ligne %2, est vide. Indiquez une clé d’un à dix octets.</translation>
    </message>
    <message>
        <source>The setting CipherKey in %1, line %2, holds a character that the code page %3 cannot hold. Change the key or the code page.</source>
        <translation>Le paramètre CipherKey dans %1, ligne %2, contient un caractère que la page de code %3 ne peut pas représenter. Changez la clé ou la page de code.</translation>
    </message>
    <message>
        <source>The setting CipherKey in %1, line %2, holds a zero character, which would end the key early. Change the key.</source>
        <translation>Le paramètre CipherKey dans %1, ligne %2, contient un caractère nul, qui terminerait la clé trop tôt. Changez la clé.</translation>
    </message>
    <message>
        <source>The setting CipherKey in %1, line %2, holds a line break or another control character, which would not stay as typed. Change the key.</source>
        <translation>Le paramètre CipherKey dans %1, ligne %2, contient un saut de ligne ou un autre caractère de contrôle, qui ne resterait pas tel qu’il a été saisi. Changez la clé.</translation>
    </message>
    <message>
        <source>The setting CipherKey in %1, line %2, is %3 bytes long in the code page %4, but a key has at most %5. Choose a shorter key.</source>
        <translation>Le paramètre CipherKey dans %1, ligne %2, fait %3 octets dans la page de code %4, mais une clé en a au plus %5. Choisissez une clé plus courte.</translation>
    </message>
    <message>
        <source>The key is empty. Type a key of one to ten bytes.</source>
        <translation>La clé est vide. Saisissez une clé d’un à dix octets.</translation>
    </message>
    <message>
        <source>The key holds a character that the code page %1 cannot hold. Change the key or the code page.</source>
        <translation>La clé contient un caractère que la page de code %1 ne peut pas représenter. Changez la clé ou la page de code.</translation>
    </message>
    <message>
        <source>The key holds a zero character, which would end the key early. Change the key.</source>
        <translation>La clé contient un caractère nul, qui la terminerait trop tôt. Changez la clé.</translation>
    </message>
    <message>
        <source>The key holds a line break or another control character, which would not stay as typed. Change the key.</source>
        <translation>La clé contient un saut de ligne ou un autre caractère de contrôle, qui ne resterait pas tel qu’il a été saisi. Changez la clé.</translation>
    </message>
    <message>
        <source>The key is %1 bytes long in the code page %2, but a key has at most %3. Choose a shorter key.</source>
        <translation>La clé fait %1 octets dans la page de code %2, mais une clé en a au plus %3. Choisissez une clé plus courte.</translation>
    </message>
    <message>
        <source>The key remembered in the desktop&apos;s keyring is empty.</source>
        <translation>La clé mémorisée dans le trousseau de clés du bureau est vide.</translation>
    </message>
    <message>
        <source>The key remembered in the desktop&apos;s keyring holds a character that the code page %1 cannot hold.</source>
        <translation>La clé mémorisée dans le trousseau de clés du bureau contient un caractère que la page de code %1 ne peut pas représenter.</translation>
    </message>
    <message>
        <source>The key remembered in the desktop&apos;s keyring holds a zero character, which would end the key early.</source>
        <translation>La clé mémorisée dans le trousseau de clés du bureau contient un caractère nul, qui terminerait la clé trop tôt.</translation>
    </message>
    <message>
        <source>The key remembered in the desktop&apos;s keyring holds a line break or another control character.</source>
        <translation>La clé mémorisée dans le trousseau de clés du bureau contient un saut de ligne ou un autre caractère de contrôle.</translation>
    </message>
    <message>
        <source>The key remembered in the desktop&apos;s keyring is %1 bytes long, but a key has at most %2.</source>
        <translation>La clé mémorisée dans le trousseau de clés du bureau fait %1 octets, mais une clé en a au plus %2.</translation>
    </message>
    <message>
        <source>%1 %2 No other key is used in its place. Open Key and Code Page (Ctrl+K) and press Forget to remove it, or remember another key there.</source>
        <extracomment>&quot;Key and Code Page&quot; and &quot;Forget&quot; name the menu entry and the button of the key dialog. %1 says why the remembered key cannot serve; %2 is a sentence that says where its entry is, as &quot;The entry /org/freedesktop/secrets/collection/login/1 is in the collection “Login”.&quot;</extracomment>
        <translation>%1 %2 Aucune autre clé n’est utilisée à sa place. Ouvrez «&#xa0;Clé et page de code&#xa0;» (Ctrl+K) et appuyez sur «&#xa0;Oublier&#xa0;» pour la supprimer, ou mémorisez-y une autre clé.</translation>
    </message>
    <message>
        <source>%1 %2 No other key is used in its place. Press Forget to remove it, or remember another key here.</source>
        <extracomment>Shown in the key dialog: &quot;Forget&quot; names its button. %1 says why the remembered key cannot serve; %2 is a sentence that says where its entry is, as &quot;The entry /org/freedesktop/secrets/collection/login/1 is in the collection “Login”.&quot;</extracomment>
        <translation>%1 %2 Aucune autre clé n’est utilisée à sa place. Appuyez sur «&#xa0;Oublier&#xa0;» pour la supprimer, ou mémorisez ici une autre clé.</translation>
    </message>
    <message>
        <source>%1 %2 No other key is used in its place. Give a key for this run with --key-fd or --ask-key, or open nibblecrypt&apos;s window and, in its Key and Code Page dialog, press Forget to remove the remembered key or remember another key.</source>
        <extracomment>Shown on the command line: --key-fd and --ask-key are options, never translated; &quot;Key and Code Page&quot; and &quot;Forget&quot; name the window&apos;s dialog and its button. %1 says why the remembered key cannot serve; %2 is a sentence that says where its entry is, as &quot;The entry /org/freedesktop/secrets/collection/login/1 is in the collection “Login”.&quot;</extracomment>
        <translation>%1 %2 Aucune autre clé n’est utilisée à sa place. Donnez une clé pour cette exécution avec --key-fd ou --ask-key, ou ouvrez la fenêtre de nibblecrypt et, dans sa boîte de dialogue «&#xa0;Clé et page de code&#xa0;», appuyez sur «&#xa0;Oublier&#xa0;» pour supprimer la clé mémorisée ou mémorisez-y une autre clé.</translation>
    </message>
    <message>
        <source>File descriptor %1 gave no key: it was empty, or its first line was. Put the key of one to ten bytes on its first line, as in %1&lt; keyfile or %1&lt;&lt;&lt; &quot;$(command)&quot;.</source>
        <extracomment>Shown on the command line. %1 is the number of a file descriptor (--key-fd %1); &quot;%1&lt; keyfile&quot; and &quot;%1&lt;&lt;&lt; &quot;$(command)&quot;&quot; are shell redirections, which stay as they are but for the file&apos;s name.</extracomment>
        <translation>Le descripteur de fichier %1 n’a donné aucune clé : il était vide, ou sa première ligne l’était. Mettez la clé, d’un à dix octets, sur sa première ligne, comme avec %1&lt; fichiercle ou %1&lt;&lt;&lt; &quot;$(commande)&quot;.</translation>
    </message>
    <message>
        <source>The key read from file descriptor %1 holds a character that the code page %2 cannot hold. Change the key, or give a code page that holds it with --code-page.</source>
        <extracomment>Shown on the command line: --code-page is an option. %1 is the number of a file descriptor.</extracomment>
        <translation>La clé lue dans le descripteur de fichier %1 contient un caractère que la page de code %2 ne peut pas représenter. Changez la clé, ou donnez avec --code-page une page de code qui le représente.</translation>
    </message>
    <message>
        <source>The key read from file descriptor %1 holds a zero character, which would end the key early. Change the key.</source>
        <extracomment>%1 is the number of a file descriptor.</extracomment>
        <translation>La clé lue dans le descripteur de fichier %1 contient un caractère nul, qui la terminerait trop tôt. Changez la clé.</translation>
    </message>
    <message>
        <source>The key read from file descriptor %1 holds a line break or another control character, which a key may not hold (a tab is the only one it may). Change the key.</source>
        <extracomment>%1 is the number of a file descriptor.</extracomment>
        <translation>La clé lue dans le descripteur de fichier %1 contient un saut de ligne ou un autre caractère de contrôle, qu’une clé ne peut pas contenir (seule la tabulation est permise). Changez la clé.</translation>
    </message>
    <message>
        <source>The key read from file descriptor %1 is %2 bytes long in the code page %3, but a key has at most %4. Choose a shorter key.</source>
        <extracomment>%1 is the number of a file descriptor.</extracomment>
        <translation>La clé lue dans le descripteur de fichier %1 fait %2 octets dans la page de code %3, mais une clé en a au plus %4. Choisissez une clé plus courte.</translation>
    </message>
</context>
<context>
    <name>KeySource</name>
    <message>
        <source>The remembered key cannot be used. %1 No other key is used in its place. Open Key and Code Page (Ctrl+K) and press Forget to remove them all, or remember a key there anew, which replaces them.</source>
        <extracomment>&quot;Key and Code Page&quot; and &quot;Forget&quot; name the menu entry and the button of the key dialog. %1 says why, in whole sentences.</extracomment>
        <translation>La clé mémorisée ne peut pas être utilisée. %1 Aucune autre clé n’est utilisée à sa place. Ouvrez «&#xa0;Clé et page de code&#xa0;» (Ctrl+K) et appuyez sur «&#xa0;Oublier&#xa0;» pour les supprimer toutes, ou mémorisez-y de nouveau une clé, qui les remplacera toutes.</translation>
    </message>
    <message>
        <source>The remembered key cannot be used. %1 No other key is used in its place. Open Key and Code Page (Ctrl+K) and press Forget to remove it, or remember a key there anew.</source>
        <translation>La clé mémorisée ne peut pas être utilisée. %1 Aucune autre clé n’est utilisée à sa place. Ouvrez «&#xa0;Clé et page de code&#xa0;» (Ctrl+K) et appuyez sur «&#xa0;Oublier&#xa0;» pour la supprimer, ou mémorisez-y de nouveau une clé.</translation>
    </message>
    <message>
        <source>The remembered key cannot be used. %1 No other key is used in its place. Unlock the keyring and try again, set a key for this session in Key and Code Page (Ctrl+K), or press Forget there to remove the remembered key.</source>
        <extracomment>&quot;Key and Code Page&quot; and &quot;Forget&quot; name the menu entry and the button of the key dialog. %1 says why, in whole sentences.</extracomment>
        <translation>La clé mémorisée ne peut pas être utilisée. %1 Aucune autre clé n’est utilisée à sa place. Déverrouillez le trousseau et réessayez, définissez une clé pour cette session dans «&#xa0;Clé et page de code&#xa0;» (Ctrl+K), ou appuyez là sur «&#xa0;Oublier&#xa0;» pour supprimer la clé mémorisée.</translation>
    </message>
    <message>
        <source>A key is remembered in the desktop&apos;s keyring, which cannot be reached now. %1 No other key is used in its place. Start the keyring and try again, set a key for this session in Key and Code Page (Ctrl+K), or press Forget there to stop using the remembered key.</source>
        <extracomment>&quot;Key and Code Page&quot; and &quot;Forget&quot; name the menu entry and the button of the key dialog. %1 says why, in whole sentences.</extracomment>
        <translation>Une clé est mémorisée dans le trousseau de clés du bureau, qui est injoignable pour l’instant. %1 Aucune autre clé n’est utilisée à sa place. Démarrez le trousseau et réessayez, définissez une clé pour cette session dans «&#xa0;Clé et page de code&#xa0;» (Ctrl+K), ou appuyez là sur «&#xa0;Oublier&#xa0;» pour ne plus utiliser la clé mémorisée.</translation>
    </message>
    <message>
        <source>A key is remembered in the desktop&apos;s keyring, which cannot be reached now. %1 No other key is used in its place. Start the keyring and open this window again, set a key for this session here, or press Forget to stop using the remembered key.</source>
        <extracomment>&quot;Forget&quot; names the button of this dialog. %1 says why, in whole sentences.</extracomment>
        <translation>Une clé est mémorisée dans le trousseau de clés du bureau, qui est injoignable pour l’instant. %1 Aucune autre clé n’est utilisée à sa place. Démarrez le trousseau et rouvrez cette fenêtre, définissez ici une clé pour cette session, ou appuyez sur «&#xa0;Oublier&#xa0;» pour ne plus utiliser la clé mémorisée.</translation>
    </message>
    <message>
        <source>The remembered key cannot be used. %1 No other key is used in its place. Press Forget to remove them all, or remember a key anew here, which replaces them.</source>
        <extracomment>&quot;Forget&quot; names the button of this dialog. %1 says why, in whole sentences.</extracomment>
        <translation>La clé mémorisée ne peut pas être utilisée. %1 Aucune autre clé n’est utilisée à sa place. Appuyez sur «&#xa0;Oublier&#xa0;» pour les supprimer toutes, ou mémorisez ici une nouvelle clé, qui les remplace.</translation>
    </message>
    <message>
        <source>The remembered key cannot be used. %1 No other key is used in its place. Press Forget to remove it, or remember a key anew here.</source>
        <translation>La clé mémorisée ne peut pas être utilisée. %1 Aucune autre clé n’est utilisée à sa place. Appuyez sur «&#xa0;Oublier&#xa0;» pour la supprimer, ou mémorisez ici une nouvelle clé.</translation>
    </message>
    <message>
        <source>The remembered key cannot be used. %1 No other key is used in its place. Unlock the keyring and open this window again, set a key for this session here, or press Forget to remove the remembered key.</source>
        <extracomment>&quot;Forget&quot; names the button of this dialog. %1 says why, in whole sentences.</extracomment>
        <translation>La clé mémorisée ne peut pas être utilisée. %1 Aucune autre clé n’est utilisée à sa place. Déverrouillez le trousseau et rouvrez cette fenêtre, définissez ici une clé pour cette session, ou appuyez sur «&#xa0;Oublier&#xa0;» pour supprimer la clé mémorisée.</translation>
    </message>
    <message>
        <source>%1 No other key was used in its place. Set the key again in Key and Code Page (Ctrl+K), or press Forget there to use the key of the settings files.</source>
        <extracomment>&quot;Key and Code Page&quot; and &quot;Forget&quot; name the menu entry and the button of the key dialog. %1 says why, in whole sentences.</extracomment>
        <translation>%1 Aucune autre clé n’a été utilisée à sa place. Définissez de nouveau la clé dans «&#xa0;Clé et page de code&#xa0;» (Ctrl+K), ou appuyez là sur «&#xa0;Oublier&#xa0;» pour utiliser la clé des fichiers de réglages.</translation>
    </message>
    <message>
        <source>%1 No other key is used in its place. Set the key again here, or press Forget to use the key of the settings files.</source>
        <extracomment>&quot;Forget&quot; names the button of this dialog. %1 says why, in whole sentences.</extracomment>
        <translation>%1 Aucune autre clé n’est utilisée à sa place. Définissez ici de nouveau la clé, ou appuyez sur «&#xa0;Oublier&#xa0;» pour utiliser la clé des fichiers de réglages.</translation>
    </message>
    <message>
        <source>No key was read, and nothing was changed. %1 A key may be remembered there, so no other key was used in its place. Try again; if the keyring stays silent, restart it (log out and in again), or press Forget in Key and Code Page (Ctrl+K) to use the key of the settings files.</source>
        <extracomment>&quot;Key and Code Page&quot; and &quot;Forget&quot; name the menu entry and the button of the key dialog. %1 says why, in whole sentences.</extracomment>
        <translation>Aucune clé n’a été lue, et rien n’a été modifié. %1 Une clé peut y être mémorisée, donc aucune autre clé n’a été utilisée à sa place. Réessayez ; si le trousseau reste muet, redémarrez-le (déconnectez-vous puis reconnectez-vous), ou appuyez sur «&#xa0;Oublier&#xa0;» dans «&#xa0;Clé et page de code&#xa0;» (Ctrl+K) pour utiliser la clé des fichiers de réglages.</translation>
    </message>
    <message>
        <source>The key in use is not known. %1 A key may be remembered there, so no other key is used in its place. Open this window again; if the keyring stays silent, restart it (log out and in again), or press Forget to use the key of the settings files.</source>
        <extracomment>&quot;Forget&quot; names the button of this dialog. %1 says why, in whole sentences.</extracomment>
        <translation>La clé utilisée n’est pas connue. %1 Une clé peut y être mémorisée, donc aucune autre clé n’est utilisée à sa place. Rouvrez cette fenêtre ; si le trousseau reste muet, redémarrez-le (déconnectez-vous puis reconnectez-vous), ou appuyez sur «&#xa0;Oublier&#xa0;» pour utiliser la clé des fichiers de réglages.</translation>
    </message>
    <message>
        <source>The wait for the desktop&apos;s keyring was stopped, so no key was read and nothing was changed.</source>
        <translation>L’attente du trousseau de clés du bureau a été interrompue, donc aucune clé n’a été lue et rien n’a été modifié.</translation>
    </message>
    <message>
        <source>The wait for the desktop&apos;s keyring was stopped, so the key in use is not known.</source>
        <translation>L’attente du trousseau de clés du bureau a été interrompue, donc la clé utilisée n’est pas connue.</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring cannot be read now. %1 A key may be remembered there, so no other key is used in its place. Try again; if the error stays, restart the keyring (log out and in again), or set a key for this session in Key and Code Page (Ctrl+K).</source>
        <extracomment>&quot;Key and Code Page&quot; names the menu entry that opens the key dialog. %1 says why, in whole sentences.</extracomment>
        <translation>Le trousseau de clés du bureau ne peut pas être lu pour l’instant. %1 Une clé peut y être mémorisée, donc aucune autre clé n’est utilisée à sa place. Réessayez ; si l’erreur persiste, redémarrez le trousseau (déconnectez-vous puis reconnectez-vous), ou définissez une clé pour cette session dans «&#xa0;Clé et page de code&#xa0;» (Ctrl+K).</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring cannot be read now. %1 A key may be remembered there, so no other key is used in its place. Open this window again; if the error stays, restart the keyring (log out and in again), or set a key for this session here.</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>Le trousseau de clés du bureau ne peut pas être lu pour l’instant. %1 Une clé peut y être mémorisée, donc aucune autre clé n’est utilisée à sa place. Rouvrez cette fenêtre ; si l’erreur persiste, redémarrez le trousseau (déconnectez-vous puis reconnectez-vous), ou définissez ici une clé pour cette session.</translation>
    </message>
    <message>
        <source>A key is remembered in the desktop&apos;s keyring, which cannot be reached now. %1 No other key is used in its place. Start the keyring and run the command again, give a key for this run with --key-fd or --ask-key, or open nibblecrypt&apos;s window and press Forget in its Key and Code Page dialog to stop using the remembered key.</source>
        <extracomment>Shown on the command line: --key-fd and --ask-key are options, never translated; &quot;Key and Code Page&quot; and &quot;Forget&quot; name the window&apos;s dialog and its button. %1 says why, in whole sentences.</extracomment>
        <translation>Une clé est mémorisée dans le trousseau de clés du bureau, qui est injoignable pour l’instant. %1 Aucune autre clé n’est utilisée à sa place. Démarrez le trousseau et relancez la commande, donnez une clé pour cette exécution avec --key-fd ou --ask-key, ou ouvrez la fenêtre de nibblecrypt et appuyez sur «&#xa0;Oublier&#xa0;» dans sa boîte de dialogue «&#xa0;Clé et page de code&#xa0;» pour ne plus utiliser la clé mémorisée.</translation>
    </message>
    <message>
        <source>The remembered key cannot be used. %1 No other key is used in its place. Give a key for this run with --key-fd or --ask-key, or open nibblecrypt&apos;s window and, in its Key and Code Page dialog, press Forget to remove them all or remember a key anew, which replaces them.</source>
        <extracomment>Shown on the command line: --key-fd and --ask-key are options, never translated; &quot;Key and Code Page&quot; and &quot;Forget&quot; name the window&apos;s dialog and its button. %1 says why, in whole sentences.</extracomment>
        <translation>La clé mémorisée ne peut pas être utilisée. %1 Aucune autre clé n’est utilisée à sa place. Donnez une clé pour cette exécution avec --key-fd ou --ask-key, ou ouvrez la fenêtre de nibblecrypt et, dans sa boîte de dialogue «&#xa0;Clé et page de code&#xa0;», appuyez sur «&#xa0;Oublier&#xa0;» pour les supprimer toutes ou mémorisez-y de nouveau une clé, qui les remplacera toutes.</translation>
    </message>
    <message>
        <source>The remembered key cannot be used. %1 No other key is used in its place. Give a key for this run with --key-fd or --ask-key, or open nibblecrypt&apos;s window and, in its Key and Code Page dialog, press Forget to remove it or remember a key anew.</source>
        <translation>La clé mémorisée ne peut pas être utilisée. %1 Aucune autre clé n’est utilisée à sa place. Donnez une clé pour cette exécution avec --key-fd ou --ask-key, ou ouvrez la fenêtre de nibblecrypt et, dans sa boîte de dialogue «&#xa0;Clé et page de code&#xa0;», appuyez sur «&#xa0;Oublier&#xa0;» pour la supprimer ou mémorisez-y une nouvelle clé.</translation>
    </message>
    <message>
        <source>The remembered key cannot be used. %1 No other key is used in its place. Unlock the keyring and run the command again, give a key for this run with --key-fd or --ask-key, or open nibblecrypt&apos;s window and press Forget in its Key and Code Page dialog to remove the remembered key.</source>
        <extracomment>Shown on the command line: --key-fd and --ask-key are options, never translated; &quot;Key and Code Page&quot; and &quot;Forget&quot; name the window&apos;s dialog and its button. %1 says why, in whole sentences.</extracomment>
        <translation>La clé mémorisée ne peut pas être utilisée. %1 Aucune autre clé n’est utilisée à sa place. Déverrouillez le trousseau et relancez la commande, donnez une clé pour cette exécution avec --key-fd ou --ask-key, ou ouvrez la fenêtre de nibblecrypt et appuyez sur «&#xa0;Oublier&#xa0;» dans sa boîte de dialogue «&#xa0;Clé et page de code&#xa0;» pour supprimer la clé mémorisée.</translation>
    </message>
    <message>
        <source>%1 No other key was used in its place. Give a key for this run with --key-fd or --ask-key, or open nibblecrypt&apos;s window and, in its Key and Code Page dialog, set the key again or press Forget to use the key of the settings files.</source>
        <extracomment>Shown on the command line: --key-fd and --ask-key are options, never translated; &quot;Key and Code Page&quot; and &quot;Forget&quot; name the window&apos;s dialog and its button. %1 says why, in whole sentences.</extracomment>
        <translation>%1 Aucune autre clé n’a été utilisée à sa place. Donnez une clé pour cette exécution avec --key-fd ou --ask-key, ou ouvrez la fenêtre de nibblecrypt et, dans sa boîte de dialogue «&#xa0;Clé et page de code&#xa0;», définissez de nouveau la clé ou appuyez sur «&#xa0;Oublier&#xa0;» pour utiliser la clé des fichiers de réglages.</translation>
    </message>
    <message>
        <source>No key was read, and nothing was changed. %1 A key may be remembered there, so no other key was used in its place. Run the command again; if the keyring stays silent, restart it (log out and in again), give a key for this run with --key-fd or --ask-key, or press Forget in the Key and Code Page dialog of nibblecrypt&apos;s window to use the key of the settings files.</source>
        <extracomment>Shown on the command line: --key-fd and --ask-key are options, never translated; &quot;Key and Code Page&quot; and &quot;Forget&quot; name the window&apos;s dialog and its button. %1 says why, in whole sentences.</extracomment>
        <translation>Aucune clé n’a été lue, et rien n’a été modifié. %1 Une clé peut y être mémorisée, donc aucune autre clé n’a été utilisée à sa place. Relancez la commande ; si le trousseau reste muet, redémarrez-le (déconnectez-vous puis reconnectez-vous), donnez une clé pour cette exécution avec --key-fd ou --ask-key, ou appuyez sur «&#xa0;Oublier&#xa0;» dans la boîte de dialogue «&#xa0;Clé et page de code&#xa0;» de la fenêtre de nibblecrypt pour utiliser la clé des fichiers de réglages.</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring cannot be read now. %1 A key may be remembered there, so no other key is used in its place. Run the command again; if the error stays, restart the keyring (log out and in again), or give a key for this run with --key-fd or --ask-key.</source>
        <extracomment>Shown on the command line: --key-fd and --ask-key are options, never translated. %1 says why, in whole sentences.</extracomment>
        <translation>Le trousseau de clés du bureau ne peut pas être lu pour l’instant. %1 Une clé peut y être mémorisée, donc aucune autre clé n’est utilisée à sa place. Relancez la commande ; si l’erreur persiste, redémarrez le trousseau (déconnectez-vous puis reconnectez-vous), ou donnez une clé pour cette exécution avec --key-fd ou --ask-key.</translation>
    </message>
</context>
<context>
    <name>Keyring</name>
    <message>
        <source>The entry %1 is in the unnamed collection %2.</source>
        <translation>L’entrée %1 se trouve dans la collection sans nom %2.</translation>
    </message>
    <message>
        <source>The entry %1 is in the collection “%2”.</source>
        <translation>L’entrée %1 se trouve dans la collection «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring holds an entry for nibblecrypt without a type, which nibblecrypt does not read (only the types “base64” and “plaintext” count). %1</source>
        <translation>Le trousseau de clés du bureau contient une entrée pour nibblecrypt sans type, que nibblecrypt ne lit pas (seuls les types «&#xa0;base64&#xa0;» et «&#xa0;plaintext&#xa0;» comptent). %1</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring holds an entry for nibblecrypt of the type “base64” whose content is not strict base64. %1</source>
        <translation>Le trousseau de clés du bureau contient une entrée pour nibblecrypt de type «&#xa0;base64&#xa0;» dont le contenu n’est pas du base64 strict. %1</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring holds %1 entries for nibblecrypt, and nibblecrypt cannot tell which one is meant. %2</source>
        <translation>Le trousseau de clés du bureau contient %1 entrées pour nibblecrypt, et nibblecrypt ne peut pas savoir laquelle est la bonne. %2</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring keeps the remembered key locked. %1</source>
        <translation>Le trousseau de clés du bureau garde la clé mémorisée verrouillée. %1</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring holds an entry for nibblecrypt that stays locked, so the key would not be the only one there. %1 Unlock it in the desktop&apos;s password manager, or remove it there, and try again.</source>
        <translation>Le trousseau de clés du bureau contient une entrée pour nibblecrypt qui reste verrouillée, si bien que la clé n’y serait pas la seule. %1 Déverrouillez-la dans le gestionnaire de mots de passe du bureau, ou supprimez-la là, puis réessayez.</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring did not give back the key just stored. Try again.</source>
        <translation>Le trousseau de clés du bureau n’a pas rendu la clé qui vient d’être enregistrée. Réessayez.</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring stored the key where nibblecrypt cannot read it back through the Secret Service (as KWallet&apos;s own interface keeps it), so it was removed again. Enable the keyring&apos;s Secret Service interface, and try again.</source>
        <translation>Le trousseau de clés du bureau a enregistré la clé là où nibblecrypt ne peut pas la relire par le Secret Service (comme la conserve l’interface propre de KWallet), elle a donc été supprimée. Activez l’interface Secret Service du trousseau, puis réessayez.</translation>
    </message>
    <message>
        <source>No session bus runs for this login, so no desktop keyring can be reached.</source>
        <translation>Aucun bus de session ne fonctionne pour cette connexion, donc aucun trousseau de clés du bureau n’est joignable.</translation>
    </message>
    <message>
        <source>No keyring service (such as GNOME Keyring or KWallet) runs on this session.</source>
        <translation>Aucun service de trousseau de clés (comme GNOME Keyring ou KWallet) ne fonctionne dans cette session.</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring has no collection to keep a key in. Create one (a keyring named “Login”, for example) in the desktop&apos;s password manager.</source>
        <translation>Le trousseau de clés du bureau n’a aucune collection où garder une clé. Créez-en une (un trousseau nommé «&#xa0;Connexion&#xa0;», par exemple) dans le gestionnaire de mots de passe du bureau.</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring answered with an error.</source>
        <translation>Le trousseau de clés du bureau a répondu par une erreur.</translation>
    </message>
    <message>
        <source>The wait for the desktop&apos;s keyring was stopped.</source>
        <translation>L’attente du trousseau de clés du bureau a été interrompue.</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring did not answer within %1 seconds, which usually means that the keyring daemon hangs or is busy.</source>
        <extracomment>%1 is a number of seconds.</extracomment>
        <translation>Le trousseau de clés du bureau n’a pas répondu en %1 secondes, ce qui signifie le plus souvent que son démon est bloqué ou occupé.</translation>
    </message>
    <message>
        <source>%1 The desktop reported: “%2”.</source>
        <extracomment>%1 is our own account of what is wrong, in whole sentences; %2 is the desktop&apos;s message, untranslated.</extracomment>
        <translation>%1 Le bureau a signalé : «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>%1 and %2 are whole sentences.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The key remembered in the desktop&apos;s keyring is no longer there: it was removed from outside nibblecrypt, or the keyring was started anew without it.</source>
        <translation>La clé mémorisée dans le trousseau de clés du bureau n’y est plus : elle a été supprimée en dehors de nibblecrypt, ou le trousseau a été recréé sans elle.</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring holds an entry for nibblecrypt of the type “%1”, which nibblecrypt does not read (only the types “base64” and “plaintext” count). %2</source>
        <translation>Le trousseau de clés du bureau contient une entrée pour nibblecrypt du type «&#xa0;%1&#xa0;», que nibblecrypt ne lit pas (seuls les types «&#xa0;base64&#xa0;» et «&#xa0;plaintext&#xa0;» comptent). %2</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring did not give the remembered key.</source>
        <translation>Le trousseau de clés du bureau n’a pas donné la clé mémorisée.</translation>
    </message>
    <message>
        <source>%1 Nothing was stored.</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>%1 Rien n’a été enregistré.</translation>
    </message>
    <message>
        <source>The default collection of the desktop&apos;s keyring stays locked. Nothing was stored. Unlock it in the desktop&apos;s password manager, and try again.</source>
        <translation>La collection par défaut du trousseau de clés du bureau reste verrouillée. Rien n’a été enregistré. Déverrouillez-la dans le gestionnaire de mots de passe du bureau, et réessayez.</translation>
    </message>
    <message>
        <source>%1 So the key was not given to the desktop&apos;s keyring, and nothing was stored there.</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>%1 La clé n’a donc pas été confiée au trousseau de clés du bureau, et rien n’y a été enregistré.</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring took the key, but then did not answer when nibblecrypt checked it. %1 The key counts as remembered; if a command refuses it, remember it again.</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>Le trousseau de clés du bureau a accepté la clé, puis n’a pas répondu quand nibblecrypt l’a vérifiée. %1 La clé compte comme mémorisée ; si une commande la refuse, mémorisez-la de nouveau.</translation>
    </message>
    <message>
        <source>The key may have been remembered: the desktop&apos;s keyring did not confirm the write, and could not be read afterwards to tell. %1 %2 Crypt and Decrypt use the remembered key if the keyring holds it, and refuse if it does not; open this window again later to see which.</source>
        <extracomment>%1 says why the write got no answer or failed, %2 why the check did, in whole sentences.</extracomment>
        <translation>La clé a peut-être été mémorisée : le trousseau de clés du bureau n’a pas confirmé l’écriture, et n’a pas pu être lu ensuite pour le savoir. %1 %2 Crypt et Decrypt utilisent la clé mémorisée si le trousseau la contient, et refusent sinon ; rouvrez cette fenêtre plus tard pour savoir ce qu’il en est.</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring did not remove the older entry for nibblecrypt. %1 Forget the key and remember it again.</source>
        <extracomment>%1 says why and, where it is known, where the entry is, in whole sentences.</extracomment>
        <translation>Le trousseau de clés du bureau n’a pas supprimé l’ancienne entrée pour nibblecrypt. %1 Oubliez la clé et mémorisez-la de nouveau.</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring did not store the key. %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>Le trousseau de clés du bureau n’a pas enregistré la clé. %1</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring stored the key where nibblecrypt cannot read it back through the Secret Service (as KWallet&apos;s own interface keeps it), and did not remove it again. %1 Remove the entry “%2” of “%3” in the desktop&apos;s password manager, and enable the keyring&apos;s Secret Service interface.</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>Le trousseau de clés du bureau a enregistré la clé là où nibblecrypt ne peut pas la relire par le Secret Service (comme la garde l’interface propre de KWallet), et ne l’a pas supprimée. %1 Supprimez l’entrée «&#xa0;%2&#xa0;» de «&#xa0;%3&#xa0;» dans le gestionnaire de mots de passe du bureau, et activez l’interface Secret Service du trousseau.</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring stored the key where nibblecrypt cannot read it back through the Secret Service, and did not answer when asked to remove it again. %1 Look for the entry “%2” of “%3” in the desktop&apos;s password manager, and remove it there.</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>Le trousseau de clés du bureau a enregistré la clé là où nibblecrypt ne peut pas la relire par le Secret Service, et n’a pas répondu quand il lui a été demandé de la supprimer. %1 Cherchez l’entrée «&#xa0;%2&#xa0;» de «&#xa0;%3&#xa0;» dans le gestionnaire de mots de passe du bureau, et supprimez-la là.</translation>
    </message>
    <message>
        <source>The key may have been remembered: it was given to the desktop&apos;s keyring, which did not confirm it. %1 Crypt and Decrypt use the remembered key if the keyring holds it, and refuse if it does not; open this window again later to see which.</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>La clé a peut-être été mémorisée : elle a été confiée au trousseau de clés du bureau, qui ne l’a pas confirmée. %1 Crypt et Decrypt utilisent la clé mémorisée si le trousseau la contient, et refusent sinon ; rouvrez cette fenêtre plus tard pour savoir ce qu’il en est.</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring keeps an entry for nibblecrypt that stays locked. %1 Nothing was forgotten. Unlock it in the desktop&apos;s password manager, and try again.</source>
        <translation>Le trousseau de clés du bureau garde une entrée pour nibblecrypt qui reste verrouillée. %1 Rien n’a été oublié. Déverrouillez-la dans le gestionnaire de mots de passe du bureau, et réessayez.</translation>
    </message>
    <message>
        <source>%1 %2 Nothing was forgotten.</source>
        <extracomment>%1 and %2 are whole sentences.</extracomment>
        <translation>%1 %2 Rien n’a été oublié.</translation>
    </message>
    <message>
        <source>%1 So a key remembered there stays there, and is used again once the keyring runs. Until then, Crypt and Decrypt use the key of the other sources.</source>
        <extracomment>&quot;Crypt&quot; and &quot;Decrypt&quot; are the captions of the buttons, which stay in English in every language. %1 says why, in whole sentences.</extracomment>
        <translation>%1 Une clé mémorisée là y reste donc, et est de nouveau utilisée dès que le trousseau fonctionne. D’ici là, Crypt et Decrypt utilisent la clé des autres sources.</translation>
    </message>
    <message>
        <source>%1 Nothing was forgotten.</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>%1 Rien n’a été oublié.</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring did not remove the entry for nibblecrypt. %1 Nothing was forgotten.</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>Le trousseau de clés du bureau n’a pas supprimé l’entrée pour nibblecrypt. %1 Rien n’a été oublié.</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring removed the key nibblecrypt stored, but not every other entry for nibblecrypt. %1 The record that a key is remembered stays. Press Forget again.</source>
        <extracomment>%1 says why and, where it is known, where the entry is, in whole sentences.</extracomment>
        <translation>Le trousseau de clés du bureau a supprimé la clé enregistrée par nibblecrypt, mais pas toutes les autres entrées pour nibblecrypt. %1 L’enregistrement indiquant qu’une clé est mémorisée reste. Appuyez de nouveau sur «&#xa0;Oublier&#xa0;».</translation>
    </message>
    <message>
        <source>The remembered key was removed from the desktop&apos;s keyring. %1 Until that record can be removed, Crypt and Decrypt refuse rather than use another key: make its folder writable and press Forget again.</source>
        <extracomment>&quot;Crypt&quot; and &quot;Decrypt&quot; are the captions of the buttons, which stay in English in every language. %1 says why, in whole sentences.</extracomment>
        <translation>La clé mémorisée a été supprimée du trousseau de clés du bureau. %1 Tant que cet enregistrement ne peut pas être supprimé, Crypt et Decrypt refusent plutôt que d’utiliser une autre clé : rendez son dossier accessible en écriture et appuyez de nouveau sur «&#xa0;Oublier&#xa0;».</translation>
    </message>
    <message>
        <source>%1 The remembered key may have been removed from the desktop&apos;s keyring, or may still be there; the record that a key is remembered stays. Press Forget again once the keyring answers.</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>%1 La clé mémorisée a peut-être été supprimée du trousseau de clés du bureau, ou y est encore ; l’enregistrement indiquant qu’une clé est mémorisée reste. Appuyez de nouveau sur «&#xa0;Oublier&#xa0;» dès que le trousseau répond.</translation>
    </message>
</context>
<context>
    <name>KeyringRecord</name>
    <message>
        <source>The record in %1 of whether a key is remembered cannot be read (%2).</source>
        <translation>L’enregistrement dans %1 indiquant si une clé est mémorisée ne peut pas être lu (%2).</translation>
    </message>
    <message>
        <source>The record in %1 that a key is remembered could not be written (%2).</source>
        <translation>L’enregistrement dans %1 indiquant qu’une clé est mémorisée n’a pas pu être écrit (%2).</translation>
    </message>
    <message>
        <source>The record in %1 that a key is remembered could not be removed (%2).</source>
        <translation>L’enregistrement dans %1 indiquant qu’une clé est mémorisée n’a pas pu être supprimé (%2).</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which does not exist, so the record of whether a key is remembered cannot be read. Make the link point where it belongs again, or remove it.</source>
        <translation>%1 est un lien vers %2, qui n’existe pas&#xa0;: l’enregistrement indiquant si une clé est mémorisée ne peut donc pas être lu. Faites de nouveau pointer le lien là où il doit pointer, ou supprimez-le.</translation>
    </message>
    <message>
        <source>%1 is a link that leads round in a loop of links to no file or folder, so the record of whether a key is remembered cannot be read or changed. Make the link point where it belongs again, or remove it.</source>
        <translation>%1 est un lien qui tourne en boucle de lien en lien sans mener à aucun fichier ni dossier&#xa0;: l’enregistrement indiquant si une clé est mémorisée ne peut donc être ni lu ni modifié. Faites de nouveau pointer le lien là où il doit pointer, ou supprimez-le.</translation>
    </message>
</context>
<context>
    <name>SettingsChain</name>
    <message>
        <source>The settings file %1 cannot be read (%2). Check that it is a file you may read.</source>
        <translation>Le fichier de paramètres %1 ne peut pas être lu (%2). Vérifiez que c’est un fichier que vous avez le droit de lire.</translation>
    </message>
    <message>
        <source>The folder %1 is a link to %2, which does not exist, so the settings there cannot be read. Make the link point to your settings folder again, or remove it.</source>
        <translation>Le dossier %1 est un lien vers %2, qui n’existe pas&#xa0;; les paramètres qui s’y trouvent ne peuvent donc pas être lus. Faites de nouveau pointer le lien vers votre dossier de paramètres, ou supprimez-le.</translation>
    </message>
    <message>
        <source>A part of the path %1 is a file where a folder belongs, so the settings there cannot be read. Move that file away.</source>
        <translation>Une partie du chemin %1 est un fichier là où devrait se trouver un dossier&#xa0;; les paramètres qui s’y trouvent ne peuvent donc pas être lus. Déplacez ce fichier ailleurs.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be looked into (%2), so the settings in it cannot be checked. Make it readable for yourself (chmod u+rx), or move it away.</source>
        <translation>Le dossier %1 ne peut pas être parcouru (%2)&#xa0;; les paramètres qu’il contient ne peuvent donc pas être vérifiés. Rendez-le lisible pour vous (chmod u+rx), ou déplacez-le ailleurs.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read (%2), so the settings in it cannot be checked. Make it readable for yourself (chmod u+rx), or move it away.</source>
        <translation>Le dossier %1 ne peut pas être lu (%2)&#xa0;; les paramètres qu’il contient ne peuvent donc pas être vérifiés. Rendez-le lisible pour vous (chmod u+rx), ou déplacez-le ailleurs.</translation>
    </message>
    <message>
        <source>The settings file %1 is a link to %2, which does not exist. Remove the link, or make it point to your settings file.</source>
        <translation>Le fichier de paramètres %1 est un lien vers %2, qui n’existe pas. Supprimez le lien, ou faites-le pointer vers votre fichier de paramètres.</translation>
    </message>
    <message>
        <source>%1 is a folder, but the settings must be a file of that name. Move the folder away.</source>
        <translation>%1 est un dossier, mais les paramètres doivent être un fichier de ce nom. Déplacez le dossier ailleurs.</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than %2 KB, which no settings file of nibblecrypt needs. Remove what does not belong in it.</source>
        <translation>Le fichier de paramètres %1 dépasse %2 Ko, ce dont aucun fichier de paramètres de nibblecrypt n’a besoin. Supprimez ce qui n’a rien à y faire.</translation>
    </message>
    <message>
        <source>The settings file %1 is being changed: it changed again each time it was read during a second. Try again once the program that writes it has finished.</source>
        <translation>Le fichier de paramètres %1 est en cours de modification&#xa0;: il a encore changé à chaque lecture pendant une seconde. Réessayez quand le programme qui l’écrit aura terminé.</translation>
    </message>
    <message>
        <source>%1 is a named pipe, but the settings must be a regular file of that name. Move it away.</source>
        <translation>%1 est un tube nommé, mais les paramètres doivent être un fichier ordinaire de ce nom. Déplacez-le ailleurs.</translation>
    </message>
    <message>
        <source>%1 is a socket, but the settings must be a regular file of that name. Move it away.</source>
        <translation>%1 est un socket, mais les paramètres doivent être un fichier ordinaire de ce nom. Déplacez-le ailleurs.</translation>
    </message>
    <message>
        <source>%1 is a device, but the settings must be a regular file of that name. Move it away.</source>
        <translation>%1 est un périphérique, mais les paramètres doivent être un fichier ordinaire de ce nom. Déplacez-le ailleurs.</translation>
    </message>
    <message>
        <source>%1 is not a regular file, but the settings must be a regular file of that name. Move it away.</source>
        <translation>%1 n’est pas un fichier ordinaire, mais les paramètres doivent être un fichier ordinaire de ce nom. Déplacez-le ailleurs.</translation>
    </message>
    <message>
        <source>%1 is a file, but the settings belong in a folder of that name. Move it away.</source>
        <translation>%1 est un fichier, mais les paramètres doivent se trouver dans un dossier de ce nom. Déplacez-le ailleurs.</translation>
    </message>
    <message>
        <source>%1 is a named pipe, but the settings belong in a folder of that name. Move it away.</source>
        <translation>%1 est un tube nommé, mais les paramètres doivent se trouver dans un dossier de ce nom. Déplacez-le ailleurs.</translation>
    </message>
    <message>
        <source>%1 is a socket, but the settings belong in a folder of that name. Move it away.</source>
        <translation>%1 est un socket, mais les paramètres doivent se trouver dans un dossier de ce nom. Déplacez-le ailleurs.</translation>
    </message>
    <message>
        <source>%1 is a device, but the settings belong in a folder of that name. Move it away.</source>
        <translation>%1 est un périphérique, mais les paramètres doivent se trouver dans un dossier de ce nom. Déplacez-le ailleurs.</translation>
    </message>
    <message>
        <source>%1 is not a regular file, but the settings belong in a folder of that name. Move it away.</source>
        <translation>%1 n’est pas un fichier ordinaire, mais les paramètres doivent se trouver dans un dossier de ce nom. Déplacez-le ailleurs.</translation>
    </message>
    <message>
        <source>%1 is a link that leads round in a loop of links to no file or folder, so the settings there cannot be read. Make the link point to your settings, or remove it.</source>
        <translation>%1 est un lien qui tourne en boucle de lien en lien sans mener à aucun fichier ni dossier&#xa0;; les paramètres qui s’y trouvent ne peuvent donc pas être lus. Faites pointer le lien vers vos paramètres, ou supprimez-le.</translation>
    </message>
</context>
<context>
    <name>SettingsFormat</name>
    <message>
        <source>The settings file %1 holds the control character U+%2 on line %3, which other readers drop or take as a line break. Remove it.</source>
        <translation>Le fichier de paramètres %1 contient à la ligne %3 le caractère de contrôle U+%2, que d’autres programmes ignorent ou lisent comme un saut de ligne. Supprimez-le.</translation>
    </message>
    <message>
        <source>The settings file %1 is not a valid settings file: line %2 is neither a setting (Name=value), a [group], a comment (starting with ; or #) nor blank. Correct or remove that line.</source>
        <translation>Le fichier de paramètres %1 n’est pas un fichier de paramètres valide&#xa0;: la ligne %2 n’est ni un paramètre (Nom=valeur), ni un [groupe], ni un commentaire (commençant par ; ou #), ni une ligne vide. Corrigez ou supprimez cette ligne.</translation>
    </message>
    <message>
        <source>The settings file %1 holds a comment on line %2 with a double quote left open or a backslash at its end, which other readers take as joining the next line to it. Start the comment with ; instead of #.</source>
        <translation>Le fichier de paramètres %1 contient à la ligne %2 un commentaire avec un guillemet double resté ouvert ou une barre oblique inverse à la fin, que d’autres programmes comprennent comme un raccord avec la ligne suivante. Commencez le commentaire par ; au lieu de #.</translation>
    </message>
    <message>
        <source>The settings file %1 is not a text file in UTF-8 (line %2). Correct it in a text editor, or remove it.</source>
        <translation>Le fichier de paramètres %1 n’est pas un fichier texte en UTF-8 (ligne %2). Corrigez-le dans un éditeur de texte, ou supprimez-le.</translation>
    </message>
    <message>
        <source>The settings file %1 holds “%2” on line %3, which is not read: write it as %4, at the top of the file or under [General].</source>
        <translation>Le fichier de paramètres %1 contient «&#xa0;%2&#xa0;» à la ligne %3, qui n’est pas lu&#xa0;: écrivez-le sous la forme %4, en tête du fichier ou sous [General].</translation>
    </message>
    <message>
        <source>The setting %1 is written twice in %2, on lines %3 and %4. Keep only one of them.</source>
        <translation>Le paramètre %1 figure deux fois dans %2, aux lignes %3 et %4. N’en gardez qu’une.</translation>
    </message>
    <message>
        <source>The settings file %1 holds the character %2 on line %3, at character %4, in the name of the setting %5; it looks like a space but is not an ordinary one. Remove it: write it as %5.</source>
        <translation>Le fichier de paramètres %1 contient le caractère %2 à la ligne %3, au caractère %4, dans le nom du paramètre %5&#xa0;; il ressemble à une espace mais n’en est pas une ordinaire. Supprimez-le&#xa0;: écrivez le nom %5.</translation>
    </message>
    <message>
        <source>The settings file %1 holds the invisible character %2 on line %3, at character %4, in the name of the setting %5. Remove it: write it as %5.</source>
        <translation>Le fichier de paramètres %1 contient le caractère invisible %2 à la ligne %3, au caractère %4, dans le nom du paramètre %5. Supprimez-le&#xa0;: écrivez le nom %5.</translation>
    </message>
    <message>
        <source>The settings file %1 holds the character %2 on line %3, at character %4, in the value of %5; it looks like a space or like nothing, but is not an ordinary space, and would become part of the value unseen. Write an ordinary space there, or remove it.</source>
        <translation>Le fichier de paramètres %1 contient le caractère %2 à la ligne %3, au caractère %4, dans la valeur de %5&#xa0;; il ressemble à une espace ou à rien du tout, mais ce n’est pas une espace ordinaire, et il ferait partie de la valeur sans qu’on le voie. Écrivez-y une espace ordinaire, ou supprimez-le.</translation>
    </message>
    <message>
        <source>The settings file %1 holds the invisible character %2 on line %3, at character %4, in the value of %5. It would become part of the value unseen, or change how the rest is shown. Remove it.</source>
        <translation>Le fichier de paramètres %1 contient le caractère invisible %2 à la ligne %3, au caractère %4, dans la valeur de %5. Il ferait partie de la valeur sans qu’on le voie, ou changerait l’affichage du reste. Supprimez-le.</translation>
    </message>
    <message>
        <source>The settings file %1 holds the invisible joiner %2 on line %3, at character %4, at an end of the value of %5, where it joins nothing and cannot be seen. Remove it; between two letters inside the value it may stay.</source>
        <translation>Le fichier de paramètres %1 contient le caractère de liaison invisible %2 à la ligne %3, au caractère %4, à une extrémité de la valeur de %5, où il ne lie rien et ne se voit pas. Supprimez-le&#xa0;; entre deux lettres à l’intérieur de la valeur, il peut rester.</translation>
    </message>
    <message>
        <source>The setting %1 in %2, line %3, opens a double quote that the line does not close. End the value with a double quote, for example %1=&quot;a b&quot;.</source>
        <translation>Le paramètre %1 dans %2, ligne %3, ouvre un guillemet droit que la ligne ne ferme pas. Terminez la valeur par un guillemet droit, par exemple %1=&quot;a b&quot;.</translation>
    </message>
    <message>
        <source>The setting %1 in %2, line %3, holds a backslash that is followed by neither &quot; nor \. Inside double quotes write \&quot; for a quote and \\ for a backslash; other readers would take any other escape differently.</source>
        <translation>Le paramètre %1 dans %2, ligne %3, contient une barre oblique inverse suivie ni de &quot; ni de \. Entre guillemets droits, écrivez \&quot; pour un guillemet et \\ pour une barre oblique inverse&#xa0;; d’autres programmes liraient tout autre échappement différemment.</translation>
    </message>
    <message>
        <source>The setting %1 in %2, line %3, holds text after its closing double quote. Put the whole value inside the quotes, for example %1=&quot;a b&quot;.</source>
        <translation>Le paramètre %1 dans %2, ligne %3, contient du texte après son guillemet droit fermant. Mettez toute la valeur entre les guillemets, par exemple %1=&quot;a b&quot;.</translation>
    </message>
    <message>
        <source>The setting %1 in %2, line %3, holds a comma, which the settings file reads as a list. Put the value in double quotes, for example %1=&quot;a,b&quot;.</source>
        <translation>Le paramètre %1 dans %2, ligne %3, contient une virgule, que le fichier de paramètres lit comme une liste. Mettez la valeur entre guillemets droits, par exemple %1=&quot;a,b&quot;.</translation>
    </message>
    <message>
        <source>The setting %1 in %2, line %3, holds a semicolon, which other readers take as the start of a comment. Put the value in double quotes, for example %1=&quot;a;b&quot;.</source>
        <translation>Le paramètre %1 dans %2, ligne %3, contient un point-virgule, que d’autres programmes lisent comme le début d’un commentaire. Mettez la valeur entre guillemets droits, par exemple %1=&quot;a;b&quot;.</translation>
    </message>
    <message>
        <source>The setting %1 in %2, line %3, holds a double quote inside its value. Put the whole value in double quotes and write a quote inside them as \&quot;, for example %1=&quot;a\&quot;b&quot;.</source>
        <translation>Le paramètre %1 dans %2, ligne %3, contient un guillemet droit dans sa valeur. Mettez toute la valeur entre guillemets droits et écrivez un guillemet à l’intérieur sous la forme \&quot;, par exemple %1=&quot;a\&quot;b&quot;.</translation>
    </message>
    <message>
        <source>The setting %1 in %2, line %3, holds a backslash, which the settings file reads as the start of an escape. Put the value in double quotes and write the backslash twice, for example %1=&quot;a\\b&quot;.</source>
        <translation>Le paramètre %1 dans %2, ligne %3, contient une barre oblique inverse, que le fichier de paramètres lit comme le début d’un échappement. Mettez la valeur entre guillemets droits et doublez la barre oblique inverse, par exemple %1=&quot;a\\b&quot;.</translation>
    </message>
    <message>
        <source>The setting %1 in %2, line %3, starts with @, which the settings file reads as a typed value, not plain text. Choose a value that does not start with @.</source>
        <translation>Le paramètre %1 dans %2, ligne %3, commence par @, que le fichier de paramètres lit comme une valeur typée et non comme du texte simple. Choisissez une valeur qui ne commence pas par @.</translation>
    </message>
    <message>
        <source>The setting %1 in %2, line %3, ends in a backslash, which other readers take as joining the next line to it. Put the value in double quotes and write the backslash twice.</source>
        <translation>Le paramètre %1 dans %2, ligne %3, se termine par une barre oblique inverse, que d’autres programmes lisent comme joignant la ligne suivante à celle-ci. Mettez la valeur entre guillemets droits et doublez la barre oblique inverse.</translation>
    </message>
    <message>
        <source>The settings file %1 holds a carriage return (U+000D) on line %2, at character %3, that ends no line: the file&apos;s other lines end with a line feed. Some programs show what follows it as part of that line and others as a line of its own. Remove it, or end the line there as the others end.</source>
        <translation>Le fichier de paramètres %1 contient un retour chariot (U+000D) à la ligne %2, au caractère %3, qui ne termine aucune ligne&#xa0;: les autres lignes du fichier se terminent par un saut de ligne. Certains programmes affichent ce qui le suit comme une partie de cette ligne, d’autres comme une ligne à part. Supprimez-le, ou terminez la ligne à cet endroit comme les autres.</translation>
    </message>
    <message>
        <source>The settings file %1 holds “%2” on line %3, which looks like %4 but is written with characters from outside the Latin alphabet (%5), so it is not read: write it as %4 in Latin letters, at the top of the file or under [General].</source>
        <translation>Le fichier de paramètres %1 contient «&#xa0;%2&#xa0;» à la ligne %3, qui ressemble à %4 mais est écrit avec des caractères hors de l’alphabet latin (%5), si bien qu’il n’est pas lu&#xa0;: écrivez-le %4 en lettres latines, en tête du fichier ou sous [General].</translation>
    </message>
    <message>
        <source>The settings file %1 holds the variation selector %2 on line %3, at character %4, in the value of %5, after a character that it does not change: it shows nothing there and would become part of the value unseen. Remove it; after an emoji or an ideograph it may stay.</source>
        <translation>Le fichier de paramètres %1 contient le sélecteur de variante %2 à la ligne %3, au caractère %4, dans la valeur de %5, après un caractère qu’il ne modifie pas&#xa0;: il n’y affiche rien et ferait partie de la valeur sans qu’on le voie. Supprimez-le&#xa0;; après un emoji ou un idéogramme, il peut rester.</translation>
    </message>
    <message>
        <source>The settings file %1 holds the blank braille pattern %2 on line %3, at character %4, at an end of the value of %5, where it looks like a space or like nothing and would become part of the value unseen. Remove it; inside the value it may stay.</source>
        <translation>Le fichier de paramètres %1 contient le motif braille vide %2 à la ligne %3, au caractère %4, à une extrémité de la valeur de %5, où il ressemble à une espace ou à rien du tout et ferait partie de la valeur sans qu’on le voie. Supprimez-le&#xa0;; à l’intérieur de la valeur, il peut rester.</translation>
    </message>
    <message>
        <source>The settings file %1 holds the invisible character U+FEFF (a zero-width no-break space, or byte-order mark) on line %2, at character %3, where other readers drop it or take it as part of a name: only one byte-order mark, at the very start of the file, may stand. Remove it.</source>
        <translation>Le fichier de paramètres %1 contient le caractère invisible U+FEFF (espace insécable sans chasse, ou indicateur d’ordre des octets) à la ligne %2, au caractère %3, où d’autres programmes l’ignorent ou le lisent comme une partie d’un nom&#xa0;: seul un indicateur d’ordre des octets, tout au début du fichier, peut figurer. Supprimez-le.</translation>
    </message>
    <message>
        <source>The settings file %1 holds a carriage return (U+000D) on line %2, at character %3, that ends no line: the file&apos;s other lines end with CR LF (a carriage return and a line feed). Some programs show what follows it as part of that line and others as a line of its own. Remove it, or end the line there as the others end.</source>
        <translation>Le fichier de paramètres %1 contient un retour chariot (U+000D) à la ligne %2, au caractère %3, qui ne termine aucune ligne&#xa0;: les autres lignes du fichier se terminent par CR LF (un retour chariot et un saut de ligne). Certains programmes affichent ce qui le suit comme une partie de cette ligne, d’autres comme une ligne à part. Supprimez-le, ou terminez la ligne à cet endroit comme les autres.</translation>
    </message>
    <message>
        <source>The settings file %1 holds “%2” on line %3: a name written with % escapes, which hide what it says. Other programs read it as the setting %4, so write it plainly as %4.</source>
        <translation>Le fichier de paramètres %1 contient «&#xa0;%2&#xa0;» à la ligne %3&#xa0;: un nom écrit avec des séquences d’échappement en %, qui cachent ce qu’il dit. D’autres programmes le lisent comme le paramètre %4&#xa0;; écrivez-le donc simplement %4.</translation>
    </message>
</context>
<context>
    <name>SettingsWriter</name>
    <message>
        <source>The folder %1 cannot be made (%2).</source>
        <translation>Le dossier %1 ne peut pas être créé (%2).</translation>
    </message>
    <message>
        <source>The setting %1 cannot be written to %2: its value holds a line break or another control character, or starts with @.</source>
        <translation>Le paramètre %1 ne peut pas être écrit dans %2&#xa0;: sa valeur contient un saut de ligne ou un autre caractère de contrôle, ou commence par @.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be written (%2); it was left as it was.</source>
        <translation>Le fichier de paramètres %1 n’a pas pu être écrit (%2)&#xa0;; il est resté tel qu’il était.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be written: the folder %2 cannot be used. Check that folder; the file was left as it was.</source>
        <translation>Le fichier de paramètres %1 n’a pas pu être écrit&#xa0;: le dossier %2 est inutilisable. Vérifiez ce dossier&#xa0;; le fichier est resté tel quel.</translation>
    </message>
    <message>
        <source>%1 was not changed, so that nothing in it is lost. %2</source>
        <translation>%1 n’a pas été modifié, afin que rien de son contenu ne se perde. %2</translation>
    </message>
</context>
<context>
    <name>TextConversion</name>
    <message>
        <source>“%1” is not a code page known here. Use UTF-8, or a name such as windows-1252 or ISO-8859-15.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une page de code connue ici. Utilisez UTF-8, ou un nom comme windows-1252 ou ISO-8859-15.</translation>
    </message>
    <message>
        <source>The code page “%1” does not write the letters a to p as single ASCII bytes, so cipher text cannot pass through it. Use UTF-8, or a code page such as windows-1252.</source>
        <translation>La page de code «&#xa0;%1&#xa0;» n’écrit pas les lettres de a à p comme des octets ASCII simples&#xa0;; le texte chiffré ne peut donc pas passer par elle. Utilisez UTF-8, ou une page de code comme windows-1252.</translation>
    </message>
    <message>
        <source>The text holds the character %1, which the code page %2 cannot hold. Nothing was changed. Remove the character, or set CodePage to a code page that holds it, such as UTF-8.</source>
        <translation>Le texte contient le caractère %1, que la page de code %2 ne peut pas représenter. Rien n’a été modifié. Supprimez ce caractère, ou donnez à CodePage une page de code qui le contient, comme UTF-8.</translation>
    </message>
    <message>
        <source>The text cannot be written exactly in the code page %1. Nothing was changed.</source>
        <translation>Le texte ne peut pas être écrit exactement dans la page de code %1. Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>The text holds the character %1, which the code page %2 writes with a zero byte, and a zero byte ends the decrypted text. Nothing was changed. Remove the character, or set CodePage to a code page without zero bytes in its characters, such as UTF-8.</source>
        <translation>Le texte contient le caractère %1, que la page de codes %2 écrit avec un octet nul, et un octet nul termine le texte déchiffré. Rien n’a été modifié. Supprimez le caractère, ou réglez CodePage sur une page de codes sans octets nuls dans ses caractères, par exemple UTF-8.</translation>
    </message>
    <message>
        <source>“%1” (%2)</source>
        <extracomment>A character (%1) and its code point (%2), as in: the character “Ω” (U+03A9).</extracomment>
        <translation>«&#xa0;%1&#xa0;» (%2)</translation>
    </message>
</context>
</TS>
