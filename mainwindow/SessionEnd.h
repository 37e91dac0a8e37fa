// SPDX-License-Identifier: GPL-3.0-or-later
// Ends the game cleanly when the session ends: SIGTERM, SIGHUP or SIGINT close the main window
// (its shutdown saves the settings) and leave every event loop, modal dialogs' included.
#pragma once

class QWidget;

// Installs the handlers once; the window must outlive the event loop.
void closeOnSessionEnd(QWidget* window);
