// The measured series of a measuring field: for each of its workbooks a list of columns, each
// read from every sheet (or one named sheet) into a new profile of moments and values, its name
// and unit from the header rows. The date and time columns are found by their header words;
// dates written as text read in the user's settings, else in the American form, else as
// year-month-day.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace wexa {

struct TProfiel;
class TStringList;

// Appends a profile for every column found on every sheet read, in the order of file,
// column entry and sheet; the caller owns them. Specificaties[i] belongs to
// Bestanden[i]: entries separated by ";", each "column" (letters or header) or "sheet!column".
// A missing file is a line in Meldingen (nothing at all when no file exists), a file that does
// not open or read a line in Errors.
void ReadMeasuringFieldSeries(const std::vector<std::string>& Bestanden, const std::vector<std::string>& Specificaties,
                              std::vector<std::unique_ptr<TProfiel>>& Profielen, TStringList& Errors,
                              TStringList& Meldingen);

// Column letters A .. ZZ (any case) as the column number 1 .. 702; 0 for anything else.
int32_t KolomLetterNaarNummer(const std::string& Tekst);

// A date (and time) written in the American way, "M/d/yyyy[ h:mm[:ss][ AM|PM]]"; false when the
// text is not of that form.
bool TryUsDateTimeText(const std::string& Tekst, double& Moment);

}  // namespace wexa
