#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QIcon>

#include "DialogBuilder.h"
#include "GameSettings.h"
#include "SettingsBindings.h"
#include "SystemCommands.h"

class FrameCentring;
class JoystickSource;
class QMenu;

// The one dialog of the program, built on template 102: it loads the bindings and switches
// when it opens and saves them on OK.
class SettingsDialog : public QDialog {
    Q_OBJECT

  public:
    explicit SettingsDialog(QWidget* parent = nullptr);

    // The control with this id, or null when the dialog has none.
    QWidget* Control(int id) const;
    QComboBox* List(int id) const;
    QCheckBox* CheckBox(int id) const;

    // Fills the ten lists, then shows what Load reads; on failure the lists stay on their first
    // entry and the boxes as they were. Returns 1 or 0.
    int LoadIntoControls();
    void RestoreDefaults();
    // Captures a joystick button into the given joystick list; Cancel leaves it as it was.
    void DetectButton(QComboBox* list);
    // Where DetectButton reads the joystick; SDL's first joystick unless a source is set.
    void SetJoystickSource(JoystickSource& source) { joystickSource = &source; }
    // The record the controls show; a list without a selection gives -1.
    GameSettings SettingsFromControls();
    int SaveFromControls();

    // Opens the about box for the about command and reports true; every other command is left
    // to the platform.
    bool HandleSysCommand(unsigned commandId);

    void setVisible(bool visible) override;
    void accept() override;

  protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void WireControls();
    void OnOpen();
    void AppendAboutEntry();
    void FillLists();
    void SwitchValuesToCheckBoxes();
    void CheckBoxesToSwitchValues();
    void ShowSystemMenu(const QPoint& globalPos);

    DialogControls controls;
    SwitchValues switchValues{};
    QIcon icon;
    bool opened = false;
    JoystickSource* joystickSource = nullptr;
    // The window manager owns the title-bar menu here, so the entry lives in a context menu.
    QMenu* systemMenu;
    // Centred on the screen it opens on.
    FrameCentring* centring;
};
