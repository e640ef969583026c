// The game on a pseudo-terminal, typed at as a person types, and read back
// as the screen that a terminal emulator (libvterm) renders from what the
// game sent. Every wait here is an assertion: where what it waits for does
// not come, it fails saying what was expected, what the screen shows, why
// the wait ended, and what was typed.
#ifndef LOTERIE_TESTS_TERMINAL_H
#define LOTERIE_TESTS_TERMINAL_H

#include <gtest/gtest.h>

#include <sys/types.h>
#include <termios.h>
#include <vterm.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "potomek.h"
#include "sledovani.h"

// The rows of a screen, each with its trailing blanks cut off. A line
// longer than the terminal is wide, which the terminal wraps onto rows
// below, is one row here: the screen is compared line by line whatever its
// width, and only Vyska counts the rows that lines take.
using Obrazovka = std::vector<std::string>;

// Where the cursor stands: the row and the column, from 0, in the rows of
// an Obrazovka (the column of a wrapped line counting on from its start).
using Pozice = std::pair<int, int>;

inline constexpr int Radku = 25;
inline constexpr int Sloupcu = 80;

// What the terminal echoes of keys typed at it in its first settings:
// printable ones as they are, Enter as a line end.
std::string Ozvena(const std::string& klavesy);

// True when the screen is vzor to its last row: each of vzor's rows, where #
// stands for a number the computer drew, and every row after them empty.
bool Odpovida(const Obrazovka& obrazovka, const Obrazovka& vzor);

// True when some rows of the screen, one after another, are vzor's rows (#
// again a number).
bool Obsahuje(const Obrazovka& obrazovka, const Obrazovka& vzor);

// The rows that text (the game's texts and the echo of what is typed, with
// LF line ends) shows on an empty screen, the last one where the cursor
// stays; # stays a number.
Obrazovka NaObrazovce(const std::string& text);

// How many of the terminal's rows the rows take, Sloupcu columns each: the
// lines that the terminal wraps take more than one (a # counted as one
// digit).
int Vyska(const Obrazovka& radky);

// How the game is connected: its standard streams on the terminal, or some
// of them on pipes the test holds, and how it is started.
struct Zapojeni {
    const char* term = "xterm";       // nullptr: no TERM at all
    const char* terminfo = nullptr;   // a directory of terminfo entries, searched first
    int radku = Radku;                // the terminal's rows
    std::vector<std::string> prikaz;  // run instead of the game, such as clear(1)
    bool vstupZAdresare = false;      // standard input a directory, which cannot be read
    bool vstupRourou = false;         // standard input from a pipe
    bool vystupRourou = false;        // standard output into a pipe
    bool vystupDoNicoty = false;      // standard output on /dev/null (NUL under Wine)
    bool chybyRourou = false;         // standard error into a pipe
    bool ignorujSighup = false;       // started with SIGHUP ignored, as under nohup
    // The terminal's suspend key off, so that Ctrl-Z reaches the game as a
    // key: under Wine, the console's end of input (KlavesyKonceVstupu).
    bool bezPozastaveni = false;
    // prikaz runs the game as its one child, as strace does: the game is
    // that child, watched and signalled as the game.
    bool prikazObaluje = false;
    // Started as a job-control shell starts a command: in a process group of
    // its own, in the foreground of a terminal whose session a small shell
    // leads, so that the terminal's suspend key stops it (see Zastaveno).
    bool rizeniUloh = false;
    // Keys typed before the game starts, as a paste that comes first: the
    // game finds them waiting in the terminal's input.
    std::string predem;
};

// What a Pty hands its game beside the terminal (terminal.cpp).
struct Spojeni;

// The game on the slave side of a pseudo-terminal of Radku rows (unless the
// connection says otherwise) by Sloupcu columns; the test holds the master
// side and a terminal emulator fed from it.
class Pty {
public:
    explicit Pty(const Zapojeni& zapojeni = {});
    ~Pty();
    Pty(const Pty&) = delete;
    Pty& operator=(const Pty&) = delete;

    // The game's process, for /proc.
    pid_t Pid() const;

    // Types keys; "\r" is the Enter key, "\004" the end-of-file key, "\003"
    // Ctrl-C, "\032" Ctrl-Z, "\023" Ctrl-S, which stops the terminal's output.
    void Napis(const std::string& klavesy);
    // Writes text into the input pipe.
    void Podej(const std::string& text);
    // Closes the input pipe, once all given is written: the input ends there.
    void ZavriVstup();
    // Closes the master side, as a terminal window closed under the game.
    void Zaves();

    // Waits until the screen is vzor (see Odpovida), and the cursor where
    // kurzor says, where it says.
    ::testing::AssertionResult Ukazuje(const Obrazovka& vzor);
    ::testing::AssertionResult Ukazuje(const Obrazovka& vzor, Pozice kurzor);
    // Waits until the cursor stands, visible, right after text on its row
    // (text's trailing blanks, which a screen does not show, cut off), with
    // nothing else after it: where the game waits at that prompt.
    ::testing::AssertionResult CekaZa(const std::string& text);
    // Answers the game's prompts one at a time, as a person types: each
    // answer once its prompt waits with the cursor visible after it, and
    // then until the echo has come.
    ::testing::AssertionResult Odpovidej(const std::vector<std::string>& odpovedi);
    // Waits until what came through the output pipe ends with text.
    ::testing::AssertionResult VystupKonciNa(const std::string& text);
    // Waits until /proc shows the game asleep in the call that cekani names.
    ::testing::AssertionResult CekaVeVolani(Cekani cekani);
    // With rizeniUloh: waits until the game is stopped, as the shell sees it.
    ::testing::AssertionResult Zastaveno();
    // With rizeniUloh: puts the stopped game into the foreground again and
    // continues it, as fg does.
    void Pokracuj();
    // With rizeniUloh: continues the stopped game where it is, in the
    // background, the shell keeping the terminal, as bg does.
    void PokracujNaPozadi();
    // Waits until the game has read every key typed at it and waits for
    // more: the terminal holds none unread, and /proc shows the game asleep.
    ::testing::AssertionResult Precteno();
    // Waits until the terminal holds the game's output, as Ctrl-S has it do
    // once the terminal has taken that key: keys typed reach it a moment
    // after they are written, and what comes by a pipe may come first.
    ::testing::AssertionResult DrziVystup();
    // Waits until all that the game has sent so far has been read. Bajty(),
    // Vystup() and Chyby() hold what the waits so far have read, no more:
    // a wait ends as soon as what it waits for has come, and what the game
    // wrote after it is read only by a later wait. Stopped, or asleep in
    // its wait for input, the game sends nothing more, and then they hold
    // every byte it has sent.
    ::testing::AssertionResult Docteno();
    // Waits until the game has ended, and tells whether it ended with status,
    // or by the signal, or at all. With rizeniUloh a stop that the test has
    // not waited for (see Zastaveno) ends the wait too, as a failure: a
    // stopped game never ends by itself.
    ::testing::AssertionResult Skonci(int status);
    ::testing::AssertionResult Skonci();
    ::testing::AssertionResult SkonciSignalem(int signal);
    // Waits until the game has ended, and tells how: status -1 and no
    // signal where it did not end.
    Odchod Dobehni();

    // The rendered screen, every row of it, each with its trailing blanks
    // cut off.
    Obrazovka Radky() const;
    Pozice Kurzor() const;
    bool KurzorViditelny() const { return viditelny_; }
    // The row that the cursor stands on, up to the cursor: where the game
    // waits, the prompt with nothing typed after it.
    std::string RadekKurzoru() const;
    // The screen for a failure message: its rows numbered, down to the last
    // one that holds text or the cursor, and the cursor.
    std::string Ukaz() const;

    // Every byte the game sent to the terminal, as it came.
    const std::string& Bajty() const;
    // What came through the output and error pipes, CR LF folded.
    std::string Vystup() const;
    std::string Chyby() const;
    // Whether the terminal's settings are as they were before the game
    // started; where not, the message shows both.
    ::testing::AssertionResult NastaveniJakoPredHrou() const;

private:
    ::testing::AssertionResult Cekej(const std::string& co, const std::function<bool()>& hotovo);
    bool Dockej(const std::function<bool()>& hotovo);
    bool Podano() const;
    bool Usazena(long* cteni);
    void Pred(const std::function<void()>& zapis);
    void Oznac();
    bool CekaMarne();
    ::testing::AssertionResult UkazujeJak(const Obrazovka& vzor, std::optional<Pozice> kurzor);
    ::testing::AssertionResult SkonciJako(const Odchod& ocekavany);
    std::string ProcSkoncilo() const;
    int Zastaveni() const;
    Deskriptor StranaHry() const;
    int Neprectenych() const;
    std::string CoPsal() const;
    pid_t Zahaj(Potomek& potomek);
    void Pripoj(Potomek& potomek, Deskriptor& master, Spojeni& spojeni);
    bool VinouWine(const Odchod& odchod) const;
    void Emuluj();
    static int Nastav(VTermProp vlastnost, VTermValue* hodnota, void* terminal);
    static void Odpovez(const char* text, size_t delka, void* terminal);

    Zapojeni zapojeni_;
    VTerm* vt_ = nullptr;
    VTermScreen* obrazovka_ = nullptr;
    bool viditelny_ = true;
    std::string napsano_;  // every key typed, for a run started again and a message
    // What is written into the input pipe: all of it where a run may be
    // started again (under Wine), else its start, for a message.
    std::string podano_;
    std::size_t podanoCelkem_ = 0;
    bool vstupZavreny_ = false;
    bool zaveseno_ = false;
    // The streams' numbers in potomek_, which starts the game, so it comes last.
    int master_ = -1;
    int vstup_ = -1;
    int vystup_ = -1;
    int chyby_ = -1;
    int shell_ = -1;       // what the shell of rizeniUloh tells the test
    int prikazy_ = -1;     // what the test tells that shell
    int zastaveni_ = 0;    // the stops of the game that the test has seen
    Deskriptor terminal_;  // the master side once more: its settings outlive the game
    termios predHrou_{};   // the terminal's settings before the game started
    Deskriptor uvolneni_;  // closed once the keys typed before are in: the game starts then
    // The game's reads counted once all typed and given is written (see
    // CekaMarne), and for which process; -1 until then.
    pid_t znamkaPid_ = -1;
    long znamkaCteni_ = -1;
    bool marne_ = false;  // the last wait ended as the game waits for input in vain
    Potomek potomek_;
};

// The terminal's history (its scrollback) once it has shown bajty, as a
// terminal of Radku rows keeps it: every line scrolled off the top, and the
// whole screen at each clear of it (ED 2; VTE and tmux keep it so), all of
// it gone at each clear of the history itself (ED 3, the E3 of xterm's
// entry). libvterm keeps the screen and tells what scrolls off; it keeps no
// history of its own.
Obrazovka Historie(const std::string& bajty);

#endif
