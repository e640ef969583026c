/*
 * Reads the game's output left to right, turning each recognised piece into a mark and stopping at
 * the first text that fits none. At each position the board and the replay question are tried
 * first as fixed text, then a prompt, then a report. The helpers above fold or unfold line ends
 * and shorten text for failure messages.
 */
#include "pribeh.h"

#include <algorithm>
#include <regex>

std::string SlozKonceRadku(const std::string& text)
{
    std::string vysledek;
    vysledek.reserve(text.size());
    // A CR is dropped only when an LF follows it, so a lone or trailing CR stays: "a\r\r\nb"
    // becomes "a\r\nb".
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            vysledek += text[i];
    return vysledek;
}

std::string RozlozKonceRadku(const std::string& text)
{
    std::string vysledek;
    for (char znak : text)
        vysledek += znak == '\n' ? std::string("\r\n") : std::string(1, znak);
    return vysledek;
}

bool KonciNa(const std::string& text, const std::string& konec)
{
    return text.size() >= konec.size() &&
           text.compare(text.size() - konec.size(), konec.size(), konec) == 0;
}

std::string Ukazka(const std::string& text)
{
    const std::size_t delka = 1500;
    // The end of the text is kept, marked with "...": a 2000-byte text gives "..." followed by its
    // bytes from 500 on.
    return text.size() <= delka ? text : "..." + text.substr(text.size() - delka);
}

std::string Cecko(const std::string& text)
{
    const std::size_t nejvic = 400;
    std::string vysledek;
    for (const unsigned char c : text.substr(0, nejvic)) {
        if (c == '\n') {
            vysledek += "\\n";
        } else if (c == '\r') {
            vysledek += "\\r";
        } else if (c >= 0x20 && c < 0x7f && c != '\\' && c != '"') {
            vysledek += static_cast<char>(c);
        } else {
            const char* cifry = "0123456789abcdef";
            vysledek += "\\x";
            // High four bits, then low: the byte 4 becomes \x04.
            vysledek += cifry[c >> 4];
            vysledek += cifry[c & 15];
        }
    }
    return text.size() > nejvic ? vysledek + "..." : vysledek;
}

namespace {

bool JeVyber(const std::array<int, 3>& cisla)
{
    for (int c : cisla)
        if (c < 1 || c > 12)
            return false;
    return cisla[0] != cisla[1] && cisla[0] != cisla[2] && cisla[1] != cisla[2];
}

}  // namespace

std::string Pribeh(const std::string& vystup, std::vector<Zprava>* zpravy)
{
    // Seven groups in order: the count, the player's three numbers, then the computer's three.
    // Built once, on the first call.
    static const std::regex zprava(Vyraz(ZPRAVA, std::vector<std::string>(7, "([0-9]+)")));
    static const std::regex vyzva(Vyraz(VYZVA, {"([123])"}));
    const std::string deska = DESKA;
    const std::string otazka = OTAZKA;

    std::string pribeh;
    auto pridej = [&pribeh](const std::string& slovo) {
        if (!pribeh.empty())
            pribeh += ' ';
        pribeh += slovo;
    };
    auto zacina = [&vystup](std::size_t kde, const std::string& text) {
        return vystup.compare(kde, text.size(), text) == 0;
    };

    std::size_t kde = 0;
    while (kde < vystup.size()) {
        // Endless output still gives a story of bounded size.
        if (pribeh.size() > 100000) {
            pridej("...");
            break;
        }
        std::smatch m;
        const auto zbytek = vystup.begin() + static_cast<std::ptrdiff_t>(kde);
        // Makes each pattern match only at kde itself.
        const auto flags = std::regex_constants::match_continuous;
        if (zacina(kde, deska)) {
            pridej("B");
            kde += deska.size();
        } else if (zacina(kde, otazka)) {
            pridej("Q");
            kde += otazka.size();
        } else if (std::regex_search(zbytek, vystup.end(), m, vyzva, flags)) {
            pridej(m.str(1));
            kde += static_cast<std::size_t>(m.length());
        } else if (std::regex_search(zbytek, vystup.end(), m, zprava, flags)) {
            Zprava z;
            z.pocet = std::stoi(m.str(1));
            for (int i = 0; i < 3; ++i) {
                z.hrac[i] = std::stoi(m.str(2 + i));
                z.pocitac[i] = std::stoi(m.str(5 + i));
            }
            // Counts the player's numbers that the computer also has: 5,7,12 against 7,1,12 gives
            // 2, which must equal the reported count.
            const auto spolecna = std::count_if(z.hrac.begin(), z.hrac.end(), [&z](int c) {
                return std::find(z.pocitac.begin(), z.pocitac.end(), c) != z.pocitac.end();
            });
            if (!JeVyber(z.hrac) || !JeVyber(z.pocitac) || spolecna != z.pocet) {
                // An inconsistent report ends the story and is not added to zpravy.
                pridej("?" + m.str());
                break;
            }
            if (zpravy != nullptr)
                zpravy->push_back(z);
            pridej("R" + m.str(2) + "," + m.str(3) + "," + m.str(4));
            kde += static_cast<std::size_t>(m.length());
        } else if (kde + 1 == vystup.size() && vystup[kde] == '\n') {
            pridej("LF");
            ++kde;
        } else {
            pridej("?" + vystup.substr(kde, 80));
            break;
        }
    }
    return pribeh;
}
