// The page picture the printed-page benchmarks draw into, with the large folder set up
// once (bench/large_folder.h) and left to rest before the first measurement.
#pragma once

#include "bench/bench_setup.h"
#include "bench/large_folder.h"
#include "platform/picture_box.h"

#include <chrono>
#include <memory>
#include <thread>

namespace pwk::bench {

inline PictureBox& seitenbild_im_grossen_ordner() {
    static const bool fertig = [] {
        grosser_datenordner();
        std::this_thread::sleep_for(std::chrono::milliseconds(2100));  // let the files rest
        return true;
    }();
    (void)fertig;
    static const std::unique_ptr<PictureBox> bild = seitenbild();
    return *bild;
}

}  // namespace pwk::bench
