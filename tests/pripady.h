// Tables of cases, as the suites keep a behaviour's cases.
#ifndef LOTERIE_TESTS_PRIPADY_H
#define LOTERIE_TESTS_PRIPADY_H

#include <string>

// Names each case of a table by its nazev, for INSTANTIATE_TEST_SUITE_P: the
// name a test's run and a filter go by.
struct PodleNazvu {
    template <class Info> std::string operator()(const Info& info) const
    {
        return info.param.nazev;
    }
};

#endif
