#include "SettingsDialog.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>

#include "AboutDialog.h"
#include "FrameCentring.h"
#include "MessageBoxes.h"
#include "Messages.h"
#include "MinimisedIcon.h"
#include "ProgramIcon.h"
#include "Resources.h"
#include "SdlJoystickSource.h"
#include "TriggerDetectDialog.h"

namespace {

void SelectPosition(QComboBox* list, int position) {
    list->setCurrentIndex(position >= 0 && position < list->count() ? position : -1);
}

}  // namespace

SettingsDialog::SettingsDialog(QWidget* parent)
    : QDialog(parent),
      controls(BuildDialog(*this, *DialogResource(kSettingsDialogId))),
      icon(ProgramIcon()),
      systemMenu(new QMenu(this)),
      centring(new FrameCentring(*this, [this] { return screen()->availableGeometry(); })) {
    WireControls();
    // The controls have no menus of their own; let a right click or the Menu key on any of
    // them reach the dialog's menu.
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->setContextMenuPolicy(Qt::NoContextMenu);
}

QWidget* SettingsDialog::Control(int id) const {
    const auto found = controls.find(id);
    return found == controls.end() ? nullptr : found->second;
}

QComboBox* SettingsDialog::List(int id) const { return qobject_cast<QComboBox*>(Control(id)); }

QCheckBox* SettingsDialog::CheckBox(int id) const { return qobject_cast<QCheckBox*>(Control(id)); }

void SettingsDialog::WireControls() {
    connect(qobject_cast<QPushButton*>(Control(1021)), &QPushButton::clicked, this,
            &SettingsDialog::RestoreDefaults);
    for (const ListBinding& binding : kListBindings) {
        if (binding.detectButtonId == kNoDetectButton) continue;
        QComboBox* list = List(binding.listId);
        connect(qobject_cast<QPushButton*>(Control(binding.detectButtonId)), &QPushButton::clicked,
                this, [this, list] { DetectButton(list); });
    }
}

void SettingsDialog::setVisible(bool visible) {
    // The opening sequence runs once, before the window first appears, so that a failed load
    // is reported ahead of the dialog.
    if (visible && !opened) {
        opened = true;
        OnOpen();
    }
    QDialog::setVisible(visible);
}

void SettingsDialog::OnOpen() {
    SwitchValuesToCheckBoxes();
    AppendAboutEntry();
    setWindowIcon(icon);
    LoadIntoControls();
}

void SettingsDialog::FillLists() {
    for (const ListBinding& binding : kListBindings) {
        QComboBox* list = List(binding.listId);
        for (int position = 0; position < ListEntryCount(binding.kind); ++position)
            list->addItem(QString::fromStdString(ListEntryText(binding.kind, position)));
        list->setCurrentIndex(0);
    }
}

int SettingsDialog::LoadIntoControls() {
    FillLists();
    GameSettings settings;
    if (!settings.Load()) {
        ShowErrorMessage(this, QString::fromUtf8(kLoadFailedMessage));
        return 0;
    }
    switchValues = LoadedSwitchValues(settings);
    for (const ListBinding& binding : kListBindings)
        SelectPosition(List(binding.listId), LoadedPosition(settings, binding));
    SwitchValuesToCheckBoxes();
    return 1;
}

void SettingsDialog::RestoreDefaults() {
    for (const ListBinding& binding : kListBindings)
        SelectPosition(List(binding.listId), binding.defaultPosition);
    switchValues = DefaultSwitchValues();
    SwitchValuesToCheckBoxes();
}

void SettingsDialog::DetectButton(QComboBox* list) {
    // SDL starts here, at the first detection, so that start-up does not pay for it.
    JoystickSource& joystick = joystickSource ? *joystickSource : SdlJoystickSource::Shared();
    TriggerDetectDialog detect(joystick, this);
    if (detect.exec() == QDialog::Accepted) SelectPosition(list, detect.CapturedButton());
}

GameSettings SettingsDialog::SettingsFromControls() {
    CheckBoxesToSwitchValues();
    GameSettings settings;
    StoreSwitchValues(settings, switchValues);
    for (const ListBinding& binding : kListBindings)
        StorePosition(settings, binding, List(binding.listId)->currentIndex());
    return settings;
}

int SettingsDialog::SaveFromControls() { return SettingsFromControls().Save(); }

void SettingsDialog::accept() {
    // A failed save keeps the dialog open, so the user can retry or cancel knowingly.
    if (!SaveFromControls()) {
        ShowErrorMessage(this, QString::fromUtf8(kSaveFailedMessage));
        return;
    }
    QDialog::accept();
}

void SettingsDialog::SwitchValuesToCheckBoxes() {
    for (std::size_t i = 0; i < kSwitchBindings.size(); ++i)
        CheckBox(kSwitchBindings[i].checkBoxId)->setChecked(switchValues[i] == 1);
}

void SettingsDialog::CheckBoxesToSwitchValues() {
    for (std::size_t i = 0; i < kSwitchBindings.size(); ++i)
        switchValues[i] = CheckBox(kSwitchBindings[i].checkBoxId)->isChecked() ? 1 : 0;
}

bool SettingsDialog::HandleSysCommand(unsigned commandId) {
    if (!IsAboutCommand(commandId)) return false;
    AboutDialog about(this);
    about.exec();
    return true;
}

void SettingsDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) centring->Place();
}

void SettingsDialog::paintEvent(QPaintEvent* event) {
    if (!isMinimized()) {
        QDialog::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.eraseRect(rect());
    const int iconSize = style()->pixelMetric(QStyle::PM_LargeIconSize);
    const IconOrigin origin = MinimisedIconOrigin(width(), height(), iconSize, iconSize);
    painter.drawPixmap(origin.x, origin.y, icon.pixmap(iconSize, iconSize));
}

void SettingsDialog::AppendAboutEntry() {
    const QString text = QString::fromUtf8(StringResource(kAboutEntryStringId));
    if (text.isEmpty()) return;
    systemMenu->addSeparator();
    systemMenu->addAction(text)->setData(kAboutCommandId);
}

void SettingsDialog::ShowSystemMenu(const QPoint& globalPos) {
    if (const QAction* chosen = systemMenu->exec(globalPos))
        HandleSysCommand(chosen->data().toUInt());
}

void SettingsDialog::contextMenuEvent(QContextMenuEvent* event) {
    if (systemMenu->isEmpty()) {
        event->ignore();
        return;
    }
    ShowSystemMenu(event->globalPos());
}

void SettingsDialog::keyPressEvent(QKeyEvent* event) {
    // The Menu key reaches contextMenuEvent through the platform; Shift+F10 does not.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier &&
        !systemMenu->isEmpty()) {
        QWidget* anchor = focusWidget() ? focusWidget() : this;
        ShowSystemMenu(anchor->mapToGlobal(anchor->rect().center()));
        return;
    }
    QDialog::keyPressEvent(event);
}
