#include "exchange/download_window.h"

#include "core/gemeinsame_dateien.h"
#include "core/paths.h"
#include "platform/fehlergrenze.h"
#include "platform/msgbox.h"
#include "platform/transfer.h"

#include <stdexcept>

namespace pwk {

Austauschfenster::Austauschfenster(const QString& name, QString listenDatei, QString tempDatei,
                                   const QString& beschriftung2, const QString& beschriftung5)
    : Form(name), listenDatei_(std::move(listenDatei)), tempDatei_(std::move(tempDatei)) {
    const auto rahmen = [this](const QString& n, const QString& titel) {
        auto* f = new Frame(titel, this);
        f->setObjectName(n);
        return f;
    };
    Frame1 = rahmen(QStringLiteral("Frame1"), QStringLiteral("Welche Daten sind vorhanden?"));
    Label1 = new Label(Frame1, QStringLiteral("Label1"), QStringLiteral("Internetadresse:"));
    Text1 = new TextBox(Frame1, QStringLiteral("Text1"));
    Label2 = new Label(Frame1, QStringLiteral("Label2"), beschriftung2);
    Combo1 = new ComboBox(Frame1, QStringLiteral("Combo1"));
    Command1 = knopf(Frame1, QStringLiteral("Command1"), QStringLiteral("Anfrage"));
    Frame2 = rahmen(QStringLiteral("Frame2"), QStringLiteral("Download"));
    Label3 = new Label(Frame2, QStringLiteral("Label3"), QStringLiteral("Fortschritt:"));
    ProgressBar1 = new ProgressBar(Frame2, QStringLiteral("ProgressBar1"));
    Command2 = knopf(Frame2, QStringLiteral("Command2"), QStringLiteral("Download"));
    Label5 = new Label(Frame2, QStringLiteral("Label5"), beschriftung5);
    List1 = new ListBox(Frame2, QStringLiteral("List1"));
    Frame3 = rahmen(QStringLiteral("Frame3"), QStringLiteral("System-Info"));
    Command3 = knopf(Frame3, QStringLiteral("Command3"), QStringLiteral("Schließen"));
    verbinden(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    verbinden(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    verbinden(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
}

QString Austauschfenster::schreibweiseFehler(const QString& name, const QStringList& namen) {
    for (const QString& n : namen)
        if (n != name && n.compare(name, Qt::CaseInsensitive) == 0)
            return QStringLiteral("Der Name „%1“ ist schon als „%2“ vergeben.").arg(name, n);
    return QString();
}

void Austauschfenster::grundlageSetzen(int breite, int hoehe, int dx, int dy) {
    setzeLageTwips(this, (bildschirmBreiteTwips() - breite) / 2, (bildschirmHoeheTwips() - hoehe) / 2, breite, hoehe);
    setzeLageTwips(Frame1, dx, 120 + dy, 6375, 1815);
    setzeLageTwips(Label1, 240, 360, 1455, 375);
    setzeLageTwips(Text1, 240, 600, 5895, 285);
    setzeLageTwips(Command1, 4560, 1320, 1575, 375);
    setzeLageTwips(Frame2, dx, 2040 + dy, 4095, 2175);
    setzeLageTwips(Label3, 120, 360, 2175, 255);
    setzeLageTwips(ProgressBar1, 120, 600, 3855, 375);
    setzeLageTwips(Command2, 120, 1320, 1815, 615);
    setzeLageTwips(Label5, 2040, 1080, 1335, 255);
    setzeLageTwips(List1, 2040, 1320, 1815, 645);
    setzeLageTwips(Frame3, 4200 + dx, 2040 + dy, 2175, 2175);
    setzeLageTwips(Command3, 120, 1680, 1935, 375);
}

void Austauschfenster::adresseLaden() {
    const std::optional<Item> adresse = dateien::wert_wenn_lesbar(kIntvDatei);
    Text1->setText(adresse ? adresse->toText() : QString());
}

void Austauschfenster::adresseSpeichern() {
    const std::optional<Item> gespeichert = dateien::wert_wenn_lesbar(kIntvDatei);
    if (!gespeichert || gespeichert->toText() != Text1->text())
        writeRecords(pfad(kIntvDatei), RecordWriter().text(Text1->text()));
}

void Austauschfenster::anfrage() {
    adresseSpeichern();
    QStringList namen;
    if (!herunterladen([&] {
            RecordReader r = holen(listenDatei_, tempDatei_);
            const int n = anzahl(r);
            for (int i = 0; i < n; ++i) namen << r.next().toText();
        }))
        return;
    for (int i = Combo1->listCount() - 1; i >= 0; --i) Combo1->removeItem(i);
    for (const QString& n : namen) Combo1->addItem(n);
    Combo1->setText(namen.isEmpty() ? QString() : namen.front());
}

QByteArray Austauschfenster::holenBytes(const QString& unten, const QString& temp) const {
    QStringList teile = unten.split(u'/');
    for (QString& t : teile) t = adresseName(t);
    const QString adresse = Text1->text() + QStringLiteral("/internetaktualisierungen/") + teile.join(u'/');
    if (!adresseErlaubt(adresse)) throw AustauschFehler();
    const GanzesErgebnis e = ganzHolen(adresse);
    if (!e.ok()) throw AustauschFehler();
    writeBytes(pfad(QStringLiteral("\\temp\\"), temp), e.inhalt);
    return e.inhalt;
}

RecordReader Austauschfenster::holen(const QString& unten, const QString& temp) const {
    return RecordReader(holenBytes(unten, temp), pfad(QStringLiteral("\\temp\\"), temp));
}

void Austauschfenster::weglassen(std::initializer_list<QWidget*> controls) {
    for (QWidget* c : controls) {
        c->setVisible(false);
        c->setEnabled(false);
    }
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
