// The documents a player reads beside the manual pages, README.md and the
// .zip's README.txt: the game's screen they show, and the texts of the
// game they quote, are what the game prints (tests/texty.h).

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "pripady.h"
#include "texty.h"

inline namespace {

// The file of the source tree at cesta, whole; "" where it cannot be read.
std::string Soubor(const std::string& cesta)
{
    std::ifstream soubor(LOTERIE_ZDROJ "/" + cesta, std::ios::binary);
    return {std::istreambuf_iterator<char>(soubor), std::istreambuf_iterator<char>()};
}

// The text's lines, each with its trailing blanks cut off, as a terminal
// shows them.
std::vector<std::string> Radky(const std::string& text)
{
    std::vector<std::string> radky;
    std::istringstream proud(text);
    for (std::string radek; std::getline(proud, radek);) {
        radek.erase(radek.find_last_not_of(" \r") + 1);
        radky.push_back(radek);
    }
    return radky;
}

// The first block of a Markdown text indented by four spaces, the indent
// taken off, down to its last line that holds text: README's sample screen.
std::vector<std::string> PrvniUkazka(const std::string& text)
{
    std::vector<std::string> ukazka;
    for (const std::string& radek : Radky(text)) {
        const bool odsazeny = radek.rfind("    ", 0) == 0;
        if (odsazeny)
            ukazka.push_back(radek.substr(4));
        else if (radek.empty() && !ukazka.empty())
            ukazka.emplace_back();
        else if (!ukazka.empty())
            break;
    }
    while (!ukazka.empty() && ukazka.back().empty())
        ukazka.pop_back();
    return ukazka;
}

// The lines joined, one line feed after each but the last.
std::string Spojene(const std::vector<std::string>& radky)
{
    std::string text;
    for (const std::string& radek : radky)
        text += (text.empty() ? "" : "\n") + radek;
    return text;
}

// The numbers on the line of radky that begins with zacatek.
std::vector<int> Cisla(const std::vector<std::string>& radky, const std::string& zacatek)
{
    std::vector<int> cisla;
    for (const std::string& radek : radky)
        if (radek.rfind(zacatek, 0) == 0) {
            std::istringstream slova(radek.substr(zacatek.size()));
            for (int cislo = 0; slova >> cislo;)
                cisla.push_back(cislo);
        }
    return cisla;
}

// README's sample screen is a game's screen as a terminal shows it: the
// board, the three answers typed at their prompts, a report that tells the
// count right for the two picks, and the question.
TEST(Dokumenty, TheReadmesSampleScreenIsAGameAsTheGameShowsIt)
{
    const std::vector<std::string> ukazka = PrvniUkazka(Soubor("README.md"));
    ASSERT_FALSE(ukazka.empty()) << "README.md shows no screen in an indented block";
    const std::vector<std::string> zprava = Radky(ZPRAVA);
    const std::string hra = Spojene(Radky(
        DESKA + Vyzva(1) + "5\n" + Vyzva(2) + "7\n" + Vyzva(3) + "12\n" + ZpravaPo("5 7 12") +
        OTAZKA));
    ASSERT_TRUE(std::regex_match(Spojene(ukazka), std::regex(Vyraz(hra))))
        << "README.md's sample screen, between the rows:\n"
        << Spojene(ukazka) << "\nis not a game's screen, whose rows are (# a number):\n"
        << hra;

    // The report's lines, their numbers cut off: "Pocet uhodnutych cisel: ".
    std::array<std::string, 3> zacatky;
    std::transform(
        zprava.begin() + 1, zprava.begin() + 4, zacatky.begin(), [](const std::string& r) {
            return r.substr(0, r.find('#'));
        });
    const std::vector<int> pocet = Cisla(ukazka, zacatky[0]);
    const std::vector<int> hrac = Cisla(ukazka, zacatky[1]);
    std::vector<int> pocitac = Cisla(ukazka, zacatky[2]);
    ASSERT_EQ(pocitac.size(), 3U);
    const auto spolecnych = std::count_if(hrac.begin(), hrac.end(), [&](int cislo) {
        return std::find(pocitac.begin(), pocitac.end(), cislo) != pocitac.end();
    });
    EXPECT_EQ(pocet, std::vector<int>{static_cast<int>(spolecnych)})
        << "README.md's sample counts wrong for the picks it shows";
    std::sort(pocitac.begin(), pocitac.end());
    EXPECT_TRUE(
        std::adjacent_find(pocitac.begin(), pocitac.end()) == pocitac.end() &&
        pocitac.front() >= 1 && pocitac.back() <= 12)
        << "README.md's sample shows a computer's pick the game never draws";
}

// A document that quotes the game's texts: its name for the test, and its
// path in the source tree.
struct Dokument {
    const char* nazev;
    const char* cesta;
};

class DokumentTest : public ::testing::TestWithParam<Dokument> {};

// The quotes of a text: what stands between two double quotes, a line end
// in it read as the space that it stands for.
std::vector<std::string> Citaty(std::string text)
{
    std::replace(text.begin(), text.end(), '\n', ' ');
    std::vector<std::string> citaty;
    const std::regex citat("\"([^\"]*)\"");
    for (auto nalez = std::sregex_iterator(text.begin(), text.end(), citat);
         nalez != std::sregex_iterator();
         ++nalez)
        citaty.push_back((*nalez)[1]);
    return citaty;
}

// The quote with each run of digits as the # of the game's texts.
std::string SeZnackami(const std::string& citat)
{
    return std::regex_replace(citat, std::regex("[0-9]+"), "#");
}

// Every quote that begins as a line of the game's prompt, question or
// report begins is the start of that line, as the game prints it; and the
// document quotes the first prompt and the question, as a player meets them.
TEST_P(DokumentTest, QuotesTheGamesTextsAsItPrintsThem)
{
    const std::string text = Soubor(GetParam().cesta);
    ASSERT_FALSE(text.empty()) << GetParam().cesta << " cannot be read";
    std::vector<std::string> radky = {VYZVA, OTAZKA};
    for (const std::string& radek : Radky(ZPRAVA))
        if (!radek.empty())
            radky.push_back(radek);
    int prompt = 0;
    int otazka = 0;
    for (const std::string& citat : Citaty(text))
        for (const std::string& radek : radky) {
            const std::string slovo = radek.substr(0, radek.find(' '));
            if (citat.rfind(slovo + " ", 0) != 0)
                continue;
            EXPECT_TRUE(radek.rfind(SeZnackami(citat), 0) == 0)
                << GetParam().cesta << " quotes \"" << citat
                << "\", which the game never prints: it prints \"" << radek << "\" (# a number)";
            prompt += static_cast<int>(radek == VYZVA);
            otazka += static_cast<int>(radek == OTAZKA);
        }
    EXPECT_GT(prompt, 0) << GetParam().cesta << " quotes no prompt \"" << VYZVA << "\"";
    EXPECT_GT(otazka, 0) << GetParam().cesta << " quotes no question \"" << OTAZKA << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Documents, DokumentTest,
    ::testing::Values(
        Dokument{"readme", "README.md"}, Dokument{"zip_readme", "packaging/README.txt.in"}),
    PodleNazvu());

}  // namespace
