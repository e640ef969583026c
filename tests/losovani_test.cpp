// The computer's draw.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <ostream>
#include <vector>

#include "losovani.h"
#include "pravidlo_losu.h"
#include "pripady.h"
#include "rozlozeni.h"

// Inline: the cases print by their names (pripady.h).
inline namespace {

std::array<int, 3> Losuj(unsigned seed)
{
    std::srand(seed);
    std::array<int, 3> pole{};
    generuj(pole.data(), 4);
    return pole;
}

TEST(Generuj, ThreeDifferentNumbersFrom1To12ForManySeeds)
{
    std::array<int, 13> kolikrat{};
    for (unsigned seed = 0; seed < 2000; ++seed) {
        const std::array<int, 3> pole = Losuj(seed);
        for (int c : pole) {
            ASSERT_GE(c, 1) << "seed " << seed;
            ASSERT_LE(c, 12) << "seed " << seed;  // 13 would be a slot left empty
            ++kolikrat[static_cast<std::size_t>(c)];
        }
        ASSERT_NE(pole[0], pole[1]) << "seed " << seed;
        ASSERT_NE(pole[0], pole[2]) << "seed " << seed;
        ASSERT_NE(pole[1], pole[2]) << "seed " << seed;
    }
    // Every number can come up, the two ends of the range included.
    for (int c = 1; c <= 12; ++c)
        EXPECT_GT(kolikrat[static_cast<std::size_t>(c)], 0) << c;
}

// Draws into one array, game after game, as the game makes them: each number
// as often as the others, and each draw independent of the last one.
TEST(Generuj, DrawsEveryNumberAsOftenAndEachDrawAfresh)
{
    std::srand(20261216);
    std::array<int, 3> pole{};
    std::vector<std::array<int, 3>> losy;
    for (int i = 0; i < 20000; ++i) {
        generuj(pole.data(), 4);
        losy.push_back(pole);
    }
    EXPECT_EQ(Nefer(losy), "");
}

TEST(Generuj, SameSeedSamePicks)
{
    std::srand(42);
    std::array<int, 3> prvni{};
    std::array<int, 3> druhy{};
    generuj(prvni.data(), 4);
    generuj(druhy.data(), 4);

    std::srand(42);
    std::array<int, 3> znovu{};
    generuj(znovu.data(), 4);
    EXPECT_EQ(znovu, prvni);
    generuj(znovu.data(), 4);
    EXPECT_EQ(znovu, druhy);
}

// A draw starts from an empty pick: the same seed draws the same numbers
// into an array that holds the previous game's pick as into a fresh one.
TEST(Generuj, ForgetsThePreviousPick)
{
    for (unsigned seed = 0; seed < 200; ++seed) {
        const std::array<int, 3> cerstvy = Losuj(seed);
        std::array<int, 3> pouzity = Losuj(seed + 1000);
        std::srand(seed);
        generuj(pouzity.data(), 4);
        ASSERT_EQ(pouzity, cerstvy) << "seed " << seed;
    }
}

TEST(Generuj, SmallestRangeTakesAllThreeNumbers)
{
    for (unsigned seed = 0; seed < 50; ++seed) {
        std::srand(seed);
        std::array<int, 3> pole{};
        generuj(pole.data(), 1);
        std::array<bool, 4> videno{};
        for (int c : pole) {
            ASSERT_GE(c, 1);
            ASSERT_LE(c, 3);
            videno[static_cast<std::size_t>(c)] = true;
        }
        EXPECT_TRUE(videno[1] && videno[2] && videno[3]) << "seed " << seed;
    }
}

struct Pravidlo {
    const char* nazev;
    unsigned seed;
    std::vector<int> zmarene;  // the attempts this seed voids, counted from 1
};

class GenerujPravidlo : public ::testing::TestWithParam<Pravidlo> {};

// The draw reads rand as the rule says, no more: the numbers in the order
// drawn, and after them rand goes on where the rule's last attempt left it.
TEST_P(GenerujPravidlo, DrawsByTheRuleInTheOrderDrawn)
{
    const Pravidlo& pravidlo = GetParam();
    std::srand(pravidlo.seed);
    const Los los = LosujPodlePravidla();
    const int dalsi = std::rand();
    ASSERT_EQ(los.zmarene, pravidlo.zmarene)
        << "this C library's rand makes other attempts after the seed";

    std::srand(pravidlo.seed);
    std::array<int, 3> pole{};
    generuj(pole.data(), 4);
    EXPECT_EQ(pole, los.cisla);
    EXPECT_EQ(std::rand(), dalsi) << "the draw took another count of rand values";
}

// Seeds found by search, for glibc's rand; the attempts they make, as
// rand() % 12 + 1, are in the comments.
INSTANTIATE_TEST_SUITE_P(
    Attempts, GenerujPravidlo,
    ::testing::Values(
        Pravidlo{"no_repeat", 1, {}},                                // 8 11 10
        Pravidlo{"second_attempt_repeats", 39, {2}},                 // 5 5 8 2
        Pravidlo{"third_attempt_repeats", 12, {3}},                  // 9 3 3 5
        Pravidlo{"second_slot_voided_twice", 160, {2, 3}},           // 6 6 6 5 2
        Pravidlo{"second_and_third_slots_voided_once", 17, {2, 4}},  // 2 2 12 12 8
        Pravidlo{"third_slot_voided_three_times", 34, {3, 4, 5}}),   // 3 5 3 3 3 10
    PodleNazvu());

}  // namespace
