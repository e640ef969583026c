// The Windows tests' probe of the console: run under Wine with the game's
// command line after its own name, it reads the console's code pages,
// modes and title, runs the game in the same console and with the same
// standard streams, in a job that counts every process the game starts, and
// reads them again. It tells all of it on standard error, in three lines:
//
//   before: <the state>
//   after: <the state>
//   processes: <how many the job has held, the game's own included>
//
// where a state is "input cp N, output cp N, input mode HEX, output mode
// HEX, title T", a mode "none" where a handle is no console, and T the
// console's title in double quotes, each UTF-16 unit of it that is no
// printable ASCII, and each '"' and '\', written as \uXXXX in hex; T is
// "none" where the title cannot be read. It ends with the game's status, or
// 125 where it cannot run the game. Ctrl-C and Ctrl-Break typed on the
// console end the game as they would, but not the probe.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdio>
#include <string>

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

// The console's title, quoted and escaped to ASCII, or "none": a title
// holds any text, a line end or an escape sequence too, and the state line
// must stay one line of plain ASCII that tells every title apart.
std::string Titulek()
{
    // The whole title fits: the system keeps it under 64 KiB. The count is
    // still bounded by the buffer, where a system counts what it cut off.
    static wchar_t titulek[32768];
    const DWORD mista = sizeof titulek / sizeof titulek[0];
    SetLastError(ERROR_SUCCESS);
    const DWORD delka = GetConsoleTitleW(titulek, mista);
    // An empty title also reads as 0, but leaves no error.
    if (delka == 0 && GetLastError() != ERROR_SUCCESS)
        return "none";
    std::string text = "\"";
    for (DWORD i = 0; i < delka && i < mista && titulek[i] != L'\0'; ++i) {
        const wchar_t znak = titulek[i];
        if (znak >= L' ' && znak <= L'~' && znak != L'"' && znak != L'\\') {
            text += static_cast<char>(znak);
        } else {
            char kod[8];
            std::snprintf(kod, sizeof kod, "\\u%04x", static_cast<unsigned>(znak));
            text += kod;
        }
    }
    return text + "\"";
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
        "%s: input cp %u, output cp %u, input mode %s, output mode %s, title %s\n",
        kdy,
        GetConsoleCP(),
        GetConsoleOutputCP(),
        vstup,
        vystup,
        Titulek().c_str());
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
