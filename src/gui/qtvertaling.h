// Qt's own texts (the standard buttons, the file, print, print-preview and colour dialogs) in
// the language the program speaks.
#pragma once

#include "core/windows/main/hoofdvenster.h"

class QString;

namespace wexa {

// Loads Qt's translation of the language the program's texts speak into the application:
// that of the language chosen, or Dutch when no dictionary is in force (the program's own
// texts are then Dutch too); none for English, Qt's own. False when the translation is not
// installed: Qt's texts then stay English.
bool ZetQtTaal(TTaal taal);

// The folders searched for Qt's translations: Qt's own, then the system's.
QString QtVertalingMap();

}  // namespace wexa
