// The libraries only some actions need are mapped on their first use, not at start.
#include "platform/bibliothek.h"

#include <gtest/gtest.h>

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

TEST(BibliothekTest, ErstBeimErstenGebrauchGeladen) {
    for (const char* name : {"libcurl.so", "libxlsxwriter.so"}) {
        SCOPED_TRACE(name);
        // Not linked: a process that never transfers or exports maps neither of them.
        EXPECT_FALSE(abgebildet(name));
    }
    using Version = char* (*)();
    const auto version = pwk::bibliotheksfunktion<Version>("libcurl.so.4", "curl_version");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(std::string(version()).rfind("libcurl/", 0), 0u);
    EXPECT_TRUE(abgebildet("libcurl.so"));
    // The second look-up finds the same function in the library already loaded.
    EXPECT_EQ(pwk::bibliotheksfunktion<Version>("libcurl.so.4", "curl_version"), version);
}

}  // namespace
