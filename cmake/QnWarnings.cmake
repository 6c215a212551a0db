# One warning set for everything we compile ourselves.
add_library(qn_warnings INTERFACE)
target_compile_options(qn_warnings INTERFACE -Wall -Wextra -Wno-unused-parameter)
target_compile_definitions(qn_warnings INTERFACE
  OPENSSL_API_COMPAT=30000 OPENSSL_NO_DEPRECATED)
