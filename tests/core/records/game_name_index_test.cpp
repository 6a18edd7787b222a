#include "core/records/game_name_index.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Names of one team differ mostly in their last characters; a game may hold many more names
// than the table starts with.
TEST(GameNameIndex, FindsEveryNameStoredAndNoOther) {
    for (int count : {1, 12, 31, 32, 33, 200}) {
        SCOPED_TRACE(count);
        std::vector<PlayerName> names;
        for (int i = 0; i < count; ++i) {
            names.emplace_back("Eagles " + std::to_string(i));
        }
        names.emplace_back(std::string(72, 'L'));
        GameNameIndex index;
        for (std::size_t i = 0; i < names.size(); ++i) {
            ASSERT_EQ(index.find(names[i]), GameNameIndex::kAbsent);
            index.add(names[i], static_cast<int>(i) * 3);
        }
        for (std::size_t i = 0; i < names.size(); ++i) {
            EXPECT_EQ(index.find(PlayerName(names[i].str())), static_cast<int>(i) * 3);
        }
        for (const char* other : {"Eagles", "Eagles 1 ", "eagles 1", "", "Eagles -1"}) {
            EXPECT_EQ(index.find(other), GameNameIndex::kAbsent) << other;
        }
        index.clear();
        EXPECT_EQ(index.find(names[0]), GameNameIndex::kAbsent);
    }
}
