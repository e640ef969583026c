/*
 * Runs a program under strace into a temporary file and reads back what it wrote. The constructor
 * creates the file, the destructor removes it, Predpona builds the strace prefix aimed at it, and
 * ZapisyDo parses it after the run.
 */
#include "stopa.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>

Nedostatek ChybiStrace()
{
    if (PodWine())
        return "strace would count Wine's own writes";
    return ChybiKdyz(
        std::system("strace -qq -o /dev/null true >/dev/null 2>&1") != 0,
        "strace is not installed, or cannot trace here (Debian: strace; a build root must "
        "allow ptrace)");
}

Stopa::Stopa() : cesta_(DocasnySoubor("loterie-stopa"))
{
    // mkstemp fills in the path's template in place; where it fails the path is cleared, so
    // nothing is removed later.
    const int soubor = mkstemp(cesta_.data());
    if (soubor < 0)
        cesta_.clear();
    else
        close(soubor);
}

Stopa::~Stopa()
{
    if (!cesta_.empty())
        std::remove(cesta_.c_str());
}

std::vector<std::string> Stopa::Predpona(const std::string& trace) const
{
    std::vector<std::string> prikaz;
#ifdef LOTERIE_SANITIZE
    const char* asan = std::getenv("ASAN_OPTIONS");
    prikaz = {
        "env", "ASAN_OPTIONS=" + std::string(asan != nullptr ? asan : "") + ":detect_leaks=0"};
#endif
    const std::vector<std::string> strace = {
        "strace", "-qq", "-s", "256", "-e", trace, "-e", "signal=none", "-o", cesta_};
    prikaz.insert(prikaz.end(), strace.begin(), strace.end());
    return prikaz;
}

std::vector<std::string> Stopa::ZapisyDo(int fd) const
{
    std::ifstream soubor(cesta_);
    std::vector<std::string> zapisy;
    // For fd 1, `write(1, "ab", 2) = 2` gives `"ab", 2`.
    const std::regex zapis("^writev?\\(" + std::to_string(fd) + ", (.*)\\) += [-0-9]+.*$");
    std::smatch m;
    for (std::string radek; std::getline(soubor, radek);)
        if (std::regex_match(radek, m, zapis))
            zapisy.push_back(m.str(1));
    return zapisy;
}
