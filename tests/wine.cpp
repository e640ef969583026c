/*
 * Answers the harness's choices for Wine from PodWine; of the functions that change the terminal,
 * only VypniPozastaveni does so natively too.
 */
#include "wine.h"

#include <termios.h>
#include <unistd.h>

namespace {

// Runs started in all under Wine, where a run that Wine ended is run again.
const int PokusuPodWine = 3;

}  // namespace

bool KonecWine(const Odchod& odchod, bool nicZHry, const std::string& chyby)
{
    if (!PodWine())
        return false;
    if (odchod.status == 1)
        return nicZHry;
    return odchod.status == 127 &&
           chyby.find("Inconsistency detected by ld.so") != std::string::npos;
}

bool ZnovuPoWine(int pokusu)
{
    // pokusu counts the runs started, the first included: with the limit of 3, after runs 1 and 2
    // another follows, after run 3 none.
    return PodWine() && pokusu < PokusuPodWine;
}

bool DrzetCelyVstup()
{
    return PodWine();
}

void PripravTerminal(int terminal)
{
    termios rezim{};
    if (!PodWine() || tcgetattr(terminal, &rezim) != 0)
        return;
    // Without ICRNL, Enter stays a CR, and without IXON, Ctrl-S and Ctrl-Q pass through; without
    // ICANON, ECHO and IEXTEN, each key arrives at once, unechoed.
    rezim.c_iflag &= ~static_cast<tcflag_t>(ICRNL | IXON);
    rezim.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
    tcsetattr(terminal, TCSANOW, &rezim);
}

void VypniPozastaveni(int terminal)
{
    termios rezim{};
    if (tcgetattr(terminal, &rezim) != 0)
        return;
    // With _POSIX_VDISABLE as the suspend character, Ctrl-Z sends no SIGTSTP.
    rezim.c_cc[VSUSP] = _POSIX_VDISABLE;
    tcsetattr(terminal, TCSANOW, &rezim);
}

std::string KlavesyKonceVstupu()
{
    return PodWine() ? "\032\r" : "\004";
}

bool OzvenaPredHrou()
{
    return !PodWine();
}

bool CekaniPodlePrvnihoVystupu()
{
    return PodWine();
}

Nedostatek ChybiVolaniPodWine()
{
    return ChybiPodWine("where Wine's process waits is not visible from outside");
}

bool SekvenceKonzoleWine()
{
    return PodWine();
}
