// The films' play control in the flat map view (the view without OpenGL): the control's quads
// as the scene writes them, its buttons with their symbols and its calendar or route texts,
// painted over the map.
#pragma once

class QPainter;

namespace wexa {

class TKaartVenster;

// Nothing while no film is shown.
void TekenPlayControlPlat(QPainter& p, const TKaartVenster& kaart);

}  // namespace wexa
