#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "DynamicSymbols.h"
#include "binding/ExportChecks.h"

namespace {

const std::vector<std::string> kExpectedNames(kVqExportNames, kVqExportNames + kVqExportCount);

VqProc LookUp(void* library, const char* name) {
    return reinterpret_cast<VqProc>(dlsym(library, name));
}

TEST(VqMathLoading, BindsAllFortyByNameWithoutSetUp) {
    void* library = dlopen(VQMATH_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(nullptr, library) << dlerror();
    EXPECT_EQ(0, CheckExportsByName(LookUp, library, stdout));
    EXPECT_EQ(nullptr, dlsym(library, "Vec3Normalize"));
    dlclose(library);
}

TEST(VqMathLoading, DynamicSymbolTableHoldsExactlyTheForty) {
    std::vector<std::string> names = DefinedDynamicSymbols(VQMATH_LIBRARY);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(kExpectedNames, names);
}

TEST(VqMathLoading, ExportListIsTheFortyInOrdinalOrder) {
    std::ifstream list(VQMATH_EXPORT_LIST);
    std::vector<std::string> names;
    for (std::string line; std::getline(list, line);) {
        names.push_back(line);
    }
    EXPECT_EQ(kExpectedNames, names);
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
}

}  // namespace
