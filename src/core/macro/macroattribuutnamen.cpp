/*
 * Turns the upper-case name of a macro attribute into a numeric id and lists the names a kind of
 * object has. The constant row arrays hold names with a number within their kind; BuildKindTable
 * picks the arrays that apply to a kind, and AllTables joins them once, on first use, into a map
 * from full name to id and a list of tables per kind. A lookup tries that map first and then the
 * names that follow a pattern: numbered cable parts, relay results of a breaker and bracketed
 * cable names. The listing walks the tables only, so it does not give the patterned names.
 */
#include "core/macro/macroattribuutnamen.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "core/macro/macrotaal.h"

namespace wexa {

namespace {

// One attribute name without its kind prefix. Two rows may share a number, which makes the names
// aliases with one id; the id then no longer tells which name was used.
struct TNameRow {
  const char* Name;
  // The part of the id within the kind; IdBase adds the rest. YEAR of the network has 21 here and
  // becomes 3000 + 21 = 3021. The sum is made in int32_t, since an id such as 53533 does not fit
  // in 16 bits.
  int16_t Number;
};

// Groups of kinds a row belongs to.
enum : uint32_t {
  // Single bits, so that a family row can name several groups at once; GroupOfKind returns at most
  // one of them, or 0.
  gNode = 1u << 0,
  gBranch = 1u << 1,
  gDw = 1u << 2,
  gElement = 1u << 3,
  gSecondary = 1u << 4,
  gShared = 1u << 5,
};

// A name that several groups share, though not always under the same number: FIELD is 17 for
// elements and 8 for secondary kinds. Groups decides whether a kind has the name, the column of
// its group which number it gets.
struct TFamilyRow {
  const char* Name;
  uint32_t Groups;
  // There is no column for gDw: that group reads BranchNr, so a change to a branch number here
  // also changes kind 29.
  int16_t NodeNr, BranchNr, ElementNr, SecondaryNr, SharedNr;
};

// The families most kinds share; -1 where a group has no such name.
constexpr TFamilyRow familyRows[] = {
    {"NR", gNode | gBranch | gDw | gSecondary, 1, 1, -1, 1, -1},
    {"SUBNR", gElement, -1, -1, 1, -1, -1},
    {"NAME", gNode | gBranch | gDw | gElement | gSecondary | gShared, 2, 2, 2, 2, 2},
    {"MAINSORT", gNode | gBranch | gDw | gElement | gSecondary | gShared, 3, 3, 3, 3, 3},
    {"SORT", gNode | gBranch | gDw | gElement | gSecondary | gShared, 4, 4, 4, 4, 4},
    {"SERIAL", gNode | gBranch | gDw, 5, 5, -1, -1, -1},
    {"GROUP", gNode | gBranch | gDw | gElement | gSecondary, 6, 6, 5, 6, -1},
    {"SPECIFICS", gNode | gBranch | gDw | gElement | gSecondary, 7, 7, 6, 7, -1},
    {"FIELDS", gNode, 8, -1, -1, -1, -1},
    {"FIELD", gElement | gSecondary, -1, -1, 17, 8, -1},
    {"DIRECTION", gNode | gBranch | gDw | gElement | gSecondary, 9, 8, 7, 9, -1},
    {"FEEDING", gNode | gBranch | gDw | gElement | gSecondary, 10, 9, 8, 5, -1},
    {"NOTE", gNode | gBranch | gDw | gElement | gSecondary, 11, 10, 9, 10, -1},
    {"FAILUREFREQUENCY", gNode | gBranch | gDw | gElement, 31, 31, 31, -1, -1},
    {"REPAIRDURATION", gNode | gBranch | gDw | gElement, 32, 32, 32, -1, -1},
    {"MAINTENANCEFREQUENCY", gNode | gBranch | gDw | gElement, 33, 33, 33, -1, -1},
    {"MAINTENANCEDURATION", gNode | gBranch | gDw | gElement, 34, 34, 34, -1, -1},
    {"MAINTENANCECUTOFFDURATION", gNode | gBranch | gDw | gElement, 35, 35, 35, -1, -1},
    {"LIVE", gNode | gBranch | gDw | gElement | gSecondary, 41, 41, 41, 41, -1},
    {"ALIVE", gNode | gBranch | gDw | gElement | gSecondary, 42, 42, 42, 42, -1},
    {"SELECTED", gNode | gBranch | gDw | gElement | gSecondary, 43, 43, 43, 43, -1},
    {"SHEETS", gNode | gBranch | gDw | gElement | gSecondary, 44, 44, 44, 44, -1},
    {"ACTIVE", gNode | gBranch | gDw | gElement | gSecondary, 45, 45, 45, 45, -1},
    {"DELETED", gNode | gBranch | gDw | gElement | gSecondary, 46, 46, 46, 46, -1},
    {"SELECTIONS", gNode | gBranch | gDw | gElement | gSecondary, 47, 47, 47, 47, -1},
    {"BOOL", gNode | gBranch | gDw | gElement | gSecondary, 51, 51, 51, 51, -1},
    {"BOOL1", gNode | gBranch | gDw | gElement | gSecondary, 52, 52, 52, 52, -1},
    {"BOOL2", gNode | gBranch | gDw | gElement | gSecondary, 53, 53, 53, 53, -1},
    {"REAL", gNode | gBranch | gDw | gElement | gSecondary, 54, 54, 54, 54, -1},
    {"REAL1", gNode | gBranch | gDw | gElement | gSecondary, 55, 55, 55, 55, -1},
    {"REAL2", gNode | gBranch | gDw | gElement | gSecondary, 56, 56, 56, 56, -1},
    {"STRING", gNode | gBranch | gDw | gElement | gSecondary, 57, 57, 57, 57, -1},
    {"STRING1", gNode | gBranch | gDw | gElement | gSecondary, 58, 58, 58, 58, -1},
    {"STRING2", gNode | gBranch | gDw | gElement | gSecondary, 59, 59, 59, 59, -1},
    {"OBJECT", gNode | gBranch | gDw | gElement | gSecondary, 60, 60, 60, 60, -1},
    {"OBJECT1", gNode | gBranch | gDw | gElement | gSecondary, 61, 61, 61, 61, -1},
    {"OBJECT2", gNode | gBranch | gDw | gElement | gSecondary, 62, 62, 62, 62, -1},
    {"RESULT", gNode | gBranch | gDw | gElement | gSecondary, 501, 501, 501, 501, -1},
    {"F", gNode | gBranch | gDw | gElement, 591, 591, 591, -1, -1},
    {"D", gNode | gBranch | gDw | gElement, 592, 592, 592, -1, -1},
    {"P", gNode | gBranch | gDw, 593, 593, -1, -1, -1},
    {"PMY", gNode | gBranch | gDw | gElement, 594, 594, 594, -1, -1},
    {"SWITCHEDBRANCH1", gNode | gBranch | gDw, 671, 641, -1, -1, -1},
    {"SWITCHEDBRANCH2", gNode | gBranch | gDw, 672, 642, -1, -1, -1},
    {"SWITCHEDBRANCH3", gNode | gBranch | gDw, 673, 643, -1, -1, -1},
    {"SWITCHEDBRANCH4", gNode | gBranch | gDw, 674, 644, -1, -1, -1},
    {"SWITCHEDBRANCH5", gNode | gBranch | gDw, 675, 645, -1, -1, -1},
    {"SWITCHEDBRANCH6", gNode | gBranch | gDw, 676, 646, -1, -1, -1},
    {"NOTOVERSWITCHABLE", gNode | gBranch | gDw, 677, 647, -1, -1, -1},
};

// Names need to be unique only within a kind, because the prefix is part of the map's key:
// SYSTEM.DATE is 1001 and NETWORK.DATE is 3024.
constexpr TNameRow systemRows[] = {{"DATE", 1}, {"TIME", 2}, {"TIMESTAMP", 3}};

// These kinds get no family rows, so RESULT stands here with a number of its own, 11, and not the
// 501 it has for nodes, branches and elements.
constexpr TNameRow networkRows[] = {
    {"FILENAME", 1},   {"FILEPATH", 2},      {"FILEDIR", 3},       {"RESULT", 11},
    {"SUBRESULT", 12}, {"YEAR", 21},         {"VARIANT", 22},      {"SCENARIO", 23},
    {"DATE", 24},      {"VARIANTOBJECT", 25}, {"SCENARIOOBJECT", 26}, {"VARIANTDESCRIPTION", 32},
    {"SCENARIODESCRIPTION", 33}, {"CLIENT", 41}, {"PLACE", 42},    {"COUNTRY", 43},
    {"PROJECT", 44},   {"DESCRIPTION", 45},  {"VERSION", 46},      {"STATE", 47},
    {"BY", 48},
};

// Options ids are 2000 + number.
constexpr TNameRow optionsRows[] = {
    {"VERSION", 10},          {"TYPEFILE", 11},         {"NETWORKDIR", 12},          {"MACRODIR", 13},
    {"TEMPDIR", 14},          {"BACKUPDIR", 15},        {"FREQUENCY", 101},          {"USECONDUCTORTEMPERATURE", 102},
    {"CONDUCTORTEMPERATURE", 103}, {"HEATRESISTANCE", 104}, {"UMIN", 111},            {"UMAX", 112},
    {"LOSSTIMEGENERATION", 113}, {"ENERGYPRICE", 114},  {"POWERPRICE", 115},         {"LOSSTIME", 116},
    {"INTEREST", 117},        {"MINGENERATION", 118},   {"MINLOAD", 119},            {"UTRB", 121},
    {"ITDANGER", 122},        {"FAULTPHASE", 123},      {"TOUCHING", 124},           {"CABLERESOLUTION", 125},
    {"FAULTRESISTANCE", 126}, {"SHOERESISTANCE", 127},  {"TOUCHING_CONDUCTORTEMPERATURE", 128},
    {"TOUCHING_CONDUCTORTEMPERATURECONNECTION", 129}, {"SHORTCIRCUIT_CABLERESOLUTION", 131},
    {"MAXFAULTTIME", 132},    {"SHORTCIRCUIT_CONDUCTORTEMPERATURE", 133},
    {"SHORTCIRCUIT_CONDUCTORTEMPERATURECONNECTION", 134}, {"PHASEASYM", 141}, {"PASYM", 142},
    {"QASYM", 143},           {"MAXDIPASYM", 144},      {"MAXIMPEDANCEASYM", 145},   {"PSYM", 146},
    {"QSYM", 147},            {"MAXDIPSYM", 148},       {"MAXIMPEDANCESYM", 149},
};

// Added after the family rows of the node column, which already use 1 to 11, 31 to 62, 501, 591 to
// 594 and 671 to 677 in part; a new row that takes one of those numbers becomes an alias of that
// family name. Aliases within this table are U with UMIN (511), DU with DUMIN (514) and UNIGHT
// with UMAX (515).
constexpr TNameRow nodeRows[] = {
    {"REMOTESTATUS", 36}, {"SHORT", 101}, {"ID", 102}, {"UNOM", 103}, {"SIMULTANEOUSNESS", 104},
    {"BUSBARSYSTEM", 105}, {"GX", 106}, {"GY", 107}, {"FUNCTION", 108}, {"SNE", 111}, {"SEE", 112}, {"RE", 113},
    {"H1L", 114}, {"H2L", 115}, {"H3L", 116}, {"H4L", 117}, {"H1", 118}, {"H2", 119}, {"H3", 120}, {"H4", 121},
    {"RAILTYPE", 201}, {"INOM", 204}, {"IKDYNAMIC", 207}, {"IKTHERMIC", 208}, {"TTHERMIC", 209},
    {"TF_FREQUENCY", 301}, {"TF_U", 302}, {"TF_ANGLE", 303},
    {"BRANCHES", 401}, {"CLOSEDBRANCHES", 402}, {"ELEMENTS", 403}, {"CLOSEDELEMENTS", 404},
    {"U", 511}, {"UMIN", 511}, {"UPU", 512}, {"UANG", 513}, {"DU", 514}, {"DUMIN", 514}, {"UNIGHT", 515},
    {"UMAX", 515}, {"DUMAX", 516}, {"DVMIN", 517}, {"DVMAX", 518},
    {"UA", 531}, {"UB", 532}, {"UC", 533}, {"UA_ANG", 541}, {"UB_ANG", 542}, {"UC_ANG", 543},
    {"UAN", 601}, {"UBN", 602}, {"UCN", 603}, {"UPE", 604}, {"UH1", 605}, {"UH2", 606}, {"UH3", 607},
    {"UH4", 608}, {"UH1N", 609}, {"UH2N", 610}, {"UH3N", 611}, {"UH4N", 612}, {"IE", 613}, {"UN_ANG", 614},
    {"UPE_ANG", 615}, {"UAN_ANG", 616}, {"UBN_ANG", 617}, {"UCN_ANG", 618}, {"UN", 645},
    // Results of the short circuit, the touch-voltage safety and the voltage stiffness; those
    // of ripple control, fault analysis, IEC short circuit, selectivity and the protection
    // studies, which this build does not calculate, read as not available.
    {"FREQ1", 521}, {"UFREQ1", 522}, {"UFREQPROC1", 523}, {"FREQ2", 524}, {"UFREQ2", 525}, {"UFREQPROC2", 526},
    {"IKA_ANG", 551}, {"IKB_ANG", 552}, {"IKC_ANG", 553}, {"IKE_ANG", 554}, {"IKA", 561}, {"IKB", 562},
    {"IKC", 563}, {"IKE", 564}, {"IP", 565}, {"RX", 566}, {"SK", 567}, {"RI", 568}, {"XI", 569}, {"IK", 570},
    {"TMAX", 571}, {"FAULTED", 572}, {"SELECTIVE", 581}, {"SAFE", 621}, {"TFREE", 622}, {"TK", 623},
    {"IFAULT", 624}, {"UFAULT", 625}, {"UBODY", 626}, {"IBODY", 627}, {"TOUT", 628}, {"DUFNMAX", 641},
    {"UNMAX", 642}, {"DUFFMAX", 643}, {"DUFN", 644}, {"DUFF", 646}, {"ZL", 647}, {"RL", 648}, {"XL", 649},
    {"ZCIRCUIT", 650}, {"RCIRCUIT", 651}, {"XCIRCUIT", 652}, {"I2T", 661}, {"PROTFAULTRESULT", 662},
    {"PROTRESULT", 663},
};

// Rows of every branch kind, the cable included.
constexpr TNameRow branchRows[] = {
    {"FIRSTNODE", 11}, {"SECNODE", 12}, {"FIRSTNODEOBJECT", 14}, {"SECNODEOBJECT", 15}, {"FIRSTFIELD", 17},
    {"SECFIELD", 18}, {"FIRSTSWITCH", 21}, {"SECSWITCH", 22}, {"SWITCHSTATE", 24}, {"SUBNETBORDER", 29},
    {"MESH", 30}, {"P1", 511}, {"Q1", 512}, {"S1", 513}, {"I1", 514}, {"P2", 515}, {"Q2", 516}, {"S2", 517},
    {"I2", 518}, {"PLOSS", 523}, {"QLOSS", 524}, {"LOAD", 525}, {"LOADRATE", 525}, {"I1A", 531}, {"I1B", 532},
    {"I1C", 533}, {"I2A", 534}, {"I2B", 535}, {"I2C", 536}, {"I1A_ANG", 541}, {"I1B_ANG", 542},
    {"I1C_ANG", 543}, {"I2A_ANG", 544}, {"I2B_ANG", 545}, {"I2C_ANG", 546}, {"IK1A", 571}, {"IK1B", 572},
    {"IK1C", 573}, {"SK1", 574}, {"IK2A", 575}, {"IK2B", 576}, {"IK2C", 577}, {"SK2", 578}, {"RX", 583},
    {"IMAX", 584}, {"TMAX", 585}, {"FAULTED", 586}, {"I2TMAX", 631}, {"I2T", 632}, {"LONGT", 633},
    {"PROTRESULT", 634}, {"PROTFAULTDISTANCE", 635}, {"PROTFAULTRESULT", 636},
};
// Neutral and earth switches and currents: link, transformers and cable.
constexpr TNameRow branchNeutralRows[] = {
    {"SE1", 26}, {"SN2", 27}, {"SE2", 28}, {"I1N", 537}, {"I1PE", 538}, {"I2N", 539}, {"I2PE", 540}, {"LOSSES", 528},
};
constexpr TNameRow auxiliaryRows[] = {
    {"SH11", 71}, {"SH21", 72}, {"SH31", 73}, {"SH41", 74}, {"SH12", 76}, {"SH22", 77}, {"SH32", 78}, {"SH42", 79},
    {"I1H1", 547}, {"I1H2", 548}, {"I1H3", 549}, {"I1H4", 550}, {"I2H1", 551}, {"I2H2", 552}, {"I2H3", 553},
    {"I2H4", 554},
};
// SN1 stands in the rows of the kinds that have it and not with the shared neutral rows, because
// kind 24 gets those too and has no SN1.
constexpr TNameRow linkRows[] = {{"SN1", 25}, {"INOM", 101}, {"INOM_", 101}, {"IK1S", 102}};
// R to INOM have the same numbers as in the cable rows, but the two part after IK1S: 109 is LENGTH
// here and THINNESTTYPE for a cable, whose LENGTH is 111.
constexpr TNameRow lineRows[] = {{"R", 101}, {"X", 102}, {"C", 103}, {"R0", 104}, {"X0", 105},
                                 {"C0", 106}, {"INOM", 107}, {"INOM_", 107}, {"IK1S", 108}, {"LENGTH", 109}};
constexpr TNameRow coilRows[] = {{"TYPE", 201}, {"INOM", 202}, {"UNOM", 203}, {"R", 207}, {"X", 208}};
// Shared by kinds 24 and 25, each of which adds rows of its own. Numbers from 205 up are left to
// those rows, where they differ: 207 is PNUL for kind 24 and KIND for kind 25.
constexpr TNameRow trafoCommonRows[] = {{"SNE", 121}, {"SEE", 124}, {"RE", 125}, {"TAP", 101}, {"SMAX", 102},
                                        {"SNOM_", 102}, {"PHASESHIFT", 103}, {"USET", 112}, {"UBAND", 113},
                                        {"RC", 114}, {"XC", 115}, {"TYPE", 201}, {"SNOM", 202}, {"UNOM1", 203},
                                        {"UNOM2", 204}, {"NEWTAP", 526}, {"IE", 547}};
// The tap data run from 221 to 225 here, but from 211 to 215 for kind 25, since 211 and 212 are
// taken by IK2S and CLOCK.
constexpr TNameRow trafoRows[] = {{"UCONTROL", 111}, {"UK", 205}, {"PK", 206}, {"PNUL", 207}, {"INUL", 208},
                                  {"R0", 209}, {"Z0", 210}, {"IK2S", 211}, {"CLOCK", 212}, {"TAPSIDE", 221},
                                  {"TAPSIZE", 222}, {"TAPMIN", 223}, {"TAPNOM", 224}, {"TAPMAX", 225}};
constexpr TNameRow specialTrafoRows[] = {{"SN1", 25}, {"UCONTROL", 111}, {"KIND", 207}, {"TAPSIDE", 211},
                                         {"TAPSIZE", 212}, {"TAPMIN", 213}, {"TAPNOM", 214}, {"TAPMAX", 215}};
// SLEEVES is listed twice. The map keeps the last row, so CABLE.SLEEVES looks up as 26113, while
// the listing visits both 36 and 113. Numbers from 700 up must stay free in this table: the
// numbered cable names take their ids from 26711 upward.
constexpr TNameRow cableRows[] = {
    {"SN1", 25}, {"FIRSTHPROTECTION", 75}, {"SECHPROTECTION", 80}, {"SLEEVES", 36}, {"SLEEVEFAILUREFREQUENCY", 37},
    {"R", 101}, {"X", 102}, {"C", 103}, {"R0", 104}, {"X0", 105}, {"C0", 106}, {"INOM", 107}, {"INOM_", 107},
    {"INVESTMENT", 527}, {"UNSAFES", 611}, {"FIRM", 621}, {"TK", 622}, {"SAFE", 623},
    {"IK1S", 108}, {"THINNESTTYPE", 109}, {"LENGTH", 111}, {"NEW", 112}, {"SLEEVES", 113}, {"PARTS", 114},
    {"LOADS", 115}, {"SAS", 116}, {"PLS", 117}, {"PVS", 118}, {"HEATPUMPS", 119}, {"SELECTIVE", 561},
};

// Kind 29 does not get the branch rows, so this table repeats the ones it needs with the same
// numbers, such as P1 511 and PLOSS 523, and adds the third end. Equal numbers do not mean equal
// names throughout: 537 is I3A here and I1N in the neutral rows of the branches.
constexpr TNameRow dwRows[] = {
    {"FIRSTNODE", 11}, {"SECNODE", 12}, {"THIRDNODE", 13}, {"FIRSTNODEOBJECT", 14}, {"SECNODEOBJECT", 15},
    {"THIRDNODEOBJECT", 16}, {"FIRSTFIELD", 17}, {"SECFIELD", 18}, {"THIRDFIELD", 19}, {"FIRSTSWITCH", 21},
    {"SECSWITCH", 22}, {"THIRDSWITCH", 23}, {"SWITCHSTATE", 24}, {"MESH", 30}, {"TAPCONTROL", 101},
    {"TAPADJUST", 102}, {"SMAX1", 103}, {"SNOM1_", 103}, {"SMAX2", 104}, {"SNOM2_", 104}, {"SMAX3", 105},
    {"SNOM3_", 105}, {"UCONTROL", 111}, {"USET", 112}, {"UBAND", 113}, {"RC", 114}, {"XC", 115}, {"TYPE", 201},
    {"SNOM1", 202}, {"SNOM2", 203}, {"SNOM3", 204}, {"UNOM1", 205}, {"UNOM2", 206}, {"UNOM3", 207}, {"UK12", 208},
    {"UK13", 209}, {"UK23", 210}, {"PK12", 211}, {"PK13", 212}, {"PK23", 213}, {"S@12", 214}, {"S@13", 215},
    {"S@23", 216}, {"PNUL", 217}, {"INUL", 218}, {"TAPSIDE", 221}, {"TAPSIZE", 222}, {"TAPMIN", 223},
    {"TAPNOM", 224}, {"TAPMAX", 225}, {"P1", 511}, {"Q1", 512}, {"S1", 513}, {"I1", 514}, {"P2", 515},
    {"Q2", 516}, {"S2", 517}, {"I2", 518}, {"P3", 519}, {"Q3", 520}, {"S3", 521}, {"I3", 522}, {"PLOSS", 523},
    {"QLOSS", 524}, {"LOAD", 525}, {"LOADRATE", 525}, {"NEWTAP", 526}, {"I1A", 531}, {"I1B", 532}, {"I1C", 533},
    {"I2A", 534}, {"I2B", 535}, {"I2C", 536}, {"I3A", 537}, {"I3B", 538}, {"I3C", 539}, {"I1A_ANG", 541},
    {"I1B_ANG", 542}, {"I1C_ANG", 543}, {"I2A_ANG", 544}, {"I2B_ANG", 545}, {"I2C_ANG", 546}, {"I3A_ANG", 547},
    {"I3B_ANG", 548}, {"I3C_ANG", 549}, {"SK1", 574}, {"SK2", 578}, {"SK3", 582}, {"RX", 583}, {"TMAX", 585},
    {"FAULTED", 586}, {"IMAX1", 587}, {"IMAX2", 588}, {"IMAX3", 589}, {"I2TMAX", 631}, {"I2T", 632},
    {"LONGT", 633}, {"PROTRESULT", 634}, {"IK1A", 571}, {"IK1B", 572}, {"IK1C", 573}, {"IK2A", 575},
    {"IK2B", 576}, {"IK2C", 577}, {"IK3A", 579}, {"IK3B", 580}, {"IK3C", 581},
};

// Rows for every element kind, kind 44 included; what that kind lacks is kept apart in the next
// table.
constexpr TNameRow elementRows[] = {
    {"NODE", 11}, {"NODEOBJECT", 14}, {"SWITCH", 21}, {"SWITCHSTATE", 24}, {"I", 514}, {"LOAD", 525},
    {"LOADRATE", 525}, {"IA_ANG", 541}, {"IB_ANG", 542}, {"IC_ANG", 543}, {"IA", 561}, {"IB", 562}, {"IC", 563},
};
constexpr TNameRow elementNotHomeRows[] = {{"P", 511},          {"Q", 512},          {"S", 513},
                                           {"COSPHI", 523},     {"RX", 564},         {"PROTRESULT", 571},
                                           {"PROTFAULTRESULT", 572}, {"SELECTIVE", 581}, {"NDE", 595}};
// TAP is missing between 103 and 105 because the numbers run in step with those of kind 38, where
// 104 is TAP.
constexpr TNameRow loadRows[] = {
    {"PL", 101}, {"QL", 102}, {"BEHAVIOUR", 103}, {"GROWTH", 105}, {"LARGE", 106}, {"SMALL", 107},
    {"GENEROUS", 108}, {"PA", 112}, {"QA", 113}, {"PB", 114}, {"QB", 115}, {"PC", 116}, {"QC", 117},
    {"PAB", 118}, {"QAB", 119}, {"PAC", 120}, {"QAC", 121}, {"PBC", 122}, {"QBC", 123},
};

// The load names of kind 44 do not have the numbers of kind 37. PA to QBC lie 200 higher (PA 112
// becomes 312, QBC 123 becomes 323), but PL goes from 101 to 301 and GROWTH from 105 to 311, so no
// single offset converts them all.
constexpr TNameRow homeRows[] = {
    {"LENGTH", 101}, {"GX", 102}, {"GY", 103}, {"PHASES", 111}, {"SE", 112}, {"SNE", 116}, {"SIE", 117},
    {"SEE", 118}, {"RE", 119}, {"CABLETYPE", 201}, {"PROTECTIONTYPE", 251}, {"PL", 301}, {"QL", 302},
    {"GROWTH", 311}, {"PA", 312}, {"QA", 313}, {"PB", 314}, {"QB", 315}, {"PC", 316}, {"QC", 317}, {"PAB", 318},
    {"QAB", 319}, {"PAC", 320}, {"QAC", 321}, {"PBC", 322}, {"QBC", 323}, {"P1", 324}, {"Q1", 325},
    {"SANUMBER", 331}, {"SATYPE", 332}, {"PLNUMBER", 341}, {"PLTYPE", 342}, {"IE", 567},
};
constexpr TNameRow sourceRows[] = {{"UREF", 101}, {"UMIN", 102}, {"UMAX", 103}, {"SK2NOM", 104}, {"SK2MIN", 105},
                                   {"SK2MAX", 106}, {"Z0_Z1", 107}, {"R_X", 108}, {"ANGLE", 109}};
// Names shared with the next table have the same number in both, for example COSREF 105 and SNOM
// 202; that is why the next table has gaps.
constexpr TNameRow syngenRows[] = {{"PREF", 101}, {"CONTROL", 102}, {"UREF", 103}, {"UQSTATIC", 104}, {"COSREF", 105},
                                   {"QDIRECTION", 106}, {"FPSTATIC", 107}, {"QREF", 108}, {"ISOCHRONOUS", 109},
                                   {"N", 111}, {"RE", 112}, {"XE", 113}, {"TYPE", 201}, {"SNOM", 202}, {"QMIN", 203},
                                   {"QMAX", 204}};
constexpr TNameRow synmotRows[] = {{"PREF", 101}, {"COSREF", 105}, {"QDIRECTION", 106}, {"N", 111}, {"RE", 112},
                                   {"XE", 113}, {"TYPE", 201}, {"SNOM", 202}};
constexpr TNameRow asyngenRows[] = {{"PREF", 101}, {"TYPE", 201}, {"PNOM", 202}};
constexpr TNameRow asynmotRows[] = {{"PMREF", 101}, {"ISINOM", 102}, {"TYPE", 201}, {"PNOM", 202}};
constexpr TNameRow asynmotgroupRows[] = {{"NUMBER", 101}, {"INUSE", 102}, {"LREF", 103}, {"TYPE", 201}, {"PNOM", 202}};
constexpr TNameRow shuntRows[] = {{"QC", 101}};
// Follows the load rows up to 108 and the transformer rows from TYPE 201 to PNUL 207. The tap data
// use 211 to 215, as for kind 25 and not as for kind 24.
constexpr TNameRow trafoLoadRows[] = {{"PL", 101}, {"QL", 102}, {"BEHAVIOUR", 103}, {"TAP", 104}, {"GROWTH", 105},
                                      {"LARGE", 106}, {"SMALL", 107}, {"GENEROUS", 108}, {"PG", 111}, {"QG", 112}, {"TYPE", 201},
                                      {"SNOM", 202}, {"UNOM1", 203}, {"UNOM2", 204}, {"UK", 205}, {"PK", 206},
                                      {"PNUL", 207}, {"TAPSIDE", 211}, {"TAPSIZE", 212}, {"TAPMIN", 213},
                                      {"TAPNOM", 214}, {"TAPMAX", 215}};
constexpr TNameRow accuRows[] = {{"PREF", 101}, {"QREF", 102}, {"SOC", 103}, {"CAPACITY", 202}};
// Kept apart from the rows above, though kind 38 is the only one to get either. UF and UP are
// aliases of 527.
constexpr TNameRow trafoLoadResultRows[] = {{"PPV", 121}, {"U", 526}, {"UF", 527}, {"UP", 527}, {"PLOSS", 528}};
// Each BEHIND name lies 10 above its plain counterpart: SAFE is 601 and SAFEBEHIND 611, TOUT is
// 608 and TOUTBEHIND 618. FIRM and TK have no such counterpart.
constexpr TNameRow homeResultRows[] = {
    {"SAFE", 601},        {"TFREE", 602},        {"IFAULT", 603},       {"UFAULT", 604},       {"UBODY", 605},
    {"IBODY", 606},       {"TMAX", 607},         {"TOUT", 608},         {"SAFEBEHIND", 611},   {"TFREEBEHIND", 612},
    {"IFAULTBEHIND", 613}, {"UFAULTBEHIND", 614}, {"UBODYBEHIND", 615}, {"IBODYBEHIND", 616}, {"TMAXBEHIND", 617},
    {"TOUTBEHIND", 618},  {"FIRM", 621},         {"TK", 622},
};
constexpr TNameRow windRows[] = {{"WINDSPEED", 101}, {"PREF", 104}, {"TYPE", 201},
                                 {"SNOM", 202},      {"IP", 567},   {"ISTAT", 568}};
// PNOM, TILT and ORIENTATION come in threes, so the number rises by 3 with the digit: PNOM1 is
// 102, PNOM2 105 and PNOM3 108.
constexpr TNameRow pvRows[] = {
    {"SCALING", 101}, {"PNOM1", 102}, {"TILT1", 103},    {"ORIENTATION1", 104}, {"PNOM2", 105},
    {"TILT2", 106},   {"ORIENTATION2", 107}, {"PNOM3", 108}, {"TILT3", 109},    {"ORIENTATION3", 110},
    {"PCONTROL", 111}, {"QCONTROL", 112}, {"COSREF", 113}, {"IP", 567},         {"ISTAT", 568},
};

// IN is 12 here, while the IN that some element kinds get is 565; the prefix keeps the two apart.
constexpr TNameRow secondaryRows[] = {{"NODE", 11}, {"IN", 12}, {"NODEOBJECT", 14}, {"INOBJECT", 15}, {"SIDE", 17},
                                      {"TONODE", 18}, {"TONODEOBJECT", 19}, {"PROTRESULT", 511}};

// The fuse rows repeat these four and go on with 205, which is THREEPHASE for a fuse and
// SWITCHTIME for a breaker.
constexpr TNameRow switchTypeRows[] = {{"TYPE", 201}, {"SHORTTYPE", 202}, {"UNOM", 203}, {"INOM", 204}};
constexpr TNameRow fuseRows[] = {{"TYPE", 201}, {"SHORTTYPE", 202}, {"UNOM", 203}, {"INOM", 204}, {"THREEPHASE", 205}};
// FAILUREFREQUENCY and REPAIRDURATION stand here, and again in the breaker rows, because their
// family rows leave out the secondary group. They keep the family numbers 31 and 32.
constexpr TNameRow switchRows[] = {{"FAILUREFREQUENCY", 31}, {"REPAIRDURATION", 32}, {"REMOTECONTROL", 37},
                                   {"IKMAKE", 210},          {"IKDYNAMIC", 207},     {"IKTHERMIC", 208},
                                   {"TTHERMIC", 209}};
// Several settings go by two names, such as CURRENT1_DIRECTION with CURRENTDIRECTION1 (102) and
// EARTH with EARTH1 (121). The numbers 211 to 286 must stay out of this table, since the relay
// settings below are numbered there.
constexpr TNameRow breakerRows[] = {
    {"FAILUREFREQUENCY", 31},  {"REPAIRDURATION", 32},   {"REMOTESTATUS", 36},   {"REMOTECONTROL", 37},
    {"REFUSECHANCE", 38},      {"REFUSING", 39},         {"CURRENT1", 101},      {"CURRENT1_DIRECTION", 102},
    {"CURRENTDIRECTION1", 102}, {"CURRENT1_RCA", 103},   {"CURRENT2", 111},      {"CURRENT2_DIRECTION", 112},
    {"CURRENTDIRECTION2", 112}, {"CURRENT2_RCA", 113},   {"EARTH", 121},         {"EARTH1", 121},
    {"EARTH1_DIRECTION", 122}, {"EARTH1_RCA", 123},      {"EARTH2", 126},        {"EARTH2_DIRECTION", 127},
    {"EARTH2_RCA", 128},       {"VOLTAGE", 131},         {"DISTANCE", 141},      {"DIFFERENTIAL", 151},
    {"TYPE", 201},             {"SHORTTYPE", 202},       {"UNOM", 203},          {"INOM", 204},
    {"SWITCHTIME", 205},       {"IKMAKE", 210},          {"IKBREAK", 206},       {"IKDYNAMIC", 207},
    {"IKTHERMIC", 208},        {"TTHERMIC", 209},        {"VOLTAGE_TYPE", 291},  {"DISTANCE_TYPE", 301},
};
// The settings of the four overcurrent relays: family text, base number; the suffixes add 1 to 16.
constexpr TNameRow breakerRelayFamilies[] = {{"CURRENT1_", 210}, {"CURRENT2_", 230}, {"EARTH1_", 250}, {"EARTH2_", 270}};
// The position in this list sets the number, so a suffix put in the middle renumbers all that
// follow. CURRENT2_I> is 230 + 4 + 1 = 235. The loop that reads the list counts to a fixed 16, and
// with bases 20 apart there is room for 19 suffixes before two families meet.
constexpr const char* breakerRelaySuffixes[] = {"TYPE", "SHORTTYPE", "INOM", "SORT", "I>",   "T>",  "I>>", "T>>",
                                                "I>>>", "T>>>",      "M",    "ALFA", "BETA", "C",   "D",   "E"};
constexpr TNameRow indicatorRows[] = {{"CURRENT", 101}, {"PHASECURRENT", 101}, {"EARTHCURRENT", 102},
                                      {"RESPONSETIME", 103}, {"REMOTESTATUS", 104}};
constexpr TNameRow measureFieldRows[] = {{"CURRENT1", 101}, {"CURRENT1_INOM", 102}, {"CURRENT2", 111},
                                         {"CURRENT2_INOM", 112}, {"VOLTAGE", 121}};

// The shared kinds that are numbered bring NR along themselves, because the family row of NR has
// none for them; kinds 62, 64 and 65 do without.
constexpr TNameRow behaviourRows[] = {{"NR", 1}, {"CONSTANTP", 11}, {"CONSTANTQ", 12}};
// SCALING0 and GROWTH1 are the numbered spellings of SCALING and GROWTH, with the same id.
constexpr TNameRow growthRows[] = {{"NR", 1}, {"GROWTHSORT", 11}, {"SCALING", 20}, {"SCALING0", 20},
                                   {"GROWTH", 61}, {"GROWTH1", 61}};
constexpr TNameRow selectionRows[] = {{"#OBJECTS", 11}};
constexpr TNameRow sheetRows[] = {{"NR", 1}, {"COMMENT", 11}, {"COLOR", 12}};
constexpr TNameRow describedRows[] = {{"DESCRIPTION", 11}};

// Decides on SN and IN. Kinds 39 and 41 are not in the list because they get the same two numbers,
// 25 and 565, with the first one named N instead of SN.
bool ElementKindCarriesNeutral(int32_t kind) {
  return kind == 31 || kind == 32 || kind == 34 || kind == 35 || kind == 37 || kind == 44 || kind == 45;
}
// Lists the exceptions, so a new element kind gets SL1 to SL3 unless it is added here.
bool ElementKindCarriesPhaseSwitches(int32_t kind) {
  return kind != 36 && kind != 38 && kind != 40 && kind != 42 && kind != 46;
}

// The names of one kind in the order they were added. Unlike the map it keeps a name that was
// added twice, so the listing can visit that name more than once.
struct TKindTable {
  int32_t Kind;
  std::vector<std::pair<std::string, int32_t>> Rows;  // name without prefix, number
};

// Takes the short lists written out at the call; the named arrays go through the template below.
void AddRows(TKindTable& t, std::initializer_list<TNameRow> rows) {
  for (const TNameRow& r : rows) t.Rows.emplace_back(r.Name, r.Number);
}
template <std::size_t N>
void AddRows(TKindTable& t, const TNameRow (&rows)[N]) {
  for (const TNameRow& r : rows) t.Rows.emplace_back(r.Name, r.Number);
}

// The ranges are wider than the list in TableKinds: 43 and 55 have a group here but get no table.
// A kind outside the ranges, such as 27, gives 0 and so matches no family row.
uint32_t GroupOfKind(int32_t kind) {
  if (kind == 10) return gNode;
  if (kind >= 21 && kind <= 26) return gBranch;
  if (kind == 29) return gDw;
  if (kind >= 31 && kind <= 46) return gElement;
  if (kind >= 51 && kind <= 56) return gSecondary;
  if (kind >= 60 && kind <= 65) return gShared;
  return 0;
}

// Family rows come first and the rows of the group and the kind after them. The order counts,
// because a later row with the same name wins in the map.
TKindTable BuildKindTable(int32_t kind) {
  TKindTable t{kind, {}};
  if (kind == MacroKindSystem) {
    AddRows(t, systemRows);
    return t;
  }
  if (kind == MacroKindNetwork) {
    AddRows(t, networkRows);
    return t;
  }
  if (kind == MacroKindOptions) {
    AddRows(t, optionsRows);
    return t;
  }
  const uint32_t group = GroupOfKind(kind);
  for (const TFamilyRow& f : familyRows) {
    if ((f.Groups & group) == 0) continue;
    // Stays -1 unless a column supplies a number.
    int16_t nr = -1;
    // The test on Groups above has let through only kinds with a group, so what is left for the
    // last branch is gShared.
    if (group == gNode) nr = f.NodeNr;
    else if (group == gBranch || group == gDw) nr = f.BranchNr;
    else if (group == gElement) nr = f.ElementNr;
    else if (group == gSecondary) nr = f.SecondaryNr;
    else nr = f.SharedNr;
    // A second guard beside the group bits: as the rows stand, none names a group and has -1 in
    // that group's column. Without it such a row would get an id one below the base of its kind.
    if (nr < 0) continue;
    // Shared kinds carry NR only where they are numbered (added with their own rows).
    if (group == gElement && kind == 44 && nr >= 31 && nr <= 35) continue;
    // The test is on the number and not the name, so it has to follow when F, D or PMY is
    // renumbered in the element column.
    if (group == gElement && kind == 44 && (nr == 591 || nr == 592 || nr == 594)) continue;
    t.Rows.emplace_back(f.Name, nr);
  }
  switch (group) {
    case gNode: AddRows(t, nodeRows); break;
    case gBranch:
      AddRows(t, branchRows);
      if (kind == 21 || kind == 24 || kind == 25 || kind == 26) AddRows(t, branchNeutralRows);
      if (kind == 21 || kind == 26) AddRows(t, auxiliaryRows);
      if (kind == 21) AddRows(t, linkRows);
      if (kind == 22) AddRows(t, lineRows);
      if (kind == 23) AddRows(t, coilRows);
      if (kind == 24 || kind == 25) AddRows(t, trafoCommonRows);
      if (kind == 24) AddRows(t, trafoRows);
      if (kind == 25) AddRows(t, specialTrafoRows);
      if (kind == 26) AddRows(t, cableRows);
      if (kind == 22) AddRows(t, {{"SELECTIVE", 561}});
      break;
    case gDw: AddRows(t, dwRows); break;
    case gElement:
      AddRows(t, elementRows);
      if (kind != 44) AddRows(t, elementNotHomeRows);
      // The same number for the neutral switch in all these kinds, whichever name it goes by,
      // which keeps it clear of SL1 to SL3 at 26 to 28.
      if (ElementKindCarriesNeutral(kind)) AddRows(t, {{"SN", 25}, {"IN", 565}});
      if (kind == 39 || kind == 41) AddRows(t, {{"N", 25}, {"IN", 565}});
      if (kind == 31 || kind == 32 || kind == 34 || kind == 35 || kind == 37 || kind == 44)
        AddRows(t, {{"IPE", 566}});
      if (ElementKindCarriesPhaseSwitches(kind)) AddRows(t, {{"SL1", 26}, {"SL2", 27}, {"SL3", 28}});
      if (kind == 37) AddRows(t, loadRows);
      if (kind == 37 || kind == 38) AddRows(t, {{"LM", 596}, {"SM", 597}, {"GM", 598}});
      if (kind == 44) AddRows(t, homeRows);
      if (kind == 31) AddRows(t, sourceRows);
      if (kind == 32) AddRows(t, syngenRows);
      if (kind == 33) AddRows(t, synmotRows);
      if (kind == 34) AddRows(t, asyngenRows);
      if (kind == 35) AddRows(t, asynmotRows);
      if (kind == 36) AddRows(t, asynmotgroupRows);
      if (kind == 38) AddRows(t, trafoLoadRows);
      if (kind == 38) AddRows(t, trafoLoadResultRows);
      if (kind == 41) AddRows(t, {{"TYPE", 201}});
      if (kind == 42) AddRows(t, windRows);
      if (kind == 44) AddRows(t, homeResultRows);
      if (kind == 46) AddRows(t, pvRows);
      if (kind == 39 || kind == 40) AddRows(t, shuntRows);
      if (kind == 45) AddRows(t, accuRows);
      break;
    case gSecondary:
      AddRows(t, secondaryRows);
      if (kind == 51) AddRows(t, switchTypeRows);
      if (kind == 51) AddRows(t, switchRows);
      if (kind == 52) AddRows(t, fuseRows);
      // A breaker has its relay settings spelled out as table rows, so they are found by exact
      // name and appear in the listing. CURRENT1_TYPE becomes 210 + 0 + 1 = 211, and the last one,
      // EARTH2_E, 270 + 15 + 1 = 286.
      if (kind == 53) {
        AddRows(t, breakerRows);
        for (const TNameRow& f : breakerRelayFamilies)
          for (int i = 0; i < 16; ++i)
            t.Rows.emplace_back(std::string(f.Name) + breakerRelaySuffixes[i], f.Number + i + 1);
        // An alias of EARTH1_TYPE, which the loop has just numbered 250 + 0 + 1 = 251.
        t.Rows.emplace_back("EARTH_TYPE", 251);
      }
      if (kind == 54) AddRows(t, indicatorRows);
      if (kind == 56) AddRows(t, measureFieldRows);
      break;
    case gShared:
      if (kind == 60) AddRows(t, behaviourRows);
      if (kind == 61) AddRows(t, growthRows);
      if (kind == 62) AddRows(t, selectionRows);
      if (kind == 63) AddRows(t, sheetRows);
      if (kind == 64 || kind == 65) AddRows(t, describedRows);
      break;
    default: break;
  }
  return t;
}

// A kind must be listed here to have names at all: one that BuildKindTable knows but this list
// lacks is neither looked up nor listed. The order is that in which the tables are built.
const std::vector<int32_t>& TableKinds() {
  static const std::vector<int32_t> kinds = {
      MacroKindSystem, MacroKindNetwork, MacroKindOptions, 10, 21, 22, 23, 24, 25, 26, 29, 31, 32, 33, 34, 35, 36,
      37, 38, 39, 40, 41, 42, 44, 45, 46, 51, 52, 53, 54, 56, 60, 61, 62, 63, 64, 65};
  return kinds;
}

// The dot belongs to the prefix, so a name can be appended as it is. The patterned names further
// down have CABLE. and BREAKER. written out and do not go through here.
std::string TablePrefix(int32_t kind) {
  if (kind == MacroKindSystem) return "SYSTEM.";
  if (kind == MacroKindNetwork) return "NETWORK.";
  if (kind == MacroKindOptions) return "OPTIONS.";
  return std::string(MacroObjectKindName(kind)) + ".";
}

// Gives each object kind a block of 1000 ids, so a number within a kind must stay below 1000. The
// lowest object kind, 10, starts at 10000, well clear of the three special blocks at 1000, 2000
// and 3000.
int32_t IdBase(int32_t kind) {
  if (kind == MacroKindSystem) return 1000;
  if (kind == MacroKindNetwork) return 3000;
  if (kind == MacroKindOptions) return 2000;
  return kind * 1000;
}

struct TAllTables {
  std::unordered_map<std::string, int32_t> Ids;  // full upper-case name to id
  std::vector<TKindTable> Tables;
};

// Built on the first call and constant from then on. The language guarantees that the initialiser
// of a local static runs once, even when several threads call at the same time, and the reference
// stays valid for the rest of the run.
const TAllTables& AllTables() {
  static const TAllTables all = [] {
    TAllTables a;
    for (const int32_t kind : TableKinds()) {
      TKindTable t = BuildKindTable(kind);
      const std::string prefix = TablePrefix(kind);
      // For a name that is already present the later row replaces the earlier id; a plain insert
      // would keep the first.
      for (const auto& [name, number] : t.Rows) a.Ids.insert_or_assign(prefix + name, IdBase(kind) + number);
      // Moved only after the loop above has read the rows, since the move leaves nothing in t to
      // rely on.
      a.Tables.push_back(std::move(t));
    }
    return a;
  }();
  return all;
}

// The numbered cable names: prefix, base, step.
struct TNumberedRow {
  const char* Prefix;
  int32_t Base;
  int32_t Step;
};
// The id is Base + Step times the digit. With step 10 the properties of one part lie together:
// LENGTH3 is 26801 + 30 = 26831 and TYPE3 is 26832. SLEEVE has a single property and steps by 1.
constexpr TNumberedRow cableNumbered[] = {
    {"CABLE.SLEEVE", 26800, 1},       {"CABLE.LENGTH", 26801, 10},     {"CABLE.TYPE", 26802, 10},
    {"CABLE.GSELECT", 26803, 10},     {"CABLE.RATING", 26804, 10},     {"CABLE.INOM", 26805, 10},
    {"CABLE.SHORTTYPE", 26806, 10},   {"CABLE.PARALLEL", 26807, 10},   {"CABLE.YEAR", 26808, 10},
    {"CABLE.LOADDISTANCE", 26701, 10}, {"CABLE.LOADP", 26702, 10},     {"CABLE.LOADQ", 26703, 10},
    {"CABLE.LOADPA", 26704, 10},      {"CABLE.LOADQA", 26705, 10},     {"CABLE.LOADPB", 26706, 10},
    {"CABLE.LOADQB", 26707, 10},      {"CABLE.LOADPC", 26708, 10},     {"CABLE.LOADQC", 26709, 10},
    {"CABLE.SADISTANCE", 26904, 10},  {"CABLE.SANUMBER", 26905, 10},   {"CABLE.SATYPE", 26906, 10},
    {"CABLE.PLDISTANCE", 26907, 10},  {"CABLE.PLNUMBER", 26908, 10},   {"CABLE.PLTYPE", 26909, 10},
};

// The relay results of a circuit breaker: a family text, any text, then one of eighteen
// suffixes; the breaker's OFF_A to OFF_C besides. 0 for any other text.
int32_t BreakerRelayResultId(std::string_view upperText) {
  // The bases lie 20 apart and the suffixes use 1 to 18, so the families cannot overlap; DISTANCE_
  // ends at 53638, below OFF_A at 53641.
  static constexpr std::pair<const char*, int32_t> families[] = {
      {"BREAKER.CURRENT1_", 53520}, {"BREAKER.CURRENT2_", 53540}, {"BREAKER.EARTH1_", 53560},
      {"BREAKER.EARTH2_", 53580},   {"BREAKER.VOLTAGE_", 53600},  {"BREAKER.DISTANCE_", 53620}};
  // The leading underscore is needed to tell the endings apart: without it, a text that ends in
  // _TTRIPPED_A would already match TRIPPED_A. The position sets the number here too.
  static constexpr const char* suffixes[] = {
      "_TRIGGERED_A", "_TRIGGERED_B", "_TRIGGERED_C", "_TRIGGER_A", "_TRIGGER_B", "_TRIGGER_C",
      "_DT_A",        "_DT_B",        "_DT_C",        "_ZONE_A",    "_ZONE_B",    "_ZONE_C",
      "_TRIPPED_A",   "_TRIPPED_B",   "_TRIPPED_C",   "_TTRIPPED_A", "_TTRIPPED_B", "_TTRIPPED_C"};
  if (upperText == "BREAKER.OFF_A") return 53641;
  if (upperText == "BREAKER.OFF_B") return 53642;
  if (upperText == "BREAKER.OFF_C") return 53643;
  for (const auto& [family, base] : families) {
    if (!upperText.starts_with(family)) continue;
    // Steps back one character to keep the family's own underscore in the rest. That lets
    // BREAKER.CURRENT1_TRIPPED_A match with nothing in between: the rest is _TRIPPED_A, the
    // thirteenth suffix, and the id 53520 + 12 + 1 = 53533.
    const std::string_view rest = upperText.substr(std::string_view(family).size() - 1);
    for (int i = 0; i < 18; ++i)
      if (rest.ends_with(suffixes[i])) return base + i + 1;
    // No family text is the start of another, so once one has matched the others need no try.
    return 0;
  }
  return 0;
}

}  // namespace

// Gives 0 for a name it does not know, which no real id can be, as the lowest block starts at
// 1000. The comparison is exact: the text must already be in upper case and carry its prefix, and
// spaces around it make it unknown.
int32_t LookUpMacroAttributeId(std::string_view upperText) {
  const TAllTables& all = AllTables();
  const auto it = all.Ids.find(std::string(upperText));
  if (it != all.Ids.end()) return it->second;
  for (const TNumberedRow& row : cableNumbered) {
    const std::string_view prefix = row.Prefix;
    // The length must be exactly one more than the prefix. That keeps the LOADP row from taking
    // LOADPA1, rejects numbers of two digits, and ensures there is a last character to read.
    if (upperText.size() == prefix.size() + 1 && upperText.starts_with(prefix)) {
      const char d = upperText.back();
      // Parts count from 1, so a 0 is not accepted and the text falls through to the tests below.
      if (d >= '1' && d <= '9') return row.Base + row.Step * (d - '0');
    }
  }
  if (const int32_t relay = BreakerRelayResultId(upperText)) return relay;
  // Only the start up to the bracket is compared, and what follows it is not read here. The id is
  // the bare base of the numbered row: any text that starts with CABLE.TYPE[ gives 26802.
  static constexpr std::pair<const char*, int32_t> bracketed[] = {
      {"CABLE.LENGTH[", 26801}, {"CABLE.TYPE[", 26802}, {"CABLE.GSELECT[", 26803}, {"CABLE.RATING[", 26804}};
  for (const auto& [prefix, id] : bracketed)
    if (upperText.starts_with(prefix)) return id;
  return 0;
}

// Calls visit with the context passed through untouched, the name without its prefix and the full
// id, in table order and with aliases included. A kind without a table gives no call at all. The
// name views point into the static tables, so they remain valid after the call returns.
void ForEachMacroAttributeName(int32_t kindCode, void (*visit)(void*, std::string_view, int32_t), void* context) {
  for (const TKindTable& t : AllTables().Tables)
    if (t.Kind == kindCode)
      for (const auto& [name, number] : t.Rows) visit(context, name, IdBase(kindCode) + number);
}

}  // namespace wexa
