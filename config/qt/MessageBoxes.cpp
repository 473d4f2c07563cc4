#include "MessageBoxes.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QShowEvent>
#include <QSpacerItem>

#include "FrameCentring.h"
#include "Messages.h"

namespace {

// The window manager puts an icon and up to three buttons beside the caption, each about two
// lines of the caption's font wide, and pads the caption itself.
constexpr int kCaptionChromeInLines = 8;

class ErrorBox : public QMessageBox {
  public:
    ErrorBox(QWidget* owner, const QString& text)
        : QMessageBox(QMessageBox::NoIcon, QString::fromUtf8(kErrorCaption), text, QMessageBox::Ok,
                      owner),
          centring(new FrameCentring(*this, [owner] { return AreaToCentreOn(owner); })) {
        KeepCaptionWhole();
    }

  protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        if (!event->spontaneous()) centring->Place();
    }

  private:
    // The box sizes itself to its text alone; a row as wide as the caption and the window
    // manager's buttons keeps a short message from shortening the caption to an ellipsis.
    void KeepCaptionWhole() {
        auto* grid = qobject_cast<QGridLayout*>(layout());
        if (!grid) return;
        const QFontMetrics metrics(QGuiApplication::font());
        const int width =
            metrics.horizontalAdvance(windowTitle()) + kCaptionChromeInLines * metrics.height();
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }

    FrameCentring* centring;
};

}  // namespace

void ShowErrorMessage(QWidget* owner, const QString& text) {
    ErrorBox box(owner, text);
    box.exec();
}
