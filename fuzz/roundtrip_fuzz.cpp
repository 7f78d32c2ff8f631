// Round trips: what the reader reads, written and read back, is the same; and any text
// written reads back as exactly that text. Aborts on any difference.
#include "core/dateien/record.h"
#include "fuzz/fuzz_hilfe.h"

#include <QStringDecoder>

#include <vector>

using namespace pwk;

namespace {

std::vector<Item> lesen(const QByteArray& bytes) {
    std::vector<Item> items;
    try {
        RecordReader r(bytes, QStringLiteral("fuzz"));
        while (!r.atEnd()) items.push_back(r.next());
    } catch (const FileError&) {
    }
    return items;
}

QByteArray schreiben(const std::vector<Item>& items) {
    RecordWriter w;
    if (!items.empty()) w.line(items);
    return w.bytes();
}

// The same item as far as the format can keep it: a double quote in a text is written as
// an apostrophe, and a number as its written form.
bool gleich(const Item& a, const Item& b) {
    if (a.kind() != b.kind()) return false;
    if (a.isText()) return QString(a.toText()).replace(u'"', u'\'') == b.toText();
    if (a.isNumber()) return a.encoded() == b.encoded();
    return a == b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::eingabe(data, size);

    // Read, write, read back.
    const std::vector<Item> erste = lesen(bytes);
    const QByteArray geschrieben = schreiben(erste);
    const std::vector<Item> zweite = lesen(geschrieben);
    if (zweite.size() != erste.size()) std::abort();
    for (std::size_t k = 0; k < erste.size(); ++k) {
        if (!gleich(erste[k], zweite[k])) std::abort();
    }
    // Once written, exactly the same items and bytes.
    if (lesen(schreiben(zweite)) != zweite || schreiben(zweite) != geschrieben) std::abort();

    // The input as one text (its double quotes as apostrophes, its NUL characters left out, a
    // byte-order mark at its start kept), alone and among others.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                    QStringConverter::Flag::ConvertInitialBom);
    QString text = utf8.decode(bytes);
    text.replace(u'"', u'\'');
    text.remove(QChar(u'\0'));
    RecordWriter w;
    w.text(text).line({Item::text(text), Item(), Item::number(1), Item::text(text)});
    const std::vector<Item> erwartet = {Item::text(text), Item::text(text), Item(), Item::number(1), Item::text(text)};
    if (lesen(w.bytes()) != erwartet) std::abort();
    return 0;
}
