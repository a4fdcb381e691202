# The Debian package zelka-puzzle, made by CPack's DEB generator from the install rules.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zelka-puzzle)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The ZelkaPuzzle authors")
set(CPACK_PACKAGE_CONTACT "The ZelkaPuzzle authors <zelkapuzzle@users.noreply.github.com>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://github.com/zelkapuzzle/zelka-puzzle)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "expressions of four digits with a whole value in a range")
set(CPACK_PACKAGE_DESCRIPTION [[
A desktop tool for the puzzle that asks to make 10 from four digits with the
four operations. Given four digits and a range of whole numbers, it lists
every expression from a catalogue of 733 expression forms whose absolute
value is a whole number in the range, computed exactly with fractions and
ordered by value. A second mode surveys all 715 sets of four digits, with up
to three expressions each.

The window is in Japanese; the command zelka-search gives the same lines in
a terminal.

4つの数字と四則演算で指定した範囲の整数になる式をすべて書きます。]])

set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# zelka-puzzle_<version>_<architecture>.deb
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries' packages come from dpkg-shlibdeps; the font is what lines the result columns up
# (without it × and ÷ take one column instead of two), and Qt's translations put the standard
# menus and the file dialog into Japanese.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, qt6-translations-l10n")

include(CPack)
