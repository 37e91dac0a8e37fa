// SPDX-License-Identifier: GPL-3.0-or-later
// The local time zone for a test: set through TZ and given back at the end, so that the offsets
// the history writes do not depend on the machine's zone.
#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

// Zones as POSIX rules, which need no zone database.
// Central European time: +01:00, summer time +02:00 from the last Sunday of March, 02:00, to
// the last Sunday of October, 03:00.
inline constexpr const char* BerlinZone = "CET-1CEST,M3.5.0,M10.5.0/3";
// Eastern time: -05:00, summer time -04:00.
inline constexpr const char* NewYorkZone = "EST5EDT,M3.2.0,M11.1.0";

class LocalZone {
public:
    explicit LocalZone(const char* zone)
    {
        if (const char* old = std::getenv("TZ"))
            old_ = old;
        set(zone);
    }
    ~LocalZone() { set(old_ ? old_->c_str() : nullptr); }
    LocalZone(const LocalZone&) = delete;
    LocalZone& operator=(const LocalZone&) = delete;

    // Qt asks the C library, which reads TZ again at tzset.
    static void set(const char* zone)
    {
        if (zone)
            setenv("TZ", zone, 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> old_;
};
