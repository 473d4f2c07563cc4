#pragma once

#include <QDialog>

class FrameCentring;

// The version box, built on template 100; it opens centred over its owner.
class AboutDialog : public QDialog {
    Q_OBJECT

  public:
    explicit AboutDialog(QWidget* owner);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    FrameCentring* centring;
};
