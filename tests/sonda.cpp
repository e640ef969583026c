/*
 * Runs the game under Wine through the console's probe, then reads back what the probe reported.
 * SeSondou puts the probe's path from LOTERIE_PROBE (empty when unset) right after the command's
 * first word. CtiSondu picks the before, after and processes lines out of the run's standard
 * error.
 */
#include "sonda.h"

#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <utility>

namespace {

const char* Sonda()
{
    const char* sonda = std::getenv("LOTERIE_PROBE");
    return sonda != nullptr ? sonda : "";
}

}  // namespace

Nedostatek ChybiSonda()
{
    if (!PodWine())
        return "only the Windows build under Wine is run by the console's probe";
    return ChybiKdyz(
        access(Sonda(), R_OK) != 0,
        "no console's probe at LOTERIE_PROBE ('" + std::string(Sonda()) +
            "'): the windows workflow preset builds it");
}

std::vector<std::string> SeSondou()
{
    std::vector<std::string> prikaz = Program();
    // Program() must hold at least one word for begin() + 1 to stay in range.
    prikaz.insert(prikaz.begin() + 1, Sonda());
    return prikaz;
}

Zjisteni CtiSondu(const std::string& chyby)
{
    Zjisteni zjisteni;
    std::string procesu;
    const std::pair<const char*, std::string*> casti[] = {
        {"before: ", &zjisteni.pred}, {"after: ", &zjisteni.po}, {"processes: ", &procesu}};
    std::istringstream radky(chyby);
    for (std::string radek; std::getline(radky, radek);)
        for (const auto& [zacatek, cast] : casti)
            if (radek.rfind(zacatek, 0) == 0)
                *cast = radek.substr(std::string(zacatek).size());
    if (!procesu.empty())
        zjisteni.procesu = std::atoi(procesu.c_str());
    return zjisteni;
}
