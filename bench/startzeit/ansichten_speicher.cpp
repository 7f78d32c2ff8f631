// The peak memory of pitchwerk's start and of the views after it (scripts/startzeit): started
// in a data folder as the program is, with PWK_STARTZEIT set (the start screen's ticks after
// 1 ms), it runs the program's own start. At the main window's first paint it notes the
// peak resident memory, then opens the main window's views one after the other as a coach
// clicks through them (each button and menu entry that shows something, other windows closed
// after each), until `n` views (the first argument, default 30; 0 for every view event) have
// been shown, all of that `runden` times over (the second argument, default 1), and prints
//   spitze_start <KiB>
//   spitze_ansichten <KiB> <views shown>
//   resident_ende <KiB>          (resident memory after the last view's windows were closed)
// With PWK_JE_ANSICHT set, a line for each view after it was shown and its windows closed:
//   ansicht <event number> <resident KiB> <peak KiB> <KiB the parsed-file cache holds> <round> <event name>
//           <resident KiB of the heap and other private memory> <resident KiB of mapped files>
// With PWK_MIT_SPIELER set, the squad's first player is selected in the player list before
// the first view, as the opening animation's end leaves it (the views of a player draw his).
// With PWK_NUR set to an event's name, only that event's view is shown (each round), to
// measure one view on its own.
// Messages are answered with their default and never shown.
#include "app/app_registrierung.h"
#include "core/dateien/record_cache.h"
#include "mainwindow/ereignisse.h"
#include "mainwindow/main_window.h"
#include "mainwindow/opening_animation.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "platform/startzeit.h"
#include "start/first_start_form.h"

#include <QApplication>
#include <QFile>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>

namespace {

// A memory figure of this process from /proc/self/status ("VmHWM:" the peak resident memory
// so far, "VmRSS:" the resident memory now), in KiB.
long status_kib(const char* feld = "VmHWM:") {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& zeile : f.readAll().split('\n')) {
        if (zeile.startsWith(feld)) return zeile.mid(static_cast<qsizetype>(std::strlen(feld))).trimmed().split(' ').front().toLong();
    }
    return -1;
}
long spitze_kib() { return status_kib(); }

// Events that show no view of the program's own data: leaving the program, going to the
// internet, writing backups, exports or packages elsewhere, the e-book, the timers.
bool ohne_ansicht(pwk::Hauptereignis e) {
    using E = pwk::Hauptereignis;
    static const std::set<E> s = {
        E::Ende, E::News, E::UebungenHerunterladen, E::LigaInternet, E::KaderInternet,
        E::SpieleInternet, E::UebungenInternet, E::TrainingsdateiInternet, E::InternetverzeichnisAktualisieren,
        E::UebungenSenden,
        E::DatenSichern, E::DatenWiederherstellen, E::DatenexportExcel, E::HauptbildSpeichern,
        E::EBook, E::UebungenPacken, E::TrainingseinheitenPacken, E::TaktikenPacken,
        E::Bildschirmausdruck,
    };
    const pwk::EreignisArt art = pwk::ereignis_art(e);
    return s.count(e) || (art != pwk::EreignisArt::Knopf && art != pwk::EreignisArt::Menue);
}

// Every window but the main window closed, as a coach closes a view's window before the next.
void fenster_schliessen() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* f = qobject_cast<pwk::Form*>(w);
        if (f && f->formName() != QLatin1String(pwk::HauptFenster::kName)) f->Unload();
    }
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();  // what the event loop does once the windows are gone
}

void ansichten_zeigen(int n, int runden) {
    std::printf("spitze_start %ld\n", spitze_kib());
    pwk::HauptFenster& f = pwk::hauptfenster();
    int gezeigt = 0;
    const bool je_ansicht = qEnvironmentVariableIsSet("PWK_JE_ANSICHT");
    if (qEnvironmentVariableIsSet("PWK_MIT_SPIELER")) {
        const QString spieler = pwk::erster_spieler();
        if (!spieler.isEmpty()) f.spielerListe->setText(spieler);
        QCoreApplication::processEvents();
    }
    for (int runde = 1; runde <= runden; ++runde) {
        int in_runde = 0;
        for (const pwk::Hauptereignis e : pwk::alle_ereignisse()) {
            if (n > 0 && in_runde == n) break;
            if (ohne_ansicht(e) || !pwk::hauptfenster_ereignis_gesetzt(e)) continue;
            if (qEnvironmentVariableIsSet("PWK_NUR") && pwk::ereignis_name(e) != qEnvironmentVariable("PWK_NUR")) continue;
            f.ereignisAusloesen(e);
            QCoreApplication::processEvents();
            fenster_schliessen();
            ++in_runde;
            ++gezeigt;
            if (je_ansicht)
                std::printf("ansicht %d %ld %ld %zu %d %s %ld %ld\n", static_cast<int>(e), status_kib("VmRSS:"), spitze_kib(),
                            pwk::dateiinhalte_bytes() >> 10, runde, qPrintable(pwk::ereignis_name(e)),
                            status_kib("RssAnon:"), status_kib("RssFile:"));
        }
    }
    std::printf("spitze_ansichten %ld %d\n", spitze_kib(), gezeigt);
    std::printf("resident_ende %ld\n", status_kib("VmRSS:"));
    std::fflush(stdout);
    std::_Exit(0);  // the peaks are taken; nothing of the program's end is measured
}

}  // namespace

int main(int argc, char* argv[]) {
    const int n = argc > 1 ? std::atoi(argv[1]) : 30;
    const int runden = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;
    qputenv("PWK_STARTZEIT", "1");
    pwk::speicher_einrichten();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pitchwerk"));
    pwk::SkriptMeldungen meldungen;
    pwk::programm_einrichten();
    pwk::startzeit_beobachten(QString::fromLatin1(pwk::HauptFenster::kName), [n, runden] { ansichten_zeigen(n, runden); });
    pwk::Forms::of<pwk::ErsterStartFenster>();
    return QApplication::exec();
}
