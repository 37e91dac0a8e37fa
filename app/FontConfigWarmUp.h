// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the system's font configuration on a thread of its own while the application connects to
// the display. Qt reads it on the user-interface thread when the window first lays out text (its
// menu bar); done ahead, that costs the window nothing (fontconfig is thread-safe).
#pragma once

#include <fontconfig/fontconfig.h>

#include <system_error>
#include <thread>

class FontConfigWarmUp {
public:
    FontConfigWarmUp()
    {
        try {
            thread_ = std::thread([] { FcInit(); });
        } catch (const std::system_error&) {
            // No thread to spare: Qt reads the configuration itself when it needs it.
        }
    }
    ~FontConfigWarmUp() { wait(); }
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

    // Returns once the configuration is read, so that Qt never reads it a second time beside it.
    void wait()
    {
        if (thread_.joinable())
            thread_.join();
    }

private:
    std::thread thread_;
};
