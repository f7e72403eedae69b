// What the network file's opener and readers say, form by form: the opener and the readers
// make their lines from these forms, and NetworkReaderMessageForms lists them all.
#pragma once

#include <string_view>
#include <vector>

#include "core/model/meldingvormen.h"

namespace wexa {

namespace leesmeldingen {
using namespace messageparts;

// The opener.
inline constexpr TMessagePart OpenFailed[] = {Words("Fout bij openen"), " ", Text, "."};
inline constexpr TMessagePart OpenBrokenOff[] = {Words("Fout bij openen"), " ", Text, ": ", TextOrNone};
inline constexpr TMessagePart NetworkMissing[] = {Words("Het netwerk bestaat niet.")};
inline constexpr TMessagePart WrongVersion[] = {Words("Onjuiste netwerkversie"), ": ", TextOrNone};
inline constexpr TMessagePart NoNetwork[] = {Words("Geen netwerk"), "."};
inline constexpr TMessagePart VersionNotRead[] = {
    Words("Netwerkbestanden van deze versie kunnen niet worden ingelezen"), ": ", TextOrNone};
inline constexpr TMessagePart NothingAfterHeader[] = {
    Words("Het netwerkbestand bevat na de kop geen gegevens; het is mogelijk afgebroken"), ": ", Text, "."};

// The sections.
inline constexpr TMessagePart EndsEarly[] = {Words("Het netwerkbestand eindigt voortijdig in sectie"),
                                             " ",
                                             Text,
                                             "; ",
                                             Words("ingelezen is wat tot en met regel"),
                                             " ",
                                             Whole,
                                             " ",
                                             Words("staat"),
                                             "."};
inline constexpr TMessagePart UnknownData[] = {Words("Onbekende gegevens:"), " ", TextOrNone};
inline constexpr TMessagePart StopsBeforeFirstSection[] = {Words("Het netwerkbestand houdt op"), " ",
                                                           Words("voor de eerste sectie"), ", ",
                                                           Words("zonder zijn slotregel; het is mogelijk afgebroken.")};
inline constexpr TMessagePart StopsAfterSection[] = {
    Words("Het netwerkbestand houdt op"), " ", Words("na sectie"), " ", Text, ", ",
    Words("zonder zijn slotregel; het is mogelijk afgebroken.")};
inline constexpr TMessagePart NoSheetSection[] = {
    Words("Het netwerkbestand heeft geen sectie [SHEET], die elk netwerkbestand heeft; het is mogelijk afgebroken.")};
// What earlier builds said of a file that stops after its nodes.
inline constexpr TMessagePart StoppedAfterNodes[] = {
    Words("Het netwerkbestand houdt op na de knooppunten, zonder takken of elementen; het is mogelijk afgebroken.")};

// A line of a record passed over, and a text with an apostrophe read as a save gives it back,
// said of the object the record belongs to, or of the section where there is none yet.
inline constexpr TMessagePart LineSkipped[] = {Object, ": ", Words("regel"), " ", Whole, " ",
                                               Words("overgeslagen:"), " ", TextOrNone};
inline constexpr TMessagePart LineSkippedInSection[] = {"[", Text, "]: ", Words("regel"), " ", Whole, " ",
                                                        Words("overgeslagen:"), " ", TextOrNone};
inline constexpr TMessagePart ReadAs[] = {Object, ": ", Text, " \"", TextOrNone, "\" ", Words("bevat quote(s);"),
                                          " ", Words("gelezen als"), " \"", TextOrNone, "\"."};
inline constexpr TMessagePart ReadAsInSection[] = {"[", Text, "]: ", Text, " \"", TextOrNone, "\" ",
                                                   Words("bevat quote(s);"), " ", Words("gelezen als"), " \"",
                                                   TextOrNone, "\"."};
inline constexpr TMessagePart MoreLinesSkipped[] = {Words("Nog"), " ", Whole, " ", Words("regels in secties overgeslagen.")};
inline constexpr TMessagePart MoreReadAs[] = {
    Words("Nog"), " ", Whole, " ",
    Words("teksten met quote(s) gelezen zoals een opslag ze teruggeeft (met \"_\").")};

// An object refused: the common finishing steps' reasons (not translated), a sub-object
// without its cable, a secondary object whose field is taken, or what its data check found.
inline constexpr std::string_view InvalidNumberReason = "ongeldige numerieke waarde;";
inline constexpr std::string_view DuplicateNumberReason = "dubbel nummer;";
// The reason that refuses an object one of whose lines went past MaxFieldsPerRecordLine.
inline constexpr std::string_view RecordOverLimitReason = "regel met meer dan 250000 velden;";
inline constexpr TMessagePart InvalidNumber[] = {Object, ": ", Literal(InvalidNumberReason)};
inline constexpr TMessagePart DuplicateNumber[] = {Object, ": ", Literal(DuplicateNumberReason)};
inline constexpr TMessagePart RecordOverLimit[] = {Object, ": ", Literal(RecordOverLimitReason)};
inline constexpr TMessagePart CableUnknown[] = {Object, ": ", Words("kabel onbekend")};
inline constexpr std::string_view FieldTakenReasons[] = {"niet nabij een knooppunt;", "reeds meetveld in veld;",
                                                         "reeds schakelaar in veld;", "reeds beveiliging in veld;"};
inline constexpr TMessagePart FieldTaken[] = {Object, ": ", AnyWords(FieldTakenReasons), " "};
inline constexpr TMessagePart CheckFailed[] = {Object, ": ", Faults};

// A type the library lacks: the kind of type, its name, and what the file does not keep of it.
inline constexpr std::string_view TypeKinds[] = {
    "Kabeltype",          "Smeltveiligheidtype", "Stroombeveiligingstype", "Beveiligingtype",
    "Aardfoutbeveiligingstype", "Generatortype", "Motortype",            "Vermogenschakelaartype",
    "Lastschakelaartype"};
inline constexpr std::string_view TypeFieldsNotKept[] = {
    "R, X, tan delta, R0, X0, loopsnelheid",
    "Driefasig",
    "Toutput, Uproportioneel, Afval, Treset, Resetmethode",
    "Schakeltijd, Ikmaak, Ikbreek, Ikdynamisch",
    "Ikmaak, Ikdynamisch",
    "alles behalve Unom, Snom, Cosnom, Qmin, Qmax, Rg en Xd2sat",
    "AanloopKoppel, KipToerental, J, Rendement, k0, k1, k2, DubbeleKooi, EigenParam, de koppelkarakteristieken en "
    "het vervangingsschema (Rs, Xsl, Xm, Rr, Xrl, Rr2, Xr2l)",
    "AanloopKoppel, KipToerental, J, k0, k1, k2, DubbeleKooi, EigenParam, MotorStart, de koppelkarakteristieken en "
    "het vervangingsschema (Rs, Xsl, Xm, Rr, Xrl, Rr2, Xr2l)"};
inline constexpr TMessagePart TypeNotInLibrary[] = {
    Object, ": ", AnyWords(TypeKinds), " \"", TextOrNone, "\" ",
    Words("staat niet in de typebibliotheek; wat het bestand er niet van bewaart, heeft de waarde van een nieuw type:"),
    " ", AnyWords(TypeFieldsNotKept), "."};
inline constexpr TMessagePart MoreTypesNotInLibrary[] = {
    Words("Nog"), " ", Whole, " ", Words("objecten met een type dat de typebibliotheek niet kent.")};

// A picture the drawing will lack.
inline constexpr std::string_view PictureLeftOutReasons[] = {
    "een naam zonder map kan zonder netwerkbestand niet worden gevonden", "bestand niet gevonden",
    "het bestand is groter dan 64 MB", "geen leesbare afbeelding"};
inline constexpr TMessagePart PictureLeftOut[] = {Words("Afbeelding weggelaten"), ": ", Text, " (",
                                                  AnyWords(PictureLeftOutReasons), ")"};
inline constexpr TMessagePart PicturesTooLarge[] = {
    Words("Afbeelding weggelaten"), ": ", Text, " (", Words("de afbeeldingen van het netwerk samen zijn groter dan"),
    " ", Whole, " MB)"};

}  // namespace leesmeldingen

// Every form a line of the opener and the readers has, earlier builds' included.
std::vector<TMessageForm> NetworkReaderMessageForms();

}  // namespace wexa
