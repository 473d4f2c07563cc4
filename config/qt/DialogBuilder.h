#pragma once

#include <QDialog>
#include <QFont>
#include <QWidget>
#include <map>

#include "DialogTemplate.h"

// The controls of one built dialog, by id; controls without an id are not listed.
using DialogControls = std::map<int, QWidget*>;

// The template's font, with its metric-compatible free twin standing in where it is missing.
QFont DialogFont(const DialogTemplate& dialogTemplate);

// Gives the dialog the template's caption, frame, font and client size and creates its
// controls. Buttons kOkId and kCancelId accept and reject the dialog, and the first control of
// the tab order has the focus when the dialog opens.
DialogControls BuildDialog(QDialog& dialog, const DialogTemplate& dialogTemplate);
