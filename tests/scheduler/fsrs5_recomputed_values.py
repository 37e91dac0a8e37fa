#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Expected values for FsrsTest, recomputed from the published FSRS-5 formulas (default weights).

The authority is REFERENCE below: values computed with the public reference implementation
(py-fsrs 5.1.3, default weights, long-term reviews, whole days between answers). This script first
checks that its formulas give them, then prints the further values FsrsTest uses.
Run: python3 tests/scheduler/fsrs5_recomputed_values.py"""
import math

W = [0.40255, 1.18385, 3.173, 15.69105, 7.1949, 0.5345, 1.4604, 0.0046, 1.54575, 0.1192,
     1.01925, 1.9395, 0.11, 0.29605, 2.2698, 0.2315, 2.9898, 0.51655, 0.6621]
DECAY = -0.5
FACTOR = 19 / 81                           # 0.9^(1/DECAY) - 1: R(S) = 0.9
S_MIN = 0.01
AGAIN, HARD, GOOD, EASY = 1, 2, 3, 4

# grades, days between them, stability and difficulty after the last (4 decimals)
REFERENCE = [
    ("AAAGG", [1, 1, 1, 1], 2.3682, 8.6297),
    ("AAA", [1, 1], 0.1861, 8.6798),
    ("GGG", [3, 11], 34.5776, 5.2635),
]


def grades_of(letters):
    return ["xAHGE".index(c) for c in letters]


def clamp_d(d):
    return min(max(d, 1.0), 10.0)


def d0(g):                                 # initial difficulty, unclamped
    return W[4] - math.exp(W[5] * (g - 1)) + 1


def r_of(t, s):                            # retrievability t days after a review
    return (1 + FACTOR * max(t, 0) / s) ** DECAY


def interval(s, r=0.9):                    # days until R falls to r
    return s / FACTOR * (r ** (1 / DECAY) - 1)


def first(g):
    return max(W[g - 1], S_MIN), clamp_d(d0(g))


def relearned(s, d, r):                    # long-term lapse, before the post-lapse limit
    return W[11] * d ** -W[12] * ((s + 1) ** W[13] - 1) * math.exp(W[14] * (1 - r))


def same_day_factor(g):
    return math.exp(W[17] * (g - 3 + W[18]))


def review(s, d, t, g):
    r = r_of(t, s)
    if t < 1 and g in (AGAIN, HARD):       # same-day miss: the grade scales S
        s2 = s * same_day_factor(g)
    elif g == AGAIN:
        s2 = min(relearned(s, d, r), s / math.exp(W[17] * W[18]))
    else:
        hard = W[15] if g == HARD else 1
        easy = W[16] if g == EASY else 1
        s2 = s * (1 + math.exp(W[8]) * (11 - d) * s ** -W[9] * (math.exp(W[10] * (1 - r)) - 1) * hard * easy)
    d2 = d - W[6] * (g - 3) * (10 - d) / 9  # linear damping: steps shrink near 10
    d2 = W[7] * d0(EASY) + (1 - W[7]) * d2  # mean reversion towards D0(Easy)
    return max(s2, S_MIN), clamp_d(d2), r


def after(letters, days):
    grades = grades_of(letters)
    s, d = first(grades[0])
    for g, t in zip(grades[1:], days):
        s, d, _ = review(s, d, t, g)
    return s, d


def scheduled_days(s):
    return max(1, math.floor(interval(s) + 0.5))


def walk(grades):
    """Reviews each after the previous one's interval, rounded to whole days (at least one)."""
    rows = []
    s, d = first(grades[0])
    rows.append((grades[0], 0, None, s, d, interval(s)))
    for g in grades[1:]:
        t = scheduled_days(s)
        s, d, r = review(s, d, t, g)
        rows.append((g, t, r, s, d, interval(s)))
    return rows


for letters, days, s_ref, d_ref in REFERENCE:
    s, d = after(letters, days)
    assert round(s, 4) == s_ref and round(d, 4) == d_ref, (letters, s, d)
print("The formulas give the reference values.")

names = {1: "Again", 2: "Hard", 3: "Good", 4: "Easy"}
print("Worked reviews (grade, elapsed days, R before, S, D, interval):")
for g, t, r, s, d, i in walk([GOOD, GOOD, AGAIN, GOOD, GOOD]):
    print(f"  {names[g]:5} {t:3} {'-' if r is None else f'{r:.17g}':>20} {s:.17g} {d:.17g} {i:.17g}")

print("First review (grade, S, D):")
for g in (AGAIN, HARD, GOOD, EASY):
    print(f"  {names[g]:5} {first(g)[0]!r} {first(g)[1]!r}")

print("Scheduled days after each review of a sequence:")
for seq in ("GGGGG", "AGGGG", "GGAGG", "AAAGG", "GAGAG", "EEE", "HHHH"):
    print(f"  {seq}: {[scheduled_days(row[3]) for row in walk(grades_of(seq))]}")

print("Same-day misses of a cell at S 50, D 5, five minutes after its last answer (grade, S, D):")
for g in (AGAIN, HARD):
    s, d, _ = review(50, 5, 5 / 1440, g)
    print(f"  {names[g]:5} {s:.17g} {d:.17g}")
print(f"  (the long-term lapse formula would give {relearned(50, 5, r_of(5 / 1440, 50)):.17g})")
print("The same cell missed (elapsed days, S):")
for t in (-2, 0, 1 - 1 / 86400, 1):
    print(f"  {t:.17g} {review(50, 5, t, AGAIN)[0]:.17g}")
print("Same-day right answers of the same cell (grade, elapsed days, S, S / 50, D):")
for g in (GOOD, EASY):
    for t in (-2, 0, 5 / 1440, 0.5, 1 - 1 / 86400):
        s, d, _ = review(50, 5, t, g)
        print(f"  {names[g]:5} {t:.17g} {s:.17g} {s / 50:.6f} {d:.17g}")
print(f"  (the published same-day factor would give x {same_day_factor(GOOD):.6f} and x {same_day_factor(EASY):.6f})")
print("A cell first answered right and right again in five more games two hours apart (S, D):")
s, d = first(GOOD)
for game in range(5):
    s, d, _ = review(s, d, 2 / 24, GOOD)
    print(f"  {s:.17g} {d:.17g}")
print(f"  ({first(GOOD)[0] * same_day_factor(GOOD) ** 5:.17g} by the published same-day factor)")
print("A first miss answered right 44699 s later (S, D):")
print(f"  {review(*first(AGAIN), 44699 / 86400, GOOD)[:2]}")

print("Lapses (state, elapsed days, relearning formula, limit S / e^(w17 w18), S after):")
for s, d, t in (first(AGAIN) + (30,), first(AGAIN) + (1,), after("AA", [1]) + (1,)):
    print(f"  S {s!r} D {d!r} after {t}: {relearned(s, d, r_of(t, s)):.17g} "
          f"{s / math.exp(W[17] * W[18]):.17g} {review(s, d, t, AGAIN)[0]:.17g}")
