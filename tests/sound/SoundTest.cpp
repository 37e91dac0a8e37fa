// SPDX-License-Identifier: GPL-3.0-or-later
// The sound effects: the greeting, the switches that silence three groups, the random choices
// drawn from the shared random source, and the clock tick that never interrupts.
#include "Sound.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Drives the sound effects against a backend that records requests instead of playing them, then
// compares the recorded names and noStop flags. Player ties backend, random source and Sound
// together, so a new Player starts from the same seed with one greeting already recorded. Tests
// that look at later effects must therefore clear the list of calls first.
struct RecordingBackend : SoundBackend {
    struct Call {
        std::string name;
        bool noStop;
        bool operator==(const Call&) const = default;
    };
    void Play(const std::string& name, bool noStop) override { calls.push_back({name, noStop}); }
    std::vector<Call> calls;
};

// Members are built in the order they stand here, and Sound's constructor already plays the
// greeting, so backend and random must come before sound.
struct Player {
    RecordingBackend backend;
    RandomSource random;
    Sound sound{backend, random};
};

TEST(Sound, GreetsAtConstructionWhateverTheSwitches)
{
    Player p;
    EXPECT_EQ(p.backend.calls, (std::vector<RecordingBackend::Call>{{"sounds/start2", false}}));
    EXPECT_FALSE(p.sound.SystemOff);
    EXPECT_FALSE(p.sound.HitOff);
    EXPECT_FALSE(p.sound.MissOff);
}

TEST(Sound, RandomChoicesFollowTheDrawnNumber)
{
    // Seeded with 1, the draws are 1410184549, 672584604, 1915668986, ...
    struct Case {
        void (Sound::*effect)();
        std::vector<std::string> names;
    };
    const Case cases[] = {
        // odd, even, even, even: Start, Start2, Start2, Start2
        {&Sound::PlayStart, {"sounds/Start", "sounds/Start2", "sounds/Start2", "sounds/Start2"}},
        // mod 3: 1, 0, 2, 1 -> exp5, exp5, smash2, exp5
        {&Sound::PlayMiss, {"sounds/exp5", "sounds/exp5", "sounds/smash2", "sounds/exp5"}},
        // odd, even, even, even: exit, end, end, end
        {&Sound::PlayEnd, {"sounds/exit", "sounds/end", "sounds/end", "sounds/end"}},
    };
    for (const Case& c : cases) {
        // A new Player restarts the draws, so the first number decides the first name in all three
        // rows: 1410184549 leaves 1 both mod 2 and mod 3, giving Start, exp5 and exit.
        Player p;
        p.backend.calls.clear();
        for (std::size_t i = 0; i < c.names.size(); ++i)
            (p.sound.*c.effect)();
        ASSERT_EQ(p.backend.calls.size(), c.names.size());
        for (std::size_t i = 0; i < c.names.size(); ++i) {
            EXPECT_EQ(p.backend.calls[i].name, c.names[i]) << i;
            EXPECT_FALSE(p.backend.calls[i].noStop);
        }
    }
}

TEST(Sound, SilencedEffectsPlayNothingAndDrawNothing)
{
    Player p;
    p.sound.SystemOff = p.sound.HitOff = p.sound.MissOff = true;
    p.backend.calls.clear();
    // Taken after the greeting and compared at the end: a muted effect that still drew a number
    // would shift later random choices.
    const std::uint64_t state = p.random.State();
    p.sound.PlayStart();
    p.sound.PlayHit();
    p.sound.PlayMiss();
    p.sound.PlaySystem();
    p.sound.PlayEnd();
    p.sound.PlayClockTick();
    EXPECT_TRUE(p.backend.calls.empty());
    EXPECT_EQ(p.random.State(), state);
}

TEST(Sound, EachSwitchSilencesOnlyItsGroup)
{
    Player p;
    p.sound.HitOff = true;
    p.backend.calls.clear();
    p.sound.PlayHit();
    p.sound.PlaySystem();
    p.sound.PlayClockTick();
    EXPECT_EQ(p.backend.calls, (std::vector<RecordingBackend::Call>{
                                   {"sounds/system", false}, {"sounds/clocktick", true}}));
}

TEST(Sound, SwitchesRoundTripThroughTheOptionsNumber)
{
    struct Case {
        // A set bit keeps a group audible: 1 for misses, 2 for hits, 4 for system sounds, so 5
        // mutes hits alone. Values outside 0 to 7 are not masked: 20 switches everything on and
        // saves as 7, -1 switches everything off and saves as 0.
        int bits;
        bool systemOff, hitOff, missOff;
        int savedBits;
    };
    const Case cases[] = {
        {7, false, false, false, 7}, {0, true, true, true, 0},   {5, false, true, false, 5},
        {3, true, false, false, 3},  {2, true, false, true, 2},  {20, false, false, false, 7},
        {-1, true, true, true, 0},   {4, false, true, true, 4},  {1, true, true, false, 1},
    };
    for (const Case& c : cases) {
        Player p;
        p.sound.SetFromBits(c.bits);
        EXPECT_EQ(p.sound.SystemOff, c.systemOff) << c.bits;
        EXPECT_EQ(p.sound.HitOff, c.hitOff) << c.bits;
        EXPECT_EQ(p.sound.MissOff, c.missOff) << c.bits;
        EXPECT_EQ(p.sound.Bits(), c.savedBits) << c.bits;
    }
}

} // namespace
