#include "platform/bild_lesen.h"

#include "core/dateien/nebenher.h"

#include <QImageReader>
#include <QRect>

namespace pwk {

namespace {

QImage lesen(const QString& datei, QSize gezeigt, BildEinpassung einpassung, bool nachInhalt) {
    QImageReader leser(datei);
    leser.setDecideFormatFromContent(nachInhalt);
    const QSize eigen = leser.size();  // from the file's header; invalid when it names none
    if (!gezeigt.isEmpty() && eigen.isValid() && !eigen.isEmpty()) {
        switch (einpassung) {
        case BildEinpassung::Ausschnitt:
            if (gezeigt.width() < eigen.width() || gezeigt.height() < eigen.height())
                leser.setClipRect(QRect(QPoint(0, 0), gezeigt.boundedTo(eigen)));
            break;
        case BildEinpassung::Gestreckt:
            leser.setScaledSize(gezeigt);
            break;
        case BildEinpassung::Fuellend: {
            // The centre part of the picture with the proportions of the size shown, cut out
            // as it is decoded and then scaled: what lies outside it is never scaled.
            const QSize teil = gezeigt.scaled(eigen, Qt::KeepAspectRatio);
            leser.setClipRect(QRect(QPoint((eigen.width() - teil.width()) / 2, (eigen.height() - teil.height()) / 2),
                                    teil));
            leser.setScaledSize(gezeigt);
            break;
        }
        }
    }
    QImage bild = leser.read();
    if (bild.isNull() || gezeigt.isEmpty() || einpassung == BildEinpassung::Ausschnitt) return bild;
    // A reader that cannot scale or cut while it decodes hands the whole picture.
    if (bild.size() == gezeigt) return bild;
    if (einpassung == BildEinpassung::Gestreckt)
        return bild.scaled(gezeigt, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage z = bild.scaled(gezeigt, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    return z.copy((z.width() - gezeigt.width()) / 2, (z.height() - gezeigt.height()) / 2, gezeigt.width(),
                  gezeigt.height());
}

}  // namespace

QImage bild_lesen(const QString& datei, QSize gezeigt, BildEinpassung einpassung) {
    // By the kind its name says first: only that decoder is loaded, not every decoder in turn
    // to ask which one knows the content. A file whose content is of another kind than its
    // name says is read again by its content.
    QImage bild = lesen(datei, gezeigt, einpassung, false);
    if (bild.isNull()) bild = lesen(datei, gezeigt, einpassung, true);
    return bild;
}

BildInArbeit::BildInArbeit(const QString& datei, QSize gezeigt, BildEinpassung einpassung)
    : arbeit_(nebenher([datei, gezeigt, einpassung] {
          return GelesenesBild{datei, gezeigt, einpassung, bild_lesen(datei, gezeigt, einpassung)};
      })) {}

BildInArbeit::BildInArbeit(std::function<QImage()> machen)
    : arbeit_(nebenher([machen = std::move(machen)] {
          GelesenesBild b;
          b.bild = machen();
          return b;
      })) {}

GelesenesBild BildInArbeit::nehmen() { return arbeit_.valid() ? arbeit_.get() : GelesenesBild{}; }

}  // namespace pwk
