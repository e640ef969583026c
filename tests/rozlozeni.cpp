#include "rozlozeni.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <utility>

namespace {

// A random number's values 0, 1, 2, ... and their probabilities.
using Rozdeleni = std::vector<double>;

double Stredni(const Rozdeleni& p)
{
    double stredni = 0;
    for (std::size_t v = 0; v < p.size(); ++v)
        stredni += static_cast<double>(v) * p[v];
    return stredni;
}

// Which side of a bound a sum is looked for on.
enum class Smer { Dolu = -1, Nahoru = 1 };

// Chernoff's bound on the chance that the sum of m independent numbers of
// rozdeleni reaches a (at or above it Nahoru, at or below it Dolu):
// min over t of exp(m log E[e^(tX)] - t a), a convex function of t.
double Chernoff(const Rozdeleni& rozdeleni, int m, Smer smer, double a)
{
    auto exponent = [&](double t) {
        double mgf = 0;
        for (std::size_t v = 0; v < rozdeleni.size(); ++v)
            mgf += rozdeleni[v] * std::exp(t * static_cast<double>(v));
        return m * std::log(mgf) - t * a;
    };
    double od = 0;
    double po = 30.0 * static_cast<int>(smer);
    if (od > po)
        std::swap(od, po);
    for (int krok = 0; krok < 200; ++krok) {
        const double a1 = od + (po - od) / 3;
        const double a2 = po - (po - od) / 3;
        if (exponent(a1) < exponent(a2))
            po = a2;
        else
            od = a1;
    }
    return std::min(1.0, std::exp(exponent((od + po) / 2)));
}

// The bounds (dolni, horni) that the sum of m independent numbers of
// rozdeleni reaches, each with a chance of at most sance: a sum at or below
// dolni, or at or above horni, is suspect. Beyond the sum's range where no
// such bound exists.
std::pair<int, int> Meze(const Rozdeleni& rozdeleni, int m, double sance)
{
    const int nejvic = m * static_cast<int>(rozdeleni.size() - 1);
    const double stredni = m * Stredni(rozdeleni);
    int horni = static_cast<int>(std::ceil(stredni));
    while (horni <= nejvic && Chernoff(rozdeleni, m, Smer::Nahoru, horni) > sance)
        ++horni;
    int dolni = static_cast<int>(std::floor(stredni));
    while (dolni >= 0 && Chernoff(rozdeleni, m, Smer::Dolu, dolni) > sance)
        --dolni;
    return {dolni, horni};
}

// One check: the sum suma of m numbers of rozdeleni, within its bounds for
// sance a side; what is wrong, or "".
std::string
Zkontroluj(const std::string& co, int suma, const Rozdeleni& rozdeleni, int m, double sance)
{
    const auto [dolni, horni] = Meze(rozdeleni, m, sance);
    if (suma > dolni && suma < horni)
        return "";
    std::ostringstream zprava;
    zprava << co << ": " << suma << ", where a fair draw stays between " << dolni << " and "
           << horni << " (both excluded) but once in " << 1 / FALESNE_SELHANI << " runs\n";
    return zprava.str();
}

// What makes a draw no draw at all: a number outside 1 to 12, or one twice.
std::string Vadny(const std::vector<std::array<int, 3>>& losy)
{
    for (const auto& los : losy) {
        for (int c : los)
            if (c < 1 || c > 12)
                return "a draw holds " + std::to_string(c) + ", not a number from 1 to 12";
        if (los[0] == los[1] || los[0] == los[2] || los[1] == los[2])
            return "a draw holds a number twice";
    }
    return "";
}

// A number is in a fair draw a quarter of the time, whatever the others.
std::string Cisla(const std::vector<std::array<int, 3>>& losy, double sance)
{
    const int n = static_cast<int>(losy.size());
    const Rozdeleni ctvrtina = {0.75, 0.25};
    std::string vysledek;
    for (int c = 1; c <= 12; ++c) {
        int kolikrat = 0;
        for (const auto& los : losy)
            kolikrat += static_cast<int>(std::count(los.begin(), los.end(), c));
        vysledek += Zkontroluj(
            "draws of " + std::to_string(c) + " in " + std::to_string(n),
            kolikrat,
            ctvrtina,
            n,
            sance / 12 / 2);
    }
    return vysledek;
}

// Each of the 220 sets of three is drawn as often as the others, so no
// numbers come together more often, such as neighbours.
std::string Sady(const std::vector<std::array<int, 3>>& losy, double sance)
{
    const int n = static_cast<int>(losy.size());
    int sady[13][13][13] = {};
    for (auto los : losy) {
        std::sort(los.begin(), los.end());
        ++sady[los[0]][los[1]][los[2]];
    }
    const Rozdeleni sada = {219.0 / 220, 1.0 / 220};
    std::string vysledek;
    for (int a = 1; a <= 12; ++a)
        for (int b = a + 1; b <= 12; ++b)
            for (int c = b + 1; c <= 12; ++c)
                vysledek += Zkontroluj(
                    "draws of the set " + std::to_string(a) + " " + std::to_string(b) + " " +
                        std::to_string(c) + " in " + std::to_string(n),
                    sady[a][b][c],
                    sada,
                    n,
                    sance / 220 / 2);
    return vysledek;
}

// The three come in the order drawn: each of their six orders (smallest
// first, ...) a sixth of the time.
std::string Poradi(const std::vector<std::array<int, 3>>& losy, double sance)
{
    const int n = static_cast<int>(losy.size());
    int poradi[6] = {};
    for (const auto& los : losy) {
        const int prvni = (los[0] > los[1]) + (los[0] > los[2]);  // los[0]'s rank
        ++poradi[2 * prvni + (los[1] > los[2])];
    }
    const Rozdeleni sestina = {5.0 / 6, 1.0 / 6};
    std::string vysledek;
    for (int k = 0; k < 6; ++k)
        vysledek += Zkontroluj(
            "draws in order " + std::to_string(k) + " of 6 in " + std::to_string(n),
            poradi[k],
            sestina,
            n,
            sance / 6 / 2);
    return vysledek;
}

// Two independent draws share 0 to 3 numbers with these chances (out of
// 220 sets of three). Neighbouring pairs overlap in a draw, so the pairs
// that start at an even draw are summed apart from the others: within
// each sum the pairs are independent.
std::string Nezavislost(const std::vector<std::array<int, 3>>& losy, double sance)
{
    const std::size_t n = losy.size();
    const Rozdeleni sdilene = {84.0 / 220, 108.0 / 220, 27.0 / 220, 1.0 / 220};
    std::string vysledek;
    for (std::size_t prvni = 0; prvni < 2; ++prvni) {
        int suma = 0;
        int dvojic = 0;
        for (std::size_t i = prvni; i + 1 < n; i += 2) {
            for (int c : losy[i + 1])
                suma += static_cast<int>(std::count(losy[i].begin(), losy[i].end(), c));
            ++dvojic;
        }
        vysledek += Zkontroluj(
            "numbers shared with the draw before, over " + std::to_string(dvojic) + " draws " +
                (prvni == 0 ? "2, 4, 6, ..." : "3, 5, 7, ..."),
            suma,
            sdilene,
            dvojic,
            sance / 2 / 2);
    }
    return vysledek;
}

}  // namespace

std::string Nefer(const std::vector<std::array<int, 3>>& losy)
{
    std::string vadny = Vadny(losy);
    if (!vadny.empty())
        return vadny;
    // A quarter of the chance of a false failure for each kind of check: the
    // numbers' counts, the sets', the orders', and the draws' independence;
    // each split evenly between its checks and their two sides.
    const double sance = FALESNE_SELHANI / 4;
    return Cisla(losy, sance) + Sady(losy, sance) + Poradi(losy, sance) + Nezavislost(losy, sance);
}
