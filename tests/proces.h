// Runs the game as a separate process with scripted standard input.
#ifndef LOTERIE_TESTS_PROCES_H
#define LOTERIE_TESTS_PROCES_H

#include <sys/types.h>

#include <chrono>
#include <iosfwd>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

// How a run ended.
enum class Konec {
    Sam,         // by itself: its status and signal tell how (status -1 and
                 // the reason in chyby where it could not even be started)
    PoLimitu,    // killed past the time limit
    Vzdano,      // given up once its output ended with Volby::vzdejPo
    MocVystupu,  // killed for writing more than any scripted game does
};

// The way named, for a failure message.
void PrintTo(Konec konec, std::ostream* os);

struct Beh {
    std::string vystup;        // standard output, CR LF folded to LF
    std::string chyby;         // standard error, CR LF folded too
    int status = -1;           // exit status, or -1 when it did not exit normally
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
    Zavreny,  // nowhere: the descriptor is closed
};

// Where the game's standard input comes from.
enum class Zdroj {
    Roura,     // a pipe that the test writes the input into
    Adresar,   // a directory, which cannot be read
    JenZapis,  // a descriptor open for writing only
    Utrzeny,   // a socket that gives the input, then fails: its peer gone
               // with data unread (ECONNRESET)
};

// When the test writes the input into its pipe; the pipe closes after it.
enum class Podani {
    Hned,      // at once
    PriCteni,  // once the game waits in a read of it: natively as /proc tells,
               // under another program once the game's first output is out
    Nikdy,     // never: the pipe stays open and empty until the game ends
};

struct Volby {
    std::chrono::milliseconds limit = std::chrono::seconds(30);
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
};

// A temporary file's path pattern for mkstemp, in $TMPDIR, else /tmp.
std::string DocasnySoubor(const std::string& jmeno);

// True when text ends with konec.
bool KonciNa(const std::string& text, const std::string& konec);

// The last part of a long text, for a failure message.
std::string Ukazka(const std::string& text);

// True where skips are refused: LOTERIE_NO_SKIP is set and not 0, as on a
// machine that has every tool the suite uses. A test that would skip there
// fails instead, so that no skip hides a fault.
bool BezPreskoceni();

// What this machine lacks for a test: nothing, or why the test cannot run
// here. The Chybi... functions below give it, and PRESKOC_KDYZ takes it.
using Nedostatek = std::optional<std::string>;

// Skips the running test with the reason that nedostatek gives, or fails it
// where skips are refused; does nothing when nothing lacks.
#define PRESKOC_KDYZ(nedostatek)                                                                   \
    do {                                                                                           \
        static_assert(                                                                             \
            std::is_same_v<std::decay_t<decltype(nedostatek)>, Nedostatek>,                        \
            "PRESKOC_KDYZ takes a Nedostatek, as the Chybi... functions give it");                 \
        const Nedostatek nedostatek_ = (nedostatek);                                               \
        if (nedostatek_) {                                                                         \
            if (BezPreskoceni())                                                                   \
                FAIL() << "would skip, but skips are refused here: " << *nedostatek_;              \
            GTEST_SKIP() << *nedostatek_;                                                          \
        }                                                                                          \
    } while (false)

// duvod where chybi holds, else nothing.
Nedostatek ChybiKdyz(bool chybi, const std::string& duvod);

// True when $LOTERIE_PROGRAM names another build than the native one.
bool JinyProgram();

// True when the game runs under another program, such as Wine, whose own
// clock, writes and signals stand between the test and the game.
bool PodProstrednikem();

// The command under test: $LOTERIE_PROGRAM split at blanks (for example
// "/usr/lib/wine/wine64 build/mingw/loterie.exe"), else the native build.
std::vector<std::string> Program();

// duvod where the game runs under another program: what that program does
// otherwise than the game itself.
Nedostatek ChybiBezProstrednika(const char* duvod);

// In a freshly forked child: gives it the signal dispositions and mask a
// shell gives a command (the signals in ignorovane ignored, as a parent such
// as nohup leaves them), then runs prikaz. Exits with status 127 when it
// cannot.
[[noreturn]] void
Proved(const std::vector<std::string>& prikaz, const std::vector<int>& ignorovane = {});

// In a freshly forked child: opens cesta with priznaky (O_RDONLY, ...) as its
// descriptor fd. Exits with status 127, as Proved does, when it cannot.
void OtevriJako(int fd, const char* cesta, int priznaky);

// The milliseconds left until konec, as poll takes them; 0 once it has passed.
int Zbyva(std::chrono::steady_clock::time_point konec);

// What keeps a test from telling when the game waits for its input.
// Natively /proc must show it: the game itself, started as every test
// starts it, must be seen asleep in its read of standard input, and the
// kernel may refuse to show it (a game that is not dumpable, ptrace
// restricted) or show another architecture's numbers (an emulator); that is
// looked at once. Under another program the game's first output tells.
Nedostatek ChybiCekaniNaVstup();

// What keeps a test from seeing the game wait in a system call: natively
// as for ChybiCekaniNaVstup; under another program it never can, as its
// waits are not the game's own.
Nedostatek ChybiVolani();

// Where a test waits for the game to wait.
enum class Cekani {
    NaVstup,  // in a read of its standard input
    VZapisu,  // in a write to its standard output (write or writev)
};

// True when the process pid sleeps in the system call that cekani names, as
// /proc/PID/syscall and /proc/PID/stat tell: it waits there, and is not
// just passing through.
bool CekaVeVolani(pid_t pid, Cekani cekani);

// Reaps the process pid, the leader of a process group of its own, waiting
// for it at most until konec, and ends the rest of its group. Past konec the
// rest goes first, so that a wrapper such as faketime, left with nothing to
// run, ends by itself and removes what it made; the leader is killed only
// where it does not. Fills status (as waitpid does) and tells whether the
// process ended by itself in time.
bool Pockej(pid_t pid, std::chrono::steady_clock::time_point konec, int* status);

// Runs Program() as volby say, feeds it vstup and closes its input, and
// collects everything it writes. A run past the limit, given up, or writing
// without end is killed; Beh::konec tells which.
Beh Spust(const std::string& vstup, const Volby& volby = {});

#endif
