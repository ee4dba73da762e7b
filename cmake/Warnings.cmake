# Warnings for our own code; system headers are included with -isystem and stay quiet.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual)
if(TIDEMARK_WERROR)
  add_compile_options(-Werror)
endif()
if(TIDEMARK_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
