/*
 * Gathers the message forms of the opener and the readers, constants in the header, into one
 * vector for callers that need the whole set. A form added to the header is not picked up by
 * itself and must be listed here too.
 */
#include "core/fileformat/leesmeldingen.h"

namespace wexa {

std::vector<TMessageForm> NetworkReaderMessageForms() {
  using namespace leesmeldingen;
  return {OpenFailed,          OpenBrokenOff,        NetworkMissing,   WrongVersion,
          NoNetwork,           VersionNotRead,       NothingAfterHeader, EndsEarly,
          UnknownData,         StopsBeforeFirstSection, StopsAfterSection, NoSheetSection,
          StoppedAfterNodes,   LineSkipped,          LineSkippedInSection, ReadAs,
          ReadAsInSection,     MoreLinesSkipped,     MoreReadAs,       InvalidNumber,
          DuplicateNumber,     RecordOverLimit,      CableUnknown,     FieldTaken,
          CheckFailed,         TypeNotInLibrary,     MoreTypesNotInLibrary, PictureLeftOut,
          PicturesTooLarge};
}

}  // namespace wexa
