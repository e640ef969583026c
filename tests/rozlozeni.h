// Whether a sequence of the computer's draws looks fair, judged with bounds
// that a fair draw crosses only once in a billion runs.
#ifndef LOTERIE_TESTS_ROZLOZENI_H
#define LOTERIE_TESTS_ROZLOZENI_H

#include <array>
#include <string>
#include <vector>

// The chance that a fair sequence of draws fails Nefer, at most.
inline constexpr double FALESNE_SELHANI = 1e-9;

// What is unfair about the draws losy, or "" when nothing is. Each draw must
// hold three different numbers from 1 to 12; each number must be drawn about
// a quarter of the time, as often as every other; each set of three as often
// as every other set, and in any of its six orders as often as in another;
// and a draw must share about 0.75 numbers with the one before it, as
// independent draws do (a draw that repeats or avoids the last one shares
// more or fewer). Every bound is the nearest one that Chernoff's inequality
// puts a chance of at most FALESNE_SELHANI on, for all the checks together,
// for a fair draw.
std::string Nefer(const std::vector<std::array<int, 3>>& losy);

#endif
