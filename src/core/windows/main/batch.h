// Batch mode: a control file names a network file, a result file, a calculation and a report
// definition; the program loads the network, runs the load flow and writes the chosen report,
// or the messages that stopped it, into the result file, without any window or display.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/model/meldingvormen.h"

namespace wexa {

// What a batch run writes into its result of its own: that the network holds objects without a
// place in the drawing, which no calculation counts, and that there were no program options.
namespace batchmeldingen {
using namespace messageparts;
inline constexpr TMessagePart Unplaced[] = {Text, " ", Words("bevat"), " ", Whole, " ", Words("ongeplaatste objecten"), "."};
inline constexpr TMessagePart PlaceThem[] = {Words("Doe Start | Bewerken | Grafisch | Plaatsen om deze objecten te plaatsen.")};
inline constexpr TMessagePart NoProgramOptions[] = {"No program options."};
}  // namespace batchmeldingen

// The forms of the lines of a result that holds messages: the opener's and readers' (the data
// checks' among them), the load flow's errors and the run's own.
std::vector<TMessageForm> BatchMessageForms();

class TStringList;

// The four texts of the control file, as read.
extern std::string BatchNetworkFile;
extern std::string BatchResultFile;
extern std::string BatchCalculation;
extern std::string BatchReport;

// Exit statuses of a batch run.
inline constexpr int BatchReportWritten = 0;
inline constexpr int BatchStopped = 1;            // stopped before the network was opened
inline constexpr int BatchNetworkNotLoaded = 2;   // the result file holds the reader's messages, or
                                                  // that the network holds unplaced objects
inline constexpr int BatchLoadFlowFailed = 3;     // the result file holds the load flow's errors
inline constexpr int BatchNotCalculated = 4;      // a calculation other than LF: empty result file
inline constexpr int BatchReportNotWritten = 5;   // the report could not be written, or the result
                                                  // path cannot be resolved (nothing written)
inline constexpr int BatchReportWithWarnings = 6; // the report was written, but the load flow gave
                                                  // warnings (one that did not converge among them):
                                                  // they stand in the report's header and on
                                                  // standard error

// True when the argument's extension, in upper case, is ".CTL".
bool IsBatchArgument(std::string_view argument);

// Reads "network" and "result" of [FILES] and "calculation" and "report" of [OPTIONS] into the
// batch texts (a missing key reads as empty). Throws EWexaError when the file cannot be read.
void ReadControlFile(const std::string& path);

// Runs batch mode on the control file named by the argument. The messages that stop a run
// (in English, as other programs parse them) are appended to messages; the result file holds
// the outcome. Returns one of the exit statuses above. BeforeNetwork, when given, runs once the
// control file has been found usable, just before the network is read: what only a run that
// reads a network needs (the type library) is loaded there, and a run that stops earlier never
// pays for it.
using TBatchVoorbereiding = void (*)();
int RunBatch(const std::string& argument, TStringList& messages, TBatchVoorbereiding BeforeNetwork = nullptr);

// The same with the calculation given: it fills errors and warnings and returns whether it
// succeeded (RunBatch runs the full load flow with the start-up run settings and options).
struct TNetwerk;
using TBatchCalculation = bool (*)(TNetwerk& network, TStringList& errors, TStringList& warnings);
int RunBatchWith(const std::string& argument, TStringList& messages, TBatchCalculation calculation,
                 TBatchVoorbereiding BeforeNetwork = nullptr);

// Empties the batch texts (the end of the program).
void ReleaseBatchTexts();

}  // namespace wexa
