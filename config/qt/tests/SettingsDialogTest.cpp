#include <QPushButton>
#include <QtTest/QTest>
#include <chrono>
#include <filesystem>

#include "SettingsDialogFixture.h"

namespace {

namespace fs = std::filesystem;

const GameFileValues kEveryValueSet{
    {3, 7, 31, 5, 4}, {"Q", "TAB", "SPACE", "S", "A"}, true, false, true, false, false};

constexpr int kJoystickLists[] = {1009, 1010, 1011, 1020, 1018};
constexpr int kKeyLists[] = {1012, 1013, 1014, 1027, 1026};
constexpr int kCheckBoxes[] = {1003, 1004, 1005, 1006, 1007};

using SettingsDialogTest = SettingsDialogFixture;

void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

// The fifteen values a save left in the files, per action in record order, switches in record
// order (fullScreen first).
struct SavedRecord {
    int joyButtons[kActionCount];
    int keys[kActionCount];
    int switches[5];
};

void ExpectSaved(const SavedRecord& expected) {
    const GameSettings saved = LoadedSettings();
    for (int action = 0; action < kActionCount; ++action) {
        EXPECT_EQ(saved.GetJoyButton(Action(action)), expected.joyButtons[action]) << action;
        EXPECT_EQ(saved.GetKey(Action(action)), expected.keys[action]) << action;
    }
    const int switches[] = {saved.GetFullScreen(), saved.GetStencilDepth16bit(),
                            saved.GetForce16bit(), saved.GetGdiText(), saved.GetBulletCase()};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(switches[i], expected.switches[i]) << i;
}

struct ColumnCase {
    const char* caption;
    const char* joystick;
    const char* key;
};

class ColumnsTest : public SettingsDialogFixture {
  protected:
    // Each column, found by its caption, shows this joystick button and key.
    void ExpectColumns(const ColumnCase (&columns)[kActionCount]) {
        for (const ColumnCase& column : columns) {
            SCOPED_TRACE(column.caption);
            const auto [joystick, key] = ColumnUnder(QString::fromUtf8(column.caption));
            ASSERT_TRUE(joystick && key);
            EXPECT_EQ(joystick->currentText(), QString::fromUtf8(column.joystick));
            EXPECT_EQ(key->currentText(), QString::fromUtf8(column.key));
        }
    }
};

TEST_F(ColumnsTest, LoadShowsEachBindingUnderItsColumnWithTheTurningColumnsCrossed) {
    WriteGameFiles(kEveryValueSet);
    Open();

    EXPECT_TRUE(answerer.messages.empty());
    // The file says TURN_LEFT 5/S and TURN_RIGHT 4/A.
    const ColumnCase columns[] = {{"攻撃", "3", "Q"},
                                  {"ジャンプ", "7", "TAB"},
                                  {"カメラ位置制御", "31", "SPACE"},
                                  {"左旋回", "4", "A"},
                                  {"右旋回", "5", "S"}};
    ExpectColumns(columns);
    EXPECT_TRUE(Checked(1003));
    EXPECT_FALSE(Checked(1004));
    EXPECT_TRUE(Checked(1005));
    EXPECT_FALSE(Checked(1006));
    EXPECT_FALSE(Checked(1007));
}

TEST_F(SettingsDialogTest, ListsHoldTheButtonNumbersAndTheThirtyKeyNamesInOrder) {
    WriteGameFiles(kEveryValueSet);
    Open();

    for (int id : kJoystickLists) {
        QComboBox* list = dialog->List(id);
        ASSERT_EQ(list->count(), 32) << id;
        for (int n = 0; n < 32; ++n) EXPECT_EQ(list->itemText(n), QString::number(n)) << id;
    }
    const QStringList keyNames =
        QStringList{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"}
        << "TAB"
        << "SHIFT"
        << "CONTROL"
        << "SPACE";
    for (int id : kKeyLists) {
        QComboBox* list = dialog->List(id);
        ASSERT_EQ(list->count(), 30) << id;
        for (int n = 0; n < 30; ++n) EXPECT_EQ(list->itemText(n), keyNames[n]) << id;
    }
}

TEST_F(SettingsDialogTest, ValueOutsideItsListShowsNoSelectionAndOkPassesMinusOne) {
    GameFileValues values = kEveryValueSet;
    values.joyButtons[SHOT] = 40;
    WriteGameFiles(values);
    Open();

    EXPECT_EQ(dialog->List(1009)->currentIndex(), -1);
    EXPECT_EQ(Shown(1009), QString());
    const GameSettings shown = dialog->SettingsFromControls();
    EXPECT_EQ(shown.GetJoyButton(SHOT), -1);
    EXPECT_EQ(shown.GetKey(SHOT), 16);  // Q

    Click(dialog->Control(kOkId));
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    const GameSettings saved = LoadedSettings();
    EXPECT_EQ(saved.GetKey(SHOT), 16);
    EXPECT_EQ(saved.GetJoyButton(JUMP), 7);
}

TEST_F(ColumnsTest, RestoreDefaultsShowsTheBuiltInSettingsAndOkSavesThem) {
    WriteGameFiles(kEveryValueSet);
    Open();
    Click(dialog->Control(1021));

    const ColumnCase columns[] = {{"攻撃", "0", "Z"},
                                  {"ジャンプ", "1", "X"},
                                  {"カメラ位置制御", "6", "D"},
                                  {"左旋回", "4", "A"},
                                  {"右旋回", "5", "S"}};
    ExpectColumns(columns);
    const bool expectedBoxes[] = {true, false, false, false, true};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Checked(kCheckBoxes[i]), expectedBoxes[i]) << i;

    Click(dialog->Control(kOkId));
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    ExpectSaved({{0, 1, 6, 5, 4}, {25, 23, 3, 18, 0}, {1, 0, 0, 0, 1}});
    EXPECT_TRUE(answerer.messages.empty());
}

class ConfirmTest : public SettingsDialogFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(ConfirmTest, OkSavesExactlyWhatIsShown) {
    const bool byEnterKey = GetParam();
    WriteGameFiles(kEveryValueSet);
    Open();

    // Edits as the user makes them: keys from the end of a list, a ticked and a cleared box.
    QComboBox* jumpKey = dialog->List(1013);
    QTest::keyClick(jumpKey, Qt::Key_End);
    QTest::keyClick(jumpKey, Qt::Key_Up);
    QTest::keyClick(jumpKey, Qt::Key_Up);  // SHIFT
    QComboBox* turnRightKey = dialog->List(1027);
    QTest::keyClick(turnRightKey, Qt::Key_End);  // SPACE
    QComboBox* cameraButton = dialog->List(1011);
    QTest::keyClick(cameraButton, Qt::Key_Home);  // 0
    Click(dialog->CheckBox(1004));
    Click(dialog->CheckBox(1003));
    ASSERT_EQ(Shown(1013), "SHIFT");
    ASSERT_EQ(Shown(1027), "SPACE");

    if (byEnterKey)
        QTest::keyClick(cameraButton, Qt::Key_Return);
    else
        Click(dialog->Control(kOkId));

    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(dialog->isVisible());
    ExpectSaved({{3, 7, 0, 5, 4}, {16, 27, 29, 18, 29}, {0, 1, 1, 0, 0}});
    EXPECT_TRUE(answerer.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Confirm, ConfirmTest, ::testing::Values(false, true),
                         [](const auto& info) {
                             return std::string(info.param ? "EnterKey" : "OkButton");
                         });

enum class Dismissal { CancelButton, EscapeKey, CloseBox };

class DismissTest : public SettingsDialogFixture,
                    public ::testing::WithParamInterface<Dismissal> {};

TEST_P(DismissTest, WritesNothing) {
    WriteGameFiles(kEveryValueSet);
    const auto past = fs::file_time_type::clock::now() - std::chrono::hours(24);
    fs::last_write_time("Bren.cfg", past);
    fs::last_write_time("City.cfg", past);
    const std::string bren = ReadBytes("Bren.cfg");
    const std::string city = ReadBytes("City.cfg");
    Open();
    Click(dialog->Control(1021));
    Click(dialog->CheckBox(1005));

    switch (GetParam()) {
        case Dismissal::CancelButton:
            Click(dialog->Control(kCancelId));
            break;
        case Dismissal::EscapeKey:
            QTest::keyClick(dialog->List(1009), Qt::Key_Escape);
            break;
        case Dismissal::CloseBox:
            dialog->close();
            break;
    }

    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(ReadBytes("Bren.cfg"), bren);
    EXPECT_EQ(ReadBytes("City.cfg"), city);
    EXPECT_EQ(fs::last_write_time("Bren.cfg"), past);
    EXPECT_EQ(fs::last_write_time("City.cfg"), past);
    EXPECT_FALSE(fs::exists("Bren.cfg.work"));
    EXPECT_FALSE(fs::exists("City.cfg.work"));
}

const char* NameOf(Dismissal value) {
    const char* const names[] = {"CancelButton", "EscapeKey", "CloseBox"};
    return names[static_cast<int>(value)];
}

void PrintTo(Dismissal value, std::ostream* os) { *os << NameOf(value); }

std::string NameOfDismissal(const ::testing::TestParamInfo<Dismissal>& info) {
    return NameOf(info.param);
}

INSTANTIATE_TEST_SUITE_P(Ways, DismissTest,
                         ::testing::Values(Dismissal::CancelButton, Dismissal::EscapeKey,
                                           Dismissal::CloseBox),
                         NameOfDismissal);

class LoadFailureTest : public SettingsDialogFixture,
                        public ::testing::WithParamInterface<const char*> {};

TEST_P(LoadFailureTest, IsReportedBeforeTheDialogShowsAndNothingOfTheFileIsShown) {
    WriteGameFiles(
        {{3, 7, 31, 5, 4}, {"Q", "TAB", "SPACE", "S", "B"}, true, true, true, true, true});
    fs::remove(GetParam());
    Open();

    ASSERT_EQ(answerer.messages.size(), 1u);
    EXPECT_EQ(answerer.messages[0].text, QStringLiteral("取り込み失敗"));
    EXPECT_EQ(answerer.messages[0].title, QStringLiteral("Error"));
    EXPECT_EQ(answerer.messages[0].buttonCount, 1);
    EXPECT_FALSE(answerer.messages[0].ownerVisible);
    EXPECT_TRUE(dialog->isVisible());
    for (int id : kJoystickLists) EXPECT_EQ(Shown(id), "0") << id;
    for (int id : kKeyLists) EXPECT_EQ(Shown(id), "A") << id;
    for (int id : kCheckBoxes) EXPECT_FALSE(Checked(id)) << id;
}

INSTANTIATE_TEST_SUITE_P(MissingFile, LoadFailureTest, ::testing::Values("Bren.cfg", "City.cfg"),
                         [](const auto& info) {
                             return std::string(info.param[0] == 'B' ? "Bren" : "City");
                         });

TEST_F(SettingsDialogTest, FailedSaveIsReportedAndTheDialogStaysOpenForARetry) {
    WriteGameFiles(kEveryValueSet);
    fs::remove("City.cfg");
    Open();
    ASSERT_EQ(answerer.messages.size(), 1u);  // the failed load
    Click(dialog->Control(1021));

    Click(dialog->Control(kOkId));
    ASSERT_EQ(answerer.messages.size(), 2u);
    EXPECT_EQ(answerer.messages[1].text, QStringLiteral("保存失敗"));
    EXPECT_EQ(answerer.messages[1].title, QStringLiteral("Error"));
    EXPECT_EQ(answerer.messages[1].buttonCount, 1);
    EXPECT_TRUE(answerer.messages[1].ownerVisible);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_NE(dialog->result(), QDialog::Accepted);

    WriteBytes("City.cfg", CityCfg());
    Click(dialog->Control(kOkId));
    EXPECT_EQ(answerer.messages.size(), 2u);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(dialog->isVisible());
    const GameSettings saved = LoadedSettings();
    EXPECT_EQ(saved.GetJoyButton(TURN_RIGHT), 4);
    EXPECT_EQ(saved.GetKey(TURN_LEFT), 18);
}

}  // namespace
