// Stands in front of the C library's file calls (see schreibfehler.h): each call resolves
// the C library's own function with dlsym(RTLD_NEXT) and calls it, unless the folder set
// says the call fails. Only what the program uses to write files is covered: open and
// openat (also the 64-bit names and creat), write, pwrite, writev, copy_file_range and
// sendfile into a file opened there, and mkdir, link, rename and unlink below the folder.
#include "core/tests/schreibfehler/schreibfehler.h"

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

constexpr int kHoechstesFd = 65536;

struct Stand {
    char ordner[PATH_MAX] = {};  // canonical, without a final '/'; empty: off
    std::atomic<bool> an{false};
    std::atomic<long long> rest{0};  // bytes still taken; -1: every write refused at the open
    std::atomic<int> fehler{0};
    std::atomic<long long> verweigert{0};
    std::atomic<unsigned char> verfolgt[kHoechstesFd] = {};
};

Stand& stand() {
    static Stand s;
    return s;
}

template <class F>
F echt(const char* name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

// The path the call names, made absolute against the folder or the working directory.
std::string absolut(int ordnerFd, const char* pfad) {
    if (!pfad) return {};
    if (pfad[0] == '/') return pfad;
    char basis[PATH_MAX] = {};
    if (ordnerFd == AT_FDCWD) {
        if (!::getcwd(basis, sizeof basis)) return {};
    } else {
        const std::string link = "/proc/self/fd/" + std::to_string(ordnerFd);
        const ssize_t n = ::readlink(link.c_str(), basis, sizeof basis - 1);
        if (n <= 0) return {};
        basis[n] = '\0';
    }
    return std::string(basis) + '/' + pfad;
}

bool darunter(const std::string& p, const char* ordner) {
    const std::size_t n = std::strlen(ordner);
    return p.size() > n && p.compare(0, n, ordner) == 0 && p[n] == '/';
}

// Whether the path lies below the folder set, also when it is named by another way (a
// link or "..") to a folder below it.
bool betroffen(int ordnerFd, const char* pfad) {
    Stand& s = stand();
    if (!s.an.load()) return false;
    const std::string p = absolut(ordnerFd, pfad);
    if (p.empty()) return false;
    if (darunter(p, s.ordner)) return true;
    const std::size_t schnitt = p.rfind('/');
    char echterOrdner[PATH_MAX] = {};
    if (schnitt == std::string::npos || !::realpath(p.substr(0, schnitt == 0 ? 1 : schnitt).c_str(), echterOrdner))
        return false;
    return darunter(std::string(echterOrdner) + '/' + p.substr(schnitt + 1), s.ordner);
}

bool schreibend(int flags) { return (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0; }

bool verweigern() {
    Stand& s = stand();
    s.verweigert.fetch_add(1);
    errno = s.fehler.load();
    return true;
}

// Whether a refusing folder refuses this change below it.
bool aenderungVerweigert(int ordnerFd, const char* pfad) {
    return stand().rest.load() < 0 && betroffen(ordnerFd, pfad) && verweigern();
}

// An open: refused for a folder that refuses writes, else made and, when it writes below
// the folder, its file descriptor followed.
template <class Oeffnen>
int oeffnen(int ordnerFd, const char* pfad, int flags, Oeffnen&& wirklich) {
    const bool betrifft = schreibend(flags) && betroffen(ordnerFd, pfad);
    if (betrifft && stand().rest.load() < 0) {
        verweigern();
        return -1;
    }
    const int fd = wirklich();
    if (fd >= 0 && fd < kHoechstesFd) stand().verfolgt[fd].store(betrifft ? 1 : 0);
    return fd;
}

// How many of n bytes a write into fd may take; -1 (with errno set) when none. The bytes
// taken are counted off at once.
long long zuteilen(int fd, std::size_t n) {
    Stand& s = stand();
    if (!s.an.load() || fd < 0 || fd >= kHoechstesFd || !s.verfolgt[fd].load() || n == 0)
        return static_cast<long long>(n);
    long long rest = s.rest.load();
    for (;;) {
        if (rest <= 0) {
            verweigern();
            return -1;
        }
        const long long nimmt = rest < static_cast<long long>(n) ? rest : static_cast<long long>(n);
        if (s.rest.compare_exchange_weak(rest, rest - nimmt)) return nimmt;
    }
}

mode_t modusAus(int flags, va_list& args) {
    return (flags & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(args, unsigned int)) : 0;
}

}  // namespace

extern "C" {

void pwk_schreibfehler_setzen(const char* ordner, long long nachBytes, int fehler) {
    Stand& s = stand();
    s.an.store(false);
    for (auto& v : s.verfolgt) v.store(0);
    s.verweigert.store(0);
    if (!ordner) return;
    char echt_[PATH_MAX] = {};
    std::snprintf(s.ordner, sizeof s.ordner, "%s", ::realpath(ordner, echt_) ? echt_ : ordner);
    const std::size_t n = std::strlen(s.ordner);
    if (n > 1 && s.ordner[n - 1] == '/') s.ordner[n - 1] = '\0';
    s.rest.store(nachBytes < 0 ? -1 : nachBytes);
    s.fehler.store(fehler);
    s.an.store(true);
}

long long pwk_schreibfehler_verweigert() { return stand().verweigert.load(); }

__attribute__((constructor)) static void pwk_schreibfehler_aus_umgebung() {
    const char* ordner = std::getenv("PWK_SCHREIBFEHLER_ORDNER");
    const char* nach = std::getenv("PWK_SCHREIBFEHLER_NACH");
    const char* fehler = std::getenv("PWK_SCHREIBFEHLER_FEHLER");
    if (ordner && *ordner)
        pwk_schreibfehler_setzen(ordner, nach ? std::atoll(nach) : 0, fehler ? std::atoi(fehler) : ENOSPC);
}

int open(const char* pfad, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t modus = modusAus(flags, args);
    va_end(args);
    static const auto f = echt<int (*)(const char*, int, ...)>("open");
    return oeffnen(AT_FDCWD, pfad, flags, [&] { return f(pfad, flags, modus); });
}

int open64(const char* pfad, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t modus = modusAus(flags, args);
    va_end(args);
    static const auto f = echt<int (*)(const char*, int, ...)>("open64");
    return oeffnen(AT_FDCWD, pfad, flags, [&] { return f(pfad, flags, modus); });
}

int openat(int ordnerFd, const char* pfad, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t modus = modusAus(flags, args);
    va_end(args);
    static const auto f = echt<int (*)(int, const char*, int, ...)>("openat");
    return oeffnen(ordnerFd, pfad, flags, [&] { return f(ordnerFd, pfad, flags, modus); });
}

int openat64(int ordnerFd, const char* pfad, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t modus = modusAus(flags, args);
    va_end(args);
    static const auto f = echt<int (*)(int, const char*, int, ...)>("openat64");
    return oeffnen(ordnerFd, pfad, flags, [&] { return f(ordnerFd, pfad, flags, modus); });
}

int creat(const char* pfad, mode_t modus) { return open(pfad, O_CREAT | O_WRONLY | O_TRUNC, modus); }

int close(int fd) {
    static const auto f = echt<int (*)(int)>("close");
    if (fd >= 0 && fd < kHoechstesFd) stand().verfolgt[fd].store(0);
    return f(fd);
}

ssize_t write(int fd, const void* puffer, size_t n) {
    static const auto f = echt<ssize_t (*)(int, const void*, size_t)>("write");
    const long long erlaubt = zuteilen(fd, n);
    return erlaubt < 0 ? -1 : f(fd, puffer, static_cast<size_t>(erlaubt));
}

ssize_t pwrite(int fd, const void* puffer, size_t n, off_t stelle) {
    static const auto f = echt<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    const long long erlaubt = zuteilen(fd, n);
    return erlaubt < 0 ? -1 : f(fd, puffer, static_cast<size_t>(erlaubt), stelle);
}

ssize_t pwrite64(int fd, const void* puffer, size_t n, off64_t stelle) {
    static const auto f = echt<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
    const long long erlaubt = zuteilen(fd, n);
    return erlaubt < 0 ? -1 : f(fd, puffer, static_cast<size_t>(erlaubt), stelle);
}

ssize_t writev(int fd, const struct iovec* teile, int anzahl) {
    static const auto f = echt<ssize_t (*)(int, const struct iovec*, int)>("writev");
    std::size_t n = 0;
    for (int i = 0; i < anzahl; ++i) n += teile[i].iov_len;
    const long long erlaubt = zuteilen(fd, n);
    if (erlaubt < 0) return -1;
    if (static_cast<std::size_t>(erlaubt) == n) return f(fd, teile, anzahl);
    // Short: only the first bytes, as a disk that fills up part way.
    static const auto w = echt<ssize_t (*)(int, const void*, size_t)>("write");
    return anzahl > 0 ? w(fd, teile[0].iov_base, std::min(teile[0].iov_len, static_cast<size_t>(erlaubt))) : 0;
}

ssize_t copy_file_range(int rein, off64_t* reinStelle, int raus, off64_t* rausStelle, size_t n, unsigned int flags) {
    static const auto f = echt<ssize_t (*)(int, off64_t*, int, off64_t*, size_t, unsigned int)>("copy_file_range");
    const long long erlaubt = zuteilen(raus, n);
    return erlaubt < 0 ? -1 : f(rein, reinStelle, raus, rausStelle, static_cast<size_t>(erlaubt), flags);
}

ssize_t sendfile(int raus, int rein, off_t* stelle, size_t n) noexcept {
    static const auto f = echt<ssize_t (*)(int, int, off_t*, size_t)>("sendfile");
    const long long erlaubt = zuteilen(raus, n);
    return erlaubt < 0 ? -1 : f(raus, rein, stelle, static_cast<size_t>(erlaubt));
}

int mkdir(const char* pfad, mode_t modus) noexcept {
    static const auto f = echt<int (*)(const char*, mode_t)>("mkdir");
    return aenderungVerweigert(AT_FDCWD, pfad) ? -1 : f(pfad, modus);
}

int mkdirat(int ordnerFd, const char* pfad, mode_t modus) noexcept {
    static const auto f = echt<int (*)(int, const char*, mode_t)>("mkdirat");
    return aenderungVerweigert(ordnerFd, pfad) ? -1 : f(ordnerFd, pfad, modus);
}

int link(const char* alt, const char* neu) noexcept {
    static const auto f = echt<int (*)(const char*, const char*)>("link");
    return aenderungVerweigert(AT_FDCWD, neu) ? -1 : f(alt, neu);
}

int rename(const char* alt, const char* neu) noexcept {
    static const auto f = echt<int (*)(const char*, const char*)>("rename");
    return aenderungVerweigert(AT_FDCWD, neu) || aenderungVerweigert(AT_FDCWD, alt) ? -1 : f(alt, neu);
}

int renameat2(int altFd, const char* alt, int neuFd, const char* neu, unsigned int flags) noexcept {
    static const auto f = echt<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2");
    return aenderungVerweigert(neuFd, neu) || aenderungVerweigert(altFd, alt) ? -1 : f(altFd, alt, neuFd, neu, flags);
}

int unlink(const char* pfad) noexcept {
    static const auto f = echt<int (*)(const char*)>("unlink");
    if (aenderungVerweigert(AT_FDCWD, pfad)) return -1;
    // A file removed from a full disk gives its space back (unless another link keeps it).
    struct stat st {};
    const bool freigeben = stand().rest.load() >= 0 && betroffen(AT_FDCWD, pfad) && ::lstat(pfad, &st) == 0 &&
                           S_ISREG(st.st_mode) && st.st_nlink == 1;
    const int ergebnis = f(pfad);
    if (ergebnis == 0 && freigeben) stand().rest.fetch_add(st.st_size);
    return ergebnis;
}

}  // extern "C"
