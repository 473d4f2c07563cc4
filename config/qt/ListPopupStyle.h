#pragma once

#include <QProxyStyle>

// The style of a drop-down list whose popup opens below it with no more rows than its
// maxVisibleItems and scrolls beyond, as the dialog templates draw it. Styles that answer
// SH_ComboBox_Popup with true (Fusion among them) otherwise open every entry at once, up to the
// height of the screen.
class ListPopupStyle : public QProxyStyle {
  public:
    // The one instance that every list uses, owned by the application: each proxy style makes a
    // base style of its own, so one per list would only repeat that work.
    static QStyle* Shared();

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
};
