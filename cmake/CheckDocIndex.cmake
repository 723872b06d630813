# Fails when a public entity of the headers is missing from the generated documentation.
# Doxygen reads the headers twice: with EXTRACT_ALL=YES its XML index lists everything
# public (every class, and every enumeration, enumerator, function, operator, field and
# constant of the classes and of the namespace); with the docs target's settings
# (EXTRACT_ALL=NO, so only what is documented is shown) it writes the HTML, in which each
# of those must have its page and its anchor. Run with -DDOXYFILE=<the docs
# target's Doxyfile> -DDOXYGEN=<doxygen> -DWORK_DIR=<folder>.
cmake_minimum_required(VERSION 3.25)
if(NOT DOXYGEN OR NOT EXISTS "${DOXYGEN}")
    find_program(orvix_doxygen NAMES doxygen)
    set(DOXYGEN "${orvix_doxygen}")
endif()
if(NOT DOXYGEN)
    message(FATAL_ERROR "The documentation index check needs Doxygen (Debian: doxygen)")
endif()

function(orvix_doc_run extract_all)
    set(dir "${WORK_DIR}/extract-all-${extract_all}")
    file(REMOVE_RECURSE "${dir}")
    file(MAKE_DIRECTORY "${dir}")
    file(WRITE "${dir}/Doxyfile"
        "@INCLUDE = \"${DOXYFILE}\"\n"
        "OUTPUT_DIRECTORY = \"${dir}\"\n"
        "EXTRACT_ALL = ${extract_all}\n"
        "GENERATE_XML = YES\n"
        "WARN_AS_ERROR = NO\n"
        "WARN_IF_UNDOCUMENTED = NO\n"
        "WARN_LOGFILE = \"${dir}/warnings.txt\"\n")
    execute_process(COMMAND "${DOXYGEN}" "${dir}/Doxyfile" WORKING_DIRECTORY "${dir}"
        RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "Doxygen failed (${rc}) with EXTRACT_ALL=${extract_all}")
    endif()
endfunction()

# Everything public: the classes and namespaces of the EXTRACT_ALL=YES index and their
# members, as "page|anchor|name" (a namespace's members under the namespace).
orvix_doc_run(YES)
orvix_doc_run(NO)
file(STRINGS "${WORK_DIR}/extract-all-YES/xml/index.xml" lines)
set(entries "")
set(owner "")
foreach(line IN LISTS lines)
    # Entities hold semicolons, which would split the list.
    string(REPLACE "&lt;" "<" line "${line}")
    string(REPLACE "&gt;" ">" line "${line}")
    string(REPLACE "&amp;" "&" line "${line}")
    if(line MATCHES "<compound refid=\"([^\"]*)\" kind=\"([a-z]*)\"><name>([^<]*)</name>")
        set(id "${CMAKE_MATCH_1}")
        set(kind "${CMAKE_MATCH_2}")
        set(name "${CMAKE_MATCH_3}")
        set(owner "")
        if(kind MATCHES "^(class|struct|union|namespace)$" AND NOT name MATCHES "::detail")
            set(owner "${id}")
            set(ownerName "${name}")
            list(APPEND entries "${id}||${name}")
            # Private and protected members are not part of the interface.
            file(READ "${WORK_DIR}/extract-all-YES/xml/${id}.xml" compound)
            string(REGEX MATCHALL "id=\"${id}_1[a-z0-9]*\" prot=\"(private|protected)\"" hidden "${compound}")
            string(REGEX REPLACE "id=\"${id}_1([a-z0-9]*)\" prot=\"[a-z]*\"" "\\1" hidden "${hidden}")
        endif()
    elseif(owner AND line MATCHES "<member refid=\"([^\"]*)_1([a-z0-9]*)\" kind=\"([a-z]*)\"><name>(.*)</name></member>")
        set(anchor "${CMAKE_MATCH_2}")
        set(what "${ownerName}::${CMAKE_MATCH_4} (${CMAKE_MATCH_3})")
        if(NOT anchor IN_LIST hidden)
            list(APPEND entries "${owner}|${anchor}|${what}")
        endif()
    endif()
endforeach()
list(LENGTH entries total)
if(total LESS 300)
    message(FATAL_ERROR "Only ${total} public entities found: did Doxygen read the headers?")
endif()

# Each must have its page in the documentation's HTML, and each member its anchor there.
set(html "${WORK_DIR}/extract-all-NO/html")
set(missing "")
set(loaded "")
foreach(entry IN LISTS entries)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 page)
    list(GET parts 1 anchor)
    list(GET parts 2 what)
    if(NOT EXISTS "${html}/${page}.html")
        list(APPEND missing "${what}")
        continue()
    endif()
    if(anchor STREQUAL "")
        continue()
    endif()
    if(NOT page STREQUAL loaded)
        file(READ "${html}/${page}.html" text)
        set(loaded "${page}")
    endif()
    string(FIND "${text}" "id=\"${anchor}\"" at)
    if(at EQUAL -1)
        list(APPEND missing "${what}")
    endif()
endforeach()
if(missing)
    list(JOIN missing "\n  " report)
    message(FATAL_ERROR "Public entities missing from the generated documentation:\n  ${report}")
endif()
message(STATUS "All ${total} public entities are in the generated documentation")
