# Run by cpack before it writes the package: takes away the packages of
# other versions that an earlier cpack left in the same folder.
file(GLOB _old "${CPACK_PACKAGE_DIRECTORY}/${CPACK_PACKAGE_NAME}_*.deb")
if(_old)
  file(REMOVE ${_old})
endif()
