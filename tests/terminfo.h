// Terminal descriptions, as the game reads them: this machine's, and a few of
// the tests' own.
#ifndef LOTERIE_TESTS_TERMINFO_H
#define LOTERIE_TESTS_TERMINFO_H

#include <string>

#include "prostredi.h"

// What the terminfo entry of term sends for the string capability nazev
// (such as "clear" or "E3"), padding done; "" where it has none.
std::string Schopnost(const std::string& term, const char* nazev);

// A directory of the tests' own terminfo entries, for TERMINFO, compiled by
// tic once a process and removed at its exit:
//   loterie-pad  its clear pads for every line of the screen, with no xon
//   loterie-e3   it clears the scrollback (E3), but has no clear
// "" where they cannot be made.
std::string VlastniTerminfo();

// What keeps the tests' own terminfo entries from being made here.
Nedostatek ChybiVlastniTerminfo();

#endif
