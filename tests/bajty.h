// The bytes a terminal gets from the game, as a test expects them, and a
// comparison that tells from which byte on they differ.
#ifndef LOTERIE_TESTS_BAJTY_H
#define LOTERIE_TESTS_BAJTY_H

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

// The bytes expected: the game's text with each line end as the terminal
// sends it on (CR LF), the terminal's echo of what is typed, the numbers
// the computer drew, which cannot be known, and bytes as they are, such as
// a clear's.
class Tok {
public:
    // Text of the game's, each line feed as the terminal turns it: CR LF;
    // each # a number the computer drew, as Cislo.
    Tok& Text(const std::string& text);
    // A number the computer drew: one digit or more.
    Tok& Cislo();
    // The echo of keys typed at the terminal: each as it is, Enter as a
    // line end.
    Tok& Ozvena(const std::string& klavesy);
    // Bytes just as they are.
    Tok& Bajty(const std::string& bajty);

    // Whether bajty are these and nothing else; where not, the message shows
    // both from the first byte that differs on.
    ::testing::AssertionResult Porovnej(const std::string& bajty) const;

private:
    // A piece: bytes to match as they are, or (cislo) a number.
    struct Kus {
        bool cislo;
        std::string bajty;
    };
    std::vector<Kus> kusy_;
};

#endif
