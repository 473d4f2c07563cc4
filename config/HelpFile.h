#pragma once

#include <QString>
#include <QWidget>

// The help file a program asks for: its own path with the extension replaced by ".HLP".
QString HelpFilePath(const QString& programPath);

// Opens this program's help file, or tells the user plainly that it is not there.
void ShowHelp(QWidget* owner);
