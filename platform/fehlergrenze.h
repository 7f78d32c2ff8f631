// The one error boundary of the program's handlers. Every handler of a menu entry, button,
// click or timer runs inside it: a data error (a file that cannot be read or written, a
// path that cannot be formed) shows its message in an "Info" box, lack of memory and every
// other failure a German sentence; the handler stops there and the program goes on. The end
// of the program (programmBeenden in tests) passes through.
#pragma once

#include <QObject>

#include <functional>
#include <type_traits>
#include <utility>

namespace pwk {

// Runs the body inside the boundary; false when it failed (and the failure was shown).
bool abgesichert(const std::function<void()>& koerper);

// connect() with the handler inside the boundary: every window connects its controls so.
template <class Sender, class Signal, class Handler>
QMetaObject::Connection verbinden(Sender* sender, Signal signal, const QObject* kontext, Handler handler) {
    return QObject::connect(sender, signal, kontext, [h = std::move(handler)](auto... args) {
        abgesichert([&] {
            // A handler takes the signal's arguments or none (a button's "checked").
            if constexpr (std::is_invocable_v<const Handler&, decltype(args)...>)
                h(args...);
            else
                h();
        });
    });
}

}  // namespace pwk
