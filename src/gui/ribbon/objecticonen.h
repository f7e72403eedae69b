// The icons of the commands that place an object on the sheet: the object itself as the sheet
// draws it (a node, a cable between two nodes, a load on its node, a fuse on its cable...),
// fitted into the icon, so a button looks like what it places.
#pragma once

#include <string_view>

#include <QtGui/QIcon>

namespace wexa {

// The icon of a placing action at 16 and 32 px; a null icon for any other action.
QIcon ObjectIcoon(std::string_view actie);

}  // namespace wexa
