# The order in which the dynamic loader searches the game's libraries.
#
# The loader looks each symbol up in the libraries one after another: the program's own list first, then
# theirs, breadth first. With 134 libraries, each of the game's 40,000 symbols tried 45 of them on average,
# and that search took two fifths of the CPU before main. These are the libraries that most symbols are
# found in, most first, and naming them at the head of the game's own list makes it 24. Where two of them
# give one symbol, they keep the order they had, so that every symbol binds where it did: libm before libc,
# which both give frexp and ldexp. One that this system lacks is left out.
set(LANTERN_SEARCHED_FIRST
    libm.so.6 libc.so.6 libcrypto.so.3 libprotobuf.so.32 libstdc++.so.6 libsqlite3.so.0 libglib-2.0.so.0
    libinstpatch-1.0.so.2 libzip.so.4 libasound.so.2 libgnutls.so.30 libnettle.so.8 libicuuc.so.72
    libevent-2.1.so.7 libpulse.so.0 libdb-5.3.so libunistring.so.2 libdbus-1.so.3
    libgpg-error.so.0 libLerc.so.4 libgobject-2.0.so.0 libX11.so.6 libreadline.so.8 libldap-2.5.so.0
    libSDL2-2.0.so.0 libpangocairo-1.0.so.0 libfluidsynth.so.3 libharfbuzz.so.0 libhogweed.so.6 libmount.so.1)

function(lantern_search_first target)
    foreach(library ${LANTERN_SEARCHED_FIRST})
        find_library(LANTERN_FOUND_${library} NAMES ${library} NO_CACHE)
        if(LANTERN_FOUND_${library})
            list(APPEND found ${LANTERN_FOUND_${library}})
        endif()
    endforeach()
    target_link_options(${target} PRIVATE LINKER:--push-state,--no-as-needed ${found} LINKER:--pop-state)
endfunction()
