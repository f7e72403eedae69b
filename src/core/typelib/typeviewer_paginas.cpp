// The pages of the type viewer: their columns, the field each shows and in what form.
#include <cmath>
#include <string>

#include "core/engineering/trappenfasen.h"
#include "core/model/texthelpers.h"
#include "core/model/types.h"
#include "core/typelib/typeviewer.h"
#include "core/typelib/typezoeken.h"
#include "platform/vertaal.h"

namespace wexa {

namespace typeviewer_paginas {

using W = TTypeWaarde;
using S = TTypeWaarde::TSoort;
using B = TTypeBronnen;

W Num(double x) {
  W w;
  w.Soort = S::Getal;
  w.Getal = x;
  return w;
}
W Txt(std::string s) {
  W w;
  w.Soort = S::Tekst;
  w.Tekst = std::move(s);
  return w;
}
W Flag(bool b) {
  W w;
  w.Soort = S::Vlag;
  w.Geheel = b ? 1 : 0;
  return w;
}
W Int(int64_t i) {
  W w;
  w.Soort = S::Geheel;
  w.Geheel = i;
  return w;
}
// A connection code: sorted by its code, shown by its letters.
W Connection(TSchakeling s) {
  W w = Int(static_cast<uint8_t>(s));
  GetWindingConnectionText(s, w.Tekst);
  return w;
}

template <class T, class F>
TTypeKolom Col(std::string kop, F f, int32_t breedte = 0) {
  return {std::move(kop), breedte, false,
          [f](const TComponentType& t, const B&) { return f(static_cast<const T&>(t)); }};
}
template <class T>
TTypeKolom R(std::string kop, double T::*veld, int32_t breedte = 0) {
  return Col<T>(std::move(kop), [veld](const T& t) { return Num(t.*veld); }, breedte);
}
template <class T>
TTypeKolom Tx(std::string kop, std::string T::*veld, int32_t breedte = 0) {
  return Col<T>(std::move(kop), [veld](const T& t) { return Txt(t.*veld); }, breedte);
}
template <class T>
TTypeKolom Bo(std::string kop, bool T::*veld, int32_t breedte = 0) {
  return Col<T>(std::move(kop), [veld](const T& t) { return Flag(t.*veld); }, breedte);
}
template <class T, class I>
TTypeKolom In(std::string kop, I T::*veld, int32_t breedte = 0) {
  return Col<T>(std::move(kop), [veld](const T& t) { return Int(t.*veld); }, breedte);
}
template <class T>
TTypeKolom Naam(int32_t breedte = 200) {
  return Tx<T>("Naam", &T::Naam, breedte);
}
template <class T>
TTypeKolom Kort(int32_t breedte = 100) {
  return Tx<T>("Korte naam", &T::ShortNaam, breedte);
}
template <class T>
TTypeKolom Voorkeur() {
  return Bo<T>("Voorkeur", &T::Voorkeur, 60);
}
TTypeKolom Bron() {
  return {"Bron", 0, false, [](const TComponentType& t, const B& b) {
            const int file = b.Bestand ? b.Bestand(&t) : 0;
            return Txt(file == 1 ? b.File1 : file == 2 ? b.File2 : std::string());
          }};
}
// The 16 points of a curve, current then time.
template <class T>
void Punten(std::vector<TTypeKolom>& k) {
  for (int n = 1; n <= 16; ++n) {
    k.push_back(Col<T>("I" + std::to_string(n), [n](const T& t) { return Num(t.I[n]); }));
    k.push_back(Col<T>("t" + std::to_string(n), [n](const T& t) { return Num(t.t[n]); }));
  }
}

std::vector<TTypeKolom> Kabel() {
  using T = TKabeltype;
  std::vector<TTypeKolom> k = {
      Naam<T>(250), Kort<T>(120), R<T>("Unom", &T::Unom), R<T>("Prijs", &T::Prijs), R<T>("R", &T::R),
      R<T>("X", &T::X), R<T>("C", &T::C), R<T>("Tan delta", &T::TanDelta), R<T>("R0", &T::R0),
      R<T>("X0", &T::X0), R<T>("C0", &T::C0), R<T>("Inom0", &T::Inom0), R<T>("G1", &T::G1),
      R<T>("Inom1", &T::Inom1), R<T>("G2", &T::G2), R<T>("Inom2", &T::Inom2), R<T>("G3", &T::G3),
      R<T>("Inom3", &T::Inom3), R<T>("Ik (1s)", &T::Ik1s), R<T>("TR", &T::TR), R<T>("TInom", &T::TInom),
      R<T>("TIk (1s)", &T::TIk1s, 60), R<T>("Frequentie", &T::Frequentie, 70),
      R<T>("Loopsnelheid", &T::Loopsnelheid, 80), Voorkeur<T>(), Bron(), R<T>("Rg", &T::r_g),
      R<T>("Xg", &T::x_g), R<T>("Rgg_n", &T::r_gg_n), R<T>("Xgg_n", &T::x_gg_n), R<T>("Rgg_t", &T::r_gg_t),
      R<T>("Xgg_t", &T::x_gg_t), R<T>("Ra", &T::r_a), R<T>("Xa", &T::x_a), R<T>("Rga", &T::r_ga),
      R<T>("Xga", &T::x_ga), R<T>("Rh", &T::r_h), R<T>("Xh", &T::x_h), R<T>("Rgh_n", &T::r_gh_n),
      R<T>("Xgh_n", &T::x_gh_n), R<T>("Rgh_t", &T::r_gh_t), R<T>("Xgh_t", &T::x_gh_t),
      R<T>("Rhh_n", &T::r_hh_n), R<T>("Xhh_n", &T::x_hh_n), R<T>("Rhh_t", &T::r_hh_t),
      R<T>("Xhh_t", &T::x_hh_t), R<T>("Rha", &T::r_ha), R<T>("Xha", &T::x_ha),
      R<T>(Vertaal("Inoma"), &T::Inom_a), R<T>(Vertaal("Ik(1s)a"), &T::Ik1s_a),
      R<T>(Vertaal("Inomh"), &T::Inom_h), R<T>(Vertaal("Ik(1s)h"), &T::Ik1s_h), R<T>(Vertaal("Rg/Rn"), &T::Nul)};
  return k;
}

std::vector<TTypeKolom> Trafo() {
  using T = TTrafotype;
  std::vector<TTypeKolom> k = {
      Naam<T>(), Kort<T>(), R<T>("Snom", &T::Snom), R<T>("Unom1", &T::Unom1), R<T>("Unom2", &T::Unom2),
      R<T>("uk", &T::Uk), R<T>("Pk", &T::Pk), R<T>("Pnul", &T::Pnul), R<T>("Inul", &T::Inul), R<T>("R0", &T::R0),
      R<T>("Z0", &T::Z0), R<T>("Ik (2s)", &T::Ik2s),
      Col<T>("Schak1", [](const T& t) { return Connection(t.Schak1); }),
      Col<T>("Schak2", [](const T& t) { return Connection(t.Schak2); }), In<T>("Klokgetal", &T::Klok),
      In<T>("Trapzijde", &T::Tapzijde), R<T>("Trapgrootte", &T::Tapgrootte), In<T>("Trapmin", &T::Tapmin),
      In<T>("Trapnom", &T::Tapnom), In<T>("Trapmax", &T::Tapmax), R<T>("Ki", &T::Ki), R<T>("Tau", &T::Tau),
      Bo<T>("Regelbaar", &T::Regelbaar), Voorkeur<T>(), Bron()};
  k[22].Omgekeerd = true;  // the controllable transformers first
  return k;
}

std::vector<TTypeKolom> SpecialTrafo() {
  using T = TSpecialTrafotype;
  return {Naam<T>(),
          Col<T>("Soort",
                 [](const T& t) {
                   std::string s;
                   GetSpecialTransformerKindText(t.Soort, s);
                   return Txt(s);
                 },
                 100),
          Kort<T>(), R<T>("Snom", &T::Snom), R<T>("Unom1", &T::Unom1), R<T>("Unom2", &T::Unom2),
          R<T>("ukmin", &T::Ukmin), R<T>("uknom", &T::Uknom), R<T>("ukmax", &T::Ukmax), R<T>("Pkmin", &T::Pkmin),
          R<T>("Pknom", &T::Pknom), R<T>("Pkmax", &T::Pkmax), R<T>("Pnul", &T::Pnul), R<T>("Inul", &T::Inul),
          R<T>("R0", &T::R0), R<T>("Z0", &T::Z0), R<T>("Ik (2s)", &T::Ik2s), In<T>("Trapzijde", &T::Tapzijde),
          R<T>("Trapgrootte", &T::Tapgrootte), In<T>("Trapmin", &T::Tapmin), In<T>("Trapnom", &T::Tapnom),
          In<T>("Trapmax", &T::Tapmax), Voorkeur<T>()};
}

std::vector<TTypeKolom> Smoorspoel() {
  using T = TSmoorSpoelType;
  return {Naam<T>(),         Kort<T>(),         R<T>("Unom", &T::Unom), R<T>("Inom", &T::Inom),
          R<T>("R", &T::R),  R<T>("X", &T::X),  R<T>("R0", &T::R0),     R<T>("X0", &T::X0),
          R<T>("R2", &T::R2), R<T>("X2", &T::X2), R<T>("Ik (2s)", &T::Ik2s), Voorkeur<T>()};
}

std::vector<TTypeKolom> DwTrafo() {
  using T = TDwTrafoType;
  return {Naam<T>(),
          R<T>("Snom1", &T::Snom1),
          R<T>("Snom2", &T::Snom2),
          R<T>("Snom3", &T::Snom3),
          R<T>("Unom1", &T::Unom1),
          R<T>("Unom2", &T::Unom2),
          R<T>("Unom3", &T::Unom3),
          R<T>("uk12", &T::Uk12),
          R<T>("uk13", &T::Uk13),
          R<T>("uk23", &T::Uk23),
          R<T>("Pk12", &T::Pk12),
          R<T>("Pk13", &T::Pk13),
          R<T>("Pk23", &T::Pk23),
          R<T>("Sbij12", &T::Sbij12),
          R<T>("Sbij13", &T::Sbij13),
          R<T>("Sbij23", &T::Sbij23),
          R<T>("Pnul", &T::Pnul),
          R<T>("Inul", &T::Inul),
          R<T>("R0_12", &T::R012),
          R<T>("Z0_12", &T::Z012),
          R<T>("R0_13", &T::R013),
          R<T>("Z0_13", &T::Z013),
          R<T>("R0_23", &T::R023),
          R<T>("Z0_23", &T::Z023),
          R<T>("Ik (2s) 1", &T::Ik2s1, 60),
          R<T>("Ik (2s) 2", &T::Ik2s2, 60),
          R<T>("Ik (2s) 3", &T::Ik2s3, 60),
          Col<T>("Schak1", [](const T& t) { return Connection(t.schak1); }, 55),
          Col<T>("Schak2", [](const T& t) { return Connection(t.schak2); }, 55),
          Col<T>("Schak3", [](const T& t) { return Connection(t.schak3); }, 55),
          In<T>("Klok12", &T::Klok12),
          In<T>("Klok13", &T::Klok13),
          In<T>("Trapzijde_u", &T::tapzijde_u),
          R<T>("Trapgrootte_u", &T::tapgrootte_u),
          In<T>("Trapmin_u", &T::tapmin_u),
          In<T>("Trapnom_u", &T::tapnom_u),
          In<T>("Trapmax_u", &T::tapmax_u),
          In<T>("Trapzijde_i", &T::tapzijde_i),
          R<T>("Trapgrootte_i", &T::tapgrootte_i),
          In<T>("Trapmin_i", &T::tapmin_i),
          In<T>("Trapnom_i", &T::tapnom_i),
          In<T>("Trapmax_i", &T::tapmax_i),
          Voorkeur<T>()};
}

// A rail type is known here by its name only: the columns of its ratings stay empty.
std::vector<TTypeKolom> Rail() {
  using T = TRailType;
  auto leeg = [](std::string kop, int32_t breedte = 0) {
    return Col<T>(std::move(kop), [](const T&) { return W{}; }, breedte);
  };
  return {Naam<T>(),
          leeg("Unom"),
          leeg("Inom"),
          leeg("Ik,dynamisch", 100),
          leeg("Ik,thermisch", 100),
          leeg("t,thermisch", 100),
          leeg("Symbool", 80),
          leeg("Voorkeur", 60)};
}

std::vector<TTypeKolom> Syngen() {
  using T = TSyngenType;
  return {Naam<T>(),
          R<T>("Unom", &T::Unom),
          R<T>("Snom", &T::Snom),
          R<T>("Cosnom", &T::Cosnom, 60),
          R<T>("Qmin", &T::Qmin),
          R<T>("Qmax", &T::Qmax),
          R<T>("rg", &T::Rg),
          R<T>("xd\"sat", &T::Xd2sat),
          In<T>("Bekrachtiging", &T::Bekrachtiging),
          In<T>("Rotor", &T::Rotor),
          R<T>("IkP", &T::IkP),
          R<T>("Uf,max", &T::Ufmax),
          R<T>("Xd,sat", &T::Xdsat),
          R<T>("Xl", &T::Xl),
          R<T>("Xd", &T::Xd),
          R<T>("Xq", &T::Xq),
          R<T>("X0", &T::X0),
          R<T>("Xd'", &T::Xds),
          R<T>("Xq'", &T::Xqs),
          R<T>("Xd\"", &T::Xdss),
          R<T>("Xq\"", &T::Xqss),
          Bo<T>("Opencircuit-tijdconstanten", &T::OpenCircTijdConst, 100),
          R<T>("Td'", &T::Tds),
          R<T>("Tq'", &T::Tqs),
          R<T>("Td\"", &T::Tdss),
          R<T>("Tq\"", &T::Tqss),
          Bo<T>("Inertia als J", &T::bJinertia, 100),
          R<T>("H", &T::H),
          R<T>("J", &T::Jinertia),
          R<T>("KD", &T::KD),
          R<T>("nnom", &T::nnom),
          Bo<T>("Tdc onbekend", &T::TdcOnbekend, 100),
          R<T>("Tdc", &T::Tdc),
          R<T>("Ikd", &T::Ikd),
          Voorkeur<T>()};
}

std::vector<TTypeKolom> SynMot() {
  using T = TSynMotType;
  return {Naam<T>(),
          R<T>("Unom", &T::Unom),
          R<T>("Snom", &T::Snom),
          R<T>("Cosnom", &T::Cosnom, 60),
          R<T>("rg", &T::Rg),
          R<T>("xd\"sat", &T::Xd2sat),
          R<T>("Ia/Inom", &T::IaInom),
          R<T>("R/Xa", &T::R_Xa),
          In<T>("Rotor", &T::Rotor),
          R<T>("IkP", &T::IkP),
          R<T>("Xl", &T::Xl),
          R<T>("Xd", &T::Xd),
          R<T>("Xq", &T::Xq),
          R<T>("X0", &T::X0),
          R<T>("Xd'", &T::Xds),
          R<T>("Xq'", &T::Xqs),
          R<T>("Xq\"", &T::Xqss),
          Bo<T>("Opencircuit-tijdconstanten", &T::OpenCircTijdConst, 100),
          R<T>("Td'", &T::Tds),
          R<T>("Tq'", &T::Tqs),
          R<T>("Td\"", &T::Tdss),
          R<T>("Tq\"", &T::Tqss),
          R<T>("H", &T::H),
          R<T>("KD", &T::KD),
          Bo<T>("Tdc onbekend", &T::TdcOnbekend, 100),
          R<T>("Tdc", &T::Tdc),
          Voorkeur<T>()};
}

// The columns both asynchronous machine kinds share after their points.
template <class T>
void AsynStaart(std::vector<TTypeKolom>& k) {
  for (TTypeKolom c : {R<T>("k2", &T::k2), R<T>("k1", &T::k1), R<T>("k0", &T::k0),
                       Bo<T>("Double cage", &T::DubbeleKooi), Bo<T>("Own parameters", &T::EigenParam),
                       Bo<T>("TmechCharEnable", &T::TmechCharEnable), Bo<T>("TelCharEnable", &T::TelCharEnable),
                       R<T>("Rs", &T::Rs), R<T>("Xsl", &T::Xsl), R<T>("Xm", &T::Xm), R<T>("Rr", &T::Rr),
                       R<T>("Xrl", &T::Xrl), R<T>("Rr2", &T::Rr2), R<T>("Xr2l", &T::Xr2l), Voorkeur<T>()})
    k.push_back(std::move(c));
}

std::vector<TTypeKolom> Asyngen() {
  using T = TASyngenType;
  std::vector<TTypeKolom> k = {Naam<T>(),
                               R<T>("Unom", &T::Unom),
                               R<T>("Pnom", &T::Pnom),
                               R<T>("Ia/Inom", &T::IaInom, 55),
                               In<T>("#Polen", &T::Polen),
                               R<T>("Toerental", &T::Toerental, 60),
                               R<T>("Kippkoppel", &T::KippKoppel, 70),
                               R<T>("R/X", &T::R_X),
                               R<T>("Cosnom", &T::Cosnom, 60),
                               R<T>("p2", &T::p2),
                               R<T>("cos2", &T::cos2),
                               R<T>("p3", &T::p3),
                               R<T>("cos3", &T::cos3),
                               R<T>("p4", &T::p4),
                               R<T>("cos4", &T::cos4),
                               R<T>("p5", &T::p5),
                               R<T>("cos5", &T::cos5),
                               R<T>("Locked rotor torque", &T::AanloopKoppel),
                               R<T>("Kipp revs", &T::KipToerental),
                               R<T>("Efficiency", &T::Rendement),
                               R<T>("Inertia", &T::J)};
  AsynStaart<T>(k);
  return k;
}

std::vector<TTypeKolom> Asynmot() {
  using T = TASynMotType;
  std::vector<TTypeKolom> k = {
      Naam<T>(),          R<T>("Unom", &T::Unom),
      R<T>("Pnom", &T::Pmnom), R<T>("Ia/Inom", &T::IaInom, 55),
      In<T>("#Polen", &T::Polen), R<T>("Toerental", &T::Toerental, 60),
      R<T>("Kippkoppel", &T::KippKoppel, 70), R<T>("R/X", &T::R_X),
      R<T>("Cosnom", &T::Cosnom, 55), R<T>("Rendement", &T::Rendement),
      R<T>("p2", &T::p2), R<T>("cos2", &T::cos2), R<T>("n2", &T::n2),
      R<T>("p3", &T::p3), R<T>("cos3", &T::cos3), R<T>("n3", &T::n3),
      R<T>("p4", &T::p4), R<T>("cos4", &T::cos4), R<T>("n4", &T::n4),
      R<T>("p5", &T::p5), R<T>("cos5", &T::cos5), R<T>("n5", &T::n5),
      R<T>("Locked rotor torque", &T::AanloopKoppel), R<T>("Kipp revs", &T::KipToerental),
      R<T>("Inertia", &T::J)};
  AsynStaart<T>(k);
  return k;
}

std::vector<TTypeKolom> Windturbine() {
  using T = TWindturbineType;
  return {Naam<T>(),
          R<T>("Unom", &T::Unom),
          R<T>("Snom", &T::Snom),
          R<T>("Ik/Inom", &T::IkInom),
          R<T>("R/X", &T::R_X),
          R<T>("Cut-in windsnelheid", &T::WindCutIn),
          R<T>("Nominale windsnelheid", &T::WindNom),
          R<T>("Cutting-out windsnelheid", &T::WindCuttingOut),
          R<T>("Cutted-out windsnelheid", &T::WindCuttedOut),
          Voorkeur<T>()};
}

std::vector<TTypeKolom> NulTrafo() {
  using T = TNulTrafoType;
  return {Naam<T>(), R<T>("R0", &T::R0), R<T>("X0", &T::X0), Voorkeur<T>()};
}

std::vector<TTypeKolom> LastSchakelaar() {
  using T = TLastSchakelaarType;
  return {Naam<T>(),
          Kort<T>(),
          R<T>("Unom", &T::Unom),
          R<T>("Inom", &T::Inom),
          R<T>("Ik,maak", &T::Ikmaak, 80),
          R<T>("Ik,dynamisch", &T::Ikdynamisch, 80),
          R<T>("Ik,thermisch", &T::Ikthermisch, 80),
          R<T>("t,thermisch", &T::Tthermisch, 80),
          Voorkeur<T>()};
}

std::vector<TTypeKolom> Smeltveiligheid() {
  using T = TSmeltveiligheidType;
  std::vector<TTypeKolom> k = {Naam<T>(), Kort<T>(), R<T>("Unom", &T::Unom), R<T>("Inom", &T::Inom),
                               Bo<T>("Driefasig", &T::Driefasig, 60)};
  Punten<T>(k);
  k.push_back(Voorkeur<T>());
  return k;
}

std::vector<TTypeKolom> VermogenSchakelaar() {
  using T = TVermogenSchakelaarType;
  return {Naam<T>(),
          Kort<T>(),
          R<T>("Unom", &T::Unom),
          R<T>("Inom", &T::Inom),
          R<T>("Schakeltijd", &T::Schakeltijd, 80),
          R<T>("Ik,maak", &T::Ikmaak, 80),
          R<T>("Ik,breek", &T::Ikbreek, 80),
          R<T>("Ik,dynamisch", &T::Ikdynamisch, 80),
          R<T>("Ik,thermisch", &T::Ikthermisch, 80),
          R<T>("t,thermisch", &T::Tthermisch, 80),
          Voorkeur<T>()};
}

std::vector<TTypeKolom> Stroom() {
  using T = TStroomType;
  std::vector<TTypeKolom> k = {Naam<T>(), Kort<T>(), In<T>("Soort", &T::InstellingSoort), R<T>("Inom", &T::Inom)};
  Punten<T>(k);
  for (TTypeKolom c :
       {R<T>("I>", &T::Igroot), R<T>("t>", &T::Tgroot), R<T>("I>>", &T::Igroter), R<T>("t>>", &T::Tgroter),
        R<T>("I>>>", &T::Igrootst), R<T>("t>>>", &T::Tgrootst), R<T>("Id", &T::Id), R<T>("Ilt", &T::Ilt),
        R<T>("Ist", &T::Ist), R<T>("m", &T::m), R<T>("Alfa", &T::Alfa), R<T>("Beta", &T::Beta), R<T>("c", &T::c),
        R<T>("d", &T::d), R<T>("e", &T::e), Bo<T>("Spanningsproportioneel", &T::Uproportioneel),
        R<T>("t,output", &T::Toutput), R<T>("Afval", &T::Afval), R<T>("t,reset", &T::Treset),
        In<T>("Resetmethode", &T::Resetmethode), Voorkeur<T>()})
    k.push_back(std::move(c));
  return k;
}

std::vector<TTypeKolom> Spanning() {
  using T = TSpanningType;
  return {Naam<T>(),
          Kort<T>(),
          R<T>("Unom", &T::Unom),
          R<T>("U<", &T::Uklein),
          R<T>("t<", &T::Tklein),
          R<T>("U<<", &T::Ukleiner),
          R<T>("t<<", &T::Tkleiner),
          R<T>("U>", &T::Ugroot),
          R<T>("t>", &T::Tgroot),
          R<T>("U>>", &T::Ugroter),
          R<T>("t>>", &T::Tgroter),
          Voorkeur<T>()};
}

std::vector<TTypeKolom> Distantie() {
  using T = TDistantieType;
  auto tijd = [](std::string kop, int i, int32_t breedte = 0) {
    return Col<T>(std::move(kop), [i](const T& t) { return Num(t.t[i]); }, breedte);
  };
  return {Naam<T>(),
          Kort<T>(),
          R<T>("Ie>", &T::Iegroot),
          R<T>("I>", &T::Igroot),
          R<T>("U<", &T::Uklein),
          R<T>("Z<", &T::Zklein),
          R<T>("Kn", &T::Kn),
          R<T>("Kn_hoek", &T::Knhoek, 55),
          tijd("t1", 3),
          tijd("t2", 4),
          tijd("t3", 5),
          tijd("t,gericht", 6, 60),
          tijd("t <--", 1),
          tijd("t,ongericht", 2, 70),
          Voorkeur<T>()};
}

std::vector<TTypeKolom> SpanningMeetTrafo() {
  using T = TSpanningMeetTrafoType;
  return {Naam<T>(), Tx<T>("Overzetverhouding", &T::Overzetverhouding, 120), Tx<T>("Klasse", &T::Klasse, 80),
          R<T>("Vermogen", &T::Vermogen, 80), Voorkeur<T>()};
}

std::vector<TTypeKolom> StroomMeetTrafo() {
  using T = TStroomMeetTrafoType;
  return {Naam<T>(),
          Tx<T>("Overzetverhouding", &T::Overzetverhouding, 120),
          Tx<T>("Klasse", &T::Klasse, 80),
          R<T>("Vermogen", &T::Vermogen, 80),
          R<T>("Inom", &T::Inom),
          R<T>("Ik,dynamisch", &T::Ikdynamisch, 80),
          R<T>("Ik,thermisch", &T::Ikthermisch, 80),
          R<T>("t,thermisch", &T::Tthermisch, 80),
          Voorkeur<T>()};
}

std::vector<TTypeKolom> Belasting() {
  using T = TBelastingType;
  std::vector<TTypeKolom> k = {Naam<T>()};
  for (int s = 1; s <= 2; ++s) {
    const std::string n = " (" + std::to_string(s) + ")";
    k.push_back(Col<T>("Cosinus" + n, [s](const T& t) { return Num(t.Cosinus[s]); }, 70));
    k.push_back(Col<T>("Jaarverbruik" + n, [s](const T& t) { return Num(t.JaarVerbruik[s]); }, 90));
    k.push_back(Col<T>("Alfa" + n + "*1000", [s](const T& t) { return Num(t.Alfa[s]); }, 80));
    k.push_back(Col<T>("Beta" + n, [s](const T& t) { return Num(t.Beta[s]); }, 60));
  }
  k.push_back(Voorkeur<T>());
  return k;
}

std::vector<TTypeKolom> OV() {
  using T = TOVType;
  return {Naam<T>(),
          R<T>("Unom", &T::Unom),
          R<T>("Inom", &T::Inom),
          R<T>("Iontsteek", &T::Iontsteek, 70),
          R<T>("Cosnom", &T::Cosnom, 70),
          Voorkeur<T>()};
}

// The profile's own values; a value past its count is missing.
std::vector<TTypeKolom> Patroon() {
  using T = TPatroonType;
  std::vector<TTypeKolom> k = {Naam<T>(), In<T>("Soort", &T::Soort)};
  for (int n = 1; n <= 250; ++n)
    k.push_back(Col<T>("f" + std::to_string(n), [n](const T& t) {
      return n <= std::abs(static_cast<int>(t.Soort)) ? Num(t.f[n]) : W{};
    }));
  return k;
}

std::vector<TTypeKolom> Harmonischen() {
  using T = THarmonischenType;
  std::vector<TTypeKolom> k = {Naam<T>()};
  for (int h = 2; h <= 100; ++h)
    k.push_back(Col<T>("I" + std::to_string(h), [h](const T& t) { return Num(t.Percentages[h]); }));
  for (int h = 2; h <= 100; ++h)
    k.push_back(Col<T>("Hoek" + std::to_string(h), [h](const T& t) { return Num(t.Hoeken[h]); }, 55));
  k.push_back(Voorkeur<T>());
  return k;
}

std::vector<TTypeKolom> Rendement() {
  using T = TRendementType;
  std::vector<TTypeKolom> k = {Naam<T>()};
  for (int n = 1; n <= 5; ++n) {
    k.push_back(Col<T>("Input" + std::to_string(n), [n](const T& t) { return Num(t.Input[n]); }));
    k.push_back(Col<T>("Output" + std::to_string(n), [n](const T& t) { return Num(t.Output[n]); }, 60));
  }
  k.push_back(Voorkeur<T>());
  return k;
}

// An alias page: the alias, its target and whether the library knows the target by name.
std::vector<TTypeKolom> Alias(int32_t breedte, bool (*bekend)(std::string_view)) {
  using T = TAliasType;
  return {Tx<T>("Alias", &T::Alias, breedte), Tx<T>("Naam", &T::Naam, breedte),
          Col<T>("Controle", [bekend](const T& t) { return Txt(Vertaal(bekend(t.Naam) ? "bekend" : "onbekend")); },
                 100)};
}

}  // namespace typeviewer_paginas

const std::array<TTypePaginaIndeling, TypePaginaCount>& TypePaginaIndelingen() {
  using namespace typeviewer_paginas;
  static const std::array<TTypePaginaIndeling, TypePaginaCount> paginas = {{
      {"Kabeltype", Kabel()},
      {"Transformatortype", Trafo()},
      {"Speciale transformatortype", SpecialTrafo()},
      {"Smoorspoeltype", Smoorspoel()},
      {"Driewikkelingstransformatortype", DwTrafo()},
      {"Railtype", Rail()},
      {"Synchrone generatortype", Syngen()},
      {"Synchrone motortype", SynMot()},
      {"Asynchrone generatortype", Asyngen()},
      {"Asynchrone motortype", Asynmot()},
      {"Windturbinetype", Windturbine()},
      {"Nulpuntstransformatortype", NulTrafo()},
      {"Lastschakelaartype", LastSchakelaar()},
      {"Smeltveiligheidtype", Smeltveiligheid()},
      {"Vermogenschakelaartype", VermogenSchakelaar()},
      {"Stroombeveiligingstype", Stroom()},
      {"Spanningsbeveiligingstype", Spanning()},
      {"Distantiebeveiligingstype", Distantie()},
      {"Spanningmeettransformatortype", SpanningMeetTrafo()},
      {"Stroommeettransformatortype", StroomMeetTrafo()},
      {"Belastingtype", Belasting()},
      {"OV-type", OV()},
      {"Profieltype", Patroon()},
      {"Harmonischentype", Harmonischen()},
      {"Rendementtype", Rendement()},
      {"Kabeltype-alias", Alias(250, [](std::string_view n) { return FindCableTypeByName(n) != nullptr; })},
      {"Transformatortype-alias",
       Alias(200, [](std::string_view n) { return FindTransformerTypeByName(n) != nullptr; })},
      {"Smoorspoeltype-alias", Alias(200, [](std::string_view n) { return FindChokeCoilTypeByName(n) != nullptr; })},
      {"Railtype-alias", Alias(200, [](std::string_view n) { return FindRailTypeByName(n) != nullptr; })},
      {"Smeltveiligheidtype-alias", Alias(200, [](std::string_view n) { return FindFuseTypeByName(n) != nullptr; })},
  }};
  return paginas;
}

std::string TypeWaardeTekst(const TTypeWaarde& value) {
  using S = TTypeWaarde::TSoort;
  switch (value.Soort) {
    case S::Geen:
      return {};
    case S::Tekst:
      return value.Tekst;
    case S::Getal:
      return FormatFloatAuto(value.Getal);
    case S::Vlag:
      return value.Geheel != 0 ? "True" : "False";
    case S::Geheel:
      return value.Tekst.empty() ? std::to_string(value.Geheel) : value.Tekst;
  }
  return {};
}

int VergelijkTypeWaarden(const TTypeWaarde& a, const TTypeWaarde& b, bool reversedFlag) {
  using S = TTypeWaarde::TSoort;
  if (a.Soort != b.Soort) return static_cast<int>(a.Soort) < static_cast<int>(b.Soort) ? -1 : 1;
  switch (a.Soort) {
    case S::Geen:
      return 0;
    case S::Tekst:
      return a.Tekst.compare(b.Tekst) < 0 ? -1 : a.Tekst == b.Tekst ? 0 : 1;
    case S::Getal: {
      const bool na = std::isnan(a.Getal), nb = std::isnan(b.Getal);
      if (na || nb) return na == nb ? 0 : na ? 1 : -1;
      return a.Getal < b.Getal ? -1 : a.Getal > b.Getal ? 1 : 0;
    }
    case S::Vlag:
    case S::Geheel: {
      const int c = a.Geheel < b.Geheel ? -1 : a.Geheel > b.Geheel ? 1 : 0;
      return a.Soort == S::Vlag && reversedFlag ? -c : c;
    }
  }
  return 0;
}

}  // namespace wexa
