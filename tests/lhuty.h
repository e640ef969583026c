// Every time bound of the harness and the suites, and how often the harness
// looks at /proc. A bound is never a wait: a passing run ends long before
// it, and only a hung game reaches it. LOTERIE_TIME_SCALE, a factor (1 where
// unset), widens every bound for a slow machine or an emulator; the looks at
// /proc stay as frequent, as they tell when, not how long.
#ifndef LOTERIE_TESTS_LHUTY_H
#define LOTERIE_TESTS_LHUTY_H

#include <chrono>
#include <string>

// A bound, as it is at LOTERIE_TIME_SCALE 1, and what it bounds.
struct Lhuta {
    const char* nazev;
    std::chrono::milliseconds zaklad;
};

// A whole run of the game through pipes.
inline constexpr Lhuta LimitBehu{"a run through pipes", std::chrono::seconds(30)};
// One wait on the terminal: for a screen, a prompt, a wait in a system call,
// or the game's end.
inline constexpr Lhuta LimitCekani{"a wait on the terminal", std::chrono::seconds(20)};
// The look for the game asleep in its read of its input, once a process.
inline constexpr Lhuta LimitSondy{"the look at the game's wait in /proc", std::chrono::seconds(20)};
// A wrapper whose child is gone, given this to end by itself, three times.
inline constexpr Lhuta LimitObalu{"a wrapper's end", std::chrono::seconds(10)};
// A test binary run again by a test of the harness.
inline constexpr Lhuta LimitPodbehu{"a test binary run again", std::chrono::minutes(2)};
// A death test's child, which GoogleTest gives no bound of its own: it ends
// by this one (see HlidejSmrt), the few of a test within its test's.
inline constexpr Lhuta LimitSmrti{"a death test's child", std::chrono::seconds(5)};
// CTest's limit for each test of a test binary, widened by CTest itself,
// which reads them by these names: a routine's test (its death tests'
// children included), a test of whole games on pipes, and one of the game
// on a terminal.
inline constexpr std::chrono::seconds LimitTestuRutin{30};
inline constexpr std::chrono::seconds LimitTestuHry{600};
inline constexpr std::chrono::seconds LimitTestuTerminalu{600};

// How often /proc is looked at while a test waits for the game to wait.
inline constexpr std::chrono::milliseconds VzorekProc{2};
// How often the clock is looked at where a process's end cannot be polled.
inline constexpr std::chrono::milliseconds VzorekBudiku{50};

// LOTERIE_TIME_SCALE, or 1. A value that is no number of at least 0.001
// ends the test binary with a message: every bound would be wrong.
double MeritkoCasu();

// The bound as it is here, widened.
std::chrono::milliseconds Delka(const Lhuta& lhuta);

// When the bound, counted from now, passes.
std::chrono::steady_clock::time_point Termin(const Lhuta& lhuta);

// The bound named for a failure message: "a wait on the terminal, 20 s".
std::string Popis(const Lhuta& lhuta);

// In a death test's child: ends it past LimitSmrti with status 124, saying
// so on standard error, where the statement hangs.
void HlidejSmrt();

#endif
