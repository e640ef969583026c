// The computer's draw.
#ifndef LOTERIE_LOSOVANI_H
#define LOTERIE_LOSOVANI_H

// Fills the three slots of pole with pairwise different numbers drawn from
// 1 to 3 * velikost (velikost at least 1), in the order drawn. Uses rand;
// the caller seeds it.
void generuj(int* pole, int velikost);

#endif
