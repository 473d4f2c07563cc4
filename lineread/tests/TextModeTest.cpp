#include <gtest/gtest.h>

#include <string>

#include "ScratchDir.h"
#include "TextMode.h"

namespace {

TEST(TextWriter, TurnsLineFeedsIntoCrLfButNotRawBytes) {
    ScratchDir scratch;
    TextWriter out;
    ASSERT_TRUE(out.Open("out.txt"));
    EXPECT_TRUE(out.Write("a\nb\r\n\n", 6));
    EXPECT_TRUE(out.WriteRaw("\n\x1A", 2));
    EXPECT_TRUE(out.Write(std::string("z\0\n", 3).data(), 3));
    EXPECT_TRUE(out.Close());
    EXPECT_EQ(ReadBytes("out.txt"), std::string("a\r\nb\r\r\n\r\n\n\x1Az\0\r\n", 15));
}

TEST(TextWriter, OpenEmptiesAnExistingFile) {
    ScratchDir scratch;
    WriteBytes("out.txt", "old content");
    TextWriter out;
    ASSERT_TRUE(out.Open("out.txt"));
    EXPECT_TRUE(out.Close());
    EXPECT_EQ(ReadBytes("out.txt"), "");
}

TEST(TextWriter, AFullDeviceFailsAtTheLatestOnClose) {
    TextWriter out;
    ASSERT_TRUE(out.Open("/dev/full"));
    out.Write("x\n", 2);
    EXPECT_FALSE(out.Close());
}

TEST(TextWriter, NothingSucceedsWhenNotOpen) {
    TextWriter out;
    EXPECT_FALSE(out.Write("x", 1));
    EXPECT_FALSE(out.Flush());
    EXPECT_FALSE(out.Close());
}

TEST(ReadTextLine, BufferLeftAsItWasAtTheEnd) {
    ScratchDir scratch;
    WriteBytes("in.txt", "ab\r\n");
    std::FILE* file = OpenTextForReading("in.txt");
    ASSERT_NE(file, nullptr);
    char buffer[8] = "xxxxxxx";
    EXPECT_EQ(ReadTextLine(file, buffer, sizeof buffer), 3u);
    EXPECT_STREQ(buffer, "ab\n");
    EXPECT_EQ(ReadTextLine(file, buffer, sizeof buffer), 0u);
    EXPECT_STREQ(buffer, "ab\n");
    std::fclose(file);
}

TEST(ReadTextLine, CrLfSplitByTheBufferLimitIsStillOneLineFeed) {
    ScratchDir scratch;
    WriteBytes("in.txt", "abc\r\nd");
    std::FILE* file = OpenTextForReading("in.txt");
    ASSERT_NE(file, nullptr);
    char buffer[4];
    EXPECT_EQ(ReadTextLine(file, buffer, sizeof buffer), 3u);
    EXPECT_STREQ(buffer, "abc");
    EXPECT_EQ(ReadTextLine(file, buffer, sizeof buffer), 1u);
    EXPECT_STREQ(buffer, "\n");
    EXPECT_EQ(ReadTextLine(file, buffer, sizeof buffer), 1u);
    EXPECT_STREQ(buffer, "d");
    std::fclose(file);
}

}  // namespace
