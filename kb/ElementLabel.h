// SPDX-License-Identifier: GPL-3.0-or-later
// How the windows name an element: "Sephira 6 (Tiphareth)" or "Pfad 13 (Gimel)".
#pragma once

#include <QString>

class KnowledgeBase;

// The element's kind and number, and its name from the knowledge base's first column (a two-line
// name on one line); only the kind and number when that cell is empty, nothing for a number that
// is no element.
QString elementLabel(const KnowledgeBase& base, int element);
