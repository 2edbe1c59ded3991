#pragma once

#include "platform/display/Container.h"

namespace nl {

class Stage;

/// Puts a soft black shadow of the container's present contents beneath them, `distance` away at `radians`.
void addDropShadow(Stage& stage, Container& container, double distance, double radians, double opacity);

} // namespace nl
