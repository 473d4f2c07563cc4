/*
 * Builds the About box's widgets from the compiled-in template with the About dialog id.
 */
#include "AboutDialog.h"

#include "DialogBuilder.h"
#include "resources/Resources.h"

AboutDialog::AboutDialog(QWidget* owner) : QDialog(owner) {
    BuildDialog(*this, *DialogResource(kAboutDialogId));
}
