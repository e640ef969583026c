// The whole game on a pseudo-terminal, typed at as a person would, and read
// back as the screen that a terminal emulator (libvterm) renders from what
// the game sent: how the screen is cleared is the game's business, what the
// player sees is the test's.

#include <gtest/gtest.h>

#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vterm.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "proces.h"

namespace {

using Obrazovka = std::vector<std::string>;

const int Radku = 25;
const int Sloupcu = 80;

// The board as the screen shows it: four rows, each followed by an empty
// line, and one more empty line.
Obrazovka Deska()
{
    return {" 1    2    3", "", " 4    5    6", "", " 7    8    9", "", "10   11   12", "", ""};
}

Obrazovka Spoj(Obrazovka prvni, const Obrazovka& druha)
{
    prvni.insert(prvni.end(), druha.begin(), druha.end());
    return prvni;
}

// True when every line of the screen is its line of vzor, where # stands for
// a number the computer drew.
bool Odpovida(const Obrazovka& obrazovka, const Obrazovka& vzor)
{
    if (obrazovka.size() != vzor.size())
        return false;
    for (std::size_t i = 0; i < vzor.size(); ++i) {
        std::string vyraz;
        for (char znak : vzor[i]) {
            if (znak == '#')
                vyraz += "[0-9]+";
            else if (std::string("\\^$.|?*+()[]{}").find(znak) != std::string::npos)
                vyraz += std::string("\\") + znak;
            else
                vyraz += znak;
        }
        if (!std::regex_match(obrazovka[i], std::regex(vyraz)))
            return false;
    }
    return true;
}

// Wine's console takes the terminal's keys raw and echoes them itself; it
// switches the line discipline so only once it runs, and keys typed at its
// first prompt would be cooked before that. So the terminal starts so.
void NeupravujVstup()
{
    termios rezim{};
    if (tcgetattr(STDIN_FILENO, &rezim) != 0)
        _exit(127);
    rezim.c_iflag &= ~static_cast<tcflag_t>(ICRNL | IXON);
    rezim.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
    if (tcsetattr(STDIN_FILENO, TCSANOW, &rezim) != 0)
        _exit(127);
}

// The game on the slave side of a pseudo-terminal of 25 rows by 80 columns;
// the test holds the master side and a terminal emulator fed from it.
class Terminal {
public:
    explicit Terminal(const char* term = "xterm")
    {
        winsize velikost{};
        velikost.ws_row = Radku;
        velikost.ws_col = Sloupcu;
        pid_ = forkpty(&master_, nullptr, nullptr, &velikost);
        if (pid_ == 0) {
            setenv("TERM", term, 1);
            if (PodProstrednikem())
                NeupravujVstup();
            Proved(Program());
        }
        vt_ = vterm_new(Radku, Sloupcu);
        vterm_set_utf8(vt_, 1);
        // What the emulator answers (to a cursor query, say) goes back to the game.
        vterm_output_set_callback(vt_, &Terminal::Odpovez, this);
        obrazovka_ = vterm_obtain_screen(vt_);
        vterm_screen_reset(obrazovka_, 1);
    }
    ~Terminal()
    {
        if (pid_ > 0 && status_ < 0) {
            int status = 0;
            Pockej(pid_, std::chrono::steady_clock::now(), &status);
        }
        if (master_ >= 0)
            close(master_);
        vterm_free(vt_);
    }
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    bool Bezi() const { return pid_ > 0 && master_ >= 0; }

    // Types keys; "\r" is the Enter key, "\004" the end-of-file key.
    void Napis(const std::string& klavesy)
    {
        ASSERT_EQ(
            write(master_, klavesy.data(), klavesy.size()), static_cast<ssize_t>(klavesy.size()));
    }

    // Reads until the screen shows what podminka looks for; false when the
    // game closes the terminal or a generous bound passes first.
    bool Cekej(const std::function<bool(const Obrazovka&)>& podminka)
    {
        const auto konec = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!podminka(Radky())) {
            if (!Precti(konec))
                return podminka(Radky());
        }
        return true;
    }

    // Reads until the screen is vzor (see Odpovida).
    bool CekejNa(const Obrazovka& vzor)
    {
        return Cekej([&vzor](const Obrazovka& radky) { return Odpovida(radky, vzor); });
    }

    // Reads until the game has closed the terminal, then returns its exit
    // status, or -1 when it does not end within the bound.
    int Konec()
    {
        const auto konec = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (Precti(konec)) {
        }
        int status = 0;
        if (!Pockej(pid_, konec, &status))
            return -1;
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
        return status_;
    }

    // The rendered screen, a string a row with its trailing blanks cut off,
    // without the empty rows at the bottom.
    Obrazovka Radky() const
    {
        Obrazovka radky;
        for (int radek = 0; radek < Radku; ++radek) {
            std::string text;
            for (int sloupec = 0; sloupec < Sloupcu; ++sloupec) {
                VTermScreenCell bunka{};
                vterm_screen_get_cell(obrazovka_, VTermPos{radek, sloupec}, &bunka);
                const uint32_t znak = bunka.chars[0];
                text += znak == 0 ? ' ' : znak < 0x80 ? static_cast<char>(znak) : '?';
            }
            text.erase(text.find_last_not_of(' ') + 1);
            radky.push_back(text);
        }
        while (!radky.empty() && radky.back().empty())
            radky.pop_back();
        return radky;
    }

    // The screen for a failure message, its rows numbered.
    std::string Ukaz() const
    {
        std::string text = "the screen shows:\n";
        const Obrazovka radky = Radky();
        for (std::size_t i = 0; i < radky.size(); ++i)
            text += (i < 10 ? " " : "") + std::to_string(i) + "|" + radky[i] + "\n";
        return text;
    }

    // Every byte the game sent, as it came.
    const std::string& Bajty() const { return bajty_; }

private:
    static void Odpovez(const char* text, size_t delka, void* terminal)
    {
        const int master = static_cast<Terminal*>(terminal)->master_;
        if (write(master, text, delka) != static_cast<ssize_t>(delka))
            ADD_FAILURE() << "could not answer the game's terminal query";
    }

    bool Precti(std::chrono::steady_clock::time_point konec)
    {
        const auto zbyva = std::chrono::duration_cast<std::chrono::milliseconds>(
            konec - std::chrono::steady_clock::now());
        if (zbyva.count() <= 0)
            return false;
        pollfd fd{master_, POLLIN, 0};
        if (poll(&fd, 1, static_cast<int>(zbyva.count())) <= 0)
            return false;
        char buffer[4096];
        const ssize_t n = read(master_, buffer, sizeof buffer);
        if (n <= 0)
            return false;  // EIO: the game has closed its side
        bajty_.append(buffer, static_cast<std::size_t>(n));
        vterm_input_write(vt_, buffer, static_cast<std::size_t>(n));
        return true;
    }

    int master_ = -1;
    pid_t pid_ = -1;
    int status_ = -1;
    VTerm* vt_ = nullptr;
    VTermScreen* obrazovka_ = nullptr;
    std::string bajty_;
};

const Obrazovka PrvniVyzva = {"Vyberte 1. cislo:"};

// Answers the game's prompts one at a time, as a person types: each answer
// once its prompt is the last line on the screen, with nothing typed after it.
void Odpovidej(Terminal& hra, const std::vector<std::string>& odpovedi)
{
    static const std::regex vyzva("Vyberte [123]\\. cislo:|Chcete hrat znovu \\(A/N\\)\\?");
    for (const std::string& odpoved : odpovedi) {
        Obrazovka pred;
        ASSERT_TRUE(hra.Cekej([&pred](const Obrazovka& radky) {
            pred = radky;
            return !radky.empty() && std::regex_match(radky.back(), vyzva);
        })) << "no prompt for "
            << odpoved << "; " << hra.Ukaz();
        hra.Napis(odpoved + "\r");
        // The echo comes first, so the screen changes before the game reads.
        ASSERT_TRUE(hra.Cekej([&pred](const Obrazovka& radky) { return radky != pred; }))
            << hra.Ukaz();
    }
}

// The screen of a first game after the picks 5, 7 and 12.
Obrazovka PoVyberu()
{
    return Spoj(
        Deska(),
        {"Vyberte 1. cislo: 5",
         "Vyberte 2. cislo: 7",
         "Vyberte 3. cislo: 12",
         "",
         "Pocet uhodnutych cisel: #",
         "Vami vybrana cisla: 5 7 12",
         "Cisla vybrana pocitacem: # # #",
         "",
         "Chcete hrat znovu (A/N)?"});
}

TEST(Terminal, ShowsTheBoardWithTheFirstPromptUnderItBeforeAnythingIsTyped)
{
    Terminal hra;
    ASSERT_TRUE(hra.Bezi());
    EXPECT_TRUE(hra.CekejNa(Spoj(Deska(), PrvniVyzva))) << hra.Ukaz();
}

TEST(Terminal, ClearsAfterEveryValidAnswerAndReplaysOnTheSameBoard)
{
    Terminal hra;
    ASSERT_TRUE(hra.Bezi());
    ASSERT_TRUE(hra.CekejNa(Spoj(Deska(), PrvniVyzva))) << hra.Ukaz();
    Odpovidej(hra, {"5", "7", "12"});
    ASSERT_TRUE(hra.CekejNa(PoVyberu())) << hra.Ukaz();

    // An invalid answer clears nothing: the question is asked again below.
    Odpovidej(hra, {"x"});
    Obrazovka znovu = PoVyberu();
    znovu.back() += " x";
    znovu.push_back("Chcete hrat znovu (A/N)?");
    ASSERT_TRUE(hra.CekejNa(znovu)) << hra.Ukaz();

    // A new game on a cleared screen: the same board, its first prompt, and
    // nothing else.
    Odpovidej(hra, {"a"});
    ASSERT_TRUE(hra.CekejNa(Spoj(Deska(), PrvniVyzva))) << hra.Ukaz();
    Odpovidej(hra, {"1", "2", "3"});

    // The final answer clears too, and nothing follows it.
    Odpovidej(hra, {"N"});
    EXPECT_EQ(hra.Konec(), 0);
    EXPECT_EQ(hra.Radky(), Obrazovka()) << hra.Ukaz();
}

struct KonecVstupu {
    const char* nazev;
    std::vector<std::string> odpovedi;  // typed before the end-of-file key
    Obrazovka obrazovka;                // the screen the key is pressed at, and the game leaves
};

void PrintTo(const KonecVstupu& k, std::ostream* os)
{
    *os << k.nazev;
}

class TerminalKonec : public ::testing::TestWithParam<KonecVstupu> {};

TEST_P(TerminalKonec, EndOfFileKeyEndsWithoutClearing)
{
    if (PodProstrednikem())
        GTEST_SKIP() << "Wine's console does not pass Ctrl-Z and Enter on as end of input";
    const KonecVstupu& k = GetParam();
    Terminal hra;
    ASSERT_TRUE(hra.Bezi());
    Odpovidej(hra, k.odpovedi);
    ASSERT_TRUE(hra.CekejNa(k.obrazovka)) << hra.Ukaz();
    hra.Napis("\004");
    EXPECT_EQ(hra.Konec(), 0) << hra.Ukaz();
    // Nothing cleared and no prompt again: the shell gets the next line.
    EXPECT_TRUE(Odpovida(hra.Radky(), k.obrazovka)) << hra.Ukaz();
}

INSTANTIATE_TEST_SUITE_P(
    AtEachPrompt, TerminalKonec,
    ::testing::Values(
        KonecVstupu{"first_number", {}, Spoj(Deska(), PrvniVyzva)},
        KonecVstupu{
            "third_number",
            {"5", "7"},
            Spoj(Deska(), {"Vyberte 1. cislo: 5", "Vyberte 2. cislo: 7", "Vyberte 3. cislo:"})},
        KonecVstupu{"replay_question", {"5", "7", "12"}, PoVyberu()},
        KonecVstupu{"second_game", {"5", "7", "12", "a"}, Spoj(Deska(), PrvniVyzva)}),
    [](const auto& info) { return std::string(info.param.nazev); });

// A terminal that cannot clear gets no clear and no escape bytes: the second
// game follows the first on the same screen, each line one of the game's.
TEST(Terminal, DumbTerminalIsNeverCleared)
{
    if (PodProstrednikem())
        GTEST_SKIP() << "a Windows console always has cls; TERM means nothing to it";
    Terminal hra("dumb");
    ASSERT_TRUE(hra.Bezi());
    Odpovidej(hra, {"5", "7", "12", "a", "1", "2", "3", "n"});
    EXPECT_EQ(hra.Konec(), 0);

    EXPECT_EQ(hra.Bajty().find('\033'), std::string::npos);
    const Obrazovka radky = hra.Radky();
    EXPECT_NE(std::find(radky.begin(), radky.end(), "Vami vybrana cisla: 5 7 12"), radky.end())
        << hra.Ukaz();
    const std::regex hry(
        "( 1    2    3| 4    5    6| 7    8    9|10   11   12|Vyberte [123]\\. cislo: [0-9]*"
        "|Pocet uhodnutych cisel: [0-3]|(Vami vybrana cisla|Cisla vybrana pocitacem):( [0-9]+){3}"
        "|Chcete hrat znovu \\(A/N\\)\\? [an]|)");
    for (const std::string& radek : radky)
        EXPECT_TRUE(std::regex_match(radek, hry)) << radek << "\n" << hra.Ukaz();
}

}  // namespace
