/*
 * Builds the tests' expected strings from the game's texts. One scanner replaces each # with the
 * next given string, or with a fixed filler once those run out. It either copies the other
 * characters or escapes the ones that are special in a regular expression.
 */
#include "texty.h"

#include <sstream>

namespace {

// text with each # the next of cisla, or jinak once they have run out, and
// everything else as uprav makes it.
template <typename Uprava>
std::string Nahrad(
    const std::string& text, const std::vector<std::string>& cisla, const std::string& jinak,
    Uprava uprav)
{
    std::string vysledek;
    std::size_t dalsi = 0;
    for (const char znak : text) {
        if (znak != '#')
            vysledek += uprav(znak);
        else if (dalsi < cisla.size())
            vysledek += cisla[dalsi++];
        else
            vysledek += jinak;
    }
    return vysledek;
}

}  // namespace

std::string Vypln(const std::string& text, const std::vector<std::string>& cisla)
{
    return Nahrad(text, cisla, "#", [](char znak) { return std::string(1, znak); });
}

std::string Vyzva(int k)
{
    return Vypln(VYZVA, {std::to_string(k)});
}

std::string ZpravaPo(const std::string& hrac)
{
    // The leading # fills the report's first #, the count, with # again. So "5 7 12" gives {"#",
    // "5", "7", "12"}, and the computer's three numbers are left as # by Vypln's filler.
    std::vector<std::string> cisla = {"#"};
    std::istringstream slova(hrac);
    for (std::string cislo; slova >> cislo;)
        cisla.push_back(cislo);
    return Vypln(ZPRAVA, cisla);
}

std::string Vyraz(const std::string& text, const std::vector<std::string>& cisla)
{
    return Nahrad(text, cisla, "[0-9]+", [](char znak) {
        const std::string zvlastni = "\\^$.|?*+()[]{}";
        return zvlastni.find(znak) != std::string::npos ? std::string("\\") + znak
                                                        : std::string(1, znak);
    });
}
