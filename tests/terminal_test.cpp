// The whole game on a pseudo-terminal, typed at as a person would, and read
// back as the screen that a terminal emulator (libvterm) renders from what
// the game sent: how the screen is cleared is the game's business, what the
// player sees is the test's.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vterm.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "pribeh.h"
#include "pripady.h"
#include "proces.h"
#include "terminfo.h"

using namespace std::string_literals;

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

// True when the screen is vzor to its last row: each of vzor's rows, where #
// stands for a number the computer drew, and every row after them empty.
bool Odpovida(const Obrazovka& obrazovka, const Obrazovka& vzor)
{
    if (obrazovka.size() < vzor.size())
        return false;
    for (std::size_t i = vzor.size(); i < obrazovka.size(); ++i)
        if (!obrazovka[i].empty())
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

// How the game is connected: its standard streams on the terminal, or some
// of them on pipes the test holds.
struct Zapojeni {
    const char* term = "xterm";       // nullptr: no TERM at all
    const char* terminfo = nullptr;   // a directory of terminfo entries, searched first
    int radku = Radku;                // the terminal's rows
    std::vector<std::string> prikaz;  // run instead of the game, such as clear(1)
    bool vstupZAdresare = false;      // standard input a directory, which cannot be read
    bool vstupRourou = false;         // standard input from a pipe
    bool vystupRourou = false;        // standard output into a pipe
    bool chybyRourou = false;         // standard error into a pipe
    bool ignorujSighup = false;       // started with SIGHUP ignored, as under nohup
};

// A cell's character as the screen shows it: a blank for an empty one, ? for
// one beyond ASCII.
char Znak(const VTermScreenCell& bunka)
{
    const uint32_t znak = bunka.chars[0];
    return znak == 0 ? ' ' : znak < 0x80 ? static_cast<char>(znak) : '?';
}

// The row of cells, its trailing blanks cut off.
std::string Text(const VTermScreenCell* bunky, int sloupcu)
{
    std::string text;
    for (int i = 0; i < sloupcu; ++i)
        text += Znak(bunky[i]);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// The first radku rows of a rendered screen, as Text gives each.
Obrazovka RadkyObrazovky(VTermScreen* obrazovka, int radku)
{
    Obrazovka radky;
    for (int radek = 0; radek < radku; ++radek) {
        VTermScreenCell bunky[Sloupcu] = {};
        for (int sloupec = 0; sloupec < Sloupcu; ++sloupec)
            vterm_screen_get_cell(obrazovka, VTermPos{radek, sloupec}, &bunky[sloupec]);
        radky.push_back(Text(bunky, Sloupcu));
    }
    return radky;
}

// The game on the slave side of a pseudo-terminal of 25 rows (unless the
// connection says otherwise) by 80 columns; the test holds the master side
// and a terminal emulator fed from it.
class Pty {
public:
    explicit Pty(const Zapojeni& zapojeni = {}) : radku_(zapojeni.radku)
    {
        Roury roury;
        const bool pouzita[3] = {zapojeni.vstupRourou, zapojeni.vystupRourou, zapojeni.chybyRourou};
        for (int i = 0; i < 3; ++i)
            if (pouzita[i] && pipe(roury.fd[i]) != 0)
                return;
        winsize velikost{};
        velikost.ws_row = static_cast<unsigned short>(radku_);
        velikost.ws_col = Sloupcu;
        pid_ = forkpty(&master_, nullptr, nullptr, &velikost);
        if (pid_ == 0)
            Hraj(zapojeni, roury);
        // The test's end of each pipe: the write end for the game's input.
        vstup_ = roury.Vezmi(0, 1);
        vystup_ = roury.Vezmi(1, 0);
        chyby_ = roury.Vezmi(2, 0);
        Emuluj();
    }
    ~Pty()
    {
        if (pid_ > 0 && status_ < 0) {
            int status = 0;
            Pockej(pid_, std::chrono::steady_clock::now(), &status);
        }
        for (int fd : {master_, vstup_, vystup_, chyby_})
            if (fd >= 0)
                close(fd);
        if (vt_ != nullptr)
            vterm_free(vt_);
    }
    Pty(const Pty&) = delete;
    Pty& operator=(const Pty&) = delete;

    bool Bezi() const { return pid_ > 0 && master_ >= 0; }
    pid_t Pid() const { return pid_; }

    // Types keys; "\r" is the Enter key, "\004" the end-of-file key, "\023"
    // Ctrl-S, which stops the terminal's output.
    void Napis(const std::string& klavesy) const
    {
        ASSERT_EQ(
            write(master_, klavesy.data(), klavesy.size()), static_cast<ssize_t>(klavesy.size()));
    }

    // Writes text into the input pipe.
    void Podej(const std::string& text) const
    {
        ASSERT_EQ(write(vstup_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }

    // Closes the input pipe: the input ends there.
    void ZavriVstup()
    {
        close(vstup_);
        vstup_ = -1;
    }

    // Closes the master side, as a terminal window closed under the game.
    void Zaves()
    {
        close(master_);
        master_ = -1;
    }

    // Reads until the screen shows what podminka looks for; false when the
    // game closes the terminal or the bound passes first.
    bool Cekej(const std::function<bool(const Obrazovka&)>& podminka)
    {
        return CtiDokud([this, &podminka] { return podminka(Radky()); });
    }

    // Reads until what came through the output pipe ends with text.
    bool CekejNaKonecVystupu(const std::string& text)
    {
        return CtiDokud([this, &text] { return KonciNa(Vystup(), text); });
    }

    // Reads until the screen is vzor (see Odpovida).
    bool CekejNa(const Obrazovka& vzor)
    {
        return Cekej([&vzor](const Obrazovka& radky) { return Odpovida(radky, vzor); });
    }

    // Reads until the game has closed the terminal and its pipes, then
    // returns its exit status, or -1 when it does not end within the bound.
    int Konec()
    {
        CtiDokud([] { return false; });
        int status = 0;
        if (!Pockej(pid_, std::chrono::steady_clock::now() + Mez, &status))
            return -1;
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
        return status_;
    }

    // The rendered screen, every row of it, each with its trailing blanks
    // cut off.
    Obrazovka Radky() const { return RadkyObrazovky(obrazovka_, radku_); }

    // Where the cursor stands: the row and the column, from 0.
    std::pair<int, int> Kurzor() const
    {
        VTermPos kde{};
        vterm_state_get_cursorpos(vterm_obtain_state(vt_), &kde);
        return {kde.row, kde.col};
    }

    // The row that the cursor stands on, up to the cursor: where the game
    // waits, the prompt with nothing typed after it.
    std::string RadekKurzoru() const
    {
        const auto [radek, sloupec] = Kurzor();
        std::string text = Radky()[static_cast<std::size_t>(radek)];
        text.resize(static_cast<std::size_t>(sloupec), ' ');
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    }

    // The screen for a failure message: its rows numbered, down to the last
    // one that holds text or the cursor, and the cursor.
    std::string Ukaz() const
    {
        const Obrazovka radky = Radky();
        const auto [radek, sloupec] = Kurzor();
        std::size_t konec = static_cast<std::size_t>(radek) + 1;
        for (std::size_t i = konec; i < radky.size(); ++i)
            if (!radky[i].empty())
                konec = i + 1;
        std::string text = "the screen shows:\n";
        for (std::size_t i = 0; i < konec; ++i)
            text += (i < 10 ? " " : "") + std::to_string(i) + "|" + radky[i] + "\n";
        return text + "the cursor at row " + std::to_string(radek) + ", column " +
               std::to_string(sloupec) + "\n";
    }

    // Every byte the game sent to the terminal, as it came.
    const std::string& Bajty() const { return bajty_; }
    // What came through the output and error pipes, CR LF folded.
    std::string Vystup() const { return SlozKonceRadku(zRoury_[0]); }
    std::string Chyby() const { return SlozKonceRadku(zRoury_[1]); }

private:
    // The pipes for standard input, output and error, where the connection
    // asks for them; whatever is not taken from here is closed with them.
    struct Roury {
        int fd[3][2] = {{-1, -1}, {-1, -1}, {-1, -1}};
        Roury() = default;
        ~Roury() { Zavri(); }
        Roury(const Roury&) = delete;
        Roury& operator=(const Roury&) = delete;
        // Takes end konec of stream proud's pipe out, -1 where it has none.
        int Vezmi(int proud, int konec) { return std::exchange(fd[proud][konec], -1); }
        void Zavri()
        {
            for (auto& roura : fd)
                for (int& konec : roura)
                    if (konec >= 0)
                        close(std::exchange(konec, -1));
        }
    };

    // In the child on the slave side: the terminal described as zapojeni
    // says, the game's end of each pipe on its stream (the read end for its
    // input), then the game, or the command given instead.
    [[noreturn]] static void Hraj(const Zapojeni& zapojeni, Roury& roury)
    {
        if (zapojeni.term != nullptr)
            setenv("TERM", zapojeni.term, 1);
        else
            unsetenv("TERM");
        if (zapojeni.terminfo != nullptr)
            setenv("TERMINFO", zapojeni.terminfo, 1);
        if (PodProstrednikem())
            NeupravujVstup();
        for (int i = 0; i < 3; ++i) {
            const int hracuv = roury.fd[i][i == 0 ? 0 : 1];
            if (hracuv >= 0 && dup2(hracuv, i) < 0)
                _exit(127);
        }
        roury.Zavri();
        if (zapojeni.vstupZAdresare)
            OtevriJako(STDIN_FILENO, "/", O_RDONLY | O_DIRECTORY);
        Proved(
            zapojeni.prikaz.empty() ? Program() : zapojeni.prikaz,
            zapojeni.ignorujSighup ? std::vector<int>{SIGHUP} : std::vector<int>{});
    }

    // The terminal emulator that renders what the game sends.
    void Emuluj()
    {
        vt_ = vterm_new(radku_, Sloupcu);
        vterm_set_utf8(vt_, 1);
        // What the emulator answers (to a cursor query, say) goes back to the game.
        vterm_output_set_callback(vt_, &Pty::Odpovez, this);
        obrazovka_ = vterm_obtain_screen(vt_);
        vterm_screen_reset(obrazovka_, 1);
    }

    static void Odpovez(const char* text, size_t delka, void* terminal)
    {
        const int master = static_cast<Pty*>(terminal)->master_;
        if (write(master, text, delka) != static_cast<ssize_t>(delka))
            ADD_FAILURE() << "could not answer the game's terminal query";
    }

    // Reads what comes from the terminal and the pipes until hotovo, and
    // tells whether it is; false once all of them are closed, or the bound,
    // which only a hung game reaches, passes first.
    bool CtiDokud(const std::function<bool()>& hotovo)
    {
        const auto konec = std::chrono::steady_clock::now() + Mez;
        while (!hotovo()) {
            if (!Precti(konec))
                return hotovo();
        }
        return true;
    }

    // Reads what comes first from the terminal or a pipe; false once all of
    // them are closed, or the bound passes.
    bool Precti(std::chrono::steady_clock::time_point konec)
    {
        const int zbyva = Zbyva(konec);
        if (zbyva == 0 || (master_ < 0 && vystup_ < 0 && chyby_ < 0))
            return false;
        pollfd fds[3] = {{master_, POLLIN, 0}, {vystup_, POLLIN, 0}, {chyby_, POLLIN, 0}};
        if (poll(fds, 3, zbyva) <= 0)
            return false;
        for (int k = 0; k < 3; ++k) {
            if (fds[k].revents == 0)
                continue;
            char buffer[4096];
            const ssize_t n = read(fds[k].fd, buffer, sizeof buffer);
            int& fd = k == 0 ? master_ : k == 1 ? vystup_ : chyby_;
            if (n <= 0) {
                // EIO on the master: the game has closed its side.
                close(fd);
                fd = -1;
            } else if (k == 0) {
                bajty_.append(buffer, static_cast<std::size_t>(n));
                vterm_input_write(vt_, buffer, static_cast<std::size_t>(n));
            } else {
                zRoury_[k - 1].append(buffer, static_cast<std::size_t>(n));
            }
        }
        return true;
    }

    static constexpr std::chrono::seconds Mez{20};

    int radku_;
    int master_ = -1;
    int vstup_ = -1;
    int vystup_ = -1;
    int chyby_ = -1;
    pid_t pid_ = -1;
    int status_ = -1;
    VTerm* vt_ = nullptr;
    VTermScreen* obrazovka_ = nullptr;
    std::string bajty_;
    std::string zRoury_[2];
};

// Every test here needs a pseudo-terminal; a machine that gives none skips.
class Terminal : public ::testing::Test {
protected:
    void SetUp() override
    {
        const int pty = posix_openpt(O_RDWR | O_NOCTTY);
        PRESKOC_KDYZ(
            ChybiKdyz(pty < 0, "no pseudo-terminal can be opened here: "s + std::strerror(errno)));
        close(pty);
    }
};

const Obrazovka PrvniVyzva = {"Vyberte 1. cislo:"};

// Answers the game's prompts one at a time, as a person types: each answer
// once its prompt is the last line on the screen, with nothing typed after it.
void Odpovidej(Pty& hra, const std::vector<std::string>& odpovedi)
{
    static const std::regex vyzva("Vyberte [123]\\. cislo:|Chcete hrat znovu \\(A/N\\)\\?");
    for (const std::string& odpoved : odpovedi) {
        Obrazovka pred;
        ASSERT_TRUE(hra.Cekej([&pred, &hra](const Obrazovka& radky) {
            pred = radky;
            return std::regex_match(hra.RadekKurzoru(), vyzva);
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

TEST_F(Terminal, ShowsTheBoardWithTheFirstPromptUnderItBeforeAnythingIsTyped)
{
    Pty hra;
    ASSERT_TRUE(hra.Bezi());
    EXPECT_TRUE(hra.CekejNa(Spoj(Deska(), PrvniVyzva))) << hra.Ukaz();
}

// The screen is cleared after an answer only: before the first game comes
// nothing, not even a clear that leaves the screen looking the same.
TEST_F(Terminal, SendsNothingBeforeTheFirstBoard)
{
    PRESKOC_KDYZ(ChybiBezProstrednika("Wine's console sends sequences of its own first"));
    Pty hra;
    ASSERT_TRUE(hra.Bezi());
    ASSERT_TRUE(hra.CekejNa(Spoj(Deska(), PrvniVyzva))) << hra.Ukaz();
    EXPECT_EQ(SlozKonceRadku(hra.Bajty()), DESKA + "Vyberte 1. cislo: "s);
}

TEST_F(Terminal, ClearsAfterEveryValidAnswerAndReplaysOnTheSameBoard)
{
    Pty hra;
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
    EXPECT_EQ(hra.Radky(), Obrazovka(Radku)) << hra.Ukaz();
    EXPECT_EQ(hra.Kurzor(), std::make_pair(0, 0)) << hra.Ukaz();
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

class TerminalKonec : public Terminal, public ::testing::WithParamInterface<KonecVstupu> {};

TEST_P(TerminalKonec, EndOfFileKeyEndsWithoutClearing)
{
    PRESKOC_KDYZ(ChybiBezProstrednika("Ctrl-Z is the test terminal's suspend key, never Wine's"));
    const KonecVstupu& k = GetParam();
    Pty hra;
    ASSERT_TRUE(hra.Bezi());
    Odpovidej(hra, k.odpovedi);
    ASSERT_TRUE(hra.CekejNa(k.obrazovka)) << hra.Ukaz();
    hra.Napis("\004");
    EXPECT_EQ(hra.Konec(), 0) << hra.Ukaz();
    // Nothing cleared and no prompt again: the shell's prompt starts the
    // line right after the game's, with no blank line between.
    EXPECT_TRUE(Odpovida(hra.Radky(), k.obrazovka)) << hra.Ukaz();
    EXPECT_EQ(hra.Kurzor(), std::make_pair(static_cast<int>(k.obrazovka.size()), 0)) << hra.Ukaz();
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

void PrintTo(const BezMazani& b, std::ostream* os)
{
    *os << b.nazev;
}

class TerminalBezMazani : public Terminal, public ::testing::WithParamInterface<BezMazani> {};

TEST_P(TerminalBezMazani, PlaysAWholeRunUncleared)
{
    PRESKOC_KDYZ(
        ChybiBezProstrednika("a Windows console always has cls; TERM means nothing to it"));
    const BezMazani& b = GetParam();
    Zapojeni zapojeni;
    zapojeni.term = b.term;
    const std::string terminfo = b.vlastni ? VlastniTerminfo() : "";
    if (b.vlastni) {
        PRESKOC_KDYZ(ChybiVlastniTerminfo());
        zapojeni.terminfo = terminfo.c_str();
    }
    Pty hra(zapojeni);
    ASSERT_TRUE(hra.Bezi());
    Odpovidej(hra, {"5", "7", "12", "a", "1", "2", "3", "n"});
    EXPECT_EQ(hra.Konec(), 0) << hra.Ukaz();

    // Every control byte is half of a CR LF.
    const std::string text = std::regex_replace(hra.Bajty(), std::regex("\r\n"), "");
    EXPECT_EQ(
        std::find_if(
            text.begin(),
            text.end(),
            [](unsigned char znak) { return znak < 0x20 || znak == 0x7f; }),
        text.end())
        << Ukazka(hra.Bajty());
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
    *stav = clear.Bezi() ? clear.Konec() : -1;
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
    PRESKOC_KDYZ(
        ChybiBezProstrednika("a Windows console clears with cls, not with terminfo's strings"));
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
    ASSERT_TRUE(hra.Bezi());
    hra.Podej("5\n7\n12\na\n1\n2\n3\nn\n");
    hra.ZavriVstup();
    EXPECT_EQ(hra.Konec(), 0);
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
    Obrazovka obrazovka;         // the screen the game leaves, "!" for the reason
    std::pair<int, int> kurzor;  // and where its cursor stands
    std::string vystup;          // what comes through the output pipe
};

void PrintTo(const Necitelny& n, std::ostream* os)
{
    *os << n.nazev;
}

// The terminals the fresh line is looked for on: one that the game has a
// description of, one with no TERM at all, and one whose TERM no description
// has. A screen is a screen whether the game can clear it or not.
struct Popis {
    const char* nazev;
    const char* term;  // nullptr: no TERM at all
};

void PrintTo(const Popis& p, std::ostream* os)
{
    *os << p.nazev;
}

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
        PRESKOC_KDYZ(ChybiBezProstrednika("Wine's console owns the terminal for every stream"));
    Zapojeni zapojeni;
    zapojeni.term = popis.term;
    zapojeni.vstupZAdresare = true;
    zapojeni.vystupRourou = n.vystupRourou;
    zapojeni.chybyRourou = n.chybyRourou;
    Pty hra(zapojeni);
    ASSERT_TRUE(hra.Bezi());
    EXPECT_EQ(hra.Konec(), 1) << hra.Ukaz();
    // Windows' C runtime gives a reason of its own.
    const Obrazovka radky = hra.Radky();
    const std::string duvod = PodProstrednikem() ? radky[n.obrazovka.size() - 1]
                                                 : "loterie: " + std::string(std::strerror(EISDIR));
    EXPECT_EQ(duvod.rfind("loterie: ", 0), 0U) << hra.Ukaz();
    Obrazovka obrazovka = n.obrazovka;
    std::replace(obrazovka.begin(), obrazovka.end(), "!"s, duvod);
    obrazovka.resize(Radku);
    EXPECT_EQ(radky, obrazovka) << hra.Ukaz();
    EXPECT_EQ(hra.Kurzor(), n.kurzor) << hra.Ukaz();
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
            Spoj(Deska(), {"Vyberte 1. cislo:", "!"}),
            {11, 0},
            ""},
        Necitelny{
            "error_into_a_pipe", false, true, Spoj(Deska(), {"Vyberte 1. cislo:"}), {10, 0}, ""},
        Necitelny{"output_into_a_pipe", true, false, {"!"}, {1, 0}, DESKA + "Vyberte 1. cislo: "s}),
    PodleNazvu());

// The clear takes the scrollback too, where the terminal can: right after
// the screen's clear comes the entry's E3.
TEST_F(Terminal, ClearsTheScrollbackWithTheScreen)
{
    PRESKOC_KDYZ(
        ChybiBezProstrednika("a Windows console clears with cls, not with terminfo's strings"));
    const std::string obrazovka = Schopnost("xterm", "clear");
    const std::string rolovani = Schopnost("xterm", "E3");
    PRESKOC_KDYZ(ChybiKdyz(
        obrazovka.empty() || rolovani.empty(),
        "this machine's terminfo entry for xterm has no clear or no E3"));
    Pty hra;
    ASSERT_TRUE(hra.Bezi());
    Odpovidej(hra, {"5", "7", "12", "n"});
    EXPECT_EQ(hra.Konec(), 0);
    EXPECT_NE(hra.Bajty().find(obrazovka + rolovani), std::string::npos) << hra.Ukaz();
}

// libvterm's line scrolled off the top, kept in the history.
int Odroluj(int sloupcu, const VTermScreenCell* bunky, void* historie)
{
    static_cast<Obrazovka*>(historie)->push_back(Text(bunky, sloupcu));
    return 1;
}

// The screen's rows down to the last one that holds text.
Obrazovka Popsane(VTermScreen* obrazovka)
{
    Obrazovka radky = RadkyObrazovky(obrazovka, Radku);
    while (!radky.empty() && radky.back().empty())
        radky.pop_back();
    return radky;
}

// The terminal's history (its scrollback) once it has shown bajty, as a
// terminal of Radku rows keeps it: every line scrolled off the top, and the
// whole screen at each clear of it (ED 2; VTE and tmux keep it so), all of
// it gone at each clear of the history itself (ED 3, the E3 of xterm's
// entry). libvterm keeps the screen and tells what scrolls off; it keeps no
// history of its own.
Obrazovka Historie(const std::string& bajty)
{
    VTerm* vt = vterm_new(Radku, Sloupcu);
    vterm_set_utf8(vt, 1);
    VTermScreen* obrazovka = vterm_obtain_screen(vt);
    Obrazovka historie;
    VTermScreenCallbacks zpetne{};
    zpetne.sb_pushline = &Odroluj;
    vterm_screen_set_callbacks(obrazovka, &zpetne, &historie);
    vterm_screen_reset(obrazovka, 1);
    const std::regex mazani("\033\\[([23])J");
    std::size_t od = 0;
    for (std::sregex_iterator i(bajty.begin(), bajty.end(), mazani), konec; i != konec; ++i) {
        const auto kde = static_cast<std::size_t>(i->position());
        vterm_input_write(vt, bajty.data() + od, kde - od);
        if ((*i)[1] == "2") {
            const Obrazovka radky = Popsane(obrazovka);
            historie.insert(historie.end(), radky.begin(), radky.end());
        } else {
            historie.clear();
        }
        od = kde;
    }
    vterm_input_write(vt, bajty.data() + od, bajty.size() - od);
    vterm_free(vt);
    return historie;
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
    if (PodProstrednikem())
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

// Plays the first game after the shell's lines to its question: the lines
// that the screen no longer holds are in the history then.
::testing::AssertionResult HrajPoShellu(Pty& hra)
{
    Odpovidej(hra, {"5", "7", "12"});
    const Obrazovka shell = Cisla(RadkuShellu);
    const auto naObrazovce = shell.end() - static_cast<long>(Radku - PoVyberu().size());
    if (!hra.CekejNa(Spoj(Obrazovka(naObrazovce, shell.end()), PoVyberu())))
        return ::testing::AssertionFailure()
               << "no question after the shell's lines; " << hra.Ukaz();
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
    ASSERT_TRUE(hra.Bezi());
    ASSERT_TRUE(HrajPoShellu(hra));
    Odpovidej(hra, {"a"});
    ASSERT_TRUE(hra.CekejNa(Spoj(Deska(), PrvniVyzva))) << hra.Ukaz();
    EXPECT_EQ(Historie(hra.Bajty()), Obrazovka()) << hra.Ukaz();
}

// ...and after the final answer the terminal holds nothing at all: an empty
// history, and an empty screen with the cursor at its top.
TEST_F(TerminalHistorie, TheFinalAnswerLeavesNothingInTheScrollbackNorOnTheScreen)
{
    Pty hra(PoShellu());
    ASSERT_TRUE(hra.Bezi());
    ASSERT_TRUE(HrajPoShellu(hra));
    Odpovidej(hra, {"N"});
    EXPECT_EQ(hra.Konec(), 0);
    EXPECT_EQ(Spoj(Historie(hra.Bajty()), hra.Radky()), Obrazovka(Radku)) << hra.Ukaz();
    EXPECT_EQ(hra.Kurzor(), std::make_pair(0, 0)) << hra.Ukaz();
}

// Whether there is a screen to clear is a question about standard output:
// a game typed on a terminal into a pipe (loterie | tee log) writes no clear
// into it...
TEST_F(Terminal, OutputIntoAPipeGetsNoClearThoughTypedOnATerminal)
{
    Zapojeni doRoury;
    doRoury.vystupRourou = true;
    Pty hra(doRoury);
    ASSERT_TRUE(hra.Bezi());
    // Each answer typed once its prompt has come through the pipe.
    const std::vector<std::pair<std::string, std::string>> tahy = {
        {"Vyberte 1. cislo: ", "1"},
        {"Vyberte 2. cislo: ", "2"},
        {"Vyberte 3. cislo: ", "3"},
        {OTAZKA, "a"},
        {"Vyberte 1. cislo: ", "4"},
        {"Vyberte 2. cislo: ", "5"},
        {"Vyberte 3. cislo: ", "6"},
        {OTAZKA, "n"}};
    for (const auto& [vyzva, odpoved] : tahy) {
        ASSERT_TRUE(hra.CekejNaKonecVystupu(vyzva)) << Ukazka(hra.Vystup());
        hra.Napis(odpoved + "\r");
    }
    EXPECT_EQ(hra.Konec(), 0);
    EXPECT_EQ(Pribeh(hra.Vystup()), "B 1 2 3 R1,2,3 Q B 1 2 3 R4,5,6 Q");
    EXPECT_EQ(hra.Vystup().find('\033'), std::string::npos);
}

// ...and a game fed from a pipe onto a terminal still clears it.
TEST_F(Terminal, InputFromAPipeStillClearsTheScreen)
{
    Zapojeni zRoury;
    zRoury.vstupRourou = true;
    Pty hra(zRoury);
    ASSERT_TRUE(hra.Bezi());
    // Nothing echoes a pipe: the screen shows the game's text alone.
    hra.Podej("5\n7\n12\n");
    ASSERT_TRUE(hra.Cekej([&hra](const Obrazovka&) {
        return hra.RadekKurzoru() == "Chcete hrat znovu (A/N)?";
    })) << hra.Ukaz();
    hra.Podej("a\n");
    ASSERT_TRUE(hra.CekejNa(Spoj(Deska(), PrvniVyzva))) << hra.Ukaz();
    hra.Podej("1\n2\n3\nn\n");
    hra.ZavriVstup();
    EXPECT_EQ(hra.Konec(), 0);
    EXPECT_EQ(hra.Radky(), Obrazovka(Radku)) << hra.Ukaz();
    EXPECT_EQ(hra.Kurzor(), std::make_pair(0, 0)) << hra.Ukaz();
}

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

// The peak of the memory that the process pid has held, in KiB, as
// /proc/PID/status tells it; -1 where it does not.
long Spicka(pid_t pid)
{
    std::ifstream stav("/proc/" + std::to_string(pid) + "/status");
    for (std::string radek; std::getline(stav, radek);)
        if (radek.rfind("VmHWM:", 0) == 0)
            return std::strtol(radek.c_str() + 6, nullptr, 10);
    return -1;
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
    radek.pop_back();
    const bool ceka =
        hra.Cekej([&hra, &radek](const Obrazovka&) { return hra.RadekKurzoru() == radek; });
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
    PRESKOC_KDYZ(ChybiBezProstrednika("Wine's processes hold Wine's memory beside the game's"));
    // The input, 8 bytes a game, goes into the pipe at once, before the
    // screen is read: so it must fit into the pipe.
    const int prvnich = 20;
    const int dalsich = 2000;
    const long rezerva = 256;
    Zapojeni zRoury;
    zRoury.vstupRourou = true;
    Pty hra(zRoury);
    ASSERT_TRUE(hra.Bezi());
    const long poPrvnich = SpickaPo(hra, Hry(prvnich) + "x\n", 2);
    const long naKonci = SpickaPo(hra, "a\n" + Hry(dalsich) + "x\nx\n", 3);
    hra.Podej("n\n");
    hra.ZavriVstup();
    EXPECT_EQ(hra.Konec(), 0) << hra.Ukaz();
    EXPECT_TRUE(poPrvnich > 0 && naKonci > 0 && naKonci <= poPrvnich + rezerva)
        << "peak memory after " << prvnich << " games: " << poPrvnich << " KiB, after "
        << prvnich + dalsich << ": " << naKonci << " KiB (-1: the game never waited there)";
    // Each game ended in a clear, the last one too.
    EXPECT_EQ(Vyskytu(hra.Bajty(), Schopnost("xterm", "clear")), prvnich + dalsich);
}

// A rejected entry cut short by the end-of-file key, and then the key once
// more: the end is kept, so no third key is needed.
TEST_F(Terminal, EndOfFileKeyAfterAPartEntryIsNeededOnceMore)
{
    PRESKOC_KDYZ(ChybiBezProstrednika("Ctrl-Z is the test terminal's suspend key, never Wine's"));
    Pty hra;
    ASSERT_TRUE(hra.Bezi());
    ASSERT_TRUE(hra.CekejNa(Spoj(Deska(), PrvniVyzva))) << hra.Ukaz();
    // The key hands "-" over without a line end; the game waits for more.
    hra.Napis("-\004");
    ASSERT_TRUE(hra.CekejNa(Spoj(Deska(), {"Vyberte 1. cislo: -"}))) << hra.Ukaz();
    hra.Napis("\004");
    EXPECT_EQ(hra.Konec(), 0) << hra.Ukaz();
    EXPECT_TRUE(Odpovida(hra.Radky(), Spoj(Deska(), {"Vyberte 1. cislo: -Vyberte 1. cislo:"})))
        << hra.Ukaz();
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
    ASSERT_TRUE(hra.Bezi());
    Odpovidej(hra, {"5", "7", "12"});
    ASSERT_TRUE(hra.CekejNa(PoVyberu())) << hra.Ukaz();
    hra.Napis("\023n\r");

    const auto konec = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!CekaVeVolani(hra.Pid(), Cekani::VZapisu)) {
        ASSERT_GT(Zbyva(konec), 0) << "the game never waited in its write";
        pollfd nic{-1, 0, 0};
        poll(&nic, 1, 2);  // a look at /proc every 2 ms
    }
    hra.Zaves();
    EXPECT_EQ(hra.Konec(), 1);
    EXPECT_EQ(hra.Chyby(), "loterie: " + std::string(std::strerror(EIO)) + "\n");
}

}  // namespace
