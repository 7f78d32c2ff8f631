// The printer: a print job of one or more pages onto which pictures are drawn.
//
// The job goes to the system's default printer when one is configured; otherwise (and
// whenever the target is set to PDF, or the program runs without a display, as tests do)
// it is written as an A4 PDF file into the output folder, and pdfPfad() tells the program
// where. Positions and sizes are in
// twips from the top left of the printable area. Each page is laid out when it is
// finished: where its drawn content reaches beyond the printable area, the whole page is
// scaled down to fit, so nothing is cut off.
#pragma once

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QPrinter;
class QPainter;

namespace pwk {

class PictureBox;
struct Zeichnung;

enum class DruckZiel {
    Automatisch,  // the default printer when one is configured, else a PDF file
    Pdf,  // always a PDF file
};

// How a page is fitted onto the printable area (bereich, twips), given how far its drawing
// reaches to the right and down (twips): a page wider than the paper shrinks as a whole to
// its width; one longer than the paper shrinks further down only, so a long list keeps the
// page's width and only its rows grow lower (the text in them with them: printed text keeps
// its shape, see zeichnungAbspielen). Never enlarged.
struct Seitenmassstab {
    double quer = 1.0;
    double hoch = 1.0;
};
Seitenmassstab seitenmassstab(double rechts, double unten, const QSizeF& bereich);

class DruckAuftrag {
public:
    DruckAuftrag();
    ~DruckAuftrag();  // a job still open is ended, so its pages are not lost
    DruckAuftrag(const DruckAuftrag&) = delete;
    DruckAuftrag& operator=(const DruckAuftrag&) = delete;

    // --- Settings for every job -------------------------------------------------------
    static void setZiel(DruckZiel ziel);
    static DruckZiel ziel();
    // Folder of the PDF files; default: the current folder's "Ausdrucke".
    static void setAusgabeOrdner(const QString& ordner);
    static QString ausgabeOrdner();
    // True when jobs go to a system printer: a default printer is configured, the target
    // is not PDF and the program runs with a display (never on the offscreen platform).
    static bool aufDrucker();
    // For checks of what the printouts draw: called with every picture drawn onto a page,
    // while the picture still holds what is drawn (its display list), with where it lands
    // (twips on the printable area), the job (numbered from 1 by start, across all jobs)
    // and the page of the job (from 0). An empty function ends the watch. Printing is the
    // same with or without it.
    using Bildbeobachter = std::function<void(const PictureBox& bild, const QRectF& ziel, int auftrag, int seite)>;
    static void setBildbeobachter(Bildbeobachter beobachter);

    // --- The job ------------------------------------------------------------------------
    // Starts the job (Print "" on the printer). A text that is not empty is printed at
    // the top left of the first page. False, with fehler() set, when the printer or the
    // file cannot be opened.
    bool start(const QString& text = {});
    // Draws a picture's present content with its top left at (x, y), at its own size or
    // scaled to (w, h). Later drawing into the picture does not change the page.
    bool drawPicture(const PictureBox& bild, double x, double y);
    bool drawPicture(const PictureBox& bild, double x, double y, double w, double h);
    // Draws an image at (x, y) with the size (w, h).
    bool drawImage(const QImage& bild, double x, double y, double w, double h);
    // Ends the current page and starts the next.
    bool neuSeite();
    // Ends the job: the pages go to the printer or the file is completed.
    bool ende();
    // Drops the job: nothing is printed and no file is left.
    void abbrechen();

    // Width and height of the printable area, twips.
    double seitenBreite() const;
    double seitenHoehe() const;

    bool aktiv() const { return aktiv_; }
    int seiten() const { return seiten_; }  // pages finished so far
    QString pdfPfad() const { return pdfPfad_; }  // empty when printed on a printer
    QString fehler() const { return fehler_; }  // German text of the last failure

private:
    struct Eintrag;
    QSizeF druckbereich() const;  // printable area, twips
    bool pruefeAktiv();
    bool seiteAusgeben();
    bool fehlschlag(const QString& text);

    std::unique_ptr<QPrinter> drucker_;
    std::unique_ptr<QPainter> maler_;
    std::vector<Eintrag> seite_;  // what lies on the current page
    bool aktiv_ = false;
    int seiten_ = 0;
    int nummer_ = 0;  // of the job since the program started, from 1
    QString pdfPfad_;
    QString fehler_;
};

// Prints a page picture as a job of one page, at its own size from the page origin (the
// print pass of the print page windows). pdfPfad receives the file written (empty on a
// printer), fehler the German text of a failure.
bool druckeBild(const PictureBox& seite, QString* pdfPfad = nullptr, QString* fehler = nullptr);

}  // namespace pwk
