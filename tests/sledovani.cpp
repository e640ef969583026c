#include "sledovani.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <utility>

namespace {

// The first line of a file under /proc, or "" when it cannot be read.
std::string PrvniRadek(const std::string& cesta)
{
    std::ifstream soubor(cesta);
    std::string radek;
    std::getline(soubor, radek);
    return radek;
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

// True when the process pid sleeps in the system call on the descriptor that
// volani names: asleep between two looks that find it in the call, so
// waiting there, not passing through.
bool Spi(pid_t pid, const std::pair<long, int>& volani)
{
    std::ostringstream hledane;
    hledane << volani.first << " 0x" << std::hex << volani.second;
    return Volani(pid) == hledane.str() && CtiStat(pid).stav == 'S' && Volani(pid) == hledane.str();
}

// The number after nazev at the start of a line of /proc/PID/soubor, or -1
// where the file cannot be read or has no such line.
long Pole(pid_t pid, const char* soubor, const std::string& nazev)
{
    std::ifstream obsah("/proc/" + std::to_string(pid) + "/" + soubor);
    for (std::string radek; std::getline(obsah, radek);)
        if (radek.rfind(nazev, 0) == 0)
            return std::strtol(radek.c_str() + nazev.size(), nullptr, 10);
    return -1;
}

}  // namespace

Stat CtiStat(pid_t pid)
{
    const std::string radek = PrvniRadek("/proc/" + std::to_string(pid) + "/stat");
    // After the command name, which may hold anything: state, parent, group,
    // session.
    const std::size_t zavorka = radek.rfind(')');
    Stat stat;
    if (zavorka == std::string::npos)
        return stat;
    std::istringstream pole(radek.substr(zavorka + 1));
    long rodic = 0;
    if (!(pole >> stat.stav >> rodic >> stat.skupina >> stat.relace))
        stat.stav = '?';
    return stat;
}

Nedostatek ChybiProc()
{
    return ChybiKdyz(
        CtiStat(getpid()).stav == '?' || Spicka(getpid()) < 0,
        "/proc is not mounted here, or does not show this process (a build root needs /proc)");
}

std::vector<pid_t> Ostatni(pid_t vedouci)
{
    std::vector<pid_t> ostatni;
    DIR* procesy = opendir("/proc");
    if (procesy == nullptr)
        return ostatni;
    while (const dirent* polozka = readdir(procesy)) {
        char* konec = nullptr;
        const long pid = std::strtol(polozka->d_name, &konec, 10);
        if (*konec != '\0' || pid <= 0 || pid == vedouci)
            continue;
        const Stat stat = CtiStat(static_cast<pid_t>(pid));
        if (stat.stav != '?' && (stat.skupina == vedouci || stat.relace == vedouci))
            ostatni.push_back(static_cast<pid_t>(pid));
    }
    closedir(procesy);
    return ostatni;
}

pid_t JedinePodrizeny(pid_t pid)
{
    const std::string id = std::to_string(pid);
    std::ifstream seznam("/proc/" + id + "/task/" + id + "/children");
    long prvni = -1;
    long dalsi = -1;
    if (!(seznam >> prvni) || (seznam >> dalsi))
        return -1;
    return static_cast<pid_t>(prvni);
}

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

bool CekaVeVolani(pid_t pid, Cekani cekani)
{
    // On a terminal the game waits for its input in pselect, where a
    // continue can end the wait, and reads it once it has come.
    if (cekani == Cekani::NaVstup)
        return Spi(pid, {SYS_read, STDIN_FILENO}) || Spi(pid, {SYS_pselect6, STDIN_FILENO + 1});
    return Spi(pid, {SYS_write, STDOUT_FILENO}) || Spi(pid, {SYS_writev, STDOUT_FILENO});
}

long Cteni(pid_t pid)
{
    return Pole(pid, "io", "syscr:");
}

long Spicka(pid_t pid)
{
    return Pole(pid, "status", "VmHWM:");
}
