#include "platform/msgbox.h"

#include "core/dateien/einmal.h"
#include "core/dateien/record.h"
#include "platform/akzentraum.h"
#include "platform/meldungen_einmal.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <cstdio>
#include <optional>
#include <utility>

#include "platform/fortschritt.h"
#include "platform/modal_guard.h"

namespace pwk {
namespace {

// The buttons of a box, left to right, with their German texts.
std::vector<std::pair<Antwort, QString>> knoepfeVon(Knoepfe k) {
    switch (k) {
        case Knoepfe::Ok:
            return {{Antwort::Ok, QStringLiteral("OK")}};
        case Knoepfe::OkAbbrechen:
            return {{Antwort::Ok, QStringLiteral("OK")}, {Antwort::Abbrechen, QStringLiteral("Abbrechen")}};
        case Knoepfe::JaNein:
            return {{Antwort::Ja, QStringLiteral("Ja")}, {Antwort::Nein, QStringLiteral("Nein")}};
        case Knoepfe::JaNeinAbbrechen:
            return {{Antwort::Ja, QStringLiteral("Ja")},
                    {Antwort::Nein, QStringLiteral("Nein")},
                    {Antwort::Abbrechen, QStringLiteral("Abbrechen")}};
        case Knoepfe::WiederholenAbbrechen:
            return {{Antwort::Wiederholen, QStringLiteral("Wiederholen")},
                    {Antwort::Abbrechen, QStringLiteral("Abbrechen")}};
    }
    return {{Antwort::Ok, QStringLiteral("OK")}};
}

QMessageBox::ButtonRole rolle(Antwort a) {
    switch (a) {
        case Antwort::Ok:
            return QMessageBox::AcceptRole;
        case Antwort::Abbrechen:
            return QMessageBox::RejectRole;
        case Antwort::Ja:
            return QMessageBox::YesRole;
        case Antwort::Nein:
            return QMessageBox::NoRole;
        case Antwort::Wiederholen:
            return QMessageBox::AcceptRole;
    }
    return QMessageBox::AcceptRole;
}

QMessageBox::Icon symbolVon(Symbol s) {
    switch (s) {
        case Symbol::Keines:
            return QMessageBox::NoIcon;
        case Symbol::Info:
            return QMessageBox::Information;
        case Symbol::Frage:
            return QMessageBox::Question;
        case Symbol::Warnung:
            return QMessageBox::Warning;
        case Symbol::Fehler:
            return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

// The answer of a box closed without a button (Escape, close box): the one that changes
// nothing. Questions act only on "Ja", so "Abbrechen" or "Nein" is always safe.
Antwort ohneWahl(Knoepfe k) {
    switch (k) {
        case Knoepfe::Ok:
            return Antwort::Ok;
        case Knoepfe::JaNein:
            return Antwort::Nein;
        case Knoepfe::OkAbbrechen:
        case Knoepfe::JaNeinAbbrechen:
        case Knoepfe::WiederholenAbbrechen:
            return Antwort::Abbrechen;
    }
    return Antwort::Ok;
}

// The real dialogs.
class EchteMeldungen : public MeldungsDienst {
public:
    Antwort zeigen(const Meldung& m) override {
        const QString titel = m.titel.isEmpty() ? programmTitel() : m.titel;
        if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
            // No window toolkit (a program without windows): the message goes to stderr.
            std::fprintf(stderr, "%s: %s\n", qUtf8Printable(titel), qUtf8Printable(m.text));
            return ohneWahl(m.knoepfe);
        }
        QString text = m.text;
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));  // line ends as the program writes them
        // The box stands over the window it speaks for; a window that has just been hidden
        // (a progress dialog whose work has ended) may still count as the active one.
        QWidget* ueber = QApplication::activeWindow();
        if (ueber && (!ueber->isVisible() || qobject_cast<QProgressDialog*>(ueber))) ueber = nullptr;
        QMessageBox box(symbolVon(m.symbol), titel, text, QMessageBox::NoButton, ueber);
        box.setTextFormat(Qt::PlainText);  // names from data files are shown as written
        // Drawn as plain text (a selectable text is clipped at its first line's top, which cuts
        // the dots of "Ü"), with room above for them; Ctrl+C still copies the message.
        box.setTextInteractionFlags(Qt::NoTextInteraction);
        if (auto* textfeld = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) akzentraumSetzen(textfeld);
        box.setWindowModality(Qt::ApplicationModal);
        std::vector<std::pair<QAbstractButton*, Antwort>> knoepfe;
        for (const auto& [antwort, beschriftung] : knoepfeVon(m.knoepfe)) {
            QPushButton* b = box.addButton(beschriftung, rolle(antwort));
            if (knoepfe.empty()) box.setDefaultButton(b);  // the first button, as usual
            knoepfe.emplace_back(b, antwort);
        }
        // Escape is the button that changes nothing.
        for (const auto& [b, antwort] : knoepfe)
            if (antwort == ohneWahl(m.knoepfe)) box.setEscapeButton(b);

        // Once shown, the box is the top window and has the keyboard, so that Return and a
        // click reach it at once.
        QTimer::singleShot(0, &box, [&box] {
            box.raise();
            box.activateWindow();
        });
        {
            ModalSchutz schutz;
            box.exec();
        }
        for (const auto& [b, antwort] : knoepfe)
            if (box.clickedButton() == b) return antwort;
        return ohneWahl(m.knoepfe);
    }
};

MeldungsDienst* installiert = nullptr;  // nullptr: the real dialogs

QString& titelSpeicher() {
    static QString titel = QStringLiteral("Pitchwerk");
    return titel;
}

}  // namespace

MeldungsDienst& MeldungsDienst::current() {
    if (installiert) return *installiert;
    static EchteMeldungen echt;
    return echt;
}

void programmTitelSetzen(const QString& titel) { titelSpeicher() = titel; }
QString programmTitel() { return titelSpeicher(); }

void MeldungsDienst::install(MeldungsDienst* dienst) { installiert = dienst; }

namespace {
unsigned long g_meldungen = 0;

bool g_zurueckhalten = false;

std::vector<Meldung>& zurueckgehalten() {
    static std::vector<Meldung> meldungen;
    return meldungen;
}
}  // namespace

MeldungenZurueckhalten::MeldungenZurueckhalten() : vorher_(g_zurueckhalten) { g_zurueckhalten = true; }

MeldungenZurueckhalten::~MeldungenZurueckhalten() { g_zurueckhalten = vorher_; }

void zurueckgehaltene_meldungen_zeigen() {
    // Taken out first: a message shown may lead to more being held or shown.
    std::vector<Meldung> meldungen = std::exchange(zurueckgehalten(), {});
    for (const Meldung& m : meldungen) {
        fortschritte_verbergen();
        MeldungsDienst::current().zeigen(m);
    }
}

void zurueckgehaltene_meldungen_verwerfen() { zurueckgehalten().clear(); }

unsigned long meldungen_gezeigt() { return g_meldungen; }

namespace {

std::optional<QStringList>& vorgemerkt() {
    static std::optional<QStringList> texte;
    return texte;
}

}  // namespace

MeldungenEinmal::MeldungenEinmal(const QStringList& schon) : eigene_(einmal_strecke_oeffnen(schon)) {}

MeldungenEinmal::~MeldungenEinmal() {
    if (eigene_) einmal_strecke_schliessen();
}

void meldungen_vormerken(const QStringList& texte) { vorgemerkt() = texte; }

std::optional<QStringList> vorgemerkte_meldungen_nehmen() { return std::exchange(vorgemerkt(), std::nullopt); }

void vorgemerkte_meldungen_verwerfen() { vorgemerkt().reset(); }

Antwort msgbox(const QString& text, Knoepfe knoepfe, const QString& titel, Symbol symbol) {
    // A folder refused for leading out of the working folder is told once, not at every file;
    // over a stretch such as the start, every message that only informs is told once.
    if (knoepfe == Knoepfe::Ok && meldung_schon_gegeben(text)) return Antwort::Ok;
    ++g_meldungen;
    Meldung m;
    m.text = text;
    m.titel = titel;
    m.knoepfe = knoepfe;
    m.symbol = symbol;
    if (g_zurueckhalten) {
        if (knoepfe == Knoepfe::Ok) {
            zurueckgehalten().push_back(std::move(m));
            return Antwort::Ok;
        }
        // A question is shown now; what was held comes before it, as it came.
        zurueckgehaltene_meldungen_zeigen();
    }
    fortschritte_verbergen();
    return MeldungsDienst::current().zeigen(m);
}

// --- SkriptMeldungen -----------------------------------------------------------------------

SkriptMeldungen::SkriptMeldungen() : vorher_(installiert) { install(this); }

SkriptMeldungen::~SkriptMeldungen() {
    // Only the service installed now hands back to its predecessor (nested scripts).
    if (installiert == this) install(vorher_);
}

Antwort SkriptMeldungen::zeigen(const Meldung& m) {
    gezeigt.push_back(m);
    if (skript_.empty()) return standard;
    const Antwort a = skript_.front();
    skript_.pop_front();
    return a;
}

std::vector<QString> SkriptMeldungen::texte() const {
    std::vector<QString> t;
    t.reserve(gezeigt.size());
    for (const Meldung& m : gezeigt) t.push_back(m.text);
    return t;
}

}  // namespace pwk
