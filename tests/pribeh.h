// Reads the game's output through a pipe or a file, where nothing is ever
// cleared, back as a short story of what it showed; and shows text in a
// failure message.
#ifndef LOTERIE_TESTS_PRIBEH_H
#define LOTERIE_TESTS_PRIBEH_H

#include <array>
#include <string>
#include <vector>

#include "texty.h"

// The text with every CR LF (a terminal's or Windows' line end) folded to LF.
std::string SlozKonceRadku(const std::string& text);

// The text with every LF as CR LF, as a terminal passes a line end on and as
// Windows writes one.
std::string RozlozKonceRadku(const std::string& text);

// True when text ends with konec.
bool KonciNa(const std::string& text, const std::string& konec);

// The last part of a long text, for a failure message.
std::string Ukazka(const std::string& text);

// Bytes as C would write them in a string literal, the first 400 of them,
// for a failure message: "5\r7\x04".
std::string Cecko(const std::string& text);

// What the marks of a story mean (see Pribeh), for a failure message.
inline constexpr const char* ZNACKY =
    "B is the board, 1 2 3 the prompt for that position, R5,7,12 a report of that pick, Q the "
    "replay question, LF the line feed left at the end of input, ?<text> text the game has no "
    "business printing, where the story stops";

struct Zprava {
    int pocet = 0;
    std::array<int, 3> hrac{};
    std::array<int, 3> pocitac{};
};

// The output as words separated by spaces:
//   B             the board
//   1, 2, 3       the prompt for that position
//   R5,7,12       a report, with the player's pick
//   Q             the replay question
//   LF            the line feed left at end of input
//   ?<text>       text the game has no business printing; the story stops
// A report whose count is not the number of common values, or whose picks are
// not three different numbers from 1 to 12, is told as ?<report>.
std::string Pribeh(const std::string& vystup, std::vector<Zprava>* zpravy = nullptr);

#endif
