#include "mainwindow/print_preview.h"

#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "mainwindow/main_window.h"
#include "platform/controls.h"
#include "platform/fehlergrenze.h"
#include "platform/msgbox.h"
#include "platform/picture_box.h"
#include "platform/printer.h"

#include <QDir>
#include <QPalette>
#include <QScreen>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <map>
#include <utility>

namespace pwk {

namespace {

const QString kKeineAuswahl = QStringLiteral("keine Auswahl");

constexpr std::array<DruckSchluessel, druck::kAnzahl> kSchluesselTabelle{{
#define PWK_X(schluessel, seite) {#schluessel, seite},
    PWK_DRUCK_SCHLUESSEL(PWK_X)
#undef PWK_X
}};

// The page procedures the printout folders have registered, by keyword.
std::map<QString, DruckSeite>& seiten() {
    static std::map<QString, DruckSeite> s;
    return s;
}

bool inTabelle(const QString& schluessel) {
    for (const DruckSchluessel& z : kSchluesselTabelle)
        if (schluessel == QLatin1String(z.schluessel)) return true;
    return false;
}

void vorschauVerbergen() {
    if (Forms::isLoaded<DruckvorschauFenster>()) {
        Forms::of<DruckvorschauFenster>().Hide();
    }
}

// The dispatch's error path: the keyword file says "keine Auswahl", the user is told, and
// the preview is hidden (also when the printer window failed).
void fehlerpfad() {
    try {
        dateien::druck_schluessel_schreiben(kKeineAuswahl);
    } catch (const FileError& e) {
        msgbox(e.meldung(), Knoepfe::Ok, QStringLiteral("Info"));
    } catch (const PathError& e) {
        msgbox(e.meldung(), Knoepfe::Ok, QStringLiteral("Info"));
    }
    msgbox(QStringLiteral("Sie haben keine Auswahl getätigt."), Knoepfe::Ok, QStringLiteral("info"));
    vorschauVerbergen();
}

// Twips to the pixels the window system places widgets in.
int px(double twips) { return static_cast<int>(twips / kTwipsProPixel + 0.5); }

bool istTwips(const Abbildung& a) {
    return a.links == 0 && a.oben == 0 && a.proPixelX == kTwipsProPixel && a.proPixelY == kTwipsProPixel;
}

// The text settings of a picture: font name, size and style, and colour.
void schriftSetzen(PictureBox& bild, const QString& name, double groesse, bool fett, bool kursiv, bool unterstrichen,
                   const QColor& farbe) {
    bild.fontName = name;
    bild.fontSize = groesse;
    bild.fontBold = fett;
    bild.fontItalic = kursiv;
    bild.fontUnderline = unterstrichen;
    bild.foreColor = farbe;
}

bool hatSichtbareKinder(const PictureBox& bild) {
    const auto kinder = bild.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (const QWidget* kind : kinder)
        if (!kind->isHidden() && !kind->isWindow()) return true;
    return false;
}

}  // namespace

// --- Keywords and pages ------------------------------------------------------------------

const std::array<DruckSchluessel, druck::kAnzahl>& druck_schluessel_tabelle() { return kSchluesselTabelle; }

QString meldung_keine_druckseite() {
    return QStringLiteral("Für diese Ansicht gibt es noch keine Druckseite.");
}

QString meldung_ohne_druckseite() { return QStringLiteral("Für diese Ansicht gibt es keine Druckseite."); }

void druckseiten_zuruecksetzen() { seiten().clear(); }

bool druckseite_registrieren(const QString& schluessel, DruckSeite seite) {
    if (!inTabelle(schluessel)) return false;
    if (seite)
        seiten()[schluessel] = std::move(seite);
    else
        seiten().erase(schluessel);
    return true;
}

bool druckseite_registriert(const QString& schluessel) { return seiten().count(schluessel) > 0; }

SeitenErgebnis druckseite_zeichnen(const SeitenZiel& ziel, QString* fehler) {
    if (fehler) fehler->clear();
    try {
        const QString schluessel = dateien::druck_schluessel_lesen();
        if (schluessel == druck::keine_druckseite) return SeitenErgebnis::OhneSeite;
        SeitenErgebnis ergebnis = SeitenErgebnis::KeinSchluessel;
        // Every row is compared on its own, in the table's order; equality is exact.
        for (const DruckSchluessel& zeile : kSchluesselTabelle) {
            if (schluessel != QLatin1String(zeile.schluessel)) continue;
            auto it = seiten().find(schluessel);
            if (it == seiten().end()) {
                if (ergebnis != SeitenErgebnis::Gezeichnet) ergebnis = SeitenErgebnis::KeineSeite;
                continue;
            }
            // A copy: the page may register or remove pages while it runs.
            const DruckSeite seite = it->second;
            seite(ziel);
            ergebnis = SeitenErgebnis::Gezeichnet;
        }
        return ergebnis;
    } catch (const SeiteAbgebrochen&) {
        return SeitenErgebnis::Fehler;
    } catch (const FileError& e) {
        if (fehler) *fehler = e.meldung();
    } catch (const PathError& e) {
        if (fehler) *fehler = e.meldung();
    } catch (const std::exception&) {
        // The page failed in some other way; the error path says that nothing was chosen.
    }
    fehlerpfad();
    return SeitenErgebnis::Fehler;
}

// --- Print page windows and the print pass -----------------------------------------------

DruckErgebnis DruckSeitenFenster::drucken() { return seite_drucken(*this); }

DruckSeitenFenster::DruckSeitenFenster(const QString& name) : Form(name) {
    seitenBild = new PictureBox(this, QStringLiteral("seitenBild"));
    druckBild = new PictureBox(this, QStringLiteral("druckBild"));
    // The copy is printed, never looked at: the page picture stays in front.
    druckBild->hide();
    seitenBild->raise();
}

SeitenErgebnis DruckSeitenFenster::seiteNeuZeichnen() {
    seitenFehler.clear();
    ergebnis_ = seiteZeichnen();
    ++zeichnungen_;
    return ergebnis_;
}

namespace {
// Set while druckseite_ansehen loads a window: its Load prepares the page and prints nothing.
bool g_nurAnzeigen = false;
}  // namespace

void DruckSeitenFenster::Load() {
    geladen_ = true;
    if (g_nurAnzeigen) {
        const Zeichenauftrag auftrag;
        seite_vorbereiten(*this);
        return;
    }
    seite_drucken(*this);
}

Form* druckseite_ansehen(const QString& name) {
    Form* f = nullptr;
    {
        const QScopedValueRollback<bool> nurAnzeigen(g_nurAnzeigen, true);
        f = Forms::get(name);
    }
    if (auto* seite = qobject_cast<DruckSeitenFenster*>(f)) seite->zumAnsehen();
    if (f) f->Show();
    return f;
}

void DruckSeitenFenster::Activate() {
    // The page comes to the front because the user asked for it; the showing right after
    // the print pass draws it once more, which names nothing a second time.
    const Zeichenauftrag auftrag(std::exchange(geladen_, false) ? Zeichenauftrag::Art::Fortsetzung
                                                                 : Zeichenauftrag::Art::Neu);
    seiteNeuZeichnen();
    if (ansehen_) ansichtZeigen();
}

void DruckSeitenFenster::zumAnsehen() {
    if (!ansicht_) {
        ansicht_ = new PictureBox(this, QStringLiteral("Ansicht"));
        ansicht_->setBackColor(palette().color(QPalette::Base));
    }
    ansehen_ = true;
    // A third of the area's height across (the page is more than twice as high as wide), at
    // most the page's width; nine tenths of its height; centred.
    const QRect bereich = screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    const int hoehe = bereich.height() * 9 / 10;
    const int breite = std::min({bereich.width() * 9 / 10, px(kSeitenBreite), std::max(hoehe / 2, 300)});
    resize(breite, hoehe);
    move(bereich.left() + (bereich.width() - breite) / 2, bereich.top() + (bereich.height() - hoehe) / 2);
    ansicht_->setGeometry(rect());
    ansicht_->show();
    ansicht_->raise();
    ansichtZeigen();
}

void DruckSeitenFenster::ansichtZeigen() {
    if (!ansicht_) return;
    ansicht_->clear();
    seite_verkleinert_zeigen(*seitenBild, *ansicht_);
}

void DruckSeitenFenster::resizeEvent(QResizeEvent* e) {
    Form::resizeEvent(e);
    if (!ansehen_ || !ansicht_) return;
    ansicht_->setGeometry(rect());
    ansichtZeigen();
}

void seite_kopieren(const PictureBox& von, PictureBox& nach) {
    nach.setBorder(von.border());
    nach.setBackColor(von.backColor());  // also clears
    if (von.picture().isNull())
        nach.clearPicture();
    else
        nach.setPicture(von.picture());
    nach.setPictureStretch(von.pictureStretch());

    const QSize innen = nach.innenPixel();
    for (const ZeichenBefehl& b : von.anzeigeliste()) {
        // Each call in the scale it was made in.
        if (istTwips(b.skala))
            nach.scaleTwips();
        else
            nach.setScale(b.skala.links, b.skala.oben, b.skala.proPixelX * std::max(1, innen.width()),
                          b.skala.proPixelY * std::max(1, innen.height()));
        nach.drawWidth = b.linienBreite;
        nach.drawStyle = b.linienStil;
        switch (b.art) {
            case ZeichenBefehl::Art::Linie:
                nach.line(b.p1.x(), b.p1.y(), b.p2.x(), b.p2.y(), b.farbe);
                break;
            case ZeichenBefehl::Art::Rechteck:
                nach.fillStyle = b.gefuellt ? FuellStil::Ausgefuellt : FuellStil::Transparent;
                nach.fillColor = b.fuellFarbe;
                nach.box(b.p1.x(), b.p1.y(), b.p2.x(), b.p2.y(), b.farbe);
                break;
            case ZeichenBefehl::Art::Punkt:
                nach.pset(b.p1.x(), b.p1.y(), b.farbe);
                break;
            case ZeichenBefehl::Art::Kreis:
                nach.fillStyle = b.gefuellt ? FuellStil::Ausgefuellt : FuellStil::Transparent;
                nach.fillColor = b.fuellFarbe;
                if (b.bogen)
                    nach.circle(b.p1.x(), b.p1.y(), b.radius, b.farbe, b.start, b.ende, b.aspekt);
                else
                    nach.circle(b.p1.x(), b.p1.y(), b.radius, b.farbe, std::nullopt, std::nullopt,
                                b.aspekt);
                break;
            case ZeichenBefehl::Art::Text:
                schriftSetzen(nach, b.schrift, b.schriftGroesse, b.fett, b.kursiv, b.unterstrichen, b.farbe);
                nach.currentX = b.p1.x();
                nach.currentY = b.p1.y();
                nach.print(b.text, false);
                break;
            case ZeichenBefehl::Art::Bild:
                nach.paintPicture(b.bild, b.p1.x(), b.p1.y(), b.p2.x() - b.p1.x(), b.p2.y() - b.p1.y());
                break;
            case ZeichenBefehl::Art::Zeichnung:
                nach.zeichnungEinfuegen(b.zeichnung, b.p1.x(), b.p1.y(), b.p2.x(), b.p2.y());
                break;
            case ZeichenBefehl::Art::Vieleck:
                nach.filledPolygon(b.punkte, b.fuellFarbe);
                break;
        }
    }
    // The copy's own state afterwards: the source's scale and text settings.
    if (istTwips(von.abbildung()))
        nach.scaleTwips();
    else
        nach.setScale(von.scaleLeft(), von.scaleTop(), von.scaleWidth(), von.scaleHeight());
    schriftSetzen(nach, von.fontName, von.fontSize, von.fontBold, von.fontItalic, von.fontUnderline, von.foreColor);
    nach.fillColor = von.fillColor;
    nach.fillStyle = von.fillStyle;
    nach.drawWidth = von.drawWidth;
    nach.drawStyle = von.drawStyle;
    nach.currentX = von.currentX;
    nach.currentY = von.currentY;
}

SeitenErgebnis seite_vorbereiten(DruckSeitenFenster& fenster) {
    // Both pictures take the page's size; so does the window, unless it is shown to be
    // looked at (then it keeps the size that fits the screen).
    if (!fenster.wirdAngesehen()) fenster.resize(px(kSeitenBreite), px(kSeitenHoehe));
    fenster.seitenBild->setzeLage(0, 0, kSeitenBreite, kSeitenHoehe);
    fenster.druckBild->setzeLage(0, 0, kSeitenBreite, kSeitenHoehe);

    // The page picture is drawn on hidden: a window of the page's size would cover the
    // screen and run off it. The user sees only the outcome of printing.
    fenster.seiteNeuZeichnen();
    seite_kopieren(*fenster.seitenBild, *fenster.druckBild);
    return fenster.letztesErgebnis();
}

DruckErgebnis seite_drucken(DruckSeitenFenster& fenster) {
    const Zeichenauftrag auftrag;
    DruckErgebnis ergebnis;
    const SeitenErgebnis seite = seite_vorbereiten(fenster);

    switch (seite) {
        case SeitenErgebnis::Gezeichnet:
            break;
        case SeitenErgebnis::KeinSchluessel:
            ergebnis.fehler = QStringLiteral(
                "Für die zuletzt gezeigte Ansicht gibt es keine Druckseite. Es wurde nichts gedruckt.");
            break;
        case SeitenErgebnis::KeineSeite:
            ergebnis.fehler = meldung_keine_druckseite() + QStringLiteral(" Es wurde nichts gedruckt.");
            break;
        case SeitenErgebnis::OhneSeite:
            ergebnis.fehler = meldung_ohne_druckseite() + QStringLiteral(" Es wurde nichts gedruckt.");
            break;
        case SeitenErgebnis::Fehler:
            ergebnis.fehler =
                QStringLiteral("Die Druckseite konnte nicht gezeichnet werden. Es wurde nichts gedruckt.");
            if (!fenster.letzterFehler().isEmpty())
                ergebnis.fehler += QStringLiteral("\r\n\r\n") + fenster.letzterFehler();
            break;
    }
    if (seite != SeitenErgebnis::Gezeichnet) {
        msgbox(ergebnis.fehler, Knoepfe::Ok, QStringLiteral("Info"));
        return ergebnis;
    }

    // One job: an empty text opens it, the copy is drawn at the page origin at its own
    // size, the end sends the page. Controls placed inside the page picture cannot be
    // copied; such a page is printed from the page picture itself, which is the same page.
    const auto druckbild = [&fenster]() -> const PictureBox& {
        return hatSichtbareKinder(*fenster.seitenBild) ? *fenster.seitenBild : *fenster.druckBild;
    };
    DruckAuftrag druck;
    bool ok = druck.start() && druck.drawPicture(druckbild(), 0, 0);
    const int seiten = fenster.seitenAnzahl();
    for (int s = 2; ok && s <= seiten; ++s) {
        fenster.seiteWaehlen(s);
        ok = fenster.seiteNeuZeichnen() == SeitenErgebnis::Gezeichnet;
        if (!ok) break;
        seite_kopieren(*fenster.seitenBild, *fenster.druckBild);
        ok = druck.neuSeite() && druck.drawPicture(druckbild(), 0, 0);
    }
    ok = ok && druck.ende();
    if (seiten > 1) {
        fenster.seiteWaehlen(1);
        fenster.seiteNeuZeichnen();  // the window shows the first page again
        seite_kopieren(*fenster.seitenBild, *fenster.druckBild);
    }
    ergebnis.gedruckt = ok;
    if (ok) ergebnis.pdfPfad = druck.pdfPfad();
    else ergebnis.fehler = meldung_druck_fehlgeschlagen(druck.fehler());
    druckergebnis_melden(ergebnis);
    return ergebnis;
}

QString meldung_druck_fehlgeschlagen(const QString& grund) {
    return QStringLiteral("Der Ausdruck ist fehlgeschlagen. ") + grund;
}

void druckergebnis_melden(const DruckErgebnis& ergebnis, const QString& aufDrucker) {
    if (!ergebnis.gedruckt)
        msgbox(ergebnis.fehler, Knoepfe::Ok, QStringLiteral("Info"));
    else if (!ergebnis.pdfPfad.isEmpty())
        msgbox(QStringLiteral("Der Ausdruck wurde als PDF gespeichert: ") + QDir::toNativeSeparators(ergebnis.pdfPfad),
               Knoepfe::Ok, QStringLiteral("Info"));
    else if (!aufDrucker.isEmpty())
        msgbox(aufDrucker, Knoepfe::Ok, QStringLiteral("Info"));
}

// --- Print preview -----------------------------------------------------------------------

DruckvorschauFenster::DruckvorschauFenster() : Form(kName) {
    setWindowTitle(QStringLiteral("Drucken"));
    vorschauRahmen = new Frame(this);
    vorschauRahmen->setObjectName(QStringLiteral("vorschauRahmen"));
    vorschauFlaeche = new QScrollArea(vorschauRahmen);
    vorschauFlaeche->setObjectName(QStringLiteral("vorschauFlaeche"));
    vorschauFlaeche->setWidgetResizable(false);
    vorschauFlaeche->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    vorschauBild = new PictureBox(nullptr, QStringLiteral("vorschauBild"));
    vorschauBild->setBorder(false);  // the scroll area draws the frame
    vorschauFlaeche->setWidget(vorschauBild);
    Seite = new PictureBox(this, QStringLiteral("Seite"));
    Seite->hide();
    zoomAuswahl = new ComboBox(vorschauRahmen, QStringLiteral("zoomAuswahl"), false);
    for (const QString& z : {QStringLiteral("Seitenbreite"), QStringLiteral("Ganze Seite"), QStringLiteral("100 %")})
        zoomAuswahl->addItem(z);
    zoomAuswahl->setListIndex(0);
    druckenKnopf = new CommandButton(QStringLiteral("Drucken"), vorschauRahmen);
    druckenKnopf->setObjectName(QStringLiteral("druckenKnopf"));
    schliessenKnopf = new CommandButton(QStringLiteral("Schließen"), vorschauRahmen);
    schliessenKnopf->setObjectName(QStringLiteral("schliessenKnopf"));
    verbinden(druckenKnopf, &QPushButton::clicked, this, [this] { seiteDrucken(); });
    verbinden(schliessenKnopf, &QPushButton::clicked, this, [this] { vorschauSchliessen(); });
    verbinden(zoomAuswahl, &ComboBox::click, this, [this] { seiteZeigen(); });
}

void DruckvorschauFenster::Load() {
    // As large as the screen allows: the page's text is to be read, not guessed.
    // Its window is made now, so that its frame is known and the whole window, frame and all,
    // fits the area.
    winId();
    const QRect bereich = screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    setGeometry(bereich);
    imVerfuegbarenBereich(this);
    vorschauBild->setBackColor(palette().color(QPalette::Base));
    anordnen();
}

void DruckvorschauFenster::anordnen() {
    // A row of the zoom box and the two buttons over the scrolling preview, in the frame.
    const int rand = 6;
    const int zeile = std::max({zoomAuswahl->sizeHint().height(), druckenKnopf->sizeHint().height(), 24});
    vorschauRahmen->setGeometry(rect());
    const int breite = vorschauRahmen->width();
    const int knopf = std::max({druckenKnopf->sizeHint().width(), schliessenKnopf->sizeHint().width(), 110});
    const int zoomBreite = std::max(zoomAuswahl->sizeHint().width(), 140);
    druckenKnopf->setGeometry(rand, rand, knopf, zeile);
    zoomAuswahl->setGeometry(2 * rand + knopf, rand, zoomBreite, zeile);
    schliessenKnopf->setGeometry(std::max(3 * rand + knopf + zoomBreite, breite - rand - knopf), rand, knopf, zeile);
    const int oben = 2 * rand + zeile;
    vorschauFlaeche->setGeometry(rand, oben, std::max(1, breite - 2 * rand),
                                 std::max(1, vorschauRahmen->height() - oben - rand));
}

void DruckvorschauFenster::resizeEvent(QResizeEvent* e) {
    Form::resizeEvent(e);
    anordnen();
    if (ergebnis_ == SeitenErgebnis::Gezeichnet || ergebnis_ == SeitenErgebnis::Fehler) seiteZeigen();
}

DruckvorschauFenster::Zoom DruckvorschauFenster::zoom() const {
    switch (zoomAuswahl->listIndex()) {
        case 1:
            return Zoom::GanzeSeite;
        case 2:
            return Zoom::Hundert;
        default:
            return Zoom::Seitenbreite;
    }
}

void DruckvorschauFenster::Activate() { seiteAnzeigen(); }

SeitenErgebnis DruckvorschauFenster::seiteAnzeigen() {
    // The page is drawn at the page's own size, as the printer window draws it, and shown
    // scaled down as a whole: text, lines and boxes shrink together, so nothing overlaps
    // in the preview that does not overlap on paper.
    Seite->setzeLage(0, 0, kSeitenBreite, kSeitenHoehe);
    {
        const Zeichenauftrag auftrag;
        ergebnis_ = druckseite_zeichnen({*this, *Seite, DruckFensterArt::Vorschau});
    }
    vorschauBild->clear();
    // A page that failed shows what it drew up to the failure.
    if (ergebnis_ == SeitenErgebnis::Fehler) {
        seiteZeigen();
        return ergebnis_;
    }
    if (ergebnis_ == SeitenErgebnis::KeineSeite) {
        // The view has a keyword, but its page is not there: show no stale page.
        msgbox(meldung_keine_druckseite(), Knoepfe::Ok, QStringLiteral("Info"));
        return ergebnis_;
    }
    if (ergebnis_ == SeitenErgebnis::OhneSeite) {
        // The view shown has no page: nothing to preview or print.
        msgbox(meldung_ohne_druckseite(), Knoepfe::Ok, QStringLiteral("Info"));
        Hide();
        return ergebnis_;
    }
    if (ergebnis_ == SeitenErgebnis::Gezeichnet) seiteZeigen();
    return ergebnis_;
}

double seiten_massstab(const PictureBox& seitenbild, const PictureBox& anzeige) {
    const QSize innen = anzeige.innenPixel();
    const QSize seite = seitenbild.innenPixel();
    if (seite.isEmpty() || innen.isEmpty()) return 1.0;
    // The page's width across the picture, or less where what is drawn reaches further
    // down than the picture shows at that scale.
    double massstab = double(innen.width()) / seite.width();
    const QRectF inhalt = seitenbild.zeichnung().inhalt();
    if (!inhalt.isEmpty() && inhalt.bottom() * massstab > innen.height())
        massstab = innen.height() / inhalt.bottom();
    return massstab;
}

void seite_verkleinert_zeigen(const PictureBox& seite, PictureBox& anzeige, std::optional<double> mit) {
    auto z = std::make_shared<const Zeichnung>(seite.zeichnung());
    const double massstab = mit.value_or(seiten_massstab(seite, anzeige));
    const QSizeF gezeigt(z->groesse.width() * massstab, z->groesse.height() * massstab);
    anzeige.scaleTwips();
    anzeige.zeichnungEinfuegen(std::move(z), 0, 0, gezeigt.width() * kTwipsProPixel,
                               gezeigt.height() * kTwipsProPixel);
}

double DruckvorschauFenster::gezeigteBreite() const {
    // A drawing that reaches past the page's right edge is shown whole.
    const QRectF inhalt = Seite->zeichnung().inhalt();
    return std::max<double>(Seite->innenPixel().width(), inhalt.isEmpty() ? 0.0 : inhalt.right() + 1);
}

double DruckvorschauFenster::gezeigteHoehe() const {
    const QSize seite = Seite->innenPixel();
    const QRectF inhalt = Seite->zeichnung().inhalt();
    // A sheet is 11 inches high for its 8.5 across.
    const double blatt = seite.width() * 11.0 / 8.5;
    const double gezeichnet = inhalt.isEmpty() ? 0.0 : inhalt.bottom() + 10;
    return std::min<double>(seite.height(), std::max(blatt, gezeichnet));
}

double DruckvorschauFenster::vorschauMassstab() const {
    const QSize seite = Seite->innenPixel();
    if (seite.isEmpty()) return 1.0;
    const int rahmen = 2 * vorschauFlaeche->frameWidth();
    const int balken = vorschauFlaeche->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, vorschauFlaeche);
    const double breite = std::max(1, vorschauFlaeche->width() - rahmen);
    const double hoehe = std::max(1, vorschauFlaeche->height() - rahmen);
    switch (zoom()) {
        case Zoom::Hundert:
            return 1.0;
        case Zoom::GanzeSeite:
            return std::min(breite / gezeigteBreite(), hoehe / gezeigteHoehe());
        case Zoom::Seitenbreite:
            break;
    }
    // Room for the vertical scroll bar the page's length brings.
    return std::max(1.0, breite - balken) / gezeigteBreite();
}

void DruckvorschauFenster::seiteZeigen() {
    const double m = vorschauMassstab();
    const int breite = std::max(1, static_cast<int>(gezeigteBreite() * m + 0.5));
    const int hoehe = std::max(1, static_cast<int>(gezeigteHoehe() * m + 0.5));
    vorschauBild->setzeLage(0, 0, breite * kTwipsProPixel, hoehe * kTwipsProPixel);
    vorschauBild->clear();
    seite_verkleinert_zeigen(*Seite, *vorschauBild, m);
}

void DruckvorschauFenster::seiteDrucken() {
    // Every "Drucken" prints: a printer window still loaded prints again.
    const bool geladen = Forms::isLoaded<AnsichtDruckSeite>();
    Form* fenster = Forms::get(QString::fromLatin1(AnsichtDruckSeite::kName));  // loading it prints
    auto* drucker = qobject_cast<AnsichtDruckSeite*>(fenster);
    if (drucker && geladen) drucker->drucken();
}

void DruckvorschauFenster::vorschauSchliessen() { Hide(); }

// --- Printer window ----------------------------------------------------------------------

AnsichtDruckSeite::AnsichtDruckSeite() : DruckSeitenFenster(QString::fromLatin1(kName)) {
    setWindowTitle(QStringLiteral("Drucken"));
    setAutoFillBackground(true);
    QPalette farben = palette();
    farben.setColor(QPalette::Window, farben.color(QPalette::Base));
    setPalette(farben);
}

SeitenErgebnis AnsichtDruckSeite::seiteZeichnen() {
    seiten_ = 1;
    return druckseite_zeichnen({*this, *seitenBild, DruckFensterArt::Drucker, seite_, &seiten_}, &seitenFehler);
}

void AnsichtDruckSeite::Load() { letzterDruck_ = seite_drucken(*this); }

DruckErgebnis AnsichtDruckSeite::drucken() {
    letzterDruck_ = seite_drucken(*this);
    return letzterDruck_;
}

// --- Registration ------------------------------------------------------------------------

void druckfenster_registrieren() {
    Forms::registerForm<DruckvorschauFenster>();
    Forms::registerForm<AnsichtDruckSeite>();
}

}  // namespace pwk
