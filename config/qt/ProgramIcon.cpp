#include "ProgramIcon.h"

QIcon ProgramIcon() {
    QIcon icon;
    icon.addFile(QStringLiteral(":/icon/icon128-32.png"), QSize(32, 32));
    icon.addFile(QStringLiteral(":/icon/icon128-16.png"), QSize(16, 16));
    return icon;
}
