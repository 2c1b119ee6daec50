/*
 * Collects each group letter with its title from a catalogue's header lines; the same linear
 * lookup serves callers and drops repeated letters while reading.
 */
#include "catalogue/ion_groups.h"

#include "catalogue/catalogue_reader.h"
#include "catalogue/columns.h"
#include "catalogue/lines.h"

namespace saltwise {

TIonGroups ReadIonGroups(std::string_view bytes) {
    TIonGroups groups;
    TCatalogueLineReader reader(bytes);
    while (reader.Next()) {
        const TCatalogueLine& line = reader.Line();
        // The length test keeps substr in range: a line of exactly GroupColumn bytes gives an
        // empty title.
        if (!line.IsHeader || line.Text.size() < GroupColumn || line.Group == NoGroup ||
            FindIonGroup(groups, line.Group) != nullptr) {
            continue;
        }
        groups.push_back({line.Group, std::string(Trim(line.Text.substr(GroupColumn)))});
    }
    return groups;
}

const TIonGroup* FindIonGroup(const TIonGroups& groups, char letter) {
    for (const TIonGroup& group : groups) {
        if (group.Letter == letter) {
            return &group;
        }
    }
    return nullptr;
}

}  // namespace saltwise
