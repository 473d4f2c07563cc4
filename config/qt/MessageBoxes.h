#pragma once

#include <QString>
#include <QWidget>

// The program's messages: a plain box with one OK button under the caption "Error", modal
// over its owner.
void ShowErrorMessage(QWidget* owner, const QString& text);
