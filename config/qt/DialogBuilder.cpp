#include "DialogBuilder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

#include "DialogUnits.h"
#include "ListPopupStyle.h"
#include "ProgramIcon.h"
#include "Resources.h"

namespace {

const char* const kSubstituteFont = "IPAPGothic";

QWidget* CreateControl(const ControlTemplate& control, QWidget* parent) {
    const QString caption = QString::fromUtf8(control.caption);
    switch (control.kind) {
        case ControlKind::GroupBox:
            return new QGroupBox(caption, parent);
        case ControlKind::Text: {
            auto* label = new QLabel(caption, parent);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            return label;
        }
        case ControlKind::DropDownList: {
            auto* list = new QComboBox(parent);
            list->setStyle(ListPopupStyle::Shared());
            return list;
        }
        case ControlKind::PushButton:
            return new QPushButton(caption, parent);
        case ControlKind::DefaultPushButton: {
            auto* button = new QPushButton(caption, parent);
            button->setDefault(true);
            return button;
        }
        case ControlKind::CheckBox:
            return new QCheckBox(caption, parent);
        case ControlKind::BlackRule: {
            auto* rule = new QFrame(parent);
            QPalette palette = rule->palette();
            palette.setColor(QPalette::Window, Qt::black);
            rule->setPalette(palette);
            rule->setAutoFillBackground(true);
            return rule;
        }
        case ControlKind::Icon: {
            auto* icon = new QLabel(parent);
            const int size = icon->style()->pixelMetric(QStyle::PM_LargeIconSize);
            icon->setPixmap(ProgramIcon().pixmap(size, size));
            return icon;
        }
    }
    return nullptr;
}

// Where the control goes. An icon keeps the size of its picture, and a drop-down list is as
// tall as its closed box; the rest of its template height is its dropped-down part, which shows
// as many whole rows as fit, one row being a line of the font.
QRect ControlGeometry(const ControlTemplate& control, QWidget* widget, DialogBaseUnits base) {
    const QRect rect =
        DialogRectToPixels(QRect(control.x, control.y, control.width, control.height), base);
    if (control.kind == ControlKind::Icon) return QRect(rect.topLeft(), widget->sizeHint());
    if (auto* list = qobject_cast<QComboBox*>(widget)) {
        const int closedHeight = list->sizeHint().height();
        list->setMaxVisibleItems(std::max(1, (rect.height() - closedHeight) / base.y));
        return QRect(rect.x(), rect.y(), rect.width(), closedHeight);
    }
    return rect;
}

void WireStandardButton(QDialog& dialog, int id, QWidget* widget) {
    auto* button = qobject_cast<QPushButton*>(widget);
    if (!button) return;
    if (id == kOkId) QObject::connect(button, &QPushButton::clicked, &dialog, &QDialog::accept);
    if (id == kCancelId) QObject::connect(button, &QPushButton::clicked, &dialog, &QDialog::reject);
}

}  // namespace

QFont DialogFont(const DialogTemplate& dialogTemplate) {
    const QString face = QString::fromUtf8(dialogTemplate.fontFace);
    QFont::insertSubstitution(face, QString::fromLatin1(kSubstituteFont));
    QFont font(face);
    font.setPointSize(dialogTemplate.fontPointSize);
    return font;
}

DialogControls BuildDialog(QDialog& dialog, const DialogTemplate& dialogTemplate) {
    dialog.setWindowTitle(QString::fromUtf8(dialogTemplate.caption));
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    dialog.setFont(DialogFont(dialogTemplate));
    const DialogBaseUnits base = BaseUnitsOf(dialog.font());
    dialog.setFixedSize(DialogUnitsToPixelsX(dialogTemplate.width, base),
                        DialogUnitsToPixelsY(dialogTemplate.height, base));

    DialogControls controls;
    for (const ControlTemplate& control : dialogTemplate.controls) {
        QWidget* widget = CreateControl(control, &dialog);
        widget->setGeometry(ControlGeometry(control, widget, base));
        if (control.id == kNoId) continue;
        controls[control.id] = widget;
        WireStandardButton(dialog, control.id, widget);
    }

    QWidget* previous = nullptr;
    for (int id : dialogTemplate.tabOrder) {
        QWidget* widget = controls.at(id);
        if (previous) QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
    if (!dialogTemplate.tabOrder.empty()) controls.at(dialogTemplate.tabOrder.front())->setFocus();
    return controls;
}
