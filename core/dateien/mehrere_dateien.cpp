#include "core/dateien/mehrere_dateien.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>

namespace pwk {

namespace {

bool haeltSchon(const QString& datei, const QByteArray& inhalt) {
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) && f.size() == inhalt.size() && f.readAll() == inhalt;
}

}  // namespace

void dateien_schreiben(const std::vector<std::pair<QString, RecordWriter>>& dateien) {
    std::vector<const std::pair<QString, RecordWriter>*> auftraege;
    for (const auto& d : dateien)
        if (!haeltSchon(d.first, d.second.bytes())) auftraege.push_back(&d);
    if (auftraege.empty()) return;
    // The folder belongs to the data tree; a tree that lost it gets it back (never through
    // a link out of the working folder: the writes below then report it).
    ordner_anlegen(QFileInfo(auftraege.front()->first).path());

    std::vector<std::exception_ptr> fehler(auftraege.size());
    nebeneinander(auftraege.size(), [&](std::size_t k) {
        try {
            writeRecords(auftraege[k]->first, auftraege[k]->second);
        } catch (...) {
            fehler[k] = std::current_exception();
        }
    });
    for (const std::exception_ptr& f : fehler)
        if (f) std::rethrow_exception(f);
}

void nebeneinander(std::size_t n, const std::function<void(std::size_t)>& arbeit) {
    std::atomic<std::size_t> naechster{0};
    const auto arbeiten = [&] {
        for (std::size_t k = naechster++; k < n; k = naechster++) arbeit(k);
    };
    constexpr std::size_t kHoechstens = 8;
    std::vector<std::thread> helfer;
    for (std::size_t t = 1; t < std::min(kHoechstens, n); ++t) helfer.emplace_back(arbeiten);
    arbeiten();
    for (std::thread& t : helfer) t.join();
}

}  // namespace pwk
