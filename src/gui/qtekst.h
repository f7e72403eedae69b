// Texts between core (UTF-8 std::string) and the widgets (QString), translated or as they are.
#pragma once

#include <QtCore/QString>

#include <string>
#include <string_view>

#include "platform/vertaal.h"

namespace wexa {

// A text as it stands.
inline QString QS(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
// A Dutch text through the translation lookup.
inline QString QT(std::string_view dutch) { return QS(Vertaal(dutch)); }

}  // namespace wexa
