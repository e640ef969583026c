// Runs the game as a separate process on pipes, with scripted standard
// input, and collects all it writes.
#ifndef LOTERIE_TESTS_PROCES_H
#define LOTERIE_TESTS_PROCES_H

#include <sys/types.h>

#include <string>
#include <vector>

#include "lhuty.h"
#include "potomek.h"
#include "prostredi.h"

struct Beh {
    std::string vystup;        // standard output, CR LF folded to LF
    std::string surovy;        // standard output as it came
    std::string chyby;         // standard error, CR LF folded too
    int status = -1;           // exit status, or -1 when it did not exit normally
                               // (or could not even be started: the reason in chyby)
    int signal = 0;            // the signal that ended it, if one did
    Konec konec = Konec::Sam;  // how it ended
    pid_t pid = -1;            // the process started, the leader of its process group
};

// Where the game's standard output goes.
enum class Vystup {
    Roura,    // a pipe, read to the end
    Utnuta,   // a pipe whose reader closes it after the first output
    Pozde,    // a pipe read only once the game waits in a write to it (or has ended)
    Plny,     // /dev/full, where every write fails
    Nicota,   // /dev/null, a character device that is no terminal (NUL under Wine)
    Zavreny,  // nowhere: the descriptor is closed
};

// Where the game's standard input comes from.
enum class Zdroj {
    Roura,      // a pipe that the test writes the input into
    Adresar,    // a directory, which cannot be read
    JenZapis,   // a descriptor open for writing only
    Utrzeny,    // a socket that gives the input, then fails: its peer gone
                // with data unread (ECONNRESET)
    Nespojeny,  // a TCP socket never connected, which cannot be read (ENOTCONN)
};

// When the test writes the input into its pipe; the pipe closes after it.
enum class Podani {
    Hned,      // at once
    PriCteni,  // once the game waits in a read of it: natively as /proc tells,
               // under Wine once the game's first output is out
    Nikdy,     // never: the pipe stays open and empty until the game ends
};

struct Volby {
    Lhuta limit = LimitBehu;
    std::vector<std::string> argumenty;
    std::vector<std::string> predpona;  // a command to run the game under, such as faketime
    Vystup vystup = Vystup::Roura;
    Zdroj zdroj = Zdroj::Roura;
    Podani podani = Podani::Hned;
    bool ignorujSigpipe = false;     // start it with SIGPIPE ignored, as some parents do
    bool neblokujiciVstup = false;   // its standard input set non-blocking
    bool neblokujiciVystup = false;  // its standard output set non-blocking
    // Where a test holds the game for hung: once its output ends with this,
    // the run is given up at once (Konec::Vzdano) and ended as past the
    // limit. The limit is then only a bound for a game that never gets so far.
    std::string vzdejPo;
    // Where a test stops the game at a prompt: once the story of its output
    // (pribeh.h) is this, it is stopped (SIGSTOP) and, once /proc shows it
    // stopped, continued (SIGCONT). Its input pipe is closed only then,
    // after poZastaveni is written into it.
    std::string zastavPo;
    std::string poZastaveni;
    // Where a test sends the game a signal at a prompt: once the story of its
    // output is signalPo, the game gets the signal signalem by kill. Its input
    // pipe is closed only then, all given written first, so that a game that
    // lives through the signal comes to the end of its input.
    std::string signalPo;
    int signalem = 0;
};

// What keeps a test from telling when the game waits for its input.
// Natively /proc must show it: the game itself, started as every test
// starts it, must be seen asleep in its read of standard input, and the
// kernel may refuse to show it (a game that is not dumpable, ptrace
// restricted) or show another architecture's numbers (an emulator); that is
// looked at once. Under Wine the game's first output tells.
Nedostatek ChybiCekaniNaVstup();

// What keeps a test from seeing the game wait in a system call: natively
// as for ChybiCekaniNaVstup; under Wine it never can, as its waits are not
// the game's own.
Nedostatek ChybiVolani();

// Runs Program() as volby say, feeds it vstup and closes its input, and
// collects everything it writes. A run past the limit, given up, or writing
// without end is killed; Beh::konec tells which.
Beh Spust(const std::string& vstup, const Volby& volby = {});

// Runs program instead of the game, as Spust runs the game.
Beh SpustPrikaz(
    const std::vector<std::string>& program, const std::string& vstup, const Volby& volby = {});

#endif
