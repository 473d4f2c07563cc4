#pragma once

#include "DialogTemplate.h"

constexpr int kAboutDialogId = 100;
constexpr int kAboutEntryStringId = 101;
constexpr int kSettingsDialogId = 102;
constexpr int kIconId = 128;
constexpr int kTriggerDetectDialogId = 129;

// Standard dialog button ids: both shells wire them to accept and reject.
constexpr int kOkId = 1;
constexpr int kCancelId = 2;

// The dialog template with the given resource id, or null when there is none.
const DialogTemplate* DialogResource(int id);

// The string with the given resource id in UTF-8, or null when there is none.
const char* StringResource(int id);
