#include "stranka.h"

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
    // A section runs to the next one, or to the end of the text.
    const std::string oddil = "<section class=\"Sh\">";
    std::vector<CastStranky> oddily;
    for (std::size_t kde = html.find(oddil); kde != std::string::npos;) {
        const auto [nadpis, zaNim] = Mezi(html, kde, "<h1", "</h1>");
        if (zaNim == std::string::npos)
            break;
        const std::size_t dalsi = html.find(oddil, zaNim);
        oddily.push_back(
            {Text(nadpis.substr(nadpis.find('>') + 1)),
             html.substr(zaNim, dalsi == std::string::npos ? std::string::npos : dalsi - zaNim)});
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
        const bool konecVety =
            (text[i] == '.' || text[i] == '?' || text[i] == '!') &&
            (i + 1 == text.size() || (text[i + 1] == ' ' && i + 2 < text.size() &&
                                      // An ASCII capital, or a letter beyond ASCII (Č).
                                      ((text[i + 2] >= 'A' && text[i + 2] <= 'Z') ||
                                       static_cast<unsigned char>(text[i + 2]) >= 0xC0)));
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

std::string Nesouhlas(const StrankaHry& stranka, const Tvrzeni& tvrzeni)
{
    std::string chyba;
    const std::string html = Vykresli(stranka, &chyba);
    if (html.empty())
        return chyba;
    const std::string kde =
        "src/" + std::string(stranka.soubor) + ", " + Nazev(stranka, tvrzeni.oddil);
    const std::string text = Text(Oddil(html, stranka, tvrzeni.oddil));
    if (text.empty())
        return kde + ": no such section";
    const Vyrok vyrok = CoTvrdi(text, stranka, tvrzeni.zneni);
    if (!vyrok.chyba.empty())
        return kde + ", on " + tvrzeni.nazev + ": " + vyrok.chyba;
    const std::string hra = tvrzeni.hra();
    if (hra == vyrok.hodnota)
        return "";
    return kde + ": \"" + vyrok.veta + "\" says: " + vyrok.hodnota + "; but the game: " + hra;
}
