#include "SettingsDialogFixture.h"

#include <algorithm>
#include <vector>

std::pair<QComboBox*, QComboBox*> SettingsDialogFixture::ColumnUnder(const QString& caption) const {
    QLabel* label = nullptr;
    for (QLabel* candidate : dialog->findChildren<QLabel*>())
        if (candidate->text() == caption) label = candidate;
    if (!label) return {nullptr, nullptr};

    const int centre = label->geometry().center().x();
    std::vector<QComboBox*> below;
    for (QComboBox* list : dialog->findChildren<QComboBox*>()) {
        const QRect place = list->geometry();
        if (place.left() <= centre && centre <= place.right() && place.top() > label->y())
            below.push_back(list);
    }
    std::sort(below.begin(), below.end(),
              [](const QComboBox* a, const QComboBox* b) { return a->y() < b->y(); });
    if (below.size() < 2) return {nullptr, nullptr};
    return {below[0], below[1]};
}
