#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QtTest/QTest>

#include "DialogUnits.h"
#include "Resources.h"
#include "SettingsDialogFixture.h"

namespace {

using DialogLayoutTest = SettingsDialogFixture;

int IdOf(const SettingsDialog& dialog, const QWidget* widget) {
    for (const ControlTemplate& control : DialogResource(kSettingsDialogId)->controls)
        if (control.id != kNoId && dialog.Control(control.id) == widget) return control.id;
    return kNoId;
}

TEST_F(DialogLayoutTest, FocusStartsOnTheFirstJoystickListAndTabFollowsTheTemplateOrder) {
    WriteGameFiles({{0, 1, 6, 5, 4}, {"Z", "X", "D", "S", "A"}, true, false, false, false, true});
    Open();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));

    const std::vector<int> expected = {1009, 1015, 1010, 1016, 1011, 1017, 1012,  1013,
                                       1014, 1003, 1004, 1005, 1006, 1021, kOkId, kCancelId,
                                       1018, 1019, 1020, 1023, 1026, 1027, 1007,  1009};
    std::vector<int> visited = {IdOf(*dialog, QApplication::focusWidget())};
    while (visited.size() < expected.size()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.push_back(IdOf(*dialog, QApplication::focusWidget()));
    }
    EXPECT_EQ(visited, expected);
}

TEST_F(DialogLayoutTest, EveryBoundControlIsBuiltWithItsKind) {
    Open();
    for (const ListBinding& binding : kListBindings) {
        EXPECT_NE(dialog->List(binding.listId), nullptr) << binding.listId;
        if (binding.detectButtonId == kNoDetectButton) continue;
        auto* detect = qobject_cast<QPushButton*>(dialog->Control(binding.detectButtonId));
        ASSERT_NE(detect, nullptr) << binding.detectButtonId;
        EXPECT_EQ(detect->text(), QStringLiteral("検出"));
        // The detect button stands right of its own list.
        const QRect list = dialog->List(binding.listId)->geometry();
        EXPECT_LT(std::abs(detect->geometry().center().y() - list.center().y()), list.height());
        EXPECT_GT(detect->x(), list.right());
        EXPECT_LT(detect->x() - list.right(), 10);
    }
    for (const SwitchBinding& binding : kSwitchBindings)
        EXPECT_NE(dialog->CheckBox(binding.checkBoxId), nullptr) << binding.checkBoxId;
    EXPECT_TRUE(qobject_cast<QPushButton*>(dialog->Control(kOkId))->isDefault());
    EXPECT_EQ(dialog->Control(4711), nullptr);
}

TEST_F(DialogLayoutTest, ControlsSitWhereTheirDialogUnitsPutThem) {
    Open();
    const DialogBaseUnits base = BaseUnitsOf(dialog->font());
    for (const ControlTemplate& control : DialogResource(kSettingsDialogId)->controls) {
        if (control.id == kNoId) continue;
        SCOPED_TRACE(control.id);
        const QRect expected =
            DialogRectToPixels(QRect(control.x, control.y, control.width, control.height), base);
        const QRect actual = dialog->Control(control.id)->geometry();
        EXPECT_EQ(actual.topLeft(), expected.topLeft());
        EXPECT_EQ(actual.width(), expected.width());
        if (control.kind != ControlKind::DropDownList) {
            EXPECT_EQ(actual.height(), expected.height());
        }
    }
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Brennick 設定"));
}

TEST(TriggerDetectTemplate, BuildsACancelOnlyDialogWithItsPrompt) {
    QDialog dialog;
    const DialogControls controls = BuildDialog(dialog, *DialogResource(kTriggerDetectDialogId));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("トリガー検知"));
    ASSERT_EQ(controls.size(), 1u);
    auto* cancel = qobject_cast<QPushButton*>(controls.at(kCancelId));
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), QStringLiteral("ｷｬﾝｾﾙ"));
    EXPECT_EQ(dialog.focusWidget(), cancel);
    bool prompted = false;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        prompted |= label->text() == QStringLiteral("割り当てるボタンを押してください。");
    EXPECT_TRUE(prompted);

    dialog.show();
    cancel->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
}

}  // namespace
