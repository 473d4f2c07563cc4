#include "DialogAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest/QTest>

#include "AboutDialog.h"

namespace {

constexpr int kPollIntervalMs = 5;

}  // namespace

DialogAnswerer::DialogAnswerer() {
    connect(&timer, &QTimer::timeout, this, &DialogAnswerer::Poll);
    timer.start(kPollIntervalMs);
}

void DialogAnswerer::Poll() {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        QStringList entries;
        for (const QAction* action : menu->actions())
            entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
        menus.push_back(entries);
        QTest::keyClick(menu, Qt::Key_A);
        return;
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        const QWidget* owner = box->parentWidget();
        messages.push_back({box->windowTitle(), box->text(),
                            static_cast<int>(box->buttons().size()), owner && owner->isVisible(),
                            box->frameGeometry()});
        box->buttons().front()->click();
    } else if (auto* about = qobject_cast<AboutDialog*>(modal)) {
        QStringList texts;
        for (const QLabel* label : about->findChildren<QLabel*>())
            if (!label->text().isEmpty()) texts << label->text();
        aboutBoxes.push_back({about->windowTitle(), texts});
        about->findChild<QPushButton*>()->click();
    }
}
