#pragma once

#include "code/editor/EditorForm.h"

namespace nl {

/// The base of the editor's pop-ups. Closing one commits its entries.
class EditorSelector : public EditorForm {
public:
    /// True when the pop-up has used the key.
    virtual bool reactToKey(const KeyEvent& /*event*/) { return false; }

protected:
    /// Each `build` starts with one of these: a veil over everything below the top bar, or a box in the middle.
    void defaultSetup();
    void setupBox(double w, double h);
};

/// Draws the grey box that pop-ups and tables stand on; `area` includes its frame.
void drawFramedBox(Container& layer, const Rect& area);

/// How far the n-th of a series lies from the first, when the series fills rows, or columns, of so many.
Point inRows(int n, int perRow, Point pitch);
Point inColumns(int n, int perColumn, Point pitch);
/// The pitch at which so many rows of `rowHeight` fit in `room`: `usual` where they fit at it, else closer, down to
/// touching.
double closedUpPitch(double room, int rows, double rowHeight, double usual);

} // namespace nl
