// The whole game on a pseudo-terminal (pty.h), typed at as a person would:
// how the screen is cleared is the game's business, what the player sees is
// the test's.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "bajty.h"
#include "pribeh.h"
#include "pripady.h"
#include "proces.h"
#include "prostredi.h"
#include "sledovani.h"
#include "sonda.h"
#include "stopa.h"
#include "stranka.h"
#include "terminal.h"
#include "terminfo.h"
#include "texty.h"
#include "wine.h"

using namespace std::string_literals;

// Inline: the cases print by their names (pripady.h).
inline namespace {

// The board as the screen shows it, down to the row that the text after it
// starts on: four rows, each followed by an empty line, and one more empty
// line.
Obrazovka Deska()
{
    Obrazovka radky = NaObrazovce(DESKA);
    radky.pop_back();
    return radky;
}

Obrazovka Spoj(Obrazovka prvni, const Obrazovka& druha)
{
    prvni.insert(prvni.end(), druha.begin(), druha.end());
    return prvni;
}

// Every test here needs a pseudo-terminal; a machine that gives none skips.
class Terminal : public ::testing::Test {
protected:
    void SetUp() override
    {
        const int pty = posix_openpt(O_RDWR | O_NOCTTY);
        PRESKOC_KDYZ(ChybiKdyz(
            pty < 0,
            "no pseudo-terminal can be opened here (a build root needs /dev/pts): "s +
                std::strerror(errno)));
        close(pty);
    }
};

const Obrazovka PrvniVyzva = NaObrazovce(Vyzva(1));

// What a first game shows after the picks 5, 7 and 12, each echoed with its
// line end: the board, the prompts, the report and the question.
std::string Vybrano()
{
    return DESKA + Vyzva(1) + "5\n" + Vyzva(2) + "7\n" + Vyzva(3) + "12\n" + ZpravaPo("5 7 12") +
           OTAZKA;
}

// The screen of a first game after the picks 5, 7 and 12.
Obrazovka PoVyberu()
{
    return NaObrazovce(Vybrano());
}

TEST_F(Terminal, ShowsTheBoardWithTheFirstPromptUnderItBeforeAnythingIsTyped)
{
    Pty hra;
    EXPECT_TRUE(hra.Ukazuje(Spoj(Deska(), PrvniVyzva)));
}

// The screen is cleared after an answer only: before the first game comes
// nothing, not even a clear that leaves the screen looking the same.
TEST_F(Terminal, SendsNothingBeforeTheFirstBoard)
{
    PRESKOC_KDYZ(ChybiPodWine("Wine's console sends sequences of its own first"));
    Pty hra;
    ASSERT_TRUE(hra.Ukazuje(Spoj(Deska(), PrvniVyzva)));
    EXPECT_EQ(SlozKonceRadku(hra.Bajty()), DESKA + Vyzva(1));
}

TEST_F(Terminal, ClearsAfterEveryValidAnswerAndReplaysOnTheSameBoard)
{
    Pty hra;
    ASSERT_TRUE(hra.Ukazuje(Spoj(Deska(), PrvniVyzva)));
    ASSERT_TRUE(hra.Odpovidej({"5", "7", "12"}));
    ASSERT_TRUE(hra.Ukazuje(PoVyberu()));

    // An invalid answer clears nothing: the question is asked again below.
    ASSERT_TRUE(hra.Odpovidej({"x"}));
    ASSERT_TRUE(hra.Ukazuje(NaObrazovce(Vybrano() + "x\n" + OTAZKA)));

    // A new game on a cleared screen: the same board, its first prompt, and
    // nothing else.
    ASSERT_TRUE(hra.Odpovidej({"a"}));
    ASSERT_TRUE(hra.Ukazuje(Spoj(Deska(), PrvniVyzva)));
    ASSERT_TRUE(hra.Odpovidej({"1", "2", "3"}));

    // The final answer clears too, and nothing follows it.
    ASSERT_TRUE(hra.Odpovidej({"N"}));
    EXPECT_TRUE(hra.Skonci(0));
    EXPECT_TRUE(hra.Ukazuje({}, {0, 0}));
}

struct KonecVstupu {
    const char* nazev;
    std::vector<std::string> odpovedi;  // typed before the end-of-file key
    Obrazovka obrazovka;                // the screen the key is pressed at, and the game leaves
};

class TerminalKonec : public Terminal, public ::testing::WithParamInterface<KonecVstupu> {};

TEST_P(TerminalKonec, EndOfFileKeyEndsWithoutClearing)
{
    PRESKOC_KDYZ(ChybiPodWine("Ctrl-Z is the test terminal's suspend key, never Wine's"));
    const KonecVstupu& k = GetParam();
    Pty hra;
    ASSERT_TRUE(hra.Odpovidej(k.odpovedi));
    ASSERT_TRUE(hra.Ukazuje(k.obrazovka));
    hra.Napis("\004");
    EXPECT_TRUE(hra.Skonci(0));
    // Nothing cleared and no prompt again: the shell's prompt starts the
    // line right after the game's, with no blank line between.
    EXPECT_TRUE(hra.Ukazuje(k.obrazovka, {static_cast<int>(k.obrazovka.size()), 0}));
}

INSTANTIATE_TEST_SUITE_P(
    AtEachPrompt, TerminalKonec,
    ::testing::Values(
        KonecVstupu{"first_number", {}, Spoj(Deska(), PrvniVyzva)},
        KonecVstupu{
            "third_number",
            {"5", "7"},
            NaObrazovce(DESKA + Vyzva(1) + "5\n" + Vyzva(2) + "7\n" + Vyzva(3))},
        KonecVstupu{"replay_question", {"5", "7", "12"}, PoVyberu()},
        KonecVstupu{"second_game", {"5", "7", "12", "a"}, Spoj(Deska(), PrvniVyzva)}),
    PodleNazvu());

// A terminal that cannot clear, or that the game cannot look up, gets no
// clear: a whole run plays on one screen, and nothing but text and the
// terminal's line ends reaches it. Nor does one that could clear its
// scrollback (E3) but not its screen: the scrollback goes only with the
// screen.
struct BezMazani {
    const char* nazev;
    const char* term;  // nullptr: no TERM at all
    bool vlastni;      // one of the tests' own entries
};

class TerminalBezMazani : public Terminal, public ::testing::WithParamInterface<BezMazani> {};

TEST_P(TerminalBezMazani, PlaysAWholeRunUncleared)
{
    PRESKOC_KDYZ(ChybiPodWine("a Windows console always has cls; TERM means nothing to it"));
    const BezMazani& b = GetParam();
    Zapojeni zapojeni;
    zapojeni.term = b.term;
    const std::string terminfo = b.vlastni ? VlastniTerminfo() : "";
    if (b.vlastni) {
        PRESKOC_KDYZ(ChybiVlastniTerminfo());
        zapojeni.terminfo = terminfo.c_str();
    }
    Pty hra(zapojeni);
    ASSERT_TRUE(hra.Odpovidej({"5", "7", "12", "a", "1", "2", "3", "n"}));
    EXPECT_TRUE(hra.Skonci(0));

    // Every control byte is half of a CR LF.
    const std::string text = std::regex_replace(hra.Bajty(), std::regex("\r\n"), "");
    EXPECT_EQ(
        std::find_if(
            text.begin(),
            text.end(),
            [](unsigned char znak) { return znak < 0x20 || znak == 0x7f; }),
        text.end())
        << Ukazka(hra.Bajty());
    // The first game's report and its answer are still there.
    const Obrazovka radky = hra.Radky();
    EXPECT_TRUE(Obsahuje(radky, NaObrazovce(ZpravaPo("5 7 12") + OTAZKA + "a"))) << hra.Ukaz();
    // Every row is one of the game's, or an empty one: the board's, a
    // prompt's with its answer, the report's (its count 0 to 3), the
    // question's with its answer.
    std::string hry = Vyraz(VYZVA, {"[123]"}) + "[0-9]+|" + Vyraz(OTAZKA) + "[an]";
    for (const std::string& text : {Vyraz(DESKA), Vyraz(ZPRAVA, {"[0-3]"})})
        for (const std::string& radek : NaObrazovce(text))
            hry += "|" + radek;
    for (const std::string& radek : radky)
        EXPECT_TRUE(std::regex_match(radek, std::regex(hry))) << radek << "\n" << hra.Ukaz();
}

INSTANTIATE_TEST_SUITE_P(
    Entries, TerminalBezMazani,
    ::testing::Values(
        BezMazani{"no_TERM", nullptr, false},
        BezMazani{"unknown_TERM", "loterie-no-such-terminal", false},
        BezMazani{"dumb", "dumb", false}, BezMazani{"scrollback_but_no_clear", "loterie-e3", true}),
    PodleNazvu());

// What clear(1) sends on the terminal that zapojeni describes, or "" where it
// cannot run; stav tells its exit status.
std::string CoPosilaClear(Zapojeni zapojeni, int* stav)
{
    zapojeni.prikaz = {"clear"};
    Pty clear(zapojeni);
    *stav = clear.Dobehni().status;
    return *stav == 0 ? clear.Bajty() : "";
}

// Where standard error goes: the terminal is described for standard output,
// whatever the other streams are.
class TerminalVypln : public Terminal, public ::testing::WithParamInterface<bool> {};

// The clear is padded as clear(1) pads it on the same terminal: for every
// line of the screen, at the speed of the terminal on standard output, where
// the game's standard input is a pipe.
TEST_P(TerminalVypln, ClearIsPaddedForTheWholeScreenAsClearPadsIt)
{
    PRESKOC_KDYZ(ChybiPodWine("a Windows console clears with cls, not with terminfo's strings"));
    PRESKOC_KDYZ(ChybiVlastniTerminfo());
    const std::string terminfo = VlastniTerminfo();
    Zapojeni zapojeni;
    zapojeni.term = "loterie-pad";
    zapojeni.terminfo = terminfo.c_str();
    zapojeni.radku = 40;
    int stav = 0;
    const std::string clear = CoPosilaClear(zapojeni, &stav);
    PRESKOC_KDYZ(ChybiKdyz(stav == 127, "clear(1) is not installed (Debian: ncurses-bin)"));
    ASSERT_EQ(stav, 0);
    const auto vyplne = [](const std::string& bajty) {
        return std::count(bajty.begin(), bajty.end(), '\0');
    };
    ASSERT_GT(vyplne(clear), 40) << "clear(1) itself does not pad for every line here";

    zapojeni.vstupRourou = true;
    zapojeni.chybyRourou = GetParam();
    Pty hra(zapojeni);
    hra.Podej("5\n7\n12\na\n1\n2\n3\nn\n");
    hra.ZavriVstup();
    EXPECT_TRUE(hra.Skonci(0));
    // Two clears, each clear(1)'s own bytes, and no padding besides.
    const std::string& bajty = hra.Bajty();
    int mazani = 0;
    for (std::size_t i = bajty.find(clear); i != std::string::npos; i = bajty.find(clear, i + 1))
        ++mazani;
    EXPECT_EQ(mazani, 2);
    EXPECT_EQ(vyplne(bajty), 2 * vyplne(clear));
}

INSTANTIATE_TEST_SUITE_P(StandardError, TerminalVypln, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "into_a_pipe" : "on_the_terminal");
});

// Input that cannot be read is told after a line end where standard output
// is the terminal, so that the reason does not follow the prompt waiting on
// the screen; where it is a pipe, the pipe gets the game's text alone.
struct Necitelny {
    const char* nazev;
    bool vystupRourou;
    bool chybyRourou;
    Obrazovka obrazovka;  // the screen the game leaves, "!" for the reason
    Pozice kurzor;        // and where its cursor stands
    std::string vystup;   // what comes through the output pipe
};

// The terminals the fresh line is looked for on: one that the game has a
// description of, one with no TERM at all, and one whose TERM no description
// has. A screen is a screen whether the game can clear it or not.
struct Popis {
    const char* nazev;
    const char* term;  // nullptr: no TERM at all
};

// The connections given, each on every terminal of the kinds above.
template <typename... Pripady> auto NaTerminalech(const Pripady&... pripady)
{
    return ::testing::Combine(
        ::testing::Values(pripady...),
        ::testing::Values(
            Popis{"xterm", "xterm"},
            Popis{"no_TERM", nullptr},
            Popis{"unknown_TERM", "loterie-no-such-terminal"}));
}

class TerminalNecitelny : public Terminal,
                          public ::testing::WithParamInterface<std::tuple<Necitelny, Popis>> {};

TEST_P(TerminalNecitelny, UnreadableInputIsToldOnAFreshLine)
{
    const auto& [n, popis] = GetParam();
    if (n.vystupRourou || n.chybyRourou)
        PRESKOC_KDYZ(ChybiPodWine("Wine's console owns the terminal for every stream"));
    Zapojeni zapojeni;
    zapojeni.term = popis.term;
    zapojeni.vstupZAdresare = true;
    zapojeni.vystupRourou = n.vystupRourou;
    zapojeni.chybyRourou = n.chybyRourou;
    Pty hra(zapojeni);
    EXPECT_TRUE(hra.Skonci(1));
    // Windows' C runtime gives a reason of its own.
    const std::string duvod = PodWine() ? hra.Radky()[n.obrazovka.size() - 1]
                                        : DUVOD + std::string(std::strerror(EISDIR));
    EXPECT_EQ(duvod.rfind(DUVOD, 0), 0U) << hra.Ukaz();
    Obrazovka obrazovka = n.obrazovka;
    std::replace(obrazovka.begin(), obrazovka.end(), "!"s, duvod);
    EXPECT_TRUE(hra.Ukazuje(obrazovka, n.kurzor));
    EXPECT_EQ(hra.Vystup(), n.vystup);
    EXPECT_EQ(hra.Chyby(), n.chybyRourou ? duvod + "\n" : "");
}

INSTANTIATE_TEST_SUITE_P(
    Connections, TerminalNecitelny,
    NaTerminalech(
        Necitelny{
            "both_on_the_terminal",
            false,
            false,
            Spoj(Deska(), Spoj(PrvniVyzva, {"!"})),
            {11, 0},
            ""},
        Necitelny{"error_into_a_pipe", false, true, Spoj(Deska(), PrvniVyzva), {10, 0}, ""},
        Necitelny{"output_into_a_pipe", true, false, {"!"}, {1, 0}, DESKA + Vyzva(1)}),
    PodleNazvu());

// One step of a game on the terminal: what the game shows, and what is
// typed at it.
struct Krok {
    enum Druh { Deska, Vyzva, Zprava, Otazka, Mazani, KonecVstupu } druh;
    int pozice = 0;    // of a prompt, 1 to 3
    std::string text;  // the answer typed; for a report, the player's pick
};

Krok UkazDesku()
{
    return {Krok::Deska, 0, ""};
}
// The prompt for position k, answered odpoved.
Krok NaVyzvu(int k, const std::string& odpoved)
{
    return {Krok::Vyzva, k, odpoved};
}
// The report of the player's pick hrac ("5 7 12").
Krok Zprava(const std::string& hrac)
{
    return {Krok::Zprava, 0, hrac};
}
// The replay question, answered odpoved.
Krok Otazka(const std::string& odpoved)
{
    return {Krok::Otazka, 0, odpoved};
}
Krok Smaz()
{
    return {Krok::Mazani, 0, ""};
}
// The prompt for position k, answered with the end-of-file key.
Krok KonecVstupu(int k)
{
    return {Krok::KonecVstupu, k, ""};
}

// Types the steps' answers, each once its prompt waits, and the end-of-file
// key where the steps end so.
::testing::AssertionResult Hraj(Pty& hra, const std::vector<Krok>& kroky)
{
    for (const Krok& krok : kroky) {
        if (krok.druh == Krok::Vyzva || krok.druh == Krok::Otazka) {
            const auto odpoved = hra.Odpovidej({krok.text});
            if (!odpoved)
                return odpoved;
        } else if (krok.druh == Krok::KonecVstupu) {
            const auto ceka = hra.CekaZa(Vyzva(krok.pozice));
            if (!ceka)
                return ceka;
            hra.Napis("\004");
        }
    }
    return ::testing::AssertionSuccess();
}

// The bytes that the terminal gets in the steps, at each clear mazani; the
// answers' echo after each prompt, or none where they were all typed before.
// The bytes follow those of tok.
Tok CoDostane(
    const std::vector<Krok>& kroky, const std::string& mazani, bool ozvenaPoVyzve, Tok tok = {})
{
    for (const Krok& krok : kroky) {
        switch (krok.druh) {
        case Krok::Deska:
            tok.Text(DESKA);
            break;
        case Krok::Vyzva:
        case Krok::KonecVstupu:
            tok.Text(Vyzva(krok.pozice));
            break;
        case Krok::Zprava:
            tok.Text(ZpravaPo(krok.text));
            break;
        case Krok::Otazka:
            tok.Text(OTAZKA);
            break;
        case Krok::Mazani:
            tok.Bajty(mazani);
            break;
        }
        if (krok.druh == Krok::KonecVstupu)
            tok.Text("\n");  // the game's own line end; the key echoes nothing
        else if (ozvenaPoVyzve && !krok.text.empty() && krok.druh != Krok::Zprava)
            tok.Ozvena(krok.text + "\r");
    }
    return tok;
}

// Every answer of the steps, each with its Enter, as a paste holds them.
std::string Vlozene(const std::vector<Krok>& kroky)
{
    std::string klavesy;
    for (const Krok& krok : kroky)
        if (krok.druh == Krok::Vyzva || krok.druh == Krok::Otazka)
            klavesy += krok.text + "\r";
    return klavesy;
}

// A run with each kind of rejected entry, an invalid answer, a replay and a
// final N.
const std::vector<Krok> CelyBeh = {
    UkazDesku(),
    NaVyzvu(1, "13"),
    NaVyzvu(1, "5"),
    NaVyzvu(2, "5"),
    NaVyzvu(2, "x"),
    NaVyzvu(2, "7"),
    NaVyzvu(3, "12"),
    Zprava("5 7 12"),
    Otazka("y"),
    Otazka("a"),
    Smaz(),
    UkazDesku(),
    NaVyzvu(1, "1"),
    NaVyzvu(2, "2"),
    NaVyzvu(3, "3"),
    Zprava("1 2 3"),
    Otazka("N"),
    Smaz()};

struct Hrani {
    const char* nazev;
    std::vector<Krok> kroky;
};

class TerminalBajty : public Terminal,
                      public ::testing::WithParamInterface<std::tuple<Hrani, Popis>> {};

// Whatever the terminal, it gets the game's text, the echo of what is
// typed, and at each clear the entry's clear and E3 (as clear(1) sends them
// on the same terminal, padding and all), and not a byte else: no control
// string the screen would not show, no clear twice, none where the entry
// has none. The cursor is left visible, and the terminal's settings as they
// were.
TEST_P(TerminalBajty, GetsTheGamesTextAndTheEntrysClearAlone)
{
    PRESKOC_KDYZ(ChybiPodWine("Wine's console redraws the screen with sequences of its own"));
    const auto& [hrani, popis] = GetParam();
    Zapojeni zapojeni;
    zapojeni.term = popis.term;
    int stav = 0;
    const std::string mazani = CoPosilaClear(zapojeni, &stav);
    PRESKOC_KDYZ(ChybiKdyz(stav == 127, "clear(1) is not installed (Debian: ncurses-bin)"));
    Pty hra(zapojeni);
    ASSERT_TRUE(Hraj(hra, hrani.kroky));
    EXPECT_TRUE(hra.Skonci(0));
    EXPECT_TRUE(CoDostane(hrani.kroky, mazani, true).Porovnej(hra.Bajty()));
    EXPECT_TRUE(hra.KurzorViditelny());
    EXPECT_TRUE(hra.NastaveniJakoPredHrou());
}

INSTANTIATE_TEST_SUITE_P(
    PlayersTerminals, TerminalBajty,
    ::testing::Combine(
        ::testing::Values(
            Hrani{"a_whole_run", CelyBeh},
            Hrani{
                "ended_by_the_end_of_file_key",
                {UkazDesku(),
                 NaVyzvu(1, "5"),
                 NaVyzvu(2, "7"),
                 NaVyzvu(3, "12"),
                 Zprava("5 7 12"),
                 Otazka("a"),
                 Smaz(),
                 UkazDesku(),
                 NaVyzvu(1, "1"),
                 KonecVstupu(2)}}),
        ::testing::Values(
            Popis{"xterm", "xterm"}, Popis{"xterm_256color", "xterm-256color"},
            Popis{"tmux_256color", "tmux-256color"}, Popis{"screen", "screen"},
            Popis{"linux", "linux"}, Popis{"vt100", "vt100"}, Popis{"dumb", "dumb"},
            Popis{"unknown_TERM", "loterie-no-such-terminal"}, Popis{"no_TERM", nullptr})),
    PodleNazvu());

// A whole run pasted before the first prompt is out plays as one typed an
// answer at a time: the terminal echoes the paste at once, and then gets
// the same text, prompt after prompt, as when each answer waits for its
// prompt.
TEST_F(Terminal, APastedRunPlaysAsATypedOne)
{
    Zapojeni zapojeni;
    zapojeni.predem = Vlozene(CelyBeh);
    Pty hra(zapojeni);
    if (PodWine()) {
        // Wine's console echoes each line as the game reads it, and redraws
        // with sequences of its own: there the screen tells.
        EXPECT_TRUE(hra.Skonci(0));
        EXPECT_TRUE(hra.Ukazuje({}, {0, 0}));
        return;
    }
    EXPECT_TRUE(hra.Skonci(0));
    int stav = 0;
    const std::string mazani = CoPosilaClear(Zapojeni{}, &stav);
    PRESKOC_KDYZ(ChybiKdyz(stav == 127, "clear(1) is not installed (Debian: ncurses-bin)"));
    Tok vlozeni;
    vlozeni.Ozvena(zapojeni.predem);
    EXPECT_TRUE(CoDostane(CelyBeh, mazani, false, vlozeni).Porovnej(hra.Bajty()));
}

// Where a key is pressed: the answers typed before it, the prompt it is
// pressed at; and once the game goes on there, the answer typed next and
// the screen it leads to.
struct Klavesa {
    const char* nazev;
    std::vector<std::string> odpovedi;
    std::string vyzva;
    const char* dalsi;
    Obrazovka potom;
};

class TerminalKlavesa : public Terminal, public ::testing::WithParamInterface<Klavesa> {};

// Ctrl-C ends the game by SIGINT, as it ends any command (a shell then sees
// 130, and a script that runs the game stops), and leaves the terminal's
// settings as they were before the game.
TEST_P(TerminalKlavesa, CtrlCEndsTheGameBySigintLeavingTheTerminalAsItWas)
{
    const Klavesa& k = GetParam();
    Pty hra;
    ASSERT_TRUE(hra.Odpovidej(k.odpovedi));
    ASSERT_TRUE(hra.CekaZa(k.vyzva));
    hra.Napis("\003");
    if (PodWine()) {
        // Wine's console ends the Windows program itself, with a status of
        // its own: the game writes nothing more.
        EXPECT_TRUE(hra.Skonci());
        EXPECT_TRUE(hra.CekaZa(k.vyzva));
    } else {
        EXPECT_TRUE(hra.SkonciSignalem(SIGINT));
    }
    EXPECT_TRUE(hra.NastaveniJakoPredHrou());
}

// Ctrl-Z stops the game as job control stops any program, and fg goes on
// where it was: the game prints the same prompt again, here right after the
// terminal's ^Z, as this shell prints nothing, and reads on there.
TEST_P(TerminalKlavesa, CtrlZStopsTheGameAndFgGoesOnWhereItWas)
{
    PRESKOC_KDYZ(ChybiPodWine("Ctrl-Z is the test terminal's suspend key, never Wine's"));
    const Klavesa& k = GetParam();
    Zapojeni zapojeni;
    zapojeni.rizeniUloh = true;
    Pty hra(zapojeni);
    ASSERT_TRUE(hra.Odpovidej(k.odpovedi));
    ASSERT_TRUE(hra.CekaZa(k.vyzva));
    hra.Napis("\032");
    ASSERT_TRUE(hra.Zastaveno());
    hra.Pokracuj();
    ASSERT_TRUE(hra.CekaZa(k.vyzva + "^Z"s + k.vyzva));
    hra.Napis(k.dalsi + "\r"s);
    EXPECT_TRUE(hra.Ukazuje(k.potom));
}

INSTANTIATE_TEST_SUITE_P(
    AtEachKindOfPrompt, TerminalKlavesa,
    ::testing::Values(
        // The terminal echoes Ctrl-Z as ^Z, and the answer after it.
        Klavesa{
            "at_a_number_prompt",
            {"5"},
            Vyzva(2),
            "7",
            NaObrazovce(DESKA + Vyzva(1) + "5\n" + Vyzva(2) + "^Z" + Vyzva(2) + "7\n" + Vyzva(3))},
        Klavesa{
            "at_the_replay_question", {"5", "7", "12"}, OTAZKA, "a", Spoj(Deska(), PrvniVyzva)}),
    PodleNazvu());

// A stop at a prompt: the answers that lead there, the screen at that
// prompt (its last row with its blanks: the cursor stands after them),
// whether an empty line is typed there before Ctrl-Z, how the game is
// continued, and the answer typed once it goes on there, with the prompt
// that comes next; and the terminal, and where the game's input comes from.
struct Zastaveni {
    const char* nazev;
    std::vector<std::string> odpovedi;
    Obrazovka uVyzvy;
    bool prazdnyRadek;
    bool napred;  // continued in the background first (bg), then fg
    const char* dalsi;
    std::string potom;
    // Standard input from a pipe that the test holds, written nothing
    // before the stop: the case stops at the first prompt, and dalsi is
    // written into the pipe, where nothing echoes it.
    bool vstupRourou = false;
    const char* term = "xterm";  // nullptr: no TERM at all
};

// The tests of a stop: each waits for the game asleep, in its wait for
// input, before Ctrl-Z, as /proc shows it. A stop that came before that
// wait would tell nothing of it.
class TerminalSeZastavenim : public Terminal {
protected:
    void SetUp() override
    {
        Terminal::SetUp();
        PRESKOC_KDYZ(ChybiKdyz(
            CtiStat(getpid()).stav == '?', "/proc is not mounted here: no wait can be seen"));
    }
};

class TerminalZastaveni : public TerminalSeZastavenim,
                          public ::testing::WithParamInterface<Zastaveni> {};

// The screen with text after its last row, its rows keeping their blanks,
// and where its cursor stands then: the screen as Ukazuje takes it.
std::pair<Obrazovka, Pozice> Pripsano(Obrazovka obrazovka, const std::string& text)
{
    obrazovka.back() += text;
    const Pozice kurzor = {
        static_cast<int>(obrazovka.size()) - 1, static_cast<int>(obrazovka.back().size())};
    for (std::string& radek : obrazovka)
        radek.erase(radek.find_last_not_of(' ') + 1);
    return {obrazovka, kurzor};
}

// Continued in the foreground of its terminal, the game prints the prompt
// it waits at again, that and nothing else: the shell has had the screen,
// and the terminal dropped what was typed. Continued in the background (bg)
// it prints nothing, and stops as soon as it would read, as any program
// reading its terminal does. Either way it reads on at that prompt.
TEST_P(TerminalZastaveni, PrintsThePromptAgainOnlyInTheForeground)
{
    PRESKOC_KDYZ(ChybiPodWine("Ctrl-Z is the test terminal's suspend key, never Wine's"));
    const Zastaveni& z = GetParam();
    Zapojeni zapojeni;
    zapojeni.rizeniUloh = true;
    zapojeni.vstupRourou = z.vstupRourou;
    zapojeni.term = z.term;
    Pty hra(zapojeni);
    ASSERT_TRUE(hra.Odpovidej(z.odpovedi));
    const std::string vyzva = z.uVyzvy.back();
    const auto [uVyzvy, zaVyzvou] = Pripsano(z.uVyzvy, "");
    ASSERT_TRUE(hra.Ukazuje(uVyzvy, zaVyzvou));
    // An empty line is echoed and read, and the game waits for more, before
    // the stop.
    Obrazovka predStopem = z.uVyzvy;
    if (z.prazdnyRadek) {
        hra.Napis("\r");
        predStopem.emplace_back();
    }
    const auto [ozvana, zaOzvenou] = Pripsano(predStopem, "");
    ASSERT_TRUE(hra.Ukazuje(ozvana, zaOzvenou));
    ASSERT_TRUE(hra.Precteno());
    hra.Napis("\032");
    ASSERT_TRUE(hra.Zastaveno());
    const auto [zastavena, naStopu] = Pripsano(predStopem, "^Z");
    ASSERT_TRUE(hra.Ukazuje(zastavena, naStopu));
    const std::size_t odeslano = hra.Bajty().size();
    if (z.napred) {
        hra.PokracujNaPozadi();
        ASSERT_TRUE(hra.Zastaveno());
        // Stopped again, the game sends nothing more until fg: what it sent
        // in the background is all read now, and it is nothing.
        ASSERT_TRUE(hra.Docteno());
        EXPECT_EQ(Cecko(hra.Bajty().substr(odeslano)), "") << "sent in the background, before fg\n"
                                                           << hra.Ukaz();
    }
    hra.Pokracuj();
    const auto [znovu, zaZnovu] = Pripsano(predStopem, "^Z" + vyzva);
    EXPECT_TRUE(hra.Ukazuje(znovu, zaZnovu));
    EXPECT_EQ(Cecko(hra.Bajty().substr(odeslano)), Cecko(vyzva));

    // Nothing echoes what is written into a pipe.
    std::string ozvena;
    Obrazovka potom = predStopem;
    potom.back() += "^Z" + vyzva;
    if (z.vstupRourou) {
        hra.Podej(z.dalsi + "\n"s);
    } else {
        hra.Napis(z.dalsi + "\r"s);
        ozvena = Ozvena(z.dalsi + "\r"s);
        potom.back() += z.dalsi;
        potom.emplace_back();
    }
    const auto [dale, zaDalsi] = Pripsano(potom, z.potom);
    EXPECT_TRUE(hra.Ukazuje(dale, zaDalsi));
    // Every byte since the stop: the prompt once, however the screen got
    // there, the answer's echo, and the next prompt.
    EXPECT_EQ(Cecko(hra.Bajty().substr(odeslano)), Cecko(vyzva + ozvena + z.potom));
}

// The first game's screen (PoVyberu) down to its row radek, a number
// prompt whose answer is not typed yet.
Obrazovka UCisla(std::size_t radek)
{
    const Obrazovka hra = PoVyberu();
    Obrazovka obrazovka(hra.begin(), hra.begin() + static_cast<std::ptrdiff_t>(radek) + 1);
    obrazovka.back().erase(obrazovka.back().find_last_of(' ') + 1);
    return obrazovka;
}

// The first game's screen at the replay question.
Obrazovka UOtazky()
{
    Obrazovka obrazovka = PoVyberu();
    obrazovka.back() = OTAZKA;
    return obrazovka;
}

// The rows of PoVyberu that hold the first, the second and the third
// number prompt.
const std::size_t PrvniCislo = 9;
const std::size_t DruheCislo = 10;
const std::size_t TretiCislo = 11;

INSTANTIATE_TEST_SUITE_P(
    AtEachKindOfPrompt, TerminalZastaveni,
    ::testing::Values(
        Zastaveni{
            "number_prompt_fg",
            {"5"},
            UCisla(DruheCislo),
            false,
            false,
            "7",
            UCisla(TretiCislo).back()},
        Zastaveni{
            "number_prompt_bg_then_fg",
            {"5"},
            UCisla(DruheCislo),
            false,
            true,
            "7",
            UCisla(TretiCislo).back()},
        Zastaveni{
            "number_prompt_after_an_empty_line_fg",
            {"5"},
            UCisla(DruheCislo),
            true,
            false,
            "7",
            UCisla(TretiCislo).back()},
        // Ctrl-Z is typed at the terminal that the game writes to, whatever
        // it reads; and a terminal is one whether terminfo knows it or not.
        Zastaveni{
            "number_prompt_fg_input_from_a_pipe",
            {},
            UCisla(PrvniCislo),
            false,
            false,
            "7",
            UCisla(DruheCislo).back(),
            true},
        Zastaveni{
            "number_prompt_fg_unknown_TERM",
            {"5"},
            UCisla(DruheCislo),
            false,
            false,
            "7",
            UCisla(TretiCislo).back(),
            false,
            "loterie-no-such-terminal"},
        Zastaveni{
            "number_prompt_fg_no_TERM",
            {"5"},
            UCisla(DruheCislo),
            false,
            false,
            "7",
            UCisla(TretiCislo).back(),
            false,
            nullptr},
        Zastaveni{"replay_question_fg", {"5", "7", "12"}, UOtazky(), false, false, "x", OTAZKA},
        Zastaveni{
            "replay_question_bg_then_fg", {"5", "7", "12"}, UOtazky(), false, true, "x", OTAZKA},
        Zastaveni{
            "replay_question_after_an_empty_line_bg_then_fg",
            {"5", "7", "12"},
            UOtazky(),
            true,
            true,
            "x",
            OTAZKA}),
    PodleNazvu());

// Whether the game is continued in the background first (bg), then fg.
class TerminalNapredNaPozadi : public TerminalSeZastavenim,
                               public ::testing::WithParamInterface<bool> {};

// An answer typed while the game is stopped waits for it: continued in the
// foreground, the game reads it at once, with no prompt again before it,
// and the next prompt comes once.
TEST_P(TerminalNapredNaPozadi, AnAnswerTypedWhileStoppedIsReadWithNoPromptAgain)
{
    PRESKOC_KDYZ(ChybiPodWine("Ctrl-Z is the test terminal's suspend key, never Wine's"));
    Zapojeni zapojeni;
    zapojeni.rizeniUloh = true;
    Pty hra(zapojeni);
    ASSERT_TRUE(hra.Odpovidej({"5"}));
    const auto [uVyzvy, zaVyzvou] = Pripsano(UCisla(DruheCislo), "");
    ASSERT_TRUE(hra.Ukazuje(uVyzvy, zaVyzvou));
    ASSERT_TRUE(hra.Precteno());
    hra.Napis("\032");
    ASSERT_TRUE(hra.Zastaveno());
    if (GetParam()) {
        hra.PokracujNaPozadi();
        ASSERT_TRUE(hra.Zastaveno());
    }
    hra.Napis("7\r");
    Obrazovka napsano = Pripsano(UCisla(DruheCislo), "^Z7").first;
    napsano.emplace_back();
    const auto [ozvana, zaOzvenou] = Pripsano(napsano, "");
    ASSERT_TRUE(hra.Ukazuje(ozvana, zaOzvenou));
    const std::size_t odeslano = hra.Bajty().size();
    hra.Pokracuj();
    const std::string dalsi = UCisla(TretiCislo).back();
    const auto [dale, zaDalsi] = Pripsano(napsano, dalsi);
    EXPECT_TRUE(hra.Ukazuje(dale, zaDalsi));
    EXPECT_EQ(Cecko(hra.Bajty().substr(odeslano)), Cecko(dalsi));
}

INSTANTIATE_TEST_SUITE_P(
    Continued, TerminalNapredNaPozadi, ::testing::Bool(),
    [](const auto& info) { return std::string(info.param ? "bg_then_fg" : "fg"); });

// A game that a script of the job runs, not the shell itself: continued in
// the background, it stops its whole job, as a read of the terminal stops
// the reader's process group, so that the shell sees the job stopped and
// fg brings it back to its prompt.
TEST_F(TerminalSeZastavenim, InTheBackgroundItStopsItsWholeJob)
{
    PRESKOC_KDYZ(ChybiPodWine("Ctrl-Z is the test terminal's suspend key, never Wine's"));
    Zapojeni zapojeni;
    zapojeni.rizeniUloh = true;
    // Not the script's last command, so that sh does not exec the game.
    zapojeni.prikaz = {"sh", "-c", "\"$@\"; exit $?", "sh"};
    const std::vector<std::string> hra = Program();
    zapojeni.prikaz.insert(zapojeni.prikaz.end(), hra.begin(), hra.end());
    Pty uloha(zapojeni);
    ASSERT_TRUE(uloha.Odpovidej({"5"}));
    ASSERT_TRUE(uloha.CekaZa(Vyzva(2)));
    ASSERT_TRUE(uloha.Precteno());
    uloha.Napis("\032");
    ASSERT_TRUE(uloha.Zastaveno());
    uloha.PokracujNaPozadi();
    ASSERT_TRUE(uloha.Zastaveno());
    uloha.Pokracuj();
    EXPECT_TRUE(uloha.CekaZa(Vyzva(2) + "^Z" + Vyzva(2)));
}

// A continue that comes while the game waits in a write that the terminal
// holds (Ctrl-S), at the first prompt: how the answer that leads into that
// write comes, typed or written into a pipe at once with more, and every
// byte the game sends once it goes on in the foreground.
struct DrzenyZapis {
    const char* nazev;
    bool vstupRourou;
    const char* odpoved;  // typed at the terminal, or written into the pipe
    std::string potom;
};

class TerminalDrzenyZapis : public TerminalSeZastavenim,
                            public ::testing::WithParamInterface<DrzenyZapis> {};

// Stopped inside the held write and continued in the foreground, the game
// finishes that write, and the shell having had the screen since, prints
// the prompt it then waits at again; an answer already there for it is read
// with no prompt again. Ctrl-Z, a signal key, flushes the terminal and lets
// its output go on: the held echo of what was typed is gone, and the ^Z
// alone shows before the game's write.
TEST_P(TerminalDrzenyZapis, AContinueInsideTheWriteBringsTheNextPromptAgain)
{
    PRESKOC_KDYZ(ChybiPodWine("Ctrl-Z is the test terminal's suspend key, never Wine's"));
    PRESKOC_KDYZ(ChybiVolani());
    const DrzenyZapis& d = GetParam();
    Zapojeni zapojeni;
    zapojeni.rizeniUloh = true;
    zapojeni.vstupRourou = d.vstupRourou;
    Pty hra(zapojeni);
    const auto [uVyzvy, zaVyzvou] = Pripsano(UCisla(PrvniCislo), "");
    ASSERT_TRUE(hra.Ukazuje(uVyzvy, zaVyzvou));
    ASSERT_TRUE(hra.Precteno());
    const std::size_t odeslano = hra.Bajty().size();
    // What is typed after Ctrl-S comes after it; what the pipe brings
    // waits until the terminal holds its output.
    hra.Napis("\023");
    if (d.vstupRourou) {
        ASSERT_TRUE(hra.DrziVystup());
        hra.Podej(d.odpoved);
    } else {
        hra.Napis(d.odpoved);
    }
    ASSERT_TRUE(hra.CekaVeVolani(Cekani::VZapisu));
    hra.Napis("\032");
    ASSERT_TRUE(hra.Zastaveno());
    // Ctrl-Q, as the person who stopped the output types it; the output
    // goes on already.
    hra.Napis("\021");
    hra.Pokracuj();
    ASSERT_TRUE(hra.CekaVeVolani(Cekani::NaVstup));
    ASSERT_TRUE(hra.Docteno());
    EXPECT_EQ(Cecko(hra.Bajty().substr(odeslano)), Cecko("^Z" + d.potom)) << hra.Ukaz();
    const auto [dale, zaDalsi] = Pripsano(UCisla(PrvniCislo), "^Z" + d.potom);
    EXPECT_TRUE(hra.Ukazuje(dale, zaDalsi));
}

INSTANTIATE_TEST_SUITE_P(
    AtTheFirstPrompt, TerminalDrzenyZapis,
    ::testing::Values(
        DrzenyZapis{"typed_answer", false, "7\r", Vyzva(2) + Vyzva(2)},
        DrzenyZapis{"next_answer_already_buffered", true, "7\n8\n", Vyzva(2) + Vyzva(3)}),
    PodleNazvu());

// Continued in the background with its input from a pipe, the game reads
// no terminal, so nothing stops it: it plays to its end there, writing to
// the terminal as a background job may.
TEST_F(TerminalSeZastavenim, InTheBackgroundWithInputFromAPipeItPlaysToItsEnd)
{
    PRESKOC_KDYZ(ChybiPodWine("Ctrl-Z is the test terminal's suspend key, never Wine's"));
    Zapojeni zapojeni;
    zapojeni.rizeniUloh = true;
    zapojeni.vstupRourou = true;
    Pty hra(zapojeni);
    const auto [uVyzvy, zaVyzvou] = Pripsano(UCisla(PrvniCislo), "");
    ASSERT_TRUE(hra.Ukazuje(uVyzvy, zaVyzvou));
    ASSERT_TRUE(hra.Precteno());
    hra.Napis("\032");
    ASSERT_TRUE(hra.Zastaveno());
    hra.PokracujNaPozadi();
    hra.Podej("5\n7\n12\nn\n");
    hra.ZavriVstup();
    ASSERT_TRUE(hra.Skonci(0));
    // The whole game went out: its prompts, its report, the question, and
    // the clear after the answer n, which leaves the screen empty.
    const std::string hrano = Vyzva(2) + Vyzva(3) + ZpravaPo("5 7 12") + OTAZKA;
    EXPECT_TRUE(std::regex_search(SlozKonceRadku(hra.Bajty()), std::regex(Vyraz(hrano))))
        << "expected after the stop: \"" << Cecko(hrano) << "\" (# a number)\n"
        << "the terminal got: \"" << Cecko(Ukazka(hra.Bajty())) << "\"";
    EXPECT_TRUE(hra.Ukazuje({}, {0, 0}));
}

// The clear takes the scrollback too, where the terminal can: right after
// the screen's clear comes the entry's E3.
TEST_F(Terminal, ClearsTheScrollbackWithTheScreen)
{
    PRESKOC_KDYZ(ChybiPodWine("a Windows console clears with cls, not with terminfo's strings"));
    const std::string obrazovka = Schopnost("xterm", "clear");
    const std::string rolovani = Schopnost("xterm", "E3");
    PRESKOC_KDYZ(ChybiKdyz(
        obrazovka.empty() || rolovani.empty(),
        "this machine's terminfo entry for xterm has no clear or no E3"));
    Pty hra;
    ASSERT_TRUE(hra.Odpovidej({"5", "7", "12", "n"}));
    EXPECT_TRUE(hra.Skonci(0));
    EXPECT_NE(hra.Bajty().find(obrazovka + rolovani), std::string::npos) << hra.Ukaz();
}

// The lines seq(1) prints up to po.
Obrazovka Cisla(int po)
{
    Obrazovka radky;
    for (int cislo = 1; cislo <= po; ++cislo)
        radky.push_back(std::to_string(cislo));
    return radky;
}

// What keeps this machine's xterm from clearing its history.
Nedostatek ChybiMazaniHistorie()
{
    if (PodWine())
        return "a Windows console clears with cls, not with terminfo's strings";
    return ChybiKdyz(
        Schopnost("xterm", "E3").empty(), "this machine's terminfo entry for xterm has no E3");
}

// The shell's lines before the game: more than the screen holds beside the
// first game.
const int RadkuShellu = 40;

// The game on xterm, started as a shell starts it once the shell has printed
// its RadkuShellu lines.
Zapojeni PoShellu()
{
    Zapojeni zapojeni;
    zapojeni.prikaz = {"sh", "-c", "seq " + std::to_string(RadkuShellu) + "; exec \"$@\"", "sh"};
    const std::vector<std::string> hra = Program();
    zapojeni.prikaz.insert(zapojeni.prikaz.end(), hra.begin(), hra.end());
    return zapojeni;
}

// How many of the shell's lines the first game has pushed off the screen
// by its question: the history holds them then.
long Odrolovanych()
{
    return RadkuShellu - (Radku - Vyska(PoVyberu()));
}

// Plays the first game after the shell's lines to its question: the lines
// that the screen no longer holds are in the history then.
::testing::AssertionResult HrajPoShellu(Pty& hra)
{
    const auto odpovedi = hra.Odpovidej({"5", "7", "12"});
    if (!odpovedi)
        return odpovedi;
    const Obrazovka shell = Cisla(RadkuShellu);
    const auto naObrazovce = shell.begin() + Odrolovanych();
    const auto otazka = hra.Ukazuje(Spoj(Obrazovka(naObrazovce, shell.end()), PoVyberu()));
    if (!otazka)
        return otazka;
    const Obrazovka historie = Historie(hra.Bajty());
    if (historie != Obrazovka(shell.begin(), naObrazovce))
        return ::testing::AssertionFailure()
               << "the history holds " << ::testing::PrintToString(historie);
    return ::testing::AssertionSuccess();
}

// The tests of the history, which need a terminal that can clear it.
class TerminalHistorie : public Terminal {
protected:
    void SetUp() override
    {
        Terminal::SetUp();
        PRESKOC_KDYZ(ChybiMazaniHistorie());
    }
};

// The clear empties the terminal's history too, where the terminal can: at
// the next game's first prompt the history holds nothing of the earlier
// game, nor of the shell's lines from before it...
TEST_F(TerminalHistorie, TheNextGameFindsNothingOfTheEarlierOneInTheScrollback)
{
    Pty hra(PoShellu());
    ASSERT_TRUE(HrajPoShellu(hra));
    ASSERT_TRUE(hra.Odpovidej({"a"}));
    ASSERT_TRUE(hra.Ukazuje(Spoj(Deska(), PrvniVyzva)));
    EXPECT_EQ(Historie(hra.Bajty()), Obrazovka()) << hra.Ukaz();
}

// ...and after the final answer the terminal holds nothing at all: an empty
// history, and an empty screen with the cursor at its top.
TEST_F(TerminalHistorie, TheFinalAnswerLeavesNothingInTheScrollbackNorOnTheScreen)
{
    Pty hra(PoShellu());
    ASSERT_TRUE(HrajPoShellu(hra));
    ASSERT_TRUE(hra.Odpovidej({"N"}));
    EXPECT_TRUE(hra.Skonci(0));
    EXPECT_EQ(Historie(hra.Bajty()), Obrazovka()) << hra.Ukaz();
    EXPECT_TRUE(hra.Ukazuje({}, {0, 0}));
}

// ...while the end of input clears nothing: the history holds what it held,
// and the line the game's last line end scrolls off with it.
TEST_F(TerminalHistorie, TheEndOfInputLeavesTheScrollbackAsItWas)
{
    Pty hra(PoShellu());
    ASSERT_TRUE(HrajPoShellu(hra));
    hra.Napis("\004");
    EXPECT_TRUE(hra.Skonci(0));
    const Obrazovka shell = Cisla(RadkuShellu);
    EXPECT_EQ(Historie(hra.Bajty()), Obrazovka(shell.begin(), shell.begin() + Odrolovanych() + 1))
        << hra.Ukaz();
}

// Whether there is a screen to clear is a question about standard output:
// a game typed on a terminal into a pipe (loterie | tee log) writes no clear
// into it...
TEST_F(Terminal, OutputIntoAPipeGetsNoClearThoughTypedOnATerminal)
{
    Zapojeni doRoury;
    doRoury.vystupRourou = true;
    Pty hra(doRoury);
    // Each answer typed once its prompt has come through the pipe.
    const std::vector<std::pair<std::string, std::string>> tahy = {
        {Vyzva(1), "1"},
        {Vyzva(2), "2"},
        {Vyzva(3), "3"},
        {OTAZKA, "a"},
        {Vyzva(1), "4"},
        {Vyzva(2), "5"},
        {Vyzva(3), "6"},
        {OTAZKA, "n"}};
    for (const auto& [vyzva, odpoved] : tahy) {
        ASSERT_TRUE(hra.VystupKonciNa(vyzva));
        hra.Napis(odpoved + "\r");
    }
    EXPECT_TRUE(hra.Skonci(0));
    EXPECT_EQ(Pribeh(hra.Vystup()), "B 1 2 3 R1,2,3 Q B 1 2 3 R4,5,6 Q");
    EXPECT_EQ(hra.Vystup().find('\033'), std::string::npos);
}

// ...and a game fed from a pipe onto a terminal still clears it.
TEST_F(Terminal, InputFromAPipeStillClearsTheScreen)
{
    Zapojeni zRoury;
    zRoury.vstupRourou = true;
    Pty hra(zRoury);
    // Nothing echoes a pipe: the screen shows the game's text alone.
    hra.Podej("5\n7\n12\n");
    ASSERT_TRUE(hra.CekaZa(OTAZKA));
    hra.Podej("a\n");
    ASSERT_TRUE(hra.Ukazuje(Spoj(Deska(), PrvniVyzva)));
    hra.Podej("1\n2\n3\nn\n");
    hra.ZavriVstup();
    EXPECT_TRUE(hra.Skonci(0));
    EXPECT_TRUE(hra.Ukazuje({}, {0, 0}));
}

// How a game typed at on the terminal ends: the answers alone (their last,
// n, ends it), or a key at the prompt that they lead to.
enum class Konec {
    Odpovedi,
    CtrlC,        // the console's control handler ends it, where no atexit runs
    KonecVstupu,  // the end-of-file key; under Wine Ctrl-Z and Enter
};

// Where the game's standard output is while it is typed at on the terminal,
// what is typed, and how the game ends.
struct Konzole {
    const char* nazev;
    bool naNic;  // on /dev/null (NUL under Wine), else on the terminal itself
    std::vector<std::string> odpovedi;
    Konec konec;
    int procesu;  // under Wine, the processes of the game's job: its own, and a cls for each clear
};

class TerminalKonzole : public Terminal, public ::testing::WithParamInterface<Konzole> {};

// Types the case's answers, and where the case ends by a key, waits for the
// prompt that they lead to and types the key there.
void NapisKonzoli(Pty& hra, const Konzole& k)
{
    if (k.naNic) {
        // No prompt shows: the answers are typed ahead, and the game reads
        // them a line at a time.
        for (const std::string& odpoved : k.odpovedi)
            hra.Napis(odpoved + "\r");
        return;
    }
    ASSERT_TRUE(hra.Odpovidej(k.odpovedi));
    if (k.konec == Konec::Odpovedi)
        return;
    ASSERT_TRUE(hra.CekaZa(Vyzva(1)));
    hra.Napis(k.konec == Konec::CtrlC ? "\003" : KlavesyKonceVstupu());
}

// Waits for the game's end as the case ends it: Ctrl-C ends it by SIGINT,
// under Wine with a status that is Wine's; else it ends with status 0.
::testing::AssertionResult SkonciKonzoli(Pty& hra, const Konzole& k)
{
    if (k.konec != Konec::CtrlC)
        return hra.Skonci(0);
    return PodWine() ? hra.Skonci() : hra.SkonciSignalem(SIGINT);
}

// What was typed in the case, for a message.
std::string Napsano(const Konzole& k)
{
    std::string text = "typed:";
    for (const std::string& odpoved : k.odpovedi)
        text += " " + odpoved;
    if (k.konec == Konec::CtrlC)
        text += ", then Ctrl-C at the first prompt";
    else if (k.konec == Konec::KonecVstupu)
        text +=
            ", then the end of input at the first prompt (\"" + Cecko(KlavesyKonceVstupu()) + "\")";
    return text;
}

// Games ended by the answer n, by Ctrl-C or by the end of input leave the
// terminal's settings as they were before; under Wine they leave the
// console's input and output code pages, the modes of its input and screen
// and its title as they were too, which the probe reads in the same console
// before the game and after it: a shell need not give the window its title
// back. Ctrl-C there runs no atexit handler nor static destructor of the
// game's: what the game sets, it must leave as it found.
// A cls clears the console after each valid answer, and where standard
// output is NUL, which is no console, none runs.
TEST_P(TerminalKonzole, LeavesTheConsoleAsItFoundIt)
{
    const Konzole& k = GetParam();
    Zapojeni zapojeni;
    zapojeni.vystupDoNicoty = k.naNic;
    zapojeni.bezPozastaveni = k.konec == Konec::KonecVstupu;
    if (PodWine()) {
        PRESKOC_KDYZ(ChybiSonda());
        zapojeni.prikaz = SeSondou();
        zapojeni.chybyRourou = true;
    }
    Pty hra(zapojeni);
    NapisKonzoli(hra, k);
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(SkonciKonzoli(hra, k));
    EXPECT_TRUE(hra.NastaveniJakoPredHrou());
    if (!PodWine())
        return;
    const Zjisteni z = CtiSondu(hra.Chyby());
    const std::string rekla = Napsano(k) + "; the probe told:\n" + hra.Chyby();
    EXPECT_NE(z.pred.find("output mode " + std::string(k.naNic ? "none" : "0x")), std::string::npos)
        << "the game's standard output is " << (k.naNic ? "NUL" : "the console") << "; " << rekla;
    EXPECT_EQ(z.po, z.pred) << "the console differs after the game; " << rekla;
    EXPECT_EQ(z.procesu, k.procesu) << "the processes of the game's job; " << rekla;
}

const std::vector<std::string> DveHry = {"5", "7", "12", "a", "1", "2", "3", "n"};
const std::vector<std::string> DoDruhe = {"5", "7", "12", "a"};

INSTANTIATE_TEST_SUITE_P(
    StandardOutput, TerminalKonzole,
    ::testing::Values(
        Konzole{"on_the_console", false, DveHry, Konec::Odpovedi, 3},
        Konzole{"on_nul", true, DveHry, Konec::Odpovedi, 1},
        Konzole{"ended_by_ctrl_c", false, DoDruhe, Konec::CtrlC, 2},
        Konzole{"ended_by_the_end_of_input", false, DoDruhe, Konec::KonecVstupu, 2}),
    PodleNazvu());

// How many times co occurs in text; 0 for an empty co.
int Vyskytu(const std::string& text, const std::string& co)
{
    int pocet = 0;
    for (std::size_t i = co.empty() ? std::string::npos : text.find(co); i != std::string::npos;
         i = text.find(co, i + co.size()))
        ++pocet;
    return pocet;
}

// Input for pocet games of 1, 2 and 3, each but the last answered a; the
// last one's question is left to be answered.
std::string Hry(int pocet)
{
    std::string vstup = "1\n2\n3\n";
    for (int i = 1; i < pocet; ++i)
        vstup += "a\n1\n2\n3\n";
    return vstup;
}

// Gives the game vstup through its input pipe and waits until its last line
// is the replay question otazek times over: without an echo, each question
// asked again follows the last on its line. Then the game waits for more
// input, and its peak memory so far is returned; -1 when it never waits so.
long SpickaPo(Pty& hra, const std::string& vstup, int otazek)
{
    hra.Podej(vstup);
    std::string radek;
    for (int i = 0; i < otazek; ++i)
        radek += OTAZKA;
    const auto ceka = hra.CekaZa(radek);
    EXPECT_TRUE(ceka);
    return ceka ? Spicka(hra.Pid()) : -1;
}

// A long run on a terminal, each game ending in a clear, plays in constant
// memory: its peak after 2020 games is that after the first 20, within a
// margin of 256 KiB. A game may first touch a page or so late; a description
// of the terminal read again at every clear and kept adds about 16 KiB a
// game, over 30 MiB here, and a leak of even 256 bytes a game, 500 KiB here,
// crosses the margin.
TEST_F(Terminal, PlaysALongRunOfClearedGamesInConstantMemory)
{
    PRESKOC_KDYZ(ChybiPodWine("Wine's processes hold Wine's memory beside the game's"));
    PRESKOC_KDYZ(ChybiProc());
    const int prvnich = 20;
    const int dalsich = 2000;
    const long rezerva = 256;
    Zapojeni zRoury;
    zRoury.vstupRourou = true;
    Pty hra(zRoury);
    const long poPrvnich = SpickaPo(hra, Hry(prvnich) + "x\n", 2);
    const long naKonci = SpickaPo(hra, "a\n" + Hry(dalsich) + "x\nx\n", 3);
    hra.Podej("n\n");
    hra.ZavriVstup();
    EXPECT_TRUE(hra.Skonci(0));
    EXPECT_TRUE(poPrvnich > 0 && naKonci > 0 && naKonci <= poPrvnich + rezerva)
        << "peak memory after " << prvnich << " games: " << poPrvnich << " KiB, after "
        << prvnich + dalsich << ": " << naKonci << " KiB (-1: the game never waited there)";
    // Each game ended in a clear, the last one too.
    EXPECT_EQ(Vyskytu(hra.Bajty(), Schopnost("xterm", "clear")), prvnich + dalsich);
}

// A line much longer than any buffer, through a pipe: what comes before it,
// where the game then waits (its line without an echo, up to the cursor),
// what the line starts with, and where the game waits after it, a short
// line just like it having come first.
struct DlouhyRadek {
    const char* nazev;
    const char* predtim;
    std::string ceka;
    char prvni;
    std::string potom;
};

class TerminalDlouhyRadek : public Terminal, public ::testing::WithParamInterface<DlouhyRadek> {};

// The rest of a line is thrown away as it comes, in constant memory: after
// a line of 256 MiB the game's peak memory is its peak after a short line,
// within a margin of 1 MiB. A game that kept the line, or its rest, would
// hold hundreds of MiB more.
TEST_P(TerminalDlouhyRadek, IsDiscardedInConstantMemory)
{
    PRESKOC_KDYZ(ChybiPodWine("Wine's processes hold Wine's memory beside the game's"));
    PRESKOC_KDYZ(ChybiProc());
    const DlouhyRadek& d = GetParam();
    const long rezerva = 1024;
    Zapojeni zRoury;
    zRoury.vstupRourou = true;
    Pty hra(zRoury);
    hra.Podej(d.predtim + std::string(1, d.prvni) + "\n");
    ASSERT_TRUE(hra.CekaZa(d.ceka));
    const long poKratkem = Spicka(hra.Pid());
    std::string radek(256U << 20, 'x');
    radek.front() = d.prvni;
    hra.Podej(radek + "\n");
    radek = std::string();
    ASSERT_TRUE(hra.CekaZa(d.potom));
    const long poDlouhem = Spicka(hra.Pid());
    hra.ZavriVstup();
    EXPECT_TRUE(hra.Skonci(0));
    EXPECT_TRUE(poKratkem > 0 && poDlouhem > 0 && poDlouhem <= poKratkem + rezerva)
        << "peak memory after a short line: " << poKratkem
        << " KiB, after a long one: " << poDlouhem << " KiB (-1: not to be read)";
}

INSTANTIATE_TEST_SUITE_P(
    AtEachKindOfPrompt, TerminalDlouhyRadek,
    ::testing::Values(
        DlouhyRadek{
            "text_at_a_number_prompt",
            "",
            Vyzva(1) + Vyzva(1),
            'x',
            Vyzva(1) + Vyzva(1) + Vyzva(1)},
        DlouhyRadek{
            "a_number_first_at_a_number_prompt",
            "5\n",
            Vyzva(1) + Vyzva(2) + Vyzva(3),
            '9',
            Vyzva(1) + Vyzva(2) + Vyzva(3) + Vyzva(3)},
        DlouhyRadek{
            "at_the_question",
            "5\n7\n12\n",
            OTAZKA + std::string(OTAZKA),
            'x',
            OTAZKA + std::string(OTAZKA) + OTAZKA}),
    PodleNazvu());

// A rejected entry cut short by the end-of-file key, and then the key once
// more: the end is kept, so no third key is needed.
TEST_F(Terminal, EndOfFileKeyAfterAPartEntryIsNeededOnceMore)
{
    PRESKOC_KDYZ(ChybiPodWine("Ctrl-Z is the test terminal's suspend key, never Wine's"));
    Pty hra;
    ASSERT_TRUE(hra.Ukazuje(Spoj(Deska(), PrvniVyzva)));
    // The key hands "-" over without a line end; the game waits for more.
    hra.Napis("-\004");
    ASSERT_TRUE(hra.Ukazuje(NaObrazovce(DESKA + Vyzva(1) + "-")));
    hra.Napis("\004");
    EXPECT_TRUE(hra.Skonci(0));
    EXPECT_TRUE(hra.Ukazuje(NaObrazovce(DESKA + Vyzva(1) + "-" + Vyzva(1))));
}

// A terminal that hangs up under the last write of a run, the clear after n,
// is lost output like any other: status 1 and the reason. The game waits in
// that write because the output is stopped (Ctrl-S), and the terminal is
// closed only once it does.
TEST_F(Terminal, HangUpDuringTheLastClearIsAFailure)
{
    PRESKOC_KDYZ(ChybiVolani());
    Zapojeni zapojeni;
    zapojeni.chybyRourou = true;
    zapojeni.ignorujSighup = true;
    Pty hra(zapojeni);
    ASSERT_TRUE(hra.Odpovidej({"5", "7", "12"}));
    ASSERT_TRUE(hra.Ukazuje(PoVyberu()));
    hra.Napis("\023n\r");
    ASSERT_TRUE(hra.CekaVeVolani(Cekani::VZapisu));
    hra.Zaves();
    EXPECT_TRUE(hra.Skonci(1));
    EXPECT_EQ(hra.Chyby(), DUVOD + std::string(std::strerror(EIO)) + "\n");
}

// Where the game waits when a signal comes: the answers typed first, and
// the screen it then waits at, its cursor right after the prompt's blank;
// and the answer typed next, where the game goes on into a write that waits
// for its output to go on.
struct Ceka {
    const char* nazev;
    std::vector<std::string> odpovedi;
    Obrazovka obrazovka;
    const char* dalsi;
};

// Whether it waits at the prompt itself, or in the write after the next
// answer, the terminal's output stopped (Ctrl-S) before it was typed.
struct Drzeni {
    const char* nazev;
    bool vZapisu;
};

// How a signal comes: from the terminal hanging up (a window closed, an
// ssh link dropped), which sends SIGHUP to the game that leads its
// session; from its interrupt key, Ctrl-C, which sends SIGINT to its
// foreground, and there lets held output go on; or by kill, as timeout(1)
// and service managers send SIGTERM, and a script SIGINT to a game whose
// output is held.
enum class Odkud { Zaveseni, Klavesa, Kill };

struct Signal {
    const char* nazev;
    int cislo;
    Odkud odkud;
};

class TerminalSignal : public Terminal,
                       public ::testing::WithParamInterface<std::tuple<Ceka, Drzeni, Signal>> {};

// A signal at its default ends the game by that signal wherever it waits,
// so that whoever sent it sees it (a shell 129 for SIGHUP, 130 for SIGINT,
// 143 for SIGTERM):
// the game neither takes a hang-up for the end of its input, nor goes on.
// (With SIGHUP ignored, as under nohup, a hang-up in a write is a failed
// write: see the test above.)
TEST_P(TerminalSignal, EndsTheGameByTheSignalAtItsDefault)
{
    const auto& [ceka, drzeni, signal] = GetParam();
    if (drzeni.vZapisu)
        PRESKOC_KDYZ(ChybiVolani());
    if (signal.cislo == SIGINT)
        PRESKOC_KDYZ(ChybiPodWine("Wine takes SIGINT, typed or sent, for its console's Ctrl-C"));
    Pty hra;
    ASSERT_TRUE(hra.Odpovidej(ceka.odpovedi));
    const int posledni = static_cast<int>(ceka.obrazovka.size()) - 1;
    const int zaVyzvou = static_cast<int>(ceka.obrazovka.back().size()) + 1;
    ASSERT_TRUE(hra.Ukazuje(ceka.obrazovka, {posledni, zaVyzvou}));
    if (drzeni.vZapisu) {
        hra.Napis("\023" + std::string(ceka.dalsi) + "\r");
        ASSERT_TRUE(hra.CekaVeVolani(Cekani::VZapisu));
    }
    if (signal.odkud == Odkud::Zaveseni)
        hra.Zaves();
    else if (signal.odkud == Odkud::Klavesa)
        hra.Napis("\003");
    else
        ASSERT_EQ(kill(hra.Pid(), signal.cislo), 0) << std::strerror(errno);
    EXPECT_TRUE(hra.SkonciSignalem(signal.cislo));
}

INSTANTIATE_TEST_SUITE_P(
    WhereItWaits, TerminalSignal,
    ::testing::Combine(
        ::testing::Values(
            Ceka{"at_a_number_prompt", {}, Spoj(Deska(), PrvniVyzva), "5"},
            Ceka{"at_the_replay_question", {"5", "7", "12"}, PoVyberu(), "a"}),
        ::testing::Values(Drzeni{"waiting_for_input", false}, Drzeni{"then_in_a_held_write", true}),
        ::testing::Values(
            Signal{"hang_up", SIGHUP, Odkud::Zaveseni}, Signal{"ctrl_c", SIGINT, Odkud::Klavesa},
            Signal{"sigint", SIGINT, Odkud::Kill}, Signal{"sigterm", SIGTERM, Odkud::Kill})),
    PodleNazvu());

// On a terminal the game writes as often as through a pipe, once before
// each read: the board with the first prompt, the second prompt, the
// third, the report with the question. The clear adds a write only where
// nothing follows it: a replay's goes out with the next board, the final
// answer's alone.
TEST_F(Terminal, WritesOncePerPromptAsThroughAPipe)
{
    PRESKOC_KDYZ(ChybiStrace());
    const Stopa stopa;
    ASSERT_FALSE(stopa.Cesta().empty()) << "no file for the trace: " << std::strerror(errno);
    Zapojeni zapojeni;
    zapojeni.prikaz = stopa.Predpona("trace=write,writev");
    const std::vector<std::string> hra = Program();
    zapojeni.prikaz.insert(zapojeni.prikaz.end(), hra.begin(), hra.end());
    zapojeni.prikazObaluje = true;
    Pty terminal(zapojeni);
    ASSERT_TRUE(terminal.Odpovidej({"1", "2", "3", "a", "4", "5", "6", "a", "7", "8", "9", "n"}));
    EXPECT_TRUE(terminal.Skonci(0));
    const std::vector<std::string> zapisy = stopa.ZapisyDo(STDOUT_FILENO);
    EXPECT_EQ(zapisy.size(), 3U * 4 + 1) << ::testing::PrintToString(zapisy);
}

// The pages' claims that take a terminal.

// What the end-of-file key at the first prompt leaves on a terminal that
// can clear: the board still there, or a cleared screen.
std::string ObrazovkaPoKonciVstupu()
{
    Pty hra;
    if (!hra.Ukazuje(Spoj(Deska(), PrvniVyzva)))
        return "no first prompt:\n" + hra.Ukaz();
    hra.Napis("\004");
    if (!hra.Skonci(0))
        return "no end with status 0:\n" + hra.Ukaz();
    const Obrazovka radky = hra.Radky();
    if (radky.front() == Deska().front())
        return "kept";
    return std::all_of(radky.begin(), radky.end(), [](const std::string& r) { return r.empty(); })
               ? "cleared"
               : "this screen:\n" + hra.Ukaz();
}

// What the final answer n leaves on a terminal that can clear.
std::string ObrazovkaPoOdpovediN()
{
    Pty hra;
    if (!hra.Odpovidej({"5", "7", "12", "n"}) || !hra.Skonci(0))
        return "no end with status 0:\n" + hra.Ukaz();
    const Obrazovka radky = hra.Radky();
    return std::all_of(radky.begin(), radky.end(), [](const std::string& r) { return r.empty(); })
               ? "cleared"
               : "this screen:\n" + hra.Ukaz();
}

// Where the reason of input that cannot be read starts with standard output
// on the terminal: on the row below the prompt, or after it.
std::string DuvodNaTerminalu()
{
    Zapojeni zapojeni;
    zapojeni.vstupZAdresare = true;
    Pty hra(zapojeni);
    if (!hra.Skonci(1))
        return "no end with status 1:\n" + hra.Ukaz();
    const Obrazovka radky = hra.Radky();
    const std::size_t vyzva = Deska().size();
    if (radky.size() > vyzva + 1 && radky[vyzva] == PrvniVyzva.front() && !radky[vyzva + 1].empty())
        return "below";
    return "this screen:\n" + hra.Ukaz();
}

Nedostatek ChybiKlavesaKonce()
{
    return ChybiPodWine("the end-of-file key is the test terminal's, never Wine's");
}

// What the final answer N leaves in the history of a terminal that can
// clear it, after the shell's lines and a game.
std::string HistoriePoOdpovediN()
{
    Pty hra(PoShellu());
    const auto hrano = HrajPoShellu(hra);
    if (!hrano)
        return std::string("no game after the shell's lines: ") + hrano.message();
    if (!hra.Odpovidej({"N"}) || !hra.Skonci(0))
        return "no end with status 0:\n" + hra.Ukaz();
    const Obrazovka historie = Historie(hra.Bajty());
    return historie.empty() ? "empty" : "the history " + ::testing::PrintToString(historie);
}

// A game stopped by Ctrl-Z at a prompt (after odpovedi) and continued: in
// the background first where naPozadi, then in the foreground. What it
// prints from the stop until it reads on at that prompt: the prompt once
// ("the prompt again"), nothing, or else what, up to an answer read there.
std::string PoZastaveni(const std::vector<std::string>& odpovedi, bool naPozadi)
{
    Zapojeni zapojeni;
    zapojeni.rizeniUloh = true;
    Pty hra(zapojeni);
    if (!hra.Odpovidej(odpovedi))
        return "no prompt after the answers:\n" + hra.Ukaz();
    const std::string vyzva =
        odpovedi.size() < 3 ? Vyzva(static_cast<int>(odpovedi.size()) + 1) : std::string(OTAZKA);
    if (!hra.CekaZa(vyzva) || !hra.Precteno())
        return "no wait at \"" + vyzva + "\":\n" + hra.Ukaz();
    hra.Napis("\032");
    if (!hra.Zastaveno())
        return "no stop by Ctrl-Z:\n" + hra.Ukaz();
    const std::size_t odeslano = hra.Bajty().size();
    if (naPozadi) {
        hra.PokracujNaPozadi();
        if (!hra.Zastaveno())
            return "no stop in the background:\n" + hra.Ukaz();
    }
    hra.Pokracuj();
    const bool znovu = static_cast<bool>(hra.CekaZa(vyzva + "^Z" + vyzva));
    // An answer read at that prompt: every byte of the game's since the
    // stop has come before its echo and the prompt that follows it.
    const bool uCisla = odpovedi.size() < 3;
    const std::string odpoved = uCisla ? "9\r" : "x\r";
    const std::string dalsi = uCisla ? Vyzva(static_cast<int>(odpovedi.size()) + 2) : OTAZKA;
    hra.Napis(odpoved);
    if (!hra.CekaZa(dalsi))
        return "no \"" + dalsi + "\" after the answer:\n" + hra.Ukaz();
    const std::string poStopu = hra.Bajty().substr(odeslano);
    if (znovu && poStopu == vyzva + Ozvena(odpoved) + dalsi)
        return "the prompt again";
    if (poStopu == Ozvena(odpoved) + dalsi)
        return "nothing";
    return "the bytes " + Cecko(poStopu);
}

// Stopped at a number prompt and at the question, and continued in the
// foreground with fg: what the game prints there, the same at both.
std::string PoFg()
{
    const std::string uCisla = PoZastaveni({"5"}, false);
    const std::string uOtazky = PoZastaveni({"5", "7", "12"}, false);
    return uCisla == uOtazky ? uCisla : "at a number " + uCisla + ", at the question " + uOtazky;
}

// Continued in the background with bg before fg: what the game prints of
// its own in the background. Since the stop it prints the prompt once,
// where fg prints it (PoFg): the background printed nothing.
std::string PoBg()
{
    for (const auto& odpovedi : {std::vector<std::string>{"5"}, {"5", "7", "12"}}) {
        const std::string po = PoZastaveni(odpovedi, true);
        if (po != "the prompt again")
            return "after bg, then fg: " + po;
    }
    return "nothing";
}

Nedostatek ChybiZastaveni()
{
    if (PodWine())
        return "Ctrl-Z is the test terminal's suspend key, never Wine's";
    return ChybiKdyz(
        CtiStat(getpid()).stav == '?', "/proc is not mounted here: no wait can be seen");
}

// The clear that a game sends on terminals whose entries clear otherwise:
// each entry's own.
std::string MazaniPodleZaznamu()
{
    for (const char* term : {"xterm", "vt100"}) {
        const std::string mazani = Schopnost(term, "clear");
        Zapojeni zapojeni;
        zapojeni.term = term;
        Pty hra(zapojeni);
        if (!hra.Odpovidej({"5", "7", "12", "n"}) || !hra.Skonci(0))
            return "no end with status 0:\n" + hra.Ukaz();
        if (hra.Bajty().find(mazani) == std::string::npos)
            return std::string("on ") + term + " no clear " + Cecko(mazani) + " in " +
                   Cecko(hra.Bajty());
    }
    return "the entry's clear";
}

Nedostatek ChybiZaznamy()
{
    if (PodWine())
        return "a Windows console clears with cls, not with terminfo's strings";
    return ChybiKdyz(
        Schopnost("xterm", "clear").empty() || Schopnost("vt100", "clear").empty(),
        "this machine's terminfo has no xterm or vt100 entry with a clear");
}

// Whether a game without TERM, or on a terminal that cannot clear, sends
// anything but text and line ends.
std::string BezMazani()
{
    for (const char* term : {static_cast<const char*>(nullptr), "dumb"}) {
        Zapojeni zapojeni;
        zapojeni.term = term;
        Pty hra(zapojeni);
        if (!hra.Odpovidej({"5", "7", "12", "n"}) || !hra.Skonci(0))
            return "no end with status 0:\n" + hra.Ukaz();
        if (hra.Bajty().find('\033') != std::string::npos)
            return std::string("with TERM ") + (term != nullptr ? term : "unset") + " the bytes " +
                   Cecko(hra.Bajty());
    }
    return "not cleared";
}

Nedostatek ChybiBezTerm()
{
    return ChybiPodWine("a Windows console always has cls; TERM means nothing to it");
}

const Tvrzeni NaTerminalu[] = {
    {"end_of_input_leaves_the_screen", ObrazovkaPoKonciVstupu, ChybiKlavesaKonce},
    {"last_answer_clears", ObrazovkaPoOdpovediN},
    {"unreadable_input_told_below_the_prompt", DuvodNaTerminalu},
    {"scrollback_cleared", HistoriePoOdpovediN, ChybiMazaniHistorie},
    {"prompt_again_after_fg", PoFg, ChybiZastaveni},
    {"nothing_after_bg", PoBg, ChybiZastaveni},
    {"term_tells_the_clear", MazaniPodleZaznamu, ChybiZaznamy},
    {"no_clear_without_one", BezMazani, ChybiBezTerm},
};

// The claims that this binary runs are those worded for it, each once.
TEST(ManualPagesClaims, AreEachRunByTheTerminalBinary)
{
    std::vector<const char*> nazvy;
    for (const Tvrzeni& tvrzeni : NaTerminalu)
        nazvy.push_back(tvrzeni.nazev);
    EXPECT_EQ(NeovereneVypovedi(nazvy, Overuje::Terminal), "");
}

class TerminalStranka : public Terminal,
                        public ::testing::WithParamInterface<std::tuple<StrankaHry, Tvrzeni>> {};

// What a page's sentence says the game does on a terminal, it does.
TEST_P(TerminalStranka, SaysWhatTheGameDoes)
{
    const auto& [stranka, tvrzeni] = GetParam();
    PRESKOC_KDYZ(ChybiMandoc());
    if (tvrzeni.chybi != nullptr)
        PRESKOC_KDYZ(tvrzeni.chybi());
    const std::string nesouhlas = Nesouhlas(stranka, tvrzeni);
    EXPECT_TRUE(nesouhlas.empty()) << nesouhlas;
}

INSTANTIATE_TEST_SUITE_P(
    ManualPages, TerminalStranka,
    ::testing::Combine(::testing::ValuesIn(Stranky), ::testing::ValuesIn(NaTerminalu)),
    PodleNazvu());

}  // namespace
