// Console routines of loterie.

#include "konzole.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <limits>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

void InitPole(int (*Pole)[3], const int PocPrv)
{
    int cislo = 1;
    // A row has three cells whatever the row count, so never write past one.
    for (int i = 0; i < PocPrv; ++i)
        for (int j = 0; j < 3; ++j)
            Pole[i][j] = cislo++;
}

void VypisPole(int (*Pole)[3], const int PocPrv)
{
    for (int i = 0; i < PocPrv; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (Pole[i][j] <= 9)
                std::cout << ' ';
            std::cout << Pole[i][j] << "   ";
        }
        std::cout << "\n\n";
    }
    std::cout << '\n';
}

void VypisPole(int* Pole, const int /*PocPrv*/)
{
    for (int i = 0; i < 3; ++i)
        std::cout << Pole[i] << ' ';
}

bool SmazVstup()
{
    // Past the end there is nothing to discard, and clearing the state would
    // make a terminal wait for a second end-of-file key.
    if (std::cin.eof() || std::cin.bad())
        return std::cin.fail();

    bool vstup = false;
    if (std::cin.fail()) {
        std::cin.clear();
        SmazVstup();
        vstup = true;
    } else {
        // Unbounded count: a line of any length goes, in constant memory.
        std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return vstup;
}

// The one place that knows the platform.
#ifdef _WIN32

bool JeTerminal()
{
    return _isatty(_fileno(stdout)) != 0;
}

void SmazObrazovku(bool /*terminal*/)
{
    // The Windows console has its own command for it; a failure is harmless.
    std::cout.flush();
    static_cast<void>(std::system("cls"));
}

#else

bool JeTerminal()
{
    return isatty(STDOUT_FILENO) != 0;
}

void SmazObrazovku(bool terminal)
{
    // Home, clear the screen, clear the scrollback. A pipe or a file gets
    // nothing, so a recorded game holds the game's own text alone.
    if (terminal)
        std::cout << "\033[H\033[2J\033[3J" << std::flush;
}

#endif
