// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConfusionCounts.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace {

bool isRow(int row)
{
    return row >= 1 && row <= ConfusionCounts::Rows;
}

std::size_t indexOf(int asked, int chosen)
{
    return static_cast<std::size_t>((asked - 1) * ConfusionCounts::Rows + (chosen - 1));
}

// Reads the journal once: a slip may stand anywhere after its answer, so the wrong answers are
// kept until the end, when the slips are known. Right answers confuse nothing and are not kept.
class Collector {
public:
    void take(JournalEntry&& entry)
    {
        if (auto* slip = std::get_if<JournalSlip>(&entry)) {
            slipped_.insert(answerIdentity(slip->answered, slip->key));
            return;
        }
        auto& answer = std::get<JournalAnswer>(entry);
        if (answer.right || !isGraded(answer.mode) || answer.chosen == answer.key.row)
            return;
        wrong_.push_back(
            {answerIdentity(answer.when, answer.key), std::move(answer.key.column), answer.key.row, answer.chosen});
    }

    ConfusionCounts counts() const
    {
        ConfusionCounts counts;
        for (const Wrong& wrong : wrong_) {
            if (slipped_.empty() || !slipped_.contains(wrong.id))
                counts.add(wrong.column, wrong.asked, wrong.chosen);
        }
        return counts;
    }

private:
    struct Wrong {
        std::string id;
        std::string column;
        int asked;
        int chosen;
    };
    std::vector<Wrong> wrong_;
    std::unordered_set<std::string> slipped_;
};

} // namespace

ConfusionCounts ConfusionCounts::read(const AnswerJournal& journal)
{
    Collector collector;
    journal.read([&collector](JournalEntry&& entry) { collector.take(std::move(entry)); });
    return collector.counts();
}

ConfusionCounts ConfusionCounts::parse(std::string_view data)
{
    Collector collector;
    AnswerJournal::parse(data, [&collector](JournalEntry&& entry) { collector.take(std::move(entry)); });
    return collector.counts();
}

int ConfusionCounts::count(std::string_view column, int asked, int chosen) const
{
    const auto it = columns_.find(column);
    if (it == columns_.end() || !isRow(asked) || !isRow(chosen))
        return 0;
    return it->second[indexOf(asked, chosen)];
}

std::vector<Confusion> ConfusionCounts::mostConfused(std::string_view column, int limit) const
{
    std::vector<Confusion> pairs;
    const auto it = columns_.find(column);
    if (it == columns_.end() || limit <= 0)
        return pairs;
    // Row by row, so that a stable sort by count keeps the rows' order among equal counts.
    for (int asked = 1; asked <= Rows; ++asked) {
        for (int chosen = 1; chosen <= Rows; ++chosen) {
            if (const int n = it->second[indexOf(asked, chosen)]; n > 0)
                pairs.push_back({asked, chosen, n});
        }
    }
    std::stable_sort(
        pairs.begin(), pairs.end(), [](const Confusion& a, const Confusion& b) { return a.count > b.count; });
    if (pairs.size() > static_cast<std::size_t>(limit))
        pairs.resize(static_cast<std::size_t>(limit));
    return pairs;
}

void ConfusionCounts::add(std::string_view column, int asked, int chosen)
{
    if (!isRow(asked) || !isRow(chosen) || asked == chosen)
        return;
    auto it = columns_.find(column);
    if (it == columns_.end())
        it = columns_.emplace(std::string(column), Pairs{}).first;
    ++it->second[indexOf(asked, chosen)];
}

void ConfusionCounts::takeAway(std::string_view column, int asked, int chosen)
{
    const auto it = columns_.find(column);
    if (it == columns_.end() || !isRow(asked) || !isRow(chosen))
        return;
    int& n = it->second[indexOf(asked, chosen)];
    if (n > 0)
        --n;
    if (std::all_of(it->second.begin(), it->second.end(), [](int left) { return left == 0; }))
        columns_.erase(it);
}
