/*
 * Runs the settings dialog, whose widgets come from the settings template and are reached by
 * control id through a map built with them. On its first show it fills the drop-down lists, loads
 * a GameSettings record into the lists and check boxes, adds an About entry and sets the icon. OK
 * rebuilds a record from the controls and saves it, and the restore button applies the defaults
 * from the binding tables. The switchValues array sits between the record and the check boxes, so
 * every move between them passes through it. The About entry goes into the Windows system menu, or
 * elsewhere into a context menu that the dialog opens itself.
 */
#include "SettingsDialog.h"

#include <QPainter>
#include <QPushButton>
#include <QStyle>

#include "AboutDialog.h"
#include "MessageBoxes.h"
#include "MinimisedIcon.h"
#include "resources/Resources.h"

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#endif

namespace {

// These follow A to Z, so a key list has 30 entries: positions 0 to 25 are the letters and 26 to
// 29 are these names.
const char* const kKeyNames[] = {"TAB", "SHIFT", "CONTROL", "SPACE"};
// The low four bits of a WM_SYSCOMMAND value are the system's own, so they are cleared before the
// id is compared.
constexpr unsigned kSysCommandMask = 0xFFF0;

void SelectPosition(QComboBox* list, int position) {
    // A position outside the list, negative or past the end, clears the selection to -1 instead of
    // keeping the previous one; a stored key 40 in a 30-entry list shows no entry.
    list->setCurrentIndex(position >= 0 && position < list->count() ? position : -1);
}

}  // namespace

SettingsDialog::SettingsDialog(QWidget* parent)
    : QDialog(parent),
      controls(BuildDialog(*this, *DialogResource(kSettingsDialogId))),
      icon(IconResource())
#ifndef Q_OS_WIN
      ,
      systemMenu(new QMenu(this))
#endif
{
    WireControls();
#ifndef Q_OS_WIN
    // The controls have no menus of their own; let a right click or the Menu key on any of
    // them reach the dialog's menu.
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->setContextMenuPolicy(Qt::NoContextMenu);
#endif
}

// Ids missing from the template give null, and List and CheckBox also give null when the widget is
// of another kind.
QWidget* SettingsDialog::Control(int id) const {
    const auto found = controls.find(id);
    return found == controls.end() ? nullptr : found->second;
}

QComboBox* SettingsDialog::List(int id) const { return qobject_cast<QComboBox*>(Control(id)); }

QCheckBox* SettingsDialog::CheckBox(int id) const { return qobject_cast<QCheckBox*>(Control(id)); }

// Control 1021 is the template's restore-defaults push button.
void SettingsDialog::WireControls() {
    connect(qobject_cast<QPushButton*>(Control(1021)), &QPushButton::clicked, this,
            &SettingsDialog::RestoreDefaults);
}

void SettingsDialog::setVisible(bool visible) {
    // The opening sequence runs once, before the window first appears, so that a failed load
    // is reported ahead of the dialog.
    if (visible && !opened) {
        opened = true;
        OnOpen();
    }
    // Later shows skip the opening sequence, so hiding and showing again reloads nothing.
    QDialog::setVisible(visible);
}

void SettingsDialog::OnOpen() {
    // The boxes are pushed from switchValues first, so they show those values even if the load
    // below fails and returns before its own push.
    SwitchValuesToCheckBoxes();
    AppendAboutEntry();
    setWindowIcon(icon);
    LoadIntoControls();
}

// A joystick list gets the 32 entries "0" to "31" and a key list gets 30 entries; each list starts
// on its first entry.
void SettingsDialog::FillLists() {
    for (const ListBinding& binding : kListBindings) {
        QComboBox* list = List(binding.listId);
        if (binding.kind == ListKind::Joystick) {
            for (int button = 0; button < kJoystickButtonCount; ++button)
                list->addItem(QString::number(button));
        } else {
            for (char letter = 'A'; letter <= 'Z'; ++letter) list->addItem(QString(QChar(letter)));
            for (const char* name : kKeyNames) list->addItem(QString::fromLatin1(name));
        }
        list->setCurrentIndex(0);
    }
}

int SettingsDialog::LoadIntoControls() {
    FillLists();
    GameSettings settings;
    // After a failed load, the lists stay filled at their first entries and the record is not
    // applied.
    if (!settings.Load()) {
        ShowErrorMessage(this, QStringLiteral("取り込み失敗"));
        return 0;
    }
    for (std::size_t i = 0; i < kSwitchBindings.size(); ++i)
        switchValues[i] = (settings.*kSwitchBindings[i].get)();
    for (const ListBinding& binding : kListBindings) {
        // The stored value is itself the list position, so a joystick button 6 selects the entry
        // "6".
        SelectPosition(List(binding.listId), binding.kind == ListKind::Joystick
                                                 ? settings.GetJoyButton(binding.action)
                                                 : settings.GetKey(binding.action));
    }
    SwitchValuesToCheckBoxes();
    return 1;
}

void SettingsDialog::RestoreDefaults() {
    // The defaults go through the same range check as loaded values; the SHOT key default 25
    // selects "Z".
    for (const ListBinding& binding : kListBindings)
        SelectPosition(List(binding.listId), binding.defaultPosition);
    for (std::size_t i = 0; i < kSwitchBindings.size(); ++i)
        switchValues[i] = kSwitchBindings[i].defaultValue;
    SwitchValuesToCheckBoxes();
}

GameSettings SettingsDialog::SettingsFromControls() {
    // The boxes are read into switchValues first, so any edits the user made reach the record.
    CheckBoxesToSwitchValues();
    GameSettings settings;
    for (std::size_t i = 0; i < kSwitchBindings.size(); ++i)
        (settings.*kSwitchBindings[i].set)(switchValues[i]);
    for (const ListBinding& binding : kListBindings) {
        // A list with no selection yields -1, and that is stored as given.
        const int position = List(binding.listId)->currentIndex();
        if (binding.kind == ListKind::Joystick)
            settings.SetJoyButton(binding.action, position);
        else
            settings.SetKey(binding.action, position);
    }
    return settings;
}

// The result of Save is returned as an int, and accept treats 0 as failure.
int SettingsDialog::SaveFromControls() { return SettingsFromControls().Save(); }

void SettingsDialog::accept() {
    // A failed save keeps the dialog open, so the user can retry or cancel knowingly.
    if (!SaveFromControls()) {
        ShowErrorMessage(this, QStringLiteral("保存失敗"));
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
    // Any other command returns false, so the caller passes it on to the default handling.
    if ((commandId & kSysCommandMask) != kAboutCommandId) return false;
    AboutDialog about(this);
    about.exec();
    return true;
}

void SettingsDialog::paintEvent(QPaintEvent* event) {
    if (!isMinimized()) {
        QDialog::paintEvent(event);
        return;
    }
    // A minimised window paints only the icon, centred on an erased background, at the style's
    // large icon size.
    QPainter painter(this);
    painter.eraseRect(rect());
    const int iconSize = style()->pixelMetric(QStyle::PM_LargeIconSize);
    painter.drawPixmap(MinimisedIconOrigin(rect().size(), QSize(iconSize, iconSize)),
                       icon.pixmap(iconSize, iconSize));
}

#ifdef Q_OS_WIN

void SettingsDialog::AppendAboutEntry() {
    const QString text = StringResource(kAboutEntryStringId);
    HMENU menu = GetSystemMenu(reinterpret_cast<HWND>(winId()), FALSE);
    // Without a system menu or entry text, nothing is added, not even the separator.
    if (!menu || text.isEmpty()) return;
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING, kAboutCommandId, reinterpret_cast<const wchar_t*>(text.utf16()));
}

bool SettingsDialog::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
    const MSG* msg = static_cast<const MSG*>(message);
    // Setting the result to 0 and returning true keeps Qt's default handling away from the About
    // command; every other message goes on to QDialog.
    if (msg->message == WM_SYSCOMMAND && HandleSysCommand(static_cast<unsigned>(msg->wParam))) {
        *result = 0;
        return true;
    }
    return QDialog::nativeEvent(eventType, message, result);
}

#else

void SettingsDialog::AppendAboutEntry() {
    const QString text = StringResource(kAboutEntryStringId);
    // With empty text the menu stays empty, and then contextMenuEvent and Shift+F10 do not open
    // it.
    if (text.isEmpty()) return;
    systemMenu->addSeparator();
    systemMenu->addAction(text)->setData(kAboutCommandId);
}

void SettingsDialog::ShowSystemMenu(const QPoint& globalPos) {
    // exec blocks until the user picks an entry, and returns null if the menu is dismissed, so
    // nothing happens then.
    if (const QAction* chosen = systemMenu->exec(globalPos))
        HandleSysCommand(chosen->data().toUInt());
}

void SettingsDialog::contextMenuEvent(QContextMenuEvent* event) {
    if (systemMenu->isEmpty()) {
        // An ignored event goes on to the parent widget.
        event->ignore();
        return;
    }
    ShowSystemMenu(event->globalPos());
}

void SettingsDialog::keyPressEvent(QKeyEvent* event) {
    // The Menu key reaches contextMenuEvent through the platform; Shift+F10 does not.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier &&
        !systemMenu->isEmpty()) {
        // The menu opens at the centre of the focused control, or of the dialog when no control
        // has the focus.
        QWidget* anchor = focusWidget() ? focusWidget() : this;
        ShowSystemMenu(anchor->mapToGlobal(anchor->rect().center()));
        return;
    }
    QDialog::keyPressEvent(event);
}

#endif
