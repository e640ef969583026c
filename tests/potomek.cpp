#include "potomek.h"

#include <fcntl.h>
#include <poll.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ostream>

#include "lhuty.h"
#include "prostredi.h"
#include "sledovani.h"
#include "wine.h"

namespace {

// Descriptors 0, 1 and 2 are open before the harness opens any: a pipe that
// took the number of a closed one would be closed by the very dup2 that hands
// it to the game.
[[maybe_unused]] const bool StandardniOtevrene = [] {
    for (int fd = 0; fd <= STDERR_FILENO; ++fd)
        if (fcntl(fd, F_GETFD) < 0 && errno == EBADF)
            open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);  // takes fd, the lowest free
    return true;
}();

// More output than any scripted game writes: the game is looping.
const std::size_t NejvicVystupu = 64U << 20;

}  // namespace

void Deskriptor::Zavri()
{
    if (fd_ >= 0)
        close(fd_);
    fd_ = -1;
}

bool Par(bool soket, Deskriptor* konce)
{
    // Closed at every exec: a command gets the descriptors handed to it on
    // its standard streams, and none of the test's own.
    int fd[2] = {-1, -1};
    if ((soket ? socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fd) : pipe2(fd, O_CLOEXEC)) !=
        0)
        return false;
    konce[0].Vezmi(fd[0]);
    konce[1].Vezmi(fd[1]);
    return true;
}

void PrintTo(Konec konec, std::ostream* os)
{
    switch (konec) {
    case Konec::Sam:
        *os << "ended by itself";
        break;
    case Konec::PoLimitu:
        *os << "killed past its bound";
        break;
    case Konec::Vzdano:
        *os << "given up at the expected text";
        break;
    case Konec::MocVystupu:
        *os << "killed for too much output";
        break;
    case Konec::Marne:
        *os << "killed waiting for input, short of what was waited for";
        break;
    }
}

std::string Popis(const Odchod& odchod)
{
    if (odchod.signal != 0)
        return "the signal " + std::to_string(odchod.signal) + " (" + strsignal(odchod.signal) +
               ")";
    return odchod.status < 0 ? "no end" : "status " + std::to_string(odchod.status);
}

void Proved(const std::vector<std::string>& prikaz, const std::vector<int>& ignorovane)
{
    // The test process ignores SIGPIPE for itself; a command run from a shell
    // gets every signal at its default and none blocked.
    for (int signal = 1; signal < NSIG; ++signal)
        std::signal(signal, SIG_DFL);
    for (int signal : ignorovane)
        std::signal(signal, SIG_IGN);
    sigset_t zadne;
    sigemptyset(&zadne);
    sigprocmask(SIG_SETMASK, &zadne, nullptr);

    // Nor does it inherit a caller's preloads: an outer faketime, as a
    // distribution's rebuild runs the suite under, would open its shared
    // memory on a descriptor that the test has closed. A test that wants
    // faketime runs the game under it itself.
    std::vector<std::string> cizi = {"LD_PRELOAD", "DONT_FAKE_MONOTONIC"};
    for (char** promenna = environ; *promenna != nullptr; ++promenna) {
        const std::string jmeno(*promenna, std::strcspn(*promenna, "="));
        if (jmeno.rfind("FAKETIME", 0) == 0)
            cizi.push_back(jmeno);
    }
    for (const std::string& jmeno : cizi)
        unsetenv(jmeno.c_str());

    std::vector<std::string> slova = prikaz;
    std::vector<char*> argv;
    argv.reserve(slova.size() + 1);
    for (std::string& slovo : slova)
        argv.push_back(slovo.data());
    argv.push_back(nullptr);
    if (!slova.empty())
        execvp(argv[0], argv.data());
    _exit(127);
}

void NaProud(int odkud, int fd)
{
    if (odkud == fd ? fcntl(fd, F_SETFD, 0) != 0 : dup2(odkud, fd) < 0)
        _exit(127);
}

void OtevriJako(int fd, const char* cesta, int priznaky)
{
    const int otevreny = open(cesta, priznaky);
    if (otevreny < 0 || dup2(otevreny, fd) < 0)
        _exit(127);
    if (otevreny != fd)
        close(otevreny);
}

int Zbyva(Cas konec)
{
    const auto zbyva = std::chrono::duration_cast<std::chrono::milliseconds>(
        konec - std::chrono::steady_clock::now());
    return zbyva.count() <= 0 ? 0 : static_cast<int>(zbyva.count());
}

namespace {

// Waits, without reaping it, until pid has exited; false when konec passes
// first. A pidfd tells at once; without one (an older kernel, a seccomp
// filter), a blocking waitid that a repeating alarm interrupts to look at
// the clock.
bool CekejNaKonec(pid_t pid, Cas konec)
{
#ifdef SYS_pidfd_open
    const int proces = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
#else
    const int proces = -1;
#endif
    if (proces >= 0) {
        pollfd fd{proces, POLLIN, 0};
        int n = 0;
        do
            n = poll(&fd, 1, Zbyva(konec));
        while (n < 0 && errno == EINTR);
        close(proces);
        return n == 1;
    }

    struct sigaction budik {};
    budik.sa_handler = [](int) {};  // no SA_RESTART: waitid returns EINTR
    struct sigaction puvodni {};
    sigaction(SIGALRM, &budik, &puvodni);
    itimerval casovac{};
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(VzorekBudiku);
    casovac.it_value.tv_usec = casovac.it_interval.tv_usec = static_cast<suseconds_t>(us.count());
    setitimer(ITIMER_REAL, &casovac, nullptr);
    bool skoncil = false;
    for (;;) {
        siginfo_t info{};
        if (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT) == 0) {
            skoncil = true;
            break;
        }
        if (errno != EINTR || Zbyva(konec) == 0)
            break;
    }
    const itimerval stuj{};
    setitimer(ITIMER_REAL, &stuj, nullptr);
    sigaction(SIGALRM, &puvodni, nullptr);
    return skoncil;
}

// Kills the processes procesy; how many there were.
std::size_t Zabij(const std::vector<pid_t>& procesy)
{
    for (pid_t pid : procesy)
        kill(pid, SIGKILL);
    return procesy.size();
}

// Makes this process the reaper of its descendants' orphans, so that what a
// wrapper left running can be waited for once it is killed.
void AdoptujSiroty()
{
#ifdef __linux__
    static const bool hotovo = prctl(PR_SET_CHILD_SUBREAPER, 1) == 0;
    static_cast<void>(hotovo);
#endif
}

}  // namespace

bool Pockej(pid_t pid, Cas konec, int* status)
{
    *status = 0;
    if (pid <= 0)
        return false;  // never a wait for, or a kill of, every child
    const bool vcas = CekejNaKonec(pid, konec);
    if (!vcas) {
        // Given the time a busy machine takes to end a wrapper whose child
        // is gone; a wrapper with nothing under it is the hung one.
        bool skoncil = false;
        for (int kolo = 0; kolo < 3 && !skoncil && Zabij(Ostatni(pid)) > 0; ++kolo)
            skoncil = CekejNaKonec(pid, Termin(LimitObalu));
        if (!skoncil)
            kill(pid, SIGKILL);
    }
    // Whatever is left of the group and the session, at the end of a run that
    // went well too. The leader is not reaped yet, so the numbers are still
    // its own.
    kill(-pid, SIGKILL);
    const std::vector<pid_t> zbytek = Ostatni(pid);
    Zabij(zbytek);
    while (waitpid(pid, status, 0) < 0 && errno == EINTR) {
    }
    // The orphans are this process's children now; each is reaped only once
    // its own children have become so too. A process in a group of its own
    // in the session is one too, unless its parent reaped it first.
    int zbyly = 0;
    while (waitpid(-pid, &zbyly, 0) > 0 || errno == EINTR) {
    }
    for (pid_t sirotek : zbytek)
        while (waitpid(sirotek, &zbyly, 0) < 0 && errno == EINTR) {
        }
    return vcas;
}

Potomek::Potomek(Zahajeni zahajeni, VinouWine vinouWine)
    : zahajeni_(std::move(zahajeni)), vinouWine_(std::move(vinouWine))
{
    Zahaj();
}

Potomek::~Potomek()
{
    if (ukonceny_)
        return;
    Skonci(Konec::Vzdano);
    Ukonci(std::chrono::steady_clock::now());
}

void Potomek::Zahaj()
{
    AdoptujSiroty();
    for (Proud& proud : proudy_)
        proud = Proud{};
    dalsi_ = 0;
    prijatoCelkem_ = 0;
    ukonceny_ = false;
    odchod_ = Odchod{};
    ++pokusu_;
    pid_ = zahajeni_(*this);
    if (pid_ < 0) {
        chyba_ = "the harness cannot start the game: " + std::string(std::strerror(errno));
        ZavriVse();
        ukonceny_ = true;
    }
}

// A run that Wine ended, as the driver tells from what it saw (wine.h's
// KonecWine), is started again where wine.h says so.
bool Potomek::Znovu()
{
    if (!ZnovuPoWine(pokusu_) || jak_ != Konec::Sam || !vinouWine_(odchod_))
        return false;
    Zahaj();
    return pid_ > 0;
}

int Potomek::Pridej(int fd, bool cist, bool psat, Prijem prijem)
{
    if (dalsi_ == proudy_.size())
        proudy_.emplace_back();
    Proud& proud = proudy_[dalsi_];
    proud.fd.Vezmi(fd);
    proud.cist = cist;
    proud.psat = psat;
    proud.prijem = std::move(prijem);
    // Written only as far as it takes: the loop waits for the rest.
    if (psat)
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    return static_cast<int>(dalsi_++);
}

void Potomek::Podej(int proud, const std::string& bajty)
{
    Proud& p = proudy_.at(static_cast<std::size_t>(proud));
    p.dano += bajty;
    if (p.fd.Otevreny())
        Zapis(p);
}

void Potomek::ZavriPoZapsani(int proud)
{
    Proud& p = proudy_.at(static_cast<std::size_t>(proud));
    p.zavritPoZapsani = true;
    if (p.fd.Otevreny())
        Zapis(p);
}

void Potomek::Zavri(int proud)
{
    proudy_.at(static_cast<std::size_t>(proud)).fd.Zavri();
}

void Potomek::Pozastav(int proud, bool pozastaveno)
{
    proudy_.at(static_cast<std::size_t>(proud)).pozastaveno = pozastaveno;
}

bool Potomek::Otevreny(int proud) const
{
    return proudy_.at(static_cast<std::size_t>(proud)).fd.Otevreny();
}

bool Potomek::Zapsano(int proud) const
{
    const Proud& p = proudy_.at(static_cast<std::size_t>(proud));
    return p.zapsano == p.dano.size();
}

const std::string& Potomek::Prijato(int proud) const
{
    return proudy_.at(static_cast<std::size_t>(proud)).prijato;
}

bool Potomek::Dokud(const std::function<bool()>& hotovo, Cas konec)
{
    for (;;) {
        if (hotovo())
            return true;
        if (Zbyva(konec) == 0)
            return false;
        if (!Kolo(konec)) {
            Ukonci(konec);
            if (!Znovu())
                return hotovo();
        }
    }
}

// One wait for the streams, at most until konec: reads what has come and
// writes what they take. False when nothing is left to wait for, every
// stream read being closed, or the wait itself fails.
bool Potomek::Kolo(Cas konec)
{
    std::vector<pollfd> fds;
    bool cteSe = false;
    for (const Proud& proud : proudy_) {
        short udalosti = 0;
        if (proud.fd.Otevreny() && proud.cist) {
            cteSe = true;
            if (!proud.pozastaveno)
                udalosti |= POLLIN;
        }
        if (proud.fd.Otevreny() && proud.psat && proud.zapsano < proud.dano.size())
            udalosti |= POLLOUT;
        fds.push_back({udalosti != 0 ? proud.fd.Cislo() : -1, udalosti, 0});
    }
    if (!cteSe)
        return false;
    const int zbyva = Zbyva(konec);
    const int cekani = sleduje_ ? std::min(zbyva, static_cast<int>(VzorekProc.count())) : zbyva;
    if (poll(fds.data(), fds.size(), cekani) < 0)
        return errno == EINTR;
    for (std::size_t i = 0; i < fds.size(); ++i) {
        Proud& proud = proudy_[i];
        if (fds[i].revents == 0)
            continue;
        if (proud.cist && (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) != 0)
            Precti(proud);
        if (proud.fd.Otevreny() && proud.psat && (fds[i].revents & (POLLOUT | POLLERR)) != 0)
            Zapis(proud);
    }
    return true;
}

bool Potomek::Vycerpano() const
{
    std::vector<pollfd> fds;
    for (const Proud& proud : proudy_)
        if (proud.fd.Otevreny() && proud.cist && !proud.pozastaveno)
            fds.push_back({proud.fd.Cislo(), POLLIN, 0});
    int n = 0;
    do
        n = poll(fds.data(), fds.size(), 0);
    while (n < 0 && errno == EINTR);
    return n == 0;
}

void Potomek::Precti(Proud& proud)
{
    char buffer[65536];
    const ssize_t n = read(proud.fd.Cislo(), buffer, sizeof buffer);
    if (n > 0) {
        const auto delka = static_cast<std::size_t>(n);
        proud.prijato.append(buffer, delka);
        if (proud.prijem)
            proud.prijem(buffer, delka);
        prijatoCelkem_ += delka;
        if (prijatoCelkem_ > NejvicVystupu && jak_ == Konec::Sam) {
            Skonci(Konec::MocVystupu);
            kill(pid_, SIGKILL);
        }
    } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
        // The end, or EIO on a terminal's master side: the child has closed
        // its side.
        proud.fd.Zavri();
    }
}

void Potomek::Zapis(Proud& proud)
{
    if (proud.zapsano < proud.dano.size()) {
        const ssize_t n = write(
            proud.fd.Cislo(), proud.dano.data() + proud.zapsano, proud.dano.size() - proud.zapsano);
        if (n > 0)
            proud.zapsano += static_cast<std::size_t>(n);
        else if (n < 0 && errno != EAGAIN && errno != EINTR)
            proud.zapsano = proud.dano.size();  // the child's end is gone
        // What is written is not kept: a long input goes once.
        if (proud.zapsano == proud.dano.size()) {
            proud.dano.clear();
            proud.zapsano = 0;
        }
    }
    if (proud.zavritPoZapsani && proud.zapsano == proud.dano.size())
        proud.fd.Zavri();
}

void Potomek::ZavriVse()
{
    for (Proud& proud : proudy_)
        proud.fd.Zavri();
}

void Potomek::Skonci(Konec jak)
{
    if (jak_ == Konec::Sam)
        jak_ = jak;
}

Odchod Potomek::Ukonci(Cas konec)
{
    if (ukonceny_)
        return odchod_;
    int status = 0;
    bool vcas = true;
    if (jak_ != Konec::Sam) {
        // A run given up on is ended as it stands. With its input closed
        // first, the game could end on its own just as its wrapper is
        // looked at, and the wrapper, busy ending too, be taken for hung.
        vcas = Pockej(pid_, konec, &status);
        ZavriVse();
    } else {
        ZavriVse();
        vcas = Pockej(pid_, konec, &status);
    }
    if (!vcas)
        Skonci(Konec::PoLimitu);
    ukonceny_ = true;
    odchod_.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    odchod_.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return odchod_;
}
