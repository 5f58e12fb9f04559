<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About nibblecrypt</source>
        <translation>Acerca de nibblecrypt</translation>
    </message>
    <message>
        <source>Version %1

Enciphers text into the letters a to p and back.

Free software under the MIT licence.
Maintained by %2.
Running on Qt %3.

Your settings file: %4
System-wide settings: %5</source>
        <translation>Versión %1

Cifra texto en las letras de la a a la p, y a la inversa.

Software libre bajo la licencia MIT.
Mantenido por %2.
Funciona con Qt %3.

Su archivo de configuración: %4
Configuración de todo el sistema: %5</translation>
    </message>
</context>
<context>
    <name>BusyFeedback</name>
    <message>
        <source>Waiting for the desktop&apos;s keyring…</source>
        <translation>Esperando al depósito de claves del escritorio…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stop waiting (Esc)</source>
        <translation>Dejar de esperar (Esc)</translation>
    </message>
</context>
<context>
    <name>CipherSettings</name>
    <message>
        <source>No key is set. Set CipherKey in %1 to a key of one to ten bytes, for example CipherKey=mysecret, and try again.</source>
        <translation>No hay ninguna clave establecida. Asigne a CipherKey en %1 una clave de uno a diez bytes, por ejemplo CipherKey=mysecret, y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The setting CodePage in %1, line %2, cannot be used. %3</source>
        <translation>El ajuste CodePage de %1, línea %2, no se puede usar. %3</translation>
    </message>
    <message>
        <source>The code page given for this run cannot be used. %1</source>
        <translation>La página de códigos indicada para esta ejecución no se puede usar. %1</translation>
    </message>
    <message>
        <source>No key is set. Give a key for this run with --key-fd N or --ask-key, or set CipherKey in %1 to a key of one to ten bytes, for example CipherKey=mysecret, and try again.</source>
        <extracomment>Shown on the command line: --key-fd and --ask-key are options, never translated; N stands for a file descriptor&apos;s number. %1 is the user&apos;s settings file.</extracomment>
        <translation>No hay ninguna clave establecida. Indique una clave para esta ejecución con --key-fd N o --ask-key, o asigne a CipherKey en %1 una clave de uno a diez bytes, por ejemplo CipherKey=mysecret, y vuelva a intentarlo.</translation>
    </message>
</context>
<context>
    <name>CloseGuard</name>
    <message>
        <source>Close nibblecrypt?</source>
        <translation>¿Cerrar nibblecrypt?</translation>
    </message>
    <message>
        <source>The text you typed in the upper box has not been enciphered and will be lost.</source>
        <translation>El texto que escribió en el cuadro superior no se ha cifrado y se perderá.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Show the version of nibblecrypt and exit.</source>
        <translation>Muestra la versión de nibblecrypt y termina.</translation>
    </message>
    <message>
        <source>Encipher FILE, or standard input, into one line of letters a to p, without a window.</source>
        <translation>Cifrar ARCHIVO, o la entrada estándar, en una línea de letras de la a a la p, sin ventana.</translation>
    </message>
    <message>
        <source>Decipher the letters of FILE, or of standard input, without a window. The status is 1 when the result looks wrong.</source>
        <translation>Descifrar las letras de ARCHIVO, o de la entrada estándar, sin ventana. El estado es 1 cuando el resultado parece incorrecto.</translation>
    </message>
    <message>
        <source>Write the result to FILE, replacing it only once the run has succeeded, in place of standard output.</source>
        <translation>Escribir el resultado en ARCHIVO en lugar de la salida estándar, sustituyéndolo solo cuando la ejecución haya salido bien.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>Take and give the plain side&apos;s bytes as they are, with no code page and no line-break conversion.</source>
        <translation>Tomar y devolver los bytes del lado en claro tal como son, sin página de códigos ni conversión de saltos de línea.</translation>
    </message>
    <message>
        <source>Read the key for this run from the open file descriptor N, up to its first line break.</source>
        <translation>Leer la clave de esta ejecución del descriptor de archivo abierto N, hasta su primer salto de línea.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Ask for the key for this run on the terminal, without echo (twice with --crypt).</source>
        <translation>Pedir la clave de esta ejecución en el terminal, sin eco (dos veces con --crypt).</translation>
    </message>
    <message>
        <source>Use the code page NAME for this run in place of the setting CodePage.</source>
        <translation>Usar la página de códigos NOMBRE en esta ejecución en lugar del ajuste CodePage.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOMBRE</translation>
    </message>
    <message>
        <source>Leave out warnings and notices; errors are still written.</source>
        <translation>Omitir advertencias y avisos; los errores se siguen escribiendo.</translation>
    </message>
    <message>
        <source>Enciphers text into the letters a to p and back: in a window of its own, where the text is typed or pasted, or with --crypt or --decrypt as a filter for scripts, from a file or standard input to standard output.
The key comes from the desktop&apos;s keyring or from CipherKey of the settings files, as in the window, or for one run from --key-fd or --ask-key; never from an argument.
Exit status: 0 done, 1 done but the decrypted text looks wrong, 2 refused.
Qt&apos;s own options, such as -platform, -style or -display, are passed on to Qt.</source>
        <translation>Cifra texto en las letras de la a a la p y al revés: en una ventana propia, donde se escribe o pega el texto, o con --crypt o --decrypt como filtro para scripts, de un archivo o la entrada estándar a la salida estándar.
La clave viene del llavero del escritorio o de CipherKey de los archivos de ajustes, como en la ventana, o para una ejecución de --key-fd o --ask-key; nunca de un argumento.
Estado de salida: 0 hecho, 1 hecho pero el texto descifrado parece incorrecto, 2 rechazado.
Las opciones propias de Qt, como -platform, -style o -display, se pasan a Qt.</translation>
    </message>
    <message>
        <source>With --crypt or --decrypt: the file to read; standard input when absent or -.</source>
        <translation>Con --crypt o --decrypt: el archivo que leer; la entrada estándar si falta o es -.</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[ARCHIVO]</translation>
    </message>
    <message>
        <source>Run nibblecrypt --help to see every option.</source>
        <translation>nibblecrypt --help muestra todas las opciones.</translation>
    </message>
    <message>
        <source>--crypt and --decrypt cannot be used together: choose one of them.</source>
        <translation>--crypt y --decrypt no se pueden usar juntas: elija una de las dos.</translation>
    </message>
    <message>
        <source>--key-fd and --ask-key cannot be used together: choose one of them.</source>
        <translation>--key-fd y --ask-key no se pueden usar juntas: elija una de las dos.</translation>
    </message>
    <message>
        <source>--key-fd takes the number of an open file descriptor, such as 3, and “%1” is not one.</source>
        <translation>--key-fd espera el número de un descriptor de archivo abierto, como 3, y «%1» no lo es.</translation>
    </message>
    <message>
        <source>--code-page takes the name of a code page, such as windows-1252.</source>
        <translation>--code-page espera el nombre de una página de códigos, como windows-1252.</translation>
    </message>
    <message>
        <source>--output takes the name of the file to write; without --output the result goes to standard output.</source>
        <translation>--output espera el nombre del archivo que escribir; sin --output el resultado va a la salida estándar.</translation>
    </message>
    <message>
        <source>Only one file can be read at a time, and “%1” is one more.</source>
        <translation>Solo se puede leer un archivo a la vez, y «%1» es uno más.</translation>
    </message>
    <message>
        <source>The option --%1 works only with --crypt or --decrypt.</source>
        <translation>La opción --%1 solo sirve con --crypt o --decrypt.</translation>
    </message>
    <message>
        <source>“%1” is not an option, and the window takes no text from the command line: type or paste the text into the window, or give the file to read with --crypt or --decrypt.</source>
        <translation>«%1» no es una opción, y la ventana no toma texto de la línea de órdenes: escriba o pegue el texto en la ventana, o indique el archivo que leer con --crypt o --decrypt.</translation>
    </message>
    <message>
        <source>There is no display to show the window on: neither DISPLAY nor WAYLAND_DISPLAY is set. Without a window, run nibblecrypt as a filter with --crypt or --decrypt (see nibblecrypt --help).</source>
        <translation>No hay ninguna pantalla donde mostrar la ventana: no está definida ni DISPLAY ni WAYLAND_DISPLAY. Sin ventana, use nibblecrypt como filtro con --crypt o --decrypt (vea nibblecrypt --help).</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opción desconocida «%1».</translation>
    </message>
    <message>
        <source>--%1 is given more than once, and only one of its values could count: give it once.</source>
        <translation>La opción --%1 se da más de una vez, y solo uno de sus valores podría contar: indíquela una sola vez.</translation>
    </message>
    <message>
        <source>The window cannot be shown: Qt could not open the display it was given, as its message above says. Without a window, run nibblecrypt as a filter with --crypt or --decrypt (see nibblecrypt --help).</source>
        <translation>La ventana no se puede mostrar: Qt no pudo abrir la pantalla indicada, como dice su mensaje de arriba. Sin ventana, use nibblecrypt como filtro con --crypt o --decrypt (vea nibblecrypt --help).</translation>
    </message>
    <message>
        <source>--key-fd 0 reads the key from standard input, from which the text is read too: give the key on another file descriptor, such as 3, or name the file to read.</source>
        <translation>--key-fd 0 lee la clave de la entrada estándar, de la que también se lee el texto: dé la clave en otro descriptor de archivo, como 3, o indique el archivo que se debe leer.</translation>
    </message>
    <message>
        <source>The name of the file to read is empty: name the file, or give - or no file to read standard input.</source>
        <translation>El nombre del archivo que se debe leer está vacío: indique el archivo, o dé - o ningún archivo para leer la entrada estándar.</translation>
    </message>
</context>
<context>
    <name>CommandNotices</name>
    <message>
        <source>This text was enciphered under the key of the delivered defaults file %1, which everyone who has that file has too. Set a key of your own with Ctrl+K.</source>
        <extracomment>&quot;Ctrl+K&quot; opens the key dialog; keep the shortcut as it is.</extracomment>
        <translation>Este texto se ha cifrado con la clave del archivo de valores predeterminados incluido %1, que tiene cualquiera que tenga ese archivo. Establezca una clave propia con Ctrl+K.</translation>
    </message>
    <message>
        <source>This command used the key set for this session, which is not where the command before took its key from.</source>
        <translation>Esta orden ha usado la clave establecida para esta sesión, mientras que la orden anterior tomó su clave de otro sitio.</translation>
    </message>
    <message>
        <source>This command used the key remembered in the desktop&apos;s keyring, which is not where the command before took its key from.</source>
        <translation>Esta orden ha usado la clave recordada en el depósito de claves del escritorio, mientras que la orden anterior tomó su clave de otro sitio.</translation>
    </message>
    <message>
        <source>This command used the key in your settings file %1, which is not where the command before took its key from.</source>
        <translation>Esta orden ha usado la clave de su archivo de configuración %1, mientras que la orden anterior tomó su clave de otro sitio.</translation>
    </message>
    <message>
        <source>This command used the key of the delivered defaults file %1, which is the same in every installation and not where the command before took its key from.</source>
        <translation>Esta orden ha usado la clave del archivo de valores predeterminados incluido %1, que es la misma en todas las instalaciones, mientras que la orden anterior tomó su clave de otro sitio.</translation>
    </message>
    <message>
        <source>The key remembered in the desktop&apos;s keyring was changed since the command before, by another window or program: this command used the new key.</source>
        <translation>La clave recordada en el depósito de claves del escritorio ha cambiado desde la orden anterior, por otra ventana u otro programa: esta orden ha usado la clave nueva.</translation>
    </message>
    <message>
        <source>The key in your settings file %1 was changed since the command before: this command used the new key.</source>
        <translation>La clave de su archivo de configuración %1 ha cambiado desde la orden anterior: esta orden ha usado la clave nueva.</translation>
    </message>
    <message>
        <source>The key in the delivered defaults file %1 was changed since the command before: this command used the new key.</source>
        <translation>La clave del archivo de valores predeterminados incluido %1 ha cambiado desde la orden anterior: esta orden ha usado la clave nueva.</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>The text holds a zero character (U+0000): it is character number %1 of the text, on line %2. Decrypt would end the text there and lose the rest, so nothing was enciphered and nothing was changed. Remove the character and press Crypt again.</source>
        <extracomment>&quot;Decrypt&quot; and &quot;Crypt&quot; are the captions of the buttons, which stay in English in every language.</extracomment>
        <translation>El texto contiene un carácter nulo (U+0000): es el carácter número %1 del texto, en la línea %2. Decrypt terminaría el texto ahí y perdería el resto, así que no se ha cifrado ni cambiado nada. Quite el carácter y vuelva a pulsar Crypt.</translation>
    </message>
    <message>
        <source>The text is too long: at most %1 bytes can pass at once.</source>
        <translation>El texto es demasiado largo: como máximo pueden pasar %1 bytes de una vez.</translation>
    </message>
    <message>
        <source>The text is too long for the lower box: its %1 bytes would become %2 letters, and the box can show at most %3. Nothing was changed. Encipher at most %4 bytes at once.</source>
        <translation>El texto es demasiado largo para el cuadro inferior: sus %1 bytes se convertirían en %2 letras, y el cuadro puede mostrar como máximo %3. No se ha cambiado nada. Cifre como máximo %4 bytes de una vez.</translation>
    </message>
    <message>
        <source>%1 needs about %2 of memory, and the machine has only %3 free. Nothing was changed. Close other programs, or split the text.</source>
        <extracomment>%1 is the caption of the button, &quot;Crypt&quot; or &quot;Decrypt&quot;, which stays in English in every language.</extracomment>
        <translation>%1 necesita unos %2 de memoria, y el equipo solo tiene %3 libres. No se ha cambiado nada. Cierre otros programas o divida el texto.</translation>
    </message>
    <message>
        <source>The decrypted text is too long for the upper box: a paragraph of it holds %1 characters, and the box can show at most %2 in one paragraph. Nothing was changed.</source>
        <translation>El texto descifrado es demasiado largo para el cuadro superior: uno de sus párrafos tiene %1 caracteres, y el cuadro puede mostrar como máximo %2 en un párrafo. No se ha cambiado nada.</translation>
    </message>
</context>
<context>
    <name>DecryptNotice</name>
    <message>
        <source>line %1, column %2</source>
        <translation>línea %1, columna %2</translation>
    </message>
    <message>
        <source>The decrypted text looks wrong at %1: it holds the control character %2.</source>
        <translation>El texto descifrado parece incorrecto en la %1: contiene el carácter de control %2.</translation>
    </message>
    <message>
        <source>The decrypted text looks wrong at %1: a zero byte ends it there.</source>
        <translation>El texto descifrado parece incorrecto en la %1: un byte nulo lo termina ahí.</translation>
    </message>
    <message>
        <source>The key set for this session may be the wrong one, or %1 the wrong code page.</source>
        <translation>Puede que la clave de esta sesión o la página de códigos %1 no sean las correctas.</translation>
    </message>
    <message>
        <source>The key remembered in the desktop&apos;s keyring may be the wrong one, or %1 the wrong code page.</source>
        <translation>Puede que la clave del depósito de claves o la página de códigos %1 no sean las correctas.</translation>
    </message>
    <message>
        <source>CipherKey in your settings file %1 may be the wrong key, or %2 the wrong code page.</source>
        <translation>Puede que CipherKey en su archivo de configuración %1 o la página de códigos %2 no sean correctos.</translation>
    </message>
    <message>
        <source>The shared key of the delivered defaults file %1 may be the wrong one, or %2 the wrong code page.</source>
        <translation>Puede que la clave compartida del archivo predeterminado incluido %1 o la página de códigos %2 no sean las correctas.</translation>
    </message>
    <message>
        <source>The key may be the wrong one, or %1 the wrong code page.</source>
        <translation>Puede que la clave no sea la correcta, o que %1 no sea la página de códigos correcta.</translation>
    </message>
    <message>
        <source>Under the key remembered in the desktop&apos;s keyring it is valid text.</source>
        <translation>Con la clave recordada en el depósito de claves del escritorio es un texto válido.</translation>
    </message>
    <message>
        <source>Under CipherKey in your settings file %1 it is valid text.</source>
        <translation>Con CipherKey en su archivo de configuración %1 es un texto válido.</translation>
    </message>
    <message>
        <source>Under the shared key of the delivered defaults file %1 it is valid text.</source>
        <translation>Con la clave compartida del archivo de valores predeterminados incluido %1 es un texto válido.</translation>
    </message>
    <message>
        <source>The lower box holds the upper-case letter %1 at %2: cipher text is written in lower-case letters a to p. The text above is likely not the text that was enciphered.</source>
        <translation>El cuadro inferior contiene la letra mayúscula %1 en la %2: el texto cifrado se escribe en letras minúsculas de la a a la p. El texto de arriba probablemente no es el que se cifró.</translation>
    </message>
    <message>
        <source>The decrypted text looks like UTF-8 shown in the code page %1: its bytes are valid UTF-8 with characters of several bytes. Set the code page UTF-8 with Ctrl+K.</source>
        <extracomment>&quot;Ctrl+K&quot; opens the key dialog, where the code page is set.</extracomment>
        <translation>El texto descifrado parece UTF-8 mostrado en la página de códigos %1: sus bytes son UTF-8 válido con caracteres de varios bytes. Establezca la página de códigos UTF-8 con Ctrl+K.</translation>
    </message>
    <message>
        <source>Under the code page %1 it is valid text.</source>
        <translation>En la página de códigos %1 es un texto válido.</translation>
    </message>
    <message>
        <source>Set that code page with Ctrl+K.</source>
        <extracomment>&quot;Ctrl+K&quot; opens the key dialog, where the code page is set.</extracomment>
        <translation>Establezca esa página de códigos con Ctrl+K.</translation>
    </message>
    <message>
        <source>The text before it is valid, and a wrong key would spoil it from the first byte: the cipher text was likely damaged on the way.</source>
        <translation>El texto anterior es válido, y una clave incorrecta lo estropearía desde el primer byte: el texto cifrado probablemente se dañó por el camino.</translation>
    </message>
    <message>
        <source>Ask for the cipher text again.</source>
        <translation>Pida de nuevo el texto cifrado.</translation>
    </message>
    <message>
        <source>The text is too short to tell which key or code page it needs.</source>
        <translation>El texto es demasiado corto para saber qué clave o qué página de códigos necesita.</translation>
    </message>
    <message>
        <source>The lower box holds %1 at %2, which is neither a letter a to p nor white space. This is not cipher text as Crypt writes it, or it was changed on the way.</source>
        <extracomment>&quot;Crypt&quot; is the caption of a button, which stays in English in every language.</extracomment>
        <translation>El cuadro inferior contiene %1 en la %2, que no es ni una letra de la a a la p ni un espacio en blanco. No es texto cifrado tal como lo escribe Crypt, o se modificó por el camino.</translation>
    </message>
    <message>
        <source>The lower box holds an odd number of letters, %1, while cipher text has two for every byte. A letter was lost or added on the way; the last one, at %2, was left out.</source>
        <translation>El cuadro inferior contiene un número impar de letras, %1, mientras que el texto cifrado tiene dos por cada byte. Se perdió o añadió una letra por el camino; la última, en la %2, se omitió.</translation>
    </message>
    <message>
        <source>Choose it in Key and Code Page (Ctrl+K).</source>
        <extracomment>&quot;Key and Code Page&quot; names the menu entry that opens the key dialog.</extracomment>
        <translation>Elíjala en Clave y página de códigos (Ctrl+K).</translation>
    </message>
    <message>
        <source>Check both in Key and Code Page (Ctrl+K).</source>
        <extracomment>&quot;Key and Code Page&quot; names the menu entry that opens the key dialog.</extracomment>
        <translation>Compruebe ambas en Clave y página de códigos (Ctrl+K).</translation>
    </message>
    <message>
        <source>The decrypted text looks wrong at %1: the bytes there are not text in the code page %2.</source>
        <translation>El texto descifrado parece incorrecto en la %1: no es texto en la página de códigos %2.</translation>
    </message>
    <message>
        <source>The cipher text holds the upper-case letter %1 at %2: cipher text is written in lower-case letters a to p. The decrypted text is likely not the text that was enciphered.</source>
        <translation>El texto cifrado contiene la letra mayúscula %1 en la %2: el texto cifrado se escribe en letras minúsculas de la a a la p. El texto descifrado probablemente no es el que se cifró.</translation>
    </message>
    <message>
        <source>The cipher text holds %1 at %2, which is neither a letter a to p nor white space. This is not cipher text as --crypt writes it, or it was changed on the way.</source>
        <translation>El texto cifrado contiene %1 en la %2, que no es ni una letra de la a a la p ni un espacio en blanco. No es texto cifrado tal como lo escribe --crypt, o se modificó por el camino.</translation>
    </message>
    <message>
        <source>The cipher text holds an odd number of letters, %1, while cipher text has two for every byte. A letter was lost or added on the way; the last one, at %2, was left out.</source>
        <translation>El texto cifrado contiene un número impar de letras, %1, mientras que el texto cifrado tiene dos por cada byte. Se perdió o añadió una letra por el camino; la última, en la %2, se omitió.</translation>
    </message>
    <message>
        <source>The decrypted text looks like UTF-8 shown in the code page %1: its bytes are valid UTF-8 with characters of several bytes. Give --code-page UTF-8 for this run.</source>
        <extracomment>&quot;--code-page UTF-8&quot; is an option of the command line, which stays as it is.</extracomment>
        <translation>El texto descifrado parece UTF-8 mostrado en la página de códigos %1: sus bytes son UTF-8 válido con caracteres de varios bytes. Indique --code-page UTF-8 para esta ejecución.</translation>
    </message>
    <message>
        <source>Give that key for this run with --key-fd or --ask-key.</source>
        <extracomment>&quot;--key-fd&quot; and &quot;--ask-key&quot; are options of the command line, which stay as they are.</extracomment>
        <translation>Indique esa clave para esta ejecución con --key-fd o --ask-key.</translation>
    </message>
    <message>
        <source>Give that code page for this run with --code-page %1.</source>
        <extracomment>&quot;--code-page&quot; is an option of the command line, which stays as it is.</extracomment>
        <translation>Indique esa página de códigos para esta ejecución con --code-page %1.</translation>
    </message>
    <message>
        <source>Try others with --key-fd, --ask-key or --code-page NAME.</source>
        <extracomment>&quot;--key-fd&quot;, &quot;--ask-key&quot; and &quot;--code-page&quot; are options of the command line, which stay as they are.</extracomment>
        <translation>Pruebe otras con --key-fd, --ask-key o --code-page NOMBRE.</translation>
    </message>
    <message>
        <source>The key given for this run may be the wrong one, or %1 the wrong code page.</source>
        <translation>Puede que la clave indicada para esta ejecución o la página de códigos %1 no sean las correctas.</translation>
    </message>
</context>
<context>
    <name>Filter</name>
    <message>
        <source>The input (%1) holds a zero character (U+0000) on line %2, column %3, where Decrypt would end the text and lose the rest. Remove it, or use --binary to encipher the bytes as they are.</source>
        <translation>La entrada (%1) contiene un carácter nulo (U+0000) en la línea %2, columna %3, donde Decrypt terminaría el texto y perdería el resto. Quítelo, o use --binary para cifrar los bytes tal como son.</translation>
    </message>
    <message>
        <source>The cipher text (%1) holds white space and then %2 at column %3 of line %4, which is neither a letter a to p nor white space. The window decrypts such a text as it is, white space included, from its start, which this input cannot be read from again: give it as a file, with --output for the result.</source>
        <translation>El texto cifrado (%1) contiene espacios en blanco y después %2 en la columna %3 de la línea %4, que no es ni una letra de la a a la p ni un espacio en blanco. La ventana descifra un texto así tal como es, espacios incluidos, desde su comienzo, y esta entrada no se puede volver a leer: indíquela como archivo, con --output para el resultado.</translation>
    </message>
    <message>
        <source>The cipher text (%1) cannot be written exactly in the code page %2 (line %3, column %4). Give another code page for this run with --code-page.</source>
        <translation>El texto cifrado (%1) no se puede escribir exactamente en la página de códigos %2 (línea %3, columna %4). Indique otra página de códigos para esta ejecución con --code-page.</translation>
    </message>
    <message>
        <source>The input (%1) cannot be written exactly in the code page %2 (line %3, column %4). Give another code page for this run with --code-page.</source>
        <translation>La entrada (%1) no se puede escribir exactamente en la página de códigos %2 (línea %3, columna %4). Indique otra página de códigos para esta ejecución con --code-page.</translation>
    </message>
    <message>
        <source>The cipher text (%1) holds %2 on line %3, column %4, which the code page %5 cannot hold. Remove it, or give a code page that holds it for this run, such as --code-page UTF-8.</source>
        <translation>El texto cifrado (%1) contiene %2 en la línea %3, columna %4, que la página de códigos %5 no puede contener. Quítelo, o indique para esta ejecución una página de códigos que lo contenga, como --code-page UTF-8.</translation>
    </message>
    <message>
        <source>The input (%1) holds %2 on line %3, column %4, which the code page %5 cannot hold. Remove it, or give a code page that holds it for this run, such as --code-page UTF-8.</source>
        <translation>La entrada (%1) contiene %2 en la línea %3, columna %4, que la página de códigos %5 no puede contener. Quítelo, o indique para esta ejecución una página de códigos que lo contenga, como --code-page UTF-8.</translation>
    </message>
    <message>
        <source>This run uses the shared key of the delivered defaults file %1, which everyone who has that file has too. Set a key of your own as CipherKey in your settings file %2, or give one for each run with --key-fd or --ask-key.</source>
        <extracomment>&quot;--key-fd&quot; and &quot;--ask-key&quot; are options of the command line, which stay as they are.</extracomment>
        <translation>Esta ejecución usa la clave compartida del archivo de valores predeterminados incluido %1, que tiene cualquiera que tenga ese archivo. Establezca una clave propia como CipherKey en su archivo de configuración %2, o indique una en cada ejecución con --key-fd o --ask-key.</translation>
    </message>
    <message>
        <source>The input (%1) holds %2 on line %3, column %4, which the code page %5 writes with a zero byte, where Decrypt would end the text and lose the rest. Remove it, or give a code page without zero bytes in its characters for this run, such as --code-page UTF-8.</source>
        <translation>La entrada (%1) contiene %2 en la línea %3, columna %4, que la página de códigos %5 escribe con un byte nulo: ahí Decrypt terminaría el texto y perdería el resto. Quítelo, o indique para esta ejecución una página de códigos sin bytes nulos en sus caracteres, como --code-page UTF-8.</translation>
    </message>
    <message>
        <source>The input file %1 cannot be opened: %2. Nothing was written.</source>
        <translation>El archivo de entrada %1 no se puede abrir: %2. No se ha escrito nada.</translation>
    </message>
    <message>
        <source>The input (%1) is a folder, not a file. Nothing was written.</source>
        <translation>La entrada (%1) es una carpeta, no un archivo. No se ha escrito nada.</translation>
    </message>
    <message>
        <source>The output file %1 cannot be looked at: %2. Nothing was written.</source>
        <translation>El archivo de salida %1 no se puede examinar: %2. No se ha escrito nada.</translation>
    </message>
    <message>
        <source>The output %1 is not a regular file (it is a device, a pipe or standard output, for example), so it cannot be replaced: write to it with a shell redirection (&gt; %1) instead of --output. Nothing was written.</source>
        <extracomment>&quot;&gt; %1&quot; is a shell&apos;s redirection, which stays as it is; --output is an option.</extracomment>
        <translation>La salida %1 no es un archivo normal (es, por ejemplo, un dispositivo, una tubería o la salida estándar), así que no se puede reemplazar: escriba en ella con una redirección del shell (&gt; %1) en lugar de --output. No se ha escrito nada.</translation>
    </message>
    <message>
        <source>The output file %1 is the input itself, which would be lost: write to another file, and rename it afterwards.</source>
        <translation>El archivo de salida %1 es la propia entrada, que se perdería: escriba en otro archivo y cámbiele el nombre después.</translation>
    </message>
    <message>
        <source>The output file %1 has %2 hard links: replacing it would cut it off from its other names, which would keep the old content. Write to it with a shell redirection (&gt; %1) instead of --output, or name another file. Nothing was written.</source>
        <extracomment>&quot;&gt; %1&quot; is a shell&apos;s redirection, which stays as it is; --output is an option. %2 is a number.</extracomment>
        <translation>El archivo de salida %1 tiene %2 enlaces duros: reemplazarlo lo separaría de sus otros nombres, que conservarían el contenido antiguo. Escriba en él con una redirección del shell (&gt; %1) en lugar de --output, o indique otro archivo. No se ha escrito nada.</translation>
    </message>
    <message>
        <source>The output file %1 may not be written: %2. Give yourself write permission on it, or name another file. Nothing was written.</source>
        <translation>El archivo de salida %1 no se puede escribir: %2. Concédase permiso de escritura sobre él, o indique otro archivo. No se ha escrito nada.</translation>
    </message>
    <message>
        <source>A new file beside %1 cannot be made: %2. The result goes to a new file in the same folder first, which replaces %1 only once the run has succeeded: name a file in a folder you may write to, or write to %1 with a shell redirection (&gt; %1) instead of --output. Nothing was written.</source>
        <extracomment>&quot;&gt; %1&quot; is a shell&apos;s redirection, which stays as it is; --output is an option.</extracomment>
        <translation>No se puede crear un archivo nuevo junto a %1: %2. El resultado va primero a un archivo nuevo en la misma carpeta, que reemplaza a %1 solo cuando la ejecución ha salido bien: indique un archivo en una carpeta en la que pueda escribir, o escriba en %1 con una redirección del shell (&gt; %1) en lugar de --output. No se ha escrito nada.</translation>
    </message>
    <message>
        <source>The output file %1 may not be written: %2. The file system that holds it is mounted read-only: write the output elsewhere, to a file on another file system. Nothing was written.</source>
        <translation>El archivo de salida %1 no se puede escribir: %2. El sistema de archivos que lo contiene está montado en modo de solo lectura: escriba la salida en otro lugar, en un archivo de otro sistema de archivos. No se ha escrito nada.</translation>
    </message>
    <message>
        <source>A new file beside %1 cannot be made: %2. The file system that holds its folder is mounted read-only: write the output elsewhere, to a file on another file system. Nothing was written.</source>
        <translation>No se puede crear un archivo nuevo junto a %1: %2. El sistema de archivos que contiene su carpeta está montado en modo de solo lectura: escriba la salida en otro lugar, en un archivo de otro sistema de archivos. No se ha escrito nada.</translation>
    </message>
    <message>
        <source>A new file beside %1 cannot be made: %2. The file system that holds its folder is full: free some space on it, or write the output to a file on another file system. Nothing was written.</source>
        <translation>No se puede crear un archivo nuevo junto a %1: %2. El sistema de archivos que contiene su carpeta está lleno: libere espacio en él, o escriba la salida en un archivo de otro sistema de archivos. No se ha escrito nada.</translation>
    </message>
    <message>
        <source>A new file beside %1 cannot be made: %2. Your disk quota on the file system that holds its folder is used up: free some space within it, or write the output to a file on another file system. Nothing was written.</source>
        <translation>No se puede crear un archivo nuevo junto a %1: %2. Su cuota de disco en el sistema de archivos que contiene su carpeta está agotada: libere espacio dentro de ella, o escriba la salida en un archivo de otro sistema de archivos. No se ha escrito nada.</translation>
    </message>
    <message>
        <source>The output file %1 may not be written: %2. It is a program that is running now: name another file, or write it once the program has ended. Nothing was written.</source>
        <translation>El archivo de salida %1 no se puede escribir: %2. Es un programa que se está ejecutando ahora: indique otro archivo, o escríbalo cuando el programa haya terminado. No se ha escrito nada.</translation>
    </message>
    <message>
        <source>The output %1 is a folder, not a file. Name a file in it for --output, such as %1/out.txt. Nothing was written.</source>
        <translation>La salida %1 es una carpeta, no un archivo. Indique a --output un archivo dentro de ella, por ejemplo %1/out.txt. No se ha escrito nada.</translation>
    </message>
    <message>
        <source>The cipher text (%1) is not UTF-8 text: it ends in the middle of a character, whose first byte is at offset %2 (counted from 0).</source>
        <translation>El texto cifrado (%1) no es texto UTF-8: termina en mitad de un carácter, cuyo primer byte está en la posición %2 (contada desde 0).</translation>
    </message>
    <message>
        <source>The input (%1) is not UTF-8 text: it ends in the middle of a character, whose first byte is at offset %2 (counted from 0). Use --binary to encipher bytes that are not text.</source>
        <translation>La entrada (%1) no es texto UTF-8: termina en mitad de un carácter, cuyo primer byte está en la posición %2 (contada desde 0). Use --binary para cifrar bytes que no son texto.</translation>
    </message>
    <message>
        <source>The cipher text (%1) is not UTF-8 text: the character that begins at offset %2 (counted from 0) is cut short by a byte that cannot continue it.</source>
        <translation>El texto cifrado (%1) no es texto UTF-8: el carácter que comienza en la posición %2 (contada desde 0) queda cortado por un byte que no puede continuarlo.</translation>
    </message>
    <message>
        <source>The input (%1) is not UTF-8 text: the character that begins at offset %2 (counted from 0) is cut short by a byte that cannot continue it. Use --binary to encipher bytes that are not text.</source>
        <translation>La entrada (%1) no es texto UTF-8: el carácter que comienza en la posición %2 (contada desde 0) queda cortado por un byte que no puede continuarlo. Use --binary para cifrar bytes que no son texto.</translation>
    </message>
    <message>
        <source>The cipher text (%1) is not UTF-8 text: the bytes at offset %2 (counted from 0) encode a surrogate (U+D800 to U+DFFF), which UTF-8 never holds.</source>
        <translation>El texto cifrado (%1) no es texto UTF-8: los bytes en la posición %2 (contada desde 0) codifican un sustituto (U+D800 a U+DFFF), que nunca aparece en UTF-8.</translation>
    </message>
    <message>
        <source>The input (%1) is not UTF-8 text: the bytes at offset %2 (counted from 0) encode a surrogate (U+D800 to U+DFFF), which UTF-8 never holds. Use --binary to encipher bytes that are not text.</source>
        <translation>La entrada (%1) no es texto UTF-8: los bytes en la posición %2 (contada desde 0) codifican un sustituto (U+D800 a U+DFFF), que nunca aparece en UTF-8. Use --binary para cifrar bytes que no son texto.</translation>
    </message>
    <message>
        <source>The cipher text (%1) is not UTF-8 text: the bytes at offset %2 (counted from 0) are an overlong form, a character written in more bytes than it needs.</source>
        <translation>El texto cifrado (%1) no es texto UTF-8: los bytes en la posición %2 (contada desde 0) son una forma demasiado larga, un carácter escrito con más bytes de los que necesita.</translation>
    </message>
    <message>
        <source>The input (%1) is not UTF-8 text: the bytes at offset %2 (counted from 0) are an overlong form, a character written in more bytes than it needs. Use --binary to encipher bytes that are not text.</source>
        <translation>La entrada (%1) no es texto UTF-8: los bytes en la posición %2 (contada desde 0) son una forma demasiado larga, un carácter escrito con más bytes de los que necesita. Use --binary para cifrar bytes que no son texto.</translation>
    </message>
    <message>
        <source>The cipher text (%1) is not UTF-8 text: the bytes at offset %2 (counted from 0) encode a code point beyond U+10FFFF, the last of Unicode.</source>
        <translation>El texto cifrado (%1) no es texto UTF-8: los bytes en la posición %2 (contada desde 0) codifican un punto de código más allá de U+10FFFF, el último de Unicode.</translation>
    </message>
    <message>
        <source>The input (%1) is not UTF-8 text: the bytes at offset %2 (counted from 0) encode a code point beyond U+10FFFF, the last of Unicode. Use --binary to encipher bytes that are not text.</source>
        <translation>La entrada (%1) no es texto UTF-8: los bytes en la posición %2 (contada desde 0) codifican un punto de código más allá de U+10FFFF, el último de Unicode. Use --binary para cifrar bytes que no son texto.</translation>
    </message>
    <message>
        <source>The cipher text (%1) is not UTF-8 text: the byte at offset %2 (counted from 0) can only continue a character, and no character begins before it.</source>
        <translation>El texto cifrado (%1) no es texto UTF-8: el byte en la posición %2 (contada desde 0) solo puede continuar un carácter, y ningún carácter comienza antes de él.</translation>
    </message>
    <message>
        <source>The input (%1) is not UTF-8 text: the byte at offset %2 (counted from 0) can only continue a character, and no character begins before it. Use --binary to encipher bytes that are not text.</source>
        <translation>La entrada (%1) no es texto UTF-8: el byte en la posición %2 (contada desde 0) solo puede continuar un carácter, y ningún carácter comienza antes de él. Use --binary para cifrar bytes que no son texto.</translation>
    </message>
    <message>
        <source>The cipher text (%1) is not UTF-8 text: the byte at offset %2 (counted from 0) never occurs in UTF-8.</source>
        <translation>El texto cifrado (%1) no es texto UTF-8: el byte en la posición %2 (contada desde 0) nunca aparece en UTF-8.</translation>
    </message>
    <message>
        <source>The input (%1) is not UTF-8 text: the byte at offset %2 (counted from 0) never occurs in UTF-8. Use --binary to encipher bytes that are not text.</source>
        <translation>La entrada (%1) no es texto UTF-8: el byte en la posición %2 (contada desde 0) nunca aparece en UTF-8. Use --binary para cifrar bytes que no son texto.</translation>
    </message>
</context>
<context>
    <name>FilterKey</name>
    <message>
        <source>The key given for this run is longer than any key can be: a key has one to ten bytes in the code page %1.</source>
        <translation>La clave indicada para esta ejecución es más larga de lo que puede ser una clave: una clave tiene de uno a diez bytes en la página de códigos %1.</translation>
    </message>
    <message>
        <source>The key given for this run is not UTF-8 text. Give the key as UTF-8 text, as a terminal types it.</source>
        <translation>La clave indicada para esta ejecución no es texto UTF-8. Indique la clave como texto UTF-8, tal como la escribe un terminal.</translation>
    </message>
    <message>
        <source>There is no terminal to ask for the key on (/dev/tty: %1). Give the key with --key-fd, or run nibblecrypt from a terminal.</source>
        <translation>No hay ningún terminal donde pedir la clave (/dev/tty: %1). Indique la clave con --key-fd, o ejecute nibblecrypt desde un terminal.</translation>
    </message>
    <message>
        <source>Key for nibblecrypt: </source>
        <translation>Clave para nibblecrypt: </translation>
    </message>
    <message>
        <source>The key cannot be read from the terminal: %1. Give the key with --key-fd.</source>
        <translation>La clave no se puede leer del terminal: %1. Indique la clave con --key-fd.</translation>
    </message>
    <message>
        <source>The same key again: </source>
        <translation>La misma clave otra vez: </translation>
    </message>
    <message>
        <source>The two keys typed are not the same, so nothing was enciphered. Run again and type the same key twice.</source>
        <translation>Las dos claves escritas no son iguales, así que no se ha cifrado nada. Vuelva a ejecutar y escriba dos veces la misma clave.</translation>
    </message>
    <message>
        <source>File descriptor %1 is a terminal, which would show the key as it is typed. Use --ask-key to type the key without echo.</source>
        <translation>El descriptor de archivo %1 es un terminal, que mostraría la clave mientras se escribe. Use --ask-key para escribir la clave sin eco.</translation>
    </message>
    <message>
        <source>The key read from file descriptor %1 ends in a carriage return (CR), as a line of a Windows text file does, and a key holds no control characters. Give the key without it: save the file with LF alone at the line&apos;s end, or take the CR away on the way, as in %1&lt; &lt;(tr -d &apos;\r&apos; &lt; keyfile).</source>
        <extracomment>%1 is the number of a file descriptor. &quot;CR&quot;, &quot;LF&quot; and &quot;tr -d &apos;<byte value="xd"/>&apos;&quot; stay as they are; &quot;%1&lt; &lt;(...)&quot; is a shell redirection, which stays as it is but for the file&apos;s name.</extracomment>
        <translation>La clave leída del descriptor de archivo %1 termina en un retorno de carro (CR), como una línea de un archivo de texto de Windows, y una clave no contiene caracteres de control. Dé la clave sin él: guarde el archivo con LF solo al final de la línea, o quite el CR por el camino, como con %1&lt; &lt;(tr -d &apos;\r&apos; &lt; archivoclave).</translation>
    </message>
    <message>
        <source>The key cannot be read from file descriptor %1: %2. Open it for reading, as in %1&lt; file or %1&lt;&lt;&lt; &quot;$(command)&quot;.</source>
        <extracomment>%1 is the number of a file descriptor; &quot;%1&lt; file&quot; and &quot;%1&lt;&lt;&lt; &quot;$(command)&quot;&quot; are shell redirections, which stay as they are.</extracomment>
        <translation>La clave no se puede leer del descriptor de archivo %1: %2. Ábralo para lectura, como con %1&lt; archivo o %1&lt;&lt;&lt; &quot;$(orden)&quot;.</translation>
    </message>
</context>
<context>
    <name>FilterStreams</name>
    <message>
        <source>standard input</source>
        <translation>entrada estándar</translation>
    </message>
    <message>
        <source>The input (%1) cannot be read: %2.</source>
        <translation>La entrada (%1) no se puede leer: %2.</translation>
    </message>
    <message>
        <source>Standard output cannot be written: %1.</source>
        <translation>La salida estándar no se puede escribir: %1.</translation>
    </message>
    <message>
        <source>The output file %1 cannot be written: %2. It was left as it was.</source>
        <translation>El archivo de salida %1 no se puede escribir: %2. Ha quedado tal como estaba.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Enciphers the plain text and puts the result in place of the cipher text. Enter or Ctrl+Enter here, or Ctrl+Enter in the plain text, does the same.</source>
        <translation>Cifra el texto en claro y pone el resultado en lugar del texto cifrado. Intro o Ctrl+Intro aquí, o Ctrl+Intro en el texto en claro, hace lo mismo.</translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation>Texto en claro</translation>
    </message>
    <message>
        <source>Cipher text</source>
        <translation>Texto cifrado</translation>
    </message>
    <message>
        <source>Deciphers the cipher text and puts the result in place of the plain text. Enter or Ctrl+Enter here, or Ctrl+Enter in the cipher text, does the same.</source>
        <translation>Descifra el texto cifrado y pone el resultado en lugar del texto en claro. Intro o Ctrl+Intro aquí, o Ctrl+Intro en el texto cifrado, hace lo mismo.</translation>
    </message>
</context>
<context>
    <name>HelpOpener</name>
    <message>
        <source>&amp;Help</source>
        <extracomment>The letter after &quot;&amp;&quot; is the entry&apos;s access key in the text boxes&apos; context menu: it must differ from the access keys of the boxes&apos; own entries (Undo, Redo, Cut, Copy, Paste) and of the key dialog&apos;s entry and About.</extracomment>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;About nibblecrypt</source>
        <extracomment>The letter after &quot;&amp;&quot; is the entry&apos;s access key in the text boxes&apos; context menu: it must differ from the access keys of the boxes&apos; own entries (Undo, Redo, Cut, Copy, Paste) and of the key dialog&apos;s entry and Help.</extracomment>
        <translation>&amp;Acerca de nibblecrypt</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Your settings file is %1; the system-wide settings are read from %2. Both are read afresh at every command, so an edit takes effect at the next one. A setting that cannot be used is refused with a message that names the file and the line, and neither box is changed.</source>
        <translation>Su archivo de configuración es %1; la configuración de todo el sistema se lee de %2. Ambos se vuelven a leer en cada comando, así que un cambio surte efecto en el siguiente. Un ajuste que no se puede usar se rechaza con un mensaje que indica el archivo y la línea, y no se cambia ninguno de los cuadros.</translation>
    </message>
    <message>
        <source>nibblecrypt Help</source>
        <translation>Ayuda de nibblecrypt</translation>
    </message>
    <message>
        <source>Type or paste text into the upper box and press Crypt: the lower box shows the cipher text, two letters from a to p for every byte. Decrypt turns the letters in the lower box back into text in the upper box; white space and line breaks between them, as in wrapped cipher text, are passed over. Each command replaces the whole text of the other box and never changes its own; Ctrl+Z in that box brings back what was replaced. When the decrypted text looks wrong (another key or code page, or changed letters), a notice says so and, where it can, which key or code page would give valid text.</source>
        <extracomment>&quot;Crypt&quot; and &quot;Decrypt&quot; are the captions of the buttons, which stay in English in every language.</extracomment>
        <translation>Escriba o pegue texto en el cuadro superior y pulse Crypt: el cuadro inferior muestra el texto cifrado, dos letras de la a a la p por cada byte. Decrypt vuelve a convertir las letras del cuadro inferior en texto en el cuadro superior; los espacios y saltos de línea entre ellas, como en un texto cifrado partido en líneas, se pasan por alto. Cada comando sustituye todo el texto del otro cuadro y nunca cambia el suyo; Ctrl+Z en ese cuadro recupera lo sustituido. Si el texto descifrado parece incorrecto (otra clave u otra página de códigos, letras cambiadas), un aviso lo indica y, cuando puede, con qué clave o página de códigos se obtendría un texto válido.</translation>
    </message>
    <message>
        <source>The key dialog (Ctrl+K, or Key and Code Page… in a box&apos;s context menu) sets the key, of one to ten bytes, and the code page that turns text into bytes. A new key is typed twice while it is hidden. The dialog can remember the key in the desktop&apos;s keyring for the next start. Each command uses the first of these keys: the key set in the dialog for this session, the key remembered in the keyring, CipherKey in your settings file, CipherKey in the system-wide settings. The delivered key is the same in every installation, and the first Crypt under it says so: a text stays private only under a key of your own.</source>
        <extracomment>&quot;Key and Code Page…&quot; is the entry of the boxes&apos; context menu that opens the key dialog; &quot;Crypt&quot; is the caption of a button, which stays in English in every language.</extracomment>
        <translation>El diálogo de la clave (Ctrl+K, o «Clave y página de códigos…» en el menú contextual de un cuadro) establece la clave, de uno a diez bytes, y la página de códigos que convierte el texto en bytes. Una clave nueva se escribe dos veces, oculta. El diálogo puede recordar la clave en el depósito de claves del escritorio para el próximo inicio. Cada comando usa la primera de estas claves: la clave establecida en el diálogo para esta sesión, la clave recordada en el depósito de claves, CipherKey en su archivo de configuración, CipherKey en la configuración de todo el sistema. La clave incluida es la misma en todas las instalaciones, y el primer Crypt con ella lo advierte: un texto solo se mantiene privado con una clave propia.</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Órdenes</translation>
    </message>
    <message>
        <source>The key</source>
        <translation>La clave</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Tab moves between the buttons and the boxes. Enter or Space presses the button that has the focus, and Enter in a box starts a new line. Ctrl+Enter runs Crypt in the upper box and Decrypt in the lower box, and presses the button that has the focus. Ctrl+K opens the key dialog, F1 this help, Escape closes it. Closing the window while the upper box holds text you typed and did not encipher asks first.</source>
        <extracomment>&quot;Crypt&quot; and &quot;Decrypt&quot; are the captions of the buttons, which stay in English in every language.</extracomment>
        <translation>Tab pasa de un botón o cuadro a otro. Intro o Espacio pulsa el botón que tiene el foco, e Intro en un cuadro empieza una línea nueva. Ctrl+Intro ejecuta Crypt en el cuadro superior y Decrypt en el inferior, y pulsa el botón que tiene el foco. Ctrl+K abre el diálogo de la clave, F1 esta ayuda, Esc la cierra. Si cierra la ventana mientras el cuadro superior contiene texto escrito por usted y no cifrado, se le pregunta antes.</translation>
    </message>
</context>
<context>
    <name>KeyDialog</name>
    <message>
        <source>Key and Code Page</source>
        <translation>Clave y página de códigos</translation>
    </message>
    <message>
        <source>Code page</source>
        <translation>Página de códigos</translation>
    </message>
    <message>
        <source>Remember the key on this computer</source>
        <translation>Recordar la clave en este equipo</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Olvidar</translation>
    </message>
    <message>
        <source>&amp;Key:</source>
        <translation>&amp;Clave:</translation>
    </message>
    <message>
        <source>Code &amp;page:</source>
        <translation>&amp;Página de códigos:</translation>
    </message>
    <message>
        <source>Key in use: set for this session</source>
        <translation>Clave en uso: establecida para esta sesión</translation>
    </message>
    <message>
        <source>Key in use: remembered in the keyring</source>
        <translation>Clave en uso: recordada en el depósito de claves</translation>
    </message>
    <message>
        <source>Key in use: your settings file, %1</source>
        <translation>Clave en uso: su archivo de configuración, %1</translation>
    </message>
    <message>
        <source>Key in use: the delivered default key, which is the same in every installation</source>
        <translation>Clave en uso: la clave predeterminada incluida, que es la misma en todas las instalaciones</translation>
    </message>
    <message>
        <source>No key can be used now. %1</source>
        <translation>Ahora no se puede usar ninguna clave. %1</translation>
    </message>
    <message>
        <source>%1 of %2 bytes in %3</source>
        <translation>%1 de %2 bytes en %3</translation>
    </message>
    <message>
        <source>The key&apos;s bytes are counted once the code page can serve.</source>
        <translation>Los bytes de la clave se cuentan en cuanto la página de códigos se pueda usar.</translation>
    </message>
    <message>
        <source>The key is kept until the window closes; the key remembered in the keyring stays there for the next start.</source>
        <translation>La clave se guarda hasta que se cierre la ventana; la clave recordada en el depósito de claves se queda allí para el próximo inicio.</translation>
    </message>
    <message>
        <source>The key is kept until the window closes.</source>
        <translation>La clave se guarda hasta que se cierre la ventana.</translation>
    </message>
    <message>
        <source>Your settings file %1 holds a key in clear text on line %2: OK removes that line and keeps every other line.</source>
        <translation>Su archivo de configuración %1 contiene una clave en claro en la línea %2: Aceptar quita esa línea y conserva todas las demás.</translation>
    </message>
    <message>
        <source>The keyring keeps the key for the next start; no file holds it.</source>
        <translation>El depósito de claves guarda la clave para el próximo inicio; ningún archivo la contiene.</translation>
    </message>
    <message>
        <source>Hide the key</source>
        <translation>Ocultar la clave</translation>
    </message>
    <message>
        <source>Show the key</source>
        <translation>Mostrar la clave</translation>
    </message>
    <message>
        <source>&amp;Repeat:</source>
        <translation>&amp;Repetir:</translation>
    </message>
    <message>
        <source>No new key: OK changes the code page alone and keeps the key in use.</source>
        <translation>Sin clave nueva: Aceptar cambia solo la página de códigos y conserva la clave en uso.</translation>
    </message>
    <message>
        <source>Type the key once more: a typo in a key that enciphers locks the text away.</source>
        <translation>Escriba la clave otra vez: una errata en una clave que cifra deja el texto inaccesible.</translation>
    </message>
    <message>
        <source>Both keys agree.</source>
        <translation>Las dos claves coinciden.</translation>
    </message>
    <message>
        <source>The two keys differ.</source>
        <translation>Las dos claves son distintas.</translation>
    </message>
    <message>
        <source>The settings were changed while this window was open: the code page is now %1. Nothing was applied; check what is shown and press OK again.</source>
        <translation>La configuración se ha cambiado mientras esta ventana estaba abierta: la página de códigos es ahora %1. No se ha aplicado nada; compruebe lo que se muestra y vuelva a pulsar Aceptar.</translation>
    </message>
    <message>
        <source>The settings were changed while this window was open. Nothing was applied; check what is shown and press OK again.</source>
        <translation>La configuración se ha cambiado mientras esta ventana estaba abierta. No se ha aplicado nada; compruebe lo que se muestra y vuelva a pulsar Aceptar.</translation>
    </message>
    <message>
        <source>Change the code page to %1?</source>
        <translation>¿Cambiar la página de códigos a %1?</translation>
    </message>
    <message>
        <source>The key in use, from %1, has other bytes under the code page %2 than under %3: texts enciphered with it before would no longer decrypt until the code page is %3 again.</source>
        <translation>La clave en uso, de %1, tiene otros bytes con la página de códigos %2 que con %3: los textos cifrados antes con ella ya no se descifrarían hasta que la página de códigos vuelva a ser %3.</translation>
    </message>
    <message>
        <source>Change the Code Page</source>
        <translation>Cambiar la página de códigos</translation>
    </message>
    <message>
        <source>No keyring can keep the key on this computer. %1 The key is then kept until the window closes.</source>
        <translation>Ningún depósito de claves puede guardar la clave en este equipo. %1 La clave se guarda entonces hasta que se cierre la ventana.</translation>
    </message>
    <message>
        <source>The keyring keeps the key for the next start, but your settings file cannot be checked for a key in clear text. %1</source>
        <translation>El depósito de claves guarda la clave para el próximo inicio, pero no se puede comprobar si su archivo de configuración contiene una clave en claro. %1</translation>
    </message>
    <message>
        <source>Hide the key (%1)</source>
        <translation>Ocultar la clave (%1)</translation>
    </message>
    <message>
        <source>Show the key (%1)</source>
        <translation>Mostrar la clave (%1)</translation>
    </message>
    <message>
        <source>Nothing was changed. %1</source>
        <translation>No se ha cambiado nada. %1</translation>
    </message>
    <message>
        <source>The key could not be remembered. %1 The key in use and the code page stay as they were. Clear “Remember the key on this computer” to use the key until the window closes.</source>
        <extracomment>&quot;Remember the key on this computer&quot; is the check box of this dialog. %1 says why, in whole sentences.</extracomment>
        <translation>No se ha podido recordar la clave. %1 La clave en uso y la página de códigos siguen como estaban. Desmarque «Recordar la clave en este equipo» para usar la clave hasta que se cierre la ventana.</translation>
    </message>
    <message>
        <source>The key is remembered in the keyring, but not every step succeeded. %1</source>
        <extracomment>%1 says what failed and what to do, in whole sentences.</extracomment>
        <translation>La clave está recordada en el depósito de claves, pero no todos los pasos han salido bien. %1</translation>
    </message>
    <message>
        <source>Crypt and Decrypt then use the key in your settings file, %1. A forgotten key cannot be brought back.</source>
        <extracomment>&quot;Crypt&quot; and &quot;Decrypt&quot; are the captions of the buttons, which stay in English in every language.</extracomment>
        <translation>Crypt y Decrypt usan entonces la clave de su archivo de configuración, %1. Una clave olvidada no se puede recuperar.</translation>
    </message>
    <message>
        <source>Crypt and Decrypt then use the delivered default key, which is the same in every installation. A forgotten key cannot be brought back.</source>
        <extracomment>&quot;Crypt&quot; and &quot;Decrypt&quot; are the captions of the buttons, which stay in English in every language.</extracomment>
        <translation>Crypt y Decrypt usan entonces la clave predeterminada incluida, que es la misma en todas las instalaciones. Una clave olvidada no se puede recuperar.</translation>
    </message>
    <message>
        <source>Crypt and Decrypt then use no key, until one is set. %1 A forgotten key cannot be brought back.</source>
        <extracomment>&quot;Crypt&quot; and &quot;Decrypt&quot; are the captions of the buttons, which stay in English in every language. %1 says why no key can be used, in whole sentences.</extracomment>
        <translation>Crypt y Decrypt no usan entonces ninguna clave, hasta que se establezca una. %1 Una clave olvidada no se puede recuperar.</translation>
    </message>
    <message>
        <source>The key could not be remembered. %1 The key in use stays as it was. The code page was not put back, since the settings were changed while the keyring was asked: it is now %2. Clear “Remember the key on this computer” to use the key until the window closes.</source>
        <extracomment>&quot;Remember the key on this computer&quot; is the check box of this dialog. %1 says why, in whole sentences. %2 is the code page the settings give now.</extracomment>
        <translation>No se ha podido recordar la clave. %1 La clave en uso sigue como estaba. La página de códigos no se ha restablecido, porque la configuración se ha cambiado mientras se consultaba el depósito de claves: ahora es %2. Desmarque «Recordar la clave en este equipo» para usar la clave hasta que se cierre la ventana.</translation>
    </message>
    <message>
        <source>The key is remembered in the keyring. Your settings file was changed while the keyring was asked, so no key in clear text was removed from it; check what is shown and press OK again.</source>
        <translation>La clave está recordada en el depósito de claves. Su archivo de configuración se ha cambiado mientras se consultaba el depósito de claves, así que no se ha quitado de él ninguna clave en claro; compruebe lo que se muestra y vuelva a pulsar Aceptar.</translation>
    </message>
    <message>
        <source>The settings were changed while you were asked. Forget the key all the same?</source>
        <translation>La configuración se ha cambiado mientras se le preguntaba. ¿Olvidar la clave de todos modos?</translation>
    </message>
    <message>
        <source>Waiting for the desktop&apos;s keyring…</source>
        <translation>Esperando al depósito de claves del escritorio…</translation>
    </message>
    <message>
        <source>Stop Waiting</source>
        <translation>Dejar de esperar</translation>
    </message>
    <message>
        <source>Key in use: asking the desktop&apos;s keyring…</source>
        <translation>Clave en uso: consultando el depósito de claves del escritorio…</translation>
    </message>
    <message>
        <source>Whether the desktop&apos;s keyring can keep the key is known once it answers.</source>
        <translation>Se sabrá si el depósito de claves del escritorio puede guardar la clave en cuanto responda.</translation>
    </message>
    <message>
        <source>%1 The key set for this session was ended, and your settings file was not changed.</source>
        <extracomment>%1 says what happened and what to do, in whole sentences.</extracomment>
        <translation>%1 La clave establecida para esta sesión se ha dejado de usar, y su archivo de configuración no se ha modificado.</translation>
    </message>
    <message>
        <source>The key is remembered in the keyring, but a key in clear text in your settings file could not be removed. %1 Remove its CipherKey line yourself, if it has one.</source>
        <translation>La clave está recordada en el depósito de claves, pero no se ha podido quitar una clave en texto claro de su archivo de configuración. %1 Quite usted mismo su línea CipherKey, si la tiene.</translation>
    </message>
    <message>
        <source>The key remembered in the desktop&apos;s keyring was removed while this window was open. Nothing was applied; check what is shown and press OK again.</source>
        <translation>La clave recordada en el depósito de claves del escritorio se ha eliminado mientras esta ventana estaba abierta. No se ha aplicado nada; compruebe lo que se muestra y vuelva a pulsar Aceptar.</translation>
    </message>
    <message>
        <source>A key was remembered in the desktop&apos;s keyring while this window was open. Nothing was applied; check what is shown and press OK again.</source>
        <translation>Se ha recordado una clave en el depósito de claves del escritorio mientras esta ventana estaba abierta. No se ha aplicado nada; compruebe lo que se muestra y vuelva a pulsar Aceptar.</translation>
    </message>
    <message>
        <source>The key remembered in the desktop&apos;s keyring was replaced while this window was open. Nothing was applied; check what is shown and press OK again.</source>
        <translation>La clave recordada en el depósito de claves del escritorio se ha sustituido mientras esta ventana estaba abierta. No se ha aplicado nada; compruebe lo que se muestra y vuelva a pulsar Aceptar.</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring answers otherwise than when this window showed it. Nothing was applied; check what is shown and press OK again.</source>
        <translation>El depósito de claves del escritorio responde de otra manera que cuando esta ventana lo mostró. No se ha aplicado nada; compruebe lo que se muestra y vuelva a pulsar Aceptar.</translation>
    </message>
    <message>
        <source>Use the remembered key</source>
        <translation>Usar la clave recordada</translation>
    </message>
    <message>
        <source>Forget the key set for this session, and stop using the key remembered in the desktop&apos;s keyring? The keyring does not answer now, so that key stays in it.</source>
        <translation>¿Olvidar la clave establecida para esta sesión y dejar de usar la clave recordada en el depósito de claves del escritorio? El depósito no responde ahora, así que esa clave se queda en él.</translation>
    </message>
    <message>
        <source>Stop using the key remembered in the desktop&apos;s keyring? The keyring does not answer now, so the key stays in it.</source>
        <translation>¿Dejar de usar la clave recordada en el depósito de claves del escritorio? El depósito no responde ahora, así que la clave se queda en él.</translation>
    </message>
    <message>
        <source>Forget the key set for this session and the key remembered in the desktop&apos;s keyring?</source>
        <translation>¿Olvidar la clave establecida para esta sesión y la clave recordada en el depósito de claves del escritorio?</translation>
    </message>
    <message>
        <source>Forget the key remembered in the desktop&apos;s keyring?</source>
        <translation>¿Olvidar la clave recordada en el depósito de claves del escritorio?</translation>
    </message>
    <message>
        <source>Forget the key set for this session?</source>
        <translation>¿Olvidar la clave establecida para esta sesión?</translation>
    </message>
    <message>
        <source>The remembered key could not be forgotten. %1</source>
        <translation>No se ha podido olvidar la clave recordada. %1</translation>
    </message>
    <message>
        <source>Forget the key set for this session, and stop looking for the key that was remembered in the desktop&apos;s keyring? That key is no longer there.</source>
        <translation>¿Olvidar la clave establecida para esta sesión y dejar de buscar la clave que estaba recordada en el depósito de claves del escritorio? Esa clave ya no está allí.</translation>
    </message>
    <message>
        <source>Stop looking for the key that was remembered in the desktop&apos;s keyring? It is no longer there.</source>
        <translation>¿Dejar de buscar la clave que estaba recordada en el depósito de claves del escritorio? Ya no está allí.</translation>
    </message>
</context>
<context>
    <name>KeyDialogOpener</name>
    <message>
        <source>&amp;Key and Code Page…</source>
        <extracomment>The letter after &quot;&amp;&quot; is the entry&apos;s access key in the text boxes&apos; context menu: it must differ from the access keys of the boxes&apos; own entries (Undo, Redo, Cut, Copy, Paste) and of Help and About in this language.</extracomment>
        <translation>Cla&amp;ve y página de códigos…</translation>
    </message>
</context>
<context>
    <name>KeyRules</name>
    <message>
        <source>The setting CipherKey in %1, line %2, is empty. Set it to a key of one to ten bytes.</source>
        <translation>El ajuste CipherKey en %1, línea %2, está en blanco. Indique una clave de uno a diez bytes.</translation>
    </message>
    <message>
        <source>The setting CipherKey in %1, line %2, holds a character that the code page %3 cannot hold. Change the key or the code page.</source>
        <translation>El ajuste CipherKey en %1, línea %2, contiene un carácter que la página de códigos %3 no puede representar. Cambie la clave o la página de códigos.</translation>
    </message>
    <message>
        <source>The setting CipherKey in %1, line %2, holds a zero character, which would end the key early. Change the key.</source>
        <translation>El ajuste CipherKey en %1, línea %2, contiene un carácter nulo, que terminaría la clave antes de tiempo. Cambie la clave.</translation>
    </message>
    <message>
        <source>The setting CipherKey in %1, line %2, holds a line break or another control character, which would not stay as typed. Change the key.</source>
        <translation>El ajuste CipherKey en %1, línea %2, contiene un salto de línea u otro carácter de control, que no se conservaría tal como se escribió. Cambie la clave.</translation>
    </message>
    <message>
        <source>The setting CipherKey in %1, line %2, is %3 bytes long in the code page %4, but a key has at most %5. Choose a shorter key.</source>
        <translation>El ajuste CipherKey en %1, línea %2, ocupa %3 bytes en la página de códigos %4, pero una clave tiene como máximo %5. Elija una clave más corta.</translation>
    </message>
    <message>
        <source>The key is empty. Type a key of one to ten bytes.</source>
        <translation>La clave está en blanco. Escriba una clave de uno a diez bytes.</translation>
    </message>
    <message>
        <source>The key holds a character that the code page %1 cannot hold. Change the key or the code page.</source>
        <translation>La clave contiene un carácter que la página de códigos %1 no puede representar. Cambie la clave o la página de códigos.</translation>
    </message>
    <message>
        <source>The key holds a zero character, which would end the key early. Change the key.</source>
        <translation>La clave contiene un carácter nulo, que la terminaría antes de tiempo. Cambie la clave.</translation>
    </message>
    <message>
        <source>The key holds a line break or another control character, which would not stay as typed. Change the key.</source>
        <translation>La clave contiene un salto de línea u otro carácter de control, que no se conservaría tal como se escribió. Cambie la clave.</translation>
    </message>
    <message>
        <source>The key is %1 bytes long in the code page %2, but a key has at most %3. Choose a shorter key.</source>
        <translation>La clave ocupa %1 bytes en la página de códigos %2, pero una clave tiene como máximo %3. Elija una clave más corta.</translation>
    </message>
    <message>
        <source>The key remembered in the desktop&apos;s keyring is empty.</source>
        <translation>La clave recordada en el depósito de claves del escritorio está en blanco.</translation>
    </message>
    <message>
        <source>The key remembered in the desktop&apos;s keyring holds a character that the code page %1 cannot hold.</source>
        <translation>La clave recordada en el depósito de claves del escritorio contiene un carácter que la página de códigos %1 no puede representar.</translation>
    </message>
    <message>
        <source>The key remembered in the desktop&apos;s keyring holds a zero character, which would end the key early.</source>
        <translation>La clave recordada en el depósito de claves del escritorio contiene un carácter nulo, que terminaría la clave antes de tiempo.</translation>
    </message>
    <message>
        <source>The key remembered in the desktop&apos;s keyring holds a line break or another control character.</source>
        <translation>La clave recordada en el depósito de claves del escritorio contiene un salto de línea u otro carácter de control.</translation>
    </message>
    <message>
        <source>The key remembered in the desktop&apos;s keyring is %1 bytes long, but a key has at most %2.</source>
        <translation>La clave recordada en el depósito de claves del escritorio ocupa %1 bytes, pero una clave tiene como máximo %2.</translation>
    </message>
    <message>
        <source>%1 %2 No other key is used in its place. Open Key and Code Page (Ctrl+K) and press Forget to remove it, or remember another key there.</source>
        <extracomment>&quot;Key and Code Page&quot; and &quot;Forget&quot; name the menu entry and the button of the key dialog. %1 says why the remembered key cannot serve; %2 is a sentence that says where its entry is, as &quot;The entry /org/freedesktop/secrets/collection/login/1 is in the collection “Login”.&quot;</extracomment>
        <translation>%1 %2 No se usa ninguna otra clave en su lugar. Abra «Clave y página de códigos» (Ctrl+K) y pulse «Olvidar» para quitarla, o recuerde allí otra clave.</translation>
    </message>
    <message>
        <source>%1 %2 No other key is used in its place. Press Forget to remove it, or remember another key here.</source>
        <extracomment>Shown in the key dialog: &quot;Forget&quot; names its button. %1 says why the remembered key cannot serve; %2 is a sentence that says where its entry is, as &quot;The entry /org/freedesktop/secrets/collection/login/1 is in the collection “Login”.&quot;</extracomment>
        <translation>%1 %2 No se usa ninguna otra clave en su lugar. Pulse «Olvidar» para quitarla, o recuerde aquí otra clave.</translation>
    </message>
    <message>
        <source>%1 %2 No other key is used in its place. Give a key for this run with --key-fd or --ask-key, or open nibblecrypt&apos;s window and, in its Key and Code Page dialog, press Forget to remove the remembered key or remember another key.</source>
        <extracomment>Shown on the command line: --key-fd and --ask-key are options, never translated; &quot;Key and Code Page&quot; and &quot;Forget&quot; name the window&apos;s dialog and its button. %1 says why the remembered key cannot serve; %2 is a sentence that says where its entry is, as &quot;The entry /org/freedesktop/secrets/collection/login/1 is in the collection “Login”.&quot;</extracomment>
        <translation>%1 %2 No se usa ninguna otra clave en su lugar. Dé una clave para esta ejecución con --key-fd o --ask-key, o abra la ventana de nibblecrypt y, en su diálogo «Clave y página de códigos», pulse «Olvidar» para quitar la clave recordada o recuerde allí otra clave.</translation>
    </message>
    <message>
        <source>File descriptor %1 gave no key: it was empty, or its first line was. Put the key of one to ten bytes on its first line, as in %1&lt; keyfile or %1&lt;&lt;&lt; &quot;$(command)&quot;.</source>
        <extracomment>Shown on the command line. %1 is the number of a file descriptor (--key-fd %1); &quot;%1&lt; keyfile&quot; and &quot;%1&lt;&lt;&lt; &quot;$(command)&quot;&quot; are shell redirections, which stay as they are but for the file&apos;s name.</extracomment>
        <translation>El descriptor de archivo %1 no dio ninguna clave: estaba vacío, o lo estaba su primera línea. Ponga la clave, de uno a diez bytes, en su primera línea, como con %1&lt; archivoclave o %1&lt;&lt;&lt; &quot;$(orden)&quot;.</translation>
    </message>
    <message>
        <source>The key read from file descriptor %1 holds a character that the code page %2 cannot hold. Change the key, or give a code page that holds it with --code-page.</source>
        <extracomment>Shown on the command line: --code-page is an option. %1 is the number of a file descriptor.</extracomment>
        <translation>La clave leída del descriptor de archivo %1 contiene un carácter que la página de códigos %2 no puede representar. Cambie la clave, o indique con --code-page una página de códigos que lo represente.</translation>
    </message>
    <message>
        <source>The key read from file descriptor %1 holds a zero character, which would end the key early. Change the key.</source>
        <extracomment>%1 is the number of a file descriptor.</extracomment>
        <translation>La clave leída del descriptor de archivo %1 contiene un carácter nulo, que la terminaría antes de tiempo. Cambie la clave.</translation>
    </message>
    <message>
        <source>The key read from file descriptor %1 holds a line break or another control character, which a key may not hold (a tab is the only one it may). Change the key.</source>
        <extracomment>%1 is the number of a file descriptor.</extracomment>
        <translation>La clave leída del descriptor de archivo %1 contiene un salto de línea u otro carácter de control, que una clave no puede contener (solo se permite el tabulador). Cambie la clave.</translation>
    </message>
    <message>
        <source>The key read from file descriptor %1 is %2 bytes long in the code page %3, but a key has at most %4. Choose a shorter key.</source>
        <extracomment>%1 is the number of a file descriptor.</extracomment>
        <translation>La clave leída del descriptor de archivo %1 ocupa %2 bytes en la página de códigos %3, pero una clave tiene como máximo %4. Elija una clave más corta.</translation>
    </message>
</context>
<context>
    <name>KeySource</name>
    <message>
        <source>The remembered key cannot be used. %1 No other key is used in its place. Open Key and Code Page (Ctrl+K) and press Forget to remove them all, or remember a key there anew, which replaces them.</source>
        <extracomment>&quot;Key and Code Page&quot; and &quot;Forget&quot; name the menu entry and the button of the key dialog. %1 says why, in whole sentences.</extracomment>
        <translation>No se puede usar la clave recordada. %1 No se usa ninguna otra clave en su lugar. Abra «Clave y página de códigos» (Ctrl+K) y pulse «Olvidar» para quitarlas todas, o vuelva a recordar allí una clave, que las reemplaza todas.</translation>
    </message>
    <message>
        <source>The remembered key cannot be used. %1 No other key is used in its place. Open Key and Code Page (Ctrl+K) and press Forget to remove it, or remember a key there anew.</source>
        <translation>No se puede usar la clave recordada. %1 No se usa ninguna otra clave en su lugar. Abra «Clave y página de códigos» (Ctrl+K) y pulse «Olvidar» para quitarla, o vuelva a recordar allí una clave.</translation>
    </message>
    <message>
        <source>The remembered key cannot be used. %1 No other key is used in its place. Unlock the keyring and try again, set a key for this session in Key and Code Page (Ctrl+K), or press Forget there to remove the remembered key.</source>
        <extracomment>&quot;Key and Code Page&quot; and &quot;Forget&quot; name the menu entry and the button of the key dialog. %1 says why, in whole sentences.</extracomment>
        <translation>No se puede usar la clave recordada. %1 No se usa ninguna otra clave en su lugar. Desbloquee el depósito de claves y vuelva a intentarlo, establezca una clave para esta sesión en «Clave y página de códigos» (Ctrl+K), o pulse allí «Olvidar» para quitar la clave recordada.</translation>
    </message>
    <message>
        <source>A key is remembered in the desktop&apos;s keyring, which cannot be reached now. %1 No other key is used in its place. Start the keyring and try again, set a key for this session in Key and Code Page (Ctrl+K), or press Forget there to stop using the remembered key.</source>
        <extracomment>&quot;Key and Code Page&quot; and &quot;Forget&quot; name the menu entry and the button of the key dialog. %1 says why, in whole sentences.</extracomment>
        <translation>Hay una clave recordada en el depósito de claves del escritorio, que ahora no se puede alcanzar. %1 No se usa ninguna otra clave en su lugar. Inicie el depósito de claves y vuelva a intentarlo, establezca una clave para esta sesión en «Clave y página de códigos» (Ctrl+K), o pulse allí «Olvidar» para dejar de usar la clave recordada.</translation>
    </message>
    <message>
        <source>A key is remembered in the desktop&apos;s keyring, which cannot be reached now. %1 No other key is used in its place. Start the keyring and open this window again, set a key for this session here, or press Forget to stop using the remembered key.</source>
        <extracomment>&quot;Forget&quot; names the button of this dialog. %1 says why, in whole sentences.</extracomment>
        <translation>Hay una clave recordada en el depósito de claves del escritorio, que ahora no se puede alcanzar. %1 No se usa ninguna otra clave en su lugar. Inicie el depósito de claves y vuelva a abrir esta ventana, establezca aquí una clave para esta sesión, o pulse «Olvidar» para dejar de usar la clave recordada.</translation>
    </message>
    <message>
        <source>The remembered key cannot be used. %1 No other key is used in its place. Press Forget to remove them all, or remember a key anew here, which replaces them.</source>
        <extracomment>&quot;Forget&quot; names the button of this dialog. %1 says why, in whole sentences.</extracomment>
        <translation>No se puede usar la clave recordada. %1 No se usa ninguna otra clave en su lugar. Pulse «Olvidar» para quitarlas todas, o recuerde aquí una clave nueva, que las sustituye.</translation>
    </message>
    <message>
        <source>The remembered key cannot be used. %1 No other key is used in its place. Press Forget to remove it, or remember a key anew here.</source>
        <translation>No se puede usar la clave recordada. %1 No se usa ninguna otra clave en su lugar. Pulse «Olvidar» para quitarla, o recuerde aquí una clave nueva.</translation>
    </message>
    <message>
        <source>The remembered key cannot be used. %1 No other key is used in its place. Unlock the keyring and open this window again, set a key for this session here, or press Forget to remove the remembered key.</source>
        <extracomment>&quot;Forget&quot; names the button of this dialog. %1 says why, in whole sentences.</extracomment>
        <translation>No se puede usar la clave recordada. %1 No se usa ninguna otra clave en su lugar. Desbloquee el depósito de claves y vuelva a abrir esta ventana, establezca aquí una clave para esta sesión, o pulse «Olvidar» para quitar la clave recordada.</translation>
    </message>
    <message>
        <source>%1 No other key was used in its place. Set the key again in Key and Code Page (Ctrl+K), or press Forget there to use the key of the settings files.</source>
        <extracomment>&quot;Key and Code Page&quot; and &quot;Forget&quot; name the menu entry and the button of the key dialog. %1 says why, in whole sentences.</extracomment>
        <translation>%1 No se ha usado ninguna otra clave en su lugar. Vuelva a establecer la clave en «Clave y página de códigos» (Ctrl+K), o pulse allí «Olvidar» para usar la clave de los archivos de configuración.</translation>
    </message>
    <message>
        <source>%1 No other key is used in its place. Set the key again here, or press Forget to use the key of the settings files.</source>
        <extracomment>&quot;Forget&quot; names the button of this dialog. %1 says why, in whole sentences.</extracomment>
        <translation>%1 No se usa ninguna otra clave en su lugar. Vuelva a establecer aquí la clave, o pulse «Olvidar» para usar la clave de los archivos de configuración.</translation>
    </message>
    <message>
        <source>No key was read, and nothing was changed. %1 A key may be remembered there, so no other key was used in its place. Try again; if the keyring stays silent, restart it (log out and in again), or press Forget in Key and Code Page (Ctrl+K) to use the key of the settings files.</source>
        <extracomment>&quot;Key and Code Page&quot; and &quot;Forget&quot; name the menu entry and the button of the key dialog. %1 says why, in whole sentences.</extracomment>
        <translation>No se ha leído ninguna clave ni se ha cambiado nada. %1 Puede haber una clave recordada allí, así que no se ha usado ninguna otra clave en su lugar. Vuelva a intentarlo; si el depósito de claves sigue sin responder, reinícielo (cierre la sesión y vuelva a entrar), o pulse «Olvidar» en «Clave y página de códigos» (Ctrl+K) para usar la clave de los archivos de configuración.</translation>
    </message>
    <message>
        <source>The key in use is not known. %1 A key may be remembered there, so no other key is used in its place. Open this window again; if the keyring stays silent, restart it (log out and in again), or press Forget to use the key of the settings files.</source>
        <extracomment>&quot;Forget&quot; names the button of this dialog. %1 says why, in whole sentences.</extracomment>
        <translation>No se sabe qué clave está en uso. %1 Puede haber una clave recordada allí, así que no se usa ninguna otra clave en su lugar. Vuelva a abrir esta ventana; si el depósito de claves sigue sin responder, reinícielo (cierre la sesión y vuelva a entrar), o pulse «Olvidar» para usar la clave de los archivos de configuración.</translation>
    </message>
    <message>
        <source>The wait for the desktop&apos;s keyring was stopped, so no key was read and nothing was changed.</source>
        <translation>Se ha dejado de esperar al depósito de claves del escritorio, así que no se ha leído ninguna clave ni se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The wait for the desktop&apos;s keyring was stopped, so the key in use is not known.</source>
        <translation>Se ha dejado de esperar al depósito de claves del escritorio, así que no se sabe qué clave está en uso.</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring cannot be read now. %1 A key may be remembered there, so no other key is used in its place. Try again; if the error stays, restart the keyring (log out and in again), or set a key for this session in Key and Code Page (Ctrl+K).</source>
        <extracomment>&quot;Key and Code Page&quot; names the menu entry that opens the key dialog. %1 says why, in whole sentences.</extracomment>
        <translation>Ahora no se puede leer el depósito de claves del escritorio. %1 Puede haber una clave recordada allí, así que no se usa ninguna otra clave en su lugar. Vuelva a intentarlo; si el error sigue, reinicie el depósito de claves (cierre la sesión y vuelva a entrar), o establezca una clave para esta sesión en «Clave y página de códigos» (Ctrl+K).</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring cannot be read now. %1 A key may be remembered there, so no other key is used in its place. Open this window again; if the error stays, restart the keyring (log out and in again), or set a key for this session here.</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>Ahora no se puede leer el depósito de claves del escritorio. %1 Puede haber una clave recordada allí, así que no se usa ninguna otra clave en su lugar. Vuelva a abrir esta ventana; si el error sigue, reinicie el depósito de claves (cierre la sesión y vuelva a entrar), o establezca aquí una clave para esta sesión.</translation>
    </message>
    <message>
        <source>A key is remembered in the desktop&apos;s keyring, which cannot be reached now. %1 No other key is used in its place. Start the keyring and run the command again, give a key for this run with --key-fd or --ask-key, or open nibblecrypt&apos;s window and press Forget in its Key and Code Page dialog to stop using the remembered key.</source>
        <extracomment>Shown on the command line: --key-fd and --ask-key are options, never translated; &quot;Key and Code Page&quot; and &quot;Forget&quot; name the window&apos;s dialog and its button. %1 says why, in whole sentences.</extracomment>
        <translation>Hay una clave recordada en el depósito de claves del escritorio, que ahora no se puede alcanzar. %1 No se usa ninguna otra clave en su lugar. Inicie el depósito de claves y vuelva a ejecutar la orden, dé una clave para esta ejecución con --key-fd o --ask-key, o abra la ventana de nibblecrypt y pulse «Olvidar» en su diálogo «Clave y página de códigos» para dejar de usar la clave recordada.</translation>
    </message>
    <message>
        <source>The remembered key cannot be used. %1 No other key is used in its place. Give a key for this run with --key-fd or --ask-key, or open nibblecrypt&apos;s window and, in its Key and Code Page dialog, press Forget to remove them all or remember a key anew, which replaces them.</source>
        <extracomment>Shown on the command line: --key-fd and --ask-key are options, never translated; &quot;Key and Code Page&quot; and &quot;Forget&quot; name the window&apos;s dialog and its button. %1 says why, in whole sentences.</extracomment>
        <translation>No se puede usar la clave recordada. %1 No se usa ninguna otra clave en su lugar. Dé una clave para esta ejecución con --key-fd o --ask-key, o abra la ventana de nibblecrypt y, en su diálogo «Clave y página de códigos», pulse «Olvidar» para quitarlas todas o vuelva a recordar allí una clave, que las reemplaza todas.</translation>
    </message>
    <message>
        <source>The remembered key cannot be used. %1 No other key is used in its place. Give a key for this run with --key-fd or --ask-key, or open nibblecrypt&apos;s window and, in its Key and Code Page dialog, press Forget to remove it or remember a key anew.</source>
        <translation>No se puede usar la clave recordada. %1 No se usa ninguna otra clave en su lugar. Dé una clave para esta ejecución con --key-fd o --ask-key, o abra la ventana de nibblecrypt y, en su diálogo «Clave y página de códigos», pulse «Olvidar» para quitarla o recuerde allí una clave nueva.</translation>
    </message>
    <message>
        <source>The remembered key cannot be used. %1 No other key is used in its place. Unlock the keyring and run the command again, give a key for this run with --key-fd or --ask-key, or open nibblecrypt&apos;s window and press Forget in its Key and Code Page dialog to remove the remembered key.</source>
        <extracomment>Shown on the command line: --key-fd and --ask-key are options, never translated; &quot;Key and Code Page&quot; and &quot;Forget&quot; name the window&apos;s dialog and its button. %1 says why, in whole sentences.</extracomment>
        <translation>No se puede usar la clave recordada. %1 No se usa ninguna otra clave en su lugar. Desbloquee el depósito de claves y vuelva a ejecutar la orden, dé una clave para esta ejecución con --key-fd o --ask-key, o abra la ventana de nibblecrypt y pulse «Olvidar» en su diálogo «Clave y página de códigos» para quitar la clave recordada.</translation>
    </message>
    <message>
        <source>%1 No other key was used in its place. Give a key for this run with --key-fd or --ask-key, or open nibblecrypt&apos;s window and, in its Key and Code Page dialog, set the key again or press Forget to use the key of the settings files.</source>
        <extracomment>Shown on the command line: --key-fd and --ask-key are options, never translated; &quot;Key and Code Page&quot; and &quot;Forget&quot; name the window&apos;s dialog and its button. %1 says why, in whole sentences.</extracomment>
        <translation>%1 No se ha usado ninguna otra clave en su lugar. Dé una clave para esta ejecución con --key-fd o --ask-key, o abra la ventana de nibblecrypt y, en su diálogo «Clave y página de códigos», vuelva a establecer la clave o pulse «Olvidar» para usar la clave de los archivos de configuración.</translation>
    </message>
    <message>
        <source>No key was read, and nothing was changed. %1 A key may be remembered there, so no other key was used in its place. Run the command again; if the keyring stays silent, restart it (log out and in again), give a key for this run with --key-fd or --ask-key, or press Forget in the Key and Code Page dialog of nibblecrypt&apos;s window to use the key of the settings files.</source>
        <extracomment>Shown on the command line: --key-fd and --ask-key are options, never translated; &quot;Key and Code Page&quot; and &quot;Forget&quot; name the window&apos;s dialog and its button. %1 says why, in whole sentences.</extracomment>
        <translation>No se ha leído ninguna clave ni se ha cambiado nada. %1 Puede haber una clave recordada allí, así que no se ha usado ninguna otra clave en su lugar. Vuelva a ejecutar la orden; si el depósito de claves sigue sin responder, reinícielo (cierre la sesión y vuelva a entrar), dé una clave para esta ejecución con --key-fd o --ask-key, o pulse «Olvidar» en el diálogo «Clave y página de códigos» de la ventana de nibblecrypt para usar la clave de los archivos de configuración.</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring cannot be read now. %1 A key may be remembered there, so no other key is used in its place. Run the command again; if the error stays, restart the keyring (log out and in again), or give a key for this run with --key-fd or --ask-key.</source>
        <extracomment>Shown on the command line: --key-fd and --ask-key are options, never translated. %1 says why, in whole sentences.</extracomment>
        <translation>Ahora no se puede leer el depósito de claves del escritorio. %1 Puede haber una clave recordada allí, así que no se usa ninguna otra clave en su lugar. Vuelva a ejecutar la orden; si el error sigue, reinicie el depósito de claves (cierre la sesión y vuelva a entrar), o dé una clave para esta ejecución con --key-fd o --ask-key.</translation>
    </message>
</context>
<context>
    <name>Keyring</name>
    <message>
        <source>The entry %1 is in the unnamed collection %2.</source>
        <translation>La entrada %1 está en la colección sin nombre %2.</translation>
    </message>
    <message>
        <source>The entry %1 is in the collection “%2”.</source>
        <translation>La entrada %1 está en la colección «%2».</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring holds an entry for nibblecrypt without a type, which nibblecrypt does not read (only the types “base64” and “plaintext” count). %1</source>
        <translation>El depósito de claves del escritorio contiene una entrada para nibblecrypt sin tipo, que nibblecrypt no lee (solo cuentan los tipos «base64» y «plaintext»). %1</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring holds an entry for nibblecrypt of the type “base64” whose content is not strict base64. %1</source>
        <translation>El depósito de claves del escritorio contiene una entrada para nibblecrypt de tipo «base64» cuyo contenido no es base64 estricto. %1</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring holds %1 entries for nibblecrypt, and nibblecrypt cannot tell which one is meant. %2</source>
        <translation>El depósito de claves del escritorio contiene %1 entradas para nibblecrypt, y nibblecrypt no puede saber cuál es la buena. %2</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring keeps the remembered key locked. %1</source>
        <translation>El depósito de claves del escritorio mantiene bloqueada la clave recordada. %1</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring holds an entry for nibblecrypt that stays locked, so the key would not be the only one there. %1 Unlock it in the desktop&apos;s password manager, or remove it there, and try again.</source>
        <translation>El depósito de claves del escritorio contiene una entrada para nibblecrypt que sigue bloqueada, así que la clave no sería la única allí. %1 Desbloquéela en el gestor de contraseñas del escritorio, o quítela allí, y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring did not give back the key just stored. Try again.</source>
        <translation>El depósito de claves del escritorio no ha devuelto la clave recién guardada. Vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring stored the key where nibblecrypt cannot read it back through the Secret Service (as KWallet&apos;s own interface keeps it), so it was removed again. Enable the keyring&apos;s Secret Service interface, and try again.</source>
        <translation>El depósito de claves del escritorio ha guardado la clave donde nibblecrypt no puede volver a leerla mediante el Secret Service (como la guarda la interfaz propia de KWallet), así que se ha vuelto a quitar. Active la interfaz Secret Service del depósito de claves y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>No session bus runs for this login, so no desktop keyring can be reached.</source>
        <translation>No hay ningún bus de sesión para este inicio de sesión, así que no se puede alcanzar ningún depósito de claves del escritorio.</translation>
    </message>
    <message>
        <source>No keyring service (such as GNOME Keyring or KWallet) runs on this session.</source>
        <translation>No hay ningún servicio de depósito de claves (como GNOME Keyring o KWallet) en esta sesión.</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring has no collection to keep a key in. Create one (a keyring named “Login”, for example) in the desktop&apos;s password manager.</source>
        <translation>El depósito de claves del escritorio no tiene ninguna colección donde guardar una clave. Cree una (un depósito llamado «Inicio de sesión», por ejemplo) en el gestor de contraseñas del escritorio.</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring answered with an error.</source>
        <translation>El depósito de claves del escritorio ha respondido con un error.</translation>
    </message>
    <message>
        <source>The wait for the desktop&apos;s keyring was stopped.</source>
        <translation>Se ha dejado de esperar al depósito de claves del escritorio.</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring did not answer within %1 seconds, which usually means that the keyring daemon hangs or is busy.</source>
        <extracomment>%1 is a number of seconds.</extracomment>
        <translation>El depósito de claves del escritorio no ha respondido en %1 segundos, lo que suele significar que su servicio está bloqueado u ocupado.</translation>
    </message>
    <message>
        <source>%1 The desktop reported: “%2”.</source>
        <extracomment>%1 is our own account of what is wrong, in whole sentences; %2 is the desktop&apos;s message, untranslated.</extracomment>
        <translation>%1 El escritorio informó: «%2».</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>%1 and %2 are whole sentences.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The key remembered in the desktop&apos;s keyring is no longer there: it was removed from outside nibblecrypt, or the keyring was started anew without it.</source>
        <translation>La clave recordada en el depósito de claves del escritorio ya no está allí: se ha quitado fuera de nibblecrypt, o el depósito de claves se ha vuelto a crear sin ella.</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring holds an entry for nibblecrypt of the type “%1”, which nibblecrypt does not read (only the types “base64” and “plaintext” count). %2</source>
        <translation>El depósito de claves del escritorio contiene una entrada para nibblecrypt del tipo «%1», que nibblecrypt no lee (solo cuentan los tipos «base64» y «plaintext»). %2</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring did not give the remembered key.</source>
        <translation>El depósito de claves del escritorio no ha entregado la clave recordada.</translation>
    </message>
    <message>
        <source>%1 Nothing was stored.</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>%1 No se ha guardado nada.</translation>
    </message>
    <message>
        <source>The default collection of the desktop&apos;s keyring stays locked. Nothing was stored. Unlock it in the desktop&apos;s password manager, and try again.</source>
        <translation>La colección predeterminada del depósito de claves del escritorio sigue bloqueada. No se ha guardado nada. Desbloquéela en el gestor de contraseñas del escritorio y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>%1 So the key was not given to the desktop&apos;s keyring, and nothing was stored there.</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>%1 Por eso la clave no se ha entregado al depósito de claves del escritorio, y no se ha guardado nada allí.</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring took the key, but then did not answer when nibblecrypt checked it. %1 The key counts as remembered; if a command refuses it, remember it again.</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>El depósito de claves del escritorio ha aceptado la clave, pero luego no ha respondido cuando nibblecrypt la ha comprobado. %1 La clave cuenta como recordada; si un comando la rechaza, vuelva a recordarla.</translation>
    </message>
    <message>
        <source>The key may have been remembered: the desktop&apos;s keyring did not confirm the write, and could not be read afterwards to tell. %1 %2 Crypt and Decrypt use the remembered key if the keyring holds it, and refuse if it does not; open this window again later to see which.</source>
        <extracomment>%1 says why the write got no answer or failed, %2 why the check did, in whole sentences.</extracomment>
        <translation>Puede que la clave se haya recordado: el depósito de claves del escritorio no ha confirmado la escritura, y después no se ha podido leer para saberlo. %1 %2 Crypt y Decrypt usan la clave recordada si el depósito de claves la tiene, y se niegan si no; vuelva a abrir esta ventana más tarde para ver qué ha pasado.</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring did not remove the older entry for nibblecrypt. %1 Forget the key and remember it again.</source>
        <extracomment>%1 says why and, where it is known, where the entry is, in whole sentences.</extracomment>
        <translation>El depósito de claves del escritorio no ha quitado la entrada anterior para nibblecrypt. %1 Olvide la clave y vuelva a recordarla.</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring did not store the key. %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>El depósito de claves del escritorio no ha guardado la clave. %1</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring stored the key where nibblecrypt cannot read it back through the Secret Service (as KWallet&apos;s own interface keeps it), and did not remove it again. %1 Remove the entry “%2” of “%3” in the desktop&apos;s password manager, and enable the keyring&apos;s Secret Service interface.</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>El depósito de claves del escritorio ha guardado la clave donde nibblecrypt no puede volver a leerla mediante el Secret Service (como la guarda la interfaz propia de KWallet), y no la ha vuelto a quitar. %1 Quite la entrada «%2» de «%3» en el gestor de contraseñas del escritorio, y active la interfaz Secret Service del depósito de claves.</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring stored the key where nibblecrypt cannot read it back through the Secret Service, and did not answer when asked to remove it again. %1 Look for the entry “%2” of “%3” in the desktop&apos;s password manager, and remove it there.</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>El depósito de claves del escritorio ha guardado la clave donde nibblecrypt no puede volver a leerla mediante el Secret Service, y no ha respondido cuando se le pidió quitarla. %1 Busque la entrada «%2» de «%3» en el gestor de contraseñas del escritorio, y quítela allí.</translation>
    </message>
    <message>
        <source>The key may have been remembered: it was given to the desktop&apos;s keyring, which did not confirm it. %1 Crypt and Decrypt use the remembered key if the keyring holds it, and refuse if it does not; open this window again later to see which.</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>Puede que la clave se haya recordado: se entregó al depósito de claves del escritorio, que no la ha confirmado. %1 Crypt y Decrypt usan la clave recordada si el depósito de claves la tiene, y se niegan si no; vuelva a abrir esta ventana más tarde para ver qué ha pasado.</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring keeps an entry for nibblecrypt that stays locked. %1 Nothing was forgotten. Unlock it in the desktop&apos;s password manager, and try again.</source>
        <translation>El depósito de claves del escritorio mantiene una entrada para nibblecrypt que sigue bloqueada. %1 No se ha olvidado nada. Desbloquéela en el gestor de contraseñas del escritorio y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>%1 %2 Nothing was forgotten.</source>
        <extracomment>%1 and %2 are whole sentences.</extracomment>
        <translation>%1 %2 No se ha olvidado nada.</translation>
    </message>
    <message>
        <source>%1 So a key remembered there stays there, and is used again once the keyring runs. Until then, Crypt and Decrypt use the key of the other sources.</source>
        <extracomment>&quot;Crypt&quot; and &quot;Decrypt&quot; are the captions of the buttons, which stay in English in every language. %1 says why, in whole sentences.</extracomment>
        <translation>%1 Así que una clave recordada allí sigue allí, y se vuelve a usar en cuanto el depósito de claves funcione. Hasta entonces, Crypt y Decrypt usan la clave de las otras fuentes.</translation>
    </message>
    <message>
        <source>%1 Nothing was forgotten.</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>%1 No se ha olvidado nada.</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring did not remove the entry for nibblecrypt. %1 Nothing was forgotten.</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>El depósito de claves del escritorio no ha quitado la entrada para nibblecrypt. %1 No se ha olvidado nada.</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring removed the key nibblecrypt stored, but not every other entry for nibblecrypt. %1 The record that a key is remembered stays. Press Forget again.</source>
        <extracomment>%1 says why and, where it is known, where the entry is, in whole sentences.</extracomment>
        <translation>El depósito de claves del escritorio ha quitado la clave guardada por nibblecrypt, pero no todas las demás entradas para nibblecrypt. %1 El registro de que hay una clave recordada sigue. Vuelva a pulsar «Olvidar».</translation>
    </message>
    <message>
        <source>The remembered key was removed from the desktop&apos;s keyring. %1 Until that record can be removed, Crypt and Decrypt refuse rather than use another key: make its folder writable and press Forget again.</source>
        <extracomment>&quot;Crypt&quot; and &quot;Decrypt&quot; are the captions of the buttons, which stay in English in every language. %1 says why, in whole sentences.</extracomment>
        <translation>La clave recordada se ha quitado del depósito de claves del escritorio. %1 Hasta que ese registro se pueda quitar, Crypt y Decrypt se niegan en lugar de usar otra clave: haga que su carpeta admita escritura y vuelva a pulsar «Olvidar».</translation>
    </message>
    <message>
        <source>%1 The remembered key may have been removed from the desktop&apos;s keyring, or may still be there; the record that a key is remembered stays. Press Forget again once the keyring answers.</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>%1 Puede que la clave recordada se haya quitado del depósito de claves del escritorio, o que siga allí; el registro de que hay una clave recordada sigue. Vuelva a pulsar «Olvidar» en cuanto el depósito de claves responda.</translation>
    </message>
</context>
<context>
    <name>KeyringRecord</name>
    <message>
        <source>The record in %1 of whether a key is remembered cannot be read (%2).</source>
        <translation>No se puede leer el registro en %1 de si hay una clave recordada (%2).</translation>
    </message>
    <message>
        <source>The record in %1 that a key is remembered could not be written (%2).</source>
        <translation>No se ha podido escribir el registro en %1 de que hay una clave recordada (%2).</translation>
    </message>
    <message>
        <source>The record in %1 that a key is remembered could not be removed (%2).</source>
        <translation>No se ha podido quitar el registro en %1 de que hay una clave recordada (%2).</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which does not exist, so the record of whether a key is remembered cannot be read. Make the link point where it belongs again, or remove it.</source>
        <translation>%1 es un enlace a %2, que no existe, así que no se puede leer el registro de si hay una clave recordada. Haga que el enlace vuelva a apuntar a donde corresponde, o elimínelo.</translation>
    </message>
    <message>
        <source>%1 is a link that leads round in a loop of links to no file or folder, so the record of whether a key is remembered cannot be read or changed. Make the link point where it belongs again, or remove it.</source>
        <translation>%1 es un enlace que da vueltas en un bucle de enlaces sin llevar a ningún archivo ni carpeta, así que el registro de si hay una clave recordada no se puede leer ni cambiar. Haga que el enlace vuelva a apuntar a donde corresponde, o elimínelo.</translation>
    </message>
</context>
<context>
    <name>SettingsChain</name>
    <message>
        <source>The settings file %1 cannot be read (%2). Check that it is a file you may read.</source>
        <translation>No se puede leer el archivo de configuración %1 (%2). Compruebe que es un archivo que usted puede leer.</translation>
    </message>
    <message>
        <source>The folder %1 is a link to %2, which does not exist, so the settings there cannot be read. Make the link point to your settings folder again, or remove it.</source>
        <translation>La carpeta %1 es un enlace a %2, que no existe, así que no se puede leer la configuración que hay allí. Haga que el enlace vuelva a apuntar a su carpeta de configuración, o elimínelo.</translation>
    </message>
    <message>
        <source>A part of the path %1 is a file where a folder belongs, so the settings there cannot be read. Move that file away.</source>
        <translation>Una parte de la ruta %1 es un archivo donde debería haber una carpeta, así que no se puede leer la configuración que hay allí. Mueva ese archivo a otro sitio.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be looked into (%2), so the settings in it cannot be checked. Make it readable for yourself (chmod u+rx), or move it away.</source>
        <translation>No se puede entrar en la carpeta %1 (%2), así que no se puede comprobar la configuración que contiene. Hágala legible para usted (chmod u+rx) o muévala a otro sitio.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read (%2), so the settings in it cannot be checked. Make it readable for yourself (chmod u+rx), or move it away.</source>
        <translation>No se puede leer la carpeta %1 (%2), así que no se puede comprobar la configuración que contiene. Hágala legible para usted (chmod u+rx) o muévala a otro sitio.</translation>
    </message>
    <message>
        <source>The settings file %1 is a link to %2, which does not exist. Remove the link, or make it point to your settings file.</source>
        <translation>El archivo de configuración %1 es un enlace a %2, que no existe. Elimine el enlace o haga que apunte a su archivo de configuración.</translation>
    </message>
    <message>
        <source>%1 is a folder, but the settings must be a file of that name. Move the folder away.</source>
        <translation>%1 es una carpeta, pero la configuración debe ser un archivo con ese nombre. Mueva la carpeta a otro sitio.</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than %2 KB, which no settings file of nibblecrypt needs. Remove what does not belong in it.</source>
        <translation>El archivo de configuración %1 ocupa más de %2 KB, algo que ningún archivo de configuración de nibblecrypt necesita. Quite lo que no deba estar en él.</translation>
    </message>
    <message>
        <source>The settings file %1 is being changed: it changed again each time it was read during a second. Try again once the program that writes it has finished.</source>
        <translation>El archivo de configuración %1 se está modificando: ha vuelto a cambiar cada vez que se ha leído durante un segundo. Vuelva a intentarlo cuando el programa que lo escribe haya terminado.</translation>
    </message>
    <message>
        <source>%1 is a named pipe, but the settings must be a regular file of that name. Move it away.</source>
        <translation>%1 es una tubería con nombre, pero la configuración debe ser un archivo normal con ese nombre. Muévala a otro sitio.</translation>
    </message>
    <message>
        <source>%1 is a socket, but the settings must be a regular file of that name. Move it away.</source>
        <translation>%1 es un socket, pero la configuración debe ser un archivo normal con ese nombre. Muévalo a otro sitio.</translation>
    </message>
    <message>
        <source>%1 is a device, but the settings must be a regular file of that name. Move it away.</source>
        <translation>%1 es un dispositivo, pero la configuración debe ser un archivo normal con ese nombre. Muévalo a otro sitio.</translation>
    </message>
    <message>
        <source>%1 is not a regular file, but the settings must be a regular file of that name. Move it away.</source>
        <translation>%1 no es un archivo normal, pero la configuración debe ser un archivo normal con ese nombre. Muévalo a otro sitio.</translation>
    </message>
    <message>
        <source>%1 is a file, but the settings belong in a folder of that name. Move it away.</source>
        <translation>%1 es un archivo, pero la configuración debe estar en una carpeta con ese nombre. Muévalo a otro sitio.</translation>
    </message>
    <message>
        <source>%1 is a named pipe, but the settings belong in a folder of that name. Move it away.</source>
        <translation>%1 es una tubería con nombre, pero la configuración debe estar en una carpeta con ese nombre. Muévala a otro sitio.</translation>
    </message>
    <message>
        <source>%1 is a socket, but the settings belong in a folder of that name. Move it away.</source>
        <translation>%1 es un socket, pero la configuración debe estar en una carpeta con ese nombre. Muévalo a otro sitio.</translation>
    </message>
    <message>
        <source>%1 is a device, but the settings belong in a folder of that name. Move it away.</source>
        <translation>%1 es un dispositivo, pero la configuración debe estar en una carpeta con ese nombre. Muévalo a otro sitio.</translation>
    </message>
    <message>
        <source>%1 is not a regular file, but the settings belong in a folder of that name. Move it away.</source>
        <translation>%1 no es un archivo normal, pero la configuración debe estar en una carpeta con ese nombre. Muévalo a otro sitio.</translation>
    </message>
    <message>
        <source>%1 is a link that leads round in a loop of links to no file or folder, so the settings there cannot be read. Make the link point to your settings, or remove it.</source>
        <translation>%1 es un enlace que da vueltas en un bucle de enlaces sin llevar a ningún archivo ni carpeta, así que no se puede leer la configuración que hay allí. Haga que el enlace apunte a su configuración, o elimínelo.</translation>
    </message>
</context>
<context>
    <name>SettingsFormat</name>
    <message>
        <source>The settings file %1 holds the control character U+%2 on line %3, which other readers drop or take as a line break. Remove it.</source>
        <translation>El archivo de configuración %1 contiene en la línea %3 el carácter de control U+%2, que otros programas omiten o leen como un salto de línea. Quítelo.</translation>
    </message>
    <message>
        <source>The settings file %1 is not a valid settings file: line %2 is neither a setting (Name=value), a [group], a comment (starting with ; or #) nor blank. Correct or remove that line.</source>
        <translation>El archivo de configuración %1 no es un archivo de configuración válido: la línea %2 no es un ajuste (Nombre=valor), ni un [grupo], ni un comentario (que empiece por ; o #), ni una línea en blanco. Corrija o quite esa línea.</translation>
    </message>
    <message>
        <source>The settings file %1 holds a comment on line %2 with a double quote left open or a backslash at its end, which other readers take as joining the next line to it. Start the comment with ; instead of #.</source>
        <translation>El archivo de configuración %1 contiene en la línea %2 un comentario con unas comillas dobles sin cerrar o una barra invertida al final, que otros programas entienden como unión con la línea siguiente. Empiece el comentario con ; en lugar de #.</translation>
    </message>
    <message>
        <source>The settings file %1 is not a text file in UTF-8 (line %2). Correct it in a text editor, or remove it.</source>
        <translation>El archivo de configuración %1 no es un archivo de texto en UTF-8 (línea %2). Corríjalo en un editor de texto o elimínelo.</translation>
    </message>
    <message>
        <source>The settings file %1 holds “%2” on line %3, which is not read: write it as %4, at the top of the file or under [General].</source>
        <translation>El archivo de configuración %1 contiene «%2» en la línea %3, que no se lee: escríbalo como %4, al principio del archivo o bajo [General].</translation>
    </message>
    <message>
        <source>The setting %1 is written twice in %2, on lines %3 and %4. Keep only one of them.</source>
        <translation>El ajuste %1 aparece dos veces en %2, en las líneas %3 y %4. Conserve solo una.</translation>
    </message>
    <message>
        <source>The settings file %1 holds the character %2 on line %3, at character %4, in the name of the setting %5; it looks like a space but is not an ordinary one. Remove it: write it as %5.</source>
        <translation>El archivo de configuración %1 contiene el carácter %2 en la línea %3, en el carácter %4, en el nombre del ajuste %5; parece un espacio, pero no es uno normal. Quítelo: escriba el nombre como %5.</translation>
    </message>
    <message>
        <source>The settings file %1 holds the invisible character %2 on line %3, at character %4, in the name of the setting %5. Remove it: write it as %5.</source>
        <translation>El archivo de configuración %1 contiene el carácter invisible %2 en la línea %3, en el carácter %4, en el nombre del ajuste %5. Quítelo: escriba el nombre como %5.</translation>
    </message>
    <message>
        <source>The settings file %1 holds the character %2 on line %3, at character %4, in the value of %5; it looks like a space or like nothing, but is not an ordinary space, and would become part of the value unseen. Write an ordinary space there, or remove it.</source>
        <translation>El archivo de configuración %1 contiene el carácter %2 en la línea %3, en el carácter %4, en el valor de %5; parece un espacio o nada, pero no es un espacio normal, y pasaría a formar parte del valor sin que se vea. Escriba ahí un espacio normal, o quítelo.</translation>
    </message>
    <message>
        <source>The settings file %1 holds the invisible character %2 on line %3, at character %4, in the value of %5. It would become part of the value unseen, or change how the rest is shown. Remove it.</source>
        <translation>El archivo de configuración %1 contiene el carácter invisible %2 en la línea %3, en el carácter %4, en el valor de %5. Pasaría a formar parte del valor sin que se vea, o cambiaría cómo se muestra el resto. Quítelo.</translation>
    </message>
    <message>
        <source>The settings file %1 holds the invisible joiner %2 on line %3, at character %4, at an end of the value of %5, where it joins nothing and cannot be seen. Remove it; between two letters inside the value it may stay.</source>
        <translation>El archivo de configuración %1 contiene el carácter de unión invisible %2 en la línea %3, en el carácter %4, en un extremo del valor de %5, donde no une nada y no se ve. Quítelo; entre dos letras dentro del valor puede quedarse.</translation>
    </message>
    <message>
        <source>The setting %1 in %2, line %3, opens a double quote that the line does not close. End the value with a double quote, for example %1=&quot;a b&quot;.</source>
        <translation>El ajuste %1 en %2, línea %3, abre unas comillas dobles que la línea no cierra. Termine el valor con unas comillas dobles, por ejemplo %1=&quot;a b&quot;.</translation>
    </message>
    <message>
        <source>The setting %1 in %2, line %3, holds a backslash that is followed by neither &quot; nor \. Inside double quotes write \&quot; for a quote and \\ for a backslash; other readers would take any other escape differently.</source>
        <translation>El ajuste %1 en %2, línea %3, contiene una barra invertida que no va seguida ni de &quot; ni de \. Dentro de comillas dobles escriba \&quot; para unas comillas y \\ para una barra invertida; otros programas leerían cualquier otro escape de otra manera.</translation>
    </message>
    <message>
        <source>The setting %1 in %2, line %3, holds text after its closing double quote. Put the whole value inside the quotes, for example %1=&quot;a b&quot;.</source>
        <translation>El ajuste %1 en %2, línea %3, contiene texto después de sus comillas dobles de cierre. Ponga todo el valor entre las comillas, por ejemplo %1=&quot;a b&quot;.</translation>
    </message>
    <message>
        <source>The setting %1 in %2, line %3, holds a comma, which the settings file reads as a list. Put the value in double quotes, for example %1=&quot;a,b&quot;.</source>
        <translation>El ajuste %1 en %2, línea %3, contiene una coma, que el archivo de configuración lee como una lista. Ponga el valor entre comillas dobles, por ejemplo %1=&quot;a,b&quot;.</translation>
    </message>
    <message>
        <source>The setting %1 in %2, line %3, holds a semicolon, which other readers take as the start of a comment. Put the value in double quotes, for example %1=&quot;a;b&quot;.</source>
        <translation>El ajuste %1 en %2, línea %3, contiene un punto y coma, que otros programas leen como el comienzo de un comentario. Ponga el valor entre comillas dobles, por ejemplo %1=&quot;a;b&quot;.</translation>
    </message>
    <message>
        <source>The setting %1 in %2, line %3, holds a double quote inside its value. Put the whole value in double quotes and write a quote inside them as \&quot;, for example %1=&quot;a\&quot;b&quot;.</source>
        <translation>El ajuste %1 en %2, línea %3, contiene unas comillas dobles dentro de su valor. Ponga todo el valor entre comillas dobles y escriba unas comillas dentro como \&quot;, por ejemplo %1=&quot;a\&quot;b&quot;.</translation>
    </message>
    <message>
        <source>The setting %1 in %2, line %3, holds a backslash, which the settings file reads as the start of an escape. Put the value in double quotes and write the backslash twice, for example %1=&quot;a\\b&quot;.</source>
        <translation>El ajuste %1 en %2, línea %3, contiene una barra invertida, que el archivo de configuración lee como el comienzo de un escape. Ponga el valor entre comillas dobles y escriba la barra invertida dos veces, por ejemplo %1=&quot;a\\b&quot;.</translation>
    </message>
    <message>
        <source>The setting %1 in %2, line %3, starts with @, which the settings file reads as a typed value, not plain text. Choose a value that does not start with @.</source>
        <translation>El ajuste %1 en %2, línea %3, empieza por @, que el archivo de configuración lee como un valor con tipo, no como texto sin más. Elija un valor que no empiece por @.</translation>
    </message>
    <message>
        <source>The setting %1 in %2, line %3, ends in a backslash, which other readers take as joining the next line to it. Put the value in double quotes and write the backslash twice.</source>
        <translation>El ajuste %1 en %2, línea %3, termina en una barra invertida, que otros programas leen como si uniera la línea siguiente a esta. Ponga el valor entre comillas dobles y escriba la barra invertida dos veces.</translation>
    </message>
    <message>
        <source>The settings file %1 holds a carriage return (U+000D) on line %2, at character %3, that ends no line: the file&apos;s other lines end with a line feed. Some programs show what follows it as part of that line and others as a line of its own. Remove it, or end the line there as the others end.</source>
        <translation>El archivo de configuración %1 contiene un retorno de carro (U+000D) en la línea %2, en el carácter %3, que no termina ninguna línea: las demás líneas del archivo terminan con un salto de línea. Algunos programas muestran lo que le sigue como parte de esa línea y otros como una línea aparte. Quítelo, o termine la línea ahí como terminan las demás.</translation>
    </message>
    <message>
        <source>The settings file %1 holds “%2” on line %3, which looks like %4 but is written with characters from outside the Latin alphabet (%5), so it is not read: write it as %4 in Latin letters, at the top of the file or under [General].</source>
        <translation>El archivo de configuración %1 contiene «%2» en la línea %3, que parece %4 pero está escrito con caracteres de fuera del alfabeto latino (%5), así que no se lee: escríbalo como %4 en letras latinas, al principio del archivo o bajo [General].</translation>
    </message>
    <message>
        <source>The settings file %1 holds the variation selector %2 on line %3, at character %4, in the value of %5, after a character that it does not change: it shows nothing there and would become part of the value unseen. Remove it; after an emoji or an ideograph it may stay.</source>
        <translation>El archivo de configuración %1 contiene el selector de variante %2 en la línea %3, en el carácter %4, en el valor de %5, después de un carácter que no modifica: ahí no muestra nada y pasaría a formar parte del valor sin que se vea. Quítelo; después de un emoji o un ideograma puede quedarse.</translation>
    </message>
    <message>
        <source>The settings file %1 holds the blank braille pattern %2 on line %3, at character %4, at an end of the value of %5, where it looks like a space or like nothing and would become part of the value unseen. Remove it; inside the value it may stay.</source>
        <translation>El archivo de configuración %1 contiene el patrón braille vacío %2 en la línea %3, en el carácter %4, en un extremo del valor de %5, donde parece un espacio o nada y pasaría a formar parte del valor sin que se vea. Quítelo; dentro del valor puede quedarse.</translation>
    </message>
    <message>
        <source>The settings file %1 holds the invisible character U+FEFF (a zero-width no-break space, or byte-order mark) on line %2, at character %3, where other readers drop it or take it as part of a name: only one byte-order mark, at the very start of the file, may stand. Remove it.</source>
        <translation>El archivo de configuración %1 contiene el carácter invisible U+FEFF (espacio de no separación de ancho cero, o marca de orden de bytes) en la línea %2, en el carácter %3, donde otros programas lo omiten o lo leen como parte de un nombre: solo puede haber una marca de orden de bytes, al principio mismo del archivo. Quítelo.</translation>
    </message>
    <message>
        <source>The settings file %1 holds a carriage return (U+000D) on line %2, at character %3, that ends no line: the file&apos;s other lines end with CR LF (a carriage return and a line feed). Some programs show what follows it as part of that line and others as a line of its own. Remove it, or end the line there as the others end.</source>
        <translation>El archivo de configuración %1 contiene un retorno de carro (U+000D) en la línea %2, en el carácter %3, que no termina ninguna línea: las demás líneas del archivo terminan con CR LF (un retorno de carro y un salto de línea). Algunos programas muestran lo que le sigue como parte de esa línea y otros como una línea aparte. Quítelo, o termine la línea ahí como terminan las demás.</translation>
    </message>
    <message>
        <source>The settings file %1 holds “%2” on line %3: a name written with % escapes, which hide what it says. Other programs read it as the setting %4, so write it plainly as %4.</source>
        <translation>El archivo de configuración %1 contiene «%2» en la línea %3: un nombre escrito con secuencias de escape de %, que ocultan lo que dice. Otros programas lo leen como el ajuste %4, así que escríbalo tal cual, como %4.</translation>
    </message>
</context>
<context>
    <name>SettingsWriter</name>
    <message>
        <source>The folder %1 cannot be made (%2).</source>
        <translation>No se puede crear la carpeta %1 (%2).</translation>
    </message>
    <message>
        <source>The setting %1 cannot be written to %2: its value holds a line break or another control character, or starts with @.</source>
        <translation>No se puede escribir el ajuste %1 en %2: su valor contiene un salto de línea u otro carácter de control, o empieza por @.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be written (%2); it was left as it was.</source>
        <translation>No se ha podido escribir el archivo de configuración %1 (%2); se ha quedado como estaba.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be written: the folder %2 cannot be used. Check that folder; the file was left as it was.</source>
        <translation>No se ha podido escribir el archivo de configuración %1: no se puede usar la carpeta %2. Compruebe esa carpeta; el archivo se ha quedado como estaba.</translation>
    </message>
    <message>
        <source>%1 was not changed, so that nothing in it is lost. %2</source>
        <translation>%1 no se ha cambiado, para que no se pierda nada de su contenido. %2</translation>
    </message>
</context>
<context>
    <name>TextConversion</name>
    <message>
        <source>“%1” is not a code page known here. Use UTF-8, or a name such as windows-1252 or ISO-8859-15.</source>
        <translation>«%1» no es una página de códigos conocida aquí. Use UTF-8 o un nombre como windows-1252 o ISO-8859-15.</translation>
    </message>
    <message>
        <source>The code page “%1” does not write the letters a to p as single ASCII bytes, so cipher text cannot pass through it. Use UTF-8, or a code page such as windows-1252.</source>
        <translation>La página de códigos «%1» no escribe las letras de la a a la p como bytes ASCII sueltos, así que el texto cifrado no puede pasar por ella. Use UTF-8 o una página de códigos como windows-1252.</translation>
    </message>
    <message>
        <source>The text holds the character %1, which the code page %2 cannot hold. Nothing was changed. Remove the character, or set CodePage to a code page that holds it, such as UTF-8.</source>
        <translation>El texto contiene el carácter %1, que la página de códigos %2 no puede representar. No se ha cambiado nada. Quite el carácter o asigne a CodePage una página de códigos que lo contenga, como UTF-8.</translation>
    </message>
    <message>
        <source>The text cannot be written exactly in the code page %1. Nothing was changed.</source>
        <translation>El texto no se puede escribir con exactitud en la página de códigos %1. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The text holds the character %1, which the code page %2 writes with a zero byte, and a zero byte ends the decrypted text. Nothing was changed. Remove the character, or set CodePage to a code page without zero bytes in its characters, such as UTF-8.</source>
        <translation>El texto contiene el carácter %1, que la página de códigos %2 escribe con un byte nulo, y un byte nulo termina el texto descifrado. No se ha cambiado nada. Quite el carácter, o ajuste CodePage a una página de códigos sin bytes nulos en sus caracteres, como UTF-8.</translation>
    </message>
    <message>
        <source>“%1” (%2)</source>
        <extracomment>A character (%1) and its code point (%2), as in: the character “Ω” (U+03A9).</extracomment>
        <translation>«%1» (%2)</translation>
    </message>
</context>
</TS>
