// How the desktop knows the program: the desktop entry's id, which names the
// installed .desktop file, icon and metainfo, and the window icon.
#pragma once

inline constexpr char kDesktopId[] = "org.nibblecrypt.Nibblecrypt";

// Sets the desktop file name (so that Wayland compositors match the window to
// its entry and icon) and the window icon, built into the program.
void UseApplicationIdentity();
