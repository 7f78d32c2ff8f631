// Windows of the program and their lifecycle.
//
// Each window class has one instance, created on first use. Creating it runs Load();
// reading a control of a window that is not loaded loads it hidden. Hide() keeps the
// instance; closing it with the title-bar close box unloads it, so the next use runs
// Load() again. Activate() runs when activation moves from one of our windows to
// another (or a window is shown), not when the user returns from another application
// and not when a message box closes.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace pwk {

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(const QString& name);
    explicit Form(const char* name) : Form(QString::fromLatin1(name)) {}
    ~Form() override;

    const QString& formName() const { return name_; }

    // Shows the window modeless and activates it (runs Activate when activation moves).
    void Show();
    // Readies a loaded, hidden window for its show while the program waits anyway (the
    // start screen's ticks): its window and drawing surface are made, and it is drawn once
    // into that surface without reaching the screen, so fonts, glyphs and the style's
    // pictures are at hand and the surface's memory is touched, as is that of the rasters
    // of its pictures shown (PictureBox::rasterBereitstellen). Captions left for the show
    // are fitted first. Runs no Load and no Activate and shows nothing; once per hiding,
    // and not for a visible window.
    void zeigenVorbereiten();
    // Runs the window's activation ahead, while it is loaded and hidden and about to be
    // shown (the start screen's wait has the time), so that its show finds that work done.
    // The messages that only inform are held meanwhile (MeldungenZurueckhalten). The
    // window's next activation, at its show, is the one run ahead: it shows the held
    // messages and runs nothing again. Nothing for a visible window.
    void vorabAktivieren();
    // Fits the captions to the sizes the layout gave (fensterBeschriftungenEinpassen) where
    // that was left for the show (beschriftungenBeimZeigen); nothing otherwise.
    void beschriftungenNachholen();
    // Hides the window; it stays loaded.
    void Hide();
    // Unloads the window: it is destroyed after the current event; the next use loads it.
    void Unload();

    // How often a window has been shown (Show) since the program started.
    static unsigned long gezeigt();

protected:
    // Overridden by each window: its Load and Activate handlers.
    virtual void Load() {}
    virtual void Activate() {}
    // QueryUnload: return false to keep the window when the user closes it.
    virtual bool QueryUnload() { return true; }
    // True for a window that only serves printing: Show loads it (which prints) and leaves
    // it hidden, as a page of the paper's size would cover the screen.
    virtual bool bleibtVerborgen() const { return false; }
    // True for a window loaded hidden well before its show (the main window, behind the
    // start screen): its captions are fitted when it is readied or first shown rather than
    // at the end of its load. Otherwise the load's end fits them.
    virtual bool beschriftungenBeimZeigen() const { return false; }
    // True for the program's main window. Every other window it shows stays in front of the
    // main window until it is hidden or closed, as a window the program opened over its main
    // window does: a click into the main window (its menus, its pictures) does not bury it.
    virtual bool istHauptfenster() const { return false; }

    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool event(QEvent* e) override;

private:
    friend class Forms;
    void runLoad();
    // Makes the window one that the window manager keeps above the main window (before its
    // first show, so that its native window is made so).
    void vorDasHauptfenster();
    // Runs Activate unless it is already running for this window (no recursion when
    // Activate shows a message box or another window that shows this one).
    // vorab: run ahead by vorabAktivieren, so the messages held since are left held.
    void aktivieren(bool vorab = false);
    QString name_;
    bool loaded_ = false;
    bool entladen_ = false;  // unloaded, waiting to be destroyed
    bool imLoadEntladen_ = false;  // its own Load unloaded it (nothing to show)
    bool imActivate_ = false;
    bool zeigenVorbereitet_ = false;  // readied since it was last shown
    bool vorabAktiviert_ = false;  // activated ahead, not activated since
    bool beschriftungenOffen_ = false;  // loaded, its captions not fitted yet
};

// The registry of all windows. Each window class carries its name as a constant
// (`static constexpr const char* kName = "ErgebnisseEingebenFenster";`) and is registered and fetched by type;
// lookups by name remain only where the name comes from a file or a window number.
class Forms {
public:
    using Factory = std::function<Form*()>;

    // A window type's name, made once per type: the lookups by type run often (the main
    // window is fetched by most drawing code).
    template <class T>
    static const QString& nameOf() {
        static const QString name = QString::fromLatin1(T::kName);
        return name;
    }
    template <class T>
    static void registerForm() {
        registerForm(nameOf<T>(), [] { return new T; });
    }
    template <class T>
    static bool isRegistered() {
        return isRegistered(nameOf<T>());
    }
    // The instance, loading it (hidden) when it is not loaded. Fetching a window whose
    // type was never registered is a programming error.
    template <class T>
    static T& of() {
        const QString& name = nameOf<T>();
        if (!isRegistered(name))
            throw std::logic_error("window type not registered: " + std::string(T::kName));
        Form* f = get(name);
        if (!f) throw std::logic_error("window could not be created: " + std::string(T::kName));
        // A window registered under the name with another class is a wiring fault, not a cast.
        T* t = dynamic_cast<T*>(f);
        if (!t) throw std::logic_error("window of another class registered as " + std::string(T::kName));
        return *t;
    }
    template <class T>
    static bool isLoaded() {
        return isLoaded(nameOf<T>());
    }

    // By name, for names read from files or window numbers. registerForm by name with an
    // empty factory removes a registration (tests).
    static void registerForm(const QString& name, Factory factory);
    static bool isRegistered(const QString& name);
    // The instance, loading it (hidden) when it is not loaded. nullptr for an unknown name.
    static Form* get(const QString& name);
    static bool isLoaded(const QString& name);
    // The names of every registered window, in the registry's order.
    static QStringList namen();
    static void show(const QString& name) {
        if (Form* f = get(name)) f->Show();
    }

    // Destroys every window (end of the program, end of a test).
    static void unloadAll();
    // Forgets every registration as well (the state reset of tests).
    static void reset();

private:
    friend class Form;
    static void forget(Form* f);
};

// Shows a window of the program (loading it first when needed).
template <class T>
T& oeffnen() {
    T& f = Forms::of<T>();
    f.Show();
    return f;
}

// Hides windows, loading each first when needed (as hiding an unloaded window does).
template <class... T>
void verbergen() {
    (Forms::of<T>().Hide(), ...);
}

// Hides those of the windows that are loaded; the others stay unloaded.
template <class... T>
void verbergenWennGeladen() {
    ((Forms::isLoaded<T>() ? Forms::of<T>().Hide() : void()), ...);
}

// Keeps a top-level window inside the screen's available area (without task bars and
// panels): a window larger than the area is made smaller, one reaching beyond it is moved in.
void imVerfuegbarenBereich(QWidget* fenster);

// The outer width a window needs for the window manager to show its title whole: the title
// in a bold title font with room for the title bar's icon and buttons. Show() widens a
// narrower window to it, as far as the screen's available area allows.
int titelbreite(const QWidget* fenster);

// Ends the program at once (the runtime's End).
[[noreturn]] void programmBeenden(int code = 0);
// For tests: End throws this instead of leaving the process.
struct ProgrammEnde {
    int code;
};
void setEndThrows(bool throws);

// Lets the message loop run pending events (the runtime's DoEvents).
void ereignisseVerarbeiten();

}  // namespace pwk
