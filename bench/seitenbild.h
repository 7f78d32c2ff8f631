// The page picture the printed-page benchmarks draw into, with the large folder set up
// once (bench/large_folder.h) and left to rest before the first measurement.
#pragma once

#include "bench/large_folder.h"
#include "mainwindow/print_preview.h"
#include "platform/picture_box.h"

#include <chrono>
#include <memory>
#include <thread>

namespace pwk::bench {

inline PictureBox& seitenbild() {
    static const bool fertig = [] {
        grosser_datenordner();
        std::this_thread::sleep_for(std::chrono::milliseconds(2100));  // let the files rest
        return true;
    }();
    (void)fertig;
    static auto bild = [] {
        auto b = std::make_unique<PictureBox>();
        b->setzeLage(0, 0, kSeitenBreite, kSeitenHoehe);
        return b;
    }();
    return *bild;
}

}  // namespace pwk::bench
