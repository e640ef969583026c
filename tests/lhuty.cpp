#include "lhuty.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

double MeritkoCasu()
{
    // Digits with a decimal point or without, as CTest reads the same
    // variable for its own limits, and at least a thousandth.
    static const double meritko = [] {
        const char* text = std::getenv("LOTERIE_TIME_SCALE");
        if (text == nullptr || *text == '\0')
            return 1.0;
        const std::string hodnota = text;
        const bool cislo = hodnota.find_first_not_of("0123456789.") == std::string::npos &&
                           std::count(hodnota.begin(), hodnota.end(), '.') <= 1 && hodnota != ".";
        const double vysledek = cislo ? std::strtod(text, nullptr) : 0;
        if (vysledek < 0.001) {
            std::cerr << "LOTERIE_TIME_SCALE is not a number of at least 0.001: '" << text << "'\n";
            std::exit(2);
        }
        return vysledek;
    }();
    return meritko;
}

std::chrono::milliseconds Delka(const Lhuta& lhuta)
{
    const double ms = std::ceil(static_cast<double>(lhuta.zaklad.count()) * MeritkoCasu());
    return std::chrono::milliseconds(static_cast<std::chrono::milliseconds::rep>(ms));
}

std::chrono::steady_clock::time_point Termin(const Lhuta& lhuta)
{
    return std::chrono::steady_clock::now() + Delka(lhuta);
}

std::string Popis(const Lhuta& lhuta)
{
    std::ostringstream text;
    text << lhuta.nazev << ", " << static_cast<double>(Delka(lhuta).count()) / 1000 << " s";
    if (MeritkoCasu() != 1)
        text << " (LOTERIE_TIME_SCALE " << MeritkoCasu() << ")";
    return text.str();
}

namespace {

// What the child says where it hangs: made before the alarm, as its handler
// may only write it.
std::string ZpravaSmrti;

}  // namespace

void HlidejSmrt()
{
    ZpravaSmrti = Popis(LimitSmrti) + ", passed: the statement hangs\n";
    std::signal(SIGALRM, [](int) {
        // Where even this write fails, the status alone tells.
        const ssize_t napsano = write(STDERR_FILENO, ZpravaSmrti.data(), ZpravaSmrti.size());
        static_cast<void>(napsano);
        _exit(124);
    });
    const auto sekundy = std::chrono::ceil<std::chrono::seconds>(Delka(LimitSmrti));
    alarm(static_cast<unsigned>(sekundy.count()));
}
