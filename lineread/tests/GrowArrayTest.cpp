#include <gtest/gtest.h>

#include "GrowArray.h"

namespace {

TEST(GrowArray, GrowsByTenAndStartsOverAfterClearOrRemoveAll) {
    GrowArray<int> list;
    EXPECT_EQ(list.Capacity(), 0);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(list.Append(i * 3), i);
    EXPECT_EQ(list.Capacity(), 10);
    EXPECT_EQ(list.Append(30), 10);
    EXPECT_EQ(list.Capacity(), 20);
    EXPECT_EQ(list.Count(), 11);
    EXPECT_EQ(list.At(7), 21);
    list.RemoveAll();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Capacity(), 20);
    EXPECT_EQ(list.Append(4), 0);
    EXPECT_EQ(list.At(0), 4);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Capacity(), 0);
    EXPECT_EQ(list.Append(5), 0);
    EXPECT_EQ(list.Capacity(), 10);
}

}  // namespace
