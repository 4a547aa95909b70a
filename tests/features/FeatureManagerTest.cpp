#include "features/FeatureManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using zorvath::Feature;
using zorvath::FeatureId;
using zorvath::FeatureManager;

// Writes "<tag>.<operation>" to a shared log for each call.
class LoggingFeature final : public Feature {
public:
    LoggingFeature(FeatureId kind, std::string tag, std::vector<std::string>& log)
        : kind_(kind)
        , tag_(std::move(tag))
        , log_(log)
    { }

    [[nodiscard]] FeatureId kind() const override { return kind_; }
    void apply() override { log_.push_back(tag_ + ".apply"); }
    void applyInstant() override { log_.push_back(tag_ + ".applyInstant"); }
    void applyExtra() override { log_.push_back(tag_ + ".applyExtra"); }
    void remove() override { log_.push_back(tag_ + ".remove"); }

private:
    FeatureId kind_;
    std::string tag_;
    std::vector<std::string>& log_;
};

struct FeatureManagerFixture : ::testing::Test {
    FeatureManagerFixture()
    {
        // Registered in another order than the level list below, so the log shows that the list's
        // order counts and not this one.
        manager.addFeatures(std::make_unique<LoggingFeature>(FeatureId::NoStumps, "noStumps", log),
            std::make_unique<LoggingFeature>(FeatureId::EasyShots, "easy", log),
            std::make_unique<LoggingFeature>(FeatureId::ShowPraco, "praco", log),
            std::make_unique<LoggingFeature>(FeatureId::GoldenBalls, "golden", log));
    }

    // Declared ahead of the manager and so destroyed after it, since the features the manager owns
    // hold a reference to this log.
    std::vector<std::string> log;
    FeatureManager manager;
};

TEST_F(FeatureManagerFixture, ListsApplyAndRemoveFrontToBack)
{
    const std::vector<FeatureId> level { FeatureId::ShowPraco, FeatureId::EasyShots, FeatureId::NoStumps };
    manager.applyFeatures(level);
    manager.applyFeaturesInstant(level);
    manager.removeFeatures(level);
    EXPECT_EQ(log,
        (std::vector<std::string> { "praco.apply", "easy.apply", "noStumps.apply", "praco.applyInstant",
            "easy.applyInstant", "noStumps.applyInstant", "praco.remove", "easy.remove", "noStumps.remove" }));
}

TEST_F(FeatureManagerFixture, TemporaryFeaturesAreRemovedFirstAndForgotten)
{
    manager.applyTempFeature(FeatureId::GoldenBalls);
    manager.applyTempFeature(FeatureId::NoStumps);
    // A second application is remembered as a second entry, so one removal pass calls this
    // feature's remove twice.
    manager.applyTempFeature(FeatureId::GoldenBalls);
    EXPECT_TRUE(manager.hasTempFeature(FeatureId::GoldenBalls));
    EXPECT_FALSE(manager.hasTempFeature(FeatureId::ShowPraco));
    log.clear();

    const std::vector<FeatureId> level { FeatureId::NoStumps };
    manager.removeFeatures(level);
    // The three temporary entries go first, in the order they were applied, followed by the
    // level's own NoStumps. That feature is removed twice, because the two lists are not merged.
    EXPECT_EQ(
        log, (std::vector<std::string> { "golden.remove", "noStumps.remove", "golden.remove", "noStumps.remove" }));
    EXPECT_FALSE(manager.hasTempFeature(FeatureId::GoldenBalls));
    EXPECT_FALSE(manager.hasTempFeature(FeatureId::NoStumps));
}

TEST_F(FeatureManagerFixture, RemovingAnEmptyListStillClearsTheTemporaryFeatures)
{
    manager.applyTempFeature(FeatureId::ShowPraco);
    EXPECT_EQ(log, (std::vector<std::string> { "praco.applyExtra" }));
    log.clear();

    manager.removeFeatures({});
    EXPECT_EQ(log, (std::vector<std::string> { "praco.remove" }));
    EXPECT_FALSE(manager.hasTempFeature(FeatureId::ShowPraco));

    log.clear();
    // The first removal emptied the temporary list, so a second one has nothing to call.
    manager.removeFeatures({});
    EXPECT_TRUE(log.empty());
}

TEST_F(FeatureManagerFixture, LookupIsByKindAndALaterFeatureOfAKindReplacesTheEarlier)
{
    EXPECT_EQ(manager.getInstanceOfType(FeatureId::EasyShots)->kind(), FeatureId::EasyShots);
    // A kind without a registered feature gives null, so callers must check before using the
    // result.
    EXPECT_EQ(manager.getInstanceOfType(FeatureId::EvilEye), nullptr);

    // The new feature takes over the kind completely: the earlier one, tagged "easy", gets no call
    // when the list is applied.
    manager.addFeature(std::make_unique<LoggingFeature>(FeatureId::EasyShots, "easier", log));
    const std::vector<FeatureId> level { FeatureId::EasyShots, FeatureId::EvilEye };
    manager.applyFeatures(level);
    // A kind with no registered feature is passed over.
    EXPECT_EQ(log, (std::vector<std::string> { "easier.apply" }));
}

} // namespace
