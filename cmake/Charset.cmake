# Sources stay UTF-8; the system's narrow literals are GBK, as on the original platform. GCC does
# it with its execution character set; clang has none but UTF-8, so a clang build compiles copies
# whose literals tools/gbk_literals.py has re-encoded as GBK escapes.
find_package(Python3 COMPONENTS Interpreter)

function(vuvu_gbk_texts target)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -finput-charset=UTF-8 -fexec-charset=GBK)
    return()
  endif()
  if(NOT Python3_Interpreter_FOUND)
    message(FATAL_ERROR "${target}: GBK texts with ${CMAKE_CXX_COMPILER_ID} need python3")
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(converted)
  foreach(source IN LISTS sources)
    get_filename_component(path "${source}" ABSOLUTE BASE_DIR "${source_dir}")
    string(FIND "${path}" "${CMAKE_BINARY_DIR}/" in_build)
    if(NOT path MATCHES "\\.cpp$" OR in_build EQUAL 0)
      list(APPEND converted "${source}")
      continue()
    endif()
    file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${path}")
    set(output "${CMAKE_BINARY_DIR}/gbk-sources/${relative}")
    get_filename_component(original_dir "${path}" DIRECTORY)
    add_custom_command(
      OUTPUT "${output}"
      COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/gbk_literals.py "${path}" "${output}"
      DEPENDS "${path}" ${PROJECT_SOURCE_DIR}/tools/gbk_literals.py
      VERBATIM)
    # The copy includes its neighbours' headers as the original does.
    set_source_files_properties("${output}" PROPERTIES INCLUDE_DIRECTORIES "${original_dir}")
    list(APPEND converted "${output}")
  endforeach()
  set_property(TARGET ${target} PROPERTY SOURCES ${converted})
endfunction()

function(vuvu_embed_text out_var input symbol length_symbol)
  get_filename_component(name "${input}" NAME_WE)
  set(output "${CMAKE_BINARY_DIR}/generated/${name}.cpp")
  add_custom_command(
    OUTPUT "${output}"
    COMMAND ${CMAKE_COMMAND} -DINPUT=${input} -DOUTPUT=${output} -DSYMBOL=${symbol}
            -DLENGTH_SYMBOL=${length_symbol} -P ${PROJECT_SOURCE_DIR}/cmake/EmbedText.cmake
    DEPENDS "${input}" "${PROJECT_SOURCE_DIR}/cmake/EmbedText.cmake"
    COMMENT "Embedding ${name}"
    VERBATIM)
  set(${out_var} "${output}" PARENT_SCOPE)
endfunction()

# A built-in text that the page's module does without, handed to it when the page starts or left
# out to keep the module's size: in the Emscripten build OUT_VAR names an empty file in its place.
# The empty file is written once, so that configuring again does not rebuild what embeds it.
function(vuvu_text_but_in_the_page out_var input)
  if(EMSCRIPTEN)
    get_filename_component(name "${input}" NAME)
    set(input "${CMAKE_CURRENT_BINARY_DIR}/empty_${name}")
    if(NOT EXISTS "${input}")
      file(WRITE "${input}" "")
    endif()
  endif()
  set(${out_var} "${input}" PARENT_SCOPE)
endfunction()

# The constant tables that tools/gen_tables.py writes from the built-in texts (KIND chardata or
# cautions, the texts after it), so that the programs read none of them at start. The page's
# module reads the texts as it starts instead: the tables would double its download.
function(vuvu_text_tables output kind)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(mode)
  if(EMSCRIPTEN)
    set(mode --texts-only)
  endif()
  add_custom_command(
    OUTPUT "${output}"
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/gen_tables.py ${kind} ${mode} ${ARGN} ${output}
    DEPENDS ${ARGN} ${PROJECT_SOURCE_DIR}/tools/gen_tables.py
    COMMENT "Writing the ${kind} tables"
    VERBATIM)
endfunction()
