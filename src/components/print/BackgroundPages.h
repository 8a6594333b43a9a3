#pragma once

// Builds printed pages that take long to lay out (thousands of table rows) in
// the background, through BackgroundWork, while a progress dialog with a
// Cancel button stands in front of the window. The call returns at once: no
// event loop runs inside it, and the window answers input throughout. GUI
// thread only; the build itself runs on a pool thread and must touch nothing
// but its own copies.

#include "components/print/PrintPage.h"
#include "components/print/TablePages.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace quorvane {

using PageBuild = std::function<std::optional<std::vector<PrintPage>>(const TablePagesProgress& progress)>;
using PagesBuilt = std::function<void(std::optional<std::vector<PrintPage>> pages)>;

// Starts `build` and shows the dialog ("label" and a bar) in front of
// `parent`; `done` receives the pages on the GUI thread, or nothing when the
// user cancelled or the build gave none. The work belongs to `parent`: when
// `parent` goes first, the build is stopped and `done` never runs.
void buildPagesInBackground(QWidget* parent, const QString& label, PageBuild build, PagesBuilt done);

} // namespace quorvane
