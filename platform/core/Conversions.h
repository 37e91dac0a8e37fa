// SPDX-License-Identifier: GPL-3.0-or-later
// The number conversions that every file reader and every panel shares.
#pragma once

#include <optional>
#include <string>

// The whole text as a 32-bit number, or nothing. Accepted: optional leading blanks, an optional
// sign, then digits up to the end. Anything else (a trailing blank too) or a value outside the
// 32-bit range gives nothing.
std::optional<int> parseInt(const std::string& text);
// The same with def for nothing.
int StrToIntDef(const std::string& text, int def);

// The number in decimal, with a minus sign when negative.
std::string IntToStr(long long value);
