# Fails when a file of one layer includes a file of a layer it may not use,
# or when the page links a library of another face. Run as
#   cmake -DSOURCE_DIR=<tree> [-DLINKS_FILE=<file>] -P check_layers.cmake
# LINKS_FILE holds lines "target: lib;lib;..." of the page's targets.

# What each folder may include, itself among them.
set(allowed_catalogue catalogue)
set(allowed_nomenclature catalogue nomenclature)
set(allowed_exercise catalogue nomenclature exercise)
set(allowed_window catalogue nomenclature exercise window)
set(allowed_cli catalogue nomenclature exercise cli)
set(allowed_web catalogue nomenclature exercise web)
set(layers catalogue nomenclature exercise window cli web)

set(problems "")
foreach(layer IN LISTS layers)
    file(GLOB_RECURSE files "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp")
    foreach(file IN LISTS files)
        file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z_]+/")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([a-z_]+)/.*$" "\\1" folder "${line}")
            list(FIND layers "${folder}" known)
            list(FIND allowed_${layer} "${folder}" permitted)
            if(known GREATER -1 AND permitted EQUAL -1)
                file(RELATIVE_PATH shown "${SOURCE_DIR}" "${file}")
                string(APPEND problems "${shown}: ${layer}/ may not include ${folder}/: ${line}\n")
            endif()
        endforeach()
    endforeach()
endforeach()

if(LINKS_FILE)
    file(STRINGS "${LINKS_FILE}" links)
    foreach(line IN LISTS links)
        foreach(face saltwise_cli_commands saltwise_window)
            if(line MATCHES "(^|[:; ])${face}(;|$)")
                string(APPEND problems "the page links a library of another face: ${line}\n")
            endif()
        endforeach()
    endforeach()
endif()

if(problems)
    message(FATAL_ERROR "A layer reaches where it may not:\n${problems}")
endif()
message(STATUS "The layers include and link only what they may.")
