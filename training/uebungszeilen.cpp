/*
 * Fills five preview rows from the exercises of a unit and tallies what it shows. Each exercise is
 * read through the given reader; the same pass sets the row's labels, draws its pitch and adds its
 * categories and ratings to the returned tally. Hidden rows contribute nothing to that tally. The
 * label helpers also serve callers that only need the colours.
 */
#include "training/uebungszeilen.h"

#include "exercises/fenster_hilfe.h"
#include "exercises/uebung_zeichnen.h"
#include "platform/fonts.h"
#include "platform/picture_box.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace pwk {

void etikett_farben(QWidget* etikett, const QColor& hinten, const QColor& vorn) {
    QPalette p = etikett->palette();
    p.setColor(QPalette::Window, hinten);
    p.setColor(QPalette::WindowText, vorn);
    etikett->setPalette(p);
    // A QLabel does not paint its palette's Window colour by itself; without this the background
    // colour would not appear.
    etikett->setAutoFillBackground(true);
}

void kategorie_etikett(Label* etikett, const QString& kategorie) {
    etikett->setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8, true));
    if (kategorie == u"Spiel" || kategorie == u"Aufwaermen") {
        etikett_farben(etikett, RGB(210, 210, 255), kSchwarz);
    } else {
        etikett_farben(etikett, kBlau, kWeiss);
    }
}

QString zeilen_kategorie(const QString& uebung) {
    const qsizetype p = uebung.indexOf(u'_');
    // The test covers both no underscore (-1) and a leading one (0). "Spiel_4" gives "Spiel".
    return p <= 0 ? uebung : uebung.left(p);
}

Zusammenstellung uebungszeilen_zeigen(const std::array<UebungsZeile, 5>& zeilen,
                                      const std::array<QString, 5>& uebungen, const QString& schluessel,
                                      const UebungsLeser& leser) {
    Zusammenstellung z;
    for (std::size_t k = 0; k < 5; ++k) {
        const UebungsZeile& zeile = zeilen[k];
        const QString& name = uebungen[k];
        // The placeholder is sorted out before the reader is asked, so no file is looked up for an
        // empty slot.
        const std::optional<Uebung> u = name == kLeererPlatz ? std::nullopt : leser.uebung(name);
        if (!u) {
            zeile.bild->setVisible(false);
            zeile.kategorie->setVisible(false);
            zeile.beschreibung->setVisible(false);
            continue;
        }
        // Shown again explicitly, since an earlier unit may have hidden this row.
        zeile.bild->setVisible(true);
        zeile.kategorie->setVisible(true);
        zeile.beschreibung->setVisible(true);
        zeile.kategorie->setText(zeilen_kategorie(name));
        kategorie_etikett(zeile.kategorie, zeile.kategorie->text());
        // The description as far as it fits its label, whole words ended by "…"; the whole
        // text in the tool tip.
        zeile.beschreibung->setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8, false));
        const QString beschreibung = u->beschreibung.toText();
        const QRect feld = zeile.beschreibung->contentsRect();
        const QString gezeigt = text_fuer_flaeche(zeile.beschreibung->font(), feld.width(), feld.height() - 1, beschreibung);
        zeile.beschreibung->setText(gezeigt);
        // An empty tool tip is set when the whole text fits, so that the previous exercise's tip
        // does not linger.
        zeile.beschreibung->setToolTip(gezeigt == beschreibung ? QString() : beschreibung);
        UebungsKopf kopf;
        for (std::size_t i = 0; i < 5; ++i) kopf.kategorien[i] = u->kategorie(static_cast<int>(i));
        for (std::size_t i = 0; i < 3; ++i) kopf.bewertungen[i] = u->bewertung(static_cast<int>(i));
        uebung_zaehlen(z, name, kopf, {});
        // Keys count from 1, the array from 0: the row at k = 0 draws under "<schluessel> 1".
        uebung_darstellen(schluessel + QStringLiteral(" %1").arg(k + 1), *u, 0);
    }
    // Sorted once after the loop, when the counts of all rows are complete.
    nach_anzahl_ordnen(z.kategorien);
    return z;
}

}  // namespace pwk
