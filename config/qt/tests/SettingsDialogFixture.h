#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <memory>
#include <utility>

#include "DialogAnswerer.h"
#include "GameFiles.h"
#include "Resources.h"
#include "ScratchDir.h"
#include "SettingsDialog.h"

// A settings dialog opened in a scratch game folder, with its boxes and menus answered.
class SettingsDialogFixture : public ::testing::Test {
  protected:
    void WriteGameFiles(const GameFileValues& values) {
        WriteBytes("Bren.cfg", BrenCfg(values));
        WriteBytes("City.cfg", CityCfg());
    }

    void Open() {
        dialog = std::make_unique<SettingsDialog>();
        dialog->show();
    }

    QString Shown(int listId) const { return dialog->List(listId)->currentText(); }
    bool Checked(int checkBoxId) const { return dialog->CheckBox(checkBoxId)->isChecked(); }

    // The joystick and the key list of the column under the caption, found by where they stand.
    std::pair<QComboBox*, QComboBox*> ColumnUnder(const QString& caption) const;

    ScratchDir scratch;
    DialogAnswerer answerer;
    std::unique_ptr<SettingsDialog> dialog;
};
