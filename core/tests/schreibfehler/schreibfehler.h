// A test library that makes the writes into one folder fail as a full or read-only disk
// would, without a disk of that kind. Linked into a test binary (or preloaded into a
// program with LD_PRELOAD) it stands in front of the C library's file calls; it does
// nothing until a folder is set.
#pragma once

extern "C" {

// From now on, below `ordner` (an absolute path; nullptr turns it off again):
// - nachBytes >= 0: the files opened there for writing take nachBytes bytes together, then
//   every write, copy or send into them fails with `fehler` (ENOSPC, EDQUOT: a full disk;
//   the write that reaches the limit comes back short, as on a real one; a file removed
//   there gives its bytes back, as its space on a real disk);
// - nachBytes < 0: opening a file there for writing, creating or removing a folder, a link
//   or a rename fails at once with `fehler` (EROFS, EACCES, EPERM: a disk that may not be
//   written).
// Also set at load time from PWK_SCHREIBFEHLER_ORDNER, PWK_SCHREIBFEHLER_NACH (bytes) and
// PWK_SCHREIBFEHLER_FEHLER (the errno number), for a program started with the library.
void pwk_schreibfehler_setzen(const char* ordner, long long nachBytes, int fehler);
// How many writes were refused since the folder was set (the test checks that it did bite).
long long pwk_schreibfehler_verweigert();
}
