# Lists the C++ sources under the given folders. A program's main.cpp is never part of a library.
function(nightloom_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Makes the static library nightloom_<name> from everything under the given folders.
function(nightloom_library name)
    nightloom_sources(sources ${ARGN})
    add_library(nightloom_${name} STATIC ${sources})
    target_include_directories(nightloom_${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(nightloom_${name} PUBLIC fmt::fmt)
endfunction()

# Makes a program from its main source and the libraries that follow.
function(nightloom_program name main)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

# Sets the variable to a file's bytes and their count, as the arguments of a std::string_view.
function(nightloom_embed result file)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    file(SIZE ${file} size)
    file(READ ${file} digits HEX)
    string(REGEX REPLACE "(..)" "\\\\x\\1" escaped "${digits}")
    set(${result} "\"${escaped}\", ${size}" PARENT_SCOPE)
endfunction()
