#include "art/ArtCatalogue.h"

#include "platform/Error.h"
#include "platform/Shape.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace zorvath::art {
namespace {

TEST(ArtCatalogue, CreatesANewInstanceOfANamedSymbolEachTime)
{
    ArtCatalogue catalogue;
    catalogue.add("Dot", [] { return std::make_unique<platform::Shape>(); });
    EXPECT_TRUE(catalogue.has("Dot"));
    const auto first = catalogue.create("Dot");
    const auto second = catalogue.create("Dot");
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first.get(), second.get());
    EXPECT_THROW((void)catalogue.create("Dott"), platform::Error);
    EXPECT_THROW(catalogue.add("Dot", [] { return std::make_unique<platform::Shape>(); }), std::logic_error);
}

} // namespace
} // namespace zorvath::art
