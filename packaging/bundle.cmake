# The portable bundle: `cpack` (in the build folder) makes a .tar.gz holding
# one program folder, ready to unpack and run:
#   tallowby, tallowby-cli, tallowby-cli-pdf (its PDF half), SENDATA/testname,
#   SENDATA/headname, SENTEXT/ (the comment bank), MailMerge/ (empty),
#   examples/SENDATA/ (the demonstration set), wordlist.txt (the starter word
#   list), README.txt, LICENSE, tallowby.svg and
#   add-menu-entry.sh.
# The data files are made afresh from the readable sources at packaging time,
# so nothing a test or a teacher wrote into build*/app ends up in the bundle.
# For a release, configure with -DTALLOWBY_TESTS=OFF: cpack builds every target first.
# These are the install rules of the component "portable", left out of a
# plain `cmake --install` (which installs the system layout, debian_package.cmake).

if(TARGET tallowby)
  install(TARGETS tallowby RUNTIME DESTINATION . COMPONENT portable EXCLUDE_FROM_ALL)
endif()
install(TARGETS tallowby-cli RUNTIME DESTINATION . COMPONENT portable EXCLUDE_FROM_ALL)
if(TARGET tallowby-cli-pdf)
  install(TARGETS tallowby-cli-pdf RUNTIME DESTINATION . COMPONENT portable EXCLUDE_FROM_ALL)
endif()

set(BUNDLE_SOURCES ${PROJECT_SOURCE_DIR})
install(CODE "
  set(root \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
  foreach(step
      \"settings;${BUNDLE_SOURCES}/data/headings.txt;${BUNDLE_SOURCES}/data/testnames.txt;\${root}/SENDATA\"
      \"bank;${BUNDLE_SOURCES}/data/comments;\${root}/SENTEXT\"
      \"demo;${BUNDLE_SOURCES}/examples/demo-set.txt;${BUNDLE_SOURCES}/data/comments;\${root}/examples/SENDATA\")
    execute_process(COMMAND \"$<TARGET_FILE:mkdata>\" \${step} RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR \"mkdata could not make the bundle's data files\")
    endif()
  endforeach()
  file(MAKE_DIRECTORY \"\${root}/MailMerge\")
" COMPONENT portable EXCLUDE_FROM_ALL)

install(FILES ${CMAKE_CURRENT_LIST_DIR}/README.txt ${CMAKE_CURRENT_LIST_DIR}/tallowby.svg
  ${PROJECT_SOURCE_DIR}/data/wordlist.txt ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . COMPONENT portable EXCLUDE_FROM_ALL)
install(PROGRAMS ${CMAKE_CURRENT_LIST_DIR}/add-menu-entry.sh DESTINATION . COMPONENT portable EXCLUDE_FROM_ALL)

set(CPACK_PACKAGE_FILE_NAME tallowby-${PROJECT_VERSION}-linux-${CMAKE_SYSTEM_PROCESSOR})
set(CPACK_ARCHIVE_PORTABLE_FILE_NAME tallowby-${PROJECT_VERSION}-linux-${CMAKE_SYSTEM_PROCESSOR})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Records and reports for pupils with Special Educational Needs")
