# Warnings for our own code; system headers are included with -isystem and stay quiet.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # GCC 12's optimised builds flag libstdc++'s own string and vector copies (assigning "1" to a
  # string, inserting into a vector) as overlapping or out of bounds once inlined; the sanitizer
  # build, where they do not appear, still checks these accesses.
  foreach(flag -Wno-restrict -Wno-array-bounds -Wno-stringop-overread)
    add_compile_options($<$<CONFIG:Release>:${flag}>)
  endforeach()
endif()
if(TIDEMARK_WERROR)
  add_compile_options(-Werror)
endif()
if(TIDEMARK_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(TIDEMARK_TSAN)
  # Races between our threads; the test preset suppresses what Mesa's driver does on its own.
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()
