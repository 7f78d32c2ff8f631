#include "exchange/download_window.h"

#include "core/gemeinsame_dateien.h"
#include "core/paths.h"
#include "platform/msgbox.h"
#include "platform/transfer.h"

#include <stdexcept>

namespace pwk {

Austauschfenster::Austauschfenster(const QString& name, QString listenDatei, QString tempDatei)
    : Form(name), listenDatei_(std::move(listenDatei)), tempDatei_(std::move(tempDatei)) {}

void Austauschfenster::adresseLaden() {
    const std::optional<Item> adresse = dateien::wert_wenn_lesbar(kIntvDatei);
    Text1->setText(adresse ? adresse->toText() : QString());
}

void Austauschfenster::anfrage() {
    const std::optional<Item> gespeichert = dateien::wert_wenn_lesbar(kIntvDatei);
    if (!gespeichert || gespeichert->toText() != Text1->text())
        writeRecords(pfad(kIntvDatei), RecordWriter().text(Text1->text()));
    QStringList namen;
    if (!herunterladen([&] {
            RecordReader r = holen(listenDatei_, tempDatei_);
            const int n = anzahl(r);
            for (int i = 0; i < n; ++i) namen << r.next().toText();
        }))
        return;
    ComboBox* feld = namensfeld();
    for (int i = feld->listCount() - 1; i >= 0; --i) feld->removeItem(i);
    for (const QString& n : namen) feld->addItem(n);
    feld->setText(namen.isEmpty() ? QString() : namen.front());
}

RecordReader Austauschfenster::holen(const QString& unten, const QString& temp) const {
    QStringList teile = unten.split(u'/');
    for (QString& t : teile) t = adresseName(t);
    const QString adresse = Text1->text() + QStringLiteral("/internetaktualisierungen/") + teile.join(u'/');
    if (!adresseErlaubt(adresse)) throw AustauschFehler();
    const GanzesErgebnis e = ganzHolen(adresse);
    if (!e.ok()) throw AustauschFehler();
    const QString ziel = pfad(QStringLiteral("\\temp\\"), temp);
    writeBytes(ziel, e.inhalt);
    return RecordReader(e.inhalt, ziel);
}

bool Austauschfenster::herunterladen(const std::function<void()>& schritte) {
    try {
        schritte();
        return true;
    } catch (const PwkFehler&) {
    } catch (const std::invalid_argument&) {
    }
    msgbox(kMeldungKeineVerbindung, Knoepfe::Ok, QStringLiteral("Info"));
    return false;
}

std::optional<QString> Austauschfenster::dateiname(const QString& name) {
    if (nameIstSicher(name) && !name.contains(u':')) return name;
    msgbox(kMeldungKeinDateiname, Knoepfe::Ok, QStringLiteral("Info"));
    return std::nullopt;
}

int Austauschfenster::anzahl(RecordReader& r, int von, int hoechstens) {
    const Item i = r.next();
    const int n = i.toInt();
    if (n < von || n > hoechstens || static_cast<double>(n) != i.toNumber()) throw AustauschFehler();
    return n;
}

}  // namespace pwk
