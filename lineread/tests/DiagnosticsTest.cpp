#include <gtest/gtest.h>

#include <string>

#include "ErrorLog.h"
#include "LineRead.h"
#include "ScratchDir.h"

namespace {

// Installs a log for one test and takes it out again.
class DiagnosticsTest : public ::testing::Test {
  protected:
    DiagnosticsTest() : log("errors.log") { InstallErrorLog(&log); }
    ~DiagnosticsTest() override { InstallErrorLog(nullptr); }

    std::string Logged() { return ReadBytes("errors.log"); }

    ScratchDir scratch;
    ErrorLog log;
};

TEST_F(DiagnosticsTest, NothingIsWrittenWithoutAReport) {
    CLineRead reader;
    EXPECT_FALSE(std::filesystem::exists("errors.log"));
}

TEST_F(DiagnosticsTest, ReportsCarryTheirShiftJisTextAndCrLf) {
    WriteBytes("a.txt", "'abc\n");
    CLineRead reader;
    ASSERT_EQ(reader.Open("a.txt"), 1);
    EXPECT_EQ(reader.Open("a.txt"), 0);
    EXPECT_EQ(reader.Read(1), 0);
    EXPECT_EQ(reader.GetToken(-1), nullptr);
    EXPECT_EQ(reader.GetString(99), nullptr);

    EXPECT_EQ(Logged(),
              // [error] CLineRead::Open : すでにファイルが開かれています。
              "[error] CLineRead::Open : "
              "\x82\xB7\x82\xC5\x82\xC9\x83\x74\x83\x40\x83\x43\x83\x8B\x82\xAA\x8A\x4A\x82\xA9"
              "\x82\xEA\x82\xC4\x82\xA2\x82\xDC\x82\xB7\x81\x42\r\n"
              // [error] CLineRead::TokenDivide : 文字列が１行内で閉じていません。
              "[error] CLineRead::TokenDivide : "
              "\x95\xB6\x8E\x9A\x97\xF1\x82\xAA\x82\x50\x8D\x73\x93\xE0\x82\xC5\x95\xC2\x82\xB6"
              "\x82\xC4\x82\xA2\x82\xDC\x82\xB9\x82\xF1\x81\x42\r\n"
              // [error] CLineRead::Read : トークン分割に失敗しました。
              "[error] CLineRead::Read : "
              "\x83\x67\x81\x5B\x83\x4E\x83\x93\x95\xAA\x8A\x84\x82\xC9\x8E\xB8\x94\x73\x82\xB5"
              "\x82\xDC\x82\xB5\x82\xBD\x81\x42\r\n"
              // [error] CLineRead::Read :  → 'abc
              "[error] CLineRead::Read :  \x81\xA8 'abc\r\n\r\n"
              // [error] CLineRead::GetToken : インデックスに負の値が設定されました。
              "[error] CLineRead::GetToken : "
              "\x83\x43\x83\x93\x83\x66\x83\x62\x83\x4E\x83\x58\x82\xC9\x95\x89\x82\xCC\x92\x6C"
              "\x82\xAA\x90\xDD\x92\xE8\x82\xB3\x82\xEA\x82\xDC\x82\xB5\x82\xBD\x81\x42\r\n"
              // [error] CLineRead::GetString : 文字列長よりも大きなオフセット値が指定されました。
              "[error] CLineRead::GetString : "
              "\x95\xB6\x8E\x9A\x97\xF1\x92\xB7\x82\xE6\x82\xE8\x82\xE0\x91\xE5\x82\xAB\x82\xC8"
              "\x83\x49\x83\x74\x83\x5A\x83\x62\x83\x67\x92\x6C\x82\xAA\x8E\x77\x92\xE8\x82\xB3"
              "\x82\xEA\x82\xDC\x82\xB5\x82\xBD\x81\x42\r\n");
}

TEST_F(DiagnosticsTest, MissingFileIsNamed) {
    CLineRead reader;
    EXPECT_EQ(reader.Open("missing.cfg"), 0);
    EXPECT_EQ(
        Logged(),
        // [error] CLineRead::Open : ファイル[missing.cfg]を開けませんでした。
        "[error] CLineRead::Open : \x83\x74\x83\x40\x83\x43\x83\x8B[missing.cfg]"
        "\x82\xF0\x8A\x4A\x82\xAF\x82\xDC\x82\xB9\x82\xF1\x82\xC5\x82\xB5\x82\xBD\x81\x42\r\n");
}

TEST_F(DiagnosticsTest, QuietFailuresStayQuiet) {
    CLineRead reader;
    EXPECT_EQ(reader.Close(), 0);
    EXPECT_EQ(reader.Detach(), 0);
    WriteBytes("a.txt", "");
    ASSERT_EQ(reader.Open("a.txt"), 1);
    EXPECT_EQ(reader.Read(1), 0);
    EXPECT_FALSE(std::filesystem::exists("errors.log"));
}

TEST(ErrorLogFile, UnopenableLogDisablesItself) {
    ScratchDir scratch;
    ErrorLog log("no-such-folder/errors.log");
    InstallErrorLog(&log);
    CLineRead reader;
    EXPECT_EQ(reader.Read(0), 0);
    std::filesystem::create_directory("no-such-folder");
    EXPECT_EQ(reader.Read(0), 0);
    InstallErrorLog(nullptr);
    EXPECT_FALSE(std::filesystem::exists("no-such-folder/errors.log"));
}

}  // namespace
