// What a program run under strace did, as strace records it in a file: the
// writes to a descriptor, or any line of it.
#ifndef LOTERIE_TESTS_STOPA_H
#define LOTERIE_TESTS_STOPA_H

#include <string>
#include <vector>

#include "prostredi.h"

// What keeps strace from tracing the game's system calls here.
Nedostatek ChybiStrace();

// A file for one trace, removed when it goes.
class Stopa {
public:
    Stopa();
    ~Stopa();
    Stopa(const Stopa&) = delete;
    Stopa& operator=(const Stopa&) = delete;

    // The file's path; "" where none could be made.
    const std::string& Cesta() const { return cesta_; }
    // The command to put before a program to trace in the file the system
    // calls that trace (strace's -e) names. LeakSanitizer cannot work under
    // ptrace, and says so on standard error at the exit: a sanitized game
    // runs without it here.
    std::vector<std::string> Predpona(const std::string& trace) const;
    // Each write the program made to the descriptor fd: its bytes and count,
    // as strace prints them.
    std::vector<std::string> ZapisyDo(int fd) const;

private:
    std::string cesta_;
};

#endif
