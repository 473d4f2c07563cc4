#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>

#include "DialogBuilder.h"
#include "DialogUnits.h"
#include "HelpFile.h"
#include "MinimisedIcon.h"
#include "resources/Resources.h"

namespace {

TEST(DialogUnits, RoundHalfAwayFromZeroLikeTheDialogManager) {
    const DialogBaseUnits base{7, 13};
    EXPECT_EQ(DialogUnitsToPixelsX(343, base), 600);  // 600.25
    EXPECT_EQ(DialogUnitsToPixelsX(2, base), 4);      // 3.5 rounds up
    EXPECT_EQ(DialogUnitsToPixelsY(4, base), 7);      // 6.5 rounds up
    EXPECT_EQ(DialogUnitsToPixelsY(271, base), 440);  // 440.375
    EXPECT_EQ(DialogUnitsToPixelsX(-2, base), -4);
    // Position and size map on their own, not through the right edge.
    EXPECT_EQ(DialogRectToPixels(QRect(1, 1, 1, 1), base), QRect(2, 2, 2, 2));
}

TEST(DialogUnits, TheDialogFontFallsBackToItsMetricTwinAndSizesTheDialog) {
    const DialogTemplate& settings = *DialogResource(kSettingsDialogId);
    const QFont font = DialogFont(settings);
    if (QFontDatabase::hasFamily(QString::fromUtf8(settings.fontFace)))
        GTEST_SKIP() << "the template's own font is installed here";
    EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("IPAPGothic"));
    EXPECT_EQ(QFontInfo(font).pointSize(), 9);

    const DialogBaseUnits base = BaseUnitsOf(font);
    QDialog dialog;
    BuildDialog(dialog, settings);
    EXPECT_EQ(dialog.size(),
              QSize(DialogUnitsToPixelsX(343, base), DialogUnitsToPixelsY(271, base)));
}

struct IconOriginCase {
    const char* name;
    QSize client;
    QPoint origin;
};

void PrintTo(const IconOriginCase& c, std::ostream* os) { *os << c.name; }

class MinimisedIconTest : public ::testing::TestWithParam<IconOriginCase> {};

TEST_P(MinimisedIconTest, CentresTheIconTruncatingTowardZero) {
    EXPECT_EQ(MinimisedIconOrigin(GetParam().client, QSize(32, 32)), GetParam().origin);
}

INSTANTIATE_TEST_SUITE_P(
    ClientAreas, MinimisedIconTest,
    ::testing::Values(IconOriginCase{"Wider", QSize(36, 36), QPoint(2, 2)},
                      IconOriginCase{"OddExcess", QSize(35, 33), QPoint(2, 1)},
                      IconOriginCase{"Exact", QSize(32, 32), QPoint(0, 0)},
                      IconOriginCase{"NarrowerTruncates", QSize(30, 29), QPoint(0, -1)},
                      IconOriginCase{"EmptyTruncatesNotFloors", QSize(0, 0), QPoint(-15, -15)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HelpFile, IsTheProgramPathWithTheExtensionHlp) {
    EXPECT_EQ(HelpFilePath(QStringLiteral("/opt/bren/BrenConfig")),
              QStringLiteral("/opt/bren/BrenConfig.HLP"));
    EXPECT_EQ(HelpFilePath(QStringLiteral("C:/Games/Bren/BrenConfig.exe")),
              QStringLiteral("C:/Games/Bren/BrenConfig.HLP"));
}

}  // namespace
