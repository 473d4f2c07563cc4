#include "HelpViewer.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "HelpFile.h"
#include "MessageBoxes.h"
#include "Messages.h"

void ShowHelp(QWidget* owner) {
    const QString path = QString::fromStdString(
        HelpFilePath(QCoreApplication::applicationFilePath().toStdString()).string());
    if (QFileInfo::exists(path) && QDesktopServices::openUrl(QUrl::fromLocalFile(path))) return;
    ShowErrorMessage(owner, QString::fromStdString(HelpFileMissingMessage(
                                QDir::toNativeSeparators(path).toStdString())));
}
