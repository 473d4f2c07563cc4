#include "ListPopupStyle.h"

#include <QApplication>
#include <QPointer>

QStyle* ListPopupStyle::Shared() {
    static QPointer<ListPopupStyle> style;
    if (!style) {
        style = new ListPopupStyle;
        style->setParent(qApp);
    }
    return style;
}

int ListPopupStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                              QStyleHintReturn* returnData) const {
    if (hint == SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
