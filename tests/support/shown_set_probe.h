// Which picture set a table view shows, and whether a finer one is on its
// way: the scale 1, 2 or 3 (1 also where the finer set wanted could not be
// read), and a finer set being read while the 1x set stands in.
#pragma once

#include "ui/table/table_view.h"

namespace tandora {

struct ShownSetProbe {
    static int ScaleOf(const TableView& view) { return view.shown_.scale; }
    static bool ReadingFinerOf(const TableView& view) { return view.reading_ > 0; }
};

}  // namespace tandora
