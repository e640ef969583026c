// The console routines: board, pick display, input recovery, clearing.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>

#include "konzole.h"
#include "pripady.h"
#include "texty.h"

#ifndef _WIN32
#include <unistd.h>

#include "lhuty.h"
// term.h defines a macro for every capability: after every other header.
#include <term.h>
#endif

// Inline: the cases print by their names (pripady.h).
inline namespace {

// At the start of a death test's statement: its child ends within its bound
// where the statement hangs, as GoogleTest gives it none.
void Hlidej()
{
#ifndef _WIN32
    HlidejSmrt();
#endif
}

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
        std::cin.tie(&std::cout);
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
    EXPECT_EQ(Vystup(), DESKA);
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
    PodleNazvu());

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
    PodleNazvu());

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

// Standard output as a real one behaves: what is printed is held until it is
// flushed, and only then sent.
class Odeslane : public std::streambuf {
public:
    Odeslane() { setp(drzene_, drzene_ + sizeof drzene_); }
    const std::string& Text() const { return odeslano_; }

protected:
    int_type overflow(int_type znak) override
    {
        sync();
        if (!traits_type::eq_int_type(znak, traits_type::eof()))
            sputc(traits_type::to_char_type(znak));
        return traits_type::not_eof(znak);
    }
    int sync() override
    {
        odeslano_.append(pbase(), pptr());
        setp(drzene_, drzene_ + sizeof drzene_);
        return 0;
    }

private:
    char drzene_[64] = {};
    std::string odeslano_;
};

// Standard input that notes what standard output had sent when the program
// first waited for it.
class Sledovane : public std::streambuf {
public:
    Sledovane(std::string text, const Odeslane& vystup) : text_(std::move(text)), vystup_(vystup) {}
    const std::string& OdeslanoPredCekanim() const { return predCekanim_; }

protected:
    int_type underflow() override
    {
        if (cekano_)
            return traits_type::eof();
        cekano_ = true;
        predCekanim_ = vystup_.Text();
        setg(text_.data(), text_.data(), text_.data() + text_.size());
        return traits_type::to_int_type(text_.front());
    }

private:
    std::string text_;
    const Odeslane& vystup_;
    bool cekano_ = false;
    std::string predCekanim_;
};

// The prompt is out before the wait, sent by the routine itself: standard
// input is untied here, so no flush of the stream library's does it for it.
TEST_F(Konzole, CekejNaVstupSendsThePromptBeforeItWaitsAndSkipsBlankLines)
{
    Odeslane vystup;
    Sledovane vstup("\n  \n\t7\n", vystup);
    std::cout.rdbuf(&vystup);
    std::cin.rdbuf(&vstup);
    std::cin.tie(nullptr);
    std::cout << "prompt: ";
    EXPECT_EQ(CekejNaVstup(), Prislo::Znak);
    EXPECT_EQ(vstup.OdeslanoPredCekanim(), "prompt: ");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(std::cin.rdbuf()), {}), "7\n");
}

TEST_F(Konzole, CekejNaVstupTellsTheEndOfInput)
{
    Vstup("\n \n");
    EXPECT_EQ(CekejNaVstup(), Prislo::Konec);
    EXPECT_TRUE(std::cin.eof());
}

// Standard input whose reads fail: the stream turns bad, and errno is
// chyba, as a broken disk's read leaves it, or untouched where chyba is 0.
class VadnyVstup : public std::streambuf {
public:
    explicit VadnyVstup(int chyba) : chyba_(chyba) {}

protected:
    int_type underflow() override
    {
        if (chyba_ != 0)
            errno = chyba_;
        // As a file buffer tells its stream of a failed read.
        throw std::ios_base::failure("read");
    }

private:
    int chyba_;
};

// The reason is the failed read's, or the game's own where the stream gave
// none; never the errno that an earlier call left behind.
TEST_F(Konzole, CekejNaVstupEndsTheProgramWhenInputCannotBeRead)
{
    for (const auto& [chyba, duvod] :
         {std::pair{EIO, std::string(std::strerror(EIO))},
          std::pair{0, std::string(CHYBA_CTENI)}}) {
        EXPECT_EXIT(
            {
                Hlidej();
                VadnyVstup vadny(chyba);
                std::cin.rdbuf(&vadny);
                errno = ENOTTY;
                CekejNaVstup();
            },
            ::testing::ExitedWithCode(1),
            "^" + std::string(DUVOD) + duvod + "\n$")
            << "errno " << chyba;
    }
}

// A real terminal's description loaded, but standard output is a pipe: no
// clear, and no raw escapes either.
TEST_F(Konzole, SmazObrazovkuSendsNothingWithoutATerminal)
{
#ifndef _WIN32
    int roura[2] = {-1, -1};
    ASSERT_EQ(pipe(roura), 0);
    const int puvodni = dup(STDOUT_FILENO);
    ASSERT_GE(puvodni, 0);
    ASSERT_GE(dup2(roura[1], STDOUT_FILENO), 0);
    int chyba = 0;
    const bool nacteno = setupterm("xterm", STDOUT_FILENO, &chyba) == 0;
    const bool maMazani = nacteno && clear_screen != nullptr;
    if (maMazani)
        SmazObrazovku();
    if (nacteno)
        del_curterm(cur_term);
    std::cout.flush();
    dup2(puvodni, STDOUT_FILENO);
    close(roura[1]);
    // Nothing went past the stream either, straight to the descriptor.
    char bajt = 0;
    EXPECT_EQ(read(roura[0], &bajt, 1), 0);
    for (int fd : {puvodni, roura[0]})
        close(fd);
    ASSERT_TRUE(maMazani) << "no terminfo entry for xterm with a clear (Debian: ncurses-base)";
#else
    SmazObrazovku();
#endif
    EXPECT_EQ(Vystup(), "");
}

#ifndef _WIN32
// Only strings: none for a name that is a number or no capability at all
// (tigetstr answers those with (char*)-1), nor without a description.
TEST_F(Konzole, RetezecTerminaluGivesTheDescriptionsStringsAlone)
{
    int chyba = 0;
    ASSERT_EQ(setupterm("xterm", -1, &chyba), 0)
        << "no terminfo entry for xterm (Debian: ncurses-base)";
    ASSERT_NE(clear_screen, nullptr);
    EXPECT_STREQ(RetezecTerminalu("clear"), clear_screen);
    EXPECT_EQ(RetezecTerminalu("cols"), nullptr);
    EXPECT_EQ(RetezecTerminalu("loterie-no-such-capability"), nullptr);
    del_curterm(cur_term);
    EXPECT_EQ(RetezecTerminalu("clear"), nullptr);
}
#endif

// A stream buffer whose writes fail, setting errno to chyba as a full disk's
// do, or leaving it alone where chyba is 0. One that holds its output fails
// only when flushed.
class VadnyVystup : public std::streambuf {
public:
    VadnyVystup(int chyba, bool drzi) : chyba_(chyba)
    {
        if (drzi)
            setp(drzene_, drzene_ + sizeof drzene_);
    }

protected:
    int_type overflow(int_type /*znak*/) override { return Selzi(); }
    int sync() override { return pptr() == pbase() ? 0 : Selzi(); }

private:
    int Selzi() const
    {
        if (chyba_ != 0)
            errno = chyba_;
        return -1;
    }
    int chyba_;
    char drzene_[64] = {};
};

TEST_F(Konzole, OdesliLetsGoodOutputThrough)
{
    std::cout << "text";
    Odesli();
    EXPECT_EQ(Vystup(), "text");
}

// The reason is the failed write's, or the game's own where the stream gave
// none; never an errno that an earlier call left behind (start-up's look at
// the streams leaves ENOTTY).
TEST_F(Konzole, OdesliEndsTheProgramWhenOutputIsLost)
{
    struct Pripad {
        const char* nazev;
        bool drzi;  // the write fails only at the flush
        int chyba;
        std::string duvod;
    };
    const Pripad pripady[] = {
        {"write_fails", false, ENOSPC, std::strerror(ENOSPC)},
        {"write_fails_without_errno", false, 0, CHYBA_ZAPISU},
        {"flush_fails_without_errno", true, 0, CHYBA_ZAPISU},
    };
    for (const Pripad& p : pripady) {
        EXPECT_EXIT(
            {
                Hlidej();
                errno = ENOTTY;
                PripravKonzoli();
                VadnyVystup vadny(p.chyba, p.drzi);
                std::cout.rdbuf(&vadny);
                std::cout << "text";
                if (p.drzi)
                    errno = ENOTTY;  // left by a call between the writes and the flush
                Odesli();
            },
            ::testing::ExitedWithCode(1),
            "^" + std::string(DUVOD) + p.duvod + "\n$")
            << p.nazev;
    }
}

}  // namespace
