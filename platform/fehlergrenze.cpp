#include "platform/fehlergrenze.h"

#include "core/dateien/fehler.h"
#include "platform/msgbox.h"

#include <new>

namespace pwk {

namespace {

const QString kTitel = QStringLiteral("Info");

}  // namespace

bool abgesichert(const std::function<void()>& koerper) {
    try {
        koerper();
        return true;
    } catch (const PwkFehler& f) {
        msgbox(f.meldung(), Knoepfe::Ok, kTitel);
    } catch (const std::bad_alloc&) {
        msgbox(QStringLiteral("Nicht genug Speicher, um diese Aktion auszuführen."), Knoepfe::Ok, kTitel);
    } catch (const std::exception&) {
        // The technical text of other failures means nothing to the user and is not shown.
        msgbox(QStringLiteral("Bei dieser Aktion ist ein unerwarteter Fehler aufgetreten; sie wurde abgebrochen."),
               Knoepfe::Ok, kTitel);
    }
    return false;
}

}  // namespace pwk
