// The build compiles src/analysis/ nowhere yet; until a glob picks that folder
// up (quorvane_core is the natural home: it needs QtCore only), its sources are
// compiled here. Remove this file when src/CMakeLists.txt lists analysis/*.cpp.
#include "analysis/DetectionThresholds.cpp" // NOLINT(bugprone-suspicious-include)
