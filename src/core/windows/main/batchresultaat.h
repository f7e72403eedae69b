// The result files of batch mode recognised by their whole form, so that a run replaces a file
// only when it is, from its first byte to its last, one that a run of the program wrote. The
// forms are the writers' own: the opener's and readers' messages, the data checks', the load
// flow's, and the report's heading, settings and tables.
#pragma once

namespace wexa {

// Whether the file open at fd (read from its start) is, whole, a result the batch run writes,
// in the form every build writes it: lines in the code page, each ended by CR LF, and
// - nothing at all (a calculation that is not done, or a run that stopped after making it), or
// - the network report of the load flow: its heading, the load flow's settings and warnings,
//   then only tables, each its title, separator, column captions, units and dashes, rows that
//   keep to the columns (a number's column holding numbers), and its closing separator, up to
//   the end; or
// - messages, every line one that a form of the writers gives as it stands (an object named as
//   the program names objects, with what its reader or data check said of it).
// A document that only begins like one, carries its mark, or has anything of its own added is
// none. Only the rows of a report are read without a conversion of their characters, so that a
// large report is judged at the speed of reading it.
bool IsBatchResult(int fd);

}  // namespace wexa
