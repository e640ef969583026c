#include "proces.h"

#include "pribeh.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <sstream>

bool JinyProgram()
{
    const char* promenna = std::getenv("LOTERIE_PROGRAM");
    return promenna != nullptr && *promenna != '\0';
}

std::vector<std::string> Program()
{
    std::vector<std::string> prikaz;
    std::istringstream slova(JinyProgram() ? std::getenv("LOTERIE_PROGRAM") : LOTERIE_CESTA);
    for (std::string slovo; slova >> slovo;)
        prikaz.push_back(slovo);
    return prikaz;
}

std::string Ukazka(const std::string& text)
{
    const std::size_t delka = 1500;
    return text.size() <= delka ? text : "..." + text.substr(text.size() - delka);
}

namespace {

// More output than any scripted game writes: the game is looping.
const std::size_t NejvicVystupu = 64U << 20;

}  // namespace

Beh Spust(
    const std::string& vstup, std::chrono::milliseconds limit,
    const std::vector<std::string>& argumenty, const std::vector<std::string>& predpona)
{
    // The game may stop reading early; its closed pipe must not kill the test.
    signal(SIGPIPE, SIG_IGN);

    std::vector<std::string> prikaz = predpona;
    for (const std::string& slovo : Program())
        prikaz.push_back(slovo);
    prikaz.insert(prikaz.end(), argumenty.begin(), argumenty.end());
    std::vector<char*> argv;
    for (std::string& slovo : prikaz)
        argv.push_back(slovo.data());
    argv.push_back(nullptr);

    int dovnitr[2], ven[2], chyby[2];
    if (pipe(dovnitr) != 0 || pipe(ven) != 0 || pipe(chyby) != 0)
        return {};

    const pid_t pid = fork();
    if (pid == 0) {
        dup2(dovnitr[0], STDIN_FILENO);
        dup2(ven[1], STDOUT_FILENO);
        dup2(chyby[1], STDERR_FILENO);
        for (int fd : {dovnitr[0], dovnitr[1], ven[0], ven[1], chyby[0], chyby[1]})
            close(fd);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(dovnitr[0]);
    close(ven[1]);
    close(chyby[1]);
    fcntl(dovnitr[1], F_SETFL, O_NONBLOCK);

    Beh beh;
    std::string surovy;
    std::size_t zapsano = 0;
    int vstupFd = dovnitr[1];
    const auto konec = std::chrono::steady_clock::now() + limit;
    bool venOtevreny = true, chybyOtevrene = true;
    while (venOtevreny || chybyOtevrene) {
        const auto zbyva = std::chrono::duration_cast<std::chrono::milliseconds>(
            konec - std::chrono::steady_clock::now());
        if (zbyva.count() <= 0) {
            beh.vyprselo = true;
            kill(pid, SIGKILL);
            break;
        }
        pollfd fds[3] = {
            {venOtevreny ? ven[0] : -1, POLLIN, 0},
            {chybyOtevrene ? chyby[0] : -1, POLLIN, 0},
            {vstupFd, POLLOUT, 0}};
        if (poll(fds, 3, static_cast<int>(zbyva.count())) < 0 && errno != EINTR)
            break;
        char buffer[65536];
        for (int k = 0; k < 2; ++k) {
            if (fds[k].revents == 0)
                continue;
            const ssize_t n = read(fds[k].fd, buffer, sizeof buffer);
            if (n > 0) {
                std::string& kam = k == 0 ? surovy : beh.chyby;
                kam.append(buffer, static_cast<std::size_t>(n));
                if (kam.size() > NejvicVystupu) {
                    beh.vyprselo = true;
                    kill(pid, SIGKILL);
                }
            } else {
                close(fds[k].fd);
                (k == 0 ? venOtevreny : chybyOtevrene) = false;
            }
        }
        if (vstupFd >= 0 && fds[2].revents != 0) {
            const ssize_t n = write(vstupFd, vstup.data() + zapsano, vstup.size() - zapsano);
            if (n > 0)
                zapsano += static_cast<std::size_t>(n);
            if (n < 0 && errno != EAGAIN)
                zapsano = vstup.size();  // the game closed its input
            if (zapsano == vstup.size()) {
                close(vstupFd);
                vstupFd = -1;
            }
        }
    }
    if (vstupFd >= 0)
        close(vstupFd);
    if (venOtevreny)
        close(ven[0]);
    if (chybyOtevrene)
        close(chyby[0]);

    int status = 0;
    waitpid(pid, &status, 0);
    beh.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    beh.vystup = SlozKonceRadku(surovy);
    return beh;
}
