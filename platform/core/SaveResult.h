// SPDX-License-Identifier: GPL-3.0-or-later
// What saving one of the game's files came to: written, or why not. Every file the game writes
// (options, high scores, learning history) answers a save with one, and the window shows the
// reason in its notice of a failed save.
#pragma once

#include <string>
#include <utility>

class [[nodiscard]] SaveResult {
public:
    static SaveResult written() { return SaveResult(); }
    // whyNot: the file and the reason, such as "Daten/options.cfg: Keine Berechtigung", in
    // Windows-1252 like the notice's other texts.
    static SaveResult failed(std::string whyNot) { return SaveResult(std::move(whyNot)); }

    bool ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    // Empty when written.
    const std::string& whyNot() const { return whyNot_; }

private:
    SaveResult() = default;
    explicit SaveResult(std::string whyNot) : ok_(false), whyNot_(std::move(whyNot)) {}

    bool ok_ = true;
    std::string whyNot_;
};
