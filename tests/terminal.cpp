#include "terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utmp.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <sstream>

#include "lhuty.h"
#include "pribeh.h"
#include "proces.h"
#include "prostredi.h"
#include "texty.h"
#include "wine.h"

namespace {

// A cell's character as the screen shows it: a blank for an empty one, ? for
// one beyond ASCII.
char Znak(const VTermScreenCell& bunka)
{
    const uint32_t znak = bunka.chars[0];
    return znak == 0 ? ' ' : znak < 0x80 ? static_cast<char>(znak) : '?';
}

// The text with its trailing blanks cut off.
std::string BezMezerNaKonci(std::string text)
{
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// The row of cells, its trailing blanks cut off.
std::string Text(const VTermScreenCell* bunky, int sloupcu)
{
    std::string text;
    for (int i = 0; i < sloupcu; ++i)
        text += Znak(bunky[i]);
    return BezMezerNaKonci(text);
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

// The first radku rows of a rendered screen as the lines they show: a row
// written to its last column goes on in the next one, as the terminal wraps
// a line there (no text of the game fills a row exactly to its end and
// then ends the line). Each line's trailing blanks are cut off; zacatky
// gets the row each line starts on.
Obrazovka RadkyZalomene(VTermScreen* obrazovka, int radku, std::vector<int>* zacatky)
{
    Obrazovka radky;
    bool pokracuje = false;
    for (int radek = 0; radek < radku; ++radek) {
        std::string text;
        VTermScreenCell bunka{};
        for (int sloupec = 0; sloupec < Sloupcu; ++sloupec) {
            vterm_screen_get_cell(obrazovka, VTermPos{radek, sloupec}, &bunka);
            text += Znak(bunka);
        }
        if (pokracuje) {
            radky.back() += text;
        } else {
            radky.push_back(text);
            zacatky->push_back(radek);
        }
        pokracuje = bunka.chars[0] != 0;
    }
    for (std::string& radek : radky)
        radek = BezMezerNaKonci(radek);
    return radky;
}

// The first row where the screen is not vzor (see Odpovida); -1 where none.
int PrvniRozdil(const Obrazovka& obrazovka, const Obrazovka& vzor)
{
    for (std::size_t i = 0; i < obrazovka.size(); ++i) {
        const bool shoda = i < vzor.size()
                               ? std::regex_match(obrazovka[i], std::regex(Vyraz(vzor[i])))
                               : obrazovka[i].empty();
        if (!shoda)
            return static_cast<int>(i);
    }
    return obrazovka.size() < vzor.size() ? static_cast<int>(obrazovka.size()) : -1;
}

// The rows numbered, as the messages show a screen.
std::string Cislovane(const Obrazovka& radky, std::size_t kolik)
{
    std::string text;
    for (std::size_t i = 0; i < kolik && i < radky.size(); ++i)
        text += (i < 10 ? "   " : "  ") + std::to_string(i) + "|" + radky[i] + "\n";
    return text;
}

std::string Misto(Pozice kde)
{
    return "row " + std::to_string(kde.first) + ", column " + std::to_string(kde.second);
}

// Writes all of text to fd, in the child.
void Rekni(int fd, const std::string& text)
{
    if (write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        _exit(127);
}

// In the child that leads the terminal's session: runs prikaz as a
// job-control shell runs a command, in a process group of its own in the
// terminal's foreground. It tells the test the command's pid ("G<pid>\n"),
// and each stop of it ("Z\n"), taking the terminal back then, and on the
// test's word (a byte from povely) gives it back and continues the command,
// as fg does, or continues it keeping the terminal ('b'), as bg does. It
// ends as the command does, by the same signal too. The terminal is the
// session's own, whichever standard streams are on pipes.
[[noreturn]] void Shell(
    const std::vector<std::string>& prikaz, const std::vector<int>& ignorovane, int hlaseni,
    int povely)
{
    std::signal(SIGTTOU, SIG_IGN);  // to take the terminal back while in the background
    const int terminal = open("/dev/tty", O_RDWR | O_CLOEXEC);
    if (terminal < 0)
        _exit(127);
    const pid_t hra = fork();
    if (hra == 0) {
        close(hlaseni);
        close(povely);
        setpgid(0, 0);
        tcsetpgrp(terminal, getpid());
        Proved(prikaz, ignorovane);
    }
    if (hra < 0)
        _exit(127);
    // The command's end, killed while stopped, ends the wait for the test's
    // word below: SIGCHLD comes for an end alone, and restarts no read.
    struct sigaction konec {};
    konec.sa_handler = [](int) {};
    konec.sa_flags = SA_NOCLDSTOP;
    sigaction(SIGCHLD, &konec, nullptr);
    setpgid(hra, hra);
    tcsetpgrp(terminal, hra);
    Rekni(hlaseni, "G" + std::to_string(hra) + "\n");
    for (;;) {
        int status = 0;
        if (waitpid(hra, &status, WUNTRACED) < 0) {
            if (errno == EINTR)
                continue;
            _exit(127);
        }
        if (WIFSTOPPED(status)) {
            tcsetpgrp(terminal, getpgrp());
            Rekni(hlaseni, "Z\n");
            char povel = 0;
            const ssize_t precteno = read(povely, &povel, 1);
            if (precteno < 0 && errno == EINTR)
                continue;
            if (precteno != 1)
                _exit(127);
            if (povel != 'b')
                tcsetpgrp(terminal, hra);
            kill(-hra, SIGCONT);
            continue;
        }
        if (WIFSIGNALED(status)) {
            std::signal(WTERMSIG(status), SIG_DFL);
            raise(WTERMSIG(status));
        }
        _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 127);
    }
}

// The last of the bytes that the terminal got, for a message, as C writes
// them. Under Wine each control sequence is put in {}: Wine's console sends
// those of its own, and the game nothing but its text there.
std::string Prislo(const std::string& bajty)
{
    const std::size_t nejvic = 400;
    const std::size_t od = bajty.size() > nejvic ? bajty.size() - nejvic : 0;
    const std::string konec = bajty.substr(od);
    std::string text = "the terminal got " + std::to_string(bajty.size()) + " bytes" +
                       (od > 0 ? ", the last " + std::to_string(nejvic) : "") +
                       (SekvenceKonzoleWine() ? " ({} Wine's console's own)" : "") + ": \"" +
                       (od > 0 ? "..." : "");
    if (!SekvenceKonzoleWine())
        return text + Cecko(konec) + "\"\n";
    // CSI, OSC (to BEL or ST), or ESC and one character.
    static const std::regex sekvence(
        "\033(\\[[0-?]*[ -/]*[@-~]|\\][^\a\033]*(\a|\033\\\\)?|[^\\[\\]])");
    std::size_t kde = 0;
    for (std::sregex_iterator i(konec.begin(), konec.end(), sekvence), dal; i != dal; ++i) {
        const auto zacatek = static_cast<std::size_t>(i->position());
        text += Cecko(konec.substr(kde, zacatek - kde)) + "{" + Cecko(i->str()) + "}";
        kde = zacatek + static_cast<std::size_t>(i->length());
    }
    return text + Cecko(konec.substr(kde)) + "\"\n";
}

// The child's ends of what a Pty hands it, -1 for what it has not.
struct KonceHry {
    int roury[3] = {-1, -1, -1};  // standard input, output and error
    int hlaseni = -1;             // to the test, from the shell of rizeniUloh
    int povely = -1;              // to that shell, from the test
    int uvolneni = -1;            // read until the test closes it: the start
};

}  // namespace

// What a Pty hands its game beside the terminal: a pipe for each standard
// stream that the connection puts on one, the two of the shell of
// rizeniUloh, and the one that the game's start waits on. Each [0] is the
// end read from, [1] the end written to.
struct Spojeni {
    Deskriptor roury[3][2];
    Deskriptor hlaseni[2];
    Deskriptor povely[2];
    Deskriptor uvolneni[2];

    // Makes what zapojeni asks for; false where it cannot.
    bool Priprav(const Zapojeni& zapojeni)
    {
        const bool pouzite[3] = {zapojeni.vstupRourou, zapojeni.vystupRourou, zapojeni.chybyRourou};
        for (int i = 0; i < 3; ++i)
            if (pouzite[i] && !Par(false, roury[i]))
                return false;
        if (zapojeni.rizeniUloh && (!Par(false, hlaseni) || !Par(false, povely)))
            return false;
        return zapojeni.predem.empty() || Par(false, uvolneni);
    }

    // In the child: the test's ends closed, and the child's own.
    KonceHry Hracovy()
    {
        for (Deskriptor* testuv :
             {&roury[0][1], &roury[1][0], &roury[2][0], &hlaseni[0], &povely[1], &uvolneni[1]})
            if (testuv->Otevreny())
                close(testuv->Pust());
        KonceHry konce;
        konce.roury[0] = roury[0][0].Cislo();
        konce.roury[1] = roury[1][1].Cislo();
        konce.roury[2] = roury[2][1].Cislo();
        konce.hlaseni = hlaseni[1].Cislo();
        konce.povely = povely[0].Cislo();
        konce.uvolneni = uvolneni[0].Cislo();
        return konce;
    }
};

namespace {

// In the child, on the slave side, as the leader of the terminal's session:
// the terminal described as zapojeni says, the game's end of each pipe on
// its stream, then the game, or the command given instead, once the test
// lets it start.
[[noreturn]] void Hraj(const Zapojeni& zapojeni, Spojeni& spojeni, Deskriptor& master, int slave)
{
    master.Zavri();
    if (login_tty(slave) != 0)
        _exit(127);
    const KonceHry konce = spojeni.Hracovy();
    if (zapojeni.term != nullptr)
        setenv("TERM", zapojeni.term, 1);
    else
        unsetenv("TERM");
    if (zapojeni.terminfo != nullptr)
        setenv("TERMINFO", zapojeni.terminfo, 1);
    for (int i = 0; i < 3; ++i)
        if (konce.roury[i] >= 0)
            NaProud(konce.roury[i], i);
    if (zapojeni.vstupZAdresare)
        OtevriJako(STDIN_FILENO, "/", O_RDONLY | O_DIRECTORY);
    if (zapojeni.vystupDoNicoty)
        OtevriJako(STDOUT_FILENO, "/dev/null", O_WRONLY);
    if (konce.uvolneni >= 0) {
        char bajt = 0;
        while (read(konce.uvolneni, &bajt, 1) < 0 && errno == EINTR) {
        }
    }
    const std::vector<std::string> prikaz = zapojeni.prikaz.empty() ? Program() : zapojeni.prikaz;
    const std::vector<int> ignorovane =
        zapojeni.ignorujSighup ? std::vector<int>{SIGHUP} : std::vector<int>{};
    if (zapojeni.rizeniUloh)
        Shell(prikaz, ignorovane, konce.hlaseni, konce.povely);
    Proved(prikaz, ignorovane);
}

}  // namespace

std::string Ozvena(const std::string& klavesy)
{
    std::string radky = klavesy;
    std::replace(radky.begin(), radky.end(), '\r', '\n');
    return RozlozKonceRadku(radky);
}

bool Odpovida(const Obrazovka& obrazovka, const Obrazovka& vzor)
{
    return PrvniRozdil(obrazovka, vzor) < 0;
}

bool Obsahuje(const Obrazovka& obrazovka, const Obrazovka& vzor)
{
    for (std::size_t od = 0; od + vzor.size() <= obrazovka.size(); ++od) {
        std::size_t i = 0;
        while (i < vzor.size() && std::regex_match(obrazovka[od + i], std::regex(Vyraz(vzor[i]))))
            ++i;
        if (i == vzor.size())
            return true;
    }
    return false;
}

Obrazovka NaObrazovce(const std::string& text)
{
    Obrazovka radky(1);
    for (const char znak : text) {
        if (znak == '\n')
            radky.emplace_back();
        else
            radky.back() += znak;
    }
    for (std::string& radek : radky)
        radek = BezMezerNaKonci(radek);
    return radky;
}

int Vyska(const Obrazovka& radky)
{
    int vyska = 0;
    for (const std::string& radek : radky)
        vyska += std::max<int>(1, (static_cast<int>(radek.size()) + Sloupcu - 1) / Sloupcu);
    return vyska;
}

Pty::Pty(const Zapojeni& zapojeni)
    : zapojeni_(zapojeni), potomek_(
                               [this](Potomek& potomek) { return Zahaj(potomek); },
                               [this](const Odchod& odchod) { return VinouWine(odchod); })
{
    if (!uvolneni_.Otevreny())
        return;
    // The keys typed before are in once the terminal has echoed them; only
    // then does the game start.
    const std::string ozvena = Ozvena(zapojeni_.predem);
    const bool ozvano = potomek_.Dokud(
        [this, &ozvena] { return Bajty().find(ozvena) != std::string::npos; }, Termin(LimitCekani));
    if (!ozvano)
        ADD_FAILURE() << "the terminal never echoed the keys typed before the game: \""
                      << Cecko(zapojeni_.predem) << "\"\n"
                      << Ukaz() << Prislo(Bajty());
    uvolneni_.Zavri();
}

Pty::~Pty()
{
    if (vt_ != nullptr)
        vterm_free(vt_);
}

// Makes the terminal and the pipes that zapojeni_ asks for, and forks the
// game onto them.
pid_t Pty::Zahaj(Potomek& potomek)
{
    Emuluj();
    Spojeni spojeni;
    if (!spojeni.Priprav(zapojeni_))
        return -1;
    winsize velikost{};
    velikost.ws_row = static_cast<unsigned short>(zapojeni_.radku);
    velikost.ws_col = Sloupcu;
    int master = -1;
    int slave = -1;
    if (openpty(&master, &slave, nullptr, nullptr, &velikost) != 0)
        return -1;
    Deskriptor konecMastera(master);
    const Deskriptor konecSlave(slave);
    fcntl(master, F_SETFD, FD_CLOEXEC);
    PripravTerminal(slave);
    if (zapojeni_.bezPozastaveni)
        VypniPozastaveni(slave);
    tcgetattr(slave, &predHrou_);
    const pid_t pid = fork();
    if (pid == 0)
        Hraj(zapojeni_, spojeni, konecMastera, slave);
    if (pid < 0)
        return -1;
    terminal_.Vezmi(fcntl(master, F_DUPFD_CLOEXEC, 0));
    Pripoj(potomek, konecMastera, spojeni);
    // Nothing typed or given yet but keys the terminal took before the game
    // started: any read of the game's counts.
    if (napsano_.empty() && podanoCelkem_ == 0) {
        znamkaPid_ = pid;
        znamkaCteni_ = 0;
    }
    return pid;
}

// Hands the test's ends to potomek, and types the keys to type before the
// game starts. In a run started again, what was typed and given so far is
// typed and given again, the input pipe's end and a hang-up too.
void Pty::Pripoj(Potomek& potomek, Deskriptor& master, Spojeni& spojeni)
{
    auto vezmi = [&potomek, &spojeni](int proud, int konec, bool cist) {
        Deskriptor& fd = spojeni.roury[proud][konec];
        return fd.Otevreny() ? potomek.Pridej(fd.Pust(), cist, !cist) : -1;
    };
    master_ = potomek.Pridej(master.Pust(), true, true, [this](const char* bajty, size_t n) {
        vterm_input_write(vt_, bajty, n);
    });
    vstup_ = vezmi(0, 1, false);
    vystup_ = vezmi(1, 0, true);
    chyby_ = vezmi(2, 0, true);
    shell_ =
        spojeni.hlaseni[0].Otevreny() ? potomek.Pridej(spojeni.hlaseni[0].Pust(), true, false) : -1;
    prikazy_ =
        spojeni.povely[1].Otevreny() ? potomek.Pridej(spojeni.povely[1].Pust(), false, true) : -1;
    zastaveni_ = 0;
    if (!zapojeni_.predem.empty()) {
        potomek.Podej(master_, zapojeni_.predem);
        // Where nothing echoes them, the game may start at once.
        if (OzvenaPredHrou())
            uvolneni_.Vezmi(spojeni.uvolneni[1].Pust());
    }
    potomek.Podej(master_, napsano_);
    if (vstup_ >= 0) {
        potomek.Podej(vstup_, podano_);
        if (vstupZavreny_)
            potomek.ZavriPoZapsani(vstup_);
    }
    if (zaveseno_) {
        potomek.Zavri(master_);
        terminal_.Zavri();
    }
}

// Wine's end, not the game's (wine.h): nothing of the game's is on the
// screen or in a pipe; Wine's loader tells of itself on the terminal or in
// the error pipe.
bool Pty::VinouWine(const Odchod& odchod) const
{
    const Obrazovka radky = Radky();
    const bool nic =
        std::all_of(radky.begin(), radky.end(), [](const std::string& r) { return r.empty(); }) &&
        Vystup().empty() && Chyby().empty();
    return KonecWine(odchod, nic, Bajty() + Chyby());
}

// The terminal emulator that renders what the game sends, fresh.
void Pty::Emuluj()
{
    if (vt_ != nullptr)
        vterm_free(vt_);
    viditelny_ = true;
    vt_ = vterm_new(zapojeni_.radku, Sloupcu);
    vterm_set_utf8(vt_, 1);
    // What the emulator answers (to a cursor query, say) goes back to the game.
    vterm_output_set_callback(vt_, &Pty::Odpovez, this);
    obrazovka_ = vterm_obtain_screen(vt_);
    static const VTermScreenCallbacks zpetne = [] {
        VTermScreenCallbacks z{};
        z.settermprop = &Pty::Nastav;
        return z;
    }();
    vterm_screen_set_callbacks(obrazovka_, &zpetne, this);
    vterm_screen_reset(obrazovka_, 1);
}

int Pty::Nastav(VTermProp vlastnost, VTermValue* hodnota, void* terminal)
{
    if (vlastnost == VTERM_PROP_CURSORVISIBLE)
        static_cast<Pty*>(terminal)->viditelny_ = hodnota->boolean != 0;
    return 1;
}

void Pty::Odpovez(const char* text, size_t delka, void* terminal)
{
    auto* pty = static_cast<Pty*>(terminal);
    pty->Pred([pty, text, delka] { pty->potomek_.Podej(pty->master_, std::string(text, delka)); });
}

pid_t Pty::Pid() const
{
    if (shell_ >= 0) {
        const std::string& hlaseni = potomek_.Prijato(shell_);
        if (hlaseni.rfind('G', 0) == 0)
            return static_cast<pid_t>(std::strtol(hlaseni.c_str() + 1, nullptr, 10));
    }
    if (zapojeni_.prikazObaluje) {
        const pid_t hra = JedinePodrizeny(potomek_.Pid());
        if (hra > 0)
            return hra;
    }
    return potomek_.Pid();
}

void Pty::Napis(const std::string& klavesy)
{
    napsano_ += klavesy;
    if (!potomek_.Otevreny(master_))
        ADD_FAILURE() << "keys typed at a closed terminal: \"" << Cecko(klavesy) << "\"";
    Pred([&] { potomek_.Podej(master_, klavesy); });
}

void Pty::Podej(const std::string& text)
{
    const std::size_t zacatek = 400;
    podano_ +=
        DrzetCelyVstup() ? text : text.substr(0, zacatek - std::min(zacatek, podano_.size()));
    podanoCelkem_ += text.size();
    Pred([&] { potomek_.Podej(vstup_, text); });
}

void Pty::ZavriVstup()
{
    vstupZavreny_ = true;
    Pred([&] { potomek_.ZavriPoZapsani(vstup_); });
}

void Pty::Zaves()
{
    zaveseno_ = true;
    potomek_.Zavri(master_);
    terminal_.Zavri();
}

Obrazovka Pty::Radky() const
{
    std::vector<int> zacatky;
    return RadkyZalomene(obrazovka_, zapojeni_.radku, &zacatky);
}

Pozice Pty::Kurzor() const
{
    VTermPos kde{};
    vterm_state_get_cursorpos(vterm_obtain_state(vt_), &kde);
    std::vector<int> zacatky;
    RadkyZalomene(obrazovka_, zapojeni_.radku, &zacatky);
    const auto radek = std::upper_bound(zacatky.begin(), zacatky.end(), kde.row) - 1;
    return {static_cast<int>(radek - zacatky.begin()), (kde.row - *radek) * Sloupcu + kde.col};
}

std::string Pty::RadekKurzoru() const
{
    const auto [radek, sloupec] = Kurzor();
    std::string text = Radky()[static_cast<std::size_t>(radek)];
    text.resize(static_cast<std::size_t>(sloupec), ' ');
    return BezMezerNaKonci(text);
}

std::string Pty::Ukaz() const
{
    const Obrazovka radky = Radky();
    const Pozice kurzor = Kurzor();
    std::size_t konec = static_cast<std::size_t>(kurzor.first) + 1;
    for (std::size_t i = konec; i < radky.size(); ++i)
        if (!radky[i].empty())
            konec = i + 1;
    return "the screen shows:\n" + Cislovane(radky, konec) + "the cursor at " + Misto(kurzor) +
           (viditelny_ ? "" : ", hidden") + "\n";
}

const std::string& Pty::Bajty() const
{
    return potomek_.Prijato(master_);
}

std::string Pty::Vystup() const
{
    return vystup_ < 0 ? "" : SlozKonceRadku(potomek_.Prijato(vystup_));
}

std::string Pty::Chyby() const
{
    return chyby_ < 0 ? "" : SlozKonceRadku(potomek_.Prijato(chyby_));
}

namespace {

// The settings of a terminal that a program may change, as tcgetattr gives
// them, for a comparison and its message.
std::string Rezim(const termios& nastaveni)
{
    std::ostringstream text;
    text << std::hex << "iflag " << nastaveni.c_iflag << ", oflag " << nastaveni.c_oflag
         << ", cflag " << nastaveni.c_cflag << ", lflag " << nastaveni.c_lflag << ", cc";
    for (const cc_t znak : nastaveni.c_cc)
        text << " " << static_cast<int>(znak);
    return text.str();
}

}  // namespace

::testing::AssertionResult Pty::NastaveniJakoPredHrou() const
{
    termios ted{};
    if (!terminal_.Otevreny() || tcgetattr(terminal_.Cislo(), &ted) != 0)
        return ::testing::AssertionFailure() << "the terminal's settings cannot be read";
    if (Rezim(ted) == Rezim(predHrou_))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the terminal's settings differ from before the game:\n"
                                         << "  before: " << Rezim(predHrou_) << "\n"
                                         << "  now:    " << Rezim(ted);
}

// Why a wait ended without what it waited for.
std::string Pty::ProcSkoncilo() const
{
    if (potomek_.Pid() < 0)
        return "the game could not be started: " + potomek_.Chyba();
    if (potomek_.Jak() == Konec::PoLimitu)
        return "the game closed the terminal, but did not end within " + Popis(LimitCekani);
    if (potomek_.Ukonceny())
        return "the game ended first, with " + Popis(potomek_.Vysledek());
    if (Zastaveni() > zastaveni_)
        return "the game stopped, as the shell saw, and waits to be continued";
    if (marne_)
        return "the game waits for input, all it sent shown (as /proc tells)";
    return "the bound passed first (" + Popis(LimitCekani) + ")";
}

// What the test has typed and given, what came back on the terminal, and
// what came through the pipes.
std::string Pty::CoPsal() const
{
    std::string text = "keys typed so far: \"" + Cecko(napsano_) + "\"\n" + Prislo(Bajty());
    if (vstup_ >= 0)
        text += "written into the input pipe: " + std::to_string(podanoCelkem_) + " bytes, \"" +
                Cecko(podano_) + "\"" + (vstupZavreny_ ? ", then closed" : "") + "\n";
    if (vystup_ >= 0)
        text += "the output pipe holds: \"" + Cecko(Ukazka(Vystup())) + "\"\n";
    if (chyby_ >= 0)
        text += "the error pipe holds: \"" + Cecko(Chyby()) + "\"\n";
    if (shell_ >= 0)
        text += "stops of the game that the shell saw: " + std::to_string(Zastaveni()) + "\n";
    return text;
}

// All typed and given is written.
bool Pty::Podano() const
{
    return (master_ < 0 || potomek_.Zapsano(master_)) && (vstup_ < 0 || potomek_.Zapsano(vstup_));
}

// True when the game is asleep in a read of its input begun after all typed
// and given was taken (see CekaMarne), with nothing else to wake it: only
// what is written next ends that read. Its reads so far into cteni.
bool Pty::Usazena(long* cteni)
{
    if (PodWine() || znamkaPid_ < 0 || znamkaPid_ != Pid() || !Podano() ||
        !::CekaVeVolani(znamkaPid_, Cekani::NaVstup))
        return false;
    *cteni = Cteni(znamkaPid_);
    return *cteni > znamkaCteni_ && ::CekaVeVolani(znamkaPid_, Cekani::NaVstup);
}

// Writes to the game as zapis does, and counts its reads for CekaMarne:
// where it waits settled, from before the write (any read ended since is
// the one that the write ends), else from once all is written.
void Pty::Pred(const std::function<void()>& zapis)
{
    long cteni = -1;
    const bool usazena = Usazena(&cteni);
    zapis();
    if (usazena && Podano())
        znamkaCteni_ = cteni;
    else
        Oznac();
}

// Counts the game's reads once all typed and given is written, for
// CekaMarne; until then, none are counted.
void Pty::Oznac()
{
    znamkaPid_ = -1;
    if (!Podano() || potomek_.Ukonceny())
        return;
    znamkaPid_ = Pid();
    znamkaCteni_ = Cteni(znamkaPid_);
}

// True when nothing more can come without more input: natively, /proc shows
// the game asleep in a read of its input, a read begun after all typed and
// given was written (one ended since Oznac counted), so the terminal took
// all of it first; and all that the game wrote before that read has come
// and been read. Under Wine, or where /proc does not tell, never; nor where
// keys were typed at a terminal that the game does not read, as no read of
// the game's waits for the terminal to take them.
bool Pty::CekaMarne()
{
    const bool cteTerminal = !zapojeni_.vstupRourou && !zapojeni_.vstupZAdresare;
    if (PodWine() || (!cteTerminal && !napsano_.empty()))
        return false;
    if (znamkaPid_ < 0 || znamkaPid_ != Pid()) {
        Oznac();
        return false;
    }
    return ::CekaVeVolani(znamkaPid_, Cekani::NaVstup) && Cteni(znamkaPid_) > znamkaCteni_ &&
           potomek_.Vycerpano();
}

// Reads the terminal and the pipes until hotovo() holds; false when the
// bound passes first, or the game waits for input in vain (marne_ tells).
bool Pty::Dockej(const std::function<bool()>& hotovo)
{
    const bool sleduje = potomek_.Sleduje();
    potomek_.Sleduj(sleduje || !PodWine());
    marne_ = false;
    const bool hotovy = potomek_.Dokud(
        [&] {
            // The game seen asleep in vain first, and what is waited for
            // looked at after: a read that ends between the two is then
            // not taken for one in vain.
            const bool marne = CekaMarne();
            if (hotovo())
                return true;
            marne_ = marne;
            return marne_;
        },
        Termin(LimitCekani));
    potomek_.Sleduj(sleduje);
    return hotovy && !marne_;
}

::testing::AssertionResult Pty::Cekej(const std::string& co, const std::function<bool()>& hotovo)
{
    if (Dockej(hotovo))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << co << ", and " << ProcSkoncilo() << ".\n"
                                         << Ukaz() << CoPsal();
}

::testing::AssertionResult Pty::Ukazuje(const Obrazovka& vzor)
{
    return UkazujeJak(vzor, std::nullopt);
}

::testing::AssertionResult Pty::Ukazuje(const Obrazovka& vzor, Pozice kurzor)
{
    return UkazujeJak(vzor, kurzor);
}

::testing::AssertionResult Pty::UkazujeJak(const Obrazovka& vzor, std::optional<Pozice> kurzor)
{
    auto hotovo = [&] { return Odpovida(Radky(), vzor) && (!kurzor || Kurzor() == *kurzor); };
    if (Dockej(hotovo))
        return ::testing::AssertionSuccess();
    const Obrazovka radky = Radky();
    const int rozdil = PrvniRozdil(radky, vzor);
    auto zprava = ::testing::AssertionFailure();
    zprava << "the screen never showed what was expected, and " << ProcSkoncilo() << ".\n";
    if (rozdil >= 0) {
        const auto i = static_cast<std::size_t>(rozdil);
        zprava << "the first row that differs, " << rozdil << ":\n  expected |"
               << (i < vzor.size() ? vzor[i] : "") << "\n  seen     |" << radky[i] << "\n";
    } else {
        zprava << "the rows are right; the cursor is not\n";
    }
    zprava << "the rows expected (# a number the computer drew; every row below them empty):\n"
           << Cislovane(vzor, vzor.size());
    if (kurzor)
        zprava << "the cursor expected at " << Misto(*kurzor) << "\n";
    return zprava << Ukaz() << CoPsal();
}

::testing::AssertionResult Pty::CekaZa(const std::string& text)
{
    const std::string radek = BezMezerNaKonci(text);
    return Cekej("the cursor never stood, visible, right after \"" + radek + "\"", [&] {
        return viditelny_ && RadekKurzoru() == radek;
    });
}

::testing::AssertionResult Pty::Odpovidej(const std::vector<std::string>& odpovedi)
{
    static const std::regex vyzva(
        BezMezerNaKonci(Vyraz(VYZVA, {"[123]"})) + "|" + BezMezerNaKonci(Vyraz(OTAZKA)));
    for (const std::string& odpoved : odpovedi) {
        Obrazovka pred;
        // Natively, once the game is asleep in its read too, so that what
        // comes after the answer is told from what came before (CekaMarne).
        // A command run instead of the game, such as clear(1), reads
        // nothing; one that wraps it, such as strace, has the game read.
        const bool hlidano = !PodWine() && (zapojeni_.prikaz.empty() || zapojeni_.prikazObaluje) &&
                             !ChybiCekaniNaVstup();
        const auto ceka = Cekej("no prompt came for the answer \"" + odpoved + "\"", [&] {
            pred = Radky();
            return viditelny_ && std::regex_match(RadekKurzoru(), vyzva) &&
                   (!hlidano || ::CekaVeVolani(Pid(), Cekani::NaVstup));
        });
        if (!ceka)
            return ceka;
        Napis(odpoved + "\r");
        // The echo comes first, so the screen changes before the game reads.
        const auto ozvena =
            Cekej("the screen never changed after the answer \"" + odpoved + "\"", [&] {
                return Radky() != pred;
            });
        if (!ozvena)
            return ozvena;
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult Pty::VystupKonciNa(const std::string& text)
{
    return Cekej("the output pipe never ended with \"" + Cecko(text) + "\"", [&] {
        return KonciNa(Vystup(), text);
    });
}

::testing::AssertionResult Pty::CekaVeVolani(Cekani cekani)
{
    potomek_.Sleduj(true);
    const auto ceka = Cekej(
        cekani == Cekani::NaVstup ? "/proc never showed the game asleep in a read of its input"
                                  : "/proc never showed the game asleep in a write of its output",
        [&] { return ::CekaVeVolani(Pid(), cekani); });
    potomek_.Sleduj(false);
    return ceka;
}

// How many stops of the game the shell of rizeniUloh has told so far.
int Pty::Zastaveni() const
{
    if (shell_ < 0)
        return 0;
    const std::string& hlaseni = potomek_.Prijato(shell_);
    return static_cast<int>(std::count(hlaseni.begin(), hlaseni.end(), 'Z'));
}

::testing::AssertionResult Pty::Zastaveno()
{
    const auto ceka = Cekej("the shell never saw the game stop", [&] {
        return shell_ >= 0 && Zastaveni() > zastaveni_;
    });
    if (ceka)
        zastaveni_ = Zastaveni();
    return ceka;
}

void Pty::Pokracuj()
{
    potomek_.Podej(prikazy_, "f");
    // The game's read, begun again once it goes on, is counted afresh.
    Oznac();
}

void Pty::PokracujNaPozadi()
{
    potomek_.Podej(prikazy_, "b");
}

// The game's side of the terminal, opened again only to ask about it; none
// where it cannot be.
Deskriptor Pty::StranaHry() const
{
    char jmeno[128];
    if (!terminal_.Otevreny() || ptsname_r(terminal_.Cislo(), jmeno, sizeof jmeno) != 0)
        return Deskriptor();
    return Deskriptor(open(jmeno, O_RDWR | O_NOCTTY | O_CLOEXEC));
}

// How many bytes typed at the terminal wait there unread; -1 where that
// cannot be asked.
int Pty::Neprectenych() const
{
    const Deskriptor slave = StranaHry();
    int bajtu = -1;
    if (!slave.Otevreny() || ioctl(slave.Cislo(), FIONREAD, &bajtu) != 0)
        return -1;
    return bajtu;
}

::testing::AssertionResult Pty::DrziVystup()
{
    // The game's side takes no byte while the output is held; the test
    // reads all that comes, so it is never full.
    return Cekej("the terminal never held its output", [this] {
        const Deskriptor slave = StranaHry();
        pollfd zapis = {slave.Cislo(), POLLOUT, 0};
        return slave.Otevreny() && poll(&zapis, 1, 0) == 0;
    });
}

::testing::AssertionResult Pty::Precteno()
{
    // Nothing but the time tells when the game reads: look at it often.
    potomek_.Sleduj(true);
    const auto precteno = Cekej("the game never read all the keys typed at it, and slept", [this] {
        return Neprectenych() == 0 && CtiStat(Pid()).stav == 'S';
    });
    potomek_.Sleduj(false);
    return precteno;
}

::testing::AssertionResult Pty::Docteno()
{
    return Cekej("what the game sent was never all read", [this] { return potomek_.Vycerpano(); });
}

::testing::AssertionResult Pty::Skonci()
{
    const auto konec = Cekej(
        "the game never ended", [this] { return potomek_.Ukonceny() || Zastaveni() > zastaveni_; });
    if (!konec || potomek_.Ukonceny())
        return konec;
    return ::testing::AssertionFailure() << "the game never ended, and " << ProcSkoncilo() << ".\n"
                                         << Ukaz() << CoPsal();
}

::testing::AssertionResult Pty::Skonci(int status)
{
    Odchod ocekavany;
    ocekavany.status = status;
    return SkonciJako(ocekavany);
}

::testing::AssertionResult Pty::SkonciSignalem(int signal)
{
    Odchod ocekavany;
    ocekavany.signal = signal;
    return SkonciJako(ocekavany);
}

::testing::AssertionResult Pty::SkonciJako(const Odchod& ocekavany)
{
    const auto konec = Skonci();
    if (!konec)
        return konec;
    const Odchod& odchod = potomek_.Vysledek();
    if (odchod.status == ocekavany.status && odchod.signal == ocekavany.signal &&
        potomek_.Jak() == Konec::Sam)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "the game ended with " << Popis(odchod) << ", not with " << Popis(ocekavany) << ".\n"
           << Ukaz() << CoPsal();
}

Odchod Pty::Dobehni()
{
    if (!Skonci())
        return Odchod{};
    return potomek_.Vysledek();
}

namespace {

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

}  // namespace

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
