// Controls with the behaviour the program's windows rely on, where plain Qt differs.
//
// Plain Qt is used where it already matches: QPushButton is the command button (its
// clicked signal is the Click), QGroupBox the frame with a caption. The classes here are
// thin: a list box whose setText() selects an entry and runs Click at once, a combo box
// whose setText() does not, a timer whose interval 0 means off, a check box whose
// Value set from code runs Click, and so on. Events are signals named after the events of
// the program (click, change, timer, mouseDown).
//
// Sizes and places are in twips (1440 per inch, 15 per screen pixel), the unit of the
// program's windows.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QObject>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRectF>
#include <QSizeF>
#include <QSlider>
#include <QString>
#include <QTabBar>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

class QAction;
class QLineEdit;
class QMenuBar;
class QPlainTextEdit;
class QWindow;

namespace pwk {

// --- Mouse ---------------------------------------------------------------------------------

// The numbers the program's mouse handlers receive: button 1 left, 2 right, 4 middle
// (for a move, the sum of the buttons held); shift 1 Shift, 2 Ctrl, 4 Alt.
int mausKnopf(Qt::MouseButtons knoepfe);
int umschaltTasten(Qt::KeyboardModifiers tasten);

// --- List box ------------------------------------------------------------------------------

// A list of texts with at most one selected entry. Setting the selection from code
// (setText, setListIndex) runs click at once, before the call returns, as a user's click
// does. clear() is QListWidget's: it empties the list without click.
class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr, const QString& name = {});
    // Leaves the model's notices before the list part is gone: the model, destroyed with
    // the view's children, announces its end to what is still connected.
    ~ListBox() override;

    // Appends, or inserts before index when 0 <= index < listCount().
    void addItem(const QString& text, int index = -1);
    // An entry that shows anzeige and stands for schluessel: list(), text() and setText()
    // work with the key, so a list can show a readable name for a file name.
    void addEintrag(const QString& schluessel, const QString& anzeige, int index = -1);
    // Removes an entry; removing the selected entry leaves none selected.
    void removeItem(int index);
    int listCount() const { return count(); }
    // The entry's text (its key, where it has one); empty outside the list.
    QString list(int index) const;
    // Entries added from now on are shown as anzeige turns their text (a key a person should
    // not have to read), while list(), text() and setText() keep going by the text itself.
    void setAnzeigeform(std::function<QString(const QString&)> anzeige);

    // The selected entry, -1 for none.
    int listIndex() const;
    // Selects the entry and runs click; -1 clears the selection without click; an index
    // outside the list changes nothing.
    void setListIndex(int index);
    // The selected entry's text, empty when none is selected.
    QString text() const;
    // Selects the first entry equal to text (an exact match first, else one that differs
    // only in case, as the Windows list box matches) and runs click. Without a match no
    // entry stays selected and click does not run.
    void setText(const QString& text);

Q_SIGNALS:
    void click();
    void dblClick();
    // x, y in twips from the list's top-left corner.
    void mouseDown(int button, int shift, double x, double y);
    void mouseUp(int button, int shift, double x, double y);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    void waehle(int index);  // selects without click
    // After a change of the entries: the rows are laid out before the window next paints
    // or is exposed, not in the middle of that paint, whose change of the scroll bar would
    // paint the list a second time.
    void vorDemZeichnenAnordnen();
    std::function<QString(const QString&)> anzeigeform_;  // none: an entry shows its text
    bool programm_ = false;  // a change made from code is running
    bool maus_ = false;  // a mouse button is down: the click comes with its release
    QPointer<QWindow> wartetAuf_;  // the window whose next paint the layout waits for
};

// --- Combo box -----------------------------------------------------------------------------

// An editable combo box (editierbar) or a drop-down list. Choosing an entry from the list
// runs click (typing a text equal to an entry and pressing Return does not);
// setText() changes the text without click; setListIndex() runs click as a choice does.
// change runs when the text of an editable box changes by typing or by setText().
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr, const QString& name = {}, bool editierbar = true);

    // Appends, or inserts before index; the choice and the text stay as they were.
    void addItem(const QString& text, int index = -1);
    // An entry that shows anzeige and stands for schluessel: list(), text() (while the
    // entry is chosen) and setText() work with the key.
    void addEintrag(const QString& schluessel, const QString& anzeige, int index = -1);
    // Removes an entry; removing the chosen entry leaves none chosen.
    void removeItem(int index);
    int listCount() const { return count(); }
    // The entry's text (its key, where it has one).
    QString list(int index) const;
    // The chosen entry; -1 when none, or when the typed text is no entry's.
    int listIndex() const;
    // Chooses the entry and runs click; -1 clears the choice without click.
    void setListIndex(int index);
    QString text() const;
    // Sets the text without click. An entry equal to it becomes the chosen one; in a
    // drop-down list a text that is no entry's changes nothing.
    void setText(const QString& text);

    // With it on, a text too wide for an editable box shows its start and "…" while the box
    // is not being typed in; the box's text and its tool tip stay the whole text.
    void setAuslassung(bool an);
    // The text as the box shows it while it is not being typed in.
    QString gezeigterText() const;

Q_SIGNALS:
    void click();
    void change();

public:
    void showPopup() override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // The box shows its text's start, and its whole text as tool tip when it does not fit.
    void tippAnpassen();
    bool programm_ = false;
    bool eingabeTaste_ = false;  // Return is down in the text field
    bool auslassung_ = false;
};

// --- Timer ---------------------------------------------------------------------------------

// Ticks every interval milliseconds while enabled; interval 0 is off. Setting the
// interval or enabling the timer starts counting afresh. Ticks run on the message loop;
// a tick that falls due while the previous tick's handler is still running (it waits in
// a message box or lets the loop run) is dropped by Qt, so a handler never runs inside
// itself.
class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject* parent = nullptr, const QString& name = {});

    int interval() const { return intervall_; }
    void setInterval(int ms);
    bool enabled() const { return an_; }
    void setEnabled(bool an);
    bool laeuft() const { return qt_.isActive(); }

Q_SIGNALS:
    void timer();

private:
    void neuStarten();
    QTimer qt_;
    int intervall_ = 0;
    bool an_ = true;
};

// --- Text box ------------------------------------------------------------------------------

// A text field, single-line (QLineEdit) or multi-line (QPlainTextEdit). change runs
// whenever the text changes, by typing or by setText(). A multi-line box returns its lines
// joined with CR LF, as the program keeps them; setText() takes CR LF, LF or CR. There is
// no length limit: hidden boxes hold values of any length.
class TextBox : public QWidget {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr, const QString& name = {}, bool mehrzeilig = false);

    QString text() const;
    void setText(const QString& text);
    bool locked() const;
    void setLocked(bool gesperrt);  // read-only for the user; code still sets the text
    bool mehrzeilig() const { return mehrzeilig_ != nullptr; }
    // The editor inside, for its look and keys: exactly one of the two is set. A one-line
    // box makes its editor when it is first shown or when einzeilig() asks for it; until
    // then it keeps its text and lock itself, so a box that stays hidden (many serve the
    // program as memory) costs no editor. Tab orders with a one-line box are set after
    // feldBereitstellen().
    QLineEdit* einzeilig() const;
    QPlainTextEdit* mehrzeiligesFeld() const { return mehrzeilig_; }
    // Makes the one-line editor now (a window readied for its show draws it meanwhile).
    void feldBereitstellen() const;
    // The box's border (its editor's frame); kept for an editor not made yet.
    void setRahmen(bool mitRahmen);

Q_SIGNALS:
    void change();
    // A mouse click into the box (released over it).
    void click();

protected:
    void resizeEvent(QResizeEvent* e) override;  // the editor fills the box
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    mutable QLineEdit* einzeilig_ = nullptr;
    QPlainTextEdit* mehrzeilig_ = nullptr;
    QString text_;  // a one-line box's text while it has no editor
    bool gesperrt_ = false;  // the same for its lock
    bool rahmen_ = true;  // and its border
    bool programm_ = false;
};

// The back colour and the text colour of a text box's editor.
void textfeld_farben(TextBox* box, const QColor& hinten, const QColor& vorn);

// --- Label ---------------------------------------------------------------------------------

// A caption shown as written (never read as markup), from the top-left corner, wrapped
// at word ends as the program's labels are. Reacts to click and double click.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr, const QString& name = {}, const QString& caption = {});

Q_SIGNALS:
    void click();
    void dblClick();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

// --- Buttons and frames --------------------------------------------------------------------

using CommandButton = QPushButton;  // clicked is the Click
using Frame = QGroupBox;  // title() is the caption; children are placed from its corner

// A control given its name (the program finds controls by name), returned for the caller.
template <class T>
T* benannt(T* w, const QString& name) {
    w->setObjectName(name);
    return w;
}
// A button with its name and caption.
inline CommandButton* knopf(QWidget* eltern, const QString& name, const QString& text) {
    return benannt(new CommandButton(text, eltern), name);
}

// A check box with the value 0 (off), 1 (on) or 2 (greyed). click runs whenever the value
// changes, by the user or by setValue(). (click here is the event, a signal; it does not
// toggle the box as QAbstractButton::click() would.)
class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(QWidget* parent = nullptr, const QString& name = {}, const QString& caption = {});
    int value() const;
    void setValue(int wert);

Q_SIGNALS:
    void click();

protected:
    // The user's click switches between 0 and 1; greyed is set from code only.
    void nextCheckState() override;
};

// An option button: among the option buttons of one container at most one is on. click
// runs when it is switched on, by the user or by setValue(true). setValue(false) switches
// it off, leaving none of its group on.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(QWidget* parent = nullptr, const QString& name = {}, const QString& caption = {});
    bool value() const { return isChecked(); }
    void setValue(bool an);

Q_SIGNALS:
    void click();
};

// --- Progress bar, slider, tab strip ---------------------------------------------------------

// A progress bar from min to max (0 to 100 at first). A value outside is held at the
// nearest end.
class ProgressBar : public QProgressBar {
    Q_OBJECT
public:
    explicit ProgressBar(QWidget* parent = nullptr, const QString& name = {});
    int min() const { return minimum(); }
    int max() const { return maximum(); }
    void setMin(int wert);
    void setMax(int wert);
    void setValue(int wert);
};

// A horizontal slider from min to max (0 to 10 at first). change runs when the value
// changes, by the user or by setValue(); scroll while the user drags the knob; click when
// the user releases the mouse on it. setValue() (QAbstractSlider's) holds a value outside
// the range at the nearest end.
class Slider : public QSlider {
    Q_OBJECT
public:
    explicit Slider(QWidget* parent = nullptr, const QString& name = {});
    int min() const { return minimum(); }
    int max() const { return maximum(); }
    void setMin(int wert);
    void setMax(int wert);

Q_SIGNALS:
    void click();
    void change();
    void scroll();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

// A row of tabs, counted from 1 as the program counts them. Choosing a tab, by the user
// or by setSelectedIndex(), runs click when the choice changes; adding tabs does not.
class TabStrip : public QTabBar {
    Q_OBJECT
public:
    explicit TabStrip(QWidget* parent = nullptr, const QString& name = {});
    // Appends a tab; returns its number (from 1).
    int addTab(const QString& caption);
    int tabCount() const { return count(); }
    // Removes every tab; no click runs.
    void clearTabs();
    // A tab's caption, by its number (from 1); empty outside the strip.
    QString caption(int nummer) const { return tabText(nummer - 1); }
    void setCaption(int nummer, const QString& text) { setTabText(nummer - 1, text); }
    // The chosen tab's number, 0 when there is no tab.
    int selectedIndex() const { return currentIndex() + 1; }
    void setSelectedIndex(int nummer);

Q_SIGNALS:
    void click();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void tabLayoutChange() override;
    void showEvent(QShowEvent* e) override;

private:
    // A strip placed taller than its tabs (as a page's strip is) keeps its scroll arrows
    // at the tabs' height, at the top right, instead of stretching them over its height.
    void pfeileAnpassen();
    bool fuellen_ = false;
};

// --- Indexed control arrays ------------------------------------------------------------------

// Controls of one kind under one name, indexed from a lower bound (0 unless given), as
// auswahlen(0) to auswahlen(9). Holds pointers; the controls belong to their window.
template <class T>
class KontrollFeld {
public:
    explicit KontrollFeld(int untergrenze = 0) : unten_(untergrenze) {}

    // Appends the control with the next index and returns that index.
    int add(T* element) {
        elemente_.push_back(element);
        return obergrenze();
    }
    // The control with the index; nullptr outside the bounds.
    T* operator()(int index) const {
        return enthaelt(index) ? elemente_[static_cast<std::size_t>(index - unten_)] : nullptr;
    }
    bool enthaelt(int index) const {
        return index >= unten_ && index - unten_ < static_cast<int>(elemente_.size());
    }
    int untergrenze() const { return unten_; }
    int obergrenze() const { return unten_ + static_cast<int>(elemente_.size()) - 1; }
    int anzahl() const { return static_cast<int>(elemente_.size()); }
    // The index of a control of the array, if it is one.
    std::optional<int> indexVon(const QObject* element) const {
        for (std::size_t k = 0; k < elemente_.size(); ++k)
            if (elemente_[k] == element) return unten_ + static_cast<int>(k);
        return std::nullopt;
    }
    auto begin() const { return elemente_.begin(); }
    auto end() const { return elemente_.end(); }

    // Connects a signal of every control now in the array to one handler, which gets the
    // control's index first and then the signal's arguments (or only the index):
    //     feld.verbinde(&ComboBox::click, this, [this](int index) { auswahlGeklickt(index); });
    // kontext ends the connections when it is destroyed.
    template <class Sender, class... Args, class Handler>
    void verbinde(void (Sender::*signal)(Args...), QObject* kontext, Handler handler) const {
        static_assert(std::is_base_of_v<Sender, T>, "the signal must belong to the control");
        for (std::size_t k = 0; k < elemente_.size(); ++k) {
            const int index = unten_ + static_cast<int>(k);
            QObject::connect(elemente_[k], signal, kontext, [handler, index](Args... args) mutable {
                if constexpr (std::is_invocable_v<Handler&, int, Args...>)
                    handler(index, args...);
                else
                    handler(index);
            });
        }
    }

private:
    int unten_;
    std::vector<T*> elemente_;
};

// --- Geometry in twips -------------------------------------------------------------------------

// Places a control (twips of its container) or a window (twips of the screen, outer size
// with its border). Edges are rounded to whole pixels, so controls that touch in twips
// touch on screen.
void setzeLageTwips(QWidget* w, double left, double top, double width, double height);
// Left, top, width and height in twips, as set (rounded to whole pixels).
QRectF lageTwips(const QWidget* w);
// The screen's available area (without task bars and panels), in twips.
double bildschirmBreiteTwips();
double bildschirmHoeheTwips();
// The main window's ("HauptFenster") outer size in twips, which dialogs size themselves from; the
// whole screen while the main window is not loaded, which is the size its load gives it.
QSizeF hauptfenster_groesse_twips();
// Gives a window the given fractions of the main window's outer size and centres it on the
// screen; returns its outer size in twips.
QSizeF fenster_mittig_setzen(QWidget* fenster, double anteilBreite, double anteilHoehe);

// --- Captions that fit ----------------------------------------------------------------------------

// Whether the caption of a button, check box, option button or label fits the control at
// its current font (a label wraps at word ends, so its lines must fit its height). A
// caption set on two lines by beschriftungenEinpassen counts as those two lines.
bool beschriftungPasst(const QWidget* w);

// The caption as shown: with a line break where beschriftungenEinpassen set one, else the
// control's own caption (text() keeps the caption as the program set it).
QString gezeigteBeschriftung(const QWidget* w);

// Fits the captions of one group of controls (a button bar, a dialog's buttons) to the
// sizes the layout gave them. When every caption fits at the group's own font nothing
// changes. Otherwise the whole group gets one size of a scalable face (its own face, or
// Tahoma for a one-size bitmap face): the largest, from its own size down to 6 pt, at
// which every caption fits; a caption that would need less than 6 pt is set on two
// lines, broken at the blank that balances them. Run it again after the layout changes.
void beschriftungenEinpassen(const std::vector<QWidget*>& gruppe);

// Bold asked of a control in a one-size bitmap face ("MS Sans Serif", "Small Fonts"), which
// has no bold, is set in Tahoma bold.
void fetteBitmapSchriftenErsetzen(QWidget* fenster);

// The same for every container of a window: its buttons of one height form a group, its
// check boxes and option buttons another; each label is fitted on its own. Bold bitmap faces become
// Tahoma bold first. Runs after every Load.
void fensterBeschriftungenEinpassen(QWidget* fenster);

// The busy mouse pointer for as long as the object lives (nests).
class Sanduhr {
public:
    Sanduhr();
    ~Sanduhr();
    Sanduhr(const Sanduhr&) = delete;
    Sanduhr& operator=(const Sanduhr&) = delete;

private:
    bool aktiv_ = false;  // false without a window toolkit
};

// --- Menus ---------------------------------------------------------------------------------

// One menu or menu entry. The caption stands exactly as written: "&" marks the access
// key of the letter behind it, "&&" a literal ampersand, trailing blanks stay; the caption
// "-" makes a separator. An entry with entries below opens them as its submenu.
struct MenuEintrag {
    QString name;  // the QAction's objectName
    QString caption;
    std::function<void()> klick = {};  // the Click; empty: nothing happens
    std::vector<MenuEintrag> unter = {};
};

// Builds a menu bar, child of fenster, from its menus in order. Placing it (and the
// window's controls below it) is the window's business.
QMenuBar* baueMenueleiste(QWidget* fenster, const std::vector<MenuEintrag>& menues);
// The entry with this name among the descendants of wurzel (a menu bar or a window);
// a menu or submenu is found by its QMenu::menuAction(). nullptr when none.
QAction* menueEintrag(const QObject* wurzel, const QString& name);

}  // namespace pwk
