/*
 * Each change here is a full round trip: the file is read into a vector, the vector is changed,
 * and the whole file is rewritten from it. Count, date and text must therefore leave
 * sondertermine_schreiben in the order in which sondertermine_lesen takes them. No list is kept
 * between calls, so the next change starts from what the file holds then.
 */
#include "core/kalender/sondertermine.h"

#include "core/dateien/fehler.h"
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/dateien/vorhanden.h"

namespace pwk {

QString sondertermine_pfad() { return pfad(QStringLiteral("\\WPK_sondertermine")); }

std::vector<Sondertermin> sondertermine_lesen() {
    const QString p = sondertermine_pfad();
    std::vector<Sondertermin> termine;
    if (!lesbar_vorhanden(p)) return termine;
    RecordReader r = readRecords(p);
    const int n = anzahl_lesen(r, 2, kMaxSondertermine);
    termine.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        Sondertermin t;
        t.tag = r.nextDate();
        t.text = r.next().toText();
        termine.push_back(std::move(t));
    }
    return termine;
}

void sondertermine_schreiben(const std::vector<Sondertermin>& termine) {
    RecordWriter w;
    w.number(static_cast<double>(termine.size()));
    for (const Sondertermin& t : termine) w.line({Item::date(t.tag), Item::text(t.text)});
    writeRecords(sondertermine_pfad(), w);
}

SonderterminSpeicherung sondertermin_speichern(const QString& datumstext, const QString& text,
                                               std::vector<Sondertermin>& termine) {
    if (text == kSonderterminPlatzhalter) return SonderterminSpeicherung::Platzhalter;
    std::vector<Sondertermin> neu;
    try {
        neu = sondertermine_lesen();
    } catch (const PwkFehler&) {
        return SonderterminSpeicherung::Fehler;
    }
    const std::optional<Date> tag = Date::parseGerman(datumstext);
    // With 1999 entries one more is accepted, giving 2000, the highest count sondertermine_lesen
    // takes back.
    if (!tag || neu.size() >= static_cast<std::size_t>(kMaxSondertermine)) return SonderterminSpeicherung::Fehler;
    QString gespeichert = text;
    gespeichert.replace(u'"', u'\'');
    neu.push_back({*tag, gespeichert});
    sondertermine_schreiben(neu);
    // Handed over only after the write has returned, so the caller's list stays as it was if that
    // throws.
    termine = std::move(neu);
    return SonderterminSpeicherung::Gespeichert;
}

std::vector<Sondertermin> sondertermine_loeschen(const QString& text) {
    std::vector<Sondertermin> behalten;
    for (Sondertermin& t : sondertermine_lesen()) {
        if (t.text != text) behalten.push_back(std::move(t));
    }
    // Runs even when no entry matched; where there was no file, this writes one with the count 0.
    sondertermine_schreiben(behalten);
    return behalten;
}

}  // namespace pwk
