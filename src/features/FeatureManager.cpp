/*
 * Keeps the features in a map by kind and walks a level's list through it, looking up each kind
 * and calling the matching method. Temporary kinds are kept in a list of their own until the next
 * removal.
 */
#include "features/FeatureManager.h"

#include <algorithm>
#include <utility>

namespace zorvath {

void FeatureManager::addFeature(std::unique_ptr<Feature> feature)
{
    if (!feature)
        return;
    const FeatureId kind = feature->kind();
    // The earlier object of this kind is destroyed here, so a pointer got for it before must not
    // be used again.
    features_[kind] = std::move(feature);
}

Feature* FeatureManager::getInstanceOfType(FeatureId kind) const
{
    const auto found = features_.find(kind);
    return found == features_.end() ? nullptr : found->second.get();
}

void FeatureManager::applyFeatures(std::span<const FeatureId> kinds)
{
    // With NoStumps before EasyShots the game ends on NOSTUMPS_EASY; the other way round it ends
    // on NOSTUMPS.
    for (const FeatureId kind : kinds)
        if (Feature* feature = getInstanceOfType(kind))
            feature->apply();
}

void FeatureManager::applyFeaturesInstant(std::span<const FeatureId> kinds)
{
    for (const FeatureId kind : kinds)
        if (Feature* feature = getInstanceOfType(kind))
            feature->applyInstant();
}

void FeatureManager::applyTempFeature(FeatureId kind)
{
    // Recorded before the lookup, so hasTempFeature also answers true for a kind that has no
    // registered feature.
    tempFeatures_.push_back(kind);
    if (Feature* feature = getInstanceOfType(kind))
        feature->applyExtra();
}

bool FeatureManager::hasTempFeature(FeatureId kind) const
{
    return std::find(tempFeatures_.begin(), tempFeatures_.end(), kind) != tempFeatures_.end();
}

void FeatureManager::removeFeatures(std::span<const FeatureId> kinds)
{
    // Taken out of the list before any removal runs, so a removal that throws leaves none behind.
    const std::vector<FeatureId> temporary = std::exchange(tempFeatures_, {});
    for (const FeatureId kind : temporary)
        if (Feature* feature = getInstanceOfType(kind))
            feature->remove();
    // A kind that is both temporary and listed has its removal run twice.
    for (const FeatureId kind : kinds)
        if (Feature* feature = getInstanceOfType(kind))
            feature->remove();
}

} // namespace zorvath
