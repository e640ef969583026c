// Where the tests run: the build under test, whether it runs under Wine, and
// what this machine lacks for a test.
#ifndef LOTERIE_TESTS_PROSTREDI_H
#define LOTERIE_TESTS_PROSTREDI_H

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

// True when $LOTERIE_PROGRAM names another build than the native one.
bool JinyProgram();

// The command under test: $LOTERIE_PROGRAM split at blanks (for example
// "/usr/lib/wine/wine64 build/mingw/loterie.exe"), else the native build.
std::vector<std::string> Program();

// True when the game is the Windows build under Wine, as the presets that
// run it say in LOTERIE_WINE (set, and not 0). Wine's own clock, writes,
// signals and console stand between the test and the game then.
bool PodWine();

// True where skips are refused: LOTERIE_NO_SKIP is set and not 0, as on a
// machine that has every tool the suite uses. A test that would skip there
// fails instead, so that no skip hides a fault.
bool BezPreskoceni();

// What this machine lacks for a test: nothing, or why the test cannot run
// here. The Chybi... functions give it, and PRESKOC_KDYZ takes it.
using Nedostatek = std::optional<std::string>;

// Skips the running test with the reason that nedostatek gives, or fails it
// where skips are refused; does nothing when nothing lacks.
#define PRESKOC_KDYZ(nedostatek)                                                                   \
    do {                                                                                           \
        static_assert(                                                                             \
            std::is_same_v<std::decay_t<decltype(nedostatek)>, Nedostatek>,                        \
            "PRESKOC_KDYZ takes a Nedostatek, as the Chybi... functions give it");                 \
        const Nedostatek nedostatek_ = (nedostatek);                                               \
        if (nedostatek_) {                                                                         \
            if (BezPreskoceni())                                                                   \
                FAIL() << "would skip, but skips are refused here: " << *nedostatek_;              \
            GTEST_SKIP() << *nedostatek_;                                                          \
        }                                                                                          \
    } while (false)

// duvod where chybi holds, else nothing.
Nedostatek ChybiKdyz(bool chybi, const std::string& duvod);

// duvod where the game runs under Wine: what Wine does otherwise than the
// game itself.
Nedostatek ChybiPodWine(const char* duvod);

// A temporary file's path pattern for mkstemp, in $TMPDIR, else /tmp.
std::string DocasnySoubor(const std::string& jmeno);

#endif
