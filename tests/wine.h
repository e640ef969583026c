// Every choice that the harness makes otherwise for the Windows build under
// Wine (PodWine), in one place: Wine's loader, console and server stand
// between the test and the game there. What a test itself expects otherwise
// under Wine stays with the test (ChybiPodWine, a branch on PodWine).
#ifndef LOTERIE_TESTS_WINE_H
#define LOTERIE_TESTS_WINE_H

#include <string>

#include "potomek.h"
#include "prostredi.h"

// Whether a run that ended so was ended by Wine, not by the game: under
// Wine, status 1 where nothing of the game's came out (nicZHry: the game
// itself always shows its board or its reason first), or Wine's loader
// failing as the program exits, status 127 with its complaint in chyby
// (what came on standard error, or the terminal). Natively never.
bool KonecWine(const Odchod& odchod, bool nicZHry, const std::string& chyby);

// Whether a run that Wine ended (see KonecWine) is started again, pokusu
// runs having been started: under load Wine now and then ends a program
// before it ran, so under Wine at most three runs in all; a fault that ends
// every run so still fails.
bool ZnovuPoWine(int pokusu);

// Whether all that is written into the game's input pipe is kept, for a
// run started again (ZnovuPoWine), rather than its start only, for a
// message.
bool DrzetCelyVstup();

// Readies the terminal that the game is to run on. Wine's console takes the
// terminal's keys raw and echoes them itself; it switches the line
// discipline so only once it runs, and keys typed at its first prompt would
// be cooked before that: under Wine the terminal starts so.
void PripravTerminal(int terminal);

// Turns the terminal's suspend key off: Ctrl-Z then reaches what runs on
// it, as under Wine the Windows console's end-of-file key.
void VypniPozastaveni(int terminal);

// The keys that end the game's input at a prompt on its terminal: the
// end-of-file key; under Wine, whose console takes no such key, the Windows
// console's Ctrl-Z and Enter, which reach it where the terminal's suspend
// key is off (VypniPozastaveni).
std::string KlavesyKonceVstupu();

// Whether the terminal echoes keys typed before the game starts, so that
// the game may start once the echo has come: Wine's console echoes nothing
// before it runs, and there the game starts at once.
bool OzvenaPredHrou();

// Whether the game's first output tells that it waits for its input, as
// /proc cannot show where Wine's process waits.
bool CekaniPodlePrvnihoVystupu();

// Why the test cannot see the game wait in a system call: under Wine its
// waits are not the game's own. Natively nothing.
Nedostatek ChybiVolaniPodWine();

// Whether control sequences on the terminal are Wine's console's own, for a
// message: the game writes nothing but its text there.
bool SekvenceKonzoleWine();

#endif
