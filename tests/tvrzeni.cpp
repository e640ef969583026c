// The wording of every claim of the manual pages, each value's a whole
// sentence of the page in each language, for both test binaries: the one
// that runs the game for a claim supplies its run (Tvrzeni), and one test
// sees every sentence that some claim holds. A sentence that adds to what
// a claim says is no wording of it, and so fails the claim.

#include "stranka.h"

namespace {

const Nadpis Popis = {"DESCRIPTION", "POPIS"};
const Nadpis KonecVstupu = {"END OF INPUT", "KONEC VSTUPU"};
const Nadpis Status = {"EXIT STATUS", "NÁVRATOVÁ HODNOTA"};
const Nadpis Poznamky = {"NOTES", "POZNÁMKY"};

// The claims of DESCRIPTION.
const std::vector<Vypoved> VPopisu = {
    {"computer_numbers_in_the_order_drawn",
     Overuje::Hra,
     Popis,
     {{"drawn",
       "After the third number the game reports how many of your numbers the computer drew "
       "too, then both picks, yours in the order entered and the computer's in the order drawn, "
       "each number followed by a space, the last one too: Pocet uhodnutych cisel: 1 Vami "
       "vybrana cisla: 5 7 12 Cisla vybrana pocitacem: 3 12 9",
       "Po třetím čísle hra oznámí, kolik z vašich čísel vylosoval i počítač, a pak oba výběry, "
       "váš v pořadí zadání a počítačův v pořadí losování, za každým číslem mezera, i za "
       "posledním: Pocet uhodnutych cisel: 1 Vami vybrana cisla: 5 7 12 Cisla vybrana "
       "pocitacem: 3 12 9"},
      {"ascending",
       "After the third number the game reports how many of your numbers the computer drew "
       "too, then both picks, yours in the order entered and the computer's in ascending order, "
       "each number followed by a space, the last one too: Pocet uhodnutych cisel: 1 Vami "
       "vybrana cisla: 5 7 12 Cisla vybrana pocitacem: 3 9 12",
       "Po třetím čísle hra oznámí, kolik z vašich čísel vylosoval i počítač, a pak oba výběry, "
       "váš v pořadí zadání a počítačův vzestupně, za každým číslem mezera, i za posledním: "
       "Pocet uhodnutych cisel: 1 Vami vybrana cisla: 5 7 12 Cisla vybrana pocitacem: 3 9 "
       "12"}}},
    {"first_character_of_an_answer",
     Overuje::Hra,
     Popis,
     {{"the first character",
       "Only the first character other than white space counts, white space being skipped as "
       "at the number prompts:",
       "Počítá se jen první znak, který není bílý; bílé znaky se přeskočí stejně jako u výzev "
       "k číslům:"}}},
    {"last_answer_clears",
     Overuje::Terminal,
     Popis,
     {{"cleared",
       "After every valid answer, the last one included, the screen is cleared where there is "
       "one: on Windows by the command cls when standard output is a console, elsewhere as the "
       "terminal's terminfo(5) entry for TERM says, when standard output is a terminal that has "
       "a clear.",
       "Po každé platné odpovědi, i po té poslední, se obrazovka smaže, pokud nějaká je: na "
       "Windows příkazem cls, když je standardní výstup konzole, jinde tak, jak říká záznam "
       "terminfo(5) pro TERM, když je standardní výstup terminál, který mazat umí."}}},
    {"prompt_again_after_fg",
     Overuje::Terminal,
     Popis,
     {{"the prompt again",
       "Stopped at a prompt or at the question with the suspend key (Ctrl-Z on most systems) "
       "and then continued in the foreground of its terminal with fg, the game prints that "
       "prompt again.",
       "Když hru u výzvy nebo u otázky zastavíte klávesou pro pozastavení (na většině systémů "
       "Ctrl-Z) a pak ji příkazem fg necháte pokračovat v popředí jejího terminálu, vypíše tu "
       "výzvu znovu."},
      {"nothing",
       "Stopped at a prompt or at the question with the suspend key (Ctrl-Z on most systems) "
       "and then continued in the foreground of its terminal with fg, the game prints nothing.",
       "Když hru u výzvy nebo u otázky zastavíte klávesou pro pozastavení (na většině systémů "
       "Ctrl-Z) a pak ji příkazem fg necháte pokračovat v popředí jejího terminálu, nevypíše "
       "nic."}}},
    {"nothing_after_bg",
     Overuje::Terminal,
     Popis,
     {{"nothing",
       "Continued in the background with bg, it prints nothing.",
       "Když ji necháte pokračovat na pozadí příkazem bg, nevypíše nic."},
      {"the prompt again",
       "Continued in the background with bg, it prints that prompt again.",
       "Když ji necháte pokračovat na pozadí příkazem bg, vypíše tu výzvu znovu."}}},
    {"seeded_once",
     Overuje::Hra,
     Popis,
     {{"once",
       "The random generator is seeded from the clock once, when the program starts.",
       "Generátor náhodných čísel se nastaví podle hodin jednou, při spuštění programu."},
      {"every game",
       "The random generator is seeded from the clock anew before every game.",
       "Generátor náhodných čísel se nastaví podle hodin znovu před každou hrou."}}},
    {"arguments",
     Overuje::Hra,
     Popis,
     {{"ignored",
       "The program takes no arguments and ignores any it is given.",
       "Program nebere žádné argumenty a ty, které dostane, přehlíží."}}},
};

// The claims of END OF INPUT.
const std::vector<Vypoved> VKonciVstupu = {
    {"end_of_input_line_feed",
     Overuje::Hra,
     KonecVstupu,
     {{"one",
       "When standard input ends (the end-of-file key, Ctrl-D on most systems, or the end of a "
       "pipe or file) at a prompt or at the question, the game writes one line feed, so that "
       "the shell's prompt starts on a fresh line, and exits without clearing the screen.",
       "Když standardní vstup skončí (klávesou konce souboru, na většině systémů Ctrl-D, nebo "
       "koncem roury či souboru) u výzvy nebo u otázky, hra vypíše jeden konec řádku, aby "
       "výzva shellu začala na novém řádku, a skončí, aniž by smazala obrazovku."},
      {"none",
       "When standard input ends (the end-of-file key, Ctrl-D on most systems, or the end of a "
       "pipe or file) at a prompt or at the question, the game writes no line feed and exits "
       "without clearing the screen.",
       "Když standardní vstup skončí (klávesou konce souboru, na většině systémů Ctrl-D, nebo "
       "koncem roury či souboru) u výzvy nebo u otázky, hra nevypíše žádný konec řádku "
       "a skončí, aniž by smazala obrazovku."}}},
    {"end_of_input_leaves_the_screen",
     Overuje::Terminal,
     KonecVstupu,
     {{"kept",
       "When standard input ends (the end-of-file key, Ctrl-D on most systems, or the end of a "
       "pipe or file) at a prompt or at the question, the game writes one line feed, so that "
       "the shell's prompt starts on a fresh line, and exits without clearing the screen.",
       "Když standardní vstup skončí (klávesou konce souboru, na většině systémů Ctrl-D, nebo "
       "koncem roury či souboru) u výzvy nebo u otázky, hra vypíše jeden konec řádku, aby "
       "výzva shellu začala na novém řádku, a skončí, aniž by smazala obrazovku."},
      {"cleared",
       "When standard input ends (the end-of-file key, Ctrl-D on most systems, or the end of a "
       "pipe or file) at a prompt or at the question, the game writes one line feed, so that "
       "the shell's prompt starts on a fresh line, and clears the screen.",
       "Když standardní vstup skončí (klávesou konce souboru, na většině systémů Ctrl-D, nebo "
       "koncem roury či souboru) u výzvy nebo u otázky, hra vypíše jeden konec řádku, aby "
       "výzva shellu začala na novém řádku, a smaže obrazovku."}}},
    {"last_line_without_line_feed",
     Overuje::Hra,
     KonecVstupu,
     {{"counts",
       "A last line that has no line feed still counts as an entry: a rejected one gets its "
       "prompt once more before the end.",
       "Poslední řádek bez konce řádku se jako zadání počítá také: odmítnutý dostane svou "
       "výzvu ještě jednou, než hra skončí."},
      {"does not",
       "A last line that has no line feed does not count as an entry.",
       "Poslední řádek bez konce řádku se jako zadání nepočítá."}}},
};

// The claims of EXIT STATUS, its list of statuses left to the tests of
// the statuses.
const std::vector<Vypoved> VeStatusu = {
    // The reasons where the system gives none come of no run of the whole
    // game: tests/konzole_test.cpp checks them as CHYBA_CTENI and
    // CHYBA_ZAPISU, and this wording pins which is which.
    {"reason_in_english",
     Overuje::Hra,
     Status,
     {{"English",
       "The reason is the system's message, in English; where the system gives none, it is "
       "chyba cteni (input) or chyba zapisu (output).",
       "Důvod je hlášení systému, anglicky; kde ho systém nedává, je to chyba cteni (vstup) "
       "nebo chyba zapisu (výstup)."}}},
    {"unreadable_input_told_below_the_prompt",
     Overuje::Terminal,
     Status,
     {{"below",
       "When standard input cannot be read and standard output is a terminal (on Windows, a "
       "console), the game first ends the prompt's line, so that the reason starts below the "
       "prompt.",
       "Když nelze číst ze standardního vstupu a standardní výstup je terminál (na Windows "
       "konzole), hra nejdřív ukončí řádek s výzvou, takže důvod začíná pod výzvou."}}},
    {"unreadable_input_into_a_pipe",
     Overuje::Hra,
     Status,
     {{"nothing",
       "Otherwise it adds nothing, even where standard error is a terminal: typed at a "
       "terminal, loterie < / | cat can show the reason after the prompt, on the same line.",
       "Jinak nepřidá nic, ani když je terminálem standardní chybový výstup: příkaz loterie "
       "< / | cat zadaný na terminálu tak může ukázat důvod za výzvou, na témže řádku."}}},
};


// The claims of NOTES.
const std::vector<Vypoved> VPoznamkach = {
    {"non_blocking_made_blocking",
     Overuje::Hra,
     Poznamky,
     {{"blocking",
       "Outside Windows, a standard input or output left non-blocking by an earlier program is "
       "made blocking again when the game starts, so that a slow typist and a late reader are "
       "waited for.",
       "Standardní vstup nebo výstup, který předchozí program nechal neblokující, hra mimo "
       "Windows při startu opět přepne na blokující, aby počkala na pomalého hráče i na "
       "pozdního čtenáře."}}},
    {"non_blocking_for_whoever_shares_it",
     Overuje::Hra,
     Poznamky,
     {{"blocking",
       "That mode belongs to the open file, not to the game: a program that shares the same "
       "open file, such as the shell that started the game on its terminal, finds it blocking "
       "afterwards too.",
       "To nastavení patří otevřenému souboru, ne hře: program, který sdílí tentýž otevřený "
       "soubor, třeba shell, který hru na svém terminálu spustil, ho pak také najde "
       "blokující."},
      {"non-blocking",
       "That mode belongs to the open file, not to the game: a program that shares the same "
       "open file, such as the shell that started the game on its terminal, finds it "
       "non-blocking afterwards.",
       "To nastavení patří otevřenému souboru, ne hře: program, který sdílí tentýž otevřený "
       "soubor, třeba shell, který hru na svém terminálu spustil, ho pak najde neblokující."}}},
};

}  // namespace

const std::vector<Vypoved>& Vypovedi()
{
    static const std::vector<Vypoved> vse = [] {
        std::vector<Vypoved> vypovedi;
        for (const auto* oddil : {&VPopisu, &VKonciVstupu, &VeStatusu, &VPoznamkach})
            vypovedi.insert(vypovedi.end(), oddil->begin(), oddil->end());
        return vypovedi;
    }();
    return vse;
}
