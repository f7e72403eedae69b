// The result files of batch mode recognised by their whole form, so that a run replaces a file
// only when it is, from its first byte to its last, one that a run of the program wrote.
#pragma once

namespace wexa {

// Whether the file open at fd (read from its start) is, whole, a result the batch run writes,
// in the form every build writes it: lines in the code page, each ended by CR LF, and
// - nothing at all (a calculation that is not done, or a run that stopped after making it), or
// - the network report of the load flow: its heading, the load flow's settings and warnings in
//   the labels the report writer gives them, then only tables, each its title, separator,
//   column captions, units and dashes, rows that keep to the columns, and its closing
//   separator, up to the end; or
// - the messages of the network's opener, its readers and the load flow, every line one of
//   theirs (a fixed text of theirs, or a reader's message about a numbered object or a line).
// A document that only begins like one, carries its mark, or has anything of its own added is
// none.
bool IsBatchResult(int fd);

}  // namespace wexa
