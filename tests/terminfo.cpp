#include "terminfo.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "konzole.h"
#include "potomek.h"
#include "prostredi.h"

// term.h defines a macro for every capability; it stays in this file, after
// every other header.
#include <term.h>

namespace {

std::string bajty;

int Pridej(int znak)
{
    bajty += static_cast<char>(znak);
    return znak;
}

const char* const Zdroj = "loterie-pad|a terminal whose clear pads for every line,\n"
                          "\tclear=\\E[H\\E[2J$<2*>,\n"
                          "loterie-e3|a terminal that clears its scrollback but has no clear,\n"
                          "\tE3=\\E[3J,\n";

// Runs tic -x -o adresar zdroj, silenced; its exit status, 127 when it
// cannot be started.
int Tic(const std::string& adresar, const std::string& zdroj)
{
    const pid_t pid = fork();
    if (pid == 0) {
        OtevriJako(STDOUT_FILENO, "/dev/null", O_WRONLY);
        OtevriJako(STDERR_FILENO, "/dev/null", O_WRONLY);
        Proved({"tic", "-x", "-o", adresar, zdroj});
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The entries compiled into a temporary directory, which goes with the
// object; cesta is "" where they could not be made, and chybi says why.
class Adresar {
public:
    Adresar()
    {
        std::string vzor = DocasnySoubor("loterie-terminfo");
        if (mkdtemp(vzor.data()) == nullptr) {
            chybi = "no temporary directory for the tests' terminfo entries";
            return;
        }
        koren_ = vzor;
        const std::string zdroj = koren_ + "/entries.src";
        std::ofstream(zdroj) << Zdroj;
        const int status = Tic(koren_ + "/db", zdroj);
        if (status == 0)
            cesta = koren_ + "/db";
        else
            chybi = status == 127 ? "tic is not installed (Debian: ncurses-bin)"
                                  : "tic cannot compile the tests' terminfo entries";
    }
    ~Adresar()
    {
        std::error_code chyba;
        if (!koren_.empty())
            std::filesystem::remove_all(koren_, chyba);
    }
    Adresar(const Adresar&) = delete;
    Adresar& operator=(const Adresar&) = delete;

    std::string cesta;
    Nedostatek chybi;

private:
    std::string koren_;
};

}  // namespace

std::string Schopnost(const std::string& term, const char* nazev)
{
    bajty.clear();
    int chyba = 0;
    if (setupterm(term.c_str(), -1, &chyba) != 0)
        return "";
    const char* hodnota = RetezecTerminalu(nazev);
    if (hodnota != nullptr)
        tputs(hodnota, 1, Pridej);
    del_curterm(cur_term);
    return bajty;
}

namespace {

const Adresar& Vlastni()
{
    static const Adresar adresar;
    return adresar;
}

}  // namespace

std::string VlastniTerminfo()
{
    return Vlastni().cesta;
}

Nedostatek ChybiVlastniTerminfo()
{
    return Vlastni().chybi;
}
