// Work run on a thread of its own while the caller goes on, its result taken where it is
// needed (get() or wait() on the future). Where no thread can be made at the moment, the
// work runs at that point instead, on the thread that takes it, with the same result.
// The work must touch nothing the caller uses meanwhile. The future's end waits for a
// running thread; work left for lack of a thread and never taken does not run.
#pragma once

#include <future>
#include <system_error>
#include <type_traits>
#include <utility>

namespace pwk {

template <class Arbeit>
std::future<std::invoke_result_t<Arbeit&>> nebenher(Arbeit arbeit) {
    try {
        // A copy: a thread that cannot be made leaves `arbeit` for the deferred run.
        return std::async(std::launch::async, arbeit);
    } catch (const std::system_error&) {
        return std::async(std::launch::deferred, std::move(arbeit));
    }
}

}  // namespace pwk
