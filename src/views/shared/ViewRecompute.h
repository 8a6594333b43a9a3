#pragma once

// A screen's background computation: the application's one background helper
// (model/work/BackgroundWork.h) under the names the screens use. A screen starts
// its recomputation with `start` (newest only), and its work receives a
// RecomputeToken to stop early once superseded:
//
//     ViewRecompute recompute_{this};
//     recompute_.start([snapshot](const RecomputeToken&) { return compute(snapshot); },
//                      [this](Results&& r) { apply(std::move(r)); });

#include "model/work/BackgroundWork.h"

namespace quorvane {

using ViewRecompute = BackgroundWork;
using RecomputeToken = WorkToken;

} // namespace quorvane
