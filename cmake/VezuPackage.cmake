# The Debian package (scripts/package runs cpack): the installation above under /usr, its
# dependencies found by dpkg-shlibdeps from the programs' libraries.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vezu)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Vezu Team")
set(CPACK_PACKAGE_CONTACT "The Vezu Team <vezu@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "classroom multiple-choice quizzes against the clock")
# Lines as they stand in the control file, each under 80 characters.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Vezu puts a question paper to a student one question at a time, each"
    "against a countdown of 15 to 30 seconds, checks and scores every answer"
    "with a sound, and ends with the score, the percentage and a message for"
    "the score band."
    ""
    "Tallowick, the paper editor, writes the papers: plain text files with the"
    "extension .qqq, one question with four answers at a time.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${VEZU_WEB_ADDRESS})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Register File Types runs the first two when present; xdg-open opens the About box's link.
# The sounds play through libpulse-simple and the theme's alert is decoded by libsndfile,
# both loaded when first needed, so dpkg-shlibdeps does not see them: without them the
# programs run silent.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "shared-mime-info, desktop-file-utils, xdg-utils, libpulse0, libsndfile1, sound-theme-freedesktop")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
