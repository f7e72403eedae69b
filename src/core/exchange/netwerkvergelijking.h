// Comparing two networks object by object: which objects of one have no counterpart in the
// other, in both directions, and which attributes of matched objects differ, as plain text
// lines. Neither network changes.
#pragma once

#include <string>

namespace wexa {

struct TNetwerk;
class TStringList;

// Appends the whole comparison: A's objects missing in B, an empty line, the attribute
// differences, an empty line, then B's objects missing in A. The captions are those of the
// two network windows; their file-name parts name the networks in the headers.
void VergelijkNetwerk(const TNetwerk& a, const TNetwerk& b, const std::string& captionA, TStringList& output,
                      const std::string& captionB);

// One direction: the difference lines and the missing lines of A against B.
void VergelijkNetwerkEenRichting(const TNetwerk& a, const TNetwerk& b, const std::string& captionA,
                                 TStringList& differences, TStringList& missing, const std::string& captionB);

}  // namespace wexa
