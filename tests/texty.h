// The game's texts, exactly as it prints them, written here once for every
// test: the tests' bytes, stories, screens and patterns are made from them
// (texty.cpp, terminal.h's NaObrazovce), and the package checks read them
// from this file (package-checks.cmake). A change to a text of the game is
// that text in src/, here, and the pages and documents.
//
// In VYZVA and ZPRAVA, # stands for a number: the prompt's position, the
// report's count and picks. Each text is string literals in a row, with no
// escape but \n, as package-checks.cmake reads them.
#ifndef LOTERIE_TESTS_TEXTY_H
#define LOTERIE_TESTS_TEXTY_H

#include <string>
#include <vector>

// The board of 1 to 12.
inline constexpr const char* DESKA = " 1    2    3   \n\n"
                                     " 4    5    6   \n\n"
                                     " 7    8    9   \n\n"
                                     "10   11   12   \n\n"
                                     "\n";
// The prompt for a position of the pick.
inline constexpr const char* VYZVA = "Vyberte #. cislo: ";
// The report after a pick: the count of common numbers, the player's pick
// and the computer's.
inline constexpr const char* ZPRAVA = "\nPocet uhodnutych cisel: #\n"
                                      "Vami vybrana cisla: # # # \n"
                                      "Cisla vybrana pocitacem: # # # \n\n";
// The replay question.
inline constexpr const char* OTAZKA = "Chcete hrat znovu (A/N)? ";
// What comes before the system's reason on standard error, and the reasons
// given where the system gives none.
inline constexpr const char* DUVOD = "loterie: ";
inline constexpr const char* CHYBA_CTENI = "chyba cteni";
inline constexpr const char* CHYBA_ZAPISU = "chyba zapisu";

// text with each # the next of cisla, and # again once they have run out.
std::string Vypln(const std::string& text, const std::vector<std::string>& cisla);

// The prompt for position k.
std::string Vyzva(int k);

// The report of the player's pick hrac, such as "5 7 12", with # left for
// the count and the computer's numbers.
std::string ZpravaPo(const std::string& hrac);

// text as a regular expression (ECMAScript, std::regex's own): each # the
// next pattern of cisla, [0-9]+ once they have run out, everything else
// itself.
std::string Vyraz(const std::string& text, const std::vector<std::string>& cisla = {});

#endif
