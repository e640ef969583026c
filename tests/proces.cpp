#include "proces.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <initializer_list>
#include <utility>

#include "pribeh.h"
#include "sledovani.h"
#include "wine.h"

namespace {

// True when the input comes through the test's own end: a pipe or a socket.
bool ZTestu(Zdroj zdroj)
{
    return zdroj == Zdroj::Roura || zdroj == Zdroj::Utrzeny;
}

// Where a started command's standard streams go: the child's ends of the
// pipes, -1 to leave a stream as this process has it.
struct Konce {
    int vstup = -1;
    int vystup = -1;
    int chyby = -1;
};

// In a freshly forked child: its standard streams on konce, and every
// descriptor in zavrit closed.
void Presmeruj(const Konce& konce, std::initializer_list<int> zavrit)
{
    for (const auto& [z, kam] :
         {std::pair{konce.vstup, STDIN_FILENO},
          std::pair{konce.vystup, STDOUT_FILENO},
          std::pair{konce.chyby, STDERR_FILENO}}) {
        if (z >= 0)
            NaProud(z, kam);
    }
    for (int fd : zavrit)
        if (fd > STDERR_FILENO)
            close(fd);
}

// In a freshly forked child: a TCP socket that is never connected as its
// descriptor fd. Exits with status 127, as Proved does, when it cannot.
void NespojenyJako(int fd)
{
    const int soket = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (soket < 0 || dup2(soket, fd) < 0)
        _exit(127);
    if (soket != fd)
        close(soket);
}

// In a freshly forked child: its standard streams made as volby say, where
// they are not the test's pipes, and set non-blocking where asked.
void Uprav(const Volby& volby)
{
    if (volby.vystup == Vystup::Plny)
        OtevriJako(STDOUT_FILENO, "/dev/full", O_WRONLY);
    else if (volby.vystup == Vystup::Nicota)
        OtevriJako(STDOUT_FILENO, "/dev/null", O_WRONLY);
    else if (volby.vystup == Vystup::Zavreny)
        close(STDOUT_FILENO);
    if (volby.zdroj == Zdroj::Adresar)
        OtevriJako(STDIN_FILENO, "/", O_RDONLY | O_DIRECTORY);
    else if (volby.zdroj == Zdroj::JenZapis)
        OtevriJako(STDIN_FILENO, "/dev/null", O_WRONLY);
    else if (volby.zdroj == Zdroj::Nespojeny)
        NespojenyJako(STDIN_FILENO);
    for (const auto& [fd, neblokujici] :
         {std::pair{STDIN_FILENO, volby.neblokujiciVstup},
          std::pair{STDOUT_FILENO, volby.neblokujiciVystup}}) {
        if (neblokujici && fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK) != 0)
            _exit(127);
    }
}

// Starts prikaz as a shell starts a command, in a process group of its own,
// its standard streams on konce and as volby say; every descriptor in
// zavrit is closed in the child. Returns its pid, or -1.
pid_t Rozjed(
    const std::vector<std::string>& prikaz, const Volby& volby, const Konce& konce,
    std::initializer_list<int> zavrit)
{
    const pid_t pid = fork();
    if (pid != 0) {
        if (pid > 0)
            setpgid(pid, pid);  // as the child does, whichever comes first
        return pid;
    }
    setpgid(0, 0);
    Presmeruj(konce, zavrit);
    Uprav(volby);
    Proved(prikaz, volby.ignorujSigpipe ? std::vector<int>{SIGPIPE} : std::vector<int>{});
}

// One run of Spust: the game's streams on the test's pipes, and volby's
// policies, each one function here, applied before every wait of the loop.
class Proces {
public:
    Proces(std::vector<std::string> prikaz, const std::string& vstup, const Volby& volby)
        : prikaz_(std::move(prikaz)), vstup_(vstup), volby_(volby), konec_(Termin(volby.limit)),
          potomek_(
              [this](Potomek& p) { return Zahaj(p); },
              [this](const Odchod& odchod) { return VinouWine(odchod); })
    {
    }

    // Feeds the input, collects the output, and ends the run, as volby say.
    Beh Dobehni()
    {
        if (!potomek_.Dokud([this] { return Krok(); }, konec_))
            potomek_.Skonci(Konec::PoLimitu);
        const Odchod odchod = potomek_.Ukonci(konec_);
        Beh beh;
        beh.pid = potomek_.Pid();
        beh.konec = potomek_.Jak();
        beh.status = odchod.status;
        beh.signal = odchod.signal;
        if (beh.pid < 0) {
            beh.chyby = potomek_.Chyba();
            return beh;
        }
        beh.surovy = potomek_.Prijato(proudVystupu_);
        beh.vystup = SlozKonceRadku(beh.surovy);
        beh.chyby = nelzeResetovat_ + SlozKonceRadku(potomek_.Prijato(proudChyb_));
        return beh;
    }

private:
    // Makes the pipes and starts the command on them; keeps the test's ends.
    pid_t Zahaj(Potomek& potomek)
    {
        Deskriptor dovnitr[2];
        Deskriptor ven[2];
        Deskriptor err[2];
        const bool soket = volby_.zdroj == Zdroj::Utrzeny;
        if (!Par(soket, dovnitr) || !Par(false, ven) || !Par(false, err))
            return -1;
        const pid_t pid = Rozjed(
            prikaz_,
            volby_,
            {dovnitr[0].Cislo(), ven[1].Cislo(), err[1].Cislo()},
            {dovnitr[0].Cislo(),
             dovnitr[1].Cislo(),
             ven[0].Cislo(),
             ven[1].Cislo(),
             err[0].Cislo(),
             err[1].Cislo()});
        if (pid < 0)
            return -1;
        hracuvKonec_.Vezmi(soket ? fcntl(dovnitr[0].Cislo(), F_DUPFD_CLOEXEC, 0) : -1);
        proudVstupu_ = ZTestu(volby_.zdroj) ? potomek.Pridej(dovnitr[1].Pust(), false, true) : -1;
        proudVystupu_ = potomek.Pridej(ven[0].Pust(), true, false);
        proudChyb_ = potomek.Pridej(err[0].Pust(), true, false);
        podano_ = false;
        ctiVystup_ = volby_.vystup != Vystup::Pozde;
        zastaveno_ = pokracovano_ = poslano_ = false;
        return pid;
    }

    // Before every wait: false to go on waiting, true once the run is over
    // or given up.
    bool Krok()
    {
        if (potomek_.Ukonceny() || Vzdat())
            return true;
        // A reader that leaves after the first output has gone before any
        // input is given.
        if (volby_.vystup == Vystup::Utnuta && !potomek_.Prijato(proudVystupu_).empty())
            potomek_.Zavri(proudVystupu_);
        if (proudVstupu_ >= 0 && !podano_ && Podat()) {
            podano_ = true;
            potomek_.Podej(proudVstupu_, vstup_);
            if (!hracuvKonec_.Otevreny() && volby_.zastavPo.empty() && volby_.signalPo.empty())
                potomek_.ZavriPoZapsani(proudVstupu_);
        }
        if (Zastav() || Posli())
            return true;
        if (hracuvKonec_.Otevreny() && potomek_.Zapsano(proudVstupu_))
            ZavriSoket();
        potomek_.Pozastav(proudVystupu_, !CistVystup());
        // What /proc tells is looked at again soon; every other wait is for
        // a pipe.
        const bool drzi = proudVstupu_ >= 0 && !podano_ && volby_.podani == Podani::PriCteni;
        const bool predSignalem = !volby_.signalPo.empty() && !poslano_;
        potomek_.Sleduj(drzi || !ctiVystup_ || zastaveno_ != pokracovano_ || predSignalem);
        return false;
    }

    // The stop at zastavPo, and the continue once /proc shows the game
    // stopped; the rest of the input after them. True where the run is
    // given up instead, the stop never to come.
    bool Zastav()
    {
        if (volby_.zastavPo.empty() || pokracovano_)
            return false;
        if (!zastaveno_) {
            const bool usazena = Usazena();
            if (Pribeh(SlozKonceRadku(potomek_.Prijato(proudVystupu_))) == volby_.zastavPo) {
                kill(potomek_.Pid(), SIGSTOP);
                zastaveno_ = true;
            } else if (usazena) {
                return Marne();
            }
        }
        if (!zastaveno_ || CtiStat(potomek_.Pid()).stav != 'T')
            return false;
        kill(potomek_.Pid(), SIGCONT);
        pokracovano_ = true;
        potomek_.Podej(proudVstupu_, volby_.poZastaveni);
        potomek_.ZavriPoZapsani(proudVstupu_);
        return false;
    }

    // The signal at signalPo, and the end of the input after it. True where
    // the run is given up instead, the story never to come.
    bool Posli()
    {
        if (volby_.signalPo.empty() || poslano_)
            return false;
        const bool usazena = Usazena();
        if (Pribeh(SlozKonceRadku(potomek_.Prijato(proudVystupu_))) != volby_.signalPo)
            return usazena && Marne();
        kill(potomek_.Pid(), volby_.signalem);
        poslano_ = true;
        potomek_.ZavriPoZapsani(proudVstupu_);
        return false;
    }

    // Asleep in a read with all given taken and all written read: its story
    // can grow no more, and a stop or a signal not due yet never is. Looked
    // at before the story, so that output that comes between the two is not
    // taken for none.
    bool Usazena() const
    {
        return potomek_.Zapsano(proudVstupu_) && !CekaniPodlePrvnihoVystupu() &&
               CekaVeVolani(potomek_.Pid(), Cekani::NaVstup) && potomek_.Vycerpano();
    }

    // Gives the run up as one that waits for input in vain; true.
    bool Marne()
    {
        potomek_.Skonci(Konec::Marne);
        konec_ = std::chrono::steady_clock::now();
        return true;
    }

    // A run is given up as soon as its output ends with vzdejPo. (One that
    // writes more than any game is killed where its output is read, and read
    // on to its end.)
    bool Vzdat()
    {
        if (volby_.vzdejPo.empty() || !KonciNa(potomek_.Prijato(proudVystupu_), volby_.vzdejPo))
            return false;
        potomek_.Skonci(Konec::Vzdano);
        konec_ = std::chrono::steady_clock::now();
        return true;
    }

    // When the input is given: at once, never, or once the game waits in a
    // read of it (natively as /proc tells, under Wine once its first output
    // is out).
    bool Podat() const
    {
        switch (volby_.podani) {
        case Podani::Hned:
            return true;
        case Podani::Nikdy:
            return false;
        case Podani::PriCteni:
            break;
        }
        // A reader that leaves after the first output is gone before the
        // input is given, so that the game's next write follows its leaving.
        if (volby_.vystup == Vystup::Utnuta && potomek_.Otevreny(proudVystupu_))
            return false;
        return CekaniPodlePrvnihoVystupu() ? !potomek_.Prijato(proudVystupu_).empty()
                                           : CekaVeVolani(potomek_.Pid(), Cekani::NaVstup);
    }

    // When the output is read: at once, or for a late reader once the game
    // waits in a write to it, or has ended (its standard error closes then).
    bool CistVystup()
    {
        if (!ctiVystup_)
            ctiVystup_ =
                !potomek_.Otevreny(proudChyb_) || CekaVeVolani(potomek_.Pid(), Cekani::VZapisu);
        return ctiVystup_;
    }

    // The socket that fails late: its input's end is closed once all of it
    // is written, but only after a byte sent to the test's end from the
    // game's, which the test holds. Never read, it resets the game's end once
    // the game has read the rest.
    void ZavriSoket()
    {
        if (write(hracuvKonec_.Cislo(), "", 1) != 1)
            nelzeResetovat_ =
                "the harness cannot reset the socket: " + std::string(std::strerror(errno)) + "\n";
        potomek_.Zavri(proudVstupu_);
        hracuvKonec_.Zavri();
    }

    // Wine's end, not the game's (wine.h): nothing of the game's is a byte
    // of either pipe.
    bool VinouWine(const Odchod& odchod) const
    {
        const std::string& chyby = potomek_.Prijato(proudChyb_);
        return KonecWine(odchod, potomek_.Prijato(proudVystupu_).empty() && chyby.empty(), chyby);
    }

    const std::vector<std::string> prikaz_;
    const std::string& vstup_;
    const Volby& volby_;
    Cas konec_;
    Deskriptor hracuvKonec_;      // the game's end of a socket, for the byte left unread
    bool podano_ = false;         // the input is given
    bool ctiVystup_ = true;       // the output is read
    bool zastaveno_ = false;      // stopped at zastavPo
    bool pokracovano_ = false;    // and continued
    bool poslano_ = false;        // the signal sent at signalPo
    std::string nelzeResetovat_;  // told in the run's standard error, failing its test
    // The streams' numbers in potomek_, which starts the run, so it comes last.
    int proudVstupu_ = -1;
    int proudVystupu_ = -1;
    int proudChyb_ = -1;
    Potomek potomek_;
};

}  // namespace

Beh Spust(const std::string& vstup, const Volby& volby)
{
    return SpustPrikaz(Program(), vstup, volby);
}

Beh SpustPrikaz(
    const std::vector<std::string>& program, const std::string& vstup, const Volby& volby)
{
    // The command may stop reading early; its closed pipe must not kill the
    // test.
    std::signal(SIGPIPE, SIG_IGN);

    std::vector<std::string> prikaz = volby.predpona;
    prikaz.insert(prikaz.end(), program.begin(), program.end());
    prikaz.insert(prikaz.end(), volby.argumenty.begin(), volby.argumenty.end());
    return Proces(prikaz, vstup, volby).Dobehni();
}

namespace {

// Starts the game as Spust does, its input a pipe that stays open and
// empty, and looks for it asleep in its read of standard input once its
// first prompt is out. Returns why it cannot be seen there, or nothing.
Nedostatek ZkusCekani()
{
    int proudVystupu = -1;
    Potomek sonda(
        [&proudVystupu](Potomek& p) -> pid_t {
            Deskriptor dovnitr[2];
            Deskriptor ven[2];
            if (!Par(false, dovnitr) || !Par(false, ven))
                return -1;
            const pid_t pid = Rozjed(
                Program(),
                Volby{},
                {dovnitr[0].Cislo(), ven[1].Cislo(), -1},
                {dovnitr[0].Cislo(), dovnitr[1].Cislo(), ven[0].Cislo(), ven[1].Cislo()});
            if (pid > 0) {
                p.Pridej(dovnitr[1].Pust(), false, true);
                proudVystupu = p.Pridej(ven[0].Pust(), true, false);
            }
            return pid;
        },
        [](const Odchod&) { return false; });
    if (sonda.Pid() < 0)
        return "the game cannot be started: " + sonda.Chyba();

    // A game not seen asleep within the bound makes the tests that need it
    // skip, or fail where skips are refused.
    Nedostatek duvod = "the game printed no prompt within " + Popis(LimitSondy);
    sonda.Dokud(
        [&] {
            if (sonda.Ukonceny() || sonda.Prijato(proudVystupu).empty())
                return sonda.Ukonceny();
            sonda.Sleduj(true);
            if (CekaVeVolani(sonda.Pid(), Cekani::NaVstup)) {
                duvod.reset();
                return true;
            }
            bool precteno = false;
            const std::string obsah = ObsahVolani(sonda.Pid(), &precteno);
            if (!precteno) {
                // Refused: it will stay so.
                duvod = "the kernel does not show the game's system call in /proc (a build root "
                        "needs /proc, and ptrace allowed): " +
                        obsah;
                return true;
            }
            duvod = "/proc shows the game in another system call than this test's read of "
                    "its input (another architecture's numbers?): " +
                    obsah.substr(0, obsah.find('\n'));
            return false;
        },
        Termin(LimitSondy));
    return duvod;
}

// Why /proc does not show the game's waits here, looked at once.
const Nedostatek& ChybiPohledDoProc()
{
    static const Nedostatek duvod = ZkusCekani();
    return duvod;
}

}  // namespace

Nedostatek ChybiCekaniNaVstup()
{
    return CekaniPodlePrvnihoVystupu() ? std::nullopt : ChybiPohledDoProc();
}

Nedostatek ChybiVolani()
{
    const Nedostatek podWine = ChybiVolaniPodWine();
    return podWine ? podWine : ChybiPohledDoProc();
}
