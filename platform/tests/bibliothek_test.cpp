// The libraries only some actions need are mapped on their first use, not at start.
#include "platform/bibliothek.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

bool abgebildet(const std::string& bibliothek) {
    std::ifstream maps("/proc/self/maps");
    std::stringstream inhalt;
    inhalt << maps.rdbuf();
    return inhalt.str().find(bibliothek) != std::string::npos;
}

// The first use in a process of its own: other tests of the same binary may have loaded the
// libraries already, so the checks run in a fresh run of this test alone, which exits with
// the number of failed checks.
int ersterGebrauch() {
    int fehler = 0;
    for (const char* name : {"libcurl.so", "libxlsxwriter.so"})
        if (abgebildet(name)) ++fehler;  // not linked: a process that never transfers or exports maps neither
    using Version = char* (*)();
    const auto version = pwk::bibliotheksfunktion<Version>("libcurl.so.4", "curl_version");
    if (!version) return fehler + 1;
    if (std::string(version()).rfind("libcurl/", 0) != 0) ++fehler;
    if (!abgebildet("libcurl.so")) ++fehler;
    // The second look-up finds the same function in the library already loaded.
    if (pwk::bibliotheksfunktion<Version>("libcurl.so.4", "curl_version") != version) ++fehler;
    return fehler;
}

TEST(BibliothekTest, ErstBeimErstenGebrauchGeladen) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::_Exit(ersterGebrauch()), testing::ExitedWithCode(0), "");
}

}  // namespace
