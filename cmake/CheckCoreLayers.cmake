# Fails when the folders of the core include each other in a circle.
#
#   cmake -DCORE_DIR=<src/core> -P CheckCoreLayers.cmake
#
# Every `#include "folder/..."` line of a core file whose folder is one of the core's own is an
# edge from the file's folder to that folder (an include of the file's own folder is no edge).
# The folders must form layers, so the edges must leave no circle; on one, the folders of the
# circle are named with one include line per edge.

cmake_minimum_required(VERSION 3.21)

if(CORE_DIR)
  get_filename_component(CORE_DIR "${CORE_DIR}" ABSOLUTE)
endif()
if(NOT CORE_DIR OR NOT IS_DIRECTORY "${CORE_DIR}")
  message(FATAL_ERROR "CORE_DIR must name the core's source folder (got \"${CORE_DIR}\")")
endif()

file(GLOB entries LIST_DIRECTORIES true RELATIVE "${CORE_DIR}" "${CORE_DIR}/*")
set(folders)
foreach(entry IN LISTS entries)
  if(IS_DIRECTORY "${CORE_DIR}/${entry}")
    list(APPEND folders "${entry}")
  endif()
endforeach()
list(SORT folders)

# edges_<from>: the folders <from> includes; example_<from>_<to>: one include line of the edge.
foreach(folder IN LISTS folders)
  set(edges_${folder})
endforeach()

set(include_regex "(^|\n)[ \t]*#[ \t]*include[ \t]*\"(core/)?([A-Za-z0-9_]+)/[^\"\n]*\"")
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE sources RELATIVE "${CORE_DIR}" "${CORE_DIR}/${folder}/*.h" "${CORE_DIR}/${folder}/*.cpp")
  list(SORT sources)
  foreach(source IN LISTS sources)
    file(READ "${CORE_DIR}/${source}" text)
    string(REGEX MATCHALL "${include_regex}" includes "${text}")
    foreach(line IN LISTS includes)
      string(REGEX MATCH "${include_regex}" line "${line}")
      set(target "${CMAKE_MATCH_3}")
      if(target STREQUAL folder OR NOT target IN_LIST folders OR target IN_LIST edges_${folder})
        continue()
      endif()
      list(APPEND edges_${folder} "${target}")
      # Where the line stands, for the message: count the line ends before it.
      string(STRIP "${line}" line)
      string(FIND "${text}" "${line}" at)
      string(SUBSTRING "${text}" 0 ${at} before)
      string(REGEX MATCHALL "\n" ends "${before}")
      list(LENGTH ends number)
      math(EXPR number "${number} + 1")
      set(example_${folder}_${target} "${source}:${number}: ${line}")
    endforeach()
  endforeach()
endforeach()

# Peel off, again and again, the folders that include no folder still left: they are the
# layers, lowest first. Whatever remains includes a remaining folder, so it holds a circle.
set(remaining ${folders})
set(layers)
while(TRUE)
  set(peeled)
  foreach(folder IN LISTS remaining)
    set(open FALSE)
    foreach(target IN LISTS edges_${folder})
      if(target IN_LIST remaining)
        set(open TRUE)
        break()
      endif()
    endforeach()
    if(NOT open)
      list(APPEND peeled "${folder}")
    endif()
  endforeach()
  if(NOT peeled)
    break()
  endif()
  list(REMOVE_ITEM remaining ${peeled})
  string(JOIN " " layer ${peeled})
  list(APPEND layers "${layer}")
endwhile()

if(NOT remaining)
  string(JOIN " -> " order ${layers})
  message(STATUS "Core folders in layers, lowest first: ${order}")
  return()
endif()

# Walk from a remaining folder along edges into remaining folders until a folder comes round
# again: the walk from its first visit is a circle.
list(GET remaining 0 folder)
set(walk)
while(NOT folder IN_LIST walk)
  list(APPEND walk "${folder}")
  foreach(target IN LISTS edges_${folder})
    if(target IN_LIST remaining)
      set(folder "${target}")
      break()
    endif()
  endforeach()
endwhile()
list(FIND walk "${folder}" start)
list(SUBLIST walk ${start} -1 circle)
list(APPEND circle "${folder}")

string(JOIN " -> " named ${circle})
set(report "The core's folders include each other in a circle: ${named}\n")
list(LENGTH circle count)
math(EXPR last "${count} - 2")
foreach(i RANGE ${last})
  math(EXPR next "${i} + 1")
  list(GET circle ${i} from)
  list(GET circle ${next} to)
  string(APPEND report "  ${from} -> ${to}: ${example_${from}_${to}}\n")
endforeach()
string(JOIN ", " caught ${remaining})
string(APPEND report "Folders in or above a circle: ${caught}. "
  "A folder may include only folders below it: move the shared piece down or pass it in.")
message(FATAL_ERROR "${report}")
