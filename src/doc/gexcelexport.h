#pragma once

#include "gdocumentation.h"

#include <QString>

class CsProjectRecord;
class GGraphView;

// The project as a spreadsheet workbook: the template init/csExcel_en.conf
// (an .xlsx workbook) copied to tmp/<project name>.xlsx and filled there:
// the "Title" sheet, the "AI List", "DI List", "DO List" and "ACC List"
// point lists (a list without points loses its sheet) and the
// "DNP3.0 Protocol" sheet. Needs no window.
namespace GExcelExport {

// Results besides the base name of a written workbook.
inline const QString NothingToExport;                        // no rack or CPU card
inline const QString TemplateFailed = QStringLiteral("-3");  // no copy of the template opens
inline const QString NoSheets = QStringLiteral("-4");        // the copy holds no sheet
inline const QString SaveFailed = QStringLiteral("-5");      // the workbook could not be written
inline const QString PictureFailed = QStringLiteral("-6");   // the diagram picture could not be written

// The working directory's tmp/ and the project's name made a file name, so
// that no name leads out of tmp/ and every name fits the file system; the
// workbook is this with ".xlsx".
QString baseName(const CsProjectRecord &project);
QString workbookFile(const QString &baseName);

// Exports the project drawn in view (the active project window when null)
// into baseName + ".xlsx", reporting (stage 1 to 11, percent) on the way;
// returns baseName on success or one of the results above. An earlier file
// of that name is replaced only by a complete workbook. With SaveFailed and
// PictureFailed, cause (when given) says why the file could not be written.
QString exportExcel(const CsProjectRecord &project, const QString &baseName, GGraphView *view = nullptr,
                    const GDocumentation::Progress &progress = GDocumentation::Progress(), QString *cause = nullptr);

// Copies from to to in blocks of 16000 bytes; true for the same path. False
// when a file cannot be opened, read or completely written; error (when
// given) then holds the system's text of the failure.
bool copyFile(const QString &from, const QString &to, QString *error = nullptr);

} // namespace GExcelExport
