/*
 * Gives the bounds a stored integer must keep: the table picks the rule, and only the game in
 * progress looks at the field's id as well.
 */
#include "data/ValueRanges.h"

#include "data/Id.h"

#include <limits>

namespace zorvath {

namespace {

constexpr int MOST = std::numeric_limits<int>::max();

struct Rule {
    std::string_view id;
    ValueRange range;
};

constexpr Rule GAME_RULES[] = {
    { Id::gameInProgress, { 0, 1 } },
    { Id::gameLevel, { 1, MOST } },
    { Id::gameBalls, { 0, 5 } },
    { Id::gameIsInSixtySecs, { 0, 1 } },
    { Id::gameSixtySecsDeliveries, { 0, 30 } },
    { Id::gameLevelModifiers, { 0, 15 } },
};

} // namespace

ValueRange valueRange(StoreTable table, std::string_view id)
{
    switch (table) {
    case StoreTable::help:
        return { 0, 1 };
    case StoreTable::currentGame:
        for (const Rule& rule : GAME_RULES) {
            if (rule.id == id)
                return rule.range;
        }
        // A field of the game in progress without an entry in the list gets the widest bounds,
        // zero to the int's top.
        return { 0, MOST };
    case StoreTable::stats:
    case StoreTable::settings:
        break;
    }
    return { 0, MOST };
}

} // namespace zorvath
