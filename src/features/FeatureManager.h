#pragma once

#include "config/FeatureId.h"
#include "features/Feature.h"

#include <map>
#include <memory>
#include <span>
#include <vector>

namespace zorvath {

// Holds the one feature object of each kind and applies or removes a level's list of kinds, front
// to back: the list order decides which stroke pair ends in force.
class FeatureManager {
public:
    FeatureManager() = default;
    FeatureManager(const FeatureManager&) = delete;
    FeatureManager& operator=(const FeatureManager&) = delete;

    // Registers each feature under its own kind; a later one of a kind replaces an earlier one.
    template <typename... Features> void addFeatures(std::unique_ptr<Features>... features)
    {
        (addFeature(std::move(features)), ...);
    }
    void addFeature(std::unique_ptr<Feature> feature);

    // The registered feature of that kind, or none.
    [[nodiscard]] Feature* getInstanceOfType(FeatureId kind) const;

    // A kind with no registered feature is passed over.
    void applyFeatures(std::span<const FeatureId> kinds);
    void applyFeaturesInstant(std::span<const FeatureId> kinds);
    // Records the kind (also when it is recorded already) and applies it as a temporary feature.
    void applyTempFeature(FeatureId kind);
    [[nodiscard]] bool hasTempFeature(FeatureId kind) const;
    // Removes the temporary features first, in the order they were applied, and forgets them;
    // then the listed ones, so a listed feature's removal has the last word.
    void removeFeatures(std::span<const FeatureId> kinds);

    [[nodiscard]] const std::vector<FeatureId>& tempFeatures() const { return tempFeatures_; }

private:
    std::map<FeatureId, std::unique_ptr<Feature>> features_;
    std::vector<FeatureId> tempFeatures_;
};

} // namespace zorvath
