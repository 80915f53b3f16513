#pragma once

// Prepares the user grid, once for each editor window.

#include "platform/forms/grid/grid.h"

class frmTabGrid;

namespace MDivuzivGrid {

/// The settings that the grid has before it is bound.
void SetGridDesign(forms::Grid& grid);

/// Builds a hidden column for each field of the users, with captions and value lists, and goes on
/// to ApplyUserGridLayout.
void BindUserGrid(frmTabGrid& frm, forms::Grid& grid, data::Recordset& rs);

/// Fills the language box and applies the stored columns and their order. Errors are ignored.
void ApplyUserGridLayout(frmTabGrid& frm, forms::Grid& grid);

/// Sets the text that stands for every stored password.
void SetPasswordMask(forms::Grid& grid, qint32 minPasswordLen);

} // namespace MDivuzivGrid
