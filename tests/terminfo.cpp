#include "terminfo.h"

// term.h defines a macro for every capability; it stays in this file.
#include <term.h>

namespace {

std::string bajty;

int Pridej(int znak)
{
    bajty += static_cast<char>(znak);
    return znak;
}

}  // namespace

std::string Schopnost(const char* term, const char* nazev)
{
    bajty.clear();
    int chyba = 0;
    if (setupterm(term, -1, &chyba) != 0)
        return "";
    const char* hodnota = tigetstr(nazev);
    // (char*)-1 is tigetstr's answer for a name that is no string capability.
    const char* zadna = reinterpret_cast<char*>(-1);  // NOLINT(performance-no-int-to-ptr)
    if (hodnota != nullptr && hodnota != zadna)
        tputs(hodnota, 1, Pridej);
    del_curterm(cur_term);
    return bajty;
}
