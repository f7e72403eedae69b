# Warning flags shared by every target of the project.
add_library(wexa_warnings INTERFACE)
target_compile_options(wexa_warnings INTERFACE
  -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)
