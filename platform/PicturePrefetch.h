// Pictures read ahead on a worker thread while the program starts, so that the window's first
// paint finds them decoded instead of reading some 170 files itself. readPictureFile hands out a
// prefetched file once, waiting for it while it is still being read; any file not asked for ahead
// (or read a second time) comes from the disk as before.
#pragma once

#include "Picture.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct PictureRequest {
    std::string Path;
    qreal Ratio = 1.0;
};

class PicturePrefetch {
public:
    // Starts reading the files, in this order. One prefetch runs at a time: while it lives, a
    // second one reads nothing.
    explicit PicturePrefetch(std::vector<PictureRequest> requests);
    // Waits until the worker has read every file it was asked for.
    void finish();
    // Stops after the file being read and waits for the worker; what was not taken is dropped.
    ~PicturePrefetch();
    PicturePrefetch(const PicturePrefetch&) = delete;
    PicturePrefetch& operator=(const PicturePrefetch&) = delete;

    // The file read ahead for this path and ratio, once; nullopt when it was not asked for, was
    // taken already, or no prefetch runs.
    static std::optional<PictureFile> take(const std::string& path, qreal ratio);
    // The requests not taken yet.
    static std::vector<PictureRequest> untaken();

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
};
