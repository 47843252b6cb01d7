# Compiler warnings and sanitizers shared by every target of the project.
add_library(pelumo_options INTERFACE)
target_compile_options(pelumo_options INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
    -Woverloaded-virtual -Wimplicit-fallthrough -Wformat=2
    # g++ 12 warns falsely about string concatenations at -O3.
    -Wno-restrict)
if(PELUMO_WERROR)
    target_compile_options(pelumo_options INTERFACE -Werror)
endif()
# A fuzz build instruments the whole game for the fuzzer's coverage and checks its memory.
if(PELUMO_FUZZ)
    target_compile_options(pelumo_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined
        -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(pelumo_options INTERFACE -fsanitize=address,undefined)
endif()
if(PELUMO_SANITIZE)
    target_compile_options(pelumo_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
        -fno-sanitize-recover=undefined)
    target_link_options(pelumo_options INTERFACE -fsanitize=address,undefined)
endif()
