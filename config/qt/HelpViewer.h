#pragma once

#include <QWidget>

// Opens this program's help file, or tells the user plainly that it is not there.
void ShowHelp(QWidget* owner);
