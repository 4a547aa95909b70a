/*
 * Holds the catalogue to a fixed list of sound types, of which three loop, and checks that lookup
 * by name leads back to the listed entry or to null. Adding or renaming a type means changing the
 * list here too.
 */
#include "art/sound/SoundCatalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace zorvath::art {
namespace {

TEST(SoundCatalogue, CoversEverySoundTypeOnceAndLoopsOnlyTheLoopedOnes)
{
    const std::set<std::string> required { "CrowdAmbient", "SuperSixtySecsMusic", "BowloEvilEye", "BallBounce",
        "FlamingBall", "BowloPrepare", "BowloRelease", "BowloBlink", "Hit", "HitBig", "HitThickEdge", "HitSuperball",
        "HitSuperballBig", "HitGolfBall", "HitBaseball", "HitMiss", "BodyBlow", "CrowdBigCheer", "CrowdCheer",
        "CrowdBoo", "CrowdSurprised", "CrowdCountdown10", "SuperSixtySecsEnd", "SpotlightsOnOff", "StumpsHit",
        "TvSmash", "Teleport", "ElecticitySpark", "BaseballCottoncandy", "BaseballOrgan", "BaseballPeanuts",
        "BaseballTrumpets", "BaseballHotDog", "CrowdLaughing" };
    const std::set<std::string> looped { "CrowdAmbient", "SuperSixtySecsMusic", "BowloEvilEye" };

    // A multiset keeps repeats, so its size exposes a duplicate that the comparison of sets below
    // would hide.
    std::multiset<std::string> listed;
    for (const SoundCatalogueEntry& entry : soundCatalogue()) {
        const std::string name(entry.soundType);
        listed.insert(name);
        EXPECT_NE(entry.synthesise, nullptr) << name;
        EXPECT_EQ(entry.looped, looped.contains(name)) << name;
        // Addresses are compared, not contents: lookup has to return the catalogue's own element.
        EXPECT_EQ(findSoundEntry(name), &entry) << name;
    }
    EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), required);
    EXPECT_EQ(listed.size(), required.size()) << "a sound type is listed twice";
}

TEST(SoundCatalogue, FindsNoEntryForAnUnknownOrMisspeltType)
{
    EXPECT_EQ(findSoundEntry(""), nullptr);
    // The catalogue's spelling is "ElecticitySpark", and lookup matches exactly, so the usual
    // spelling finds nothing.
    EXPECT_EQ(findSoundEntry("ElectricitySpark"), nullptr);
    EXPECT_EQ(findSoundEntry("hit"), nullptr);
}

} // namespace
} // namespace zorvath::art
