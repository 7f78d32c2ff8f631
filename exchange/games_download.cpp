#include "exchange/games_download.h"

#include "core/numbers.h"
#include "core/paths.h"
#include "core/sicherung.h"
#include "core/uebung.h"
#include "mainwindow/main_window.h"
#include "platform/msgbox.h"

namespace pwk {

namespace {

QString listenname(const QString& liga) { return QStringLiteral("allespiele_") + liga; }

// A key from the server that can be part of a local file name.
bool schluesselBrauchbar(const QString& key) { return nameIstSicher(key) && !key.contains(u':'); }

}  // namespace

Form39::Form39()
    : Austauschfenster(QString::fromUtf8(kName), QString(), QString(), QStringLiteral("Anzahl der Spiele:"),
                       QStringLiteral("Übungen:")) {
    setWindowTitle(QStringLiteral("Spiele (Internet)"));
    Label4 = new Label(Frame1, QStringLiteral("Label4"), QStringLiteral("Liga:"));
    Text2 = new TextBox(Frame1, QStringLiteral("Text2"));
}

void Form39::Load() {
    grundlageSetzen(6600, 4575);
    setzeLageTwips(Label4, 240, 1080, 1815, 255);
    setzeLageTwips(Combo1, 240, 1320, 1815, 315);
    setzeLageTwips(Label2, 2400, 1080, 1575, 255);
    setzeLageTwips(Text2, 2400, 1320, 1575, 285);
    adresseLaden();
    Text2->setText(QStringLiteral("0"));
    // A missing or damaged league list leaves the box empty.
    QStringList ligen;
    try {
        ligen = namensliste_lesen(pfad(QStringLiteral("\\liga\\ligen")));
    } catch (const PwkFehler&) {
    }
    for (const QString& l : ligen) Combo1->addItem(l);
    Combo1->setText(ligen.isEmpty() ? QString() : ligen.front());
}

std::optional<QString> Form39::liga() const {
    const QString l = Combo1->text();
    if (l.isEmpty()) return l;
    return dateiname(l);
}

void Form39::Command1_Click() {
    adresseSpeichern();
    const std::optional<QString> l = liga();
    if (!l) return;
    int n = 0;
    if (!herunterladen([&] {
            RecordReader r = holen(QStringLiteral("spiele/") + listenname(*l), listenname(*l));
            n = anzahl(r);
            for (int i = 0; i < n; ++i) (void)r.next().toText();
        }))
        return;
    Text2->setText(QString::number(n));
}

void Form39::Command2_Click() {
    // The download uses the address as it stands in the box and does not store it.
    const std::optional<QString> l = liga();
    if (!l) return;
    QStringList keys;
    std::vector<QByteArray> spiele;
    ProgressBar1->setValue(0);
    if (!herunterladen([&] {
            RecordReader r = holen(QStringLiteral("spiele/") + listenname(*l), listenname(*l));
            const int n = anzahl(r);
            for (int i = 0; i < n; ++i) {
                const QString key = r.next().toText();
                if (schluesselBrauchbar(key)) keys << key;
            }
            // Every game is fetched and read before anything local is written.
            for (qsizetype k = 0; k < keys.size(); ++k) {
                RecordReader g = holen(QStringLiteral("spiele/SP106_") + keys[k], keys[k]);
                spiele.push_back(spieldatei_kopieren(g).bytes());
                ProgressBar1->setValue(static_cast<int>(rundeGerade(100.0 * static_cast<double>(k + 1) /
                                                                    static_cast<double>(keys.size()))));
                ProgressBar1->repaint();
            }
        }))
        return;
    // The games first, then the list that names them.
    Sammelspeicherung s;
    for (qsizetype k = 0; k < keys.size(); ++k)
        s.hinzufuegen(pfad(QStringLiteral("\\liga\\spiele\\SP106_"), keys[k]), spiele[static_cast<std::size_t>(k)]);
    RecordWriter liste;
    liste.number(static_cast<double>(keys.size()));
    for (const QString& k : keys) liste.text(k);
    s.hinzufuegen(pfad(QStringLiteral("\\liga\\spiele\\"), listenname(*l)), liste);
    s.speichern();
    msgbox(QStringLiteral("Die Spiele wurden heruntergeladen und abgespeichert."), Knoepfe::Ok, QStringLiteral("Info"));
    hauptfenster().Text9->setText(QStringLiteral("2"));
    Hide();
}

void Form39::Command3_Click() {
    hauptfenster().Text9->setText(QStringLiteral("2"));
    Hide();
}

}  // namespace pwk
