#include <gtest/gtest.h>

#include <QtGlobal>
#include <memory>

#include "ConfigApp.h"

namespace {

// The application object exists only while tests run, so listing them needs no display.
class ApplicationEnvironment : public ::testing::Environment {
  public:
    ApplicationEnvironment(int& argc, char** argv) : argc(argc), argv(argv) {}
    void SetUp() override { app = std::make_unique<ConfigApp>(argc, argv); }
    void TearDown() override { app.reset(); }

  private:
    int& argc;
    char** argv;
    std::unique_ptr<ConfigApp> app;
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment(argc, argv));
    return RUN_ALL_TESTS();
}
