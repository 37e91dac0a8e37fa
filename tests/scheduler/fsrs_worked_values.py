#!/usr/bin/env python3
"""Expected values for FsrsTest, computed from the FSRS-5 formulas as written in docs/scheduler.md
(long-term reviews only). Run: python3 tests/scheduler/fsrs_worked_values.py"""
import math

W = [0.40255, 1.18385, 3.173, 15.69105, 7.1949, 0.5345, 1.4604, 0.0046, 1.54575, 0.1192,
     1.01925, 1.9395, 0.11, 0.29605, 2.2698, 0.2315, 2.9898, 0.51655, 0.6621]
DECAY = -0.5
FACTOR = 0.9 ** (1 / DECAY) - 1          # 19/81: R(S) = 0.9
S_MIN = 0.01
AGAIN, HARD, GOOD, EASY = 1, 2, 3, 4


def clamp_d(d):
    return min(max(d, 1.0), 10.0)


def d0(g):                                 # initial difficulty, unclamped
    return W[4] - math.exp(W[5] * (g - 1)) + 1


def r_of(t, s):                            # retrievability t days after a review
    return (1 + FACTOR * t / s) ** DECAY


def interval(s, r=0.9):                    # days until R falls to r
    return s / FACTOR * (r ** (1 / DECAY) - 1)


def first(g):
    return max(W[g - 1], S_MIN), clamp_d(d0(g))


def review(s, d, t, g):
    r = r_of(t, s)
    if g == AGAIN:
        s2 = W[11] * d ** -W[12] * ((s + 1) ** W[13] - 1) * math.exp(W[14] * (1 - r))
        s2 = min(s2, s)                    # a lapse never makes the memory more stable
    else:
        hard = W[15] if g == HARD else 1
        easy = W[16] if g == EASY else 1
        s2 = s * (1 + math.exp(W[8]) * (11 - d) * s ** -W[9] * (math.exp(W[10] * (1 - r)) - 1) * hard * easy)
    delta = -W[6] * (g - 3)
    d2 = d + delta * (10 - d) / 9           # linear damping: steps shrink near 10
    d2 = W[7] * d0(EASY) + (1 - W[7]) * d2  # mean reversion towards D0(Easy)
    return max(s2, S_MIN), clamp_d(d2), r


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


names = {1: "Again", 2: "Hard", 3: "Good", 4: "Easy"}
print("Worked reviews (grade, elapsed days, R before, S, D, interval):")
for g, t, r, s, d, i in walk([GOOD, GOOD, AGAIN, GOOD, GOOD]):
    print(f"  {names[g]:5} {t:3} {'-' if r is None else f'{r:.17g}':>20} {s:.17g} {d:.17g} {i:.17g}")

print("First review (grade, S, D):")
for g in (AGAIN, HARD, GOOD, EASY):
    print(f"  {names[g]:5} {first(g)[0]!r} {first(g)[1]!r}")

print("Scheduled days after each review of a sequence:")
for seq in ("GGGGG", "AGGGG", "GGAGG", "AAAGG", "GAGAG", "EEE", "HHHH"):
    grades = ["xAHGE".index(c) for c in seq]
    print(f"  {seq}: {[scheduled_days(row[3]) for row in walk(grades)]}")
