// What /proc tells of a process the tests started: its state, its group and
// session, the system call it sleeps in, and its peak memory.
#ifndef LOTERIE_TESTS_SLEDOVANI_H
#define LOTERIE_TESTS_SLEDOVANI_H

#include <sys/types.h>

#include <string>
#include <vector>

#include "prostredi.h"

// What /proc/PID/stat tells of a process: its state letter (R running, S
// sleeping, T stopped, Z ended, ...), '?' where it cannot be read, and its
// process group and session.
struct Stat {
    char stav = '?';
    pid_t skupina = 0;
    pid_t relace = 0;
};

Stat CtiStat(pid_t pid);

// What keeps the tests from reading what /proc tells of a process (its
// state, its peak memory) and from listing the processes: no /proc mounted,
// as in a build root. Looked at on the test's own process.
Nedostatek ChybiProc();

// Every process but vedouci in the process group or the session that
// vedouci leads, as /proc lists them.
std::vector<pid_t> Ostatni(pid_t vedouci);

// The one child of the process pid, as /proc lists a process's children;
// -1 where it has none yet, more than one, or /proc does not tell.
pid_t JedinePodrizeny(pid_t pid);

// What /proc/PID/syscall holds, or the reason it cannot be read, in which
// case precteno is false.
std::string ObsahVolani(pid_t pid, bool* precteno);

// Where a test waits for the game to wait.
enum class Cekani {
    NaVstup,  // in a read of its standard input, or in its wait for it
    VZapisu,  // in a write to its standard output (write or writev)
};

// True when the process pid sleeps in the system call that cekani names, as
// /proc/PID/syscall and /proc/PID/stat tell: it waits there, and is not
// just passing through.
bool CekaVeVolani(pid_t pid, Cekani cekani);

// How many reads (system calls of the read kind, of any descriptor) the
// process pid has made, as /proc/PID/io tells it (syscr); -1 where it does
// not.
long Cteni(pid_t pid);

// The peak of the memory that the process pid has held, in KiB, as
// /proc/PID/status tells it (VmHWM); -1 where it does not.
long Spicka(pid_t pid);

#endif
