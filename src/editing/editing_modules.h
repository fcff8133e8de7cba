#pragma once
// The editing windows that are built, for the shell to plug into its windows at start-up.

#include "shell/editing_commands.h"

namespace px {

EditingModuleFactories EditingModules();

}  // namespace px
