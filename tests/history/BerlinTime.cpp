// SPDX-License-Identifier: GPL-3.0-or-later
// The history's tests run in Berlin's zone, whatever the machine's: the files they expect name
// the offsets +01:00 and +02:00, and the tests of summer time and zone changes start from there.
#include "LocalZone.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

class BerlinTime : public testing::Environment {
public:
    void SetUp() override { zone_.emplace(BerlinZone); }
    void TearDown() override { zone_.reset(); }

private:
    std::optional<LocalZone> zone_;
};

const testing::Environment* const berlinTime = testing::AddGlobalTestEnvironment(new BerlinTime);

} // namespace
