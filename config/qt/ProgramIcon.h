#pragma once

#include <QIcon>

// The program icon, resource 128, holding its 32x32 and 16x16 images.
QIcon ProgramIcon();
