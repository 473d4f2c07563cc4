// Each shared dialog table, built into a template and created by Windows: every control stands
// where its table says in dialog units, with its class, style and caption, the focus moves in
// the table's tab order, and the dialog has the table's caption, client size and font.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InMemoryTemplate.h"
#include "Resources.h"
#include "WideText.h"

namespace {

INT_PTR CALLBACK QuietDialogProc(HWND, UINT message, WPARAM, LPARAM) {
    return message == WM_INITDIALOG ? TRUE : FALSE;
}

std::wstring WindowText(HWND window) {
    wchar_t text[1024];
    const int length = GetWindowTextW(window, text, 1024);
    return std::wstring(text, static_cast<std::size_t>(length > 0 ? length : 0));
}

std::wstring ClassName(HWND window) {
    wchar_t name[256];
    const int length = GetClassNameW(window, name, 256);
    return std::wstring(name, static_cast<std::size_t>(length > 0 ? length : 0));
}

bool TakesFocus(const DialogTemplate& table, int id) {
    for (int focusable : table.tabOrder) {
        if (focusable == id) return true;
    }
    return false;
}

struct ExpectedClass {
    const wchar_t* name;
    DWORD typeMask;
    DWORD type;
};

ExpectedClass ClassOf(ControlKind kind) {
    switch (kind) {
        case ControlKind::GroupBox:
            return {L"Button", BS_TYPEMASK, BS_GROUPBOX};
        case ControlKind::Text:
            return {L"Static", SS_TYPEMASK, SS_LEFT};
        case ControlKind::DropDownList:
            return {L"ComboBox", 0x3, CBS_DROPDOWNLIST};
        case ControlKind::PushButton:
            return {L"Button", BS_TYPEMASK, BS_PUSHBUTTON};
        case ControlKind::DefaultPushButton:
            return {L"Button", BS_TYPEMASK, BS_DEFPUSHBUTTON};
        case ControlKind::CheckBox:
            return {L"Button", BS_TYPEMASK, BS_AUTOCHECKBOX};
        case ControlKind::BlackRule:
            return {L"Static", SS_TYPEMASK, SS_BLACKRECT};
        case ControlKind::Icon:
            return {L"Static", SS_TYPEMASK, SS_ICON};
    }
    return {L"", 0, 0};
}

class BuiltDialog : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        table = DialogResource(GetParam());
        ASSERT_NE(table, nullptr);
        const InMemoryTemplate dialogTemplate(*table);
        dialog = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), dialogTemplate.Get(),
                                            nullptr, QuietDialogProc, 0);
        ASSERT_NE(dialog, nullptr) << "error " << GetLastError();
    }

    void TearDown() override {
        if (dialog != nullptr) DestroyWindow(dialog);
    }

    // The rectangle in pixels, relative to the client area, of a rectangle in dialog units.
    // Windows converts the position and the size each on its own, rounding each.
    RECT Pixels(int x, int y, int width, int height) const {
        RECT origin{x, y, x, y};
        MapDialogRect(dialog, &origin);
        RECT size{0, 0, width, height};
        MapDialogRect(dialog, &size);
        return {origin.left, origin.top, origin.left + size.right, origin.top + size.bottom};
    }

    RECT ClientRectOf(HWND control) const {
        RECT rect;
        GetWindowRect(control, &rect);
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
        return rect;
    }

    // The controls in the order the template creates them: those that take no focus in the
    // table's order, then the others in the tab order.
    std::vector<const ControlTemplate*> CreationOrder() const {
        std::vector<const ControlTemplate*> order;
        for (const ControlTemplate& control : table->controls) {
            if (!TakesFocus(*table, control.id)) order.push_back(&control);
        }
        for (int id : table->tabOrder) {
            for (const ControlTemplate& control : table->controls) {
                if (control.id == id) order.push_back(&control);
            }
        }
        return order;
    }

    const DialogTemplate* table = nullptr;
    HWND dialog = nullptr;
};

TEST_P(BuiltDialog, HasTheTablesCaptionClientSizeAndFont) {
    EXPECT_EQ(WindowText(dialog), Widen(table->caption));
    RECT client;
    GetClientRect(dialog, &client);
    const RECT expected = Pixels(0, 0, table->width, table->height);
    EXPECT_EQ(client.right, expected.right);
    EXPECT_EQ(client.bottom, expected.bottom);

    LOGFONTW font{};
    ASSERT_NE(GetObjectW(reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0)),
                         sizeof font, &font),
              0);
    EXPECT_EQ(std::wstring(font.lfFaceName), Widen(table->fontFace));
    HDC screen = GetDC(nullptr);
    EXPECT_EQ(font.lfHeight, -MulDiv(table->fontPointSize, GetDeviceCaps(screen, LOGPIXELSY), 72));
    ReleaseDC(nullptr, screen);

    const auto style = static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_STYLE));
    for (DWORD flag : {DWORD{WS_CAPTION}, DWORD{WS_SYSMENU}, DWORD{DS_MODALFRAME}})
        EXPECT_EQ(style & flag, flag);
    EXPECT_EQ(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX), 0u);
}

TEST_P(BuiltDialog, EveryControlStandsWhereItsTableSays) {
    const std::vector<const ControlTemplate*> order = CreationOrder();
    HWND child = GetWindow(dialog, GW_CHILD);
    for (const ControlTemplate* control : order) {
        SCOPED_TRACE("control " + std::to_string(control->id) + " \"" + control->caption + "\"");
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(static_cast<short>(GetDlgCtrlID(child)), control->id);
        const ExpectedClass expected = ClassOf(control->kind);
        EXPECT_EQ(lstrcmpiW(ClassName(child).c_str(), expected.name), 0) << ClassName(child);
        const auto style = static_cast<DWORD>(GetWindowLongPtrW(child, GWL_STYLE));
        EXPECT_EQ(style & expected.typeMask, expected.type);
        EXPECT_EQ((style & WS_TABSTOP) != 0, TakesFocus(*table, control->id));
        if (control->kind != ControlKind::Icon && control->kind != ControlKind::DropDownList) {
            EXPECT_EQ(WindowText(child), Widen(control->caption));
        }

        const RECT wanted = Pixels(control->x, control->y, control->width, control->height);
        const RECT actual = ClientRectOf(child);
        EXPECT_EQ(actual.left, wanted.left);
        EXPECT_EQ(actual.top, wanted.top);
        // An icon control takes the size of its icon. The height of a drop-down list is that of
        // its dropped-down part, which Windows versions each measure their own way.
        if (control->kind != ControlKind::Icon) {
            EXPECT_EQ(actual.right, wanted.right);
        }
        if (control->kind != ControlKind::Icon && control->kind != ControlKind::DropDownList) {
            EXPECT_EQ(actual.bottom, wanted.bottom);
        }
        child = GetWindow(child, GW_HWNDNEXT);
    }
    EXPECT_EQ(child, nullptr) << "more controls than the table has";
}

TEST_P(BuiltDialog, TabMovesTheFocusInTheTablesOrder) {
    std::vector<int> visited;
    HWND control = GetNextDlgTabItem(dialog, nullptr, FALSE);
    for (std::size_t i = 0; i < table->tabOrder.size() && control != nullptr; ++i) {
        visited.push_back(static_cast<short>(GetDlgCtrlID(control)));
        control = GetNextDlgTabItem(dialog, control, FALSE);
    }
    EXPECT_EQ(visited, table->tabOrder);
    // Round again: after the last comes the first.
    EXPECT_EQ(static_cast<short>(GetDlgCtrlID(control)), table->tabOrder.front());
}

INSTANTIATE_TEST_SUITE_P(SharedTables, BuiltDialog,
                         ::testing::Values(kAboutDialogId, kSettingsDialogId,
                                           kTriggerDetectDialogId),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Template" + std::to_string(info.param);
                         });

}  // namespace
