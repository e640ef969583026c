// The game's manual pages read for what they claim. mandoc renders a page as
// HTML, whose structure tells where a claim stands: the sections, the items
// of a tagged list (a status and when the game ends with it, an answer and
// what it does), and the sentences of plain text. A claim stated in words is
// read by its wording: each value that the claim may take has one, and the
// text states the value whose wording it holds.
#ifndef LOTERIE_TESTS_STRANKA_H
#define LOTERIE_TESTS_STRANKA_H

#include <string>
#include <vector>

#include "prostredi.h"

// One of the pages, in its language.
struct StrankaHry {
    const char* nazev;   // the case's name: the language
    const char* soubor;  // in src/
    bool cesky;
};

inline constexpr StrankaHry Stranky[] = {
    {"english", "loterie.6", false},
    {"czech", "loterie.cs.6", true},
};

// What keeps a test from rendering the pages here.
Nedostatek ChybiMandoc();

// The page rendered by mandoc as an HTML fragment; where mandoc fails, ""
// and the reason in chyba.
std::string Vykresli(const StrankaHry& stranka, std::string* chyba);

// HTML's text as text: its entities decoded (non-ASCII ones to UTF-8), a
// no-break space as a space.
std::string BezEntit(const std::string& html);

// The text a reader reads of html: tags dropped, entities decoded, every
// run of white space one space, none at either end.
std::string Text(const std::string& html);

// A section of a page: its heading as it reads, and its HTML.
struct CastStranky {
    std::string nazev;
    std::string html;
};

// Every section of the page's HTML, in order.
std::vector<CastStranky> Oddily(const std::string& html);

// A section's heading in each language.
struct Nadpis {
    const char* anglicky;
    const char* cesky;
};

// The heading in the page's language.
std::string Nazev(const StrankaHry& stranka, const Nadpis& nadpis);

// The HTML of the page's section under nadpis; "" where it has none.
std::string Oddil(const std::string& html, const StrankaHry& stranka, const Nadpis& nadpis);

// An item of a tagged list: the tag as it reads, the words in bold in it,
// and the text under it.
struct Polozka {
    std::string znacka;
    std::vector<std::string> tucne;
    std::string popis;
};

// Every item of the tagged lists in html, in order.
std::vector<Polozka> Polozky(const std::string& html);

// html without its first tagged list.
std::string BezSeznamu(const std::string& html);

// The text's sentences, each ending at a full stop, question mark or
// exclamation mark that a capital letter or the end follows.
std::vector<std::string> Vety(const std::string& text);

// The sentence among vety that holds slova; all of them where none does.
std::string VetaS(const std::vector<std::string>& vety, const std::string& slova);

// How a claim reads when it states hodnota, in each language.
struct Zneni {
    std::string hodnota;
    std::string anglicky;  // a wording may be made of the game's texts
    std::string cesky;
};

// What a text states of one claim: the value whose wording it holds, and
// the sentence that holds it; or, in chyba, why it states no one value.
struct Vyrok {
    std::string hodnota;
    std::string veta;
    std::string chyba;
};

// What text, in the page's language, states among the wordings zneni: it
// must hold exactly one of them, once, anywhere in its sentences.
Vyrok CoTvrdi(const std::string& text, const StrankaHry& stranka, const std::vector<Zneni>& zneni);

// What the sentences vety, in the page's language, state among the wordings
// zneni, each a whole sentence: exactly one sentence must be one of them.
// Where none is, chyba names the sentence nearest to a wording, and where
// the two part.
Vyrok CoTvrdiVetou(
    const std::vector<std::string>& vety, const StrankaHry& stranka,
    const std::vector<Zneni>& zneni);

// The sentences of a section's running text, its tagged lists left out: a
// display (a block kept as typed, such as a command) stands within the
// sentence it is part of, and ends it where a capital letter follows, as
// the place of a list does.
std::vector<std::string> VetyTextu(const std::string& html);

// Every sentence of a section: those of its running text, then those of
// each item of its tagged lists, the items' tags left out.
std::vector<std::string> VetyOddilu(const std::string& html);

// Which test binary runs the game for a claim.
enum class Overuje {
    Hra,       // loterie_hra_test: the game on pipes
    Terminal,  // loterie_terminal_test: the game on a pseudo-terminal
};

// A claim of the pages as they word it: its name, the binary that checks
// it, the section that states it, and the wording of each value it may
// take, each a whole sentence (tvrzeni.cpp holds them all, so that one test
// sees every sentence that a claim holds).
struct Vypoved {
    const char* nazev;
    Overuje overuje;
    Nadpis oddil;
    std::vector<Zneni> zneni;
};

// Every claim's wording, of both binaries.
const std::vector<Vypoved>& Vypovedi();

// A sentence of the pages that states nothing the game does, in each
// language, and why no claim holds it.
struct Vyjimka {
    Nadpis oddil;
    const char* anglicky;
    const char* cesky;
    const char* proc;
};

const std::vector<Vyjimka>& Vyjimky();

// A section of the pages whose every sentence some claim holds, or an
// exemption; seznam names the test that reads its tagged list's items
// instead, where one does (nullptr: the items' sentences are claims too).
struct PokrytyOddil {
    Nadpis nadpis;
    const char* seznam;
};

const std::vector<PokrytyOddil>& PokryteOddily();

// The wording of the claim nazev; nullptr where it has none.
const Vypoved* NajdiVypoved(const std::string& nazev);

// A claim of the pages stated in words, as a test binary checks it: the
// claim's name (its wording in tvrzeni.cpp), and what the game does, found
// out by running it: one of the values worded, or what else it does.
struct Tvrzeni {
    const char* nazev;
    std::string (*hra)();
    Nedostatek (*chybi)() = nullptr;  // what finding out needs
    // A claim of the Windows build alone: run under Wine (the wine test
    // preset); natively, where that build is not the one under test, only
    // its wording is held to the page.
    bool windows = false;
};

// "" where the page states of the claim what the game does; else where the
// page states what, and what the game does instead.
std::string Nesouhlas(const StrankaHry& stranka, const Tvrzeni& tvrzeni);

// "" where the claims that a binary checks (overuje) are all those worded
// for it, each once; else the ones worded and not run, or run and not
// worded.
std::string NeovereneVypovedi(const std::vector<const char*>& nazvy, Overuje overuje);

#endif
