#include "proces.h"

#include "pribeh.h"

#include <dirent.h>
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
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <utility>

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

}  // namespace

bool BezPreskoceni()
{
    const char* promenna = std::getenv("LOTERIE_NO_SKIP");
    return promenna != nullptr && *promenna != '\0' && std::strcmp(promenna, "0") != 0;
}

bool JinyProgram()
{
    const char* promenna = std::getenv("LOTERIE_PROGRAM");
    return promenna != nullptr && *promenna != '\0';
}

std::vector<std::string> Program()
{
    std::vector<std::string> prikaz;
    std::istringstream slova(JinyProgram() ? std::getenv("LOTERIE_PROGRAM") : LOTERIE_CESTA);
    for (std::string slovo; slova >> slovo;)
        prikaz.push_back(slovo);
    return prikaz;
}

bool PodProstrednikem()
{
    return Program().size() > 1;
}

Nedostatek ChybiKdyz(bool chybi, const std::string& duvod)
{
    return chybi ? Nedostatek(duvod) : std::nullopt;
}

Nedostatek ChybiBezProstrednika(const char* duvod)
{
    return ChybiKdyz(PodProstrednikem(), duvod);
}

bool KonciNa(const std::string& text, const std::string& konec)
{
    return text.size() >= konec.size() &&
           text.compare(text.size() - konec.size(), konec.size(), konec) == 0;
}

std::string Ukazka(const std::string& text)
{
    const std::size_t delka = 1500;
    return text.size() <= delka ? text : "..." + text.substr(text.size() - delka);
}

std::string DocasnySoubor(const std::string& jmeno)
{
    const char* adresar = std::getenv("TMPDIR");
    return std::string(adresar != nullptr && *adresar != '\0' ? adresar : "/tmp") + "/" + jmeno +
           "-XXXXXX";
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

void OtevriJako(int fd, const char* cesta, int priznaky)
{
    const int otevreny = open(cesta, priznaky);
    if (otevreny < 0 || dup2(otevreny, fd) < 0)
        _exit(127);
    if (otevreny != fd)
        close(otevreny);
}

int Zbyva(std::chrono::steady_clock::time_point konec)
{
    const auto zbyva = std::chrono::duration_cast<std::chrono::milliseconds>(
        konec - std::chrono::steady_clock::now());
    return zbyva.count() <= 0 ? 0 : static_cast<int>(zbyva.count());
}

namespace {

// The first line of a file under /proc, or "" when it cannot be read.
std::string PrvniRadek(const std::string& cesta)
{
    std::ifstream soubor(cesta);
    std::string radek;
    std::getline(soubor, radek);
    return radek;
}

// What /proc/PID/syscall of pid holds, or the reason it cannot be read.
std::string ObsahVolani(pid_t pid, bool* precteno)
{
    const std::string cesta = "/proc/" + std::to_string(pid) + "/syscall";
    const int fd = open(cesta.c_str(), O_RDONLY);
    char text[256];
    const ssize_t n = fd < 0 ? -1 : read(fd, text, sizeof text - 1);
    const int chyba = errno;
    if (fd >= 0)
        close(fd);
    *precteno = n >= 0;
    return n >= 0 ? std::string(text, static_cast<std::size_t>(n)) : std::strerror(chyba);
}

// The system call and its first argument that /proc/PID/syscall shows, as
// they are printed there; "" when the process is in none, or it is not shown.
std::string Volani(pid_t pid)
{
    bool precteno = false;
    const std::string obsah = ObsahVolani(pid, &precteno);
    std::istringstream radek(precteno ? obsah : "");
    std::string cislo;
    std::string argument;
    radek >> cislo >> argument;
    return cislo.empty() || cislo == "running" || cislo == "-1" ? "" : cislo + " " + argument;
}

// What /proc/PID/stat tells of a process: its state letter (R running, S
// sleeping, Z ended, ...), '?' where it cannot be read, and its process group.
struct Stat {
    char stav = '?';
    long skupina = 0;
};

Stat CtiStat(const std::string& pid)
{
    const std::string radek = PrvniRadek("/proc/" + pid + "/stat");
    // After the command name, which may hold anything: state, parent, group.
    const std::size_t zavorka = radek.rfind(')');
    Stat stat;
    if (zavorka == std::string::npos)
        return stat;
    std::istringstream pole(radek.substr(zavorka + 1));
    long rodic = 0;
    if (!(pole >> stat.stav >> rodic >> stat.skupina))
        stat.stav = '?';
    return stat;
}

}  // namespace

namespace {

// True when the process pid sleeps in the system call on the descriptor that
// volani names: asleep between two looks that find it in the call, so
// waiting there, not passing through.
bool Spi(pid_t pid, const std::pair<long, int>& volani)
{
    std::ostringstream hledane;
    hledane << volani.first << " 0x" << std::hex << volani.second;
    return Volani(pid) == hledane.str() && CtiStat(std::to_string(pid)).stav == 'S' &&
           Volani(pid) == hledane.str();
}

}  // namespace

bool CekaVeVolani(pid_t pid, Cekani cekani)
{
    if (cekani == Cekani::NaVstup)
        return Spi(pid, {SYS_read, STDIN_FILENO});
    return Spi(pid, {SYS_write, STDOUT_FILENO}) || Spi(pid, {SYS_writev, STDOUT_FILENO});
}

namespace {

// More output than any scripted game writes: the game is looping.
const std::size_t NejvicVystupu = 64U << 20;

// Waits, without reaping it, until pid has exited; false when konec passes
// first. A pidfd tells at once; without one (an older kernel, a seccomp
// filter), a blocking waitid that a repeating alarm interrupts to look at
// the clock.
bool CekejNaKonec(pid_t pid, std::chrono::steady_clock::time_point konec)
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
    casovac.it_value.tv_usec = casovac.it_interval.tv_usec = 50000;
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

// Kills every process of the group skupina but its leader, as /proc lists
// them; how many it found. 0 where /proc cannot tell.
int ZabijKromeVedouciho(pid_t skupina)
{
    int nalezeno = 0;
    DIR* procesy = opendir("/proc");
    if (procesy == nullptr)
        return 0;
    while (const dirent* polozka = readdir(procesy)) {
        char* konec = nullptr;
        const long pid = std::strtol(polozka->d_name, &konec, 10);
        if (*konec != '\0' || pid <= 0 || pid == skupina)
            continue;
        const Stat stat = CtiStat(polozka->d_name);
        if (stat.stav != '?' && stat.skupina == skupina) {
            kill(static_cast<pid_t>(pid), SIGKILL);
            ++nalezeno;
        }
    }
    closedir(procesy);
    return nalezeno;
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

bool Pockej(pid_t pid, std::chrono::steady_clock::time_point konec, int* status)
{
    *status = 0;
    if (pid <= 0)
        return false;  // never a wait for, or a kill of, every child
    const bool vcas = CekejNaKonec(pid, konec);
    if (!vcas) {
        // Given the time a busy machine takes to end a wrapper whose child
        // is gone; a wrapper with nothing under it is the hung one.
        bool skoncil = false;
        for (int kolo = 0; kolo < 3 && !skoncil && ZabijKromeVedouciho(pid) > 0; ++kolo)
            skoncil =
                CekejNaKonec(pid, std::chrono::steady_clock::now() + std::chrono::seconds(10));
        if (!skoncil)
            kill(pid, SIGKILL);
    }
    // Whatever is left of the group, at the end of a run that went well too.
    // The leader is not reaped yet, so the group's number is still its own.
    kill(-pid, SIGKILL);
    while (waitpid(pid, status, 0) < 0 && errno == EINTR) {
    }
    // The group's orphans are this process's children now; each is reaped
    // only once its own children have become so too.
    int zbytek = 0;
    while (waitpid(-pid, &zbytek, 0) > 0 || errno == EINTR) {
    }
    return vcas;
}

namespace {

// True when the input comes through the test's own end: a pipe or a socket.
bool ZTestu(Zdroj zdroj)
{
    return zdroj == Zdroj::Roura || zdroj == Zdroj::Utrzeny;
}

// Where a started command's standard streams go: the child's ends of the
// pipes, -1 to leave a stream as this process has it.
struct Konce {
    int vstup = -1;
    int vystup = -1;
    int chyby = -1;
};

// In a freshly forked child: its standard streams on konce, and every
// descriptor in zavrit closed.
void Presmeruj(const Konce& konce, std::initializer_list<int> zavrit)
{
    for (const auto& [z, kam] :
         {std::pair{konce.vstup, STDIN_FILENO},
          std::pair{konce.vystup, STDOUT_FILENO},
          std::pair{konce.chyby, STDERR_FILENO}}) {
        if (z >= 0 && dup2(z, kam) < 0)
            _exit(127);
    }
    for (int fd : zavrit)
        if (fd > STDERR_FILENO)
            close(fd);
}

// In a freshly forked child: its standard streams made as volby say, where
// they are not the test's pipes, and set non-blocking where asked.
void Uprav(const Volby& volby)
{
    if (volby.vystup == Vystup::Plny)
        OtevriJako(STDOUT_FILENO, "/dev/full", O_WRONLY);
    else if (volby.vystup == Vystup::Zavreny)
        close(STDOUT_FILENO);
    if (volby.zdroj == Zdroj::Adresar)
        OtevriJako(STDIN_FILENO, "/", O_RDONLY | O_DIRECTORY);
    else if (volby.zdroj == Zdroj::JenZapis)
        OtevriJako(STDIN_FILENO, "/dev/null", O_WRONLY);
    for (const auto& [fd, neblokujici] :
         {std::pair{STDIN_FILENO, volby.neblokujiciVstup},
          std::pair{STDOUT_FILENO, volby.neblokujiciVystup}}) {
        if (neblokujici && fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK) != 0)
            _exit(127);
    }
}

// Starts prikaz as a shell starts a command, in a process group of its own,
// its standard streams on konce and as volby say; every descriptor in
// zavrit is closed in the child. Returns its pid, or -1.
pid_t Rozjed(
    const std::vector<std::string>& prikaz, const Volby& volby, const Konce& konce,
    std::initializer_list<int> zavrit)
{
    AdoptujSiroty();
    const pid_t pid = fork();
    if (pid != 0) {
        if (pid > 0)
            setpgid(pid, pid);  // as the child does, whichever comes first
        return pid;
    }
    setpgid(0, 0);
    Presmeruj(konce, zavrit);
    Uprav(volby);
    Proved(prikaz, volby.ignorujSigpipe ? std::vector<int>{SIGPIPE} : std::vector<int>{});
}

// Starts the game as Spust does, its input a pipe that stays open and
// empty, and looks for it asleep in its read of standard input once its
// first prompt is out. Returns why it cannot be seen there, or nothing.
Nedostatek ZkusCekani()
{
    int dovnitr[2] = {-1, -1};
    int ven[2] = {-1, -1};
    if (pipe(dovnitr) != 0 || pipe(ven) != 0)
        return "no pipe for the probe: " + std::string(std::strerror(errno));
    const pid_t pid = Rozjed(
        Program(), Volby{}, {dovnitr[0], ven[1], -1}, {dovnitr[0], dovnitr[1], ven[0], ven[1]});
    close(dovnitr[0]);
    close(ven[1]);

    // A bound generous for a busy machine: a game not seen asleep within it
    // makes the tests that need it skip, or fail where skips are refused.
    const auto konec = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    Nedostatek duvod = pid < 0 ? "the game cannot be started" : "the game printed no prompt";
    bool vypsano = false;
    while (pid > 0) {
        pollfd fd{ven[0], POLLIN, 0};
        if (poll(&fd, 1, vypsano ? 2 : Zbyva(konec)) > 0) {
            char buffer[4096];
            if (read(ven[0], buffer, sizeof buffer) <= 0)
                break;  // it has ended
            vypsano = true;
        }
        if (vypsano) {
            if (CekaVeVolani(pid, Cekani::NaVstup)) {
                duvod.reset();
                break;
            }
            bool precteno = false;
            const std::string obsah = ObsahVolani(pid, &precteno);
            if (!precteno) {
                // Refused: it will stay so.
                duvod = "the kernel does not show the game's system call in /proc: " + obsah;
                break;
            }
            duvod = "/proc shows the game in another system call than this test's read of "
                    "its input (another architecture's numbers?): " +
                    obsah.substr(0, obsah.find('\n'));
        }
        if (Zbyva(konec) == 0)
            break;
    }
    close(dovnitr[1]);
    close(ven[0]);
    int status = 0;
    Pockej(pid, std::chrono::steady_clock::now(), &status);
    return duvod;
}

// Why /proc does not show the game's waits here, looked at once.
const Nedostatek& ChybiPohledDoProc()
{
    static const Nedostatek duvod = ZkusCekani();
    return duvod;
}

}  // namespace

Nedostatek ChybiCekaniNaVstup()
{
    return PodProstrednikem() ? std::nullopt : ChybiPohledDoProc();
}

Nedostatek ChybiVolani()
{
    return PodProstrednikem() ? "where Wine's process waits is not visible from outside"
                              : ChybiPohledDoProc();
}

namespace {

// One of the test's descriptors, closed when it goes.
class Deskriptor {
public:
    Deskriptor() = default;
    ~Deskriptor() { Zavri(); }
    Deskriptor(const Deskriptor&) = delete;
    Deskriptor& operator=(const Deskriptor&) = delete;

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
    void Zavri()
    {
        if (fd_ >= 0)
            close(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
};

// A pipe, or a connected pair of sockets where soket is true, into konce:
// [0] the end read from, [1] the end written to. False when none can be made.
bool Par(bool soket, Deskriptor* konce)
{
    int fd[2] = {-1, -1};
    if ((soket ? socketpair(AF_UNIX, SOCK_STREAM, 0, fd) : pipe(fd)) != 0)
        return false;
    konce[0].Vezmi(fd[0]);
    konce[1].Vezmi(fd[1]);
    return true;
}

// One run of Spust: the started command, the test's ends of its standard
// streams, and what has come out of them. Each of volby's policies is one
// function here. A run left unfinished is ended and reaped when it goes.
class Proces {
public:
    Proces(const std::vector<std::string>& prikaz, const std::string& vstup, const Volby& volby)
        : vstup_(vstup), volby_(volby), podano_(volby.podani == Podani::Hned),
          ctiVystup_(volby.vystup != Vystup::Pozde)
    {
        if (!Zahaj(prikaz))
            chyby_ = "the harness cannot start the game: " + std::string(std::strerror(errno));
        konec_ = std::chrono::steady_clock::now() + volby.limit;
    }
    ~Proces()
    {
        if (pid_ > 0) {
            int status = 0;
            Pockej(pid_, std::chrono::steady_clock::now(), &status);
        }
    }
    Proces(const Proces&) = delete;
    Proces& operator=(const Proces&) = delete;

    // Feeds the input, collects the output, and ends the run, as volby say.
    Beh Dobehni()
    {
        Beh beh;
        beh.pid = pid_;
        if (pid_ < 0) {
            beh.chyby = chyby_;  // why it never started
            return beh;
        }
        while (vystupFd_.Otevreny() || chybyFd_.Otevreny()) {
            if (Vzdat() || !Kolo())
                break;
        }
        const int status = Ukonci();
        beh.konec = jak_;
        beh.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        beh.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
        beh.vystup = SlozKonceRadku(vystup_);
        beh.chyby = SlozKonceRadku(chyby_);
        return beh;
    }

private:
    // Makes the pipes and starts prikaz on them; keeps the test's ends.
    bool Zahaj(const std::vector<std::string>& prikaz)
    {
        Deskriptor dovnitr[2];
        Deskriptor ven[2];
        Deskriptor chyby[2];
        if (!Par(volby_.zdroj == Zdroj::Utrzeny, dovnitr) || !Par(false, ven) || !Par(false, chyby))
            return false;
        pid_ = Rozjed(
            prikaz,
            volby_,
            {dovnitr[0].Cislo(), ven[1].Cislo(), chyby[1].Cislo()},
            {dovnitr[0].Cislo(),
             dovnitr[1].Cislo(),
             ven[0].Cislo(),
             ven[1].Cislo(),
             chyby[0].Cislo(),
             chyby[1].Cislo()});
        if (pid_ < 0)
            return false;
        if (volby_.zdroj == Zdroj::Utrzeny)
            hracuvKonec_.Vezmi(dup(dovnitr[0].Cislo()));
        if (ZTestu(volby_.zdroj)) {
            vstupFd_.Vezmi(dovnitr[1].Pust());
            fcntl(vstupFd_.Cislo(), F_SETFL, O_NONBLOCK);
        }
        vystupFd_.Vezmi(ven[0].Pust());
        chybyFd_.Vezmi(chyby[0].Pust());
        return true;
    }

    // Notes how the run ended: the first way it ended counts.
    void Skonci(Konec jak)
    {
        if (jak_ == Konec::Sam)
            jak_ = jak;
    }

    // When a run is given up: as soon as its output ends with vzdejPo, and
    // past the limit. (One that writes more than any game is killed where its
    // output is read, and read on to its end.) True when it is given up now.
    bool Vzdat()
    {
        if (!volby_.vzdejPo.empty() && KonciNa(vystup_, volby_.vzdejPo)) {
            Skonci(Konec::Vzdano);
            konec_ = std::chrono::steady_clock::now();
            return true;
        }
        if (Zbyva(konec_) == 0) {
            Skonci(Konec::PoLimitu);
            return true;
        }
        return false;
    }

    // When the input is given: at once, never, or once the game waits in a
    // read of it (natively as /proc tells, under another program once its
    // first output is out). True once it may be written.
    bool Podat()
    {
        if (!podano_ && volby_.podani == Podani::PriCteni)
            podano_ = PodProstrednikem() ? !vystup_.empty() : CekaVeVolani(pid_, Cekani::NaVstup);
        return podano_;
    }

    // When the output is read: at once, or for a late reader once the game
    // waits in a write to it, or has ended (its standard error closes then).
    bool CistVystup()
    {
        if (!ctiVystup_)
            ctiVystup_ = !chybyFd_.Otevreny() || CekaVeVolani(pid_, Cekani::VZapisu);
        return ctiVystup_;
    }

    // How the socket that fails late is made: the input's end is closed once
    // all of it is written, but a socket's only after a byte sent to the
    // test's end from the game's, which the test holds. Never read, it
    // resets the game's end once the game has read the rest.
    void ZavriVstup()
    {
        if (hracuvKonec_.Otevreny() && write(hracuvKonec_.Cislo(), "", 1) != 1)
            chyby_ = "the socket cannot be reset: " + std::string(std::strerror(errno));
        vstupFd_.Zavri();
        hracuvKonec_.Zavri();
    }

    // One wait for the game's streams, and what it brought; false when the
    // wait itself fails.
    bool Kolo()
    {
        const int zbyva = Zbyva(konec_);
        const bool muzePsat = vstupFd_.Otevreny() && Podat();
        const bool ctiVystup = CistVystup();
        // What /proc tells is looked at again soon; every other wait is for a pipe.
        const bool sleduje =
            (vstupFd_.Otevreny() && !podano_ && volby_.podani == Podani::PriCteni) || !ctiVystup;
        pollfd fds[3] = {
            {ctiVystup ? vystupFd_.Cislo() : -1, POLLIN, 0},
            {chybyFd_.Cislo(), POLLIN, 0},
            {muzePsat ? vstupFd_.Cislo() : -1, POLLOUT, 0}};
        if (poll(fds, 3, sleduje ? std::min(zbyva, 2) : zbyva) < 0)
            return errno == EINTR;
        if (fds[0].revents != 0)
            Precti(&vystupFd_, &vystup_, volby_.vystup == Vystup::Utnuta);
        if (fds[1].revents != 0)
            Precti(&chybyFd_, &chyby_, false);
        if (vstupFd_.Otevreny() && fds[2].revents != 0)
            Zapis();
        return true;
    }

    // Reads what odkud has into kam, and closes odkud at its end, or after
    // this first read where utnout is true.
    void Precti(Deskriptor* odkud, std::string* kam, bool utnout)
    {
        char buffer[65536];
        const ssize_t n = read(odkud->Cislo(), buffer, sizeof buffer);
        if (n > 0) {
            kam->append(buffer, static_cast<std::size_t>(n));
            if (kam->size() > NejvicVystupu) {
                Skonci(Konec::MocVystupu);
                kill(pid_, SIGKILL);
            }
            if (utnout)
                odkud->Zavri();
        } else if (n == 0 || errno != EINTR) {
            odkud->Zavri();
        }
    }

    // Writes what the pipe takes of the rest of the input.
    void Zapis()
    {
        const ssize_t n =
            write(vstupFd_.Cislo(), vstup_.data() + zapsano_, vstup_.size() - zapsano_);
        if (n > 0)
            zapsano_ += static_cast<std::size_t>(n);
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            zapsano_ = vstup_.size();  // the game closed its input
        if (zapsano_ == vstup_.size())
            ZavriVstup();
    }

    void ZavriVse()
    {
        for (Deskriptor* fd : {&vstupFd_, &hracuvKonec_, &vystupFd_, &chybyFd_})
            fd->Zavri();
    }

    // Reaps the run and the rest of its group; its status, as waitpid gives it.
    int Ukonci()
    {
        int status = 0;
        bool vcas = true;
        if (jak_ != Konec::Sam) {
            // A run given up on is ended as it stands. With its input closed
            // first, the game could end on its own just as its wrapper is
            // looked at, and the wrapper, busy ending too, be taken for hung.
            vcas = Pockej(pid_, konec_, &status);
            ZavriVse();
        } else {
            ZavriVse();
            vcas = Pockej(pid_, konec_, &status);
        }
        pid_ = -1;
        if (!vcas)
            Skonci(Konec::PoLimitu);
        return status;
    }

    const std::string& vstup_;
    const Volby& volby_;
    pid_t pid_ = -1;
    Deskriptor vstupFd_;      // the test's end of the game's input
    Deskriptor hracuvKonec_;  // the game's end of a socket, for the byte left unread
    Deskriptor vystupFd_;
    Deskriptor chybyFd_;
    std::string vystup_;  // as it came, CR LF not yet folded
    std::string chyby_;
    std::size_t zapsano_ = 0;
    bool podano_;     // the input may be written
    bool ctiVystup_;  // the output is read
    std::chrono::steady_clock::time_point konec_;
    Konec jak_ = Konec::Sam;
};

}  // namespace

void PrintTo(Konec konec, std::ostream* os)
{
    switch (konec) {
    case Konec::Sam:
        *os << "ended by itself";
        break;
    case Konec::PoLimitu:
        *os << "killed past the limit";
        break;
    case Konec::Vzdano:
        *os << "given up at the expected text";
        break;
    case Konec::MocVystupu:
        *os << "killed for too much output";
        break;
    }
}

// True when a run ended as a program that never started under Wine ends.
static bool NeprobehlPodProstrednikem(const Beh& beh)
{
    return beh.konec == Konec::Sam && beh.status == 1 && beh.vystup.empty() && beh.chyby.empty();
}

Beh Spust(const std::string& vstup, const Volby& volby)
{
    // The game may stop reading early; its closed pipe must not kill the test.
    std::signal(SIGPIPE, SIG_IGN);

    std::vector<std::string> prikaz = volby.predpona;
    const std::vector<std::string> program = Program();
    prikaz.insert(prikaz.end(), program.begin(), program.end());
    prikaz.insert(prikaz.end(), volby.argumenty.begin(), volby.argumenty.end());
    Beh beh = Proces(prikaz, vstup, volby).Dobehni();
    // Under load, Wine now and then ends a program that never ran with
    // status 1 and not a byte written. The game itself always writes the
    // board or its reason first, so such a run is Wine's, and is run again;
    // a fault that makes it so every time still fails.
    for (int pokus = 1; pokus < 3 && PodProstrednikem() && NeprobehlPodProstrednikem(beh); ++pokus)
        beh = Proces(prikaz, vstup, volby).Dobehni();
    return beh;
}
