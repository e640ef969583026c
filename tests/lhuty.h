// The time bounds of the suites; CTest reads the limit of one test from here.
#ifndef LOTERIE_TESTS_LHUTY_H
#define LOTERIE_TESTS_LHUTY_H

#include <chrono>

inline constexpr std::chrono::seconds LimitTestu{900};  // read by CTest too

#endif
