/*
 * Announces a feature by putting it in force first and playing the crowd after it.
 */
#include "features/SceneFeature.h"

#include "engine/audio/SoundManager.h"

namespace zorvath {

void SceneFeature::apply()
{
    applyInstant();
    soundManager_.playSound("CrowdSurprised");
}

} // namespace zorvath
