#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QScrollBar>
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

// The rows of the open popup that show whole.
int WholeRowsShown(const QComboBox& list) {
    const QRect viewport = list.view()->viewport()->rect();
    int rows = 0;
    for (int row = 0; row < list.count(); ++row)
        rows += viewport.contains(list.view()->visualRect(list.model()->index(row, 0)));
    return rows;
}

TEST_F(DialogLayoutTest, DropDownListsOpenBelowThemselvesToTheirTemplateHeightAndScroll) {
    Open();
    const DialogBaseUnits base = BaseUnitsOf(dialog->font());
    for (const ControlTemplate& control : DialogResource(kSettingsDialogId)->controls) {
        if (control.kind != ControlKind::DropDownList) continue;
        SCOPED_TRACE(control.id);
        QComboBox* list = dialog->List(control.id);
        list->showPopup();
        QWidget* popup = list->view()->window();
        ASSERT_TRUE(popup->isVisible());

        // The template's height covers the closed box and the dropped-down part below it.
        const QRect closed(list->mapToGlobal(QPoint(0, 0)), list->size());
        const int templateHeight = DialogUnitsToPixelsY(control.height, base);
        const int templateBottom = closed.top() + templateHeight - 1;
        const int rowHeight = list->view()->sizeHintForRow(0);
        EXPECT_EQ(rowHeight, base.y);
        const int rows = (templateHeight - closed.height()) / rowHeight;
        EXPECT_EQ(rows, 7);  // 73 to 77 dialog units in a 13-pixel font
        EXPECT_EQ(WholeRowsShown(*list), rows);
        EXPECT_LE(std::abs(popup->geometry().top() - closed.bottom()), 1);
        EXPECT_LE(popup->geometry().bottom(), templateBottom);

        // The rest is reached by scrolling.
        EXPECT_EQ(list->view()->verticalScrollBar()->maximum(), list->count() - rows);
        QTest::keyClick(list->view(), Qt::Key_End);
        const QRect viewport = list->view()->viewport()->rect();
        const QModelIndex last = list->model()->index(list->count() - 1, 0);
        EXPECT_TRUE(viewport.contains(list->view()->visualRect(last)));
        EXPECT_FALSE(viewport.intersects(list->view()->visualRect(list->model()->index(0, 0))));
        list->hidePopup();
    }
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
