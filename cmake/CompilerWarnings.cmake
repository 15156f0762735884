# The warnings the code is kept free of, in each compiler's words; with
# ATTESTATION_WERROR they are errors. A compiler with MSVC's command line
# (cl, and clang-cl, whose compiler id is Clang) takes MSVC's options: it
# also reads the sources as UTF-8 (the Russian texts) and holds to the
# standard. gcc_or_clang and msvc are left set for the options that follow.
if(MSVC)
    set(gcc_or_clang 0)
    set(msvc 1)
else()
    set(gcc_or_clang "$<CXX_COMPILER_ID:GNU,Clang,AppleClang>")
    set(msvc 0)
endif()
add_compile_options(
    "$<${gcc_or_clang}:-Wall;-Wextra;-Wshadow;-Wold-style-cast;-Woverloaded-virtual>"
    "$<${msvc}:/W4;/permissive-;/utf-8>")
if(ATTESTATION_WERROR)
    add_compile_options("$<${gcc_or_clang}:-Werror>" "$<${msvc}:/WX>")
endif()
