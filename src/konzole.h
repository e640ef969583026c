// Console routines of loterie: the board, a pick, input recovery, and the
// screen and streams themselves. They read standard input and write standard
// output directly. What is kept between calls is the terminal's
// description, which PripravKonzoli loads into ncurses and SmazObrazovku
// reads, and, on a terminal, how the process takes SIGCONT, which
// PripravKonzoli sets and CekejNaVstup waits on.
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
// before it failed. At end of input it keeps the end-of-file state, so the
// next read finds the end at once; a broken stream stays broken.
bool SmazVstup();

// Readies the console once, at start-up: the streams, a blocking standard
// input and output, and where standard output is a terminal, its
// description and the watch for a continue in its foreground.
void PripravKonzoli();

// Clears the screen, and its scrollback where the terminal can, after a valid
// answer to the replay question, where standard output is a screen that has
// a clear; a pipe or a file gets nothing.
void SmazObrazovku();

// The string capability nazev (such as "E3") of the terminal description
// that PripravKonzoli loaded, as terminfo holds it; nullptr where there is
// none, or no such string in it.
const char* RetezecTerminalu(const char* nazev);

// Sends what has been printed. When standard output cannot be written, says
// why on standard error and ends the program with status 1; a reader gone
// with SIGPIPE at its default ends it by the signal before that.
void Odesli();

// What came while CekejNaVstup waited.
enum class Prislo {
    Znak,         // a character that is not white space, left unread
    Konec,        // the end of input, before any such character
    Pokracovani,  // a continue in the foreground of the game's terminal, as
                  // after Ctrl-Z and fg: the shell has had the screen, so
                  // the prompt waited at is to be printed again
};

// Sends what has been printed and waits for a character that is not white
// space, skipping any, line ends included. When standard input cannot be
// read, says why on standard error, on a line of its own where standard
// output is a screen, and ends the program with status 1.
Prislo CekejNaVstup();

#endif
