#pragma once

// ActiveView lives with the model so that the assistant, below the shell, can
// name the screen it explains.
#include "model/ActiveView.h"
