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
    for (std::string& slovo : slova)
        argv.push_back(slovo.data());
    argv.push_back(nullptr);
    if (!slova.empty())
        execvp(argv[0], argv.data());
    _exit(127);
}

void OtevriJako(const char* cesta, int priznaky, int fd)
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
    std::string cislo, argument;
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

bool CekaVeVolani(pid_t pid, long volani, int fd)
{
    std::ostringstream hledane;
    hledane << volani << " 0x" << std::hex << fd;
    // Asleep between two looks that find it in the call: waiting there, not
    // passing through.
    return Volani(pid) == hledane.str() && CtiStat(std::to_string(pid)).stav == 'S' &&
           Volani(pid) == hledane.str();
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
    if (volby.vystup == Vystup::Plny)
        OtevriJako("/dev/full", O_WRONLY, STDOUT_FILENO);
    else if (volby.vystup == Vystup::Zavreny)
        close(STDOUT_FILENO);
    if (volby.zdroj == Zdroj::Adresar)
        OtevriJako("/", O_RDONLY | O_DIRECTORY, STDIN_FILENO);
    else if (volby.zdroj == Zdroj::JenZapis)
        OtevriJako("/dev/null", O_WRONLY, STDIN_FILENO);
    for (const auto& [fd, neblokujici] :
         {std::pair{STDIN_FILENO, volby.neblokujiciVstup},
          std::pair{STDOUT_FILENO, volby.neblokujiciVystup}}) {
        if (neblokujici && fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK) != 0)
            _exit(127);
    }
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
            if (CekaVeVolani(pid, SYS_read, 0)) {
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

}  // namespace

const Nedostatek& ChybiPohledDoProc()
{
    static const Nedostatek duvod = ZkusCekani();
    return duvod;
}

Nedostatek ChybiCekaniNaVstup()
{
    return PodProstrednikem() ? std::nullopt : ChybiPohledDoProc();
}

Nedostatek ChybiVolani()
{
    return PodProstrednikem() ? "where Wine's process waits is not visible from outside"
                              : ChybiPohledDoProc();
}

Beh Spust(const std::string& vstup, const Volby& volby)
{
    // The game may stop reading early; its closed pipe must not kill the test.
    std::signal(SIGPIPE, SIG_IGN);

    std::vector<std::string> prikaz = volby.predpona;
    for (const std::string& slovo : Program())
        prikaz.push_back(slovo);
    prikaz.insert(prikaz.end(), volby.argumenty.begin(), volby.argumenty.end());

    Beh beh;
    int dovnitr[2] = {-1, -1}, ven[2] = {-1, -1}, chyby[2] = {-1, -1};
    auto zavri = [](int& fd) {
        if (fd >= 0)
            close(fd);
        fd = -1;
    };
    const bool soket = volby.zdroj == Zdroj::Utrzeny;
    if ((soket ? socketpair(AF_UNIX, SOCK_STREAM, 0, dovnitr) : pipe(dovnitr)) != 0 ||
        pipe(ven) != 0 || pipe(chyby) != 0) {
        for (int* fd : {&dovnitr[0], &dovnitr[1], &ven[0], &ven[1], &chyby[0], &chyby[1]})
            zavri(*fd);
        return beh;
    }

    const pid_t pid = Rozjed(
        prikaz,
        volby,
        {dovnitr[0], ven[1], chyby[1]},
        {dovnitr[0], dovnitr[1], ven[0], ven[1], chyby[0], chyby[1]});
    beh.pid = pid;
    // The game's end of the socket, for the byte that is left unread there.
    int hrace = soket ? dup(dovnitr[0]) : -1;
    zavri(dovnitr[0]);
    zavri(ven[1]);
    zavri(chyby[1]);
    if (pid < 0) {
        for (int* fd : {&dovnitr[1], &ven[0], &chyby[0]})
            zavri(*fd);
        return beh;
    }
    if (!ZTestu(volby.zdroj))
        zavri(dovnitr[1]);
    fcntl(dovnitr[1], F_SETFL, O_NONBLOCK);

    std::string surovy;
    std::size_t zapsano = 0;
    bool podano = volby.podani == Podani::Hned;  // the input may be written
    bool ctiVystup = volby.vystup != Vystup::Pozde;
    auto konec = std::chrono::steady_clock::now() + volby.limit;
    while (ven[0] >= 0 || chyby[0] >= 0) {
        if (!volby.vzdejPo.empty() && KonciNa(surovy, volby.vzdejPo)) {
            beh.vyprselo = true;
            konec = std::chrono::steady_clock::now();
            break;
        }
        const int zbyva = Zbyva(konec);
        if (zbyva == 0) {
            beh.vyprselo = true;
            break;
        }
        if (!podano && volby.podani == Podani::PriCteni)
            podano = PodProstrednikem() ? !surovy.empty() : CekaVeVolani(pid, SYS_read, 0);
        const bool muzePsat = dovnitr[1] >= 0 && podano;
        // Once it ends, its stderr closes: then nothing more is held back.
        if (!ctiVystup)
            ctiVystup =
                chyby[0] < 0 || CekaVeVolani(pid, SYS_write, 1) || CekaVeVolani(pid, SYS_writev, 1);
        // What /proc tells is looked at again soon; every other wait is for a pipe.
        const bool sleduje =
            (dovnitr[1] >= 0 && !podano && volby.podani == Podani::PriCteni) || !ctiVystup;
        pollfd fds[3] = {
            {ctiVystup ? ven[0] : -1, POLLIN, 0},
            {chyby[0], POLLIN, 0},
            {muzePsat ? dovnitr[1] : -1, POLLOUT, 0}};
        if (poll(fds, 3, sleduje ? std::min(zbyva, 2) : zbyva) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        char buffer[65536];
        for (int k = 0; k < 2; ++k) {
            if (fds[k].revents == 0)
                continue;
            const ssize_t n = read(fds[k].fd, buffer, sizeof buffer);
            if (n > 0) {
                std::string& kam = k == 0 ? surovy : beh.chyby;
                kam.append(buffer, static_cast<std::size_t>(n));
                if (kam.size() > NejvicVystupu) {
                    beh.vyprselo = true;
                    kill(pid, SIGKILL);
                }
                if (k == 0 && volby.vystup == Vystup::Utnuta)
                    zavri(ven[0]);
            } else if (n == 0 || errno != EINTR) {
                zavri(k == 0 ? ven[0] : chyby[0]);
            }
        }
        if (dovnitr[1] >= 0 && fds[2].revents != 0) {
            const ssize_t n = write(dovnitr[1], vstup.data() + zapsano, vstup.size() - zapsano);
            if (n > 0)
                zapsano += static_cast<std::size_t>(n);
            if (n < 0 && errno != EAGAIN && errno != EINTR)
                zapsano = vstup.size();  // the game closed its input
            if (zapsano == vstup.size()) {
                // A byte sent to this end and never read: closed so, it
                // resets the game's end once the game has read the rest.
                if (hrace >= 0 && write(hrace, "", 1) != 1)
                    beh.chyby = "the socket cannot be reset: " + std::string(std::strerror(errno));
                zavri(dovnitr[1]);
                zavri(hrace);
            }
        }
    }
    auto zavriVse = [&] {
        for (int* fd : {&dovnitr[1], &hrace, &ven[0], &chyby[0]})
            zavri(*fd);
    };
    int status = 0;
    bool vcas = true;
    if (beh.vyprselo) {
        // A run given up on is ended as it stands. With its input closed
        // first, the game could end on its own just as its wrapper is
        // looked at, and the wrapper, busy ending too, be taken for hung.
        vcas = Pockej(pid, konec, &status);
        zavriVse();
    } else {
        zavriVse();
        vcas = Pockej(pid, konec, &status);
    }
    if (!vcas)
        beh.vyprselo = true;
    beh.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    beh.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    beh.vystup = SlozKonceRadku(surovy);
    beh.chyby = SlozKonceRadku(beh.chyby);
    return beh;
}
