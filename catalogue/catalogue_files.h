// The names of the files a catalogue folder holds. They keep their historical
// names: anions.txt lists the positive ions and cations.txt the negative ones,
// and teachers' folders rely on that.
#pragma once

#include <string_view>

namespace saltwise {

// The positive-ion catalogue.
inline constexpr std::string_view PositiveIonsFileName = "anions.txt";

// The negative-ion catalogue.
inline constexpr std::string_view NegativeIonsFileName = "cations.txt";

// The optional rules that keep compounds out of the exercise.
inline constexpr std::string_view ExclusionsFileName = "exclusions.txt";

}  // namespace saltwise
