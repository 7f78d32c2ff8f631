// A walk over what the main window shows: every event a coach can trigger from its menus,
// buttons and quick-info lists, named as the coach finds it ("Liga > Tabelle > Heim"), and
// the clean-up between two views. The layout check and the printed-page test walk the same
// views with it.
#pragma once

#include "mainwindow/ereignisse.h"
#include "mainwindow/main_window.h"
#include "platform/controls.h"
#include "platform/form.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>

#include <optional>
#include <set>

namespace pwk::test {

inline QString ohneKuerzel(QString t) { return t.remove(u'&').trimmed(); }

// "Datei > Print-Outs > Saisontabellen": the entry with the titles of the menus it lies in.
inline QString menuePfad(const QAction* eintrag) {
    QStringList teile{ohneKuerzel(eintrag->text())};
    for (const QObject* o = eintrag->parent(); o; o = o->parent())
        if (const auto* m = qobject_cast<const QMenu*>(o)) teile.prepend(ohneKuerzel(m->title()));
    return teile.join(QStringLiteral(" > "));
}

// Events that leave the program's own drawing: ending, the network, files picked outside,
// the backup, the spreadsheet and the screen saves, the animations.
inline const std::set<Hauptereignis>& ausgelassen() {
    static const std::set<Hauptereignis> s = {
        Hauptereignis::Ende,
        Hauptereignis::News,
        Hauptereignis::UebungenHerunterladen,
        Hauptereignis::LigaInternet,
        Hauptereignis::KaderInternet,
        Hauptereignis::SpieleInternet,
        Hauptereignis::UebungenInternet,
        Hauptereignis::TrainingsdateiInternet,
        Hauptereignis::InternetverzeichnisAktualisieren,
        Hauptereignis::UebungenSenden,
        Hauptereignis::DatenSichern,
        Hauptereignis::DatenWiederherstellen,
        Hauptereignis::DatenexportExcel,
        Hauptereignis::HauptbildSpeichern,
        Hauptereignis::EBook,
        Hauptereignis::UebungenPacken,
        Hauptereignis::TrainingseinheitenPacken,
        Hauptereignis::TaktikenPacken,
        Hauptereignis::Bildschirmausdruck,
        Hauptereignis::AnimationsTakt,
        Hauptereignis::MonitorTakt,
        Hauptereignis::BildschirmfotoTakt,
        Hauptereignis::DiaschauTakt,
    };
    return s;
}

// Readies the event as a coach would reach it and names it: a menu entry by its menu path, a
// button by its caption, a quick-info list by its first entry, clicked. None for an event a
// coach cannot trigger here (a timer, an empty list, one left out or not attached).
inline std::optional<QString> ereignis_vorbereiten(HauptFenster& f, Hauptereignis e) {
    if (ausgelassen().count(e) || !hauptfenster_ereignis_gesetzt(e)) return std::nullopt;
    QString name = ereignis_name(e);
    switch (ereignis_art(e)) {
        case EreignisArt::Menue:
            if (const QAction* a = f.menue(e)) name = menuePfad(a);
            return name;
        case EreignisArt::Knopf:
            if (const auto* k = f.findChild<QPushButton*>(ereignis_steuerelement(e))) name = ohneKuerzel(k->text());
            return name;
        case EreignisArt::Liste: {
            auto* l = f.findChild<ListBox*>(ereignis_steuerelement(e));
            if (!l || l->listCount() == 0) return std::nullopt;
            l->setListIndex(0);
            // A click in the quick-info list of games shows that game's report.
            if (e == Hauptereignis::SpielGewaehlt) name = QStringLiteral("Spielbericht (Schnellinfo Spiele)");
            return name;
        }
        case EreignisArt::Takt:
            break;
    }
    return std::nullopt;
}

// Unloads every window but the main window, so the next view or print window starts anew.
inline void fenster_aufraeumen() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* f = qobject_cast<Form*>(w);
        if (!f || f->formName() == QLatin1String(HauptFenster::kName)) continue;
        f->Unload();
    }
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace pwk::test
