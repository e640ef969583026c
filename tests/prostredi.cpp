/*
 * Reads the test setup from environment variables on every call: which command to run, whether it
 * runs under Wine, whether skips are refused, and where temporary files go. An empty value counts
 * as unset.
 */
#include "prostredi.h"

#include <cstdlib>
#include <cstring>
#include <sstream>

namespace {

// True when the variable is set to something other than "" and "0".
bool Zapnuto(const char* promenna)
{
    const char* hodnota = std::getenv(promenna);
    return hodnota != nullptr && *hodnota != '\0' && std::strcmp(hodnota, "0") != 0;
}

}  // namespace

bool JinyProgram()
{
    const char* promenna = std::getenv("LOTERIE_PROGRAM");
    return promenna != nullptr && *promenna != '\0';
}

std::vector<std::string> Program()
{
    std::vector<std::string> prikaz;
    // Splits at any whitespace, with no quoting, so a path that holds a space becomes two words.
    std::istringstream slova(JinyProgram() ? std::getenv("LOTERIE_PROGRAM") : LOTERIE_CESTA);
    for (std::string slovo; slova >> slovo;)
        prikaz.push_back(slovo);
    return prikaz;
}

bool PodWine()
{
    return Zapnuto("LOTERIE_WINE");
}

bool BezPreskoceni()
{
    return Zapnuto("LOTERIE_NO_SKIP");
}

Nedostatek ChybiKdyz(bool chybi, const std::string& duvod)
{
    return chybi ? Nedostatek(duvod) : std::nullopt;
}

Nedostatek ChybiPodWine(const char* duvod)
{
    return ChybiKdyz(PodWine(), duvod);
}

std::string DocasnySoubor(const std::string& jmeno)
{
    const char* adresar = std::getenv("TMPDIR");
    // mkstemp replaces the six X's. For example, TMPDIR=/var/tmp and jmeno "vstup" give
    // /var/tmp/vstup-XXXXXX.
    return std::string(adresar != nullptr && *adresar != '\0' ? adresar : "/tmp") + "/" + jmeno +
           "-XXXXXX";
}
