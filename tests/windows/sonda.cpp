// The Windows tests' probe of the console: run under Wine with the game's
// command line after its own name, it reads the console's code pages and
// modes, runs the game in the same console and with the same standard
// streams, in a job that counts every process the game starts, and reads
// them again. It tells all of it on standard error, in three lines:
//
//   before: <the state>
//   after: <the state>
//   processes: <how many the job has held, the game's own included>
//
// where a state is "input cp N, output cp N, input mode HEX, output mode
// HEX", a mode "none" where a handle is no console. It ends with the game's
// status, or 125 where it cannot run the game. Ctrl-C and Ctrl-Break typed
// on the console end the game as they would, but not the probe.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdio>

namespace {

// The mode of a standard handle, or "none".
void Rezim(char (&text)[16], DWORD proud)
{
    DWORD rezim = 0;
    if (GetConsoleMode(GetStdHandle(proud), &rezim) != 0)
        std::snprintf(text, sizeof text, "0x%lx", static_cast<unsigned long>(rezim));
    else
        std::snprintf(text, sizeof text, "none");
}

// Tells the console's state, kdy saying when.
void Stav(const char* kdy)
{
    char vstup[16];
    char vystup[16];
    Rezim(vstup, STD_INPUT_HANDLE);
    Rezim(vystup, STD_OUTPUT_HANDLE);
    std::fprintf(
        stderr,
        "%s: input cp %u, output cp %u, input mode %s, output mode %s\n",
        kdy,
        GetConsoleCP(),
        GetConsoleOutputCP(),
        vstup,
        vystup);
}

// The probe's own answer to Ctrl-C and Ctrl-Break on its console: it lives
// on, to read the console once the game has ended. A handler is not
// inherited, so the game takes them as it would on its own.
BOOL WINAPI Prezij(DWORD udalost)
{
    return udalost == CTRL_C_EVENT || udalost == CTRL_BREAK_EVENT ? TRUE : FALSE;
}

// The command line after the probe's own name, which may be quoted.
wchar_t* Zbytek(wchar_t* radek)
{
    const bool uvozeny = *radek == L'"';
    if (uvozeny)
        ++radek;
    while (*radek != L'\0' && (uvozeny ? *radek != L'"' : *radek != L' ' && *radek != L'\t'))
        ++radek;
    if (uvozeny && *radek == L'"')
        ++radek;
    while (*radek == L' ' || *radek == L'\t')
        ++radek;
    return radek;
}

// Runs radek in the job, in this console with these standard streams, and
// waits for it. Its status, or 125 where it cannot be run.
DWORD Spust(HANDLE uloha, wchar_t* radek)
{
    STARTUPINFOW start{};
    start.cb = sizeof start;
    PROCESS_INFORMATION proces{};
    // Started suspended, so that it is in the job before it can start a
    // process of its own.
    if (CreateProcessW(
            nullptr,
            radek,
            nullptr,
            nullptr,
            TRUE,
            CREATE_SUSPENDED,
            nullptr,
            nullptr,
            &start,
            &proces) == 0) {
        std::fprintf(stderr, "probe: cannot run the game (%lu)\n", GetLastError());
        return 125;
    }
    DWORD status = 125;
    if (AssignProcessToJobObject(uloha, proces.hProcess) == 0) {
        std::fprintf(stderr, "probe: no job for the game (%lu)\n", GetLastError());
        TerminateProcess(proces.hProcess, 125);
    } else {
        ResumeThread(proces.hThread);
    }
    WaitForSingleObject(proces.hProcess, INFINITE);
    GetExitCodeProcess(proces.hProcess, &status);
    CloseHandle(proces.hThread);
    CloseHandle(proces.hProcess);
    return status;
}

}  // namespace

int main()
{
    wchar_t* radek = Zbytek(GetCommandLineW());
    HANDLE uloha = CreateJobObjectW(nullptr, nullptr);
    if (*radek == L'\0' || uloha == nullptr) {
        std::fprintf(stderr, "probe: no game given, or no job (%lu)\n", GetLastError());
        return 125;
    }
    SetConsoleCtrlHandler(Prezij, TRUE);
    Stav("before");
    const DWORD status = Spust(uloha, radek);
    Stav("after");
    JOBOBJECT_BASIC_ACCOUNTING_INFORMATION ucet{};
    if (QueryInformationJobObject(
            uloha, JobObjectBasicAccountingInformation, &ucet, sizeof ucet, nullptr) == 0) {
        std::fprintf(stderr, "probe: the job cannot be read (%lu)\n", GetLastError());
        return 125;
    }
    std::fprintf(stderr, "processes: %lu\n", static_cast<unsigned long>(ucet.TotalProcesses));
    CloseHandle(uloha);
    return static_cast<int>(status);
}
