#pragma once

#include "gdocdata.h"
#include "grealpointlist.h"

#include <QString>

#include <functional>

class CsProjectRecord;
class GGraph;
class GGraphView;

// The software documentation of the open project: rich-text pages, one line
// of markup each followed by the page separator, built from one snapshot of
// the project (GDocData). Needs no window: the diagram and its devices are
// only read, the diagram picture is written to tmp/ostrale.png.
//
// Texts that users typed or that come from the definition files are escaped
// for rich text and kept on one line, so that no value can add markup, break
// a page or insert a separator.
namespace GDocumentation {

// Stage and percent of the workbook export; the pages report none.
using Progress = std::function<void(int stage, int percent)>;

// Carriage return and line feed, "<break>", carriage return and line feed.
QString pageSeparator();
// A text of the project or of a definition file as rich text on one line.
QString escaped(const QString &text);

// The absolute path of the project's own picture below the images folder, or
// of images/system/project.png when it has none or names a file outside that
// folder.
QString projectLogoPath(const CsProjectRecord &project);

// The diagram picture that the pages and the workbook show.
QString diagramPictureFile();

// Draws every item of the diagram into a 1200 x 600 white picture and saves
// it as tmp/ostrale.png, whole or not at all; false when the file cannot be
// written, and cause (when given) then says why.
bool saveDiagramPicture(GGraph *graph, QString *cause = nullptr);

// Fills rtu, cpu, the picture paths and the picture of the view's diagram,
// then the settings. False without a rack or without a CPU card (nothing to
// document), and when the picture cannot be saved: cause (when given) then
// says why, and stays empty otherwise.
bool collect(GDocData &data, GGraphView *view, const Progress &progress = Progress(), QString *cause = nullptr);
// The first half of collect: rtu, cpu, the picture paths and the picture.
bool collectDiagram(GDocData &data, GGraphView *view, const Progress &progress = Progress(),
                    QString *cause = nullptr);
// The five settings collections of the data's rtu and cpu.
void collectDocumentationData(GDocData &data, const Progress &progress = Progress());

// The whole documentation of the project drawn in view (the active project
// window when view is null); the empty text when there is nothing to
// document or the diagram picture cannot be written (cause, when given, then
// says why). pageWidth is the printable width in report pixels.
QString buildDocumentation(const CsProjectRecord &project, int pageWidth, int pageHeight,
                           GGraphView *view = nullptr, QString *cause = nullptr);

// The real-time point list of a table name ("table_ai" ...) and section
// ("realAi_DNP" ...) for the project and the data's rack, read as the
// monitor reads its own: the point lists and the workbook's sheets show it.
GRealPointList realPointList(const char *table, const char *section, const CsProjectRecord &project,
                             const GDocData &data);

// The pages, in document order.
QString titlePage(const CsProjectRecord &project);
QString diagramPage(int pageWidth);
QString profilePages(const GDocData &data);
QString interoperabilityPages();
QString pointListPages(const GDocData &data, const CsProjectRecord &project);
QString settingPages(const GDocData &data);
QString iedPages(const GDocData &data);

} // namespace GDocumentation
