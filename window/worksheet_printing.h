// Lays a worksheet out on paper: the sheet's pages, then the answer key from a
// page of its own. Any paged device does: the printer of the print dialog, or
// a PDF writer.
#pragma once

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QString>

#include "exercise/worksheet.h"

namespace saltwise {

// Paints the sheet on the device, from its first page on, within its margins.
// Returns false when the device cannot be painted on (a printer that failed).
bool PrintWorksheet(const TWorksheet& sheet, QPagedPaintDevice& device);

// Writes the sheet as a PDF file at path, laid out on the page: first to a
// temporary file in the same folder, which is checked (every write done, the
// file of the size written) and then renamed to path. Returns "" or why the
// file could not be written, such as "No space left on device"; on a failure
// no file is left, and a file at path before stays as it was.
QString WriteWorksheetPdf(const TWorksheet& sheet, const QString& path, const QPageLayout& layout,
                          int resolution, const QString& title);

// "The worksheet could not be printed.", then the reason as a sentence of its
// own when there is one.
QString WorksheetNotPrintedText(const QString& reason = QString());

}  // namespace saltwise
