#pragma once

// Button looks shared by the screens.

class QPushButton;

namespace quorvane {

// A button in the filled accent style ("bordered prominent") at the large size.
void makeProminent(QPushButton* button);

} // namespace quorvane
