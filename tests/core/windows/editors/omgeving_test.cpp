// The program's start once for every test of the dialogs: shared objects, options and the
// bundled type library.
#include "editortest.h"

namespace {

[[maybe_unused]] ::testing::Environment* const omgeving =
    ::testing::AddGlobalTestEnvironment(new wexa::editortest::TBibliotheek);

}  // namespace
