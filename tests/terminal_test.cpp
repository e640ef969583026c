// The whole game on a pseudo-terminal, typed at as a person would.

#include <gtest/gtest.h>

#include <poll.h>
#include <pty.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <string>

#include "pribeh.h"

namespace {

std::string Vyzva(int pozice)
{
    return "Vyberte " + std::to_string(pozice) + ". cislo: ";
}

std::size_t Pocet(const std::string& text, const std::string& co)
{
    std::size_t n = 0;
    for (std::size_t kde = text.find(co); kde != std::string::npos; kde = text.find(co, kde + 1))
        ++n;
    return n;
}

// The game on the slave side of a pseudo-terminal; the test holds the master.
class Terminal {
public:
    Terminal()
    {
        pid_ = forkpty(&master_, nullptr, nullptr, nullptr);
        if (pid_ == 0) {
            setenv("TERM", "xterm", 1);
            execl(LOTERIE_CESTA, LOTERIE_CESTA, static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~Terminal()
    {
        if (pid_ > 0 && status_ < 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (master_ >= 0)
            close(master_);
    }
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    bool Bezi() const { return pid_ > 0; }

    // Types keys; "\r" is the Enter key, "\004" the end-of-file key.
    void Napis(const std::string& klavesy)
    {
        ASSERT_EQ(
            write(master_, klavesy.data(), klavesy.size()), static_cast<ssize_t>(klavesy.size()));
    }

    // Reads until the screen, counted from od, holds text; false when the
    // game stops or a generous bound passes first.
    bool Cekej(const std::string& text, std::size_t od = 0)
    {
        const auto konec = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (Obrazovka().find(text, od) == std::string::npos) {
            if (!Precti(konec))
                return false;
        }
        return true;
    }

    // Reads to the end and returns the exit status, or -1 past the bound.
    int Konec()
    {
        const auto konec = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (Precti(konec)) {
        }
        // The game has closed the terminal; wait, within the bound, for it to exit.
        const int proces = static_cast<int>(syscall(SYS_pidfd_open, pid_, 0));
        const auto zbyva = std::chrono::duration_cast<std::chrono::milliseconds>(
            konec - std::chrono::steady_clock::now());
        pollfd fd{proces, POLLIN, 0};
        int status = 0;
        const bool skoncil = proces >= 0 && zbyva.count() > 0 &&
                             poll(&fd, 1, static_cast<int>(zbyva.count())) == 1 &&
                             waitpid(pid_, &status, 0) == pid_;
        if (proces >= 0)
            close(proces);
        if (skoncil) {
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
            return status_;
        }
        return -1;
    }

    // What the game has shown, with the terminal's CR LF folded to LF.
    std::string Obrazovka() const { return SlozKonceRadku(obrazovka_); }
    std::size_t Delka() const { return Obrazovka().size(); }

private:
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
        obrazovka_.append(buffer, static_cast<std::size_t>(n));
        return true;
    }

    int master_ = -1;
    pid_t pid_ = -1;
    int status_ = -1;
    std::string obrazovka_;
};

TEST(Terminal, ShowsTheBoardAndFirstPromptBeforeAnythingIsTyped)
{
    Terminal hra;
    ASSERT_TRUE(hra.Bezi());
    ASSERT_TRUE(hra.Cekej(Vyzva(1))) << hra.Obrazovka();
    // No clearing before the first game.
    EXPECT_EQ(hra.Obrazovka(), std::string(DESKA) + Vyzva(1));
    hra.Napis("n\r\004");
    EXPECT_EQ(hra.Konec(), 0);
}

TEST(Terminal, ClearsAfterEveryValidAnswerAndReplaysOnTheSameBoard)
{
    Terminal hra;
    ASSERT_TRUE(hra.Bezi());
    ASSERT_TRUE(hra.Cekej(Vyzva(1))) << hra.Obrazovka();
    hra.Napis("1\r");
    ASSERT_TRUE(hra.Cekej(Vyzva(2))) << hra.Obrazovka();
    hra.Napis("2\r");
    ASSERT_TRUE(hra.Cekej(Vyzva(3))) << hra.Obrazovka();
    hra.Napis("3\r");
    ASSERT_TRUE(hra.Cekej(OTAZKA)) << hra.Obrazovka();

    // An invalid answer asks again without clearing.
    std::size_t od = hra.Delka();
    hra.Napis("x\r");
    ASSERT_TRUE(hra.Cekej(OTAZKA, od)) << hra.Obrazovka();
    EXPECT_EQ(Pocet(hra.Obrazovka(), SMAZANI), 0U) << hra.Obrazovka();

    // A new game on a cleared screen, with the same board.
    hra.Napis("a\r");
    ASSERT_TRUE(hra.Cekej(std::string(SMAZANI) + DESKA + Vyzva(1))) << hra.Obrazovka();
    for (const char* cislo : {"4\r", "5\r", "6\r"})
        hra.Napis(cislo);
    od = hra.Delka();
    ASSERT_TRUE(hra.Cekej(OTAZKA, od)) << hra.Obrazovka();

    // The final answer clears too, and nothing follows it.
    hra.Napis("n\r");
    EXPECT_EQ(hra.Konec(), 0);
    const std::string obrazovka = hra.Obrazovka();
    EXPECT_EQ(Pocet(obrazovka, SMAZANI), 2U) << obrazovka;
    EXPECT_EQ(obrazovka.substr(obrazovka.size() - std::strlen(SMAZANI)), SMAZANI) << obrazovka;
}

struct KonecVstupu {
    const char* nazev;
    const char* napsano;  // typed before the end-of-file key
    std::string vyzva;    // the prompt the key is pressed at
};

void PrintTo(const KonecVstupu& k, std::ostream* os)
{
    *os << k.nazev;
}

class TerminalKonec : public ::testing::TestWithParam<KonecVstupu> {};

TEST_P(TerminalKonec, EndOfFileKeyEndsWithoutClearing)
{
    const KonecVstupu& k = GetParam();
    Terminal hra;
    ASSERT_TRUE(hra.Bezi());
    hra.Napis(k.napsano);
    ASSERT_TRUE(hra.Cekej(k.vyzva)) << hra.Obrazovka();
    hra.Napis("\004");
    EXPECT_EQ(hra.Konec(), 0) << hra.Obrazovka();
    // No clearing and no prompt again after the key: the shell gets a fresh line.
    const std::string obrazovka = hra.Obrazovka();
    EXPECT_EQ(obrazovka.substr(obrazovka.size() - k.vyzva.size() - 1), k.vyzva + "\n") << obrazovka;
}

INSTANTIATE_TEST_SUITE_P(
    AtEachPrompt, TerminalKonec,
    ::testing::Values(
        KonecVstupu{"first_number", "", Vyzva(1)}, KonecVstupu{"third_number", "7\r8\r", Vyzva(3)},
        KonecVstupu{"replay_question", "7\r8\r9\r", OTAZKA},
        KonecVstupu{"second_game", "7\r8\r9\ra\r", std::string(SMAZANI) + DESKA + Vyzva(1)}),
    [](const auto& info) { return std::string(info.param.nazev); });

}  // namespace
