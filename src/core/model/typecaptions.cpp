#include "core/model/typecaptions.h"

#include "core/model/types.h"

namespace wexa {

namespace typecaptions_tables {

constexpr TTypeFieldCaption Kabeltype[] = {
    {"Naam", 0, "Naam"},
    {"ShortNaam", 0, "Korte naam"},
    {"Unom", 0, "Unom"},
    {"Prijs", 0, "Prijs"},
    {"R", 0, "R"},
    {"X", 0, "X"},
    {"C", 0, "C"},
    {"TanDelta", 0, "Tan delta"},
    {"R0", 0, "R0"},
    {"X0", 0, "X0"},
    {"C0", 0, "C0"},
    {"Inom0", 0, "Inom0"},
    {"G1", 0, "G1"},
    {"Inom1", 0, "Inom1"},
    {"G2", 0, "G2"},
    {"Inom2", 0, "Inom2"},
    {"G3", 0, "G3"},
    {"Inom3", 0, "Inom3"},
    {"Ik1s", 0, "Ik(1s)"},
    {"TR", 0, "TR"},
    {"TInom", 0, ""},
    {"TIk1s", 0, "TIk(1s)"},
    {"Frequentie", 0, "Frequentie"},
    {"Loopsnelheid", 0, "Loopsnelheid"},
    {"r_g", 0, ""},
    {"x_g", 0, ""},
    {"r_gg_n", 0, ""},
    {"x_gg_n", 0, ""},
    {"r_gg_t", 0, ""},
    {"x_gg_t", 0, ""},
    {"r_a", 0, ""},
    {"x_a", 0, ""},
    {"r_ga", 0, ""},
    {"x_ga", 0, ""},
    {"r_h", 0, ""},
    {"x_h", 0, ""},
    {"r_gh_n", 0, ""},
    {"x_gh_n", 0, ""},
    {"r_gh_t", 0, ""},
    {"x_gh_t", 0, ""},
    {"r_hh_n", 0, ""},
    {"x_hh_n", 0, ""},
    {"r_hh_t", 0, ""},
    {"x_hh_t", 0, ""},
    {"r_ha", 0, ""},
    {"x_ha", 0, ""},
    {"Inom_a", 0, "Inom_a"},
    {"Ik1s_a", 0, "Ik(1s)_a"},
    {"Inom_h", 0, "Inom_h"},
    {"Ik1s_h", 0, "Ik(1s)_h"},
    {"Nul", 0, "r_g/r_n"},
    {"Voorkeur", 0, ""},
};

constexpr TTypeFieldCaption Trafotype[] = {
    {"Naam", 0, "Naam"},
    {"ShortNaam", 0, "Korte naam"},
    {"Snom", 0, "Snom"},
    {"Unom1", 0, "Unom1"},
    {"Unom2", 0, "Unom2"},
    {"Uk", 0, "uk"},
    {"Pk", 0, "Pk"},
    {"Pnul", 0, "Pnul"},
    {"R0", 0, "R0"},
    {"Z0", 0, "Z0"},
    {"Inul", 0, "Inul"},
    {"Ik2s", 0, "Ik(2s)"},
    {"Schak1", 0, "Schak1"},
    {"Schak2", 0, "Schak2"},
    {"Klok", 0, "Klokgetal"},
    {"Tapzijde", 0, "Trapzijde"},
    {"Tapgrootte", 0, "Trapgrootte"},
    {"Tapmin", 0, "Trapmin"},
    {"Tapnom", 0, "Trapnom"},
    {"Tapmax", 0, "Trapmax"},
    {"Ki", 0, ""},
    {"Tau", 0, ""},
    {"Regelbaar", 0, "Geïntegreerd regelbaar"},
    {"RegelingDefaults", 0, ""},
    {"Voorkeur", 0, ""},
};

constexpr TTypeFieldCaption SpecialTrafotype[] = {
    {"Naam", 0, "Naam"},
    {"Soort", 0, "Soort"},
    {"ShortNaam", 0, "Korte naam"},
    {"Snom", 0, "Snom"},
    {"Unom1", 0, "Unom1"},
    {"Unom2", 0, "Unom2"},
    {"Ukmin", 0, "ukmin"},
    {"Uknom", 0, "uknom"},
    {"Ukmax", 0, "ukmax"},
    {"Pkmin", 0, "Pkmin"},
    {"Pknom", 0, "Pknom"},
    {"Pkmax", 0, "Pkmax"},
    {"Pnul", 0, "Pnul"},
    {"Inul", 0, "Inul"},
    {"R0", 0, "R0"},
    {"Z0", 0, "Z0"},
    {"R0URomin", 0, ""},
    {"R0URonom", 0, ""},
    {"R0URomax", 0, ""},
    {"Z0URomin", 0, ""},
    {"Z0URonom", 0, ""},
    {"Z0URomax", 0, ""},
    {"R0URkmin", 0, ""},
    {"R0URknom", 0, ""},
    {"R0URkmax", 0, ""},
    {"Z0URkmin", 0, ""},
    {"Z0URknom", 0, ""},
    {"Z0URkmax", 0, ""},
    {"R0RUkmin", 0, ""},
    {"R0RUknom", 0, ""},
    {"R0RUkmax", 0, ""},
    {"Z0RUkmin", 0, ""},
    {"Z0RUknom", 0, ""},
    {"Z0RUkmax", 0, ""},
    {"Ik2s", 0, "Ik(2s)"},
    {"Tapzijde", 0, "Trapzijde"},
    {"Tapgrootte", 0, "Trapgrootte"},
    {"Tapmin", 0, "Trapmin"},
    {"Tapnom", 0, "Trapnom"},
    {"Tapmax", 0, "Trapmax"},
    {"Voorkeur", 0, ""},
};

constexpr TTypeFieldCaption SmoorSpoelType[] = {
    {"Naam", 0, "Naam"},
    {"ShortNaam", 0, "Korte naam"},
    {"Unom", 0, "Unom"},
    {"R", 0, "R"},
    {"X", 0, "X"},
    {"R0", 0, "R0"},
    {"X0", 0, "X0"},
    {"R2", 0, "R2"},
    {"X2", 0, "X2"},
    {"Inom", 0, "Inom"},
    {"Ik2s", 0, "Ik(2s)"},
    {"Voorkeur", 0, ""},
};

constexpr TTypeFieldCaption SyngenType[] = {
    {"Naam", 0, "Naam"},
    {"Unom", 0, "Unom"},
    {"Snom", 0, "Snom"},
    {"Cosnom", 0, "Cosnom"},
    {"Qmin", 0, "Qmin"},
    {"Qmax", 0, "Qmax"},
    {"_Qmin", 0, ""},
    {"_Qmax", 0, ""},
    {"Rg", 0, "rg"},
    {"Xd2sat", 0, "xd\"sat"},
    {"Bekrachtiging", 0, ""},
    {"Rotor", 0, ""},
    {"IkP", 0, ""},
    {"Ufmax", 0, ""},
    {"Xdsat", 0, ""},
    {"Xl", 0, ""},
    {"Xd", 0, ""},
    {"Xq", 0, ""},
    {"X0", 0, ""},
    {"Xds", 0, ""},
    {"Xqs", 0, ""},
    {"Xdss", 0, ""},
    {"Xqss", 0, ""},
    {"OpenCircTijdConst", 0, ""},
    {"Tds", 0, ""},
    {"Tqs", 0, ""},
    {"Tdss", 0, ""},
    {"Tqss", 0, ""},
    {"bJinertia", 0, ""},
    {"H", 0, ""},
    {"Jinertia", 0, ""},
    {"KD", 0, ""},
    {"nnom", 0, ""},
    {"Tdc", 0, ""},
    {"TdcOnbekend", 0, ""},
    {"Ikd", 0, ""},
    {"Voorkeur", 0, ""},
};

constexpr TTypeFieldCaption ASyngenType[] = {
    {"Naam", 0, "Naam"},
    {"Unom", 0, "Unom"},
    {"Pnom", 0, "Pnom"},
    {"IaInom", 0, "Ia/Inom"},
    {"Polen", 0, "Polen"},
    {"Toerental", 0, "Toerental"},
    {"KippKoppel", 0, "Kippkoppel"},
    {"Cosnom", 0, "Cosnom"},
    {"R_X", 0, "R/X"},
    {"p2", 0, "p2"},
    {"cos2", 0, "cos2"},
    {"p3", 0, "p3"},
    {"cos3", 0, "cos3"},
    {"p4", 0, "p4"},
    {"cos4", 0, "cos4"},
    {"p5", 0, "p5"},
    {"cos5", 0, "cos5"},
    {"AanloopKoppel", 0, ""},
    {"KipToerental", 0, ""},
    {"J", 0, ""},
    {"Rendement", 0, ""},
    {"k2", 0, ""},
    {"k1", 0, ""},
    {"k0", 0, ""},
    {"DubbeleKooi", 0, ""},
    {"EigenParam", 0, ""},
    {"TmechCharEnable", 0, ""},
    {"TelCharEnable", 0, ""},
    {"TmechChar", 0, ""},
    {"TelChar", 0, ""},
    {"Rs", 0, ""},
    {"Xsl", 0, ""},
    {"Xm", 0, ""},
    {"Rr", 0, ""},
    {"Xrl", 0, ""},
    {"Rr2", 0, ""},
    {"Xr2l", 0, ""},
    {"Voorkeur", 0, ""},
};

constexpr TTypeFieldCaption ASynMotType[] = {
    {"Naam", 0, "Naam"},
    {"Unom", 0, "Unom"},
    {"Pmnom", 0, "Pnom"},
    {"IaInom", 0, "Ia/Inom"},
    {"Polen", 0, "Polen"},
    {"Toerental", 0, "Toerental"},
    {"KippKoppel", 0, "Kippkoppel"},
    {"Cosnom", 0, "Cosnom"},
    {"Rendement", 0, "Rendement"},
    {"R_X", 0, "R/X"},
    {"p2", 0, "p2"},
    {"cos2", 0, "cos2"},
    {"n2", 0, "n2"},
    {"p3", 0, "p3"},
    {"cos3", 0, "cos3"},
    {"n3", 0, "n3"},
    {"p4", 0, "p4"},
    {"cos4", 0, "cos4"},
    {"n4", 0, "n4"},
    {"p5", 0, "p5"},
    {"cos5", 0, "cos5"},
    {"n5", 0, "n5"},
    {"Eenfasig", 0, "Eenfasig"},
    {"AanloopKoppel", 0, ""},
    {"KipToerental", 0, ""},
    {"J", 0, ""},
    {"k2", 0, ""},
    {"k1", 0, ""},
    {"k0", 0, ""},
    {"DubbeleKooi", 0, ""},
    {"EigenParam", 0, ""},
    {"MotorStart", 0, ""},
    {"TmechCharEnable", 0, ""},
    {"TelCharEnable", 0, ""},
    {"TmechChar", 0, ""},
    {"TelChar", 0, ""},
    {"Rs", 0, ""},
    {"Xsl", 0, ""},
    {"Xm", 0, ""},
    {"Rr", 0, ""},
    {"Xrl", 0, ""},
    {"Rr2", 0, ""},
    {"Xr2l", 0, ""},
    {"Voorkeur", 0, ""},
};

constexpr TTypeFieldCaption NulTrafoType[] = {
    {"Naam", 0, ""},
    {"R0", 0, ""},
    {"X0", 0, ""},
    {"Voorkeur", 0, ""},
};

constexpr TTypeFieldCaption LastSchakelaarType[] = {
    {"Naam", 0, ""},
    {"ShortNaam", 0, ""},
    {"Unom", 0, ""},
    {"Inom", 0, ""},
    {"Ikmaak", 0, ""},
    {"Ikdynamisch", 0, ""},
    {"Ikthermisch", 0, ""},
    {"Tthermisch", 0, ""},
    {"Voorkeur", 0, ""},
};

constexpr TTypeFieldCaption SmeltveiligheidType[] = {
    {"Naam", 0, "Naam"},
    {"ShortNaam", 0, "Korte naam"},
    {"Unom", 0, "Unom"},
    {"Inom", 0, "Inom"},
    {"I", 1, "I1"},
    {"I", 2, "I2"},
    {"I", 3, "I3"},
    {"I", 4, "I4"},
    {"I", 5, "I5"},
    {"I", 6, "I6"},
    {"I", 7, "I7"},
    {"I", 8, "I8"},
    {"I", 9, "I9"},
    {"I", 10, "I10"},
    {"I", 11, "I11"},
    {"I", 12, "I12"},
    {"I", 13, "I13"},
    {"I", 14, "I14"},
    {"I", 15, "I15"},
    {"I", 16, "I16"},
    {"t", 1, "t1"},
    {"t", 2, "t2"},
    {"t", 3, "t3"},
    {"t", 4, "t4"},
    {"t", 5, "t5"},
    {"t", 6, "t6"},
    {"t", 7, "t7"},
    {"t", 8, "t8"},
    {"t", 9, "t9"},
    {"t", 10, "t10"},
    {"t", 11, "t11"},
    {"t", 12, "t12"},
    {"t", 13, "t13"},
    {"t", 14, "t14"},
    {"t", 15, "t15"},
    {"t", 16, "t16"},
    {"Driefasig", 0, "Driefasig"},
    {"Voorkeur", 0, ""},
};

constexpr TTypeFieldCaption VermogenSchakelaarType[] = {
    {"Naam", 0, ""},
    {"ShortNaam", 0, ""},
    {"Unom", 0, ""},
    {"Inom", 0, ""},
    {"Schakeltijd", 0, ""},
    {"Ikmaak", 0, ""},
    {"Ikbreek", 0, ""},
    {"Ikdynamisch", 0, ""},
    {"Ikthermisch", 0, ""},
    {"Tthermisch", 0, ""},
    {"Voorkeur", 0, ""},
};

constexpr TTypeFieldCaption StroomType[] = {
    {"Naam", 0, ""},
    {"ShortNaam", 0, ""},
    {"Inom", 0, ""},
    {"Toutput", 0, ""},
    {"InstellingSoort", 0, ""},
    {"I", 0, ""},
    {"t", 0, ""},
    {"Igroot", 0, ""},
    {"Tgroot", 0, ""},
    {"Igroter", 0, ""},
    {"Tgroter", 0, ""},
    {"Igrootst", 0, ""},
    {"Tgrootst", 0, ""},
    {"m", 0, ""},
    {"Alfa", 0, ""},
    {"Beta", 0, ""},
    {"c", 0, ""},
    {"d", 0, ""},
    {"e", 0, ""},
    {"Id", 0, ""},
    {"Ilt", 0, ""},
    {"Ist", 0, ""},
    {"Uproportioneel", 0, ""},
    {"Afval", 0, ""},
    {"Treset", 0, ""},
    {"Resetmethode", 0, ""},
    {"Voorkeur", 0, ""},
};

constexpr TTypeFieldCaption SpanningType[] = {
    {"Naam", 0, ""},
    {"ShortNaam", 0, ""},
    {"Unom", 0, ""},
    {"Uklein", 0, ""},
    {"Tklein", 0, ""},
    {"Ukleiner", 0, ""},
    {"Tkleiner", 0, ""},
    {"Ugroot", 0, ""},
    {"Tgroot", 0, ""},
    {"Ugroter", 0, ""},
    {"Tgroter", 0, ""},
    {"Voorkeur", 0, ""},
};

constexpr TTypeFieldCaption BelastingType[] = {
    {"Naam", 0, "Naam"},
    {"Cosinus", 1, "Cosinus(1)"},
    {"Cosinus", 2, "Cosinus(2)"},
    {"JaarVerbruik", 1, "Jaarverbruik(1)"},
    {"JaarVerbruik", 2, "Jaarverbruik(2)"},
    {"Alfa", 1, "Alfa(1)"},
    {"Alfa", 2, "Alfa(2)"},
    {"Beta", 1, "Beta(1)"},
    {"Beta", 2, "Beta(2)"},
    {"Voorkeur", 0, ""},
};

constexpr TTypeFieldCaption OVType[] = {
    {"Naam", 0, ""},
    {"Unom", 0, ""},
    {"Inom", 0, ""},
    {"Iontsteek", 0, ""},
    {"Cosnom", 0, ""},
    {"Voorkeur", 0, ""},
};

constexpr TTypeFieldCaption PatroonType[] = {
    {"Naam", 0, ""},
    {"Soort", 0, ""},
    {"f", 0, ""},
    {"Voorkeur", 0, ""},
};

constexpr TTypeFieldCaption HarmonischenType[] = {
    {"Naam", 0, ""},
    {"Percentages", 0, ""},
    {"Hoeken", 0, ""},
    {"Voorkeur", 0, ""},
};

constexpr TTypeFieldCaption HarmonischenNormType[] = {
    {"Naam", 0, ""},
    {"THDmax", 0, ""},
    {"Umax", 0, ""},
};

constexpr TTypeFieldCaption RendementType[] = {
    {"Naam", 0, ""},
    {"Input", 0, ""},
    {"Output", 0, ""},
    {"Voorkeur", 0, ""},
};

constexpr TTypeFieldCaption LijnGeleiderType[] = {
    {"Naam", 0, ""},
    {"Unom", 0, ""},
    {"Inom", 0, ""},
    {"R", 0, ""},
    {"Lint", 0, ""},
    {"d_ext", 0, ""},
    {"d_int", 0, ""},
    {"Voorkeur", 0, ""},
};

constexpr TTypeFieldCaption AliasType[] = {
    {"Alias", 0, ""},
    {"Naam", 0, ""},
};

constexpr TTypeFieldCaption DwTrafoType[] = {
    {"Naam", 0, "Naam"},
    {"Snom1", 0, "Snom1"},
    {"Snom2", 0, "Snom2"},
    {"Snom3", 0, "Snom3"},
    {"Unom1", 0, "Unom1"},
    {"Unom2", 0, "Unom2"},
    {"Unom3", 0, "Unom3"},
    {"Uk12", 0, "uk12"},
    {"Uk13", 0, "uk13"},
    {"Uk23", 0, "uk23"},
    {"Pk12", 0, "Pk12"},
    {"Pk13", 0, "Pk13"},
    {"Pk23", 0, "Pk23"},
    {"Sbij12", 0, "Sbij12"},
    {"Sbij13", 0, "Sbij13"},
    {"Sbij23", 0, "Sbij23"},
    {"Pnul", 0, "Pnul"},
    {"R012", 0, "R0_12"},
    {"Z012", 0, "Z0_12"},
    {"R013", 0, "R0_13"},
    {"Z013", 0, "Z0_13"},
    {"R023", 0, "R0_23"},
    {"Z023", 0, "Z0_23"},
    {"Inul", 0, "Inul"},
    {"Ik2s1", 0, "Ik(2s)1"},
    {"Ik2s2", 0, "Ik(2s)2"},
    {"Ik2s3", 0, "Ik(2s)3"},
    {"schak1", 0, "Schak1"},
    {"schak2", 0, "Schak2"},
    {"schak3", 0, "Schak3"},
    {"Klok12", 0, "Klokgetal12"},
    {"Klok13", 0, "Klokgetal13"},
    {"tapzijde_u", 0, "Trapzijde_u"},
    {"tapgrootte_u", 0, "Trapgrootte_u"},
    {"tapmin_u", 0, "Trapmin_u"},
    {"tapnom_u", 0, "Trapnom_u"},
    {"tapmax_u", 0, "Trapmax_u"},
    {"tapzijde_i", 0, "Trapzijde_i"},
    {"tapgrootte_i", 0, "Trapgrootte_i"},
    {"tapmin_i", 0, "Trapmin_i"},
    {"tapnom_i", 0, "Trapnom_i"},
    {"tapmax_i", 0, "Trapmax_i"},
    {"Voorkeur", 0, ""},
};

constexpr TTypeFieldCaption SynMotType[] = {
    {"Naam", 0, "Naam"},
    {"Unom", 0, "Unom"},
    {"Snom", 0, "Snom"},
    {"Cosnom", 0, "Cosnom"},
    {"Rg", 0, "rg"},
    {"Xd2sat", 0, "xd\"sat"},
    {"IaInom", 0, "Ia/Inom"},
    {"R_Xa", 0, "R/Xa"},
    {"Rotor", 0, ""},
    {"Xl", 0, "Xl"},
    {"Xd", 0, "Xd"},
    {"Xq", 0, "Xq"},
    {"X0", 0, "X0"},
    {"Xds", 0, "Xd'"},
    {"Xqs", 0, "Xq'"},
    {"Xqss", 0, "Xq''"},
    {"OpenCircTijdConst", 0, "Soort tijdconstanten"},
    {"Tds", 0, "Td'"},
    {"Tqs", 0, "Tq'"},
    {"Tdss", 0, "Td''"},
    {"Tqss", 0, "Tq''"},
    {"H", 0, "H"},
    {"KD", 0, "KD"},
    {"IkP", 0, ""},
    {"Tdc", 0, ""},
    {"TdcOnbekend", 0, ""},
    {"Voorkeur", 0, ""},
};

constexpr TTypeFieldCaption WindturbineType[] = {
    {"Naam", 0, "Naam"},
    {"Snom", 0, "Snom"},
    {"Unom", 0, "Unom"},
    {"IkInom", 0, "Ik/Inom"},
    {"R_X", 0, "R/X"},
    {"WindCutIn", 0, "Cut-in windsnelheid"},
    {"WindNom", 0, "Nominale windsnelheid"},
    {"WindCuttingOut", 0, "Cutting-out windsnelheid"},
    {"WindCuttedOut", 0, "Cutted-out windsnelheid"},
    {"Voorkeur", 0, ""},
};

constexpr TTypeFieldCaption SpanningMeetTrafoType[] = {
    {"Naam", 0, ""},
    {"Klasse", 0, ""},
    {"Overzetverhouding", 0, ""},
    {"Vermogen", 0, ""},
    {"Voorkeur", 0, ""},
};

constexpr TTypeFieldCaption StroomMeetTrafoType[] = {
    {"Naam", 0, ""},
    {"Klasse", 0, ""},
    {"Overzetverhouding", 0, ""},
    {"Vermogen", 0, ""},
    {"Inom", 0, ""},
    {"Ikdynamisch", 0, ""},
    {"Ikthermisch", 0, ""},
    {"Tthermisch", 0, ""},
    {"Voorkeur", 0, ""},
};

constexpr TTypeFieldCaption DistantieType[] = {
    {"Naam", 0, "Naam"},
    {"ShortNaam", 0, "Korte naam"},
    {"Iegroot", 0, "Ie>"},
    {"Igroot", 0, "I>"},
    {"Uklein", 0, "U<"},
    {"Zklein", 0, "Z<"},
    {"Kn", 0, "Kn"},
    {"Knhoek", 0, "hoek van Kn"},
    {"t", 1, "t,achterwaarts"},
    {"t", 2, "t,ongericht"},
    {"t", 3, "t1"},
    {"t", 4, "t2"},
    {"t", 5, "t3"},
    {"t", 6, "t,gericht"},
    {"Zone", 1, "Zone achterwaarts"},
    {"Zone", 2, ""},
    {"Zone", 3, "Zone 1"},
    {"Zone", 4, "Zone 2"},
    {"Zone", 5, "Zone 3"},
    {"Voorkeur", 0, ""},
};

}  // namespace typecaptions_tables

template <>
std::span<const TTypeFieldCaption> TypeFieldCaptions<TKabeltype>() {
  return typecaptions_tables::Kabeltype;
}

template <>
std::span<const TTypeFieldCaption> TypeFieldCaptions<TTrafotype>() {
  return typecaptions_tables::Trafotype;
}

template <>
std::span<const TTypeFieldCaption> TypeFieldCaptions<TSpecialTrafotype>() {
  return typecaptions_tables::SpecialTrafotype;
}

template <>
std::span<const TTypeFieldCaption> TypeFieldCaptions<TSmoorSpoelType>() {
  return typecaptions_tables::SmoorSpoelType;
}

template <>
std::span<const TTypeFieldCaption> TypeFieldCaptions<TSyngenType>() {
  return typecaptions_tables::SyngenType;
}

template <>
std::span<const TTypeFieldCaption> TypeFieldCaptions<TASyngenType>() {
  return typecaptions_tables::ASyngenType;
}

template <>
std::span<const TTypeFieldCaption> TypeFieldCaptions<TASynMotType>() {
  return typecaptions_tables::ASynMotType;
}

template <>
std::span<const TTypeFieldCaption> TypeFieldCaptions<TNulTrafoType>() {
  return typecaptions_tables::NulTrafoType;
}

template <>
std::span<const TTypeFieldCaption> TypeFieldCaptions<TLastSchakelaarType>() {
  return typecaptions_tables::LastSchakelaarType;
}

template <>
std::span<const TTypeFieldCaption> TypeFieldCaptions<TSmeltveiligheidType>() {
  return typecaptions_tables::SmeltveiligheidType;
}

template <>
std::span<const TTypeFieldCaption> TypeFieldCaptions<TVermogenSchakelaarType>() {
  return typecaptions_tables::VermogenSchakelaarType;
}

template <>
std::span<const TTypeFieldCaption> TypeFieldCaptions<TStroomType>() {
  return typecaptions_tables::StroomType;
}

template <>
std::span<const TTypeFieldCaption> TypeFieldCaptions<TSpanningType>() {
  return typecaptions_tables::SpanningType;
}

template <>
std::span<const TTypeFieldCaption> TypeFieldCaptions<TBelastingType>() {
  return typecaptions_tables::BelastingType;
}

template <>
std::span<const TTypeFieldCaption> TypeFieldCaptions<TOVType>() {
  return typecaptions_tables::OVType;
}

template <>
std::span<const TTypeFieldCaption> TypeFieldCaptions<TPatroonType>() {
  return typecaptions_tables::PatroonType;
}

template <>
std::span<const TTypeFieldCaption> TypeFieldCaptions<THarmonischenType>() {
  return typecaptions_tables::HarmonischenType;
}

template <>
std::span<const TTypeFieldCaption> TypeFieldCaptions<THarmonischenNormType>() {
  return typecaptions_tables::HarmonischenNormType;
}

template <>
std::span<const TTypeFieldCaption> TypeFieldCaptions<TRendementType>() {
  return typecaptions_tables::RendementType;
}

template <>
std::span<const TTypeFieldCaption> TypeFieldCaptions<TLijnGeleiderType>() {
  return typecaptions_tables::LijnGeleiderType;
}

template <>
std::span<const TTypeFieldCaption> TypeFieldCaptions<TAliasType>() {
  return typecaptions_tables::AliasType;
}

template <>
std::span<const TTypeFieldCaption> TypeFieldCaptions<TDwTrafoType>() {
  return typecaptions_tables::DwTrafoType;
}

template <>
std::span<const TTypeFieldCaption> TypeFieldCaptions<TSynMotType>() {
  return typecaptions_tables::SynMotType;
}

template <>
std::span<const TTypeFieldCaption> TypeFieldCaptions<TWindturbineType>() {
  return typecaptions_tables::WindturbineType;
}

template <>
std::span<const TTypeFieldCaption> TypeFieldCaptions<TSpanningMeetTrafoType>() {
  return typecaptions_tables::SpanningMeetTrafoType;
}

template <>
std::span<const TTypeFieldCaption> TypeFieldCaptions<TStroomMeetTrafoType>() {
  return typecaptions_tables::StroomMeetTrafoType;
}

template <>
std::span<const TTypeFieldCaption> TypeFieldCaptions<TDistantieType>() {
  return typecaptions_tables::DistantieType;
}

std::string_view FindTypeFieldCaption(std::span<const TTypeFieldCaption> table, std::string_view field,
                                      int index) {
  for (const TTypeFieldCaption& entry : table)
    if (entry.Field == field && entry.Index == index) return entry.Caption;
  return {};
}

}  // namespace wexa
