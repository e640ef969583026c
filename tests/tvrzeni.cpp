// The wording of every claim of the manual pages, each value's a whole
// sentence of the page in each language, for both test binaries: the one
// that runs the game for a claim supplies its run (Tvrzeni), and one test
// sees every sentence that some claim holds. A sentence that adds to what
// a claim says is no wording of it, and so fails the claim.

#include "stranka.h"

#include "texty.h"

namespace {

// Each heading is given English first, then Czech, the same order in which every wording below
// gives its two sentences. The claims name their section by these objects rather than by strings,
// and PokryteOddily lists all seven, each once, in the order Vypovedi gathers their claims.
const Nadpis Jmeno = {"NAME", "JMÉNO"};
// The Czech headings and sentences keep their diacritics, while the game's texts they quote from
// texty.h are plain ASCII without them, as the texts_in_plain_ascii claim of NOTES says.
const Nadpis Pouziti = {"SYNOPSIS", "POUŽITÍ"};
// DESCRIPTION carries most of the claims. It is the only section given an exception in Vyjimky,
// and PokryteOddily pairs it with HraStranka.TellsTheAnswersAsTheGameTakesThem.
const Nadpis Popis = {"DESCRIPTION", "POPIS"};
// END OF INPUT's sentences share their opening and their endings. Those are kept as separate
// strings further down and joined for each wording, rather than written out in full every time.
const Nadpis KonecVstupu = {"END OF INPUT", "KONEC VSTUPU"};
// EXIT STATUS and DESCRIPTION are the two sections that PokryteOddily pairs with a test name; the
// other five get nullptr there.
const Nadpis Status = {"EXIT STATUS", "NÁVRATOVÁ HODNOTA"};
// Both ENVIRONMENT claims are marked Overuje::Terminal, as both speak of TERM's entry and of
// whether the screen is cleared.
const Nadpis Prostredi = {"ENVIRONMENT", "PROSTŘEDÍ"};
// All four NOTES claims are marked Overuje::Hra, though two of them speak of the Windows build or
// of a shell sharing the open file.
const Nadpis Poznamky = {"NOTES", "POZNÁMKY"};

// A text of the game as a sentence of a page holds it: the board or the
// report shown in a display, every run of white space one space.
std::string VeVete(const std::string& text)
{
    // Used for DESKA and for the report, the texts of several lines that end a sentence after a
    // colon. The prompts, the question and DUVOD stand on one line and are quoted as they are
    // instead.
    return Text(text);
}

// The game's texts as the pages quote them.
const std::string Deska = VeVete(DESKA);
// Each prompt is made by Vyzva and quoted whole, its trailing space kept inside the quotes:
// Vyzvy[0] is "Vyberte 1. cislo: " with the quote marks around it. The prompts claim joins the
// three with commas and the language's word for and.
const std::string Vyzvy[] = {
    "\"" + Vyzva(1) + "\"", "\"" + Vyzva(2) + "\"", "\"" + Vyzva(3) + "\""};
// The question is quoted as the game prints it, its final space inside the quotes, and stands
// between "asks" and the full stop in the question claim.
const std::string Otazka = "\"" + std::string(OTAZKA) + "\"";
// Only the prefix that comes before the system's reason, quoted with its trailing space; the
// one_line_on_standard_error claim follows it with the reason in words.
const std::string Duvod = "\"" + std::string(DUVOD) + "\"";
// The report that the pages show, and as it would read in ascending order.
const std::string Zprava = VeVete(Vypln(ZpravaPo("5 7 12"), {"1", "3", "12", "9"}));
// The same draw, 3 12 9, sorted to 3 9 12. The ascending wording of the report claim thus quotes a
// sample that differs from the drawn wording's, and the two sentences cannot both match one page.
const std::string ZpravaVzestupne = VeVete(Vypln(ZpravaPo("5 7 12"), {"1", "3", "9", "12"}));

// The claims of NAME, which whatis(1) shows too, and of SYNOPSIS: the
// command alone, as it takes no options.
const std::vector<Vypoved> VZahlavi = {
    {"name",
     Overuje::Hra,
     Jmeno,
     {{"three out of twelve",
       "loterie - a lottery of three numbers out of twelve, played against the computer",
       "loterie - loterie tří čísel z dvanácti, hraná proti počítači"}}},
    {"synopsis", Overuje::Hra, Pouziti, {{"ignored", "loterie", "loterie"}}},
};

// The claims of DESCRIPTION.
const std::vector<Vypoved> VPopisu = {
    {"board",
     Overuje::Hra,
     Popis,
     {{"four rows of three",
       "Each game shows a board of the numbers 1 to 12 in four rows of three: " + Deska,
       "Každá hra ukáže desku s čísly 1 až 12 ve čtyřech řadách po třech: " + Deska}}},
    {"drawn_before_the_board",
     Overuje::Hra,
     Popis,
     {{"before the entries",
       "Before the board is shown, the computer draws three different numbers from 1 to 12 at "
       "random.",
       "Ještě než se deska ukáže, počítač náhodně vylosuje tři různá čísla od 1 do 12."}}},
    {"prompts",
     Overuje::Hra,
     Popis,
     {{"one at a time",
       "The game then asks for three numbers of your own, one at a time, with the prompts " +
           Vyzvy[0] + ", " + Vyzvy[1] + " and " + Vyzvy[2] + ".",
       "Hra se pak ptá na tři vaše čísla, jedno po druhém, výzvami " + Vyzvy[0] + ", " + Vyzvy[1] +
           " a " + Vyzvy[2] + "."}}},
    {"numbers_from_1_to_12",
     Overuje::Hra,
     Popis,
     {{"1 to 12",
       "Type a number from 1 to 12 and press Enter.",
       "Napište číslo od 1 do 12 a stiskněte Enter."}}},
    {"leading_number_taken",
     Overuje::Hra,
     Popis,
     {{"the leading number",
       "Only the leading number of a line is taken; the rest of the line is discarded.",
       "Z řádku se bere jen číslo na jeho začátku; zbytek řádku se zahodí."}}},
    {"white_space_skipped",
     Overuje::Hra,
     Popis,
     {{"skipped",
       "Spaces, tabs, line ends and other white space before it are skipped: an empty line, or "
       "one of white space alone, is not an entry, and the game keeps waiting.",
       "Mezery, tabulátory, konce řádků a jiné bílé znaky před ním se přeskočí: prázdný řádek "
       "ani řádek jen z bílých znaků není zadání a hra čeká dál."}}},
    {"entries_rejected",
     Overuje::Hra,
     Popis,
     {{"rejected",
       "An entry is rejected when, after the white space, the line does not begin with a "
       "number, when the number is too large to read, when it lies outside 1 to 12, or when you "
       "have already chosen it in this game.",
       "Zadání je odmítnuto, když řádek po bílých znacích nezačíná číslem, když je číslo příliš "
       "velké na přečtení, když leží mimo 1 až 12, nebo když jste ho v této hře už vybrali."}}},
    {"rejection_not_reported",
     Overuje::Hra,
     Popis,
     {{"the same prompt",
       "A rejected entry is not reported: the same prompt is simply printed again.",
       "Odmítnuté zadání se nehlásí: vypíše se prostě znovu tatáž výzva."}}},
    {"computer_numbers_in_the_order_drawn",
     Overuje::Hra,
     Popis,
     {{"drawn",
       "After the third number the game reports how many of your numbers the computer drew "
       "too, then both picks, yours in the order entered and the computer's in the order drawn, "
       "each number followed by a space, the last one too: " +
           Zprava,
       "Po třetím čísle hra oznámí, kolik z vašich čísel vylosoval i počítač, a pak oba výběry, "
       "váš v pořadí zadání a počítačův v pořadí losování, za každým číslem mezera, i za "
       "posledním: " +
           Zprava},
      {"ascending",
       "After the third number the game reports how many of your numbers the computer drew "
       "too, then both picks, yours in the order entered and the computer's in ascending order, "
       "each number followed by a space, the last one too: " +
           ZpravaVzestupne,
       "Po třetím čísle hra oznámí, kolik z vašich čísel vylosoval i počítač, a pak oba výběry, "
       "váš v pořadí zadání a počítačův vzestupně, za každým číslem mezera, i za posledním: " +
           ZpravaVzestupne}}},
    {"question",
     Overuje::Hra,
     Popis,
     {{"after the report", "Then it asks " + Otazka + ".", "Potom se zeptá " + Otazka + "."}}},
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
    {"scrollback_cleared",
     Overuje::Terminal,
     Popis,
     {{"empty",
       "Like clear(1), it takes the terminal's scrollback with the screen, where the entry can "
       "clear that too (its E3 capability): after the final n or N, the terminal's history is "
       "empty, and not only the games played are gone from it but also the shell's lines from "
       "before the game.",
       "Stejně jako clear(1) smaže s obrazovkou i historii terminálu, pokud ji záznam umí "
       "smazat také (schopnost E3): po závěrečném n nebo N je historie terminálu prázdná "
       "a zmizí z ní nejen odehrané hry, ale i řádky shellu z doby před spuštěním hry."}}},
    {"text_alone_into_a_pipe",
     Overuje::Hra,
     Popis,
     {{"the text alone",
       "Output sent to a pipe or a file holds the game's text alone.",
       "Výstup poslaný do roury nebo do souboru obsahuje jen text hry."}}},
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
    {"no_files",
     Overuje::Hra,
     Popis,
     {{"terminfo alone read, nothing written",
       "Apart from the terminal's terminfo entry it reads no files; it writes none and keeps "
       "nothing between runs.",
       "Kromě záznamu terminfo pro terminál nečte žádné soubory; žádné nezapisuje a mezi "
       "spuštěními si nic neuchovává."}}},
};

// The claims of END OF INPUT. Its first sentence states two, the line feed
// and the screen: the sentence as the page has it, and the parts that vary.
const std::string KdyzKonci =
    "When standard input ends (the end-of-file key, Ctrl-D on most systems, or the end of a pipe "
    "or file) at a prompt or at the question, the game ";
// Each Czech part matches its English part piece by piece, so every Czech sentence below is joined
// from the same pieces in the same order as its English one.
const std::string KdyzKonciCesky =
    "Když standardní vstup skončí (klávesou konce souboru, na většině systémů Ctrl-D, nebo "
    "koncem roury či souboru) u výzvy nebo u otázky, hra ";
// Ends in "and" followed by a space, so an ending joins on directly: BezMazani for the kept
// screen, "clears the screen." for the cleared one. The none wording puts "writes no line feed
// and" in its place.
const std::string JedenKonec =
    "writes one line feed, so that the shell's prompt starts on a fresh line, and ";
// The Czech line feed part ends in "a" and a space, so it joins onto the Czech endings just as
// JedenKonec joins onto the English ones.
const std::string JedenKonecCesky =
    "vypíše jeden konec řádku, aby výzva shellu začala na novém řádku, a ";
// The two END OF INPUT claims split on this sentence. The line feed claim keeps BezMazani and
// varies the line feed part; the screen claim keeps JedenKonec and varies this ending.
const std::string BezMazani = "exits without clearing the screen.";
// The Czech ending for the kept screen, used in the same places as BezMazani.
const std::string BezMazaniCesky = "skončí, aniž by smazala obrazovku.";
// The whole sentence with one line feed and no clearing, labelled one. The screen claim reuses its
// two texts under the label kept, so one sentence of the page can hold both claims.
const Zneni PriKonci = {
    "one", KdyzKonci + JedenKonec + BezMazani, KdyzKonciCesky + JedenKonecCesky + BezMazaniCesky};

// The Windows Ctrl-Z claim has a single wording. The other three each give two contrary wordings,
// which cannot both be sentences of one page.
const std::vector<Vypoved> VKonciVstupu = {
    {"end_of_input_line_feed",
     Overuje::Hra,
     KonecVstupu,
     {PriKonci,
      {"none",
       KdyzKonci + "writes no line feed and " + BezMazani,
       KdyzKonciCesky + "nevypíše žádný konec řádku a " + BezMazaniCesky}}},
    {"end_of_input_leaves_the_screen",
     Overuje::Terminal,
     KonecVstupu,
     {{"kept", PriKonci.anglicky, PriKonci.cesky},
      {"cleared",
       KdyzKonci + JedenKonec + "clears the screen.",
       KdyzKonciCesky + JedenKonecCesky + "smaže obrazovku."}}},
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
    {"windows_input_ends_at_ctrl_z",
     Overuje::Hra,
     KonecVstupu,
     {{"ends there",
       "The Windows build also ends its input at a Ctrl-Z byte (0x1A), wherever it stands in a "
       "pipe or a file, within a line too (the C runtime's text mode): what stands before it on "
       "its line is that last line.",
       "Verze pro Windows ukončí vstup také u bajtu Ctrl-Z (0x1A) kdekoli v rouře či souboru, "
       "i uprostřed řádku (textový režim běhové knihovny C): co před ním na jeho řádku stojí, "
       "je ten poslední řádek."}}},
};

// The claims of EXIT STATUS, its list of statuses left to the tests of
// the statuses.
const std::vector<Vypoved> VeStatusu = {
    {"one_line_on_standard_error",
     Overuje::Hra,
     Status,
     {{"one line",
       "Where standard output cannot be written or standard input cannot be read, loterie "
       "stops at once and writes one line to standard error, " +
           Duvod + " and the reason.",
       "Když nelze zapisovat na standardní výstup nebo číst ze standardního vstupu, loterie "
       "okamžitě přestane a vypíše na standardní chybový výstup jeden řádek, " +
           Duvod + " a důvod."}}},
    // The reasons where the system gives none come of no run of the whole
    // game: tests/konzole_test.cpp checks them as CHYBA_CTENI and
    // CHYBA_ZAPISU, and this wording pins which is which.
    {"reason_in_english",
     Overuje::Hra,
     Status,
     {{"English",
       "The reason is the system's message, in English; where the system gives none, it is " +
           std::string(CHYBA_CTENI) + " (input) or " + CHYBA_ZAPISU + " (output).",
       "Důvod je hlášení systému, anglicky; kde ho systém nedává, je to " +
           std::string(CHYBA_CTENI) + " (vstup) nebo " + CHYBA_ZAPISU + " (výstup)."}}},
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
    {"reader_gone_ends_the_game",
     Overuje::Hra,
     Status,
     {{"ended",
       "A reader that goes away, such as the other end of a pipe, ends the game as it ends any "
       "command, but only if the game writes after it has gone.",
       "Čtenář, který odejde, třeba druhý konec roury, hru ukončí tak, jako ukončí každý "
       "příkaz, ale jen pokud hra po jeho odchodu ještě zapisuje."}}},
    {"sigpipe_signal_or_reason",
     Overuje::Hra,
     Status,
     {{"the signal; the reason",
       "Started from a shell, with SIGPIPE at its default, the game is ended by the signal; "
       "started with SIGPIPE ignored, it writes the reason.",
       "Spuštěnou ze shellu, se signálem SIGPIPE ve výchozím nastavení, ji ukončí ten signál; "
       "spuštěná se signálem SIGPIPE ignorovaným vypíše důvod."},
      {"the reason; the signal",
       "Started from a shell, with SIGPIPE at its default, the game writes the reason; started "
       "with SIGPIPE ignored, it is ended by the signal.",
       "Spuštěná ze shellu, se signálem SIGPIPE ve výchozím nastavení, vypíše důvod; spuštěnou "
       "se signálem SIGPIPE ignorovaným ji ukončí ten signál."}}},
    {"late_reader",
     Overuje::Hra,
     Status,
     {{"not ended",
       "A reader that leaves only after the game's last write does not end it: in printf "
       "'5\\n7\\n12\\nn\\n' | loterie | head -c 10 the game ends as its final n ends it, in the "
       "runs where it has written all its output before head leaves, and by the signal in the "
       "others.",
       "Čtenář, který odejde až po posledním zápisu hry, hru neukončí: při spuštění printf "
       "'5\\n7\\n12\\nn\\n' | loterie | head -c 10 hra skončí tak, jak ji ukončí závěrečné n, "
       "v těch bězích, kdy zapsala celý svůj výstup dřív, než head odešel, a v ostatních ji "
       "ukončí signál."}}},
};

// The claims of ENVIRONMENT: its list's items, which no other test reads.
const std::vector<Vypoved> VProstredi = {
    {"term_tells_the_clear",
     Overuje::Terminal,
     Prostredi,
     {{"the entry's clear",
       "The terminal type, whose terminfo(5) entry tells how to clear the screen.",
       "Typ terminálu, jehož záznam terminfo(5) říká, jak smazat obrazovku."}}},
    {"no_clear_without_one",
     Overuje::Terminal,
     Prostredi,
     {{"not cleared",
       "Without it, or for a terminal that cannot clear, the screen is not cleared.",
       "Bez něj, nebo u terminálu, který mazat neumí, se obrazovka nemaže."}}},
};

// The claims of NOTES.
const std::vector<Vypoved> VPoznamkach = {
    {"texts_in_plain_ascii",
     Overuje::Hra,
     Poznamky,
     {{"plain ASCII",
       "All texts of the game are in Czech, written in plain ASCII without diacritics; only "
       "the system's reason for a failure is in English (see EXIT STATUS).",
       "Všechny texty hry jsou česky, psané prostým ASCII bez diakritiky; jen důvod selhání od "
       "systému je anglicky (viz NÁVRATOVÁ HODNOTA)."}}},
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
    {"windows_leaves_non_blocking",
     Overuje::Hra,
     Poznamky,
     {{"waits, non-blocking",
       "The Windows build leaves that mode as it is: under Wine the game waits all the same, "
       "and the open file stays non-blocking.",
       "Verze pro Windows to nastavení nechá, jak je: pod Wine hra přesto čeká a otevřený "
       "soubor zůstane neblokující."}}},
};

}  // namespace

// Joins the six section vectors into one list: the sections in page order, NAME and SYNOPSIS first
// and NOTES last, and each section's claims in their own order.
const std::vector<Vypoved>& Vypovedi()
{
    // A function-local static built by an immediately invoked lambda: the join runs once, on the
    // first call, and every later call returns a reference to that same vector.
    static const std::vector<Vypoved> vse = [] {
        std::vector<Vypoved> vypovedi;
        // The braced list holds pointers, so the section vectors are not copied into it; insert
        // then copies each section's claims onto the end of the joined list.
        for (const auto* oddil :
             {&VZahlavi, &VPopisu, &VKonciVstupu, &VeStatusu, &VProstredi, &VPoznamkach})
            vypovedi.insert(vypovedi.end(), oddil->begin(), oddil->end());
        return vypovedi;
    }();
    return vse;
}

// Sentences a page may hold without any claim's wording holding them. Each is given with its
// heading, its English and Czech text, and the reason it is allowed.
const std::vector<Vyjimka>& Vyjimky()
{
    // One exception, in DESCRIPTION: the sentence naming the kind of program, whose last string
    // says why no claim covers it.
    static const std::vector<Vyjimka> vyjimky = {
        {Popis,
         "loterie is a number-guessing game for a text console.",
         "loterie je hra na hádání čísel pro textovou konzoli.",
         "it names the kind of program; what the game does, the sentences after it say"},
    };
    return vyjimky;
}

// Pairs each of the seven headings with a test name or nullptr; only DESCRIPTION and EXIT STATUS
// name a test here.
const std::vector<PokrytyOddil>& PokryteOddily()
{
    // In the same order as Vypovedi joins its sections, NAME first and NOTES last.
    static const std::vector<PokrytyOddil> oddily = {
        {Jmeno, nullptr},
        {Pouziti, nullptr},
        {Popis, "HraStranka.TellsTheAnswersAsTheGameTakesThem"},
        {KonecVstupu, nullptr},
        {Status, "HraStatus.IsTheOneThePageListsItUnder"},
        {Prostredi, nullptr},
        {Poznamky, nullptr},
    };
    return oddily;
}
