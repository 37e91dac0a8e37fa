// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game.h"

#include <algorithm>
#include <chrono>
#include <numeric>

namespace {

// The filled cells of columns 1..17 and rows 1..32 and which of them one generation has drawn.
// Drawing a cell marks it used whether it is filled or not; a used cell is never drawn again.
class CellPool {
public:
    explicit CellPool(const KnowledgeBase& db)
    {
        for (int col = 1; col <= Game::GameColumns; ++col) {
            for (int row = 1; row <= Game::GameRows; ++row) {
                filled_[row][col] = db.GetCell(col, row) != KnowledgeBase::NoValue;
                if (filled_[row][col]) {
                    ++fillCount_[col];
                    lastFilledColumn_ = col;
                }
            }
        }
    }

    int FillCount(int col) const { return fillCount_[col]; }
    int LastFilledColumn() const { return lastFilledColumn_; }
    int TotalFilled() const { return std::accumulate(fillCount_.begin(), fillCount_.end(), 0); }

    // Marks the cell used; true when it was available and filled, so it becomes a question.
    bool Take(int row, int col)
    {
        if (used_[row][col])
            return false;
        used_[row][col] = true;
        return filled_[row][col];
    }

private:
    std::array<std::array<bool, 33>, 33> filled_{};
    std::array<std::array<bool, 33>, 33> used_{};
    std::array<int, 33> fillCount_{};
    int lastFilledColumn_ = 0;
};

// Appends questions to the list from slot `next` on.
class ListWriter {
public:
    explicit ListWriter(std::array<Game::Question, Game::QuestionSlots>& list) : list_(list) {}

    int Next() const { return next_; }
    void Put(int col, int row) { list_[next_++] = {col, row}; }

private:
    std::array<Game::Question, Game::QuestionSlots>& list_;
    int next_ = 1;
};

// A draw loop that keeps drawing while draws still find new filled cells; the random source
// covers every row, so the bound is a guard that no real table reaches, not a rule of the game.
constexpr int MaxFruitlessDraws = 1 << 20;

// Draws rows of column col until `wanted` of its filled cells are placed, then adds the column's
// filled cells that are left (the last one, normally) by a scan rather than by waiting for the
// random source to hit them.
void takeColumn(CellPool& pool, ListWriter& out, RandomSource& random, int col, int wanted)
{
    int placed = 0;
    for (int fruitless = 0; placed < wanted && fruitless < MaxFruitlessDraws;) {
        const int row = random.NextRow();
        if (pool.Take(row, col)) {
            out.Put(col, row);
            ++placed;
            fruitless = 0;
        } else {
            ++fruitless;
        }
    }
    for (int row = 1; row <= Game::GameRows; ++row) {
        if (pool.Take(row, col))
            out.Put(col, row);
    }
}

// Medium level: the start column, then the columns after it up to the last filled one, then the
// columns before it from the highest down. 0 when every column is done.
int nextMediumColumn(int col, const CellPool& pool, const std::array<bool, 33>& done)
{
    const int last = pool.LastFilledColumn();
    if (col + 1 <= last && !done[col + 1])
        return col + 1;
    for (int c = last; c >= 1; --c) {
        if (!done[c])
            return c;
    }
    return 0;
}

} // namespace

std::int64_t Game::systemSeconds()
{
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

Game::Game(const KnowledgeBase* dbase, RandomSource& random, SecondsClock clock)
    : DBase(dbase)
    , random_(random)
    , clock_(std::move(clock))
{
    SetStartColumn(1);
}

int Game::TimeBudget() const
{
    const int perQuestion = GameType == GameType::FindPath ? 2 : 4;
    const int questions = Level == Level::Easy ? 32
        : Level == Level::Medium               ? MediumQuestions
                                               : HardQuestions;
    const int base = questions * perQuestion;
    // 1.75 times, truncated.
    return TimeMode == TimeMode::Generous ? base * 7 / 4 : base;
}

int Game::MakeQuestionList()
{
    random_.Seed(static_cast<std::uint32_t>(clock_()));
    QuestionList.fill({});
    QuestionIndex = 0;
    QuestionCount = 0;
    if (Level < Level::Tutorial || Level > Level::Hard || StartColumn < 1 || StartColumn > GameColumns)
        return QuestionCount;

    CellPool pool(*DBase);
    ListWriter out(QuestionList);
    if (Level == Level::Tutorial || Level == Level::Easy) {
        const int count = pool.FillCount(StartColumn);
        takeColumn(pool, out, random_, StartColumn, count - 1);
        QuestionCount = count;
    } else if (Level == Level::Medium) {
        // Whole columns; the count is checked only between columns, so the last one is added whole
        // and may run past the questions that are asked.
        std::array<bool, 33> done{};
        for (int col = StartColumn; col != 0 && out.Next() <= MediumQuestions;
             col = nextMediumColumn(col, pool, done)) {
            const int wanted = std::min(MediumQuestions, pool.FillCount(col)) - 1;
            takeColumn(pool, out, random_, col, wanted);
            done[col] = true;
        }
        QuestionCount = std::min(MediumQuestions, out.Next() - 1);
    } else {
        const int count = std::min(HardQuestions, pool.TotalFilled());
        for (int fruitless = 0; out.Next() <= count && fruitless < MaxFruitlessDraws;) {
            const int row = random_.NextRow();
            const int col = random_.NextColumn();
            if (pool.Take(row, col)) {
                out.Put(col, row);
                fruitless = 0;
            } else {
                ++fruitless;
            }
        }
        for (int col = 1; col <= GameColumns && out.Next() <= count; ++col) {
            for (int row = 1; row <= GameRows && out.Next() <= count; ++row) {
                if (pool.Take(row, col))
                    out.Put(col, row);
            }
        }
        QuestionCount = count;
    }
    return QuestionCount;
}

int Game::TakeQuestions(const std::vector<Question>& questions)
{
    QuestionList.fill({});
    QuestionIndex = 0;
    QuestionCount = 0;
    for (const Question& q : questions) {
        const bool inGame = q.Column >= 1 && q.Column <= GameColumns && q.Row >= 1 && q.Row <= GameRows;
        if (inGame && QuestionCount + 1 < QuestionSlots)
            QuestionList[static_cast<std::size_t>(++QuestionCount)] = q;
    }
    return QuestionCount;
}

int Game::NextQuestion(int& column, int& row)
{
    if (QuestionIndex <= QuestionCount)
        ++QuestionIndex;
    const bool isQuestion = QuestionIndex >= 1 && QuestionIndex <= QuestionCount;
    column = isQuestion ? QuestionList[QuestionIndex].Column : 0;
    row = isQuestion ? QuestionList[QuestionIndex].Row : 0;
    return QuestionCount - QuestionIndex;
}

int Game::fillListFrom(int column, const std::array<int, GameRows>& rows)
{
    int n = 0;
    for (const int row : rows) {
        std::string cell = DBase->GetCell(column, row);
        if (cell != KnowledgeBase::NoValue)
            RandomList[++n] = {row, std::move(cell)};
    }
    listLength_ = n;
    return n;
}

int Game::MakeSortedList(int column)
{
    std::array<int, GameRows> rows{};
    std::iota(rows.begin(), rows.end(), 1);
    const int n = fillListFrom(column, rows);
    // Byte order, each byte unsigned (std::string compares so); equal texts keep their row order.
    std::stable_sort(RandomList.begin() + 1, RandomList.begin() + 1 + n,
                     [](const ListEntry& a, const ListEntry& b) { return a.Text < b.Text; });
    shuffledColumn_.reset();
    return n;
}

int Game::MakeShuffledList(int column)
{
    if (column == shuffledColumn_)
        return shuffledCount_;

    std::array<int, GameRows> rows{};
    std::iota(rows.begin(), rows.end(), 1);
    // Each position from the second on swaps with a position drawn uniformly from those up to it.
    for (std::uint32_t i = 1; i < rows.size(); ++i) {
        const std::uint64_t range = i + 1;
        const std::uint64_t limit = (std::uint64_t{1} << 32) / range * range;
        std::uint64_t draw = 0;
        do {
            draw = shuffleRandom_();
        } while (draw >= limit);
        std::swap(rows[i], rows[draw % range]);
    }
    shuffledCount_ = fillListFrom(column, rows);
    shuffledColumn_ = column;
    return shuffledCount_;
}

int Game::GetListRow(int position) const
{
    return position >= 1 && position <= listLength_ ? RandomList[position].Row : 0;
}
