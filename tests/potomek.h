// A command started as a shell starts one, and the one loop that feeds it
// and reads it: the game on pipes (proces.h) and on a terminal (pty.h) both
// run so. Its end takes its whole process group and session with it, a
// wrapper's children too, so that nothing it started is left running.
#ifndef LOTERIE_TESTS_POTOMEK_H
#define LOTERIE_TESTS_POTOMEK_H

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

using Cas = std::chrono::steady_clock::time_point;

// One of the test's descriptors, closed when it goes.
class Deskriptor {
public:
    Deskriptor() = default;
    explicit Deskriptor(int fd) : fd_(fd) {}
    ~Deskriptor() { Zavri(); }
    Deskriptor(const Deskriptor&) = delete;
    Deskriptor& operator=(const Deskriptor&) = delete;
    Deskriptor(Deskriptor&& jiny) noexcept : fd_(jiny.Pust()) {}
    Deskriptor& operator=(Deskriptor&& jiny) noexcept
    {
        Vezmi(jiny.Pust());
        return *this;
    }

    int Cislo() const { return fd_; }
    bool Otevreny() const { return fd_ >= 0; }
    // Holds fd instead of the descriptor held so far, which is closed.
    void Vezmi(int fd)
    {
        Zavri();
        fd_ = fd;
    }
    // Hands the descriptor over, holding none any more.
    int Pust() { return std::exchange(fd_, -1); }
    void Zavri();

private:
    int fd_ = -1;
};

// A pipe, or a connected pair of sockets where soket is true, into konce:
// [0] the end read from, [1] the end written to. False when none can be made.
bool Par(bool soket, Deskriptor* konce);

// How a run ended.
enum class Konec {
    Sam,         // by itself: its status and signal tell how
    PoLimitu,    // killed past its bound
    Vzdano,      // given up by the test, once it had seen what it waited for
    MocVystupu,  // killed for writing more than any scripted game does
    Marne,       // killed waiting for input, short of what the test waited for
};

// The way named, for a failure message.
void PrintTo(Konec konec, std::ostream* os);

// What the process's end was, as waitpid tells it.
struct Odchod {
    int status = -1;  // exit status, or -1 when it did not exit normally
    int signal = 0;   // the signal that ended it, if one did
};

// "status 0", "the signal 2 (Interrupt)", for a failure message.
std::string Popis(const Odchod& odchod);

// In a freshly forked child: gives it the signal dispositions and mask a
// shell gives a command (the signals in ignorovane ignored, as a parent such
// as nohup leaves them), then runs prikaz. Exits with status 127 when it
// cannot.
[[noreturn]] void
Proved(const std::vector<std::string>& prikaz, const std::vector<int>& ignorovane = {});

// In a freshly forked child: puts the descriptor odkud on fd, to be kept
// by the command it runs. Exits with status 127, as Proved does, when it
// cannot.
void NaProud(int odkud, int fd);

// In a freshly forked child: opens cesta with priznaky (O_RDONLY, ...) as its
// descriptor fd. Exits with status 127, as Proved does, when it cannot.
void OtevriJako(int fd, const char* cesta, int priznaky);

// The milliseconds left until konec, as poll takes them; 0 once it has passed.
int Zbyva(Cas konec);

// Reaps the process pid, the leader of a process group (or a session) of its
// own, waiting for it at most until konec, and ends the rest of its group and
// session. Past konec the rest goes first, so that a wrapper such as
// faketime, left with nothing to run, ends by itself and removes what it
// made; the leader is killed only where it does not. Fills status (as
// waitpid does) and tells whether the process ended by itself in time.
bool Pockej(pid_t pid, Cas konec, int* status);

// A started command, the test's ends of its streams, what has come out of
// them and what is still to go in. Its drivers decide what to give it and
// when to look; the loop, the cap on its output, its end, and a start again
// of a run that Wine ended (as wine.h decides) are all here.
class Potomek {
public:
    // Makes the test's ends of the child's streams, adding each with
    // Pridej, and forks the child, which puts its own ends in place and runs
    // the command. The child's pid, or -1 (errno set) where it cannot.
    using Zahajeni = std::function<pid_t(Potomek&)>;
    // Whether a run that has ended was ended by Wine, not by the game
    // (wine.h's KonecWine, given what the driver saw); odchod tells how it
    // ended.
    using VinouWine = std::function<bool(const Odchod& odchod)>;
    // What a read of a stream brought, as it came.
    using Prijem = std::function<void(const char*, std::size_t)>;

    // Starts the child at once.
    Potomek(Zahajeni zahajeni, VinouWine vinouWine);
    // A run still going is given up and ended as it stands.
    ~Potomek();
    Potomek(const Potomek&) = delete;
    Potomek& operator=(const Potomek&) = delete;

    // For Zahajeni: adds the test's end fd of one of the child's streams,
    // read where cist holds (what comes goes to prijem as well), written
    // where psat holds. Its number, the same in a run started again.
    int Pridej(int fd, bool cist, bool psat, Prijem prijem = {});

    pid_t Pid() const { return pid_; }
    // Why the child could not be started; "" when it was.
    const std::string& Chyba() const { return chyba_; }
    // How many times the child has been started.
    int Pokusu() const { return pokusu_; }

    // Writes bajty into the stream proud, now as far as it takes them, the
    // rest in the loop's next rounds.
    void Podej(int proud, const std::string& bajty);
    // Closes proud once all that it was given is written.
    void ZavriPoZapsani(int proud);
    // Closes proud now.
    void Zavri(int proud);
    // Holds back the reading of proud, or lets it go on.
    void Pozastav(int proud, bool pozastaveno);
    bool Otevreny(int proud) const;
    // True when all that proud was given is written (or can never be).
    bool Zapsano(int proud) const;
    // All that came out of proud in this run, as it came.
    const std::string& Prijato(int proud) const;

    // While sleduje holds, no wait of the loop is longer than VzorekProc:
    // the caller looks at /proc between them.
    void Sleduj(bool sleduje) { sleduje_ = sleduje; }
    bool Sleduje() const { return sleduje_; }

    // True when no stream read has anything to read now, nor a hang-up to
    // tell; a terminal's master side shows so only once all the other side
    // wrote has reached it.
    bool Vycerpano() const;

    // Reads and writes until hotovo() holds, or konec passes. hotovo is asked
    // before every wait and may change what the next one waits for. Once
    // the child has closed every stream read, it is reaped (within konec) and
    // nothing more comes, unless a run that Wine ended is started again
    // (wine.h's ZnovuPoWine). hotovo()'s last answer.
    bool Dokud(const std::function<bool()>& hotovo, Cas konec);

    // Notes how the run ended, or is to be ended; the first way noted counts.
    void Skonci(Konec jak);
    Konec Jak() const { return jak_; }

    // Ends and reaps the run, as it stands where it is not ending by itself
    // (its group killed, then its streams closed), else its streams closed
    // first and the run waited for until konec. Once ended, it stays so.
    Odchod Ukonci(Cas konec);
    bool Ukonceny() const { return ukonceny_; }
    const Odchod& Vysledek() const { return odchod_; }

private:
    struct Proud {
        Deskriptor fd;
        bool cist = false;
        bool psat = false;
        bool pozastaveno = false;
        bool zavritPoZapsani = false;
        std::string prijato;
        std::string dano;
        std::size_t zapsano = 0;
        Prijem prijem;
    };

    void Zahaj();
    bool Znovu();
    bool Kolo(Cas konec);
    void Precti(Proud& proud);
    static void Zapis(Proud& proud);
    void ZavriVse();

    Zahajeni zahajeni_;
    VinouWine vinouWine_;
    std::vector<Proud> proudy_;
    std::size_t dalsi_ = 0;  // the stream that the next Pridej adds
    pid_t pid_ = -1;
    std::string chyba_;
    int pokusu_ = 0;
    bool sleduje_ = false;
    std::size_t prijatoCelkem_ = 0;
    Konec jak_ = Konec::Sam;
    bool ukonceny_ = false;
    Odchod odchod_;
};

#endif
