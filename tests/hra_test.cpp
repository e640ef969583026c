// The whole game, run as a separate process with scripted standard input.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <locale.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <random>
#include <regex>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "lhuty.h"
#include "pravidlo_losu.h"
#include "pribeh.h"
#include "pripady.h"
#include "proces.h"
#include "rozlozeni.h"

using namespace std::string_literals;

// Inline: the cases print by their names (pripady.h).
inline namespace {

// A locale that no machine has: the game must play under it as under C.
const char* const ChybejiciJazyk = "xx_XX.UTF-8";

// The cases of a table, each run under three locales: C, the game's
// players' own, and one the machine does not have. Under all of them every
// byte the game writes is the same: its texts are plain ASCII, and the
// reason of a failure is the system's, in English.
template <typename Pripad, std::size_t N> auto VeJazycich(const Pripad (&pripady)[N])
{
    return ::testing::Combine(
        ::testing::ValuesIn(pripady),
        ::testing::Values("C"s, "cs_CZ.UTF-8"s, std::string(ChybejiciJazyk)));
}

// Points a failure of the case at its row in the table, and shows its input.
template <typename Pripad>::testing::ScopedTrace NaRadku(const Pripad& pripad)
{
    return ::testing::ScopedTrace(
        pripad.soubor, pripad.radek, "the case's row; its input \"" + Cecko(pripad.vstup) + "\"");
}

// What keeps the game from running under the locale jazyk here: a locale
// the machine lacks, or, for the one that stands for a missing locale, its
// being there.
Nedostatek ChybiJazyk(const std::string& jazyk)
{
    const locale_t locale = newlocale(LC_ALL_MASK, jazyk.c_str(), nullptr);
    const bool je = locale != nullptr;
    if (je)
        freelocale(locale);
    if (jazyk == ChybejiciJazyk)
        return ChybiKdyz(je, "this machine has the locale " + jazyk + ", which stands for none");
    return ChybiKdyz(
        !je, "the locale " + jazyk + " is not installed (Debian: locales, then locale-gen)");
}

// volby, with the game run under exactly the locale jazyk: LANG and LC_ALL
// name it, whatever the caller has, and LANGUAGE, which could choose the
// messages' language on its own, is unset.
Volby VJazyce(Volby volby, const std::string& jazyk)
{
    const std::vector<std::string> env = {
        "env", "-u", "LANGUAGE", "LANG=" + jazyk, "LC_ALL=" + jazyk};
    volby.predpona.insert(volby.predpona.begin(), env.begin(), env.end());
    return volby;
}

// A case run under a locale, which is skipped where the machine lacks it.
template <typename Pripad>
class VJazyceTest : public ::testing::TestWithParam<std::tuple<Pripad, std::string>> {
protected:
    void SetUp() override { PRESKOC_KDYZ(ChybiJazyk(std::get<1>(this->GetParam()))); }
};

struct Hra {
    const char* nazev;
    std::string vstup;
    const char* pribeh;
    // Where the case stands in its table.
    const char* soubor = __builtin_FILE();
    int radek = __builtin_LINE();
};

class HraTest : public VJazyceTest<Hra> {};

TEST_P(HraTest, TellsTheExpectedStory)
{
    const auto& [hra, jazyk] = GetParam();
    const auto radek = NaRadku(hra);
    const Beh beh = Spust(hra.vstup, VJazyce({}, jazyk));
    ASSERT_EQ(beh.konec, Konec::Sam) << "it had shown:\n" << Ukazka(beh.vystup);
    EXPECT_EQ(Pribeh(beh.vystup), hra.pribeh);
    EXPECT_EQ(beh.status, 0);
    EXPECT_EQ(beh.chyby, "");
}

// The prompt for a position is printed again for every rejected entry.
const Hra Zadani[] = {
    {"plain_game", "5\n7\n12\nn\n", "B 1 2 3 R5,7,12 Q"},
    {"bounds_1_and_12_accepted", "0\n13\n-5\n12\n1\n5\nN\n", "B 1 1 1 1 2 3 R12,1,5 Q"},
    {"number_already_chosen", "4\n4\n4\n6\n6\n4\n9\nn\n", "B 1 2 2 2 3 3 3 R4,6,9 Q"},
    {"empty_and_blank_lines_wait", "\n\n5\n \t \n\n7\n12\nn\n", "B 1 2 3 R5,7,12 Q"},
    {"text_instead_of_a_number", "abc\n5\nx7\n-\n7\n12\nn\n", "B 1 1 2 2 2 3 R5,7,12 Q"},
    {"number_too_large_for_int", "99999999999\n-99999999999\n3\n2\n1\nn\n", "B 1 1 1 2 3 R3,2,1 Q"},
    {"several_numbers_on_one_line", "1 2 3\n4 5\n6\nn\n", "B 1 2 3 R1,4,6 Q"},
    {"leading_number_taken", "7abc\n3.5\n+9\nn\n", "B 1 2 3 R7,3,9 Q"},
    {"blanks_before_number", "   8\n\t10\n 11 \nn\n", "B 1 2 3 R8,10,11 Q"},
    {"crlf_lines", "1\r\n2\r\n3\r\nn\r\n", "B 1 2 3 R1,2,3 Q"},
    {"negative_that_would_wrap_to_a_pick",
     "-4294967291\n-4294967290\n5\n6\n7\nn\n",
     "B 1 1 1 2 3 R5,6,7 Q"},
    {"leading_zeros_are_decimal", "012\n08\n0x5\n5\nn\n", "B 1 2 3 3 R12,8,5 Q"},
};
INSTANTIATE_TEST_SUITE_P(Entries, HraTest, VeJazycich(Zadani), PodleNazvu());

// The question is asked until the first non-blank character is a, A, n or N.
const Hra Odpovedi[] = {
    {"other_answers_ask_again", "1\n2\n3\ny\nx\n1\n\n  \nj\nn\n", "B 1 2 3 R1,2,3 Q Q Q Q Q"},
    {"nul_byte_is_no_answer", "1\n2\n3\n\0\nn\n"s, "B 1 2 3 R1,2,3 Q Q"},
    {"a_plays_again_with_all_numbers_free",
     "1\n2\n3\na\n1\n2\n3\nn\n",
     "B 1 2 3 R1,2,3 Q B 1 2 3 R1,2,3 Q"},
    {"first_letter_counts",
     "1\n2\n3\nano\n4\n5\n6\n  Ano\n7\n8\n9\nNe\n",
     "B 1 2 3 R1,2,3 Q B 1 2 3 R4,5,6 Q B 1 2 3 R7,8,9 Q"},
    {"answer_line_rest_discarded",
     "1\n2\n3\nA 5\n4\n5\n6\nn\n",
     "B 1 2 3 R1,2,3 Q B 1 2 3 R4,5,6 Q"},
    {"input_after_n_is_left_unread", "1\n2\n3\nn\n4\n5\n6\n", "B 1 2 3 R1,2,3 Q"},
};
INSTANTIATE_TEST_SUITE_P(Replay, HraTest, VeJazycich(Odpovedi), PodleNazvu());

// Once input ends no entry can arrive: a line feed, status 0, no clearing.
// A last line without its line feed is still an entry, whatever it holds: a
// rejected one gets its prompt again before the end.
const Hra KonceVstupu[] = {
    {"at_first_prompt", "", "B 1 LF"},
    {"after_blank_lines", "\n\n  \n", "B 1 LF"},
    {"at_second_prompt", "5\n", "B 1 2 LF"},
    {"after_rejected_entry", "5\n5\n0\n", "B 1 2 2 2 LF"},
    {"last_number_without_line_feed", "1\n2\n3", "B 1 2 3 R1,2,3 Q LF"},
    {"last_number_then_text", "1\n2\n3xyz", "B 1 2 3 R1,2,3 Q LF"},
    {"at_replay_question", "1\n2\n3\n", "B 1 2 3 R1,2,3 Q LF"},
    {"after_invalid_answer", "1\n2\n3\nx\n\n", "B 1 2 3 R1,2,3 Q Q LF"},
    {"n_without_line_feed", "1\n2\n3\nn", "B 1 2 3 R1,2,3 Q"},
    {"last_answer_invalid", "1\n2\n3\nx", "B 1 2 3 R1,2,3 Q Q LF"},
    {"in_second_game", "1\n2\n3\na\n4\n", "B 1 2 3 R1,2,3 Q B 1 2 LF"},
};
INSTANTIATE_TEST_SUITE_P(EndOfInput, HraTest, VeJazycich(KonceVstupu), PodleNazvu());

const Hra OdmitnutePosledni[] = {
    {"out_of_range_high", "13", "B 1 1 LF"},
    {"out_of_range_low", "0", "B 1 1 LF"},
    {"negative", "-5", "B 1 1 LF"},
    {"too_large_for_int", "99999999999", "B 1 1 LF"},
    {"lone_plus", "+", "B 1 1 LF"},
    {"lone_minus", "-", "B 1 1 LF"},
    {"text", "abc", "B 1 1 LF"},
    {"already_chosen", "4\n4", "B 1 2 2 LF"},
    {"text_at_third_prompt", "1\n2\nabc", "B 1 2 3 3 LF"},
};
INSTANTIATE_TEST_SUITE_P(LastLineRejected, HraTest, VeJazycich(OdmitnutePosledni), PodleNazvu());

// Output appended to a file (loterie >> log) goes after what the file held:
// the game keeps its standard output's flags, append included.
TEST(Hra, AppendsToAFileItsOutputIsAppendedTo)
{
    std::string soubor = DocasnySoubor("loterie-pripojeno");
    const int fd = mkstemp(soubor.data());
    ASSERT_GE(fd, 0) << soubor;
    const std::string drive = "an earlier line\n";
    ASSERT_EQ(write(fd, drive.data(), drive.size()), static_cast<ssize_t>(drive.size()));
    close(fd);
    Volby volby;
    // As a shell runs it: the file opened for appending, then the game.
    volby.predpona = {"sh", "-c", "exec \"$@\" >>\"$0\"", soubor};
    const Beh beh = Spust("5\n7\n12\nn\n", volby);
    std::ifstream vstup(soubor, std::ios::binary);
    const std::string obsah{std::istreambuf_iterator<char>(vstup), {}};
    std::remove(soubor.c_str());
    EXPECT_EQ(beh.status, 0) << beh.chyby;
    EXPECT_EQ(beh.vystup, "");
    ASSERT_EQ(obsah.compare(0, drive.size(), drive), 0) << Ukazka(obsah);
    EXPECT_EQ(Pribeh(SlozKonceRadku(obsah.substr(drive.size()))), "B 1 2 3 R5,7,12 Q");
}

TEST(Hra, IgnoresArguments)
{
    Volby volby;
    volby.argumenty = {"--help", "-x", "42"};
    const Beh beh = Spust("5\n7\n12\nn\n", volby);
    EXPECT_EQ(Pribeh(beh.vystup), "B 1 2 3 R5,7,12 Q");
    EXPECT_EQ(beh.status, 0);
    EXPECT_EQ(beh.chyby, "");
}

// The text with every line feed as Windows writes one to a file or a pipe:
// CR LF.
std::string SWindowsKonciRadku(const std::string& text)
{
    std::string vysledek;
    for (char znak : text)
        vysledek += znak == '\n' ? std::string("\r\n") : std::string(1, znak);
    return vysledek;
}

// Through a pipe the bytes are the game's text, each line ending as its
// platform ends a line of text: LF, on Windows CR LF; nothing else differs.
TEST(Hra, WritesItsTextWithThePlatformsLineEnds)
{
    const Beh beh = Spust("13\n5\n7\n12\nx\na\n1\n2\n3\nn\n");
    EXPECT_EQ(Pribeh(beh.vystup), "B 1 1 2 3 R5,7,12 Q Q B 1 2 3 R1,2,3 Q");
    EXPECT_EQ(beh.surovy, PodWine() ? SWindowsKonciRadku(beh.vystup) : beh.vystup);
    EXPECT_EQ(beh.status, 0);
}

// A line of Ctrl-Z alone (0x1A), at a prompt or at the question.
struct CtrlZ {
    const char* nazev;
    std::string vstup;
    const char* naWindows;  // the story: where Windows reads the line as the end of text
    const char* jinde;      // and where it is a byte like any other, of a rejected entry
};

class HraCtrlZ : public ::testing::TestWithParam<CtrlZ> {};

// Windows reads such a line as the end of text input, as its console's
// end-of-file key gives it: there the game ends as at the end of input, with
// one line end and status 0.
TEST_P(HraCtrlZ, ALineOfCtrlZAloneEndsTheInputOnWindows)
{
    const CtrlZ& c = GetParam();
    const Beh beh = Spust(c.vstup);
    EXPECT_EQ(Pribeh(beh.vystup), PodWine() ? c.naWindows : c.jinde);
    EXPECT_EQ(beh.status, 0);
    EXPECT_EQ(beh.chyby, "");
}

INSTANTIATE_TEST_SUITE_P(
    Lines, HraCtrlZ,
    ::testing::Values(
        CtrlZ{"at_a_number_prompt", "5\n\x1a\n7\n12\nn\n", "B 1 2 LF", "B 1 2 2 3 R5,7,12 Q"},
        CtrlZ{
            "at_the_question",
            "5\n7\n12\n\x1a\nn\n",
            "B 1 2 3 R5,7,12 Q LF",
            "B 1 2 3 R5,7,12 Q Q"}),
    PodleNazvu());

// Input for games of 1, 2 and 3, answered a until the last one.
std::string Hry(int pocet)
{
    std::string vstup;
    for (int i = 0; i < pocet; ++i)
        vstup += "1\n2\n3\n" + std::string(i + 1 < pocet ? "a\n" : "n\n");
    return vstup;
}

// The story of pocet games that each tell hra.
std::string Pribehy(int pocet, const std::string& hra)
{
    std::string pribeh;
    for (int i = 0; i < pocet; ++i)
        pribeh += (i == 0 ? "" : " ") + hra;
    return pribeh;
}

// The computer's draws that the reports tell.
std::vector<std::array<int, 3>> Losy(const std::vector<Zprava>& zpravy)
{
    std::vector<std::array<int, 3>> losy;
    losy.reserve(zpravy.size());
    for (const Zprava& z : zpravy)
        losy.push_back(z.pocitac);
    return losy;
}

// Over a long run the draws are fair: each number as often as the others,
// each game's draw independent of the last one (Nefer says how sure that
// is). The reports themselves are checked by Pribeh.
TEST(Hra, DrawsFairlyAndAfreshEveryGame)
{
    const int her = 2000;
    std::vector<Zprava> zpravy;
    const Beh beh = Spust(Hry(her));
    Pribeh(beh.vystup, &zpravy);
    ASSERT_EQ(zpravy.size(), static_cast<std::size_t>(her)) << Ukazka(beh.vystup);
    EXPECT_EQ(Nefer(Losy(zpravy)), "");
}

// What keeps faketime from freezing the game's clock here.
Nedostatek ChybiFaketime()
{
#ifdef LOTERIE_SANITIZE
    return "faketime's preloaded clock hangs the sanitizer runtime";
#else
    if (PodWine())
        return "faketime fakes a native process's clock only (Wine asks its server)";
    return ChybiKdyz(
        std::system("faketime -f '2026-12-15 12:00:00' true >/dev/null 2>&1") != 0,
        "faketime is not installed, or cannot fake a clock here");
#endif
}

// Runs within one second of the clock share the seed and so the draws; runs
// at other times draw otherwise from their first game on, and none draws
// another's games a few games later.
TEST(Hra, SeedsFromTheClock)
{
    PRESKOC_KDYZ(ChybiFaketime());

    // The draws of a run of her games at the frozen time cas (-f, a time
    // without @: a game that starts late still reads the same second); a
    // run that did not play them all to its end is a failure of its own.
    const int her = 10;
    auto losy = [](const char* cas) {
        std::vector<Zprava> zpravy;
        Volby volby;
        volby.predpona = {"faketime", "-f", cas};
        const Beh beh = Spust(Hry(her), volby);
        EXPECT_EQ(beh.konec, Konec::Sam) << cas;
        EXPECT_EQ(beh.status, 0) << cas << ": " << beh.chyby;
        EXPECT_EQ(Pribeh(beh.vystup, &zpravy), Pribehy(her, "B 1 2 3 R1,2,3 Q")) << cas;
        return Losy(zpravy);
    };
    const auto prvni = losy("2026-12-15 12:00:00");
    ASSERT_EQ(prvni.size(), static_cast<std::size_t>(her));
    EXPECT_EQ(losy("2026-12-15 12:00:00"), prvni);

    // A second, a minute, an hour and a day later: a seed taken from part of
    // the time only would repeat.
    std::vector<std::vector<std::array<int, 3>>> behy = {prvni};
    for (const char* cas :
         {"2026-12-15 12:00:01",
          "2026-12-15 12:01:00",
          "2026-12-15 13:00:00",
          "2026-12-16 12:00:00"}) {
        behy.push_back(losy(cas));
        ASSERT_EQ(behy.back().size(), static_cast<std::size_t>(her)) << cas;
    }
    // Fair runs all draw the same first game once in 1320^4 (3e-13).
    bool stejnyZacatek = true;
    for (const auto& beh : behy)
        stejnyZacatek = stejnyZacatek && beh[0] == prvni[0];
    EXPECT_FALSE(stejnyZacatek) << "every run draws the same first game";
    // Two fair runs draw the same in 5 of 10 games, k games apart, once in
    // 10^13 (for all 10 pairs of runs and 11 distances, 7e-12).
    for (std::size_t a = 0; a < behy.size(); ++a)
        for (std::size_t b = a + 1; b < behy.size(); ++b)
            for (int posun = -5; posun <= 5; ++posun) {
                int shodnych = 0;
                for (int i = std::max(0, -posun); i < her && i + posun < her; ++i) {
                    const int j = i + posun;
                    shodnych += behy[a][static_cast<std::size_t>(j)] ==
                                behy[b][static_cast<std::size_t>(i)];
                }
                EXPECT_LT(shodnych, 5)
                    << "runs " << a << " and " << b << " draw alike, " << posun << " games apart";
            }
}

// The second faketime freezes the clock at for cas, a time without @, which
// it reads as a local time just as mktime does; -1 for no such time.
std::time_t ZamrzlaSekunda(const char* cas)
{
    std::tm cast{};
    if (strptime(cas, "%Y-%m-%d %H:%M:%S", &cast) == nullptr)
        return -1;
    cast.tm_isdst = -1;
    return std::mktime(&cast);
}

// The picks of her games one after another, as the draw's rule makes them
// from the next values of rand.
std::vector<std::array<int, 3>> LosyPodlePravidla(std::size_t her)
{
    std::vector<std::array<int, 3>> losy(her);
    for (std::array<int, 3>& los : losy)
        los = LosujPodlePravidla().cisla;
    return losy;
}

// The seed is the clock's second itself, not some other number made from
// it: a run at a frozen second draws, game after game, the picks that
// srand of that second and the draw's rule give in the test's own process,
// whose rand is the native game's, glibc's.
TEST(Hra, SeedsWithTheClocksSecondItself)
{
    PRESKOC_KDYZ(ChybiPodWine("Windows' rand is not glibc's, which the picks are worked out with"));
    PRESKOC_KDYZ(ChybiFaketime());

    const char* cas = "2026-12-17 10:00:00";
    const std::time_t sekunda = ZamrzlaSekunda(cas);
    ASSERT_NE(sekunda, -1) << cas;
    const int her = 5;
    Volby volby;
    volby.predpona = {"faketime", "-f", cas};
    const Beh beh = Spust(Hry(her), volby);
    std::vector<Zprava> zpravy;
    ASSERT_EQ(Pribeh(beh.vystup, &zpravy), Pribehy(her, "B 1 2 3 R1,2,3 Q")) << beh.chyby;
    std::srand(static_cast<unsigned>(sekunda));
    EXPECT_EQ(Losy(zpravy), LosyPodlePravidla(zpravy.size()));
}

// Input for 2000 games: far more output than a pipe holds, so a game that
// plays on into lost output would be seen doing it.
std::string TisiceHer()
{
    std::string vstup;
    for (int i = 0; i < 2000; ++i)
        vstup += "1\n2\n3\na\n";
    return vstup;
}

// Output that cannot be written ends the game at once, with status 1 and the
// system's reason, instead of playing on into nowhere; and so does input that
// cannot be read. Never is that taken for the end of input.
struct Selhani {
    const char* nazev;
    Volby volby;
    std::string vstup;
    int chyba;                     // the errno whose text the game must give
    const char* pribeh = nullptr;  // what standard output tells, where it is read whole
    // Where the case stands in its table.
    const char* soubor = __builtin_FILE();
    int radek = __builtin_LINE();
};

Volby Podminky(Vystup vystup, Podani podani = Podani::Hned, Zdroj zdroj = Zdroj::Roura)
{
    Volby volby;
    volby.vystup = vystup;
    volby.podani = podani;
    volby.zdroj = zdroj;
    volby.ignorujSigpipe = true;
    return volby;
}

class SelhaniTest : public VJazyceTest<Selhani> {};

TEST_P(SelhaniTest, EndsWithTheReasonAndStatus1)
{
    const auto& [s, jazyk] = GetParam();
    const auto radek = NaRadku(s);
    if (s.volby.podani == Podani::PriCteni)
        PRESKOC_KDYZ(ChybiCekaniNaVstup());
    const Beh beh = Spust(s.vstup, VJazyce(s.volby, jazyk));
    ASSERT_EQ(beh.konec, Konec::Sam) << "it had shown:\n" << Ukazka(beh.vystup);
    EXPECT_EQ(beh.status, 1);
    // The Windows C runtime tells a gone reader as "Invalid argument".
    if (PodWine()) {
        EXPECT_TRUE(std::regex_match(beh.chyby, std::regex("loterie: [^\n]+\n"))) << beh.chyby;
    } else {
        EXPECT_EQ(beh.chyby, "loterie: " + std::string(std::strerror(s.chyba)) + "\n");
    }
    if (s.pribeh != nullptr) {
        EXPECT_EQ(Pribeh(beh.vystup), s.pribeh);
    }
}

const Selhani VystupyNaNic[] = {
    {"full_disk", Podminky(Vystup::Plny), TisiceHer(), ENOSPC},
    {"closed", Podminky(Vystup::Zavreny), TisiceHer(), EBADF},
    {"reader_gone_sigpipe_ignored", Podminky(Vystup::Utnuta), TisiceHer(), EPIPE},
    // The prompt goes out before the game waits, so the loss is told while
    // the input is still to come.
    {"full_disk_while_input_is_held_back", Podminky(Vystup::Plny, Podani::Nikdy), "", ENOSPC},
    // The line feed left at the end of input is the run's last write.
    {"reader_gone_before_the_end_of_input", Podminky(Vystup::Utnuta, Podani::PriCteni), "", EPIPE},
};
INSTANTIATE_TEST_SUITE_P(Output, SelhaniTest, VeJazycich(VystupyNaNic), PodleNazvu());

const Selhani NecitelneVstupy[] = {
    // The prompt with not one byte more: no line end, no clear.
    {"directory", Podminky(Vystup::Roura, Podani::Hned, Zdroj::Adresar), "", EISDIR, "B 1"},
    {"open_for_writing_only",
     Podminky(Vystup::Roura, Podani::Hned, Zdroj::JenZapis),
     "",
     EBADF,
     "B 1"},
    // A read that fails later, at every kind of prompt, is no end of input
    // either.
    {"reset_at_the_third_number",
     Podminky(Vystup::Roura, Podani::Hned, Zdroj::Utrzeny),
     "5\n7\n",
     ECONNRESET,
     "B 1 2 3"},
    {"reset_at_the_replay_question",
     Podminky(Vystup::Roura, Podani::Hned, Zdroj::Utrzeny),
     "5\n7\n12\n",
     ECONNRESET,
     "B 1 2 3 R5,7,12 Q"},
    {"reset_in_the_second_game",
     Podminky(Vystup::Roura, Podani::Hned, Zdroj::Utrzeny),
     "5\n7\n12\na\n",
     ECONNRESET,
     "B 1 2 3 R5,7,12 Q B 1"},
};
INSTANTIATE_TEST_SUITE_P(Input, SelhaniTest, VeJazycich(NecitelneVstupy), PodleNazvu());

TEST(Hra, ReaderGoneWithSigpipeAtItsDefaultEndsTheGameByTheSignal)
{
    PRESKOC_KDYZ(ChybiPodWine("Windows has no SIGPIPE: there a gone reader is a failed write"));
    Volby volby;
    volby.vystup = Vystup::Utnuta;
    const Beh beh = Spust(TisiceHer(), volby);
    ASSERT_EQ(beh.konec, Konec::Sam);
    EXPECT_EQ(beh.signal, SIGPIPE);
    EXPECT_EQ(beh.chyby, "");
}

// An input left non-blocking still waits for the player, however late the
// typing comes: here only once the game waits for it.
TEST(Hra, NonBlockingInputWaitsForLateData)
{
    PRESKOC_KDYZ(ChybiCekaniNaVstup());
    Volby volby;
    volby.neblokujiciVstup = true;
    volby.podani = Podani::PriCteni;
    const Beh beh = Spust("5\n7\n12\nn\n", volby);
    EXPECT_EQ(Pribeh(beh.vystup), "B 1 2 3 R5,7,12 Q");
    EXPECT_EQ(beh.status, 0);
    EXPECT_EQ(beh.chyby, "");
}

// An output left non-blocking waits for its reader: the game blocks on the
// full pipe until the reader comes, and no byte is lost or doubled.
TEST(Hra, NonBlockingOutputWaitsForALateReader)
{
    PRESKOC_KDYZ(ChybiVolani());
    // Far more than a pipe holds.
    const int her = 600;
    Volby volby;
    volby.neblokujiciVystup = true;
    volby.vystup = Vystup::Pozde;
    const Beh beh = Spust(Hry(her), volby);
    ASSERT_EQ(beh.konec, Konec::Sam);
    EXPECT_EQ(beh.chyby, "");
    EXPECT_EQ(beh.status, 0);
    EXPECT_EQ(Pribeh(beh.vystup), Pribehy(her, "B 1 2 3 R1,2,3 Q"));
}

// What keeps strace from tracing the game's writes here.
Nedostatek ChybiStrace()
{
    if (PodWine())
        return "strace would count Wine's own writes";
    return ChybiKdyz(
        std::system("strace -qq -o /dev/null true >/dev/null 2>&1") != 0,
        "strace is not installed, or cannot trace here");
}

// What the trace in the file stopa says was written to the descriptor fd:
// each write's bytes and count, as strace prints them.
std::vector<std::string> ZapisyDo(const std::string& stopa, int fd)
{
    std::ifstream soubor(stopa);
    std::vector<std::string> zapisy;
    const std::regex zapis("^writev?\\(" + std::to_string(fd) + ", (.*)\\) += [-0-9]+.*$");
    std::smatch m;
    for (std::string radek; std::getline(soubor, radek);)
        if (std::regex_match(radek, m, zapis))
            zapisy.push_back(m.str(1));
    return zapisy;
}

// A run as Spust makes it, under strace, and each write it made to the
// descriptor fd. LeakSanitizer cannot work under ptrace, and says so on
// standard error at the exit: a sanitized game runs without it here.
std::pair<Beh, std::vector<std::string>> SeZapisy(const std::string& vstup, Volby volby, int fd)
{
    std::string stopa = DocasnySoubor("loterie-zapisy");
    const int soubor = mkstemp(stopa.data());
    if (soubor < 0)
        return {Beh{}, {"no file for the trace: " + stopa}};
    close(soubor);
#ifdef LOTERIE_SANITIZE
    const char* asan = std::getenv("ASAN_OPTIONS");
    volby.predpona = {
        "env", "ASAN_OPTIONS=" + std::string(asan != nullptr ? asan : "") + ":detect_leaks=0"};
#endif
    const std::vector<std::string> strace = {
        "strace", "-qq", "-s", "256", "-e", "trace=write,writev", "-e", "signal=none", "-o", stopa};
    volby.predpona.insert(volby.predpona.end(), strace.begin(), strace.end());
    Beh beh = Spust(vstup, volby);
    std::vector<std::string> zapisy = ZapisyDo(stopa, fd);
    std::remove(stopa.c_str());
    return {beh, zapisy};
}

// Through a pipe the game writes once before each read and no more: the
// board with the first prompt, the second, the third, the report with the
// question.
TEST(Hra, WritesOncePerPrompt)
{
    PRESKOC_KDYZ(ChybiStrace());
    const auto [beh, zapisy] = SeZapisy("1\n2\n3\na\n4\n5\n6\na\n7\n8\n9\nn\n", {}, STDOUT_FILENO);
    EXPECT_EQ(Pribeh(beh.vystup), "B 1 2 3 R1,2,3 Q B 1 2 3 R4,5,6 Q B 1 2 3 R7,8,9 Q");
    EXPECT_EQ(zapisy.size(), 3U * 4) << ::testing::PrintToString(zapisy);
}

// The reason goes to standard error in one write, the whole line: games
// failing at once into one log leave whole lines in it.
TEST(Hra, TellsTheReasonInOneWrite)
{
    PRESKOC_KDYZ(ChybiStrace());
    // A read that fails, and a write.
    for (const auto& [vystup, zdroj, chyba] :
         {std::tuple{Vystup::Roura, Zdroj::Adresar, EISDIR},
          std::tuple{Vystup::Plny, Zdroj::Roura, ENOSPC}}) {
        const std::string duvod = "loterie: " + std::string(std::strerror(chyba));
        const auto [beh, zapisy] =
            SeZapisy("", Podminky(vystup, Podani::Hned, zdroj), STDERR_FILENO);
        EXPECT_EQ(beh.chyby, duvod + "\n");
        EXPECT_EQ(
            zapisy,
            std::vector<std::string>{"\"" + duvod + "\\n\", " + std::to_string(duvod.size() + 1)})
            << "the writes of the reason " << duvod;
    }
}

// Streams of good and bad entries, control and non-ASCII bytes, odd line
// ends, huge lines and input cut anywhere: every run must end by itself with
// status 0 and tell a story made of the game's own texts alone.
TEST(Hra, SurvivesHostileInput)
{
    // Entries a player types, good and bad; answers to the replay question;
    // other line ends; NUL, control and non-ASCII bytes.
    // clang-format off
    const std::vector<std::string> kusy = {
        "1\n", "5\n", "12\n", "7 8 9\n", "+6\n", "6abc\n", "0\n", "13\n", "-5\n", "99999999999\n",
        "-\n", "abc\n", "\n", "  \t\v\f\n", "\n\n",
        "a\n", "A\n", "ano\n", "n\n", "N\n", "y\n",
        "3\r\n", "4\r", "\r\n",
        "\0\n"s, "8\0\n"s, "\x01\x02\x1b[31m\n", "\x04\n", "\x1a\n", "\x7f\n", "\xff\xfe\n",
        "\xc5\x99\n", "\xef\xbb\xbf\x32\n"};
    // clang-format on
    const std::string hra = "B( 1)+( 2)+( 3)+ R[0-9]+,[0-9]+,[0-9]+( Q)+";
    const std::string rozehrana = "B( 1)+(( 2)+(( 3)+( R[0-9,]+( Q)+)?)?)?";
    const std::regex pravidla("(" + hra + " )*(" + hra + "|" + rozehrana + " LF)");

    std::mt19937 los(20261215);
    for (int beh = 0; beh < 300; ++beh) {
        std::string vstup;
        const int pocet = std::uniform_int_distribution<int>(0, 80)(los);
        for (int k = 0; k < pocet; ++k)
            vstup += kusy[std::uniform_int_distribution<std::size_t>(0, kusy.size() - 1)(los)];
        if (beh % 100 == 7) {
            // A line of tens of MiB, with and without a number in front.
            std::string radek(24U << 20, static_cast<char>('x' + beh % 3));
            radek.front() = beh % 2 == 0 ? '9' : 'q';
            vstup.insert(vstup.size() / 2, radek + "\n");
        }
        if (std::bernoulli_distribution(0.5)(los) && !vstup.empty())
            vstup.resize(std::uniform_int_distribution<std::size_t>(0, vstup.size())(los));

        const Beh vysledek = Spust(vstup);
        SCOPED_TRACE("run " + std::to_string(beh) + ", input \"" + Cecko(vstup) + "\"");
        ASSERT_EQ(vysledek.konec, Konec::Sam) << Ukazka(vysledek.vystup);
        EXPECT_EQ(vysledek.status, 0);
        EXPECT_EQ(vysledek.chyby, "");
        const std::string pribeh = Pribeh(vysledek.vystup);
        EXPECT_TRUE(std::regex_match(pribeh, pravidla)) << pribeh;
    }
}

// When a test gives up on the game, nothing it started is left running: here
// a wrapper whose own child hangs.
TEST(Harness, EndsAHungWrapperWithAllItsChildren)
{
    Volby volby;
    // Given up once the wrapper has told its child's number.
    volby.vzdejPo = "\n";
    volby.predpona = {"sh", "-c", "sleep 100000 & echo $!; wait", "sh"};
    const Beh beh = Spust("", volby);
    EXPECT_EQ(beh.konec, Konec::Vzdano);
    char* konec = nullptr;
    const long dite = std::strtol(beh.vystup.c_str(), &konec, 10);
    ASSERT_TRUE(dite > 0 && *konec == '\n') << "the wrapper told no child: " << beh.vystup;
    // Neither running nor left for anyone to reap.
    EXPECT_NE(access(("/proc/" + std::to_string(dite)).c_str(), F_OK), 0)
        << "its child " << dite << " is left";
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1) << "a process the test started is left";
}

// A game that hangs under faketime: faketime itself is left to end once the
// game is gone, and so removes its shared memory.
TEST(Harness, LeavesNothingOfFaketimeInSharedMemory)
{
    PRESKOC_KDYZ(ChybiFaketime());
    Volby volby;
    // Given up at its first prompt, which it waits at for ever.
    volby.vzdejPo = "Vyberte 1. cislo: ";
    volby.predpona = {"faketime", "-f", "2026-12-15 12:00:00"};
    volby.podani = Podani::Nikdy;
    const Beh beh = Spust("", volby);
    ASSERT_EQ(beh.konec, Konec::Vzdano) << Ukazka(beh.vystup);
    EXPECT_EQ(Pribeh(beh.vystup), "B 1") << "the game never waited for its input";
    for (const char* jmeno : {"faketime_shm_", "sem.faketime_sem_"}) {
        const std::string cesta = "/dev/shm/" + std::string(jmeno) + std::to_string(beh.pid);
        EXPECT_NE(access(cesta.c_str(), F_OK), 0) << cesta << " is left";
    }
}

// How many tests GoogleTest's JSON report in the file cesta says ran, and
// how many of them failed; -1 for each where the file says nothing of it.
std::pair<int, int> VysledkyTestu(const std::string& cesta)
{
    std::ifstream soubor(cesta);
    const std::string json{std::istreambuf_iterator<char>(soubor), {}};
    std::smatch pocty;
    std::pair<int, int> vysledky{-1, -1};
    if (std::regex_search(json, pocty, std::regex("\"tests\": ([0-9]+),")))
        vysledky.first = std::stoi(pocty.str(1));
    if (std::regex_search(json, pocty, std::regex("\"failures\": ([0-9]+),")))
        vysledky.second = std::stoi(pocty.str(1));
    return vysledky;
}

// This test binary, started with one of its standard descriptors closed,
// still passes: the harness's pipes never take the closed one's number. The
// tests it runs must be there to run: a filter that matched nothing would
// pass too.
TEST(Harness, PassesWithAStandardDescriptorClosed)
{
    PRESKOC_KDYZ(ChybiKdyz(
        access("/proc/self/exe", X_OK) != 0, "no /proc/self/exe to run this binary again"));
    const char* filtr = "--gtest_filter=Entries/HraTest.TellsTheExpectedStory/plain_game_C"
                        ":Input/SelhaniTest.EndsWithTheReasonAndStatus1/directory_C";
    std::string zprava = DocasnySoubor("loterie-zprava");
    const int fd = mkstemp(zprava.data());
    ASSERT_GE(fd, 0) << zprava;
    close(fd);
    const std::string vystup = "--gtest_output=json:" + zprava;
    for (int zavreny = 0; zavreny <= 2; ++zavreny) {
        const pid_t pid = fork();
        if (pid == 0) {
            setpgid(0, 0);
            for (int proud = 0; proud <= 2; ++proud)
                OtevriJako(proud, "/dev/null", O_RDWR);
            close(zavreny);
            execl(
                "/proc/self/exe",
                "loterie_hra_test",
                filtr,
                vystup.c_str(),
                static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        ASSERT_TRUE(Pockej(pid, Termin(LimitPodbehu), &status))
            << "with descriptor " << zavreny << " closed, it did not end within "
            << Popis(LimitPodbehu);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "with descriptor " << zavreny << " closed, status " << status;
        EXPECT_EQ(VysledkyTestu(zprava), std::make_pair(2, 0))
            << "with descriptor " << zavreny << " closed: the tests run and failed";
    }
    std::remove(zprava.c_str());
}

}  // namespace
