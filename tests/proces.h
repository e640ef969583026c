// Runs the game as a separate process with scripted standard input.
#ifndef LOTERIE_TESTS_PROCES_H
#define LOTERIE_TESTS_PROCES_H

#include <chrono>
#include <string>
#include <vector>

struct Beh {
    std::string vystup;     // standard output, CR LF folded to LF
    std::string chyby;      // standard error
    int status = -1;        // exit status, or -1 when it did not exit normally
    bool vyprselo = false;  // killed after the time limit, or for writing without end
};

// The last part of a long text, for a failure message.
std::string Ukazka(const std::string& text);

// True when $LOTERIE_PROGRAM names another build than the native one.
bool JinyProgram();

// The command under test: $LOTERIE_PROGRAM split at blanks (for example
// "/usr/lib/wine/wine64 build/mingw/loterie.exe"), else the native build.
std::vector<std::string> Program();

// Runs Program() with argumenty, behind the command predpona if any, feeds
// it vstup and closes its input, and collects everything it writes. A run
// past limit is killed.
Beh Spust(
    const std::string& vstup, std::chrono::milliseconds limit = std::chrono::seconds(30),
    const std::vector<std::string>& argumenty = {}, const std::vector<std::string>& predpona = {});

#endif
