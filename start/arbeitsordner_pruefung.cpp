#include "start/arbeitsordner_pruefung.h"

#include "core/dateien/arbeitsordner_sperre.h"
#include "core/dateien/paths.h"
#include "core/dateien/schreibursache.h"
#include "platform/msgbox.h"

#include <cstdio>

namespace pwk {

bool arbeitsordner_uebernehmen() {
    const QString ordner = arbeitsordner();
    const Arbeitsordnerzugriff z = arbeitsordner_sperren(ordner);
    QString text;
    Symbol symbol = Symbol::Info;
    switch (z.ausgang) {
    case Arbeitsordnerzugriff::Gehalten:
        return true;
    case Arbeitsordnerzugriff::SchonGeoeffnet:
        text = QStringLiteral("Pitchwerk ist mit dem Arbeitsordner „%1“ schon geöffnet.").arg(ordner);
        break;
    case Arbeitsordnerzugriff::NichtBeschreibbar:
        // Nothing is offered that would write: the program ends before its first write.
        // The working folder itself is named once; a folder below it by its name.
        text = QStringLiteral("Pitchwerk kann im Arbeitsordner „%1“ nichts speichern. %2 Das Programm wird beendet; "
                              "es wurde nichts verändert.")
                   .arg(ordner, z.ordner == ordner && schreibursache(z.fehlernummer) == Schreibursache::Schreibgeschuetzt
                                    ? QStringLiteral("Er ist schreibgeschützt.")
                                    : schreibursache_text(z.fehlernummer, z.ordner));
        symbol = Symbol::Fehler;
        break;
    }
    std::fprintf(stderr, "Pitchwerk: %s\n", text.toLocal8Bit().constData());
    msgbox(text, Knoepfe::Ok, QStringLiteral("Info"), symbol);
    return false;
}

}  // namespace pwk
