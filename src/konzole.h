// Console routines of loterie: the board, a pick, input recovery and clearing
// the screen. They read standard input and write standard output directly and
// keep nothing between calls.
#ifndef LOTERIE_KONZOLE_H
#define LOTERIE_KONZOLE_H

// Fills PocPrv rows of the board with 1, 2, 3, ... row by row.
void InitPole(int (*Pole)[3], int PocPrv);

// Prints PocPrv rows of the board, each cell right-aligned in two columns and
// followed by three spaces, each row followed by an empty line, then one more.
void VypisPole(int (*Pole)[3], int PocPrv);

// Prints the three numbers of a pick, each followed by a space, with no line
// end. PocPrv is the board's row count, passed for symmetry with the board.
void VypisPole(int* Pole, int PocPrv);

// Brings standard input to the start of the next line after a read: discards
// the rest of the line and clears a failed read. Returns true when the read
// before it failed. At end of input (or on a broken stream) it leaves the
// stream failed, so the caller sees !std::cin and knows no entry can arrive.
bool SmazVstup();

// Tells whether standard output is a terminal; asked once, at start-up.
bool JeTerminal();

// Clears the console between games. terminal is what JeTerminal said.
void SmazObrazovku(bool terminal);

#endif
