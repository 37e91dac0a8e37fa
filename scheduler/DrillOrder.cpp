// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrillOrder.h"

#include <algorithm>
#include <utility>

namespace {

struct Due {
    double recall;
    int id;
};

// Appends the first ids of the group that fit. It sorts only as far as these, which keeps a
// drill of 20 out of thousands of cells cheap.
template <typename T, typename Less, typename IdOf>
void takeFirst(std::vector<T>& group, Less less, IdOf idOf, std::size_t limit, std::vector<int>& order)
{
    const std::size_t count = std::min(group.size(), limit - order.size());
    const auto end = group.begin() + static_cast<std::ptrdiff_t>(count);
    // A heap sort of the whole group is much slower than a plain sort.
    if (count == group.size())
        std::sort(group.begin(), group.end(), less);
    else
        std::partial_sort(group.begin(), end, group.end(), less);
    for (auto it = group.begin(); it != end; ++it)
        order.push_back(idOf(*it));
}


// The askings and right answers the drill judges a cell by: the recent ones when known.
std::pair<int, int> judgedCounts(const DrillCandidate& c)
{
    return c.recentAsked > 0 ? std::pair{c.recentAsked, c.recentRight} : std::pair{c.timesAsked, c.timesRight};
}

bool resting(const DrillCandidate& c)
{
    return c.asked && c.lastTimeKnown && c.daysSinceLast < RestingDays;
}

} // namespace

bool oftenMissed(int timesAsked, int timesRight)
{
    return timesAsked > 0 && static_cast<double>(timesRight) < OftenMissedBelow * timesAsked;
}

bool oftenMissed(const DrillCandidate& candidate)
{
    const auto [asked, right] = judgedCounts(candidate);
    return oftenMissed(asked, right);
}

std::optional<double> daysUntilDrilled(const DrillCandidate& c, const Fsrs& fsrs)
{
    if (!c.asked || !c.lastTimeKnown)
        return std::nullopt;
    if (oftenMissed(c))
        return RestingDays;
    if (c.memory.stability <= 0)
        return std::nullopt;
    return std::max(fsrs.intervalDays(c.memory.stability), RestingDays);
}

std::vector<int> drillOrder(const std::vector<DrillCandidate>& candidates, const Fsrs& fsrs, std::size_t limit,
                            std::size_t maxNew)
{
    std::vector<Due> due;
    std::vector<const DrillCandidate*> missed;
    std::vector<int> fresh;
    std::vector<int> freshElsewhere;
    for (const DrillCandidate& c : candidates) {
        if (!c.asked) {
            (c.inStartColumn ? fresh : freshElsewhere).push_back(c.id);
            continue;
        }
        if (resting(c))
            continue;
        if (c.memory.stability > 0) {
            const double recall = fsrs.retrievability(c.memory, c.daysSinceLast);
            if (recall < Fsrs::TargetRetention) {
                due.push_back({recall, c.id});
                continue;
            }
        }
        if (oftenMissed(c))
            missed.push_back(&c);
    }

    std::vector<int> order;
    order.reserve(std::min(limit, candidates.size()));
    takeFirst(
        due, [](const Due& a, const Due& b) { return a.recall != b.recall ? a.recall < b.recall : a.id < b.id; },
        [](const Due& d) { return d.id; }, limit, order);
    takeFirst(
        missed,
        [](const DrillCandidate* a, const DrillCandidate* b) {
            const auto [askedA, rightA] = judgedCounts(*a);
            const auto [askedB, rightB] = judgedCounts(*b);
            // right/asked compared without division, exactly.
            const long long ratioA = static_cast<long long>(rightA) * askedB;
            const long long ratioB = static_cast<long long>(rightB) * askedA;
            if (ratioA != ratioB)
                return ratioA < ratioB;
            const int missesA = askedA - rightA;
            const int missesB = askedB - rightB;
            if (missesA != missesB)
                return missesA > missesB;
            return a->id < b->id;
        },
        [](const DrillCandidate* c) { return c->id; }, limit, order);
    fresh.insert(fresh.end(), freshElsewhere.begin(), freshElsewhere.end());
    const std::size_t freshCount = std::min({fresh.size(), limit - order.size(), maxNew});
    order.insert(order.end(), fresh.begin(), fresh.begin() + static_cast<std::ptrdiff_t>(freshCount));
    return order;
}
