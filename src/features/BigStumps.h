#pragma once

#include "features/SceneFeature.h"

namespace zorvath {

// Big stumps: every ball that passes the bat is out.
class BigStumps final : public SceneFeature {
public:
    using SceneFeature::SceneFeature;

    [[nodiscard]] FeatureId kind() const override { return FeatureId::BigStumps; }
    void applyInstant() override;
    void remove() override;
};

} // namespace zorvath
