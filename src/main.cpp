// loterie: a lottery of three numbers out of twelve, played against the
// computer on a text console. The player picks three different numbers from
// the board of 1 to 12, the computer draws three of its own, and the game
// tells how many of them the two picks share.
//
// Departures from the game as first written for the Windows console:
// - At end of input the program leaves the shell a fresh line and ends with
//   status 0 instead of asking forever.
// - Outside Windows the screen is cleared with the terminal's own escape
//   sequence, and only when standard output is a terminal.

#include <cstdlib>
#include <ctime>
#include <iostream>
#include <string_view>

#include "konzole.h"
#include "losovani.h"

// Rows of the board; the board has three columns and holds 1 to 3 * MAX.
const int MAX = 4;

// Reads the player's pick, three new numbers from 1 to 12, asking again in
// silence after anything else. False at end of input.
static bool VyberCisla(int* UCis)
{
    int cislo = 0;
    for (int i = 0; i < 3;) {
        std::cout << "Vyberte " << i + 1 << ". cislo: " << std::flush;
        std::cin >> cislo;
        const bool chyba = SmazVstup();
        if (!std::cin)
            return false;
        // An empty slot holds -1, which is never accepted, so it never matches.
        const bool vybrane = cislo == UCis[0] || cislo == UCis[1] || cislo == UCis[2];
        if (!chyba && cislo >= 1 && cislo <= 12 && !vybrane)
            UCis[i++] = cislo;
    }
    return true;
}

// Counts the numbers both picks hold; neither pick holds a number twice.
static int SpocitejShody(const int* UCis, const int* GenCis)
{
    int pocet = 0;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (UCis[i] == GenCis[j])
                ++pocet;
    return pocet;
}

// Asks whether to play again until the first non-blank character of the
// answer is a, A, n or N (a NUL byte is none of them). 0 at end of input.
static char ZeptejSeZnovu()
{
    char volba = 0;
    do {
        std::cout << "Chcete hrat znovu (A/N)? " << std::flush;
        std::cin >> volba;
        SmazVstup();
        if (!std::cin)
            return 0;
    } while (std::string_view("aAnN").find(volba) == std::string_view::npos);
    return volba;
}

int main()
{
    int PoleCisel[MAX][3];
    int GenCis[3];
    int UCis[3] = {-1, -1, -1};
    const bool terminal = JeTerminal();

    // Nothing here uses C stdio, so the streams may buffer on their own: the
    // rest of a huge line is then skipped a buffer at a time, not a character.
    std::ios::sync_with_stdio(false);

    // Seeded once: every game continues the same sequence.
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    InitPole(PoleCisel, MAX);

    for (;;) {
        // The computer draws first, so its pick cannot depend on the player's.
        generuj(GenCis, MAX);
        VypisPole(PoleCisel, MAX);
        if (!VyberCisla(UCis))
            break;

        std::cout << "\nPocet uhodnutych cisel: " << SpocitejShody(UCis, GenCis) << std::endl;
        std::cout << "Vami vybrana cisla: ";
        VypisPole(UCis, MAX);
        std::cout << std::endl;
        std::cout << "Cisla vybrana pocitacem: ";
        VypisPole(GenCis, MAX);
        std::cout << "\n\n";

        const char volba = ZeptejSeZnovu();
        if (volba == 0)
            break;
        SmazObrazovku(terminal);
        if (volba == 'n' || volba == 'N')
            return 0;
        UCis[0] = UCis[1] = UCis[2] = -1;
    }

    // End of input: no entry can arrive any more. Leave the shell a fresh line.
    std::cout << std::endl;
    return 0;
}
