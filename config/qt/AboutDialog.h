#pragma once

#include <QDialog>

// The version box, built on template 100.
class AboutDialog : public QDialog {
    Q_OBJECT

  public:
    explicit AboutDialog(QWidget* owner);
};
