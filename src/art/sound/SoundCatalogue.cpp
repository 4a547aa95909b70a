/*
 * Maps the name of each sound to the function that synthesises it, through one constant table that
 * is never changed at run time. Both sound sources look a name up here first and return a null
 * sound when there is no match. The span and the pointers handed out refer to the table itself, so
 * they stay valid and nobody has to free them.
 */
#include "art/sound/SoundCatalogue.h"

#include "art/sound/SoundSynthesis.h"

#include <array>

namespace zorvath::art {

namespace {

// The 34 must be kept in step with the rows: one row too many does not compile, but one too few
// leaves a last entry with a null synthesiser.
constexpr std::array<SoundCatalogueEntry, 34> CATALOGUE { {
    { "CrowdAmbient", makeCrowdAmbient, true },
    { "SuperSixtySecsMusic", makeSuperSixtySecsMusic, true },
    { "BowloEvilEye", makeBowloEvilEye, true },
    { "BallBounce", makeBallBounce, false },
    { "FlamingBall", makeFlamingBall, false },
    { "BowloPrepare", makeBowloPrepare, false },
    { "BowloRelease", makeBowloRelease, false },
    { "BowloBlink", makeBowloBlink, false },
    { "Hit", makeHit, false },
    { "HitBig", makeHitBig, false },
    { "HitThickEdge", makeHitThickEdge, false },
    { "HitSuperball", makeHitSuperball, false },
    { "HitSuperballBig", makeHitSuperballBig, false },
    { "HitGolfBall", makeHitGolfBall, false },
    { "HitBaseball", makeHitBaseball, false },
    { "HitMiss", makeHitMiss, false },
    { "BodyBlow", makeBodyBlow, false },
    { "CrowdBigCheer", makeCrowdBigCheer, false },
    { "CrowdCheer", makeCrowdCheer, false },
    { "CrowdBoo", makeCrowdBoo, false },
    { "CrowdSurprised", makeCrowdSurprised, false },
    { "CrowdCountdown10", makeCrowdCountdown10, false },
    { "SuperSixtySecsEnd", makeSuperSixtySecsEnd, false },
    { "SpotlightsOnOff", makeSpotlightsOnOff, false },
    { "StumpsHit", makeStumpsHit, false },
    { "TvSmash", makeTvSmash, false },
    { "Teleport", makeTeleport, false },
    { "ElecticitySpark", makeElecticitySpark, false },
    { "BaseballCottoncandy", makeBaseballCottoncandy, false },
    { "BaseballOrgan", makeBaseballOrgan, false },
    { "BaseballPeanuts", makeBaseballPeanuts, false },
    { "BaseballTrumpets", makeBaseballTrumpets, false },
    { "BaseballHotDog", makeBaseballHotDog, false },
    { "CrowdLaughing", makeCrowdLaughing, false },
} };

} // namespace

std::span<const SoundCatalogueEntry> soundCatalogue()
{
    return CATALOGUE;
}

const SoundCatalogueEntry* findSoundEntry(std::string_view soundType)
{
    // A linear scan over whole, case-sensitive names: "HitBig" passes over the "Hit" row and stops
    // at its own, while "hitbig" ends at null.
    for (const SoundCatalogueEntry& entry : CATALOGUE) {
        if (entry.soundType == soundType)
            return &entry;
    }
    return nullptr;
}

} // namespace zorvath::art
