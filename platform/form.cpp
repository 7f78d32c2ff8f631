#include "platform/form.h"

#include "platform/controls.h"
#include "platform/picture_box.h"

#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <malloc.h>
#include <utility>
#include <vector>

#include "platform/modal_guard.h"
#include "platform/msgbox.h"

namespace pwk {
namespace {

// What the activation rules need to know about the window the program had active last.
//
// Activate runs when the program shows a window (Show) and when the window system moves
// activation from one of our windows to another. The window system reports activation
// late and not always: a Show() runs Activate at once, and the report that follows is
// only its confirmation. A report right after the user comes back from another
// application, or after a modal dialog closes, is no move between our windows.
struct AktivierungsStand {
    QPointer<QWidget> fenster;  // the window active last (null: outside, or destroyed)
    bool istForm = false;  // it is, or was before it was destroyed, one of our windows
    unsigned stand = 0;  // counts the activations the program made with Show()
    int modalTiefe = 0;  // modal dialogs open under a ModalSchutz
    // Windows activated by Show() whose report from the window system is still to come,
    // in order. Reports arrive in this order; one that never comes (the system refused)
    // is dropped when a later one arrives.
    std::vector<const Form*> erwartet;

    void nichtMehrErwarten(const Form* f) { erwartet.erase(std::remove(erwartet.begin(), erwartet.end(), f), erwartet.end()); }
    // True when the report for f confirms a Show(): it and all reports due before it are done.
    bool bestaetigt(const Form* f) {
        auto it = std::find(erwartet.begin(), erwartet.end(), f);
        if (it == erwartet.end()) return false;
        erwartet.erase(erwartet.begin(), it + 1);
        return true;
    }
};

AktivierungsStand& aktivierung() {
    static AktivierungsStand a;
    return a;
}

void vergiss(AktivierungsStand& a) {
    a.fenster = nullptr;
    a.istForm = false;
    a.erwartet.clear();
}

// A window of ours lost activation. Records where it went, unless that is one of our
// windows (its WindowActivate came first and was recorded then).
void deaktiviert(const Form* f) {
    AktivierungsStand& a = aktivierung();
    if (a.modalTiefe > 0) return;
    QWidget* jetzt = QApplication::activeWindow();
    if (!jetzt) {
        // Nothing of ours is active. A window that is being hidden or closed loses
        // activation this way too; only a visible one means the user went elsewhere.
        if (!f->isHidden()) vergiss(a);
        return;
    }
    if (qobject_cast<Form*>(jetzt) || jetzt->isHidden()) return;
    a.fenster = jetzt;  // a dialog or box that is not one of our windows
    a.istForm = false;
}

struct RegistryEintrag {
    Forms::Factory fabrik;
    QPointer<Form> instanz;
};

// Window names are compared without regard to case ("hauptfenster", "HauptFenster"), without making a
// lower-case copy at every lookup.
struct OhneGrossKlein {
    bool operator()(const QString& a, const QString& b) const { return a.compare(b, Qt::CaseInsensitive) < 0; }
};
using Registry = std::map<QString, RegistryEintrag, OhneGrossKlein>;

Registry& registry() {
    // Never destroyed: windows may outlive the static objects when the program ends.
    static auto* r = new Registry;
    return *r;
}

const QString& schluessel(const QString& name) { return name; }

bool endeWirft = false;
unsigned long g_gezeigt = 0;

// The main window, once loaded: the other windows stand in front of it.
QPointer<Form>& hauptfenster() {
    static QPointer<Form> f;
    return f;
}

// A window's data go with it, but the freed memory stays with the process while small
// blocks still in use lie between: a view that read thousands of files leaves tens of MiB
// resident that no later view uses. Once the event loop has deleted the windows closed
// together, the free pages go back to the system (one pass for all of them).
void freien_speicher_zurueckgeben() {
    static bool vorgemerkt = false;
    if (vorgemerkt || !QCoreApplication::instance()) return;
    vorgemerkt = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        vorgemerkt = false;
        malloc_trim(0);
    });
}

}  // namespace

// --- Form --------------------------------------------------------------------------------

Form::Form(const QString& name) : QWidget(nullptr), name_(name) {
    setObjectName(name);
    setWindowTitle(name);
    // The program ends through End or by closing the main window, never because the last
    // visible window was closed: hidden windows stay loaded and keep the program alive.
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

Form::~Form() {
    Forms::forget(this);
    aktivierung().nichtMehrErwarten(this);
    freien_speicher_zurueckgeben();
}

void Form::runLoad() {
    if (loaded_) return;
    loaded_ = true;  // first, so that Load may refer to its own window
    QPointer<Form> selbst(this);
    if (istHauptfenster()) hauptfenster() = this;
    Load();
    if (selbst && entladen_) imLoadEntladen_ = true;
    // The layout is done: captions are fitted to the sizes it gave.
    if (selbst && !entladen_) {
        beschriftungenOffen_ = true;
        if (!beschriftungenBeimZeigen()) beschriftungenNachholen();
    }
}

void Form::beschriftungenNachholen() {
    if (!beschriftungenOffen_ || entladen_) return;
    beschriftungenOffen_ = false;
    fensterBeschriftungenEinpassen(this);
}

void Form::showEvent(QShowEvent* e) {
    beschriftungenNachholen();
    QWidget::showEvent(e);
}

void Form::aktivieren(bool vorab) {
    if (imActivate_ || entladen_) return;
    // The activation run ahead stands for this one: what it had to say belongs to this
    // moment, and its work is done.
    if (!vorab && std::exchange(vorabAktiviert_, false)) {
        zurueckgehaltene_meldungen_zeigen();
        return;
    }
    QPointer<Form> selbst(this);
    imActivate_ = true;
    try {
        Activate();
    } catch (...) {
        if (selbst) imActivate_ = false;
        throw;
    }
    if (selbst) imActivate_ = false;
}

void Form::vorabAktivieren() {
    if (entladen_ || !loaded_ || isVisible() || vorabAktiviert_) return;
    // Set first: even an activation that failed has its held messages shown at the show.
    vorabAktiviert_ = true;
    const MeldungenZurueckhalten bisZumZeigen;
    aktivieren(true);
}

void Form::Show() {
    if (entladen_) {
        // An old pointer to an unloaded window: the next use loads the window anew. A window
        // whose Load unloaded it has decided not to be shown.
        if (!imLoadEntladen_) Forms::show(name_);
        return;
    }
    runLoad();
    if (entladen_) return;  // Load unloaded it
    if (bleibtVerborgen()) return;
    ++g_gezeigt;

    AktivierungsStand& a = aktivierung();
    const bool nachVorn = !isVisible() || !(a.istForm && a.fenster == this);
    a.fenster = this;
    a.istForm = true;
    ++a.stand;
    // The window system will report this activation later; that report is no new move.
    if (!isActiveWindow()) a.erwartet.push_back(this);

    zeigenVorbereitet_ = false;
    vorDasHauptfenster();
    // A window narrower than its title would have the title cut in the title bar.
    const int titel = titelbreite(this) - (frameGeometry().width() - width());
    if (width() < titel) {
        if (minimumSize() == maximumSize()) setFixedWidth(titel);
        resize(titel, height());
    }
    imVerfuegbarenBereich(this);
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
    if (nachVorn) aktivieren();
}

void Form::zeigenVorbereiten() {
    if (entladen_ || !loaded_ || isVisible() || zeigenVorbereitet_) return;
    zeigenVorbereitet_ = true;
    vorDasHauptfenster();
    beschriftungenNachholen();
    imVerfuegbarenBereich(this);
    winId();
    // The text boxes shown make their editors, which the drawing below then draws.
    for (TextBox* box : findChildren<TextBox*>()) {
        if (box->isVisibleTo(this)) box->feldBereitstellen();
    }
    QBackingStore* flaeche = backingStore();
    if (!flaeche || size().isEmpty()) return;
    const QRect alles(QPoint(), size());
    flaeche->resize(size());
    // Never flushed: the first paint after the show draws the whole window over it.
    flaeche->beginPaint(alles);
    render(flaeche->paintDevice());
    flaeche->endPaint();
    // The pictures shown are drawn into right after the show: their memory is taken now.
    for (PictureBox* bild : findChildren<PictureBox*>()) {
        if (bild->isVisibleTo(this)) bild->rasterBereitstellen();
    }
}

unsigned long Form::gezeigt() { return g_gezeigt; }

void Form::vorDasHauptfenster() {
    Form* haupt = hauptfenster();
    if (!haupt || haupt == this || isVisible()) return;
    // A plain top-level window goes behind the main window at the next click into it. A
    // dialog window is kept above the window it belongs to; it keeps its title bar with
    // minimise, maximise and close.
    if (windowType() == Qt::Window) {
        setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                       Qt::WindowCloseButtonHint);
    }
    if (windowType() != Qt::Dialog) return;
    // It belongs to the main window while that is on the screen; otherwise (behind the start
    // screen) to the program as a whole, which keeps it above the main window as well.
    winId();
    QWindow* ueber = nullptr;
    if (haupt->isVisible()) {
        haupt->winId();
        ueber = haupt->windowHandle();
    }
    if (windowHandle()) windowHandle()->setTransientParent(ueber);
}

void Form::Hide() {
    aktivierung().nichtMehrErwarten(this);
    hide();
}

void Form::Unload() {
    if (entladen_) return;
    entladen_ = true;
    // Activated ahead and gone before its show: what that activation had to say is still
    // the user's to see.
    if (std::exchange(vorabAktiviert_, false)) zurueckgehaltene_meldungen_zeigen();
    Forms::forget(this);
    aktivierung().nichtMehrErwarten(this);
    hide();
    deleteLater();
}

void Form::closeEvent(QCloseEvent* e) {
    // The title-bar close box (or close() from code): QueryUnload may keep the window.
    if (!entladen_ && !QueryUnload()) {
        e->ignore();
        return;
    }
    e->accept();
    Unload();
}

bool Form::event(QEvent* e) {
    const bool ergebnis = QWidget::event(e);
    if (e->type() == QEvent::WindowDeactivate) {
        deaktiviert(this);
    } else if (e->type() == QEvent::WindowActivate) {
        AktivierungsStand& a = aktivierung();
        if (a.modalTiefe > 0 || isHidden() || entladen_ || !loaded_) return ergebnis;
        if (a.bestaetigt(this)) return ergebnis;  // confirms a Show()
        // A move the program did not make: reports still expected are void now.
        a.erwartet.clear();
        const bool vonUnseremFenster = a.istForm && a.fenster != this;
        a.fenster = this;
        a.istForm = true;
        if (vonUnseremFenster) aktivieren();
    }
    return ergebnis;
}

// --- Forms -------------------------------------------------------------------------------

void Forms::registerForm(const QString& name, Factory factory) {
    registry()[schluessel(name)].fabrik = std::move(factory);
}

bool Forms::isRegistered(const QString& name) {
    const auto it = registry().find(schluessel(name));
    return it != registry().end() && static_cast<bool>(it->second.fabrik);
}

Form* Forms::get(const QString& name) {
    auto& r = registry();
    auto it = r.find(schluessel(name));
    if (it == r.end()) return nullptr;
    if (it->second.instanz) return it->second.instanz;
    if (!it->second.fabrik) return nullptr;
    Form* f = it->second.fabrik();
    if (!f) return nullptr;
    // Registered before Load runs, so that Load finds its own window by name.
    it->second.instanz = f;
    f->runLoad();
    return f;
}

bool Forms::isLoaded(const QString& name) {
    auto it = registry().find(schluessel(name));
    return it != registry().end() && it->second.instanz && !it->second.instanz->entladen_;
}

QStringList Forms::namen() {
    QStringList n;
    for (const auto& [name, eintrag] : registry())
        if (eintrag.fabrik) n << name;
    return n;
}

void Forms::unloadAll() {
    std::vector<QPointer<Form>> alle;
    for (auto& [name, eintrag] : registry()) {
        if (eintrag.instanz) alle.push_back(eintrag.instanz);
        eintrag.instanz = nullptr;
    }
    for (const QPointer<Form>& f : alle) delete f.data();
    // Windows unloaded earlier wait for the event loop to destroy them; do it now.
    if (QCoreApplication::instance())
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    vergiss(aktivierung());
}

void Forms::reset() {
    unloadAll();
    registry().clear();
}

void Forms::forget(Form* f) {
    for (auto& [name, eintrag] : registry())
        if (eintrag.instanz == f) eintrag.instanz = nullptr;
}

// --- ModalSchutz -------------------------------------------------------------------------

ModalSchutz::ModalSchutz() {
    AktivierungsStand& a = aktivierung();
    ++a.modalTiefe;
    vorher_ = a.fenster;
    vorherForm_ = a.istForm;
    stand_ = a.stand;
}

ModalSchutz::~ModalSchutz() {
    AktivierungsStand& a = aktivierung();
    --a.modalTiefe;
    // The window below gets activation back: it counts as still active, unless the
    // program showed another window while the dialog was open.
    if (a.stand == stand_) {
        a.fenster = vorher_;
        a.istForm = vorherForm_;
    }
}

// --- Screen area -----------------------------------------------------------------------------

void imVerfuegbarenBereich(QWidget* fenster) {
    const QScreen* schirm = fenster->screen() ? fenster->screen() : QGuiApplication::primaryScreen();
    if (!schirm) return;
    const QRect bereich = schirm->availableGeometry();
    const QRect aussen = fenster->frameGeometry();
    const QSize rand = aussen.size() - fenster->geometry().size();
    const QSize erlaubt(std::max(1, bereich.width() - rand.width()), std::max(1, bereich.height() - rand.height()));
    QSize innen = fenster->size();
    if (innen.width() > erlaubt.width() || innen.height() > erlaubt.height()) {
        innen = innen.boundedTo(erlaubt);
        // A window of fixed size keeps it fixed, at the size that fits.
        if (fenster->minimumSize() == fenster->maximumSize()) fenster->setFixedSize(innen);
        fenster->setMinimumSize(fenster->minimumSize().boundedTo(innen));
        fenster->resize(innen);
    }
    const QSize ganz = innen + rand;
    const int links = std::clamp(aussen.x(), bereich.left(), bereich.left() + bereich.width() - ganz.width());
    const int oben = std::clamp(aussen.y(), bereich.top(), bereich.top() + bereich.height() - ganz.height());
    if (links != aussen.x() || oben != aussen.y()) fenster->move(links, oben);
}

int titelbreite(const QWidget* fenster) {
    QFont schrift = QApplication::font();
    schrift.setBold(true);
    const QFontMetrics fm(schrift);
    // Minimise, maximise and close right of the title, each a square about as high as the
    // bar, the icon left of it, and the bar's margins. Window managers centre the title over
    // the whole bar, so the side with the three buttons counts twice.
    const int knopf = fm.height() + 6;
    return fm.horizontalAdvance(fenster->windowTitle()) + 2 * 3 * knopf + fm.height();
}

// --- End and DoEvents ----------------------------------------------------------------------

void programmBeenden(int code) {
    // What the user was still to be told comes before the end.
    zurueckgehaltene_meldungen_zeigen();
    if (endeWirft) throw ProgrammEnde{code};
    // End stops the program where it stands: no further handler runs and nothing is
    // written on the way out (each window saved its files when the user confirmed).
    // Leaving the event loop would mean returning into the handler that called End, so
    // the process ends here; std::exit flushes the standard streams.
    std::exit(code);
}

void setEndThrows(bool throws) { endeWirft = throws; }

void ereignisseVerarbeiten() {
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

}  // namespace pwk
