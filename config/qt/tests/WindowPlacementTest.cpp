#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QtTest/QTest>

#include "FrameCentring.h"
#include "SettingsDialogFixture.h"

namespace {

struct OriginCase {
    const char* name;
    QRect area;
    QSize frame;
    QPoint origin;
};

const OriginCase kOriginCases[] = {
    // The settings dialog in an openbox frame (one-pixel borders, 20-pixel title bar).
    {"FramedDialogOnAFreeScreen", {0, 0, 1024, 768}, {602, 461}, {211, 153}},
    {"OddRemaindersRoundTowardTheTopLeft", {0, 0, 1024, 768}, {165, 93}, {429, 337}},
    {"AreaBelowATopPanel", {0, 30, 1024, 738}, {602, 461}, {211, 168}},
    {"OnTheOwnersFrame", {201, 104, 602, 461}, {165, 93}, {419, 288}},
    {"SecondScreen", {1024, 0, 1280, 1024}, {602, 461}, {1363, 281}},
    {"FrameTallerThanTheArea", {0, 0, 800, 400}, {602, 461}, {99, 0}},
};

TEST(CentredFrameOrigin, PutsTheFramesCentreOnTheAreasCentre) {
    for (const OriginCase& c : kOriginCases)
        EXPECT_EQ(CentredFrameOrigin(c.area, c.frame), c.origin) << c.name;
}

// Centred to the pixel: odd remainders may put the centre half a pixel off.
void ExpectCentredOn(const QRect& frame, const QRect& area) {
    EXPECT_LE(std::abs(frame.center().x() - area.center().x()), 1) << frame.x() << " " << area.x();
    EXPECT_LE(std::abs(frame.center().y() - area.center().y()), 1) << frame.y() << " " << area.y();
}

const GameFileValues kDefaults{
    {0, 1, 6, 5, 4}, {"Z", "X", "D", "S", "A"}, true, false, false, false, true};

using WindowPlacementTest = SettingsDialogFixture;

TEST_F(WindowPlacementTest, DialogOpensWithItsFrameCentredOnItsScreen) {
    WriteGameFiles(kDefaults);
    Open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    ExpectCentredOn(dialog->frameGeometry(), dialog->screen()->availableGeometry());
}

TEST_F(WindowPlacementTest, LoadFailureBoxOpensCentredOnTheScreenWideEnoughForItsCaption) {
    Open();  // no game files

    ASSERT_EQ(answerer.messages.size(), 1u);
    const DialogAnswerer::Message& box = answerer.messages[0];
    EXPECT_FALSE(box.ownerVisible);
    ExpectCentredOn(box.frame, dialog->screen()->availableGeometry());
    // openbox draws a title bar 20 pixels high with the window icon and three buttons, each a
    // square of that height, and pads the caption by about one more; in bold, the caption may be
    // wider than in the dialog's font. A box of 115 pixels showed "…" instead of "Error".
    constexpr int kTitleBarHeight = 20;
    QFont bold = QGuiApplication::font();
    bold.setBold(true);
    EXPECT_GE(box.frame.width(),
              QFontMetrics(bold).horizontalAdvance("Error") + 5 * kTitleBarHeight);
}

TEST_F(WindowPlacementTest, BoxOverTheShownDialogOpensCentredOnIt) {
    WriteGameFiles(kDefaults);
    Open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    QTest::keyClick(dialog->List(1009), Qt::Key_F1);  // no help file: a message box

    ASSERT_EQ(answerer.messages.size(), 1u);
    EXPECT_TRUE(answerer.messages[0].ownerVisible);
    ExpectCentredOn(answerer.messages[0].frame, dialog->frameGeometry());
}

}  // namespace
