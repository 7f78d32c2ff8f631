/*
 * Turns the two event lists of the header into lookup tables and answers queries from them. An
 * event's number is its row: kEintraege and kMausNamen come from the same lists as the enums, so
 * both stay in step. The index is not checked, so callers must pass listed values.
 */
#include "mainwindow/ereignisse.h"

namespace pwk {

namespace {

struct Eintrag {
    const char* wert;  // the value as spelled
    const char* steuerelement;  // UTF-8
    EreignisArt art;
};

constexpr Eintrag kEintraege[] = {
#define PWK_X(wert, name, art) {#wert, name, EreignisArt::art},
    PWK_HAUPTFENSTER_EREIGNISSE(PWK_X)
#undef PWK_X
};

constexpr const char* kMausNamen[] = {
#define PWK_X(wert, name) #wert,
    PWK_HAUPTFENSTER_MAUSEREIGNISSE(PWK_X)
#undef PWK_X
};

const Eintrag& eintrag(Hauptereignis e) { return kEintraege[static_cast<std::size_t>(e)]; }

}  // namespace

const std::array<Hauptereignis, kEreignisAnzahl>& alle_ereignisse() {
    static const std::array<Hauptereignis, kEreignisAnzahl> alle = [] {
        std::array<Hauptereignis, kEreignisAnzahl> a{};
        for (std::size_t i = 0; i < kEreignisAnzahl; ++i) a[i] = static_cast<Hauptereignis>(i);
        return a;
    }();
    return alle;
}

QString ereignis_steuerelement(Hauptereignis e) { return QString::fromUtf8(eintrag(e).steuerelement); }

QString ereignis_name(Hauptereignis e) { return QString::fromLatin1(eintrag(e).wert); }

QString ereignis_name(MausEreignis e) { return QString::fromLatin1(kMausNamen[static_cast<std::size_t>(e)]); }

EreignisArt ereignis_art(Hauptereignis e) { return eintrag(e).art; }

// Compares names exactly, in list order. The kind is tested too, so "tabelleKnopf", a button,
// gives nullopt, while "tabelleGesamt" gives TabelleGesamt.
std::optional<Hauptereignis> menue_ereignis(const QString& name) {
    for (Hauptereignis e : alle_ereignisse())
        if (ereignis_art(e) == EreignisArt::Menue && ereignis_steuerelement(e) == name) return e;
    return std::nullopt;
}

}  // namespace pwk
