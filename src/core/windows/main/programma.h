// What the program makes at start and frees at its end, in one place for the program's entry
// and for tests that run the program in-process.
#pragma once

namespace wexa {

// Makes the model globals, the calculation run settings, the program options and the report
// definitions; frees them and every settings global in the reverse order, whatever happened.
class TProgrammaLevensduur {
 public:
  TProgrammaLevensduur();
  ~TProgrammaLevensduur();
  TProgrammaLevensduur(const TProgrammaLevensduur&) = delete;
  TProgrammaLevensduur& operator=(const TProgrammaLevensduur&) = delete;
};

}  // namespace wexa
