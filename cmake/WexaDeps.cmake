# Imported targets for the libraries found through pkg-config.
pkg_check_modules(WEXA_LIBZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(WEXA_PUGIXML REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(WEXA_XLSXWRITER REQUIRED IMPORTED_TARGET xlsxwriter)
pkg_check_modules(WEXA_ZLIB REQUIRED IMPORTED_TARGET zlib)
add_library(wexa::libzip ALIAS PkgConfig::WEXA_LIBZIP)
add_library(wexa::pugixml ALIAS PkgConfig::WEXA_PUGIXML)
add_library(wexa::xlsxwriter ALIAS PkgConfig::WEXA_XLSXWRITER)
add_library(wexa::zlib ALIAS PkgConfig::WEXA_ZLIB)
