#include "AboutDialog.h"

#include <QShowEvent>

#include "DialogBuilder.h"
#include "FrameCentring.h"
#include "Resources.h"

AboutDialog::AboutDialog(QWidget* owner)
    : QDialog(owner),
      centring(new FrameCentring(*this, [owner] { return AreaToCentreOn(owner); })) {
    BuildDialog(*this, *DialogResource(kAboutDialogId));
}

void AboutDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) centring->Place();
}
