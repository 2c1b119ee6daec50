// The catalogues built into the page's modules: anions.txt, cations.txt,
// exclusions.txt and names.txt of data/, compiled in as bytes by
// web/embed_files.cmake, so that the module needs no file system.
#pragma once

#include <string_view>

#include "catalogue/catalogue_set.h"

namespace saltwise {

// A shipped file by its name, with its bytes; no bytes for a file the build
// left out.
TCatalogueText ShippedCatalogue(std::string_view fileName);

}  // namespace saltwise
