#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QImage>
#include <QtTest/QTest>
#include <cstdint>
#include <vector>

#include "ProgramIcon.h"
#include "SettingsDialogFixture.h"

namespace {

const GameFileValues kDefaults{
    {0, 1, 6, 5, 4}, {"Z", "X", "D", "S", "A"}, true, false, false, false, true};

class WindowChromeTest : public SettingsDialogFixture {
  protected:
    void SetUp() override {
        WriteGameFiles(kDefaults);
        Open();
    }

    void ExpectOneAboutBox() {
        ASSERT_EQ(answerer.aboutBoxes.size(), 1u);
        EXPECT_EQ(answerer.aboutBoxes[0].title, QStringLiteral("BrenConfigのﾊﾞｰｼﾞｮﾝ情報"));
        EXPECT_TRUE(
            answerer.aboutBoxes[0].texts.contains(QStringLiteral("BrenConfig Version 1.0")));
    }
};

TEST_F(WindowChromeTest, AboutBoxOpensForCommandsSixteenToThirtyOne) {
    for (unsigned id = 16; id <= 31; ++id) {
        answerer.aboutBoxes.clear();
        EXPECT_TRUE(dialog->HandleSysCommand(id)) << id;
        ExpectOneAboutBox();
    }
    EXPECT_TRUE(dialog->isEnabled());
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(WindowChromeTest, NoOtherCommandOpensTheAboutBox) {
    // Close, move, size and the rest of the platform's own commands lie at 0xF000 and above.
    const unsigned ids[] = {0,      15,     32,     0x110,  0xF000, 0xF010,
                            0xF012, 0xF020, 0xF060, 0xF100, 0xF1F0, 0xFFF0};
    for (unsigned id : ids) EXPECT_FALSE(dialog->HandleSysCommand(id)) << id;
    QCoreApplication::processEvents();
    EXPECT_TRUE(answerer.aboutBoxes.empty());
    EXPECT_TRUE(dialog->isVisible());
}

enum class MenuRequest { RightClick, MenuKey, ShiftF10 };

class ContextMenuTest : public WindowChromeTest,
                        public ::testing::WithParamInterface<MenuRequest> {};

TEST_P(ContextMenuTest, OffersTheAboutEntryAfterASeparatorAndItOpensTheAboutBox) {
    QWidget* control = dialog->Control(1013);
    switch (GetParam()) {
        case MenuRequest::RightClick: {
            QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5),
                                    control->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(control, &click);
            break;
        }
        case MenuRequest::MenuKey: {
            // What the platform turns the Menu key into.
            QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(0, 0),
                                  control->mapToGlobal(QPoint(0, 0)));
            QApplication::sendEvent(control, &key);
            break;
        }
        case MenuRequest::ShiftF10:
            QTest::keyClick(control, Qt::Key_F10, Qt::ShiftModifier);
            break;
    }

    ASSERT_EQ(answerer.menus.size(), 1u);
    EXPECT_EQ(answerer.menus[0], (QStringList{"-", "BrenConfig のﾊﾞｰｼﾞｮﾝ情報(&A)..."}));
    ExpectOneAboutBox();
    EXPECT_TRUE(dialog->isVisible());
}

const char* NameOf(MenuRequest value) {
    const char* const names[] = {"RightClick", "MenuKey", "ShiftF10"};
    return names[static_cast<int>(value)];
}

void PrintTo(MenuRequest value, std::ostream* os) { *os << NameOf(value); }

std::string NameOfMenuRequest(const ::testing::TestParamInfo<MenuRequest>& info) {
    return NameOf(info.param);
}

INSTANTIATE_TEST_SUITE_P(Requests, ContextMenuTest,
                         ::testing::Values(MenuRequest::RightClick, MenuRequest::MenuKey,
                                           MenuRequest::ShiftF10),
                         NameOfMenuRequest);

TEST_F(WindowChromeTest, HelpKeyReportsTheMissingHelpFileByName) {
    QTest::keyClick(dialog->List(1009), Qt::Key_F1);

    ASSERT_EQ(answerer.messages.size(), 1u);
    const QString expectedFile = QCoreApplication::applicationFilePath() + ".HLP";
    EXPECT_TRUE(answerer.messages[0].text.contains(expectedFile))
        << answerer.messages[0].text.toStdString();
    EXPECT_TRUE(answerer.messages[0].text.contains(QStringLiteral("見つかりません")));
    EXPECT_TRUE(dialog->isVisible());
}

bool HasRed(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == QColor(Qt::red)) return true;
    return false;
}

TEST_F(WindowChromeTest, WindowIconHasALargeAndASmallImageWithTheRedWord) {
    const QIcon icon = dialog->windowIcon();
    EXPECT_TRUE(icon.availableSizes().contains(QSize(32, 32)));
    EXPECT_TRUE(icon.availableSizes().contains(QSize(16, 16)));
    EXPECT_TRUE(HasRed(icon.pixmap(32, 32).toImage()));
    EXPECT_TRUE(HasRed(icon.pixmap(16, 16).toImage()));
}

std::uint16_t Word(const QByteArray& bytes, int at) {
    return static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint8_t>(bytes[at + 1]) << 8;
}

TEST(IconFile, HoldsA32AndA16PixelImageInSixteenColours) {
    QFile file(QStringLiteral(BREN_ICON_FILE));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray ico = file.readAll();
    ASSERT_GE(ico.size(), 6 + 2 * 16);
    EXPECT_EQ(Word(ico, 2), 1);  // an icon, not a cursor
    ASSERT_EQ(Word(ico, 4), 2);
    const int sizes[] = {32, 16};
    for (int i = 0; i < 2; ++i) {
        const int entry = 6 + 16 * i;
        EXPECT_EQ(static_cast<std::uint8_t>(ico[entry]), sizes[i]);
        EXPECT_EQ(static_cast<std::uint8_t>(ico[entry + 1]), sizes[i]);
        EXPECT_EQ(static_cast<std::uint8_t>(ico[entry + 2]), 16);  // colours
        EXPECT_EQ(Word(ico, entry + 6), 4);                        // bits per pixel
    }
}

// The 16x16 image of the icon file, top row first, as red or not.
std::vector<std::vector<bool>> SmallImageOfIconFile(const QByteArray& ico) {
    const std::uint32_t offset = Word(ico, 6 + 16 + 12) | Word(ico, 6 + 16 + 14) << 16;
    const int pixels =
        static_cast<int>(offset) + 40 + 16 * 4;  // after the bitmap header and the palette
    const int rowBytes = 8;                      // 16 pixels of 4 bits, already a multiple of 4
    std::vector<std::vector<bool>> red(16, std::vector<bool>(16));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const auto byte = static_cast<std::uint8_t>(ico[pixels + (15 - y) * rowBytes + x / 2]);
            red[y][x] = (x % 2 ? byte & 0xF : byte >> 4) == 9;  // red in the 16-colour palette
        }
    return red;
}

// 設 and 定 side by side, each whole and as wide as its half of the tile allows: red from the
// first column to the last with a white one between the two. A font rasterised at 16 pixels cut
// the left side of 設 off instead.
TEST(IconFile, SmallImageShowsBothGlyphsWholeAndMatchesTheWindowIcon) {
    QFile file(QStringLiteral(BREN_ICON_FILE));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto red = SmallImageOfIconFile(file.readAll());
    std::vector<bool> redColumn(16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) redColumn[x] = redColumn[x] || red[y][x];
    EXPECT_TRUE(redColumn[0]);
    EXPECT_FALSE(redColumn[8]);
    EXPECT_TRUE(redColumn[15]);

    const QImage shown = ProgramIcon().pixmap(16, 16).toImage();
    ASSERT_EQ(shown.size(), QSize(16, 16));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            EXPECT_EQ(shown.pixelColor(x, y) == QColor(Qt::red), red[y][x]) << x << "," << y;
}

}  // namespace
