# Run by CPack over the staged tree, before the package is made: Debian wants
# the manual page and the changelog compressed, without a time stamp, and the
# copyright beside the other documents.
set(usr ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr)
set(doc ${usr}/share/doc/sagix)

function(gzip_to source target)
  execute_process(COMMAND gzip -9nc ${source} OUTPUT_FILE ${target} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip of ${source} failed")
  endif()
endfunction()

gzip_to(${usr}/share/man/man1/sagix.1 ${usr}/share/man/man1/sagix.1.gz)
file(REMOVE ${usr}/share/man/man1/sagix.1)
gzip_to(${CPACK_SAGIX_BUILD_DIR}/changelog.Debian ${doc}/changelog.Debian.gz)
gzip_to(${doc}/README.md ${doc}/README.md.gz)
file(REMOVE ${doc}/README.md)
file(COPY ${CPACK_SAGIX_SOURCE_DIR}/copyright DESTINATION ${doc})
