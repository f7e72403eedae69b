// The page orientation of one printed sheet when the options choose it automatically.
#pragma once

class QPrinter;

namespace wexa {

class TNetwerkVenster;
struct TAfdrukPagina;
struct TRect;

// Turns the printer's page (portrait to landscape or back) when the page's sheet fits it
// larger turned; otherwise leaves it as the previous page left it.
void KiesPaginaOrientatie(const TNetwerkVenster& venster, QPrinter& printer, const TAfdrukPagina& pagina);
// The same for the part of a sheet the window shows.
void KiesSchermOrientatie(QPrinter& printer, const TRect& deel);

}  // namespace wexa
