#include "platform/bibliothek.h"

#include <QtGlobal>

#include <dlfcn.h>

#include <mutex>

namespace pwk {

void* bibliotheksfunktion(const char* soname, const char* name) {
    // dlopen counts its own references; the lock keeps the error text of one call with it.
    static std::mutex sperre;
    std::lock_guard lock(sperre);
    void* bibliothek = ::dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!bibliothek) qFatal("Die Bibliothek %s fehlt: %s", soname, ::dlerror());
    void* f = ::dlsym(bibliothek, name);
    if (!f) qFatal("Die Bibliothek %s bietet %s nicht: %s", soname, name, ::dlerror());
    return f;
}

}  // namespace pwk
