# The Debian package, made by CPack: "cpack -G DEB" in the build folder, the "package" target or
# scripts/package.sh. It holds what "cmake --install" installs, under /usr.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/orvex-dvd-to-mp4)

# Who answers for the package: a setting, so that whoever builds and ships it names themselves.
set(ORVEX_MAINTAINER "Orvex Developers <packages@orvex.example>" CACHE STRING
    "The Debian package's maintainer, as \"Name <address>\"")

# Debian's changelog of the package, its entry dated when this version was made.
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.Debian.in
               ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian @ONLY)
add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian.gz
  COMMAND ${GZIP_EXECUTABLE} -9 -n -f -k changelog.Debian
  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian
  WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
  VERBATIM)
add_custom_target(orvex_package_changelog ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/orvex-dvd-to-mp4)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME orvex-dvd-to-mp4)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvex-dvd-to-mp4)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Orvex)
set(CPACK_PACKAGE_CONTACT ${ORVEX_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Convert the titles of a DVD into MP4 files")
# Lines of at most 80 characters, as Debian's control files want them.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Orvex Free DVD To MP4 Converter gets DVDs onto phones, laptops and media\n"
    "servers. It lists the titles of a disc, a DVD folder or an ISO image with their\n"
    "durations, chapters and languages, previews them, and converts the ticked ones\n"
    "into MP4 files with the system's FFmpeg: checked for damage, with chapters,\n"
    "soft subtitles or subtitles read into text, in a queue that can be stopped and\n"
    "resumed after a crash. The command-line tool orvex-dvd2mp4 lists and converts\n"
    "the same way, without a window.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
# The libraries' packages are found from the programs. FFmpeg is run, not linked, and Qt loads
# the SVG support that draws the icons as a plugin.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "ffmpeg, libqt6svg6")
# libdvdread reads encrypted discs through libdvdcss, which Debian installs with libdvd-pkg. The
# OCR module reads subtitles into text with Tesseract's English data where a language has none.
# Qt's own translations give the standard buttons the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libdvd-pkg, tesseract-ocr-eng, qt6-translations-l10n")
if(ORVEX_PROJECT_URL)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ORVEX_PROJECT_URL})
endif()
include(CPack)
