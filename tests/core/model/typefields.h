// The fields of every component type record in declared order, for tests that walk all of them.
#pragma once

// Each list hands MAC one bare field name at a time with nothing between the calls, so MAC has to
// bring its own semicolon or operator. With MAC(f) defined as "Use(r.f);" the first two entries
// here become "Use(r.Naam); Use(r.ShortNaam);". Only the name is passed, so handling that depends
// on a field's type has to come from overloads or decltype inside MAC. A wrong name fails to
// compile once MAC uses it as a member, but a field left out of the list gives no error here: it
// is simply not walked.
#define WEXA_TEST_FIELDS_TKabeltype(MAC) \
  MAC(Naam) \
  MAC(ShortNaam) \
  MAC(Unom) \
  MAC(Prijs) \
  MAC(R) \
  MAC(X) \
  MAC(C) \
  MAC(TanDelta) \
  MAC(R0) \
  MAC(X0) \
  MAC(C0) \
  MAC(Inom0) \
  MAC(G1) \
  MAC(Inom1) \
  MAC(G2) \
  MAC(Inom2) \
  MAC(G3) \
  MAC(Inom3) \
  MAC(Ik1s) \
  MAC(TR) \
  MAC(TInom) \
  MAC(TIk1s) \
  MAC(Frequentie) \
  MAC(Loopsnelheid) \
  MAC(r_g) \
  MAC(x_g) \
  MAC(r_gg_n) \
  MAC(x_gg_n) \
  MAC(r_gg_t) \
  MAC(x_gg_t) \
  MAC(r_a) \
  MAC(x_a) \
  MAC(r_ga) \
  MAC(x_ga) \
  MAC(r_h) \
  MAC(x_h) \
  MAC(r_gh_n) \
  MAC(x_gh_n) \
  MAC(r_gh_t) \
  MAC(x_gh_t) \
  MAC(r_hh_n) \
  MAC(x_hh_n) \
  MAC(r_hh_t) \
  MAC(x_hh_t) \
  MAC(r_ha) \
  MAC(x_ha) \
  MAC(Inom_a) \
  MAC(Ik1s_a) \
  MAC(Inom_h) \
  MAC(Ik1s_h) \
  MAC(Nul) \
  MAC(Voorkeur)

// A backslash continues every line of a list except the last. Lines are joined before comments are
// stripped, so a // comment inside a list would swallow the fields after it, and a backslash after
// the last entry would pull the next line into the macro.
#define WEXA_TEST_FIELDS_TTrafotype(MAC) \
  MAC(Naam) \
  MAC(ShortNaam) \
  MAC(Snom) \
  MAC(Unom1) \
  MAC(Unom2) \
  MAC(Uk) \
  MAC(Pk) \
  MAC(Pnul) \
  MAC(R0) \
  MAC(Z0) \
  MAC(Inul) \
  MAC(Ik2s) \
  MAC(Schak1) \
  MAC(Schak2) \
  MAC(Klok) \
  MAC(Tapzijde) \
  MAC(Tapgrootte) \
  MAC(Tapmin) \
  MAC(Tapnom) \
  MAC(Tapmax) \
  MAC(Ki) \
  MAC(Tau) \
  MAC(Regelbaar) \
  MAC(RegelingDefaults) \
  MAC(Voorkeur)

// Soort stands between Naam and ShortNaam, so code that expects ShortNaam second, as in
// TTrafotype, is off by one here. From Ukmin to Z0RUkmax the values with a range come as three
// neighbours in the order min, nom, max; a new one should keep that grouping only if the record
// declares it so.
#define WEXA_TEST_FIELDS_TSpecialTrafotype(MAC) \
  MAC(Naam) \
  MAC(Soort) \
  MAC(ShortNaam) \
  MAC(Snom) \
  MAC(Unom1) \
  MAC(Unom2) \
  MAC(Ukmin) \
  MAC(Uknom) \
  MAC(Ukmax) \
  MAC(Pkmin) \
  MAC(Pknom) \
  MAC(Pkmax) \
  MAC(Pnul) \
  MAC(Inul) \
  MAC(R0) \
  MAC(Z0) \
  MAC(R0URomin) \
  MAC(R0URonom) \
  MAC(R0URomax) \
  MAC(Z0URomin) \
  MAC(Z0URonom) \
  MAC(Z0URomax) \
  MAC(R0URkmin) \
  MAC(R0URknom) \
  MAC(R0URkmax) \
  MAC(Z0URkmin) \
  MAC(Z0URknom) \
  MAC(Z0URkmax) \
  MAC(R0RUkmin) \
  MAC(R0RUknom) \
  MAC(R0RUkmax) \
  MAC(Z0RUkmin) \
  MAC(Z0RUknom) \
  MAC(Z0RUkmax) \
  MAC(Ik2s) \
  MAC(Tapzijde) \
  MAC(Tapgrootte) \
  MAC(Tapmin) \
  MAC(Tapnom) \
  MAC(Tapmax) \
  MAC(Voorkeur)

#define WEXA_TEST_FIELDS_TSmoorSpoelType(MAC) \
  MAC(Naam) \
  MAC(ShortNaam) \
  MAC(Unom) \
  MAC(R) \
  MAC(X) \
  MAC(R0) \
  MAC(X0) \
  MAC(R2) \
  MAC(X2) \
  MAC(Inom) \
  MAC(Ik2s) \
  MAC(Voorkeur)

// Case matters because the names are pasted as they stand: this record has schak1 and tapmin_u
// where TTrafotype has Schak1 and Tapmin. Most pair values exist for 12, 13 and 23, but Klok
// exists only for 12 and 13.
#define WEXA_TEST_FIELDS_TDwTrafoType(MAC) \
  MAC(Naam) \
  MAC(Snom1) \
  MAC(Snom2) \
  MAC(Snom3) \
  MAC(Unom1) \
  MAC(Unom2) \
  MAC(Unom3) \
  MAC(Uk12) \
  MAC(Uk13) \
  MAC(Uk23) \
  MAC(Pk12) \
  MAC(Pk13) \
  MAC(Pk23) \
  MAC(Sbij12) \
  MAC(Sbij13) \
  MAC(Sbij23) \
  MAC(Pnul) \
  MAC(R012) \
  MAC(Z012) \
  MAC(R013) \
  MAC(Z013) \
  MAC(R023) \
  MAC(Z023) \
  MAC(Inul) \
  MAC(Ik2s1) \
  MAC(Ik2s2) \
  MAC(Ik2s3) \
  MAC(schak1) \
  MAC(schak2) \
  MAC(schak3) \
  MAC(Klok12) \
  MAC(Klok13) \
  MAC(tapzijde_u) \
  MAC(tapgrootte_u) \
  MAC(tapmin_u) \
  MAC(tapnom_u) \
  MAC(tapmax_u) \
  MAC(tapzijde_i) \
  MAC(tapgrootte_i) \
  MAC(tapmin_i) \
  MAC(tapnom_i) \
  MAC(tapmax_i) \
  MAC(Voorkeur)

// Qmin and _Qmin are two separate members, as are Qmax and _Qmax, and bJinertia stands apart from
// Jinertia. None of them is a duplicate to tidy away.
#define WEXA_TEST_FIELDS_TSyngenType(MAC) \
  MAC(Naam) \
  MAC(Unom) \
  MAC(Snom) \
  MAC(Cosnom) \
  MAC(Qmin) \
  MAC(Qmax) \
  MAC(_Qmin) \
  MAC(_Qmax) \
  MAC(Rg) \
  MAC(Xd2sat) \
  MAC(Bekrachtiging) \
  MAC(Rotor) \
  MAC(IkP) \
  MAC(Ufmax) \
  MAC(Xdsat) \
  MAC(Xl) \
  MAC(Xd) \
  MAC(Xq) \
  MAC(X0) \
  MAC(Xds) \
  MAC(Xqs) \
  MAC(Xdss) \
  MAC(Xqss) \
  MAC(OpenCircTijdConst) \
  MAC(Tds) \
  MAC(Tqs) \
  MAC(Tdss) \
  MAC(Tqss) \
  MAC(bJinertia) \
  MAC(H) \
  MAC(Jinertia) \
  MAC(KD) \
  MAC(nnom) \
  MAC(Tdc) \
  MAC(TdcOnbekend) \
  MAC(Ikd) \
  MAC(Voorkeur)

// Close to TSyngenType but not a subset of it: there is no Xdss here although Xqss is present,
// IaInom and R_Xa are extra, and IkP comes near the end. A change to one list can't be copied
// blindly to the other.
#define WEXA_TEST_FIELDS_TSynMotType(MAC) \
  MAC(Naam) \
  MAC(Unom) \
  MAC(Snom) \
  MAC(Cosnom) \
  MAC(Rg) \
  MAC(Xd2sat) \
  MAC(IaInom) \
  MAC(R_Xa) \
  MAC(Rotor) \
  MAC(Xl) \
  MAC(Xd) \
  MAC(Xq) \
  MAC(X0) \
  MAC(Xds) \
  MAC(Xqs) \
  MAC(Xqss) \
  MAC(OpenCircTijdConst) \
  MAC(Tds) \
  MAC(Tqs) \
  MAC(Tdss) \
  MAC(Tqss) \
  MAC(H) \
  MAC(KD) \
  MAC(IkP) \
  MAC(Tdc) \
  MAC(TdcOnbekend) \
  MAC(Voorkeur)

// The part-load points run from 2 to 5 as pairs, p2 with cos2 up to p5 with cos5; there is no p1.
#define WEXA_TEST_FIELDS_TASyngenType(MAC) \
  MAC(Naam) \
  MAC(Unom) \
  MAC(Pnom) \
  MAC(IaInom) \
  MAC(Polen) \
  MAC(Toerental) \
  MAC(KippKoppel) \
  MAC(Cosnom) \
  MAC(R_X) \
  MAC(p2) \
  MAC(cos2) \
  MAC(p3) \
  MAC(cos3) \
  MAC(p4) \
  MAC(cos4) \
  MAC(p5) \
  MAC(cos5) \
  MAC(AanloopKoppel) \
  MAC(KipToerental) \
  MAC(J) \
  MAC(Rendement) \
  MAC(k2) \
  MAC(k1) \
  MAC(k0) \
  MAC(DubbeleKooi) \
  MAC(EigenParam) \
  MAC(TmechCharEnable) \
  MAC(TelCharEnable) \
  MAC(TmechChar) \
  MAC(TelChar) \
  MAC(Rs) \
  MAC(Xsl) \
  MAC(Xm) \
  MAC(Rr) \
  MAC(Xrl) \
  MAC(Rr2) \
  MAC(Xr2l) \
  MAC(Voorkeur)

// Here each point is a triple, p2, cos2, n2 up to p5, cos5, n5, where TASyngenType has pairs. The
// power field is Pmnom instead of Pnom, and Rendement comes before the points instead of after
// them.
#define WEXA_TEST_FIELDS_TASynMotType(MAC) \
  MAC(Naam) \
  MAC(Unom) \
  MAC(Pmnom) \
  MAC(IaInom) \
  MAC(Polen) \
  MAC(Toerental) \
  MAC(KippKoppel) \
  MAC(Cosnom) \
  MAC(Rendement) \
  MAC(R_X) \
  MAC(p2) \
  MAC(cos2) \
  MAC(n2) \
  MAC(p3) \
  MAC(cos3) \
  MAC(n3) \
  MAC(p4) \
  MAC(cos4) \
  MAC(n4) \
  MAC(p5) \
  MAC(cos5) \
  MAC(n5) \
  MAC(Eenfasig) \
  MAC(AanloopKoppel) \
  MAC(KipToerental) \
  MAC(J) \
  MAC(k2) \
  MAC(k1) \
  MAC(k0) \
  MAC(DubbeleKooi) \
  MAC(EigenParam) \
  MAC(MotorStart) \
  MAC(TmechCharEnable) \
  MAC(TelCharEnable) \
  MAC(TmechChar) \
  MAC(TelChar) \
  MAC(Rs) \
  MAC(Xsl) \
  MAC(Xm) \
  MAC(Rr) \
  MAC(Xrl) \
  MAC(Rr2) \
  MAC(Xr2l) \
  MAC(Voorkeur)

#define WEXA_TEST_FIELDS_TNulTrafoType(MAC) \
  MAC(Naam) \
  MAC(R0) \
  MAC(X0) \
  MAC(Voorkeur)

#define WEXA_TEST_FIELDS_TWindturbineType(MAC) \
  MAC(Naam) \
  MAC(Snom) \
  MAC(Unom) \
  MAC(IkInom) \
  MAC(R_X) \
  MAC(WindCutIn) \
  MAC(WindNom) \
  MAC(WindCuttingOut) \
  MAC(WindCuttedOut) \
  MAC(Voorkeur)

#define WEXA_TEST_FIELDS_TBelastingType(MAC) \
  MAC(Naam) \
  MAC(Cosinus) \
  MAC(JaarVerbruik) \
  MAC(Alfa) \
  MAC(Beta) \
  MAC(Voorkeur)

#define WEXA_TEST_FIELDS_TOVType(MAC) \
  MAC(Naam) \
  MAC(Unom) \
  MAC(Inom) \
  MAC(Iontsteek) \
  MAC(Cosnom) \
  MAC(Voorkeur)

#define WEXA_TEST_FIELDS_TPatroonType(MAC) \
  MAC(Naam) \
  MAC(Soort) \
  MAC(f) \
  MAC(Voorkeur)

#define WEXA_TEST_FIELDS_THarmonischenType(MAC) \
  MAC(Naam) \
  MAC(Percentages) \
  MAC(Hoeken) \
  MAC(Voorkeur)

// This list has no Voorkeur, and neither have TAliasType and TRailType; the other lists end with
// it. A test that handles Voorkeur by name can't assume that each record has one.
#define WEXA_TEST_FIELDS_THarmonischenNormType(MAC) \
  MAC(Naam) \
  MAC(THDmax) \
  MAC(Umax)

#define WEXA_TEST_FIELDS_TRendementType(MAC) \
  MAC(Naam) \
  MAC(Input) \
  MAC(Output) \
  MAC(Voorkeur)

#define WEXA_TEST_FIELDS_TLijnGeleiderType(MAC) \
  MAC(Naam) \
  MAC(Unom) \
  MAC(Inom) \
  MAC(R) \
  MAC(Lint) \
  MAC(d_ext) \
  MAC(d_int) \
  MAC(Voorkeur)

#define WEXA_TEST_FIELDS_TLastSchakelaarType(MAC) \
  MAC(Naam) \
  MAC(ShortNaam) \
  MAC(Unom) \
  MAC(Inom) \
  MAC(Ikmaak) \
  MAC(Ikdynamisch) \
  MAC(Ikthermisch) \
  MAC(Tthermisch) \
  MAC(Voorkeur)

#define WEXA_TEST_FIELDS_TSmeltveiligheidType(MAC) \
  MAC(Naam) \
  MAC(ShortNaam) \
  MAC(Unom) \
  MAC(Inom) \
  MAC(I) \
  MAC(t) \
  MAC(Driefasig) \
  MAC(Voorkeur)

#define WEXA_TEST_FIELDS_TVermogenSchakelaarType(MAC) \
  MAC(Naam) \
  MAC(ShortNaam) \
  MAC(Unom) \
  MAC(Inom) \
  MAC(Schakeltijd) \
  MAC(Ikmaak) \
  MAC(Ikbreek) \
  MAC(Ikdynamisch) \
  MAC(Ikthermisch) \
  MAC(Tthermisch) \
  MAC(Voorkeur)

#define WEXA_TEST_FIELDS_TStroomType(MAC) \
  MAC(Naam) \
  MAC(ShortNaam) \
  MAC(Inom) \
  MAC(Toutput) \
  MAC(InstellingSoort) \
  MAC(I) \
  MAC(t) \
  MAC(Igroot) \
  MAC(Tgroot) \
  MAC(Igroter) \
  MAC(Tgroter) \
  MAC(Igrootst) \
  MAC(Tgrootst) \
  MAC(m) \
  MAC(Alfa) \
  MAC(Beta) \
  MAC(c) \
  MAC(d) \
  MAC(e) \
  MAC(Id) \
  MAC(Ilt) \
  MAC(Ist) \
  MAC(Uproportioneel) \
  MAC(Afval) \
  MAC(Treset) \
  MAC(Resetmethode) \
  MAC(Voorkeur)

#define WEXA_TEST_FIELDS_TSpanningType(MAC) \
  MAC(Naam) \
  MAC(ShortNaam) \
  MAC(Unom) \
  MAC(Uklein) \
  MAC(Tklein) \
  MAC(Ukleiner) \
  MAC(Tkleiner) \
  MAC(Ugroot) \
  MAC(Tgroot) \
  MAC(Ugroter) \
  MAC(Tgroter) \
  MAC(Voorkeur)

// Iegroot and Igroot are different fields that differ by one letter; both belong here.
#define WEXA_TEST_FIELDS_TDistantieType(MAC) \
  MAC(Naam) \
  MAC(ShortNaam) \
  MAC(Iegroot) \
  MAC(Igroot) \
  MAC(Uklein) \
  MAC(Zklein) \
  MAC(Kn) \
  MAC(Knhoek) \
  MAC(t) \
  MAC(Zone) \
  MAC(Voorkeur)

#define WEXA_TEST_FIELDS_TSpanningMeetTrafoType(MAC) \
  MAC(Naam) \
  MAC(Klasse) \
  MAC(Overzetverhouding) \
  MAC(Vermogen) \
  MAC(Voorkeur)

#define WEXA_TEST_FIELDS_TStroomMeetTrafoType(MAC) \
  MAC(Naam) \
  MAC(Klasse) \
  MAC(Overzetverhouding) \
  MAC(Vermogen) \
  MAC(Inom) \
  MAC(Ikdynamisch) \
  MAC(Ikthermisch) \
  MAC(Tthermisch) \
  MAC(Voorkeur)

// The only list that doesn't start with Naam: a test that takes the first field for the name would
// get Alias instead.
#define WEXA_TEST_FIELDS_TAliasType(MAC) \
  MAC(Alias) \
  MAC(Naam)

// With a single entry MAC runs once, so a walk that compares neighbouring fields finds no pair
// here.
#define WEXA_TEST_FIELDS_TRailType(MAC) \
  MAC(Naam)
