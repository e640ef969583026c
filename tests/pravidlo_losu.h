// The computer's draw worked out by the game's rule from rand in the test's
// own process: after the same seed the game must draw just this.
#ifndef LOTERIE_TESTS_PRAVIDLO_LOSU_H
#define LOTERIE_TESTS_PRAVIDLO_LOSU_H

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

struct Los {
    std::array<int, 3> cisla{};  // in the order drawn
    std::vector<int> zmarene;    // the attempts voided, counted from 1
};

// One draw from the next values of rand: each attempt is rand() % 12 + 1, one
// call each; a number already drawn voids the attempt and the same slot is
// drawn again.
inline Los LosujPodlePravidla()
{
    Los los;
    auto* volne = los.cisla.begin();
    for (int pokus = 1; volne != los.cisla.end(); ++pokus) {
        const int cislo = std::rand() % 12 + 1;
        if (std::find(los.cisla.begin(), volne, cislo) != volne)
            los.zmarene.push_back(pokus);
        else
            *volne++ = cislo;
    }
    return los;
}

#endif
