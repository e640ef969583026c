// Tables of cases, as the suites keep a behaviour's cases.
#ifndef LOTERIE_TESTS_PRIPADY_H
#define LOTERIE_TESTS_PRIPADY_H

#include <cctype>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>

// Where a case stands in its table, for a failure message to point at. A
// case's type takes it as the last, defaulted argument of an explicit
// constructor, and each row names the type (Hra{...}): the default is then
// worked out on the row itself. For a bare {...} in an array g++ takes the
// table's closing brace for the call, and explicit refuses that form.
struct Misto {
    explicit Misto(const char* soubor_ = __builtin_FILE(), int radek_ = __builtin_LINE())
        : soubor(soubor_), radek(radek_)
    {
    }
    const char* soubor;
    int radek;
};

// Prints a case by its nazev, wherever GoogleTest shows it ("where
// GetParam() = ..."). It is found for the cases of a suite that keeps them
// in an inline unnamed namespace: the cases are then the file's own, and
// this namespace's too for the lookup that GoogleTest's printer makes.
template <class Pripad, class = decltype(std::declval<const Pripad&>().nazev)>
std::ostream& operator<<(std::ostream& os, const Pripad& pripad)
{
    return os << pripad.nazev;
}

// Names each case of a table by its nazev, for INSTANTIATE_TEST_SUITE_P: the
// name a test's run and a filter go by. A case combined with others (the
// tuple that ::testing::Combine makes) is named by its parts' names in turn,
// joined by _, a part that is a string by the string. Every byte that is no
// letter or digit becomes _, as GoogleTest takes no other.
struct PodleNazvu {
    template <class Info> std::string operator()(const Info& info) const
    {
        std::string nazev = Nazev(info.param);
        for (char& znak : nazev)
            if (std::isalnum(static_cast<unsigned char>(znak)) == 0)
                znak = '_';
        return nazev;
    }

private:
    template <class Pripad> static std::string Nazev(const Pripad& pripad) { return pripad.nazev; }
    static std::string Nazev(const std::string& text) { return text; }
    template <class... Casti> static std::string Nazev(const std::tuple<Casti...>& casti)
    {
        return std::apply(
            [](const auto&... cast) {
                std::string nazev;
                ((nazev += (nazev.empty() ? "" : "_") + Nazev(cast)), ...);
                return nazev;
            },
            casti);
    }
};

#endif
