// The layout rules over a picture's display list, in one place for every check that applies
// them: the layout check of every view and page, and the check of the pictures the
// printouts draw onto paper behind their dialogs and print buttons.
//   (a) every text's ink (the font's real glyph outline at its drawn size) lies inside the
//       picture and inside the innermost box drawn before it that holds its starting point;
//   (b) no two texts' ink overlaps, unless they are the same text at the same place;
//   (c) on print pages, nothing is drawn outside the page;
//   (d) no line or box edge, drawn before (and not hidden by a filled box since) or after a
//       text, runs through the text's ink, and no filled box drawn after a text covers it
//       (struck-through texts, row lines through names, texts under bands);
//   (e) the texts of one column (one left edge within one table and one block of rows) or
//       one row (one middle) of at least three texts have one size;
//   (f) no text is cut to fewer than four letters or digits before its "…" (a code of up to
//       three characters is never cut);
//   (g) on print pages, what is drawn spans at least 90 % of the printable width, as printed;
//   (h) a text's colour and the colour of the box it stands on (or the picture's background)
//       have a contrast ratio of at least 3:1;
//   (i) no box's outline runs under a filled box or a picture drawn after it (an edge lost
//       under a band);
//   (j) on paper, no straight line or box edge runs alongside a text's ink closer than a
//       quarter of the ink's height (cap tops against a bar's edge, a name against a column
//       rule);
//   (k) no text is cut with "…" where the same picture prints it whole.
// All within one pixel.
#pragma once

#include "platform/picture_box.h"

#include <QRectF>
#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace pwk::test {

struct Befund {
    QString ansicht;
    QString text;
    QString was;
    char regel = 'a';
};

// The open findings of a view or printout and rule that the ratchet
// (layout_offene_befunde.inc) still allows; 0 for one not listed.
int offeneBefunde(const QString& ansicht, char regel);

// The findings counted per view (or printout) and rule.
using BefundZahlen = std::map<QString, std::map<char, int>>;

// Writes the report to datei (first per view and rule the count, the rule and the view,
// then each finding on a line of its own) and holds each count to the ratchet.
void befundeMelden(const QString& datei, const BefundZahlen& gezaehlt, const std::vector<Befund>& befunde);

// Rules (a), (b), (d), (e), (f), (h), (i), (j) and (k) over one picture's display list, and on a page
// (seite) (c) and (g) too, the picture taken as the whole page.
// Rule (j) holds for what is printed (papier): on a page, or a picture a printout draws onto
// paper; the screen's views set their lists in tighter rows.
void bildPruefen(const QString& ansicht, const PictureBox& bild, bool seite, std::vector<Befund>& befunde);
void bildPruefen(const QString& ansicht, const PictureBox& bild, bool seite, std::vector<Befund>& befunde, bool papier);

// What a picture's display list covers, in pixels of its inner area (texts by their ink,
// blank texts left out); none when it draws nothing.
std::optional<QRectF> inhaltsSpanne(const PictureBox& bild);

// Rule (g) for a page whose drawing reaches from links to rechts and down to unten (twips
// on the printable area, before the printer fits it onto the paper).
std::optional<Befund> seitenbreitePruefen(const QString& ansicht, double links, double rechts, double unten);

}  // namespace pwk::test
