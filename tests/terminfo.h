// The terminal descriptions of this machine, as the game reads them.
#ifndef LOTERIE_TESTS_TERMINFO_H
#define LOTERIE_TESTS_TERMINFO_H

#include <string>

// What the terminfo entry of term sends for the string capability nazev
// (such as "clear" or "E3"), padding done; "" where it has none.
std::string Schopnost(const char* term, const char* nazev);

#endif
