#include "lhuty.h"

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <sstream>

double MeritkoCasu()
{
    static const double meritko = [] {
        const char* text = std::getenv("LOTERIE_TIME_SCALE");
        if (text == nullptr || *text == '\0')
            return 1.0;
        char* konec = nullptr;
        const double hodnota = std::strtod(text, &konec);
        if (*konec != '\0' || !std::isfinite(hodnota) || hodnota <= 0) {
            std::cerr << "LOTERIE_TIME_SCALE is not a positive number: '" << text << "'\n";
            std::exit(2);
        }
        return hodnota;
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
