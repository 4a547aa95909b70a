/*
 * Keeps two pieces of state for the whole program, the drawn list and an optional chosen type, and
 * answers which level type belongs to a level number. The list is drawn on the first request and
 * its tail is drawn again as play passes the end. Its entries point into the level map, so a
 * returned level stays valid when the list is replaced. Nothing here takes a lock, so calls must
 * not overlap between threads.
 */
#include "config/Levels.h"

#include "config/LevelData.h"
#include "config/RandomSource.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace zorvath {

namespace {

std::vector<const Level*>& levelList()
{
    static std::vector<const Level*> list;
    return list;
}

// Returns a reference to the pointer itself so that reset() and fillWith() can assign through it;
// null means no type is chosen.
const Level*& chosenLevel()
{
    static const Level* chosen = nullptr;
    return chosen;
}

const Level* drawFrom(std::span<const int> group, RandomSource& random)
{
    // A chosen type wins before the random source is touched, so such a draw uses up no random
    // number.
    if (const Level* chosen = chosenLevel())
        return chosen;
    return &LevelData::LEVEL_TYPES().at(group[random.index(group.size())]);
}

} // namespace

// A N B N B O C P D Q E R F Q E R F S E S F S G T F U: standard and special groups alternate,
// the early ones easing the player in, the late ones holding the difficult delivery lists.
constinit const std::array<const std::span<const int>*, Levels::LEVEL_COUNT> Levels::LEVEL_GROUPS {
    &LevelData::STANDARD_LEVEL_GROUP_A,
    &LevelData::SPECIAL_LEVEL_GROUP_N,
    &LevelData::STANDARD_LEVEL_GROUP_B,
    &LevelData::SPECIAL_LEVEL_GROUP_N,
    &LevelData::STANDARD_LEVEL_GROUP_B,
    &LevelData::SPECIAL_LEVEL_GROUP_O,
    &LevelData::STANDARD_LEVEL_GROUP_C,
    &LevelData::SPECIAL_LEVEL_GROUP_P,
    &LevelData::STANDARD_LEVEL_GROUP_D,
    &LevelData::SPECIAL_LEVEL_GROUP_Q,
    &LevelData::STANDARD_LEVEL_GROUP_E,
    &LevelData::SPECIAL_LEVEL_GROUP_R,
    &LevelData::STANDARD_LEVEL_GROUP_F,
    &LevelData::SPECIAL_LEVEL_GROUP_Q,
    &LevelData::STANDARD_LEVEL_GROUP_E,
    &LevelData::SPECIAL_LEVEL_GROUP_R,
    &LevelData::STANDARD_LEVEL_GROUP_F,
    &LevelData::SPECIAL_LEVEL_GROUP_S,
    &LevelData::STANDARD_LEVEL_GROUP_E,
    &LevelData::SPECIAL_LEVEL_GROUP_S,
    &LevelData::STANDARD_LEVEL_GROUP_F,
    &LevelData::SPECIAL_LEVEL_GROUP_S,
    &LevelData::STANDARD_LEVEL_GROUP_G,
    &LevelData::SPECIAL_LEVEL_GROUP_T,
    &LevelData::STANDARD_LEVEL_GROUP_F,
    &LevelData::SPECIAL_LEVEL_GROUP_U,
};

void Levels::generateNewLevels(RandomSource& random)
{
    // Drawn into a local list first, so if a draw throws, the old list is still whole.
    std::vector<const Level*> drawn;
    drawn.reserve(LEVEL_COUNT);
    for (const std::span<const int>* group : LEVEL_GROUPS)
        drawn.push_back(drawFrom(*group, random));
    levelList() = std::move(drawn);
}

const Level& Levels::getLevel(int n, RandomSource& random)
{
    std::vector<const Level*>& list = levelList();
    if (list.empty())
        generateNewLevels(random);

    constexpr int count = static_cast<int>(LEVEL_COUNT);
    int entry = n;
    if (n > count) {
        // Steps of LEVEL_REPEAT_BACK back into the last four entries, without counting them one by one.
        const long long over = static_cast<long long>(n) - count;
        // Rounds the overshoot up to whole steps of 4: level 27 gives 27 - 4 = 23, level 30 gives
        // 26, and level 31 gives 31 - 8 = 23 again.
        entry = static_cast<int>(n - LEVEL_REPEAT_BACK * ((over + LEVEL_REPEAT_BACK - 1) / LEVEL_REPEAT_BACK));
    }

    // True for levels 27, 31, 35 and so on, but not for 23 itself, where n equals entry. Each call
    // with such a number draws the last four entries again, so asking twice for level 27 can give
    // two different types.
    if (n > entry && entry == count - LEVEL_REPEAT_BACK + 1) {
        list.resize(LEVEL_COUNT - LEVEL_REPEAT_BACK);
        for (std::size_t k = LEVEL_COUNT - LEVEL_REPEAT_BACK; k < LEVEL_COUNT; ++k)
            list.push_back(drawFrom(*LEVEL_GROUPS[k], random));
    }

    // Numbers below 1 are treated as level 1; the final -1 turns the level number into an index.
    return *list[static_cast<std::size_t>(entry < 1 ? 1 : entry) - 1];
}

const Level& Levels::getLevelByTypeId(int typeId, int n, RandomSource& random)
{
    // When the id is known, the list is neither read nor drawn.
    const Level* stored = LevelData::findLevelType(typeId);
    return stored != nullptr ? *stored : getLevel(n, random);
}

const std::vector<const Level*>& Levels::levels()
{
    return levelList();
}

void Levels::reset()
{
    levelList().clear();
    chosenLevel() = nullptr;
}

// Affects later draws only and leaves a list already drawn as it is. To play a type from level 1,
// call reset() first and then this, since reset() also clears the choice.
void Levels::fillWith(std::optional<int> typeId)
{
    if (!typeId.has_value()) {
        chosenLevel() = nullptr;
        return;
    }
    const Level* level = LevelData::findLevelType(*typeId);
    // Tested before the assignment, so a bad id leaves the earlier choice in force.
    if (level == nullptr)
        throw std::invalid_argument("No level type has the id " + std::to_string(*typeId));
    chosenLevel() = level;
}

std::optional<int> Levels::chosenType()
{
    const Level* chosen = chosenLevel();
    return chosen != nullptr ? std::optional<int>(chosen->type) : std::nullopt;
}

} // namespace zorvath
