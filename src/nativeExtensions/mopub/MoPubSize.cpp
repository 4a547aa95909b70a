/*
 * Defines the four shared banner sizes, with the ids 1 to 4.
 */
#include "nativeExtensions/mopub/MoPubSize.h"

namespace zorvath {

const MoPubSize MoPubSize::banner { 1 };
const MoPubSize MoPubSize::mediumRectangle { 2 };
const MoPubSize MoPubSize::leaderboard { 3 };
const MoPubSize MoPubSize::wideSkyscraper { 4 };

} // namespace zorvath
