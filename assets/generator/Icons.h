// SPDX-License-Identifier: GPL-3.0-or-later
// The application icon in the sizes of the desktop's icon theme.
#pragma once

#include <QDir>
#include <QString>

#include <vector>

const std::vector<int>& iconSizes();

// Writes <size>x<size>/apps/<name>.png below dir for every size.
bool writeIcons(const QDir& dir, const QString& name, QString* error);
