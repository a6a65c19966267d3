# Hueloom as a desktop program: `cmake --install` puts the programs, the user
# guide, the desktop entry, the MIME type, the icons, the AppStream metainfo
# and the manual pages under the prefix; `cpack` (run in the build folder)
# makes hueloom_VERSION_ARCH.deb from the same rules.  The editor `hueloom`
# and its manual page come along only when that target is part of the build.
include(GNUInstallDirs)

# The id of the desktop entry, the metainfo, the MIME package and the icon,
# after the editor's web address www.hueloom.example/hueloom/.
set(HUELOOM_APP_ID example.hueloom.Hueloom)
set(HUELOOM_DATA_DIR ${CMAKE_INSTALL_DATADIR}/hueloom)
set(_res ${PROJECT_SOURCE_DIR}/resources)

# The program looks for its guide in ../share/hueloom beside its own folder;
# other BINDIR or DATADIR settings would install it where it is not found.
file(RELATIVE_PATH _guide_from_bin ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/hueloom)
if(NOT _guide_from_bin STREQUAL "../share/hueloom")
  message(WARNING "The user guide installs to ${HUELOOM_DATA_DIR}, which the programs in "
                  "${CMAKE_INSTALL_BINDIR} look for as ../share/hueloom; they will not find it.")
endif()

# --- The programs -----------------------------------------------------------
foreach(program hueloom hueloom-cli)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()
# hueloom-cli's picture commands, loaded from there when one runs.
if(TARGET hueloom-cli-paint)
  install(TARGETS hueloom-cli-paint LIBRARY DESTINATION ${HUELOOM_PAINTING_MODULE_DIR})
endif()

# --- The user guide ---------------------------------------------------------
# Copied beside the built programs, where a program run from the build tree
# finds it, and installed to share/hueloom/.
file(GLOB _guide_images CONFIGURE_DEPENDS RELATIVE ${_res}/help ${_res}/help/images/*.png)
set(_guide_files Hueloom.hlp ${_guide_images})
if(TARGET hueloom-cli)
  # A custom command's output cannot name a target's folder by expression.
  get_target_property(_beside hueloom-cli RUNTIME_OUTPUT_DIRECTORY)
  if(NOT _beside)
    get_target_property(_beside hueloom-cli BINARY_DIR)
  endif()
  set(_copies "")
  foreach(f ${_guide_files})
    add_custom_command(OUTPUT ${_beside}/${f}
      COMMAND ${CMAKE_COMMAND} -E copy ${_res}/help/${f} ${_beside}/${f}
      DEPENDS ${_res}/help/${f}
      VERBATIM)
    list(APPEND _copies ${_beside}/${f})
  endforeach()
  add_custom_target(hueloom_guide ALL DEPENDS ${_copies})
endif()
install(FILES ${_res}/help/Hueloom.hlp DESTINATION ${HUELOOM_DATA_DIR})
install(DIRECTORY ${_res}/help/images DESTINATION ${HUELOOM_DATA_DIR} FILES_MATCHING PATTERN "*.png")

# --- Desktop integration ----------------------------------------------------
# Shell completion of hueloom-cli, as `hueloom-cli completion bash|zsh` prints it.
install(FILES ${_res}/completion/hueloom-cli.bash
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME hueloom-cli)
install(FILES ${_res}/completion/_hueloom-cli
        DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions)

install(FILES ${_res}/desktop/${HUELOOM_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_res}/desktop/${HUELOOM_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${_res}/desktop/${HUELOOM_APP_ID}.mime.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME ${HUELOOM_APP_ID}.xml)

# Every size tools/artgen draws, named hueloom-SIZE.png.
file(GLOB _icons CONFIGURE_DEPENDS ${_res}/icons/hueloom-*.png)
foreach(icon ${_icons})
  string(REGEX MATCH "([0-9]+)\\.png$" _ ${icon})
  install(FILES ${icon}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${CMAKE_MATCH_1}x${CMAKE_MATCH_1}/apps
    RENAME ${HUELOOM_APP_ID}.png)
endforeach()
install(FILES ${_res}/icons/hueloom.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${HUELOOM_APP_ID}.svg)

# --- Manual pages -----------------------------------------------------------
# The version comes from the project; Debian wants the pages compressed.
set(_man_pages "")
foreach(program hueloom hueloom-cli)
  if(TARGET ${program})
    configure_file(${_res}/man/${program}.1.in ${CMAKE_BINARY_DIR}/man/${program}.1 @ONLY)
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/man/${program}.1.gz
      COMMAND gzip -9 -n -k -f ${CMAKE_BINARY_DIR}/man/${program}.1
      DEPENDS ${CMAKE_BINARY_DIR}/man/${program}.1
      VERBATIM)
    list(APPEND _man_pages ${CMAKE_BINARY_DIR}/man/${program}.1.gz)
  endif()
endforeach()
if(_man_pages)
  add_custom_target(hueloom_man ALL DEPENDS ${_man_pages})
  install(FILES ${_man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

# --- The Debian package -----------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME hueloom)
set(CPACK_PACKAGE_VENDOR "The Hueloom developers")
set(CPACK_PACKAGE_CONTACT "The Hueloom developers <hueloom@hueloom.example>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.hueloom.example/hueloom/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for skins of the Glanceway today screen")
# CPack puts the summary first and indents the rest as Debian wants.
set(CPACK_PACKAGE_DESCRIPTION
  "Hueloom edits .gwy skins of Glanceway, a today-screen program for Pocket PC
devices, with a live preview of the device screen in each of its five views.
Areas are dragged or typed, captions and colours set, pictures imported under
names the device accepts, and a skin packed with its pictures into a zip
archive. hueloom-cli does the same from the command line.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
# dpkg-shlibdeps computes the libraries' packages; the Qt plugins the editor
# loads (xcb, JPEG, GIF) come with libqt6gui6.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The preview draws with Tahoma's metrics, which the Wine fonts have.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wine")
set(CPACK_STRIP_FILES ON)
# The .deb and its working folder stay in the build folder.
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
