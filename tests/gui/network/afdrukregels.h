// The printed page of a network window as a user makes it, and the words of a PDF as the
// poppler tools read them back: no two printed lines may run into each other.
#pragma once

#include <gtest/gtest.h>

#include <QtGui/QPageSize>
#include <QtPrintSupport/QPrinter>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/exchange/exporttesthulp.h"
#include "core/windows/network/netwerkvenster.h"

namespace wexa::afdrukregels {

// A printed word with its box, and the text of the line pdftotext puts it in.
struct TWoord {
  int Pagina;
  int Regel;              // the line's number in the document
  double X0, Y0, X1, Y1;  // points
  std::string Tekst;
  std::string Woord;  // the word itself
};

// The printed words with their boxes, as pdftotext reads them.
inline std::vector<TWoord> Woorden(const std::filesystem::path& pdf) {
  const std::string xml = export_test::RunCommand("pdftotext -bbox-layout '" + pdf.string() + "' -");
  const std::regex woord(R"x(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)x");
  std::vector<TWoord> woorden;
  int pagina = 0, regel = 0;
  std::istringstream in(xml);
  std::string r;
  size_t begin = 0;
  while (std::getline(in, r)) {
    std::smatch m;
    if (r.find("<page ") != std::string::npos) ++pagina;
    if (r.find("<line ") != std::string::npos) {
      ++regel;
      begin = woorden.size();
    }
    if (std::regex_search(r, m, woord))
      woorden.push_back(
          {pagina, regel, std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), m[5], m[5]});
    if (r.find("</line>") != std::string::npos) {
      std::string tekst;
      for (size_t i = begin; i < woorden.size(); ++i) tekst += (tekst.empty() ? "" : " ") + woorden[i].Tekst;
      for (size_t i = begin; i < woorden.size(); ++i) woorden[i].Tekst = tekst;
    }
  }
  return woorden;
}

// The box pdftotext gives a word is the font's whole height, as high as the line pitch
// itself: lines stacked at the pitch may share a sliver of it, lines that run into each
// other share much more. Words are compared rather than pdftotext's lines, which may join
// the words of two blocks that stand side by side a little apart in height.
inline void ControleerRegels(const std::filesystem::path& pdf) {
  SCOPED_TRACE(pdf.filename().string());
  const std::vector<TWoord> woorden = Woorden(pdf);
  ASSERT_FALSE(woorden.empty());
  for (size_t i = 0; i < woorden.size(); ++i)
    for (size_t j = i + 1; j < woorden.size(); ++j) {
      const TWoord &a = woorden[i], &b = woorden[j];
      if (a.Pagina != b.Pagina || a.Regel == b.Regel || a.X0 >= b.X1 || b.X0 >= a.X1) continue;
      const double gedeeld = std::min(a.Y1, b.Y1) - std::max(a.Y0, b.Y0);
      const double hoogte = std::min(a.Y1 - a.Y0, b.Y1 - b.Y0);
      EXPECT_LE(gedeeld, hoogte / 6) << "page " << a.Pagina << ": \"" << a.Tekst << "\" at (" << a.X0 << ", " << a.Y0
                                     << ") runs into \"" << b.Tekst << "\" at (" << b.X0 << ", " << b.Y0 << ")";
    }
}

// The window's sheet in its mode printed through its print command, or what the window shows
// of it through its print-screen command, on a printer as the main window makes one for its
// print dialog (at screen resolution): a landscape A4 page written to the PDF.
inline void DrukAf(TNetwerkVenster& v, const std::filesystem::path& pdf, bool watHetVensterToont = false) {
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(QPageLayout::Landscape);
  printer.setOutputFileName(QString::fromStdString(pdf.string()));
  if (watHetVensterToont)
    v.MPrintScreen(&printer, true);
  else
    v.MPlotNetwerk(&printer, 0, 0, true, true);
}

// The pages of the PDF rendered at 150 dpi as pictures beside it, for a person to look at.
inline void Render(const std::filesystem::path& pdf) {
  export_test::RunCommand("pdftoppm -r 150 -png '" + pdf.string() + "' '" + (pdf.parent_path() / pdf.stem()).string() +
                          "'");
}

}  // namespace wexa::afdrukregels
