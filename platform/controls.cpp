#include "platform/controls.h"

#include "platform/akzentraum.h"

#include <QApplication>
#include <QCompleter>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolButton>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/picture_box.h"  // kTwipsProPixel
#include "platform/schriftstand.h"

#include <QStyledItemDelegate>

namespace pwk {
namespace {

// A long text in a narrow one-line field: a text the program set or the user picked from a
// list shows from its start (as in the original controls; Qt would scroll to its end), and
// the whole text is the field's tool tip while it does not fit. A text the user types keeps
// its cursor where the typing is. A tool tip the program set itself stays.
const char* const kLangtextTipp = "pwkLangtextTipp";

// Whether the text fits; sets or clears the tool tip accordingly.
bool langtextTippSetzen(QWidget* w, const QString& text, int platz) {
    const bool passt = w->fontMetrics().horizontalAdvance(text) <= platz;
    const QString eigener = w->property(kLangtextTipp).toString();
    if (!w->toolTip().isEmpty() && w->toolTip() != eigener) return passt;
    const QString tipp = passt ? QString() : text;
    w->setProperty(kLangtextTipp, tipp);
    w->setToolTip(tipp);
    return passt;
}

// The width a line edit has for its text: inside its frame and its text margins, less
// Qt's margin of two pixels on each side.
int feldplatz(const QLineEdit* feld) {
    const QMargins m = feld->textMargins();
    const int rahmen = feld->hasFrame() ? 2 * feld->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, feld) : 0;
    return feld->contentsRect().width() - m.left() - m.right() - rahmen - 4;
}

void langtextZeigen(QLineEdit* feld) {
    // A text set by setText (the program's, or a pick from a combo box's list) is unmodified;
    // typing marks it modified.
    if (!langtextTippSetzen(feld, feld->text(), feldplatz(feld)) && !feld->isModified()) feld->setCursorPosition(0);
}


// The role under which an entry keeps the key it stands for, when it shows another text.
constexpr int kSchluesselRolle = Qt::UserRole + 7;

QString eintragsSchluessel(const QVariant& schluessel, const QString& text) {
    return schluessel.isValid() ? schluessel.toString() : text;
}

// A list box entry that holds its shown text and its key itself. A plain item keeps each
// role's value in a list of role and value pairs of its own, which for lists of tens of
// thousands of entries costs more than the texts. Other roles (a colour, ItemData) and any
// change made once the entry is in a list also go through the item as usual, so the list's
// model hears of them.
class Listeneintrag : public QListWidgetItem {
public:
    explicit Listeneintrag(QString anzeige, std::optional<QString> schluessel = std::nullopt)
        : QListWidgetItem(nullptr, QListWidgetItem::UserType), anzeige_(std::move(anzeige)), schluessel_(std::move(schluessel)) {}

    QVariant data(int role) const override {
        if (role == Qt::DisplayRole || role == Qt::EditRole) return anzeige_;
        if (role == kSchluesselRolle) return schluessel_ ? QVariant(*schluessel_) : QVariant();
        return QListWidgetItem::data(role);
    }

    void setData(int role, const QVariant& value) override {
        if (role == Qt::DisplayRole || role == Qt::EditRole) {
            anzeige_ = value.toString();
        } else if (role == kSchluesselRolle) {
            schluessel_ = value.isValid() ? std::optional<QString>(value.toString()) : std::nullopt;
        }
        QListWidgetItem::setData(role, value);
    }

    QListWidgetItem* clone() const override {
        auto* kopie = new Listeneintrag(anzeige_, schluessel_);
        kopie->setFlags(flags());
        for (const int rolle : {int(Qt::UserRole), int(Qt::ToolTipRole), int(Qt::ForegroundRole), int(Qt::BackgroundRole),
                                int(Qt::FontRole), int(Qt::CheckStateRole), int(Qt::TextAlignmentRole)}) {
            const QVariant wert = QListWidgetItem::data(rolle);
            if (wert.isValid()) kopie->QListWidgetItem::setData(rolle, wert);
        }
        return kopie;
    }

private:
    QString anzeige_;
    std::optional<QString> schluessel_;  // none: the entry stands for its shown text
};

// The first entry equal to text: an exact match first, else one differing only in case.
template <class TextAt>
int passendeZeile(int anzahl, TextAt textAt, const QString& text) {
    for (int i = 0; i < anzahl; ++i)
        if (textAt(i) == text) return i;
    for (int i = 0; i < anzahl; ++i)
        if (textAt(i).compare(text, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// Entries of a list set one line lower by the tall letters' overshoot, with the row that
// much taller, so the dots of "Ö" or "Ü" stay inside the row instead of being cut at its
// top edge.
class ZeilenDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // The list asks at every layout for every row, and again for each row it paints. A
        // row of plain text in the list's font takes the size its text gives it in that font
        // and style: kept once measured.
        QStyleOptionViewItem zeile = option;
        initStyleOption(&zeile, index);
        constexpr QStyleOptionViewItem::ViewItemFeatures nurText =
            QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::Alternate;
        if ((zeile.features & ~nurText) || index.data(Qt::FontRole).isValid() ||
            index.data(Qt::SizeHintRole).isValid()) {
            return messen(option, index);
        }
        const QStyle* stil = zeile.widget ? zeile.widget->style() : QApplication::style();
        if (stil != stil_) {
            groessen_ = Groessen(kGemerkteZeilen);
            stil_ = stil;
        }
        return groessen_.wert({zeile.font, zeile.text}, [&] { return messen(option, index); });
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->displayAlignment = Qt::AlignLeft | Qt::AlignBottom;
    }

private:
    QSize messen(const QStyleOptionViewItem& option, const QModelIndex& index) const {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        s.setHeight(s.height() + ueberstand(option.font));
        return s;
    }
    static int ueberstand(const QFont& f) { return static_cast<int>(oberlaengenUeberstand(f)); }

    static constexpr qsizetype kGemerkteZeilen = 1024;
    using Groessen = Messungen<std::pair<QFont, QString>, QSize>;
    mutable Groessen groessen_{kGemerkteZeilen};
    mutable const QStyle* stil_ = nullptr;
};

double nachTwips(double pixel) { return pixel * kTwipsProPixel; }
int nachPixel(double twips) { return qRound(twips / kTwipsProPixel); }

}  // namespace

// --- Mouse -----------------------------------------------------------------------------------

int mausKnopf(Qt::MouseButtons knoepfe) {
    return (knoepfe.testFlag(Qt::LeftButton) ? 1 : 0) | (knoepfe.testFlag(Qt::RightButton) ? 2 : 0) |
           (knoepfe.testFlag(Qt::MiddleButton) ? 4 : 0);
}

int umschaltTasten(Qt::KeyboardModifiers tasten) {
    return (tasten.testFlag(Qt::ShiftModifier) ? 1 : 0) | (tasten.testFlag(Qt::ControlModifier) ? 2 : 0) |
           (tasten.testFlag(Qt::AltModifier) ? 4 : 0);
}

// --- ListBox -----------------------------------------------------------------------------------

ListBox::ListBox(QWidget* parent, const QString& name) : QListWidget(parent) {
    setObjectName(name);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new ZeilenDelegate(this));
    // The keyboard moves the selection: that is a click. Mouse clicks come with the
    // release (itemClicked), also on the entry already selected.
    connect(this, &QListWidget::currentRowChanged, this, [this](int zeile) {
        if (programm_ || maus_ || zeile < 0) return;
        if (QListWidgetItem* it = item(zeile); it && it->isSelected()) emit click();
    });
    connect(this, &QListWidget::itemClicked, this, [this] { emit click(); });
    connect(this, &QListWidget::itemDoubleClicked, this, [this] { emit dblClick(); });
    const QAbstractItemModel* m = model();
    connect(m, &QAbstractItemModel::rowsInserted, this, &ListBox::vorDemZeichnenAnordnen);
    connect(m, &QAbstractItemModel::rowsRemoved, this, &ListBox::vorDemZeichnenAnordnen);
    connect(m, &QAbstractItemModel::modelReset, this, &ListBox::vorDemZeichnenAnordnen);
    connect(m, &QAbstractItemModel::dataChanged, this, &ListBox::vorDemZeichnenAnordnen);
    connect(m, &QAbstractItemModel::layoutChanged, this, &ListBox::vorDemZeichnenAnordnen);
}

ListBox::~ListBox() {
    disconnect(model(), nullptr, this, nullptr);
    if (wartetAuf_) wartetAuf_->removeEventFilter(this);
}

void ListBox::vorDemZeichnenAnordnen() {
    // A hidden list is laid out when it is shown.
    if (wartetAuf_ || !isVisible()) return;
    QWindow* fenster = window()->windowHandle();
    if (!fenster) return;
    wartetAuf_ = fenster;
    fenster->installEventFilter(this);
}

bool ListBox::eventFilter(QObject* objekt, QEvent* e) {
    if (objekt == wartetAuf_ && (e->type() == QEvent::Expose || e->type() == QEvent::UpdateRequest)) {
        wartetAuf_->removeEventFilter(this);
        wartetAuf_ = nullptr;
        executeDelayedItemsLayout();  // nothing when the layout has run meanwhile
    }
    return QListWidget::eventFilter(objekt, e);
}

void ListBox::waehle(int index) {
    QScopedValueRollback<bool> programm(programm_, true);
    if (index < 0) clearSelection();
    setCurrentRow(index);  // single selection: selects the row, or none for -1
}

void ListBox::addItem(const QString& text, int index) {
    if (anzeigeform_) {
        addEintrag(text, anzeigeform_(text), index);
        return;
    }
    QScopedValueRollback<bool> programm(programm_, true);
    auto* it = new Listeneintrag(text);
    if (index >= 0 && index < count())
        insertItem(index, it);
    else
        QListWidget::addItem(it);
}

void ListBox::setAnzeigeform(std::function<QString(const QString&)> anzeige) { anzeigeform_ = std::move(anzeige); }

void ListBox::removeItem(int index) {
    if (index < 0 || index >= count()) return;
    const bool gewaehlt = index == listIndex();
    {
        QScopedValueRollback<bool> programm(programm_, true);
        delete takeItem(index);
    }
    if (gewaehlt) waehle(-1);
}

void ListBox::addEintrag(const QString& schluessel, const QString& anzeige, int index) {
    QScopedValueRollback<bool> programm(programm_, true);
    auto* it = new Listeneintrag(anzeige, schluessel);
    if (index >= 0 && index < count())
        insertItem(index, it);
    else
        QListWidget::addItem(it);
}

QString ListBox::list(int index) const {
    const QListWidgetItem* it = item(index);
    return it ? eintragsSchluessel(it->data(kSchluesselRolle), it->text()) : QString();
}

int ListBox::listIndex() const {
    const QListWidgetItem* it = currentItem();
    return it && it->isSelected() ? currentRow() : -1;
}

void ListBox::setListIndex(int index) {
    if (index == -1) {
        waehle(-1);
        return;
    }
    if (index < 0 || index >= count()) return;
    waehle(index);
    emit click();
}

QString ListBox::text() const { return list(listIndex()); }

void ListBox::setText(const QString& text) {
    const int zeile = passendeZeile(count(), [this](int i) { return list(i); }, text);
    waehle(zeile);
    if (zeile >= 0) emit click();
}

void ListBox::mousePressEvent(QMouseEvent* e) {
    const QPointF p = e->position();
    emit mouseDown(mausKnopf(e->button()), umschaltTasten(e->modifiers()), nachTwips(p.x()), nachTwips(p.y()));
    // Only the left button selects, as in the Windows list box.
    if (e->button() != Qt::LeftButton) {
        e->accept();
        return;
    }
    maus_ = true;
    QListWidget::mousePressEvent(e);
}

void ListBox::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        QListWidget::mouseReleaseEvent(e);  // itemClicked: the click
        maus_ = false;
    } else {
        e->accept();
    }
    const QPointF p = e->position();
    emit mouseUp(mausKnopf(e->button()), umschaltTasten(e->modifiers()), nachTwips(p.x()), nachTwips(p.y()));
}

// --- ComboBox ----------------------------------------------------------------------------------

ComboBox::ComboBox(QWidget* parent, const QString& name, bool editierbar) : QComboBox(parent) {
    setObjectName(name);
    if (editierbar) {
        // Editable through a text field of its own: setEditable would also build the list's
        // popup at once (it is built when first opened) and a completer that is taken off
        // right away. A text field that comes with a completer gets no default one; the
        // stand-in lives only until it is taken off.
        auto* feld = new QLineEdit(this);
        feld->setPalette(palette());
        {
            QCompleter platzhalter;
            feld->setCompleter(&platzhalter);
            setLineEdit(feld);
            setCompleter(nullptr);  // typed text stays as typed
        }
        setInsertPolicy(QComboBox::NoInsert);  // and never becomes an entry by itself
        connect(lineEdit(), &QLineEdit::textEdited, this, [this] { emit change(); });
        connect(lineEdit(), &QLineEdit::textChanged, this, [this] { langtextZeigen(lineEdit()); });
        lineEdit()->installEventFilter(this);
    }
    // Setting the same text again puts Qt's cursor at the end without a change signal.
    connect(this, &QComboBox::currentIndexChanged, this, [this] { tippAnpassen(); });
    connect(this, &QComboBox::currentTextChanged, this, [this] { tippAnpassen(); });
    connect(this, &QComboBox::activated, this, [this] {
        if (!programm_ && !eingabeTaste_) emit click();
    });
}

bool ComboBox::eventFilter(QObject* o, QEvent* e) {
    // Return in the text field makes Qt choose the entry equal to the typed text; that is
    // typing, not a pick from the list, so it runs no click. The key is marked while it
    // is down.
    if (o == lineEdit() && (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease)) {
        const int taste = static_cast<QKeyEvent*>(e)->key();
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) eingabeTaste_ = e->type() == QEvent::KeyPress;
    }
    if (auslassung_ && o == lineEdit() && e->type() == QEvent::Paint && !lineEdit()->hasFocus()) {
        const QString gezeigt = gezeigterText();
        if (gezeigt != lineEdit()->text()) {
            // The field's own paint would cut the text at its edge: its start and "…" instead.
            QLineEdit* feld = lineEdit();
            QPainter maler(feld);
            maler.fillRect(feld->rect(), feld->palette().color(QPalette::Base));
            const QMargins m = feld->textMargins();
            const QRect platz = feld->contentsRect().adjusted(m.left() + 2, m.top(), -m.right() - 2, -m.bottom());
            maler.setPen(feld->palette().color(QPalette::Text));
            maler.setFont(feld->font());
            maler.drawText(platz, Qt::AlignLeft | Qt::AlignVCenter, gezeigt);
            return true;
        }
    }
    return QComboBox::eventFilter(o, e);
}

void ComboBox::setAuslassung(bool an) {
    auslassung_ = an;
    if (lineEdit()) lineEdit()->update();
}

QString ComboBox::gezeigterText() const {
    const QLineEdit* feld = lineEdit();
    if (!auslassung_ || !feld) return currentText();
    return feld->fontMetrics().elidedText(feld->text(), Qt::ElideRight, feldplatz(feld));
}

void ComboBox::tippAnpassen() {
    if (QLineEdit* feld = lineEdit()) {
        langtextZeigen(feld);
        return;
    }
    QStyleOptionComboBox o;
    initStyleOption(&o);
    const QRect feld = style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, this);
    langtextTippSetzen(this, currentText(), feld.width());
}

void ComboBox::resizeEvent(QResizeEvent* e) {
    QComboBox::resizeEvent(e);
    tippAnpassen();
}

void ComboBox::showPopup() {
    eingabeTaste_ = false;
    // Qt's list cuts a long entry in its middle; the program's lists keep a name's start
    // whole and end it in "…". Set here, where the list is built at its first opening.
    view()->setTextElideMode(Qt::ElideRight);
    QComboBox::showPopup();
}

void ComboBox::addItem(const QString& text, int index) {
    QScopedValueRollback<bool> programm(programm_, true);
    const int vorher = currentIndex();
    const QString textVorher = currentText();
    insertItem(index >= 0 && index < count() ? index : count(), text);
    // Qt chooses the first entry of a list that was empty; the program's lists do not.
    if (vorher < 0 && currentIndex() >= 0) {
        setCurrentIndex(-1);
        if (isEditable()) setEditText(textVorher);
    }
}

void ComboBox::removeItem(int index) {
    if (index < 0 || index >= count()) return;
    QScopedValueRollback<bool> programm(programm_, true);
    const bool gewaehlt = index == currentIndex();
    QComboBox::removeItem(index);
    if (gewaehlt) setCurrentIndex(-1);
}

void ComboBox::addEintrag(const QString& schluessel, const QString& anzeige, int index) {
    const int zeile = index >= 0 && index < count() ? index : count();
    addItem(anzeige, zeile);
    QScopedValueRollback<bool> programm(programm_, true);
    setItemData(zeile, schluessel, kSchluesselRolle);
}

QString ComboBox::list(int index) const {
    return index >= 0 && index < count() ? eintragsSchluessel(itemData(index, kSchluesselRolle), itemText(index)) : QString();
}

int ComboBox::listIndex() const {
    const int i = currentIndex();
    if (i >= 0 && isEditable() && currentText() != itemText(i)) return -1;
    return i;
}

void ComboBox::setListIndex(int index) {
    if (index < -1 || index >= count()) return;
    const QString vorher = currentText();
    {
        QScopedValueRollback<bool> programm(programm_, true);
        setCurrentIndex(index);
    }
    if (isEditable() && currentText() != vorher) emit change();
    if (index >= 0) emit click();
}

QString ComboBox::text() const {
    const int i = listIndex();
    return i >= 0 ? list(i) : currentText();
}

void ComboBox::setText(const QString& text) {
    const QString vorher = currentText();
    QScopedValueRollback<bool> programm(programm_, true);
    if (isEditable()) {
        int zeile = -1;
        for (int i = 0; i < count() && zeile < 0; ++i)
            if (list(i) == text) zeile = i;
        setCurrentIndex(zeile);
        setEditText(zeile >= 0 ? itemText(zeile) : text);
        tippAnpassen();
        if (text != vorher) emit change();
        return;
    }
    const int zeile = passendeZeile(count(), [this](int i) { return list(i); }, text);
    if (zeile >= 0) setCurrentIndex(zeile);
}

// --- Timer -------------------------------------------------------------------------------------

Timer::Timer(QObject* parent, const QString& name) : QObject(parent) {
    setObjectName(name);
    // A tick comes at its interval: a coarse timer may come up to 5 % early or late.
    qt_.setTimerType(Qt::PreciseTimer);
    connect(&qt_, &QTimer::timeout, this, &Timer::timer);
}

void Timer::setInterval(int ms) {
    intervall_ = std::max(0, ms);
    neuStarten();
}

void Timer::setEnabled(bool an) {
    if (an == an_) return;
    an_ = an;
    neuStarten();
}

void Timer::neuStarten() {
    if (an_ && intervall_ > 0)
        qt_.start(intervall_);
    else
        qt_.stop();
}

// --- TextBox -----------------------------------------------------------------------------------

namespace {
QString mitLf(const QString& text) {
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}
}  // namespace

TextBox::TextBox(QWidget* parent, const QString& name, bool mehrzeilig) : QWidget(parent) {
    setObjectName(name);
    if (mehrzeilig) {
        mehrzeilig_ = new QPlainTextEdit(this);
        connect(mehrzeilig_, &QPlainTextEdit::textChanged, this, [this] {
            if (!programm_) emit change();
        });
        setFocusProxy(mehrzeilig_);
        mehrzeilig_->viewport()->installEventFilter(this);
    }
    // A one-line box makes its editor when it is first shown or asked for it.
}

void TextBox::feldBereitstellen() const {
    if (einzeilig_ || mehrzeilig_) return;
    // Made on demand by const readers as well: the editor is how the box looks, not what
    // it holds.
    auto* selbst = const_cast<TextBox*>(this);
    auto* feld = new QLineEdit(selbst);
    feld->setMaxLength(std::numeric_limits<int>::max());
    feld->setReadOnly(gesperrt_);
    feld->setFrame(rahmen_);
    feld->setText(text_);
    feld->setGeometry(rect());
    langtextZeigen(feld);
    connect(feld, &QLineEdit::textChanged, selbst, [selbst, feld] {
        langtextZeigen(feld);
        if (!selbst->programm_) emit selbst->change();
    });
    selbst->setFocusProxy(feld);
    feld->installEventFilter(selbst);
    einzeilig_ = feld;
    // Children made after their parent was shown are shown by hand.
    if (isVisible()) feld->show();
    if (hasFocus()) feld->setFocus();
}

QLineEdit* TextBox::einzeilig() const {
    if (!mehrzeilig_) feldBereitstellen();
    return einzeilig_;
}

void TextBox::showEvent(QShowEvent* e) {
    feldBereitstellen();
    QWidget::showEvent(e);
}

bool TextBox::eventFilter(QObject* objekt, QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease) {
        auto* m = static_cast<QMouseEvent*>(e);
        auto* w = qobject_cast<QWidget*>(objekt);
        if (m->button() == Qt::LeftButton && w && w->rect().contains(m->position().toPoint())) emit click();
    }
    return QWidget::eventFilter(objekt, e);
}

void textfeld_farben(TextBox* box, const QColor& hinten, const QColor& vorn) {
    QWidget* feld = box->einzeilig() ? static_cast<QWidget*>(box->einzeilig()) : box->mehrzeiligesFeld();
    QPalette p = feld->palette();
    p.setColor(QPalette::Base, hinten);
    p.setColor(QPalette::Text, vorn);
    feld->setPalette(p);
}

QString TextBox::text() const {
    if (einzeilig_) return einzeilig_->text();
    if (!mehrzeilig_) return text_;
    QString t = mehrzeilig_->toPlainText();
    t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return t;
}

void TextBox::setText(const QString& text) {
    if (einzeilig_) {
        if (einzeilig_->text() == text) return;
        QScopedValueRollback<bool> programm(programm_, true);
        einzeilig_->setText(text);
    } else if (mehrzeilig_) {
        const QString t = mitLf(text);
        if (mehrzeilig_->toPlainText() == t) return;
        QScopedValueRollback<bool> programm(programm_, true);
        mehrzeilig_->setPlainText(t);
    } else {
        if (text_ == text) return;
        text_ = text;
    }
    emit change();
}

bool TextBox::locked() const {
    if (einzeilig_) return einzeilig_->isReadOnly();
    return mehrzeilig_ ? mehrzeilig_->isReadOnly() : gesperrt_;
}

void TextBox::setLocked(bool gesperrt) {
    gesperrt_ = gesperrt;
    if (einzeilig_)
        einzeilig_->setReadOnly(gesperrt);
    else if (mehrzeilig_)
        mehrzeilig_->setReadOnly(gesperrt);
}

void TextBox::setRahmen(bool mitRahmen) {
    rahmen_ = mitRahmen;
    if (einzeilig_) einzeilig_->setFrame(mitRahmen);
    if (mehrzeilig_) mehrzeilig_->setFrameShape(mitRahmen ? QFrame::StyledPanel : QFrame::NoFrame);
}

void TextBox::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (einzeilig_) {
        einzeilig_->setGeometry(rect());
        langtextZeigen(einzeilig_);
    } else if (mehrzeilig_) {
        mehrzeilig_->setGeometry(rect());
    }
}

// --- Label -------------------------------------------------------------------------------------

namespace {

void akzentraumAnpassen(QLabel* label) {
    const int oben = static_cast<int>(std::ceil(oberlaengenUeberstand(label->font())));
    const QMargins m = label->contentsMargins();
    if (m.top() != oben) label->setContentsMargins(m.left(), oben, m.right(), m.bottom());
}

// Sets a label's room for accents again when its font changes.
class AkzentraumPfleger : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::FontChange)
            if (auto* l = qobject_cast<QLabel*>(o)) akzentraumAnpassen(l);
        return false;
    }
};

AkzentraumPfleger& akzentraumPfleger() {
    static AkzentraumPfleger* pfleger = new AkzentraumPfleger;
    return *pfleger;
}

}  // namespace

Label::Label(QWidget* parent, const QString& name, const QString& caption) : QLabel(parent) {
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setText(caption);
    akzentraumSetzen(this);
}

void akzentraumSetzen(QLabel* label) {
    akzentraumAnpassen(label);
    label->removeEventFilter(&akzentraumPfleger());
    label->installEventFilter(&akzentraumPfleger());
}

int einzeilige_beschriftungshoehe(const QLabel& label) {
    const QFontMetricsF m = schriftMetrik(label.font());
    const double unterlaenge = std::max(m.descent(), m.tightBoundingRect(QStringLiteral("gjpqy")).bottom());
    const QMargins r = label.contentsMargins();
    const double oben = std::max(static_cast<double>(r.top()), oberlaengenUeberstand(label.font()));
    // A label drawn with a border has its text inside the border.
    return static_cast<int>(std::ceil(oben + m.ascent() + unterlaenge)) + r.bottom() + 2 * label.frameWidth();
}

void beschriftung_ueber_setzen(QLabel* label, double links, double oben, double breite, double hoehe, double ueber) {
    // A caption that wraps needs the height of its lines.
    int noetig = einzeilige_beschriftungshoehe(*label);
    if (label->wordWrap()) noetig = std::max(noetig, label->heightForWidth(nachPixel(links + breite) - nachPixel(links)));
    const double h = std::max(noetig * kTwipsProPixel, std::min(hoehe, ueber - oben - kTwipsProPixel));
    setzeLageTwips(label, links, std::min(oben, ueber - h - kTwipsProPixel), breite, h);
}

void Label::mouseReleaseEvent(QMouseEvent* e) {
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit click();
}

void Label::mouseDoubleClickEvent(QMouseEvent* e) {
    QLabel::mouseDoubleClickEvent(e);
    if (e->button() == Qt::LeftButton) emit dblClick();
}

// --- CheckBox, OptionButton ----------------------------------------------------------------

CheckBox::CheckBox(QWidget* parent, const QString& name, const QString& caption) : QCheckBox(caption, parent) {
    setObjectName(name);
    connect(this, &QCheckBox::stateChanged, this, [this] { emit click(); });
}

int CheckBox::value() const {
    switch (checkState()) {
        case Qt::Checked:
            return 1;
        case Qt::PartiallyChecked:
            return 2;
        case Qt::Unchecked:
            break;
    }
    return 0;
}

void CheckBox::setValue(int wert) {
    setCheckState(wert == 1 ? Qt::Checked : wert == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

void CheckBox::nextCheckState() { setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked); }

OptionButton::OptionButton(QWidget* parent, const QString& name, const QString& caption)
    : QRadioButton(caption, parent) {
    setObjectName(name);
    connect(this, &QRadioButton::toggled, this, [this](bool an) {
        if (an) emit click();
    });
}

void OptionButton::setValue(bool an) {
    if (an || !isChecked()) {
        setChecked(an);
        return;
    }
    // Qt keeps one button of an exclusive group on; the program may switch all off.
    const bool exklusiv = autoExclusive();
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(exklusiv);
}

// --- ProgressBar, Slider, TabStrip ---------------------------------------------------------

ProgressBar::ProgressBar(QWidget* parent, const QString& name) : QProgressBar(parent) {
    setObjectName(name);
    setRange(0, 100);
    QProgressBar::setValue(0);
    setTextVisible(false);
}

void ProgressBar::setMin(int wert) { setMinimum(wert); }
void ProgressBar::setMax(int wert) { setMaximum(wert); }
void ProgressBar::setValue(int wert) { QProgressBar::setValue(std::clamp(wert, minimum(), maximum())); }

Slider::Slider(QWidget* parent, const QString& name) : QSlider(Qt::Horizontal, parent) {
    setObjectName(name);
    setRange(0, 10);
    setTickPosition(QSlider::TicksBelow);
    setTickInterval(1);
    connect(this, &QSlider::valueChanged, this, [this] { emit change(); });
    connect(this, &QSlider::sliderMoved, this, [this] { emit scroll(); });
}

void Slider::setMin(int wert) { setMinimum(wert); }
void Slider::setMax(int wert) { setMaximum(wert); }

void Slider::mouseReleaseEvent(QMouseEvent* e) {
    QSlider::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton) emit click();
}

TabStrip::TabStrip(QWidget* parent, const QString& name) : QTabBar(parent) {
    setObjectName(name);
    connect(this, &QTabBar::currentChanged, this, [this](int index) {
        if (!fuellen_ && index >= 0) emit click();
    });
}

int TabStrip::addTab(const QString& caption) {
    QScopedValueRollback<bool> fuellen(fuellen_, true);
    return QTabBar::addTab(caption) + 1;
}

void TabStrip::clearTabs() {
    QScopedValueRollback<bool> fuellen(fuellen_, true);
    while (count() > 0) removeTab(count() - 1);
}

void TabStrip::setSelectedIndex(int nummer) {
    if (nummer >= 1 && nummer <= count()) setCurrentIndex(nummer - 1);
}

void TabStrip::resizeEvent(QResizeEvent* e) {
    QTabBar::resizeEvent(e);
    pfeileAnpassen();
}

void TabStrip::tabLayoutChange() {
    QTabBar::tabLayoutChange();
    pfeileAnpassen();
}

void TabStrip::showEvent(QShowEvent* e) {
    QTabBar::showEvent(e);
    pfeileAnpassen();
}

void TabStrip::pfeileAnpassen() {
    if (count() == 0) return;
    const int hoehe = std::min(height(), tabRect(0).height());
    if (hoehe <= 0) return;
    for (QToolButton* pfeil : findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
        const QRect r = pfeil->geometry();
        if (r.height() > hoehe) pfeil->setGeometry(r.x(), 0, r.width(), hoehe);
    }
}

// --- Geometry ------------------------------------------------------------------------------

void setzeLageTwips(QWidget* w, double left, double top, double width, double height) {
    const int links = nachPixel(left);
    const int oben = nachPixel(top);
    const int breite = std::max(0, nachPixel(left + width) - links);
    const int hoehe = std::max(0, nachPixel(top + height) - oben);
    if (!w->isWindow()) {
        w->setGeometry(links, oben, breite, hoehe);
        if (auto* bild = qobject_cast<PictureBox*>(w)) bild->groesseUebernehmen();
        return;
    }
    // A window: position and size include its border, which a shown window knows.
    const QRect innen = w->geometry();
    const QRect aussen = w->frameGeometry();
    w->move(links, oben);
    w->resize(std::max(0, breite - (aussen.width() - innen.width())),
              std::max(0, hoehe - (aussen.height() - innen.height())));
}

QRectF lageTwips(const QWidget* w) {
    const QRect r = w->isWindow() ? w->frameGeometry() : w->geometry();
    return {nachTwips(r.x()), nachTwips(r.y()), nachTwips(r.width()), nachTwips(r.height())};
}

namespace {
// The screen's area that windows may take (without task bars and panels). Without a screen
// (no window toolkit) the program still gets a usable size.
QSize bildschirmPixel() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry().size() : QSize(1024, 768);
}
}  // namespace

double bildschirmBreiteTwips() { return nachTwips(bildschirmPixel().width()); }
double bildschirmHoeheTwips() { return nachTwips(bildschirmPixel().height()); }

Sanduhr::Sanduhr() : aktiv_(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
    if (aktiv_) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

QSizeF hauptfenster_groesse_twips() {
    const QString name = QStringLiteral("HauptFenster");
    if (Forms::isLoaded(name)) {
        if (const QWidget* f = Forms::get(name)) {
            const QRectF lage = lageTwips(f);
            if (lage.width() > 0 && lage.height() > 0) return lage.size();
        }
    }
    return {bildschirmBreiteTwips(), bildschirmHoeheTwips()};
}

QSizeF fenster_mittig_setzen(QWidget* fenster, double anteilBreite, double anteilHoehe) {
    const QSizeF haupt = hauptfenster_groesse_twips();
    const double w = anteilBreite * haupt.width();
    const double h = anteilHoehe * haupt.height();
    setzeLageTwips(fenster, (bildschirmBreiteTwips() - w) / 2, (bildschirmHoeheTwips() - h) / 2, w, h);
    return lageTwips(fenster).size();
}

Sanduhr::~Sanduhr() {
    if (aktiv_ && QCoreApplication::instance()) QGuiApplication::restoreOverrideCursor();
}

// --- Menus ---------------------------------------------------------------------------------

namespace {
QAction* eintragAnlegen(QWidget* behaelter, const MenuEintrag& e) {
    QAction* a = nullptr;
    if (e.caption == QLatin1String("-")) {
        a = new QAction(behaelter);
        a->setSeparator(true);
    } else if (!e.unter.empty()) {
        auto* menu = new QMenu(e.caption, behaelter);
        menu->setObjectName(e.name);
        for (const MenuEintrag& u : e.unter) eintragAnlegen(menu, u);
        a = menu->menuAction();
    } else {
        a = new QAction(e.caption, behaelter);
        if (e.klick) QObject::connect(a, &QAction::triggered, behaelter, [klick = e.klick] { klick(); });
    }
    a->setObjectName(e.name);
    behaelter->addAction(a);
    return a;
}
}  // namespace

QMenuBar* baueMenueleiste(QWidget* fenster, const std::vector<MenuEintrag>& menues) {
    auto* leiste = new QMenuBar(fenster);
    leiste->setObjectName(QStringLiteral("Menueleiste"));
    for (const MenuEintrag& m : menues) eintragAnlegen(leiste, m);
    return leiste;
}

QAction* menueEintrag(const QObject* wurzel, const QString& name) {
    return wurzel ? wurzel->findChild<QAction*>(name) : nullptr;
}

}  // namespace pwk
