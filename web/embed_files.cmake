# Writes OUTPUT, the definition of ShippedCatalogue (web/shipped_catalogues.h)
# with the bytes of each file of FILES (","-separated paths) by its name.
# Run as cmake -DOUTPUT=... -DFILES=... -P embed_files.cmake.
string(REPLACE "," ";" FILES "${FILES}")
set(arrays "")
set(entries "")
set(index 0)
foreach(path IN LISTS FILES)
    get_filename_component(name ${path} NAME)
    file(READ ${path} hex HEX)
    string(LENGTH "${hex}" digits)
    math(EXPR size "${digits} / 2")
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
    # An empty file still has one byte of array, which its size leaves out.
    string(APPEND arrays "constexpr char File${index}[] = {${bytes}0};\n")
    string(APPEND entries "        {\"${name}\", {File${index}, ${size}}},\n")
    math(EXPR index "${index} + 1")
endforeach()
file(WRITE ${OUTPUT}.new "// Made by web/embed_files.cmake from data/; not to be edited.
#include \"web/shipped_catalogues.h\"

#include <string>

namespace saltwise {
namespace {

${arrays}
struct TEmbeddedFile {
    std::string_view Name;
    std::string_view Bytes;
};

constexpr TEmbeddedFile Files[] = {
${entries}};

}  // namespace

TCatalogueText ShippedCatalogue(std::string_view fileName) {
    for (const TEmbeddedFile& file : Files) {
        if (file.Name == fileName) {
            return {std::string(fileName), std::string(file.Bytes)};
        }
    }
    return {std::string(fileName), {}};
}

}  // namespace saltwise
")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
