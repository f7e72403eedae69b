# Warning flags shared by every target of the project.
add_library(wexa_warnings INTERFACE)
# A result marked [[nodiscard]] (what a writer could not keep, a solver's status) is an error
# to drop: every caller must take it.
target_compile_options(wexa_warnings INTERFACE
  -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers -Werror=unused-result)
