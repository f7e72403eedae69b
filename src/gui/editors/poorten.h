// The Qt side of the property dialogs' outside services: web pages and documents handed to the
// desktop (never through a command line), the system clipboard and the colour dialog.
#pragma once

#include <QtCore/QUrl>

#include "core/windows/editors/poorten.h"

namespace wexa {

// The address of a page from its parts, its query values escaped ("&", "#", "+" and blanks
// included) so that they cannot change the address; an invalid host gives an invalid URL.
QUrl BouwWebAdres(const TWebAdres& adres);
// Sets the services of the dialogs to these, and reads the hosts of the map links from the
// configuration file.
void InstalleerEditorPoorten();

}  // namespace wexa
