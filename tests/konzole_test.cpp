// The console routines: board, pick display, input recovery, clearing.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <sstream>
#include <streambuf>
#include <string>

#include "konzole.h"

namespace {

// Points standard input and output at strings for one test.
class Konzole : public ::testing::Test {
protected:
    void SetUp() override
    {
        puvodniVstup_ = std::cin.rdbuf(vstup_.rdbuf());
        puvodniVystup_ = std::cout.rdbuf(vystup_.rdbuf());
    }
    void TearDown() override
    {
        std::cin.rdbuf(puvodniVstup_);
        std::cout.rdbuf(puvodniVystup_);
        std::cin.clear();
    }
    void Vstup(const std::string& text) { vstup_.str(text); }
    std::string Vystup() const { return vystup_.str(); }
    // What the next read would see: the rest of standard input.
    std::string Zbytek() { return {std::istreambuf_iterator<char>(vstup_), {}}; }

private:
    std::istringstream vstup_;
    std::ostringstream vystup_;
    std::streambuf* puvodniVstup_ = nullptr;
    std::streambuf* puvodniVystup_ = nullptr;
};

TEST_F(Konzole, InitPoleFillsTheBoardRowByRow)
{
    int pole[4][3] = {};
    InitPole(pole, 4);
    const int ocekavane[4][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(pole[i][j], ocekavane[i][j]) << "row " << i << " column " << j;
}

TEST_F(Konzole, InitPoleStaysInsideItsRows)
{
    int pole[6][3] = {};
    InitPole(pole, 2);
    EXPECT_EQ(pole[1][2], 6);
    EXPECT_EQ(pole[2][0], 0);
}

TEST_F(Konzole, BoardPrintsRightAlignedCellsAndEmptyLines)
{
    int pole[4][3];
    InitPole(pole, 4);
    VypisPole(pole, 4);
    EXPECT_EQ(
        Vystup(),
        " 1    2    3   \n"
        "\n"
        " 4    5    6   \n"
        "\n"
        " 7    8    9   \n"
        "\n"
        "10   11   12   \n"
        "\n"
        "\n");
}

TEST_F(Konzole, PickPrintsEachNumberFollowedByASpace)
{
    int pole[3] = {5, 7, 12};
    VypisPole(pole, 4);
    EXPECT_EQ(Vystup(), "5 7 12 ");
}

// What a read leaves behind, and what SmazVstup makes of it.
enum class Cteni { Cislo, Znak };
// Either way a failed read is cleared. Dalsi: the next read goes on with the
// next line. Konec: input has ended, and the next read finds the end at once.
enum class Stav { Dalsi, Konec };

struct Pripad {
    const char* nazev;
    std::string vstup;
    Cteni cteni;
    bool chyba;          // SmazVstup's result: the read failed
    Stav stav;           // the stream afterwards
    std::string zbytek;  // what the next read starts on
};

void PrintTo(const Pripad& p, std::ostream* os)
{
    *os << p.nazev;
}

class SmazVstupTest : public Konzole, public ::testing::WithParamInterface<Pripad> {};

TEST_P(SmazVstupTest, LeavesTheStreamOnTheNextLine)
{
    const Pripad& p = GetParam();
    Vstup(p.vstup);
    if (p.cteni == Cteni::Cislo) {
        int cislo = 0;
        std::cin >> cislo;
    } else {
        char znak = 0;
        std::cin >> znak;
    }
    EXPECT_EQ(SmazVstup(), p.chyba);
    EXPECT_FALSE(std::cin.fail());
    EXPECT_EQ(std::cin.eof(), p.stav == Stav::Konec);
    EXPECT_EQ(Zbytek(), p.zbytek);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SmazVstupTest,
    ::testing::Values(
        Pripad{"number_alone", "7\nnext\n", Cteni::Cislo, false, Stav::Dalsi, "next\n"},
        Pripad{"numbers_after_number", "7 8 9\nnext\n", Cteni::Cislo, false, Stav::Dalsi, "next\n"},
        Pripad{"text_after_number", "7abc\nnext\n", Cteni::Cislo, false, Stav::Dalsi, "next\n"},
        Pripad{"text_instead_of_number", "abc\nnext\n", Cteni::Cislo, true, Stav::Dalsi, "next\n"},
        Pripad{
            "number_too_large", "99999999999\nnext\n", Cteni::Cislo, true, Stav::Dalsi, "next\n"},
        Pripad{"letter_and_more", "ano\nnext\n", Cteni::Znak, false, Stav::Dalsi, "next\n"},
        Pripad{"crlf_line", "7\r\nnext\n", Cteni::Cislo, false, Stav::Dalsi, "next\n"},
        Pripad{
            "long_line",
            "7" + std::string(8 << 20, 'x') + "\nnext\n",
            Cteni::Cislo,
            false,
            Stav::Dalsi,
            "next\n"}),
    [](const auto& info) { return std::string(info.param.nazev); });

// A last line without its line feed still counts, whatever it holds; past it
// nothing can.
INSTANTIATE_TEST_SUITE_P(
    EndOfInput, SmazVstupTest,
    ::testing::Values(
        Pripad{"number_at_end", "7", Cteni::Cislo, false, Stav::Konec, ""},
        Pripad{"number_and_text_at_end", "7 8", Cteni::Cislo, false, Stav::Konec, ""},
        Pripad{"letter_at_end", "n", Cteni::Znak, false, Stav::Konec, ""},
        Pripad{"text_at_end", "abc", Cteni::Cislo, true, Stav::Konec, ""},
        Pripad{"too_large_at_end", "99999999999", Cteni::Cislo, true, Stav::Konec, ""},
        Pripad{"lone_sign_at_end", "-", Cteni::Cislo, true, Stav::Konec, ""},
        Pripad{"nothing", "", Cteni::Cislo, true, Stav::Konec, ""},
        Pripad{"blank_lines_only", "\n \n\t", Cteni::Znak, true, Stav::Konec, ""}),
    [](const auto& info) { return std::string(info.param.nazev); });

TEST_F(Konzole, SmazVstupKeepsTheEndOfInput)
{
    Vstup("7");
    int cislo = 0;
    std::cin >> cislo;
    ASSERT_FALSE(SmazVstup());
    EXPECT_EQ(cislo, 7);

    // The next read finds the end, and the end stays the end.
    std::cin >> cislo;
    EXPECT_TRUE(SmazVstup());
    EXPECT_TRUE(std::cin.eof());
    std::cin >> cislo;
    EXPECT_TRUE(SmazVstup());
    EXPECT_TRUE(std::cin.eof());
}

TEST_F(Konzole, SmazVstupLeavesABrokenStreamBroken)
{
    Vstup("1\n2\n");
    std::cin.setstate(std::ios::badbit);
    EXPECT_TRUE(SmazVstup());
    EXPECT_TRUE(std::cin.bad());
}

TEST_F(Konzole, CekejNaVstupSendsThePromptAndSkipsBlankLines)
{
    Vstup("\n  \n\t7\n");
    std::cout << "prompt: ";
    EXPECT_TRUE(CekejNaVstup());
    EXPECT_EQ(Vystup(), "prompt: ");
    EXPECT_EQ(Zbytek(), "7\n");
}

TEST_F(Konzole, CekejNaVstupTellsTheEndOfInput)
{
    Vstup("\n \n");
    EXPECT_FALSE(CekejNaVstup());
    EXPECT_TRUE(std::cin.eof());
}

TEST_F(Konzole, CekejNaVstupEndsTheProgramWhenInputCannotBeRead)
{
    EXPECT_EXIT(
        {
            std::cin.setstate(std::ios::badbit);
            errno = EIO;
            CekejNaVstup();
        },
        ::testing::ExitedWithCode(1),
        "^loterie: " + std::string(std::strerror(EIO)) + "\n$");
}

TEST_F(Konzole, SmazObrazovkuSendsNothingWithoutATerminal)
{
    // No terminal was set up in this process: no clear, and no raw escapes.
    SmazObrazovku();
    EXPECT_EQ(Vystup(), "");
}

// A stream buffer whose writes fail as a full disk's do.
class PlnyDisk : public std::streambuf {
protected:
    int_type overflow(int_type /*znak*/) override
    {
        errno = ENOSPC;
        return traits_type::eof();
    }
    int sync() override { return 0; }
};

TEST_F(Konzole, OdesliLetsGoodOutputThrough)
{
    std::cout << "text";
    Odesli();
    EXPECT_EQ(Vystup(), "text");
}

TEST_F(Konzole, OdesliEndsTheProgramWhenOutputIsLost)
{
    EXPECT_EXIT(
        {
            PlnyDisk plny;
            std::cout.rdbuf(&plny);
            std::cout << "text";
            Odesli();
        },
        ::testing::ExitedWithCode(1),
        "^loterie: " + std::string(std::strerror(ENOSPC)) + "\n$");
}

}  // namespace
