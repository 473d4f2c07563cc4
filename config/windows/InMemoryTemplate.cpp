#include "InMemoryTemplate.h"

#include <algorithm>
#include <string>

#include "Resources.h"
#include "WideText.h"

namespace {

// The predefined window classes, by the atoms that a template may name them with.
constexpr WORD kButtonClass = 0x0080;
constexpr WORD kStaticClass = 0x0082;
constexpr WORD kComboBoxClass = 0x0085;
constexpr WORD kOrdinalMark = 0xFFFF;

constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;

struct ControlClass {
    WORD atom;
    DWORD style;
};

ControlClass ClassOf(ControlKind kind) {
    switch (kind) {
        case ControlKind::GroupBox:
            return {kButtonClass, BS_GROUPBOX};
        case ControlKind::Text:
            return {kStaticClass, SS_LEFT | WS_GROUP};
        case ControlKind::DropDownList:
            return {kComboBoxClass, CBS_DROPDOWNLIST | WS_VSCROLL};
        case ControlKind::PushButton:
            return {kButtonClass, BS_PUSHBUTTON};
        case ControlKind::DefaultPushButton:
            return {kButtonClass, BS_DEFPUSHBUTTON};
        case ControlKind::CheckBox:
            return {kButtonClass, BS_AUTOCHECKBOX};
        case ControlKind::BlackRule:
            return {kStaticClass, SS_BLACKRECT};
        case ControlKind::Icon:
            return {kStaticClass, SS_ICON};
    }
    return {kStaticClass, SS_LEFT};
}

void AppendDword(std::vector<WORD>& words, DWORD value) {
    words.push_back(LOWORD(value));
    words.push_back(HIWORD(value));
}

void AppendRect(std::vector<WORD>& words, int x, int y, int width, int height) {
    for (int value : {x, y, width, height}) words.push_back(static_cast<WORD>(value));
}

bool TakesFocus(const DialogTemplate& dialog, int id) {
    return std::find(dialog.tabOrder.begin(), dialog.tabOrder.end(), id) != dialog.tabOrder.end();
}

}  // namespace

InMemoryTemplate::InMemoryTemplate(const DialogTemplate& dialog) {
    AppendDword(words, kDialogStyle);
    AppendDword(words, 0);
    words.push_back(static_cast<WORD>(dialog.controls.size()));
    AppendRect(words, 0, 0, dialog.width, dialog.height);
    words.push_back(0);  // no menu
    words.push_back(0);  // the standard dialog class
    AppendText(dialog.caption);
    words.push_back(static_cast<WORD>(dialog.fontPointSize));
    AppendText(dialog.fontFace);

    for (const ControlTemplate& control : dialog.controls) {
        if (!TakesFocus(dialog, control.id)) AppendControl(control, false);
    }
    for (int id : dialog.tabOrder) {
        for (const ControlTemplate& control : dialog.controls) {
            if (control.id == id) AppendControl(control, true);
        }
    }
}

void InMemoryTemplate::AppendText(const char* utf8) {
    const std::wstring text = Widen(utf8);
    words.insert(words.end(), text.begin(), text.end());
    words.push_back(0);
}

void InMemoryTemplate::AlignToDword() {
    if (words.size() % 2 != 0) words.push_back(0);
}

void InMemoryTemplate::AppendControl(const ControlTemplate& control, bool takesFocus) {
    const ControlClass controlClass = ClassOf(control.kind);
    // Each control its own group, so the arrow keys never move the focus behind the tab order.
    const DWORD focusStyle = takesFocus ? WS_TABSTOP | WS_GROUP : 0;
    AlignToDword();
    AppendDword(words, WS_CHILD | WS_VISIBLE | controlClass.style | focusStyle);
    AppendDword(words, 0);
    AppendRect(words, control.x, control.y, control.width, control.height);
    words.push_back(static_cast<WORD>(control.id));
    words.push_back(kOrdinalMark);
    words.push_back(controlClass.atom);
    if (control.kind == ControlKind::Icon) {
        words.push_back(kOrdinalMark);
        words.push_back(static_cast<WORD>(kIconId));
    } else {
        AppendText(control.caption);
    }
    words.push_back(0);  // no creation data
}
