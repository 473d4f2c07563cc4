/*
 * Holds the program's dialogs and strings in compiled form: three templates laid out in dialog
 * units, with their controls, captions and tab orders. DialogResource and StringResource look them
 * up by resource id. Both return pointers to objects with static storage, so a caller may keep
 * them for the life of the program. An unknown id gives null.
 */
#include "Resources.h"

namespace {

// All three dialogs share one face and point size, so changing either one changes every dialog.
const char* const kDialogFont = "ＭＳ Ｐゴシック";
constexpr int kDialogFontPoints = 9;

// The About box holds the icon, the version text and an OK button, which is its only tab stop.
const DialogTemplate kAboutDialog{
    kAboutDialogId,
    "BrenConfigのﾊﾞｰｼﾞｮﾝ情報",
    235,
    55,
    kDialogFont,
    kDialogFontPoints,
    {
        {kNoId, ControlKind::Icon, "", 11, 17, 20, 20},
        {kNoId, ControlKind::Text, "BrenConfig Version 1.0", 40, 10, 119, 8},
        {kOkId, ControlKind::DefaultPushButton, "OK", 178, 7, 50, 14},
    },
    {kOkId},
};

// These ids must match the list and check-box ids in kListBindings and kSwitchBindings, because
// the dialog looks each control up by its id. The tab order does not follow the screen: the upper
// rows, four of the check boxes, then the buttons, then the lower joystick and key lists, with
// 1007 last.
const DialogTemplate kSettingsDialog{
    kSettingsDialogId,
    "Brennick 設定",
    343,
    271,
    kDialogFont,
    kDialogFontPoints,
    {
        {kNoId, ControlKind::GroupBox, "ボタン設定", 7, 7, 329, 143},
        {kNoId, ControlKind::Text, "攻撃", 84, 25, 15, 8},
        {kNoId, ControlKind::Text, "ジャンプ", 171, 25, 25, 8},
        {kNoId, ControlKind::Text, "カメラ位置制御", 254, 25, 45, 8},
        {kNoId, ControlKind::Text, "ジョイスティック", 13, 42, 46, 8},
        {1009, ControlKind::DropDownList, "", 68, 40, 48, 75},
        {1015, ControlKind::PushButton, "検出", 118, 39, 26, 14},
        {1010, ControlKind::DropDownList, "", 160, 40, 48, 73},
        {1016, ControlKind::PushButton, "検出", 210, 39, 26, 14},
        {1011, ControlKind::DropDownList, "", 252, 40, 48, 77},
        {1017, ControlKind::PushButton, "検出", 302, 39, 26, 14},
        {kNoId, ControlKind::Text, "キーボード", 27, 63, 32, 8},
        {1012, ControlKind::DropDownList, "", 68, 61, 48, 75},
        {1013, ControlKind::DropDownList, "", 160, 61, 48, 73},
        {1014, ControlKind::DropDownList, "", 252, 61, 48, 77},
        {kNoId, ControlKind::BlackRule, "", 13, 81, 317, 1},
        {kNoId, ControlKind::Text, "左旋回", 81, 92, 22, 8},
        {kNoId, ControlKind::Text, "右旋回", 173, 92, 22, 8},
        {kNoId, ControlKind::Text, "ジョイスティック", 15, 109, 46, 8},
        {1020, ControlKind::DropDownList, "", 68, 107, 48, 73},
        {1023, ControlKind::PushButton, "検出", 118, 106, 26, 14},
        {1018, ControlKind::DropDownList, "", 160, 107, 48, 75},
        {1019, ControlKind::PushButton, "検出", 210, 106, 26, 14},
        {kNoId, ControlKind::Text, "キーボード", 29, 130, 32, 8},
        {1027, ControlKind::DropDownList, "", 68, 128, 48, 73},
        {1026, ControlKind::DropDownList, "", 160, 128, 48, 75},
        {kNoId, ControlKind::GroupBox, "動かなかったり処理が重かったりするときに押すボタン", 7, 158,
         329, 88},
        {1003, ControlKind::CheckBox,
         "フルスクリーンで起動する　（フルスクリーンで起動しない時に、チェックを外してWindowモード"
         "を試す"
         "とか）",
         16, 171, 317, 10},
        {1004, ControlKind::CheckBox,
         "ステンシルバッファを16bitで作成　（チェックを入れると、画質を犠牲にして速くなるかも。）",
         16, 186, 270, 10},
        {1005, ControlKind::CheckBox,
         "画面モードを16bitで初期化する　（チェックを入れると、ＶＲＡＭが足りないマシンで有効かも。"
         "）",
         16, 201, 284, 10},
        {1006, ControlKind::CheckBox,
         "文字をＧＤＩで描画する　（GAME "
         "START直後に落ちたり、コメンタリーの文字がおかしいときに変更。）",
         16, 216, 303, 10},
        {1007, ControlKind::CheckBox,
         "空薬莢の表示を行う（弾を撃ったときに、処理がカタつく場合にチェックを外す）", 16, 231, 238,
         10},
        {1021, ControlKind::PushButton, "設定を初期状態に戻す", 7, 250, 77, 14},
        {kOkId, ControlKind::DefaultPushButton, "設定完了", 232, 250, 50, 14},
        {kCancelId, ControlKind::PushButton, "ｷｬﾝｾﾙ", 286, 250, 50, 14},
    },
    {1009, 1015, 1010,  1016,      1011, 1017, 1012, 1013, 1014, 1003, 1004, 1005,
     1006, 1021, kOkId, kCancelId, 1018, 1019, 1020, 1023, 1026, 1027, 1007},
};

// The detection dialog holds only the prompt and Cancel, and Cancel is its one tab stop.
const DialogTemplate kTriggerDetectDialog{
    kTriggerDetectDialogId,
    "トリガー検知",
    139,
    59,
    kDialogFont,
    kDialogFontPoints,
    {
        {kCancelId, ControlKind::PushButton, "ｷｬﾝｾﾙ", 82, 38, 50, 14},
        {kNoId, ControlKind::Text, "割り当てるボタンを押してください。", 19, 20, 99, 8},
    },
    {kCancelId},
};

}  // namespace

// The switch has no default, so any other id falls through to null.
const DialogTemplate* DialogResource(int id) {
    switch (id) {
        case kAboutDialogId:
            return &kAboutDialog;
        case kSettingsDialogId:
            return &kSettingsDialog;
        case kTriggerDetectDialogId:
            return &kTriggerDetectDialog;
    }
    return nullptr;
}

const char* StringResource(int id) {
    // Only the About entry's id is known; every other id gives null.
    if (id == kAboutEntryStringId) return "BrenConfig のﾊﾞｰｼﾞｮﾝ情報(&A)...";
    return nullptr;
}
