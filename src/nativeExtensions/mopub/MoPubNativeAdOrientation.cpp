/*
 * Defines the three shared orientations; id() hands out their numbers 0, 1 and 2.
 */
#include "nativeExtensions/mopub/MoPubNativeAdOrientation.h"

namespace zorvath {

const MoPubNativeAdOrientation MoPubNativeAdOrientation::any { 0 };
const MoPubNativeAdOrientation MoPubNativeAdOrientation::portrait { 1 };
const MoPubNativeAdOrientation MoPubNativeAdOrientation::landscape { 2 };

} // namespace zorvath
