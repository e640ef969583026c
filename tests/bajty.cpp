/*
 * Holds an expected byte stream as a list of pieces, each either literal bytes or a number, and
 * matches a run's output against it. Text splits at each # into a number piece, and Bajty merges
 * adjacent literal pieces. Porovnej walks pieces and output together and, on a mismatch, reports
 * what was still expected from the first differing byte.
 */
#include "bajty.h"

#include <algorithm>
#include <cctype>

#include "pribeh.h"
#include "terminal.h"

Tok& Tok::Text(const std::string& text)
{
    // For example, "a#b" becomes the bytes "a", then a number, then Text("b") adds "b" as a new
    // literal piece.
    const std::size_t cislo = text.find('#');
    if (cislo == std::string::npos)
        return Bajty(RozlozKonceRadku(text));
    Bajty(RozlozKonceRadku(text.substr(0, cislo))).Cislo();
    return Text(text.substr(cislo + 1));
}

Tok& Tok::Cislo()
{
    kusy_.push_back({true, ""});
    return *this;
}

Tok& Tok::Ozvena(const std::string& klavesy)
{
    return Bajty(::Ozvena(klavesy));
}

Tok& Tok::Bajty(const std::string& bajty)
{
    if (!kusy_.empty() && !kusy_.back().cislo)
        kusy_.back().bajty += bajty;
    else
        kusy_.push_back({false, bajty});
    return *this;
}

::testing::AssertionResult Tok::Porovnej(const std::string& bajty) const
{
    std::size_t kde = 0;  // in bajty
    std::size_t kus = 0;
    std::size_t od = 0;  // in the piece that failed, its first byte that differs
    for (; kus < kusy_.size(); ++kus) {
        const Kus& k = kusy_[kus];
        if (k.cislo) {
            const std::size_t zacatek = kde;
            // This is greedy: it takes every digit that follows, and must find at least one.
            while (kde < bajty.size() && std::isdigit(static_cast<unsigned char>(bajty[kde])) != 0)
                ++kde;
            if (kde == zacatek)
                break;
            continue;
        }
        // When this breaks off, od keeps its place so that the message can show the failed piece
        // from its first differing byte.
        while (od < k.bajty.size() && kde < bajty.size() && bajty[kde] == k.bajty[od]) {
            ++kde;
            ++od;
        }
        if (od < k.bajty.size())
            break;
        od = 0;
    }
    if (kus == kusy_.size() && kde == bajty.size())
        return ::testing::AssertionSuccess();
    // What was expected from there on, # for a number.
    std::string ocekavano;
    for (std::size_t i = kus; i < kusy_.size(); ++i)
        ocekavano += kusy_[i].cislo ? "#" : kusy_[i].bajty.substr(i == kus ? od : 0);
    // At most 120 bytes before the difference are shown as context.
    const std::size_t pred = std::min<std::size_t>(kde, 120);
    return ::testing::AssertionFailure()
           << "the bytes differ from byte " << kde << " of " << bajty.size() << " on\n"
           << "  expected: \"" << Cecko(ocekavano) << "\"\n"
           << "  seen:     \"" << Cecko(bajty.substr(kde)) << "\"\n"
           << "  after:    \"" << Cecko(bajty.substr(kde - pred, pred)) << "\"";
}
