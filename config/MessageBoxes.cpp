/*
 * Shows a modal error box with no icon and a single OK button, titled "Error".
 */
#include "MessageBoxes.h"

#include <QMessageBox>

void ShowErrorMessage(QWidget* owner, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Error"), text, QMessageBox::Ok, owner);
    box.exec();
}
