// The resources linked into BrenConfig.exe (its path in BREN_CONFIG_EXE): icon 128 with a
// 32x32 and a 16x16 image in 16 colours, the version 1.0, and a manifest that asks for the
// themed controls and per-monitor DPI awareness.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <utility>

namespace {

#pragma pack(push, 2)
struct IconGroupEntry {
    BYTE width, height, colourCount, reserved;
    WORD planes, bitCount;
    DWORD bytes;
    WORD id;
};
struct IconGroupHeader {
    WORD reserved, type, count;
};
#pragma pack(pop)

class ProgramResources : public ::testing::Test {
  protected:
    void SetUp() override {
        const wchar_t* path = _wgetenv(L"BREN_CONFIG_EXE");
        ASSERT_NE(path, nullptr) << "BREN_CONFIG_EXE names no program";
        program = LoadLibraryExW(path, nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(program, nullptr) << "error " << GetLastError();
    }

    void TearDown() override {
        if (program != nullptr) FreeLibrary(program);
    }

    // The bytes of a resource; empty when there is none.
    std::string Resource(const wchar_t* type, int id) const {
        HRSRC found = FindResourceW(program, MAKEINTRESOURCEW(id), type);
        if (found == nullptr) return std::string();
        const void* bytes = LockResource(LoadResource(program, found));
        return std::string(static_cast<const char*>(bytes), SizeofResource(program, found));
    }

    HMODULE program = nullptr;
};

TEST_F(ProgramResources, IconHoldsA32And16PixelImageIn16Colours) {
    const std::string group = Resource(RT_GROUP_ICON, 128);
    ASSERT_GE(group.size(), sizeof(IconGroupHeader));
    IconGroupHeader header;
    std::memcpy(&header, group.data(), sizeof header);
    ASSERT_EQ(group.size(), sizeof header + header.count * sizeof(IconGroupEntry));
    std::set<std::pair<int, int>> sizes;
    for (WORD i = 0; i < header.count; ++i) {
        IconGroupEntry entry;
        std::memcpy(&entry, group.data() + sizeof header + i * sizeof entry, sizeof entry);
        sizes.insert({entry.width, entry.height});
        EXPECT_TRUE(entry.colourCount == 16 || entry.bitCount == 4)
            << entry.width << "x" << entry.height << " is not in 16 colours";
    }
    EXPECT_EQ(sizes, (std::set<std::pair<int, int>>{{16, 16}, {32, 32}}));
}

TEST_F(ProgramResources, VersionIsOnePointZero) {
    const std::string version = Resource(RT_VERSION, VS_VERSION_INFO);
    const DWORD signature = 0xFEEF04BD;
    const std::size_t at =
        version.find(std::string(reinterpret_cast<const char*>(&signature), sizeof signature));
    ASSERT_NE(at, std::string::npos) << "no fixed file information";
    ASSERT_LE(at + sizeof(VS_FIXEDFILEINFO), version.size());
    VS_FIXEDFILEINFO info;
    std::memcpy(&info, version.data() + at, sizeof info);
    EXPECT_EQ(info.dwFileVersionMS, MAKELONG(0, 1));
    EXPECT_EQ(info.dwFileVersionLS, 0u);
    EXPECT_EQ(info.dwFileType, static_cast<DWORD>(VFT_APP));
}

TEST_F(ProgramResources, ManifestAsksForThemedControlsAndPerMonitorDpiAwareness) {
    const std::string manifest = Resource(RT_MANIFEST, 1);
    EXPECT_NE(manifest.find("Microsoft.Windows.Common-Controls"), std::string::npos);
    EXPECT_NE(manifest.find("<dpiAwareness"), std::string::npos);
    EXPECT_NE(manifest.find("PerMonitorV2"), std::string::npos);
    EXPECT_NE(manifest.find("true/pm</dpiAware>"), std::string::npos);
}

}  // namespace
