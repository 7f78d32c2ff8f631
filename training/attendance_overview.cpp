#include "training/attendance_overview.h"

#include "core/dateien/gemeinsame_dateien.h"
#include "core/training/beteiligung_auswertung.h"
#include "mainwindow/main_window.h"
#include "mainwindow/print_menu.h"
#include "platform/picture_box.h"
#include "printouts/training_pages.h"

namespace pwk {

void trainingsstatistik_gesamt() {
    const std::optional<Item> td = dateien::wert_wenn_lesbar(dateien::trainingsdatei);
    // Without a training file only the older pairs count.
    Trainingsreihe reihe;
    if (td && !td->toText().isEmpty()) {
        reihe = trainingsreihe_lesen(td->toText());
    } else {
        reihe_aus_altpaaren(reihe);
    }
    PictureBox& b = *hauptfenster().hauptbild;
    trainingsuebersicht_zeichnen(b, b.breite(), b.hoehe(), reihe);
    if (reihe.n() == 0) return;
    // Every Yes prints: the print page shows, or prints again when it is open.
    if (druck_frage(QStringLiteral("Wollen Sie wirklich die ganze Trainingsstatistik drucken?")))
        druckfenster_zeigen(QStringLiteral("TrainingsbeteiligungDruckSeite"));
}

}  // namespace pwk
