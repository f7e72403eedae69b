// The annotations drawn on sheets: texts, frames (with an optional picture and a
// geographic outline) and legends of cells, with their per-sheet presentations.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/model/kardonobject.h"
#include "core/model/takken.h"
#include "platform/picture.h"
#include "platform/stringlist.h"

namespace wexa {

// Text (object kind 6).
struct TTekst : TKardonObject {
  TTekst() noexcept : TKardonObject(okTekst) {}
  int32_t Nr{};
  TStringList Tekst;    // owned: the lines of the text
  TStringList Strings;  // owned: display lines
};

struct TTekstPresentatie : TKardonObjectPresentatie {
  int32_t X{};
  int32_t Y{};
};

// Frame (object kind 7).
struct TKader : TKardonObject {
  TKader() noexcept : TKardonObject(okKader) {}
  int32_t Nr{};
  std::string Naam;  // at most 25 characters
  TStringList Tekst;  // owned
  bool Container{};   // the objects inside are kept together with the frame
  std::string Afbeelding;  // path of a picture file
  TStringList Strings;     // owned
  // Shared with every frame and legend cell of the network that names the same file;
  // never changed in place. None when there is no picture.
  std::shared_ptr<const TPicture> Picture;
  TStringList Bijzonderheden;  // owned
  std::vector<TGeoSerie> GeoSeriesLijst;  // owned, with every point
};

enum TKaderSoort : uint8_t { ksPolygoon, ksEllips, ksAfbeelding, ksRechtHoek };

struct TKaderPresentatie : TKardonObjectPresentatie {
  TKaderSoort Soort{};
  std::vector<THoekPunt*> Hoeken;  // owned
  bool Opvulling{};
  TColor Opvulkleur{};
  int32_t AfbeeldingGrootte{};  // percent
  int32_t NaamX{};
  int32_t NaamY{};
  int32_t StringsX{};
  int32_t StringsY{};
};

struct TLegendaCel {
  int16_t Rij{};
  int16_t Kolom{};
  int16_t TekstGrootte{};
  TStringList Tekst;    // owned
  TStringList Strings;  // owned
  std::shared_ptr<const TPicture> Picture;  // shared as the frame's, or none
};

// Legend (object kind 8).
struct TLegenda : TKardonObject {
  TLegenda() noexcept : TKardonObject(okLegenda) {}
  int32_t Nr{};
  int16_t Rijen{};
  int16_t Kolommen{};
  TStringList Samenvoegingen;        // owned: the merged cell ranges
  std::vector<TLegendaCel*> Cellen;  // owned
};

struct TLegendaPresentatie : TKardonObjectPresentatie {
  int32_t X1{};
  int32_t Y1{};
  int32_t X2{};
  int32_t Y2{};
};

}  // namespace wexa
