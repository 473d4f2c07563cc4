#pragma once

#include <vector>

// A dialog described the way a resource script describes it: controls with their id, kind,
// caption and rectangle in dialog units, which each shell turns into its own windows.
constexpr int kNoId = -1;

enum class ControlKind {
    GroupBox,
    Text,
    DropDownList,
    PushButton,
    DefaultPushButton,
    CheckBox,
    BlackRule,
    Icon,  // its caption is unused; it shows icon resource kIconId at the large icon size
};

struct ControlTemplate {
    int id;
    ControlKind kind;
    const char* caption;  // UTF-8
    int x, y, width, height;
};

struct DialogTemplate {
    int id;
    const char* caption;  // UTF-8
    int width, height;    // of the client area
    const char* fontFace;
    int fontPointSize;
    std::vector<ControlTemplate> controls;
    std::vector<int> tabOrder;  // ids of the controls that take the focus; the first gets it
};
