// The computer's draw.

#include "losovani.h"

#include <cstdlib>

void generuj(int* pole, int velikost)
{
    const int rozsah = 3 * velikost;
    // One past the largest number drawn, so an empty slot never matches.
    const int prazdne = rozsah + 1;

    for (int x = 0; x < 3; ++x)
        pole[x] = prazdne;

    // A number already drawn voids the attempt and the slot is drawn again;
    // at most two numbers are ever taken, so an attempt soon succeeds.
    for (int x = 0; x < 3;) {
        const int prvek = std::rand() % rozsah + 1;
        bool vybrano = false;
        for (int j = 0; j < 3 && !vybrano; ++j)
            vybrano = pole[j] == prvek;
        if (!vybrano)
            pole[x++] = prvek;
    }
}
