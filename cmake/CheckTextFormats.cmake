# Fails when a source outside the markup gate lets a label or document read text as markup:
# Qt::RichText or Qt::AutoText, or setHtml() on a document that is not a QNSafeTextDocument.
# Labels show text as plain text; markup goes through QNMarkupLabel (QNMarkup's allow-list,
# a document that loads nothing). Run as: cmake -DQN_SOURCE_DIR=<src> -P CheckTextFormats.cmake
cmake_policy(SET CMP0057 NEW)
if(NOT QN_SOURCE_DIR)
  message(FATAL_ERROR "QN_SOURCE_DIR is not set")
endif()

# The gate itself: the sanitiser, its document, the markup label and the plain default.
set(_allowed
  "QNLibs/QNMarkup.cpp"
  "QNLibs/QNSafeTextDocument.cpp"
  "QNLibs/UI/Kit/QNMarkupLabel.cpp"
  "QNLibs/UI/Kit/QNPlainLabels.h")

file(GLOB_RECURSE _files "${QN_SOURCE_DIR}/*.cpp" "${QN_SOURCE_DIR}/*.h")
set(_found "")
foreach(_file IN LISTS _files)
  file(RELATIVE_PATH _rel "${QN_SOURCE_DIR}" "${_file}")
  if(_rel IN_LIST _allowed)
    continue()
  endif()
  file(STRINGS "${_file}" _lines REGEX "Qt::(RichText|AutoText)")
  foreach(_line IN LISTS _lines)
    string(STRIP "${_line}" _line)
    string(APPEND _found "  ${_rel}: ${_line}\n")
  endforeach()
  # A document fed markup must be the safe one (and its text sanitised).
  file(STRINGS "${_file}" _html REGEX "setHtml\\(")
  if(_html)
    file(STRINGS "${_file}" _safe REGEX "QNSafeTextDocument")
    if(NOT _safe)
      foreach(_line IN LISTS _html)
        string(STRIP "${_line}" _line)
        string(APPEND _found "  ${_rel}: ${_line}\n")
      endforeach()
    endif()
  endif()
endforeach()

if(_found)
  message(FATAL_ERROR "Markup outside QNMarkupLabel / QNSafeTextDocument (labels show plain text; "
                      "markup goes through QNMarkupLabel):\n${_found}")
endif()
message(STATUS "No rich-text formats outside the markup gate")
