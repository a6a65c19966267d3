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

# --- The user guide and the example skin -------------------------------------
# Copied beside the built programs, where a program run from the build tree
# finds them (platform/program_files.h), and installed to share/hueloom/.
file(GLOB _guide_images CONFIGURE_DEPENDS RELATIVE ${_res}/help ${_res}/help/images/*.png)
set(_guide_files Hueloom.hlp ${_guide_images})
# The example the empty window offers, with its pictures.
set(_example_dir ${PROJECT_SOURCE_DIR}/examples/aurora)
file(GLOB _example_files CONFIGURE_DEPENDS RELATIVE ${_example_dir} ${_example_dir}/*)
if(TARGET hueloom-cli)
  # A custom command's output cannot name a target's folder by expression.
  get_target_property(_beside hueloom-cli RUNTIME_OUTPUT_DIRECTORY)
  if(NOT _beside)
    get_target_property(_beside hueloom-cli BINARY_DIR)
  endif()
  set(_copies "")
  foreach(f ${_guide_files})
    list(APPEND _copy_pairs ${_res}/help/${f} ${_beside}/${f})
  endforeach()
  foreach(f ${_example_files})
    list(APPEND _copy_pairs ${_example_dir}/${f} ${_beside}/examples/aurora/${f})
  endforeach()
  while(_copy_pairs)
    list(POP_FRONT _copy_pairs from to)
    add_custom_command(OUTPUT ${to}
      COMMAND ${CMAKE_COMMAND} -E copy ${from} ${to}
      DEPENDS ${from}
      VERBATIM)
    list(APPEND _copies ${to})
  endwhile()
  add_custom_target(hueloom_program_files ALL DEPENDS ${_copies})
endif()
install(FILES ${_res}/help/Hueloom.hlp DESTINATION ${HUELOOM_DATA_DIR})
install(DIRECTORY ${_res}/help/images DESTINATION ${HUELOOM_DATA_DIR} FILES_MATCHING PATTERN "*.png")
install(DIRECTORY ${_example_dir} DESTINATION ${HUELOOM_DATA_DIR}/examples)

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

# --- Copyright and changes ---------------------------------------------------
# Where Debian keeps them, under the package's name: the notice as it stands,
# the changelog compressed.
set(_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/hueloom)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/doc/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/doc
  COMMAND gzip -9 -n -c ${_res}/package/changelog > ${CMAKE_BINARY_DIR}/doc/changelog.gz
  DEPENDS ${_res}/package/changelog)
add_custom_target(hueloom_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/doc/changelog.gz)
install(FILES ${_res}/package/copyright ${CMAKE_BINARY_DIR}/doc/changelog.gz
  DESTINATION ${_doc_dir})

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
# The preview draws with Tahoma's metrics, which the Wine fonts have; the
# installed completion of hueloom-cli needs bash's completion to load it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wine, bash-completion")
set(CPACK_STRIP_FILES ON)
# The .deb and its working folder stay in the build folder, which then holds
# that one package: an older version's goes, so that hueloom_*.deb names one.
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/HueloomOldPackages.cmake)
include(CPack)
