// Printing the view drawn last.
//
// A printable view writes its print keyword into \temp\druck_aktuell. The print preview
// window DruckvorschauFenster ("Drucken") reads it at every activation and draws the matching page into
// its picture; its button "Drucken" opens the printer window AnsichtDruckSeite, which draws the same
// page into a page picture of 12240 x 27360 twips and prints it as one page (on the
// default printer, or into a PDF file when no printer is set up).
//
// The pages are drawn by page procedures of the printout folders. Each registers itself
// under its keyword with druckseite_registrieren(); the dispatch calls the page whose
// keyword the file holds. The print pass seite_drucken() is also the Load of every other
// print page window (derive from DruckSeitenFenster).
#pragma once

#include "mainwindow/druck_schluessel.h"
#include "platform/form.h"

#include <QString>
#include <array>
#include <exception>
#include <functional>
#include <optional>

class QGroupBox;
class QPushButton;
class QScrollArea;

namespace pwk {

class ComboBox;
class PictureBox;

// --- Page geometry -----------------------------------------------------------------------

// The page picture of a print page window: 8.5 x 19 inches.
inline constexpr double kSeitenBreite = 12240;  // twips
inline constexpr double kSeitenHoehe = 27360;  // twips

// The window a page is drawn for: the preview shows it, the printer window prints it.
enum class DruckFensterArt { Vorschau, Drucker };

// What a page procedure is given: the target window and its picture seitenBild.
// A page whose list does not fit continues on further pages: it draws the page numbered
// seite and, where seiten is given, sets there how many pages it has (one when it sets
// nothing).
struct SeitenZiel {
    Form& fenster;
    PictureBox& bild;
    DruckFensterArt art;
    int seite = 1;
    int* seiten = nullptr;
};

// A page procedure reads its units from the target picture's outer size when it starts
// (einheiten_setzen of the page frame), in the preview as on the printer, since the
// preview shows the printed page.

// --- Keywords and pages ------------------------------------------------------------------

// A page procedure: clears ziel.bild and draws its page in the target's page units. It
// reports a failure by throwing (a file that cannot be read, ...); the dispatch catches it.
using DruckSeite = std::function<void(const SeitenZiel&)>;

struct DruckSchluessel {
    const char* schluessel;  // as views write it into \temp\druck_aktuell
    const char* seite;  // the page procedure's name
};

// The keywords in the order the dispatch compares them.
const std::array<DruckSchluessel, druck::kAnzahl>& druck_schluessel_tabelle();

// Registers the page procedure of a keyword of the table (an empty function removes it).
// Returns false, and registers nothing, for a keyword that is not in the table.
bool druckseite_registrieren(const QString& schluessel, DruckSeite seite);
// Forgets every registered page.
void druckseiten_zuruecksetzen();
bool druckseite_registriert(const QString& schluessel);

// How drawing a page went.
enum class SeitenErgebnis {
    Gezeichnet,  // a page was drawn
    KeinSchluessel,  // the keyword is in no row of the table: nothing drawn
    KeineSeite,  // the keyword's page procedure is not registered: nothing drawn
    OhneSeite,  // the view shown last has no print page (druck::keine_druckseite): nothing drawn
    Fehler,  // no keyword file, an empty one, or drawing failed: error path taken
};

// Thrown by a page procedure that ends early after it has shown its own message: the
// dispatch returns Fehler without its error path (the keyword stays, no "Sie haben keine
// Auswahl getätigt.", the preview stays and shows what was drawn) and without a reason, so
// the print pass only says that nothing was printed.
class SeiteAbgebrochen : public std::exception {
public:
    const char* what() const noexcept override { return "page ended, already reported"; }
};

// The dispatch: reads the keyword and calls its page procedure with the target. On a
// failure it rewrites the keyword file with "keine Auswahl", shows "Sie haben keine Auswahl
// getätigt." (title "info") and hides the print preview window.
// fehler, when given, receives the German reason of a failure as far as it is known.
SeitenErgebnis druckseite_zeichnen(const SeitenZiel& ziel, QString* fehler = nullptr);

// The note when the keyword's page procedure does not exist yet.
QString meldung_keine_druckseite();
// "Für diese Ansicht gibt es keine Druckseite.": the view shown last has no print page.
QString meldung_ohne_druckseite();

// --- Print page windows and the print pass -----------------------------------------------

// The result of one print pass.
struct DruckErgebnis {
    bool gedruckt = false;  // a page went to the printer or into a PDF
    QString pdfPfad;  // the PDF written when no printer is set up
    QString fehler;  // why nothing was printed
};

// A window that draws a page into seitenBild when it is activated and prints it through
// seite_drucken() when it is loaded. Derived windows implement seiteZeichnen().
class DruckSeitenFenster : public Form {
    Q_OBJECT
public:
    explicit DruckSeitenFenster(const QString& name);

    PictureBox* seitenBild;  // the page is drawn into it
    PictureBox* druckBild;  // the copy of the page that is printed

    // How the most recent drawing went, and how many drawings there have been.
    SeitenErgebnis letztesErgebnis() const { return ergebnis_; }
    int zeichnungen() const { return zeichnungen_; }
    const QString& letzterFehler() const { return seitenFehler; }

    // Draws the page into seitenBild (what Activate does).
    SeitenErgebnis seiteNeuZeichnen();

    // A window whose page continues on further pages: how many the last drawing had, and
    // which one the next drawing draws. The print pass prints them all as one job.
    virtual int seitenAnzahl() const { return 1; }
    virtual void seiteWaehlen(int /*seite*/) {}

    // Prints the window's page (a window of several pages prints them all as one job).
    virtual DruckErgebnis drucken();

    // Makes the window one to look at: it fits the screen's available area and shows its
    // page scaled down as the preview does. Otherwise the window only serves printing and
    // stays hidden.
    void zumAnsehen();
    bool wirdAngesehen() const { return ansehen_; }

protected:
    // Draws the page into seitenBild. A failure may leave its German reason in seitenFehler.
    virtual SeitenErgebnis seiteZeichnen() = 0;
    QString seitenFehler;

    void Load() override;
    void Activate() override;
    bool bleibtVerborgen() const override { return !ansehen_; }
    void resizeEvent(QResizeEvent* e) override;

private:
    void ansichtZeigen();
    SeitenErgebnis ergebnis_ = SeitenErgebnis::KeinSchluessel;
    int zeichnungen_ = 0;
    bool ansehen_ = false;
    PictureBox* ansicht_ = nullptr;  // the page scaled down, over the page pictures
    bool geladen_ = false;  // loaded just now: the showing that follows goes on with its drawing
};


// Shows the print window of that name with its page drawn, and prints nothing: loading it
// for this runs only the steps of the print pass before printing. nullptr for an unknown
// name.
Form* druckseite_ansehen(const QString& name);

// The scale from a page picture's pixels to a smaller picture's that shows it: the page's
// width fills the picture, or less where the drawing reaches further down than it shows.
double seiten_massstab(const PictureBox& seite, const PictureBox& anzeige);
// Shows the page picture's drawing in anzeige at seiten_massstab (or the scale given), from
// its top-left corner.
void seite_verkleinert_zeigen(const PictureBox& seite, PictureBox& anzeige, std::optional<double> massstab = {});

// The text of a failed print: "Der Ausdruck ist fehlgeschlagen. " and the reason.
QString meldung_druck_fehlgeschlagen(const QString& grund);
// Tells the user how a print went (OK, "Info"): the failure in ergebnis.fehler, or where the
// PDF went, or on a printer the given text (nothing when it is empty).
void druckergebnis_melden(const DruckErgebnis& ergebnis, const QString& aufDrucker = {});

// Copies a page picture into another of the same size: background, scale and every
// drawing call of its display list, so the copy prints as vector drawing.
void seite_kopieren(const PictureBox& von, PictureBox& nach);

// Steps of the print pass before printing: window and both pictures 12240 x 27360 twips,
// the page drawn into seitenBild with the window left hidden (a window of the page's size
// would cover the screen), and the page copied into druckBild. Returns
// how drawing went. Windows that print several pages begin their Load with this.
SeitenErgebnis seite_vorbereiten(DruckSeitenFenster& fenster);

// The print pass: window and both pictures 12240 x 27360 twips; the page is drawn into
// seitenBild of the hidden window; the page is copied into druckBild, and druckBild is printed
// as one page at the page origin. A page that continues prints its further pages in the
// same job, and the window then shows the first again. A page that was not drawn (drawing failed, or there is no
// page for the keyword) is not printed; the user is told so. When the page went into a PDF
// the user is told where.
DruckErgebnis seite_drucken(DruckSeitenFenster& fenster);

// --- The two windows ---------------------------------------------------------------------

// Print preview: shows the page of the view drawn last; "Drucken" prints it. The page is
// drawn at its printed size into the hidden picture Seite and shown in vorschauBild through
// one scale, the zoom chosen in zoomAuswahl: "Seitenbreite" (the page's width across the
// preview), "Ganze Seite" (the whole drawn page in view) or "100 %" (the page's own size).
// The window takes the screen's available area; vorschauBild scrolls in vorschauFlaeche.
class DruckvorschauFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "DruckvorschauFenster";
    DruckvorschauFenster();

    enum class Zoom { Seitenbreite, GanzeSeite, Hundert };

    QGroupBox* vorschauRahmen;  // frame without a caption
    QScrollArea* vorschauFlaeche;  // scrolls the preview picture
    PictureBox* vorschauBild;
    ComboBox* zoomAuswahl;  // "Seitenbreite", "Ganze Seite", "100 %"
    QPushButton* druckenKnopf;
    QPushButton* schliessenKnopf;
    PictureBox* Seite;  // the page at its printed size, never shown itself

    Zoom zoom() const;

    void seiteDrucken();
    // Draws the page of the keyword and shows it (what each activation does).
    SeitenErgebnis seiteAnzeigen();
    // The scale from the page picture's pixels to the preview picture's: the page's width
    // fills the picture, or less where the drawing reaches further down than it shows.
    double vorschauMassstab() const;
    void vorschauSchliessen();

    SeitenErgebnis letztesErgebnis() const { return ergebnis_; }

protected:
    void Load() override;
    void Activate() override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void seiteZeigen();
    void anordnen();
    // The height of the page shown, in the page picture's pixels: down to what is drawn,
    // at least a sheet's proportion of the page's width.
    double gezeigteHoehe() const;
    double gezeigteBreite() const;  // the page's width, or the drawing's where it reaches further
    SeitenErgebnis ergebnis_ = SeitenErgebnis::KeinSchluessel;
};

// Printer window: draws the page of the keyword into its page picture and prints it. It
// stays hidden; the user sees only the outcome.
class AnsichtDruckSeite : public DruckSeitenFenster {
    Q_OBJECT
public:
    static constexpr const char* kName = "AnsichtDruckSeite";
    AnsichtDruckSeite();

    // Prints the page again (every "Drucken" of the preview prints).
    DruckErgebnis drucken() override;
    const DruckErgebnis& letzterDruck() const { return letzterDruck_; }

    int seitenAnzahl() const override { return seiten_; }
    void seiteWaehlen(int seite) override { seite_ = seite; }

protected:
    SeitenErgebnis seiteZeichnen() override;
    void Load() override;

private:
    DruckErgebnis letzterDruck_;
    int seite_ = 1;
    int seiten_ = 1;
};

// Registers DruckvorschauFenster and AnsichtDruckSeite with the window registry.
void druckfenster_registrieren();

}  // namespace pwk
