#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>

#include "DialogBuilder.h"
#include "DialogUnits.h"
#include "Resources.h"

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

}  // namespace
