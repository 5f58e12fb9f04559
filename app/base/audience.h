// Who reads a message: each edge of the program makes its own text from one
// value (a refusal, a problem), since the way on differs between them. The
// window and its key dialog name the dialog's menu entry and buttons; the
// command line names its options and sends the user to the window for what
// only the window does (forgetting a remembered key).
#pragma once

enum class Audience {
  kWindow,       // the main window: its menu entry "Key and Code Page" (Ctrl+K)
  kKeyDialog,    // inside the key dialog: its own buttons, "here"
  kCommandLine,  // the filter on a terminal: --key-fd, --ask-key, and the window
};
