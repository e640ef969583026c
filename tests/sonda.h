// The console's probe of the Windows tests (tests/windows/sonda.cpp): the
// game under Wine run by it in the same console, and what it tells of that
// console before the game and after it.
#ifndef LOTERIE_TESTS_SONDA_H
#define LOTERIE_TESTS_SONDA_H

#include <string>
#include <vector>

#include "prostredi.h"

// What keeps a test from running the game by the probe: the game is not
// the Windows build under Wine, or no probe is where $LOTERIE_PROBE says
// (the wine and zip test presets name build/mingw/loterie_sonda.exe).
Nedostatek ChybiSonda();

// The command under test, run by the probe: Wine's loader (the first word
// of $LOTERIE_PROGRAM), the probe, then the game as the rest gives it.
std::vector<std::string> SeSondou();

// What the probe told on standard error; each part empty (procesu -1)
// where it did not tell it.
struct Zjisteni {
    // The console's state: its input and output code pages, the modes of
    // standard input and output, "none" for a handle that is no console,
    // and its title, quoted and escaped to ASCII.
    std::string pred;  // before the game
    std::string po;    // after it
    int procesu = -1;  // the processes of the game's job, its own included
};

// Reads what the probe told out of chyby, the standard error of the run.
Zjisteni CtiSondu(const std::string& chyby);

#endif
