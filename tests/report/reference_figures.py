#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Clairdeck developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Reference values for the report's tests, worked out in exact rational arithmetic with
# Python's fractions, independently of the report's code:
#   evidence HITS-OF-EACH-SPREAD...        the mixture after each spread, its largest value and
#                                          p_anytime, for records of 5-card spreads
#   range CARDS HITS                       the exact 95 % range of the hit rate (Clopper and
#                                          Pearson) by bisection on the binomial distribution
#   closed CARDS HITS                      the mixture at the end of a record too long for
#                                          fractions, from its closed form with CPython's own
#                                          lgamma, and 1/value, printed as the report prints them
# e.g. python3 tests/report/reference_figures.py evidence 3 2 0 5 1
#      python3 tests/report/reference_figures.py range 50 22
import math
import sys
from fractions import Fraction

CONCENTRATIONS = [2, 8, 32, 128, 512, 2048, 8192]
CHANCE = Fraction(1, 5)


def evidence(spreads):
    """The mixture of Beta(c/5, 4c/5) likelihood ratios against 1/5, card by card."""
    parts = [Fraction(1)] * len(CONCENTRATIONS)
    hits = misses = 0
    values = []
    for spread in spreads:
        for card in range(5):
            hit = card < spread
            for k, c in enumerate(CONCENTRATIONS):
                a, b = Fraction(c, 5), Fraction(4 * c, 5)
                if hit:
                    parts[k] *= (a + hits) / (a + b + hits + misses) / CHANCE
                else:
                    parts[k] *= (b + misses) / (a + b + hits + misses) / (1 - CHANCE)
            hits, misses = hits + hit, misses + (not hit)
        values.append(sum(parts) / len(parts))
    return values


def log_of(value):
    return math.log(value.numerator) - math.log(value.denominator)


def at_least(n, x, p):
    return sum(Fraction(math.comb(n, k)) * p**k * (1 - p) ** (n - k) for k in range(x, n + 1))


def at_most(n, x, p):
    return sum(Fraction(math.comb(n, k)) * p**k * (1 - p) ** (n - k) for k in range(0, x + 1))


def solve(tail, n, x, rising):
    """The p in (0, 1) at which tail(n, x, p) = 0.025, by bisection to 2^-50."""
    low, high = Fraction(0), Fraction(1)
    for _ in range(50):
        mid = (low + high) / 2
        if (tail(n, x, mid) < Fraction(1, 40)) == rising:
            low = mid
        else:
            high = mid
    return float((low + high) / 2)


def hit_range(n, x):
    low = 0.0 if x == 0 else solve(at_least, n, x, True)
    high = 1.0 if x == n else solve(at_most, n, x, False)
    return low, high


def closed(n, x):
    def log_beta(a, b):
        return math.lgamma(a) + math.lgamma(b) - math.lgamma(a + b)

    chance = x * math.log(0.2) + (n - x) * math.log(0.8)
    parts = [log_beta(c / 5 + x, 4 * c / 5 + n - x) - log_beta(c / 5, 4 * c / 5) - chance
             for c in CONCENTRATIONS]
    top = max(parts)
    return top + math.log(sum(math.exp(p - top) for p in parts) / len(parts))


def shown(log10_value):
    exponent = math.floor(log10_value)
    return f"{10 ** (log10_value - exponent):.1f}e{exponent:+d}"


if __name__ == "__main__":
    if sys.argv[1] == "closed":
        value = closed(int(sys.argv[2]), int(sys.argv[3]))
        print(f"ln {value:.15g}: {shown(value / math.log(10))}, 1/value {shown(-value / math.log(10))}")
    elif sys.argv[1] == "evidence":
        values = evidence([int(v) for v in sys.argv[2:]])
        largest = max([Fraction(1)] + values)
        print("ln of each value:", " ".join(f"{log_of(v):.15g}" for v in values))
        print(f"ln M {log_of(largest):.15g}, p_anytime {float(1 / largest):.15g}")
    else:
        low, high = hit_range(int(sys.argv[2]), int(sys.argv[3]))
        print(f"{low:.15g} {high:.15g}")
