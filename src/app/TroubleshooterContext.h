#pragma once

// The troubleshooter's findings live with the analyses so that the assistant,
// below the shell, can describe them.
#include "analysis/TroubleshooterContext.h"
