#include "stranka.h"

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <utility>

#include "proces.h"

namespace {

// The character of code as UTF-8.
std::string Utf8(unsigned long code)
{
    std::string znak;
    if (code < 0x80) {
        znak += static_cast<char>(code);
    } else if (code < 0x800) {
        znak += static_cast<char>(0xC0 | (code >> 6));
        znak += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        znak += static_cast<char>(0xE0 | (code >> 12));
        znak += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        znak += static_cast<char>(0x80 | (code & 0x3F));
    }
    return znak;
}

// Each match of the pattern's first group in html, in order.
std::vector<std::string> Skupiny(const std::string& html, const std::regex& vzor)
{
    std::vector<std::string> skupiny;
    for (std::sregex_iterator i(html.begin(), html.end(), vzor), konec; i != konec; ++i)
        skupiny.push_back(i->str(1));
    return skupiny;
}

// What stands in html between od and the next do, from kde on, and where
// that ends; npos for both where either is missing. Plain searches, where
// a regular expression over a whole section would recurse for each of its
// characters in libstdc++.
std::pair<std::string, std::size_t>
Mezi(const std::string& html, std::size_t kde, const std::string& od, const std::string& po)
{
    const std::size_t zacatek = html.find(od, kde);
    if (zacatek == std::string::npos)
        return {"", std::string::npos};
    const std::size_t konec = html.find(po, zacatek + od.size());
    if (konec == std::string::npos)
        return {"", std::string::npos};
    return {html.substr(zacatek + od.size(), konec - zacatek - od.size()), konec + po.size()};
}

// True where text has a capital letter at kde: an ASCII one, or a letter
// beyond ASCII (Č), which in the pages' sentences starts one.
bool Velke(const std::string& text, std::size_t kde)
{
    return kde < text.size() && ((text[kde] >= 'A' && text[kde] <= 'Z') ||
                                 static_cast<unsigned char>(text[kde]) >= 0xC0);
}

// How many bytes a and b share at their start.
std::size_t SpolecnyZacatek(const std::string& a, const std::string& b)
{
    std::size_t n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n])
        ++n;
    return n;
}

// How many bytes a and b share at their end, not reaching into the first od
// bytes of either.
std::size_t SpolecnyKonec(const std::string& a, const std::string& b, std::size_t od)
{
    std::size_t n = 0;
    while (n + od < a.size() && n + od < b.size() && a[a.size() - 1 - n] == b[b.size() - 1 - n])
        ++n;
    return n;
}

// Where the sentence veta and the wording slova part: the last words they
// share at their start, and what each holds between that and the end that
// they share.
std::string Rozdil(const std::string& veta, const std::string& slova)
{
    // Each part cut where a character starts, not inside a letter's UTF-8.
    const auto uvnitr = [&veta](std::size_t kde) {
        return kde < veta.size() && (static_cast<unsigned char>(veta[kde]) & 0xC0) == 0x80;
    };
    std::size_t zacatek = SpolecnyZacatek(veta, slova);
    while (zacatek > 0 && uvnitr(zacatek))
        --zacatek;
    std::size_t konec = SpolecnyKonec(veta, slova, zacatek);
    while (konec > 0 && uvnitr(veta.size() - konec))
        --konec;
    std::size_t od = zacatek > 30 ? zacatek - 30 : 0;
    while (od > 0 && uvnitr(od))
        --od;
    const std::string pred = (od > 0 ? "..." : "") + veta.substr(od, zacatek - od);
    return "after \"" + pred + "\" the page has \"" +
           veta.substr(zacatek, veta.size() - zacatek - konec) + "\" where the wording has \"" +
           slova.substr(zacatek, slova.size() - zacatek - konec) + "\"";
}

// The pieces of a section's HTML that its displays and lists end: each
// display's text with the running text before it, the lists left out.
std::vector<std::string> KusyTextu(const std::string& html)
{
    std::vector<std::string> kusy;
    std::size_t kde = 0;
    while (kde < html.size()) {
        const std::size_t display = html.find("</pre>", kde);
        const std::size_t seznam = html.find("<dl", kde);
        if (display == std::string::npos && seznam == std::string::npos)
            break;
        if (seznam < display) {
            kusy.push_back(Text(html.substr(kde, seznam - kde)));
            const std::size_t konec = html.find("</dl>", seznam);
            kde = konec == std::string::npos ? html.size() : konec + 5;
        } else {
            kusy.push_back(Text(html.substr(kde, display - kde)));
            kde = display + 6;
        }
    }
    if (kde < html.size())
        kusy.push_back(Text(html.substr(kde)));
    return kusy;
}

}  // namespace

Nedostatek ChybiMandoc()
{
    return ChybiKdyz(
        std::system("command -v mandoc >/dev/null 2>&1") != 0,
        "mandoc is not installed (Debian: mandoc)");
}

std::string Vykresli(const StrankaHry& stranka, std::string* chyba)
{
    const Beh mandoc = SpustPrikaz(
        {"mandoc", "-Thtml", "-Ofragment", LOTERIE_ZDROJ "/src/" + std::string(stranka.soubor)},
        "");
    if (mandoc.status == 0)
        return mandoc.vystup;
    *chyba = "mandoc failed on " + std::string(stranka.soubor) + ": " + mandoc.chyby;
    return "";
}

std::string BezEntit(const std::string& html)
{
    static const std::regex entita("&(#x[0-9A-Fa-f]+|quot|lt|gt|amp);");
    std::string text;
    auto zbytek = html.cbegin();
    for (std::sregex_iterator i(html.begin(), html.end(), entita), konec; i != konec; ++i) {
        text.append(zbytek, (*i)[0].first);
        const std::string jmeno = i->str(1);
        if (jmeno[0] == '#') {
            const unsigned long kod = std::strtoul(jmeno.c_str() + 2, nullptr, 16);
            text += kod == 0xA0 ? std::string(" ") : Utf8(kod);
        } else {
            text += jmeno == "quot" ? "\"" : jmeno == "lt" ? "<" : jmeno == "gt" ? ">" : "&";
        }
        zbytek = (*i)[0].second;
    }
    text.append(zbytek, html.cend());
    return text;
}

std::string Text(const std::string& html)
{
    static const std::regex znacka("<[^>]*>");
    static const std::regex mezery("\\s+");
    // Tags in a paragraph stand between words and white space of their own,
    // and blocks start on lines of their own.
    std::string text = std::regex_replace(html, znacka, "");
    text = std::regex_replace(BezEntit(text), mezery, " ");
    const auto zacatek = text.find_first_not_of(' ');
    if (zacatek == std::string::npos)
        return "";
    return text.substr(zacatek, text.find_last_not_of(' ') + 1 - zacatek);
}

std::string Nazev(const StrankaHry& stranka, const Nadpis& nadpis)
{
    return stranka.cesky ? nadpis.cesky : nadpis.anglicky;
}

std::vector<CastStranky> Oddily(const std::string& html)
{
    // A section runs to its end tag.
    const std::string oddil = "<section class=\"Sh\">";
    std::vector<CastStranky> oddily;
    for (std::size_t kde = html.find(oddil); kde != std::string::npos;) {
        const auto [nadpis, zaNim] = Mezi(html, kde, "<h1", "</h1>");
        if (zaNim == std::string::npos)
            break;
        const std::size_t dalsi = html.find(oddil, zaNim);
        // A section ends where its tag does: after the last one come the
        // page's date and version.
        const std::size_t konec = std::min(html.find("</section>", zaNim), dalsi);
        oddily.push_back(
            {Text(nadpis.substr(nadpis.find('>') + 1)),
             html.substr(zaNim, konec == std::string::npos ? std::string::npos : konec - zaNim)});
        kde = dalsi;
    }
    return oddily;
}

std::string Oddil(const std::string& html, const StrankaHry& stranka, const Nadpis& nadpis)
{
    const std::string nazev = Nazev(stranka, nadpis);
    for (const CastStranky& oddil : Oddily(html))
        if (oddil.nazev == nazev)
            return oddil.html;
    return "";
}

std::vector<Polozka> Polozky(const std::string& html)
{
    static const std::regex tucne("<b>([^<]*)</b>");
    std::vector<Polozka> polozky;
    for (std::size_t kde = 0;;) {
        const auto [znacka, zaZnackou] = Mezi(html, kde, "<dt", "</dt>");
        const auto [popis, zaPopisem] = Mezi(html, zaZnackou, "<dd>", "</dd>");
        if (zaPopisem == std::string::npos)
            return polozky;
        const std::string obsah = znacka.substr(znacka.find('>') + 1);
        Polozka p{Text(obsah), {}, Text(popis)};
        for (const std::string& slovo : Skupiny(obsah, tucne))
            p.tucne.push_back(BezEntit(slovo));
        polozky.push_back(p);
        kde = zaPopisem;
    }
}

std::string BezSeznamu(const std::string& html)
{
    const std::size_t zacatek = html.find("<dl");
    const std::size_t konec = html.find("</dl>", zacatek);
    if (konec == std::string::npos)
        return html;
    return html.substr(0, zacatek) + html.substr(konec + 5);
}

std::vector<std::string> Vety(const std::string& text)
{
    std::vector<std::string> vety;
    std::size_t zacatek = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool konecVety = (text[i] == '.' || text[i] == '?' || text[i] == '!') &&
                               (i + 1 == text.size() || (text[i + 1] == ' ' && Velke(text, i + 2)));
        if (konecVety) {
            vety.push_back(text.substr(zacatek, i + 1 - zacatek));
            zacatek = i + 2;
        }
    }
    if (zacatek < text.size())
        vety.push_back(text.substr(zacatek));
    return vety;
}

std::string VetaS(const std::vector<std::string>& vety, const std::string& slova)
{
    std::string vse;
    for (const std::string& veta : vety) {
        if (veta.find(slova) != std::string::npos)
            return veta;
        vse += (vse.empty() ? "" : " ") + veta;
    }
    return vse;
}

Vyrok CoTvrdi(const std::string& text, const StrankaHry& stranka, const std::vector<Zneni>& zneni)
{
    std::vector<Vyrok> nalezene;
    std::string moznosti;
    for (const Zneni& z : zneni) {
        const std::string slova = stranka.cesky ? z.cesky : z.anglicky;
        moznosti += (moznosti.empty() ? "\"" : ", \"") + slova + "\" (" + z.hodnota + ")";
        for (const std::string& veta : Vety(text))
            for (std::size_t kde = veta.find(slova); kde != std::string::npos;
                 kde = veta.find(slova, kde + 1))
                nalezene.push_back({z.hodnota, veta, ""});
    }
    if (nalezene.size() == 1)
        return nalezene[0];
    std::string chyba = nalezene.empty() ? "it states none of " + moznosti
                                         : "it states more than one of " + moznosti + ":";
    for (const Vyrok& v : nalezene)
        chyba += "\n  \"" + v.veta + "\"";
    return {"", "", chyba};
}

std::vector<std::string> VetyTextu(const std::string& html)
{
    std::vector<std::string> vety;
    for (const std::string& kus : KusyTextu(html)) {
        if (kus.empty())
            continue;
        std::vector<std::string> dalsi = Vety(kus);
        // Text that goes on past a display or a list in lower case is the
        // sentence that stands before it.
        if (!vety.empty() && !Velke(kus, 0)) {
            vety.back() += " " + dalsi.front();
            dalsi.erase(dalsi.begin());
        }
        vety.insert(vety.end(), dalsi.begin(), dalsi.end());
    }
    return vety;
}

std::vector<std::string> VetyOddilu(const std::string& html)
{
    std::vector<std::string> vety = VetyTextu(html);
    for (const Polozka& polozka : Polozky(html))
        for (const std::string& veta : Vety(polozka.popis))
            vety.push_back(veta);
    return vety;
}

Vyrok CoTvrdiVetou(
    const std::vector<std::string>& vety, const StrankaHry& stranka,
    const std::vector<Zneni>& zneni)
{
    std::vector<Vyrok> nalezene;
    std::string moznosti;
    // The sentence nearest to a wording, by the bytes they share at their
    // start and end, for a message.
    std::size_t nejblize = 0;
    std::string nejblizsi;
    for (const Zneni& z : zneni) {
        const std::string slova = stranka.cesky ? z.cesky : z.anglicky;
        moznosti += "\n  \"" + slova + "\" (" + z.hodnota + ")";
        for (const std::string& veta : vety) {
            if (veta == slova)
                nalezene.push_back({z.hodnota, veta, ""});
            const std::size_t zacatek = SpolecnyZacatek(veta, slova);
            const std::size_t blizko = zacatek + SpolecnyKonec(veta, slova, zacatek);
            if (blizko > nejblize) {
                nejblize = blizko;
                nejblizsi = "\n the nearest sentence,\n  \"";
                nejblizsi += veta;
                nejblizsi += "\"\n is not the wording of ";
                nejblizsi += z.hodnota;
                nejblizsi += ": " + Rozdil(veta, slova);
            }
        }
    }
    if (nalezene.size() == 1)
        return nalezene[0];
    if (nalezene.empty())
        return {"", "", "no sentence is one of its wordings:" + moznosti + nejblizsi};
    std::string chyba = "more than one sentence is one of its wordings:" + moznosti + "\n found:";
    for (const Vyrok& v : nalezene)
        chyba += "\n  \"" + v.veta + "\"";
    return {"", "", chyba};
}

const Vypoved* NajdiVypoved(const std::string& nazev)
{
    for (const Vypoved& vypoved : Vypovedi())
        if (vypoved.nazev == nazev)
            return &vypoved;
    return nullptr;
}

std::string NeovereneVypovedi(const std::vector<const char*>& nazvy, Overuje overuje)
{
    std::string chyba;
    for (const Vypoved& vypoved : Vypovedi())
        if (vypoved.overuje == overuje &&
            std::count(nazvy.begin(), nazvy.end(), std::string(vypoved.nazev)) != 1)
            chyba += "\n  worded, but run here not once: " + std::string(vypoved.nazev);
    for (const char* nazev : nazvy) {
        const Vypoved* vypoved = NajdiVypoved(nazev);
        if (vypoved == nullptr || vypoved->overuje != overuje)
            chyba += "\n  run here, but not worded for this binary: " + std::string(nazev);
    }
    return chyba;
}

std::string Nesouhlas(const StrankaHry& stranka, const Tvrzeni& tvrzeni)
{
    const Vypoved* vypoved = NajdiVypoved(tvrzeni.nazev);
    if (vypoved == nullptr)
        return "the claim " + std::string(tvrzeni.nazev) + " has no wording in tests/tvrzeni.cpp";
    std::string chyba;
    const std::string html = Vykresli(stranka, &chyba);
    if (html.empty())
        return chyba;
    const std::string kde =
        "src/" + std::string(stranka.soubor) + ", " + Nazev(stranka, vypoved->oddil);
    const std::vector<std::string> vety = VetyOddilu(Oddil(html, stranka, vypoved->oddil));
    if (vety.empty())
        return kde + ": no such section";
    const Vyrok vyrok = CoTvrdiVetou(vety, stranka, vypoved->zneni);
    if (!vyrok.chyba.empty())
        return kde + ", on " + tvrzeni.nazev + ": " + vyrok.chyba;
    if (tvrzeni.windows && !PodWine())
        return "";
    const std::string hra = tvrzeni.hra();
    if (hra == vyrok.hodnota)
        return "";
    return kde + ": \"" + vyrok.veta + "\" says: " + vyrok.hodnota + "; but the game: " + hra;
}
