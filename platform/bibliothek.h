// Shared libraries that only some actions need (the internet transfer, the spreadsheet
// export) are mapped on their first use, not at every start: each one brings its own
// dependencies (libcurl alone some thirty), whose loading and relocation cost start-up
// time and memory while most sessions never use them.
#pragma once

namespace pwk {

// The function `name` of the shared library `soname`; the library is loaded on the first
// call and stays loaded. A library or function that cannot be found ends the program with
// a message that names it, as a missing library at start did before.
void* bibliotheksfunktion(const char* soname, const char* name);

template <class F>
F bibliotheksfunktion(const char* soname, const char* name) {
    return reinterpret_cast<F>(bibliotheksfunktion(soname, name));
}

// One member of a table of a library's functions: the function of that name, looked up
// when the table is made (see geladen()).
#define PWK_BIBLIOTHEKSFUNKTION(soname, f) decltype(&::f) f = ::pwk::bibliotheksfunktion<decltype(&::f)>(soname, #f);

// The table of functions, made (and its library loaded) on the first call.
template <class Tabelle>
const Tabelle& geladen() {
    static const Tabelle tabelle;
    return tabelle;
}

}  // namespace pwk
