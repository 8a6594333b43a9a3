#pragma once

// Builds printed pages that take long to lay out (thousands of table rows)
// on a worker thread, while a progress dialog with a Cancel button keeps the
// window responsive. GUI thread only; the build itself runs on the worker and
// must touch nothing but its own copies.

#include "components/print/PrintPage.h"
#include "components/print/TablePages.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace quorvane {

using PageBuild = std::function<std::optional<std::vector<PrintPage>>(const TablePagesProgress& progress)>;

// Runs `build` on a worker and waits for it with the dialog ("label" and a
// bar) in front of `parent`; none when the user cancelled.
std::optional<std::vector<PrintPage>> buildPagesInBackground(QWidget* parent, const QString& label,
                                                             PageBuild build);

} // namespace quorvane
