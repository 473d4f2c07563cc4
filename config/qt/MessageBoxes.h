#pragma once

#include <QString>
#include <QWidget>

// The program's messages: a plain box with one OK button under the caption "Error", modal
// over its owner, wide enough to show the caption whole. It opens centred on its owner when the
// owner is on screen, and on the screen otherwise.
void ShowErrorMessage(QWidget* owner, const QString& text);
