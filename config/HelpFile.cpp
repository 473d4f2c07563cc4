/*
 * Finds the help file beside the running program and opens it with the desktop's handler for that
 * file, or shows an error box that names the expected path in native form.
 */
#include "HelpFile.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "MessageBoxes.h"

QString HelpFilePath(const QString& programPath) {
    const QFileInfo program(programPath);
    // completeBaseName drops only the last suffix, so "/opt/bren/BrenConfig.exe" gives
    // "/opt/bren/BrenConfig.HLP", and a name with no suffix just gains ".HLP".
    return QDir(program.path()).filePath(program.completeBaseName() + QStringLiteral(".HLP"));
}

void ShowHelp(QWidget* owner) {
    const QString path = HelpFilePath(QCoreApplication::applicationFilePath());
    // The error box appears both when the file is absent and when it exists but the desktop fails
    // to open it.
    if (QFileInfo::exists(path) && QDesktopServices::openUrl(QUrl::fromLocalFile(path))) return;
    ShowErrorMessage(
        owner,
        QStringLiteral("ヘルプファイル %1 が見つかりません。").arg(QDir::toNativeSeparators(path)));
}
