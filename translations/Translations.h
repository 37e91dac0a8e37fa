// SPDX-License-Identifier: GPL-3.0-or-later
// The English edition's texts: the program's German texts are the source language, the English
// ones come from the translation compiled into the program's resources.
#pragma once

// Loads ":/i18n/quillmere_en.qm" and installs it into the running application, which keeps it
// until it ends. False when there is no application or the translation cannot be loaded; the
// texts then stay German. Installing twice installs it once.
bool installEnglishTranslation();
