// SPDX-License-Identifier: GPL-3.0-or-later
// The one factory through which Qt asks for the interfaces of this library's boxes. A box is
// recognised by the helper object that makeAccessibleItems or makeAccessibleText put into it, the
// announcer by its class.
#pragma once

class QAccessibleInterface;
class QWidget;

// Installs the factory (once) and drops an interface that Qt already made for the widget, so that
// the next query for it gets the library's interface.
void useLibraryInterface(QWidget* widget);

// Each made in the file of its kind.
QAccessibleInterface* createItemBoxInterface(QWidget* box);
QAccessibleInterface* createTextBoxInterface(QWidget* box);
QAccessibleInterface* createAnnouncerInterface(QWidget* announcer);
