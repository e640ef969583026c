// loterie: a lottery of three numbers out of twelve, played against the
// computer on a text console. The computer draws three different numbers,
// the player picks three of the board's 1 to 12, and the game tells how many
// of them the two picks share, then offers another game.
//
// A rejected entry is never explained: the same prompt is simply printed
// again. When input ends no entry can arrive any more, so the game leaves the
// shell a fresh line and ends with status 0; a last line without its line
// feed still counts. Input that cannot be read, and output that cannot be
// written, end the game with the reason and status 1, except that a reader
// gone from the output ends it by SIGPIPE, where that signal is at its
// default. After every valid answer to the replay question the screen is
// cleared, where there is a screen to clear (konzole.cpp knows how).
// Continued in the foreground of its terminal after a stop (Ctrl-Z, then
// fg), the game prints the prompt it waits at again: the shell has had the
// screen meanwhile, and the terminal dropped what had been typed.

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
        std::cout << "Vyberte " << i + 1 << ". cislo: ";
        const Prislo prislo = CekejNaVstup();
        if (prislo == Prislo::Konec)
            return false;
        if (prislo == Prislo::Pokracovani)
            continue;
        std::cin >> cislo;
        const bool chyba = SmazVstup();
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

// Asks whether to play again until the first character of the answer that is
// not white space is a, A, n or N (a NUL byte is none of them). 0 at end of
// input.
static char ZeptejSeZnovu()
{
    char volba = 0;
    do {
        std::cout << "Chcete hrat znovu (A/N)? ";
        const Prislo prislo = CekejNaVstup();
        if (prislo == Prislo::Konec)
            return 0;
        // volba holds no valid answer yet, so the question comes again.
        if (prislo == Prislo::Pokracovani)
            continue;
        std::cin >> volba;
        SmazVstup();
    } while (std::string_view("aAnN").find(volba) == std::string_view::npos);
    return volba;
}

int main()
{
    int PoleCisel[MAX][3];
    int GenCis[3];
    int UCis[3] = {-1, -1, -1};

    PripravKonzoli();
    // Seeded once: every game continues the same sequence.
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    InitPole(PoleCisel, MAX);

    for (;;) {
        // The computer draws first, so its pick cannot depend on the player's.
        generuj(GenCis, MAX);
        VypisPole(PoleCisel, MAX);
        if (!VyberCisla(UCis))
            break;

        // The question right after the report sends all of it at once.
        std::cout << "\nPocet uhodnutych cisel: " << SpocitejShody(UCis, GenCis) << '\n';
        std::cout << "Vami vybrana cisla: ";
        VypisPole(UCis, MAX);
        std::cout << "\nCisla vybrana pocitacem: ";
        VypisPole(GenCis, MAX);
        std::cout << "\n\n";

        const char volba = ZeptejSeZnovu();
        if (volba == 0)
            break;
        SmazObrazovku();
        if (volba == 'n' || volba == 'N') {
            Odesli();
            return 0;
        }
        UCis[0] = UCis[1] = UCis[2] = -1;
    }

    // End of input: no entry can arrive any more. Leave the shell a fresh line.
    std::cout << '\n';
    Odesli();
    return 0;
}
