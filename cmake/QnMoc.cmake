# moc reads every header a moc'd header includes, through all of the target's include folders,
# to learn macros, interfaces and metatypes. Through Qt's and the system's folders that was half
# of a cold build (about 1.4 s per header, over 1,100 headers), while what moc writes for our
# classes comes from our own headers: AUTOMOC runs moc through a wrapper that passes on only the
# include folders inside the project (source and build folders).
get_target_property(QN_REAL_MOC Qt6::moc LOCATION)
configure_file(${CMAKE_CURRENT_LIST_DIR}/qn-moc.in ${CMAKE_BINARY_DIR}/qn-moc @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# Points every AUTOMOC target under `dir` (recursively) at the wrapper.
function(qn_moc_use_wrapper dir)
  get_property(_targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(_t IN LISTS _targets)
    get_target_property(_automoc ${_t} AUTOMOC)
    if(_automoc)
      set_target_properties(${_t} PROPERTIES AUTOMOC_EXECUTABLE "${CMAKE_BINARY_DIR}/qn-moc")
    endif()
  endforeach()
  get_property(_subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(_d IN LISTS _subdirs)
    qn_moc_use_wrapper("${_d}")
  endforeach()
endfunction()
