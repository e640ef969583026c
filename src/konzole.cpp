// Console routines of loterie.

#include "konzole.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <iostream>
#include <limits>
#include <locale>
#include <string>

void InitPole(int (*Pole)[3], const int PocPrv)
{
    int cislo = 1;
    // A row has three cells whatever the row count, so never write past one.
    for (int i = 0; i < PocPrv; ++i)
        for (int j = 0; j < 3; ++j)
            Pole[i][j] = cislo++;
}

void VypisPole(int (*Pole)[3], const int PocPrv)
{
    // A row is formatted here and handed over whole: the board is most of
    // what a game prints, and one stream call a cell is most of its cost.
    // A cell at its widest: a space, an int's sign and digits, three spaces.
    const int bunka = 1 + std::numeric_limits<int>::digits10 + 2 + 3;
    for (int i = 0; i < PocPrv; ++i) {
        char radek[3 * bunka + 2];
        char* konec = radek;
        for (int j = 0; j < 3; ++j) {
            if (Pole[i][j] <= 9)
                *konec++ = ' ';
            konec = std::to_chars(konec, radek + sizeof radek, Pole[i][j]).ptr;
            for (int mezera = 0; mezera < 3; ++mezera)
                *konec++ = ' ';
        }
        *konec++ = '\n';
        *konec++ = '\n';
        std::cout.write(radek, konec - radek);
    }
    std::cout << '\n';
}

void VypisPole(int* Pole, const int /*PocPrv*/)
{
    for (int i = 0; i < 3; ++i)
        std::cout << Pole[i] << ' ';
}

bool SmazVstup()
{
    if (std::cin.bad())
        return true;

    bool vstup = false;
    if (std::cin.fail()) {
        // The end of input stays: cleared, it would make a terminal wait for
        // a second end-of-file key.
        std::cin.clear(std::cin.rdstate() & std::ios::eofbit);
        SmazVstup();
        vstup = true;
    } else if (!std::cin.eof()) {
        // Unbounded count: a line of any length goes, in constant memory.
        std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return vstup;
}

// Says on standard error why a stream failed, the system's reason chyba (an
// errno), or jinak where the system gave none, and ends the program with
// status 1.
[[noreturn]] static void Selhani(const int chyba, const char* jinak)
{
    // The line goes out in one write: games failing at once into one log
    // each leave a whole line there. A reason too long for it is cut short.
    char radek[128];
    std::size_t delka = 0;
    for (const char* cast : {"loterie: ", chyba != 0 ? std::strerror(chyba) : jinak})
        for (; *cast != '\0' && delka < sizeof radek - 1; ++cast)
            radek[delka++] = *cast;
    radek[delka++] = '\n';
    std::cerr.write(radek, static_cast<std::streamsize>(delka));
    std::exit(1);
}

// True when standard output is a screen: a terminal, or a Windows console.
static bool NaObrazovce();

void Odesli()
{
    // A good stream's failure is this flush's own: errno is cleared, so it is
    // then the failed write's, or 0 where the stream asked no system call. A
    // stream already bad failed in an earlier write, and errno is still that
    // write's: start-up clears it, and nothing since fails without setting it.
    if (std::cout.good())
        errno = 0;
    if (!std::cout.flush())
        Selhani(errno, "chyba zapisu");
}

// Waits until a read of standard input would not wait: false where the
// game has been continued in the foreground of its terminal meanwhile. Each
// platform has its own.
static bool PockejNaCteni();

Prislo CekejNaVstup()
{
    Odesli();
    // White space is skipped only as far as it has come, so that every wait
    // for more is PockejNaCteni's: a read that waits notices no continue. A
    // stream at its end, or broken, reads nothing and so waits for nothing.
    const auto& znaky = std::use_facet<std::ctype<char>>(std::cin.getloc());
    for (;;) {
        if (std::cin.good() && !PockejNaCteni())
            return Prislo::Pokracovani;
        // A failed read's errno is then its own.
        errno = 0;
        const int znak = std::cin.peek();
        if (!std::cin.good())
            break;
        if (!znaky.is(std::ctype_base::space, std::char_traits<char>::to_char_type(znak)))
            return Prislo::Znak;
        std::cin.ignore();
    }
    // A read the system refused (a directory, an I/O error) leaves the stream
    // bad, not at its end: that is no end of input but a failure.
    if (std::cin.bad()) {
        const int chyba = errno;
        // The prompt waits on the screen without its line end: the reason
        // gets a line of its own there. A pipe or a file gets no extra byte.
        if (NaObrazovce()) {
            std::cout << '\n';
            std::cout.flush();
        }
        Selhani(chyba, "chyba cteni");
    }
    return Prislo::Konec;
}

// Each platform's own part follows: what it readies at start-up, whether
// standard output is a screen, how that screen is cleared, and how the
// game waits for input.
static void PripravPlatformu();

void PripravKonzoli()
{
    // Nothing here uses C stdio, so the streams may buffer on their own: the
    // rest of a huge line is then skipped a buffer at a time, not a character.
    std::ios::sync_with_stdio(false);
    PripravPlatformu();
    // The look at the streams and the terminal leaves ENOTTY or ENOENT
    // behind, which must never be told as the reason of a later failure.
    errno = 0;
}

#ifdef _WIN32

#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

// Nothing to ready on a Windows console.
static void PripravPlatformu() {}

// A Windows console tells no continue: a read waits on its own.
static bool PockejNaCteni()
{
    return true;
}

// A Windows console has no terminal description.
const char* RetezecTerminalu(const char* /*nazev*/)
{
    return nullptr;
}

static bool NaObrazovce()
{
    DWORD rezim = 0;
    return GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &rezim) != 0;
}

void SmazObrazovku()
{
    // Only a console has a screen; a pipe, a file or NUL would get cls's
    // form feed. A failure of cls is harmless.
    if (!NaObrazovce())
        return;
    Odesli();
    static_cast<void>(std::system("cls"));
}

#else

#include <fcntl.h>
#include <poll.h>
#include <sys/select.h>
#include <unistd.h>

#include <csignal>
#include <ctime>

// term.h defines a macro for every capability: after every other header.
#include <term.h>

// Makes fd block again where an earlier program left it non-blocking.
static void Blokuj(const int fd)
{
    const int priznaky = fcntl(fd, F_GETFL);
    if (priznaky != -1 && (priznaky & O_NONBLOCK) != 0)
        fcntl(fd, F_SETFL, priznaky & ~O_NONBLOCK);
}

// SIGCONT's handler: it does nothing but end the wait that it comes in.
static void Pokracovano(int /*signal*/) {}

// On a terminal the game waits for input where a continue ends the wait
// (PockejNaCteni): SIGCONT gets a handler, so that it does, and is blocked
// everywhere else, so that it ends no other call and one that comes between
// two waits ends the next one. Blocked or handled, SIGCONT still continues
// the process.
static void HlidejPokracovani()
{
    sigset_t pokracovani;
    sigemptyset(&pokracovani);
    sigaddset(&pokracovani, SIGCONT);
    sigprocmask(SIG_BLOCK, &pokracovani, nullptr);
    struct sigaction akce {};
    akce.sa_handler = &Pokracovano;
    sigemptyset(&akce.sa_mask);
    sigaction(SIGCONT, &akce, nullptr);
}

// Blocking standard streams; on a terminal its description, and the watch
// for a continue.
static void PripravPlatformu()
{
    // Left non-blocking by an earlier program, a read that finds nothing yet
    // and a write that finds its reader behind fail with EAGAIN, which leaves
    // the stream bad: the game would end with that error and status 1. It
    // waits for both instead, as shells clear the flag on their input.
    Blokuj(STDIN_FILENO);
    Blokuj(STDOUT_FILENO);

    // The terminal's own description tells how it clears. An unknown or
    // missing TERM leaves none loaded, and then nothing is cleared.
    if (NaObrazovce()) {
        int chyba = 0;
        static_cast<void>(setupterm(nullptr, STDOUT_FILENO, &chyba));
        HlidejPokracovani();
    }
}

static bool NaObrazovce()
{
    return isatty(STDOUT_FILENO) != 0;
}

// True when HlidejPokracovani has readied the watch for a continue: the
// process's own disposition of SIGCONT tells, and a game whose streams a
// test has taken waits as it always did.
static bool Hlidano()
{
    struct sigaction akce {};
    return sigaction(SIGCONT, nullptr, &akce) == 0 && akce.sa_handler == &Pokracovano;
}

// True when fd is the game's terminal and another process group has it in
// the foreground: a read of it then stops the game (SIGTTIN).
static bool NaPozadi(const int fd)
{
    const pid_t popredi = tcgetpgrp(fd);
    return popredi > 0 && popredi != getpgrp();
}

// Stops the game as the system stops a read of the terminal from its
// background, SIGTTIN to its process group, and tells whether it has been
// stopped and continued since. Where the system refuses that read instead
// (SIGTTIN ignored or blocked, or a group that no shell can continue),
// nothing stops, and the read is left to fail as it does.
static bool ZastavJakoCteni()
{
    struct sigaction akce {};
    sigset_t maska;
    if (sigaction(SIGTTIN, nullptr, &akce) != 0 || akce.sa_handler != SIG_DFL ||
        sigprocmask(SIG_BLOCK, nullptr, &maska) != 0 || sigismember(&maska, SIGTTIN) != 0)
        return false;
    kill(0, SIGTTIN);
    // Continued, the game finds the continue waiting, blocked, for the wait.
    sigset_t cekajici;
    return sigpending(&cekajici) == 0 && sigismember(&cekajici, SIGCONT) == 1;
}

// Takes a continue that waits, blocked, without its handler.
static void ZahodPokracovani()
{
    sigset_t pokracovani;
    sigemptyset(&pokracovani);
    sigaddset(&pokracovani, SIGCONT);
    const timespec hned{};
    static_cast<void>(sigtimedwait(&pokracovani, nullptr, &hned));
}

static bool PockejNaCteni()
{
    // Where no continue is watched for (a pipe or a file), a read waits on
    // its own.
    if (!Hlidano())
        return true;
    // What has come is read at once, and a continue that came before it is
    // done with, lest it bring the next prompt twice.
    if (std::cin.rdbuf()->in_avail() > 0) {
        ZahodPokracovani();
        return true;
    }
    sigset_t maska;
    sigprocmask(SIG_BLOCK, nullptr, &maska);
    sigdelset(&maska, SIGCONT);
    for (;;) {
        // From the background a read would stop the game, and once continued
        // wait inside itself, deaf to the continue: the game stops here.
        if (NaPozadi(STDIN_FILENO) && !ZastavJakoCteni())
            return true;
        fd_set cteni;
        FD_ZERO(&cteni);
        FD_SET(STDIN_FILENO, &cteni);
        if (pselect(STDIN_FILENO + 1, &cteni, nullptr, nullptr, nullptr, &maska) >= 0) {
            if (NaPozadi(STDIN_FILENO))
                continue;
            // Typed before the game got to the prompt again: as above.
            ZahodPokracovani();
            return true;
        }
        // Any other failure is the read's to tell.
        if (errno != EINTR)
            return true;
        // Continued: in the background the game stops as a read would,
        // above; in the foreground the prompt comes again, unless an answer
        // was typed meanwhile: that is read, with no prompt before it.
        if (tcgetpgrp(STDOUT_FILENO) == getpgrp()) {
            pollfd vstup = {STDIN_FILENO, POLLIN, 0};
            return poll(&vstup, 1, 0) > 0;
        }
    }
}

const char* RetezecTerminalu(const char* nazev)
{
    if (cur_term == nullptr)
        return nullptr;
    const char* retezec = tigetstr(nazev);
    // (char*)-1 is tigetstr's answer for a name that is no string capability.
    const char* zadny = reinterpret_cast<char*>(-1);  // NOLINT(performance-no-int-to-ptr)
    return retezec == zadny ? nullptr : retezec;
}

// Hands one byte of a terminal's control string to standard output, so it
// goes out in order with the game's text.
static int NaVystup(int znak)
{
    std::cout.put(static_cast<char>(znak));
    return znak;
}

void SmazObrazovku()
{
    // No screen (a pipe, a file), no description (an unknown terminal) or no
    // clear in it (a dumb terminal): nothing to send.
    if (!NaObrazovce() || cur_term == nullptr || clear_screen == nullptr)
        return;
    tputs(clear_screen, lines > 0 ? lines : 1, NaVystup);
    // Where the terminal can, its scrollback goes too, as clear(1) does.
    const char* rolovani = RetezecTerminalu("E3");
    if (rolovani != nullptr)
        tputs(rolovani, 1, NaVystup);
}

#endif
