// The web site about the program: 24 pages, each a one-sheet workbook laid out by the
// page template (frame and text blocks; header and navigation; side column, outlines and
// screenshot), given its footer and ball picture and saved as an HTML page into the
// site folder beside the pictures the screenshot sequence and the run captured.
#pragma once

#include "platform/arbeitsmappe.h"

#include <QString>
#include <QStringList>
#include <array>

namespace pwk {

// The site table: pages 1 to seitenanzahl are generated; the table holds one more entry
// that is neither generated nor linked.
struct Seitentabelle {
    static constexpr int seitenanzahl = 10;
    static constexpr int eintraege = 11;
    std::array<QString, eintraege + 1> seitenliste;  // index 1 to 11
    std::array<int, eintraege + 1> unterseiten{};
    std::array<std::array<int, 6>, eintraege + 1> unterseite_bild{};  // [p][2..5]
    std::array<int, eintraege + 1> seite_bild{};
    // Three blocks of heading and text per page (only page 1 has them).
    std::array<std::array<QString, 3>, eintraege + 1> ueberschriften, texte;

    // The fixed table; seite_bild as after the run's captures.
    static Seitentabelle aufbauen();
};

// "" for sub-page 1, else "_ n" (the blank is part of the page file name).
QString seitenzusatz(int n);
// "" for sub-page 1 or a sub-page without its own picture, else "_n".
QString bildzusatz(const Seitentabelle& t, int p, int n);

// What the pages take from outside the table.
struct Seitenvorgaben {
    QString arbeitsordner;  // the working folder: link targets and the site folder lie below it
    QString ballbild;  // picture file shown in every page's top left corner
    QString rechtezeile;  // the footer line
    QString kontakt;  // the contact address of the side column
    QString datum;  // the status line's date as text
    QString siteOrdner() const;  // <working folder>/website_auftritt
};

// The run state the three zones share.
struct Seitenlauf {
    int zellfarbe = 0;
    int schriftfarbe = 0;
    int bild_gesetzt = 0;
};

// The three zones, on the application's active (just added) workbook.
void zone_rahmen_und_texte(excel::Anwendung& app, int p, int s, const Seitentabelle& t, const Seitenvorgaben& v);
void zone_kopf_und_navigation(excel::Anwendung& app, int p, int s, const Seitentabelle& t, const Seitenvorgaben& v,
                              Seitenlauf& lauf);
void zone_seitenspalte_und_bild(excel::Anwendung& app, int p, int s, const Seitentabelle& t,
                                const Seitenvorgaben& v, Seitenlauf& lauf);

// One page laid out on a new workbook, which stays the active one: the three zones,
// footer (on a sheet with its screenshot), row 1 deleted, ball picture.
Seitenlauf seite_aufbauen(excel::Anwendung& app, int p, int s, const Seitentabelle& t, const Seitenvorgaben& v);

// One page: new workbook, the three zones, footer (on a sheet with its screenshot), row 1
// deleted, ball picture, saved as HTML, workbook closed. Returns the run state it left.
Seitenlauf seite_erstellen(excel::Anwendung& app, int p, int s, const Seitentabelle& t, const Seitenvorgaben& v);

// The picture files the pages show (logo, screenshots, ball), absolute paths.
QStringList benoetigte_bilder(const Seitentabelle& t, const Seitenvorgaben& v);

// All pages 1 to 10 with their sub-pages, in order. Throws FileError when a page or
// picture cannot be read or written.
void seiten_schreiben(excel::Anwendung& app, const Seitentabelle& t, const Seitenvorgaben& v);

}  // namespace pwk
