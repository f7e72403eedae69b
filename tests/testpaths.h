// Folders the tests read from and run in. They live in one small generated file rather than
// on every test's command line, so that the tests' objects do not depend on where the tree is.
#pragma once

namespace wexa::testpaths {

const char* SourceDir();    // the source tree (examples/, data/)
const char* FixturesDir();  // tests/fixtures
const char* BinaryDir();    // the build tree

}  // namespace wexa::testpaths
