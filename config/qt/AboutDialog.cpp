#include "AboutDialog.h"

#include "DialogBuilder.h"
#include "Resources.h"

AboutDialog::AboutDialog(QWidget* owner) : QDialog(owner) {
    BuildDialog(*this, *DialogResource(kAboutDialogId));
}
