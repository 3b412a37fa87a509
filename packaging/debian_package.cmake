# The Debian package of an installed Tallowby: `cpack -G DEB` in the build
# folder (scripts/check_package.sh makes it and checks the result), from the
# install rules of the component "system", which `cmake --install` also
# follows. It holds:
#   /usr/bin/tallowby, /usr/bin/tallowby-cli
#   /usr/libexec/tallowby/tallowby-cli-pdf      what tallowby-cli runs for --to pdf
#   /usr/share/tallowby/                        headings, test names, comment bank, word list,
#                                               the demonstration set: copied into each user's
#                                               data folder on first start
#   the desktop file, hicolor icons, AppStream metainfo, man pages, copyright and changelog
set(SYSTEM_FILES ${CMAKE_CURRENT_LIST_DIR}/system)
set(SHARE ${CMAKE_INSTALL_DATADIR})
set(METAINFO_ID io.github.tallowby.tallowby)

if(TARGET tallowby)
  install(TARGETS tallowby RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT system)
endif()
install(TARGETS tallowby-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT system)
if(TARGET tallowby-cli-pdf)
  install(TARGETS tallowby-cli-pdf RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/tallowby COMPONENT system)
endif()

set(BUNDLE_SOURCES ${PROJECT_SOURCE_DIR})
install(CODE "
  set(root \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/tallowby\")
  foreach(step
      \"settings;${BUNDLE_SOURCES}/data/headings.txt;${BUNDLE_SOURCES}/data/testnames.txt;\${root}/SENDATA\"
      \"bank;${BUNDLE_SOURCES}/data/comments;\${root}/SENTEXT\"
      \"demo;${BUNDLE_SOURCES}/examples/demo-set.txt;${BUNDLE_SOURCES}/data/comments;\${root}/examples/SENDATA\")
    execute_process(COMMAND \"$<TARGET_FILE:mkdata>\" \${step} RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR \"mkdata could not make the installed data files\")
    endif()
  endforeach()
  file(GLOB_RECURSE made \"\${root}/*\")
  foreach(file \${made})
    file(CHMOD \${file} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  endforeach()
" COMPONENT system)
install(FILES ${PROJECT_SOURCE_DIR}/data/wordlist.txt DESTINATION ${SHARE}/tallowby COMPONENT system)

# Files with the version in them, and the compressed ones Debian wants.
find_program(GZIP gzip REQUIRED)
set(GENERATED ${CMAKE_BINARY_DIR}/system)
configure_file(${SYSTEM_FILES}/tallowby.metainfo.xml ${GENERATED}/${METAINFO_ID}.metainfo.xml @ONLY)
set(compressed)
foreach(source tallowby.1 tallowby-cli.1 changelog)
  configure_file(${SYSTEM_FILES}/${source} ${GENERATED}/${source} @ONLY)
  add_custom_command(OUTPUT ${GENERATED}/${source}.gz
    COMMAND ${GZIP} -9nf -k ${GENERATED}/${source}
    DEPENDS ${GENERATED}/${source} VERBATIM)
  list(APPEND compressed ${GENERATED}/${source}.gz)
endforeach()
add_custom_target(system_files ALL DEPENDS ${compressed})

install(FILES ${SYSTEM_FILES}/tallowby.desktop DESTINATION ${SHARE}/applications COMPONENT system)
install(FILES ${GENERATED}/${METAINFO_ID}.metainfo.xml DESTINATION ${SHARE}/metainfo COMPONENT system)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/tallowby.svg DESTINATION ${SHARE}/icons/hicolor/scalable/apps COMPONENT system)
if(TALLOWBY_PNG_ICONS)
  foreach(size ${TALLOWBY_ICON_SIZES})
    install(FILES ${TALLOWBY_ICON_DIR}/tallowby-${size}.png DESTINATION ${SHARE}/icons/hicolor/${size}x${size}/apps
      RENAME tallowby.png COMPONENT system)
  endforeach()
endif()
install(FILES ${GENERATED}/tallowby.1.gz ${GENERATED}/tallowby-cli.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT system)
install(FILES ${SYSTEM_FILES}/copyright DESTINATION ${SHARE}/doc/tallowby COMPONENT system)
install(FILES ${GENERATED}/changelog.gz DESTINATION ${SHARE}/doc/tallowby RENAME changelog.Debian.gz COMPONENT system)
install(FILES ${PROJECT_SOURCE_DIR}/docs/user-guide.md DESTINATION ${SHARE}/doc/tallowby COMPONENT system)

set(CPACK_DEBIAN_SYSTEM_PACKAGE_NAME tallowby)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGE_CONTACT "Tallowby developers <tallowby@users.noreply.github.com>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/tallowby/tallowby")
# The synopsis is CPACK_PACKAGE_DESCRIPTION_SUMMARY (bundle.cmake), put first by CPack.
set(CPACK_DEBIAN_SYSTEM_DESCRIPTION "Tallowby keeps the records of pupils with Special Educational Needs:
classes, pupils, up to eight reports per pupil and their test scores. A
report is built from ready-made sentences of a comment bank, and written as
English prose to the screen, text, CSV or PDF files, or the printer. The
batch tool tallowby-cli works on the same files from a terminal.")
# Run-time dependencies from the binaries, plus what they load by name.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, hunspell-en-gb, fonts-dejavu-core")
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
