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
