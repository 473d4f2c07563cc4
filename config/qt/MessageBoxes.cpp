#include "MessageBoxes.h"

#include <QMessageBox>

#include "Messages.h"

void ShowErrorMessage(QWidget* owner, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(kErrorCaption), text, QMessageBox::Ok,
                    owner);
    box.exec();
}
