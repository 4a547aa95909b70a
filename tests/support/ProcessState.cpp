/*
 * Resets process-wide state with one call per owner; the level sequence is reset before it is
 * given `levelType`, which may hold no value.
 */
#include "support/ProcessState.h"

#include "config/Levels.h"
#include "config/ScreenSize.h"
#include "config/Strokes.h"
#include "data/StoreBase.h"
#include "nativeExtensions/mopub/MoPub.h"

namespace zorvath_test_support {

void resetProcessState(std::optional<int> levelType)
{
    zorvath::StoreBase::resetConnection();
    zorvath::ScreenSize::reset();
    zorvath::Levels::reset();
    zorvath::Levels::fillWith(levelType);
    zorvath::Strokes::resetSelectedShots();
    zorvath::MoPub::reset();
}

} // namespace zorvath_test_support
