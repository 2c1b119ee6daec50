// Lays a worksheet out on paper: the sheet's pages, then the answer key from a
// page of its own. Any paged device does: the printer of the print dialog, or
// a PDF writer.
#pragma once

#include <QPagedPaintDevice>

#include "exercise/worksheet.h"

namespace saltwise {

// Paints the sheet on the device, from its first page on, within its margins.
// Returns false when the device cannot be painted on (a printer that failed).
bool PrintWorksheet(const TWorksheet& sheet, QPagedPaintDevice& device);

}  // namespace saltwise
