// A page file that includes the command line: the layer check must refuse it.
#include "cli/commands.h"
