// The tile of one library model.
#include "gmodelviewitem.h"

#include "cscardrecord.h"
#include "cscpurecord.h"
#include "csiedmodelrecord.h"
#include "cspowerrecords.h"
#include "gchangenotice.h"
#include "csrackrecord.h"
#include "gdbutil.h"
#include "gdiagramservices.h"
#include "gexchangefile.h"
#include "gfilenames.h"
#include "ggraphview.h"
#include "gglobal.h"
#include "glog.h"
#include "gmanudlg.h"
#include "gmessagebox.h"
#include "gmodeldialogs.h"
#include "gmodelframe.h"
#include "gproobject.h"
#include "grecordfields.h"
#include "gvaluehelpers.h"
#include "gfiledialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// Calls f with the one record a tile holds (power supply, charger and modem
// as their common accessory record); returns fallback when it holds none.
template <typename R, typename F>
R visitRecord(const GModelViewItem &item, F f, R fallback)
{
    // createRecord sets at most one of these pointers, so the order of the tests does not decide
    // the outcome. R is deduced from fallback, and what f returns is converted to it.
    if (item.rtuRecord)
        return f(item.rtuRecord);
    if (item.cardRecord)
        return f(item.cardRecord);
    if (item.cpuRecord)
        return f(item.cpuRecord);
    if (item.iedRecord)
        return f(item.iedRecord);
    // The cast gives f the common base type for the three accessory kinds, so a generic lambda
    // meets one type for them and fieldsOf finds its overload for CsAccessoryModelRecord.
    if (item.psRecord)
        return f(static_cast<CsAccessoryModelRecord *>(item.psRecord));
    if (item.chargerRecord)
        return f(static_cast<CsAccessoryModelRecord *>(item.chargerRecord));
    if (item.modemRecord)
        return f(static_cast<CsAccessoryModelRecord *>(item.modemRecord));
    return fallback;
}

// Makes the tile's record a model of the element: its category and element
// id, and for a rack the element's subrack code.
void setRecordElement(const GModelViewItem &item, int elementId)
{
    // The 0 returned by the lambda and the fallback 0 only satisfy visitRecord's return type;
    // without a record nothing happens.
    visitRecord(item, [&item, elementId](auto *record) {
        record->Category = item.category;
        record->DeviceId = elementId;
        return 0;
    }, 0);
    // The rack's constructor takes no connection type, unlike those of the other records, so the
    // value read by readKind has to be handed over separately.
    if (item.rtuRecord)
        item.rtuRecord->ConnectionType = item.connectionType;
}

// What a tile shows as its kind (translated in GModelViewItem's context) and
// the section of the definition file that describes its properties.
struct TileKind {
    // Null, like section, when the tile holds no record; kindLine and definitionSection turn that
    // into an empty string.
    const char *line;
    const char *section;
};

// The texts are only marked for translation here and stay untranslated literals; kindLine passes
// them to tr, which looks them up in the same GModelViewItem context. Calling tr here would fix
// the language too early for a const char pointer.
TileKind tileKind(const GModelViewItem &item)
{
    // createRecord makes an IED record for category 1 and for category 6, so the record alone does
    // not tell the two apart and the category has to be asked.
    if (item.iedRecord)
        return {item.category == QLatin1String("6") ? QT_TRANSLATE_NOOP("GModelViewItem", "Power Meter")
                                                    : QT_TRANSLATE_NOOP("GModelViewItem", "IED Device"),
                "csIedDeviceModel"};
    if (item.cardRecord)
        return {QT_TRANSLATE_NOOP("GModelViewItem", "I/O Card"), "csCardDeviceModel"};
    if (item.rtuRecord)
        return {QT_TRANSLATE_NOOP("GModelViewItem", "SUBRACK"), "csRtuDeviceModel"};
    // A CPU record comes from category 4 or 8: 4 gets the DNP section, 8 the IEC one.
    if (item.cpuRecord)
        return {QT_TRANSLATE_NOOP("GModelViewItem", "CPU Card"),
                item.category == QLatin1String("4") ? "csCpuDevicePropertyModel_DNP" : "csCpuDevicePropertyModel_IEC"};
    if (item.chargerRecord)
        return {QT_TRANSLATE_NOOP("GModelViewItem", "Charger Card"), "csCHDeviceModel"};
    if (item.psRecord)
        return {QT_TRANSLATE_NOOP("GModelViewItem", "Power Supply Card"), "csPSDeviceModel"};
    if (item.modemRecord)
        return {QT_TRANSLATE_NOOP("GModelViewItem", "Modem"), "csModemDeviceModel"};
    return {nullptr, nullptr};
}

} // namespace

namespace {

const QColor kBoxPen(52, 52, 52);
// The colour at the upper and lower edge of the selection; drawSelection darkens it towards the
// middle.
const QColor kSelectionFill(186, 208, 252);
const QColor kSelectionOutline(172, 168, 153);

// The property keys of each kind of model; beyond them the rack's and the CPU
// card's parameters.
const GRecordField<CsRtuModelRecord> kRackFields[] = {
    {"Name", &CsRtuModelRecord::Name},
};

// The table is the complete list of property keys for an IED tile, since furtherOf adds nothing
// for this record type. A key offered to the panel needs a row here to reach its member.
const GRecordField<CsIedModelRecord> kIedFields[] = {
    {"Name", &CsIedModelRecord::Name},
    {"Description", &CsIedModelRecord::Description},
    {"ScanTime1", &CsIedModelRecord::ScanTime1},
    {"ScanTime2", &CsIedModelRecord::ScanTime2},
    {"DeviceType", &CsIedModelRecord::DeviceType},
    {"Address", &CsIedModelRecord::Address},
    {"ComPort", &CsIedModelRecord::ComPort},
};

const GRecordField<CsCpuModelRecord> kCpuFields[] = {
    {"Name", &CsCpuModelRecord::Name},
    {"Description", &CsCpuModelRecord::Description},
};

const GRecordField<CsCardModelRecord> kCardFields[] = {
    {"Name", &CsCardModelRecord::Name},
    {"Description", &CsCardModelRecord::Description},
};

const GRecordField<CsAccessoryModelRecord> kAccessoryFields[] = {
    {"Name", &CsAccessoryModelRecord::Name},
    {"Description", &CsAccessoryModelRecord::Description},
};

// The overloads pick a table by the static type of the record; the pointer itself is never read.
// They return a reference to the array, so its length stays part of the type.
const auto &fieldsOf(const CsRtuModelRecord *) { return kRackFields; }
const auto &fieldsOf(const CsIedModelRecord *) { return kIedFields; }
const auto &fieldsOf(const CsCpuModelRecord *) { return kCpuFields; }
const auto &fieldsOf(const CsCardModelRecord *) { return kCardFields; }
const auto &fieldsOf(const CsAccessoryModelRecord *) { return kAccessoryFields; }

// The default for records whose keys all stand in their table. The plain overloads below win over
// this template for exactly their own types; a class derived from one of them would land here,
// because the template then matches better.
template <typename Record>
GNoFurtherFields furtherOf(const Record *) { return {}; }
// One callable serves both getProperty and setProperty, so a parameter key is found in the same
// way for reading and for writing.
const auto parameterOf = [](auto *record, const QString &key) { return record->parameter(key); };
auto furtherOf(const CsCpuModelRecord *) { return parameterOf; }
auto furtherOf(const CsRtuModelRecord *) { return parameterOf; }

// The query object that the whole program shares; null while there is no global object or no
// query. Callers test it before they touch the database.
QSqlQuery *sharedQuery()
{
    return gGlobal ? gGlobal->query : nullptr;
}

// May be null when no window of the program is active; the dialogs then open without a parent.
QWidget *dialogParent()
{
    return QApplication::activeWindow();
}

} // namespace

GModelViewItem::GModelViewItem()
{
}

// Two ways in: an id other than 0 loads that stored model, and id 0 prepares a new model of the
// element with default values. Nothing is written to the database in either case; a new model gets
// its row with the first saveModel.
GModelViewItem::GModelViewItem(int elementId, int id)
    : textColor(0, 0, 255)
{
    if (id != 0) {
        load(elementId, id);
        return;
    }
    bool found = false;
    // A failed read and a missing element are kept apart. On a failed read the tile is only marked
    // unreadable, and the user is not asked to replace an element that may well exist.
    if (!readKind(elementId, &found)) {
        unreadable = true;
        return;
    }
    if (!found) {
        // The element or its device type is gone: the user picks another
        // element, to which the dialog also moves the open project's devices.
        GMessageBox::warning(dialogParent(), QStringLiteral("Warning"),
                             QCoreApplication::translate("QObject",
                                                         "Factory and/or device not found. please select a device from list."));
        GManuDlg dialog(nullptr, nullptr, true);
        dialog.btnChange->setEnabled(true);
        dialog.changeMode = true;
        dialog.currentElementId = elementId;
        // On cancel the tile stays without a record and valid is not set.
        if (dialog.exec() != QDialog::Accepted)
            return;
        // From here on everything refers to the element chosen in the dialog, not to the one the
        // caller passed; copyContent relies on this when it compares element ids.
        elementId = dialog.currentElementId;
        if (GModelFrame *frame = GModelFrame::instance())
            frame->refreshManuCombo();
        GDiagramServices *services = GDiagramServices::instance();
        if (GGraphView *view = services->activeView()) {
            view->redraw();
            services->setProjectModified();
        }
        // The kind is read once more for the chosen element. There is no second round of the
        // dialog: if this read fails or finds nothing, the tile ends without a record.
        unreadable = !readKind(elementId, &found);
        if (unreadable || !found)
            return;
    }
    // Means that the element's kind was found, not that a record exists: category 5 with a
    // connection type other than PS or CHARGER passes here, yet createRecord makes nothing for it.
    // Use hasRecord for that question.
    valid = true;
    createRecord();
    if (elementId != 0) {
        // Has to come before reloadNameAndImage, which finds the picture through the DeviceId
        // stored in the record.
        setRecordElement(*this, elementId);
        if (iedRecord)
            iedRecord->PmFlag = category == QLatin1String("6") ? 1 : 0;
        reloadNameAndImage();
    }
}

// The tile owns its record. Pointers given out by modelContent end with it.
GModelViewItem::~GModelViewItem()
{
    delete rtuRecord;
    delete cardRecord;
    delete cpuRecord;
    delete iedRecord;
    delete psRecord;
    delete chargerRecord;
    delete modemRecord;
}

// The return value says whether the database answered, found whether it had a row. The join also
// needs the device type, so an element whose type is gone counts as not found. Without a row,
// category and connectionType keep their former values.
bool GModelViewItem::readKind(int elementId, bool *found)
{
    *found = false;
    if (!gGlobal || !gGlobal->database)
        return false;
    // A query object of its own leaves a result that is still being read from the shared query
    // untouched.
    QSqlQuery query(*gGlobal->database);
    const QString statement = QLatin1String("select Category , ConnectionType from CsElement,CsDeviceType ")
            + QLatin1String(" where CsElement.DeviceTypeId = CsDeviceType.Id and CsElement.id=")
            + QString::number(elementId);
    if (!GDB_EXEC(query, statement))
        return false;
    if (query.next()) {
        category = query.value(0).toString();
        connectionType = query.value(1).toString();
        *found = true;
    }
    return true;
}

// Needs category and connectionType from readKind. It does not free an earlier record, so it may
// run only once per tile.
void GModelViewItem::createRecord()
{
    const QString &c = category;
    if (c == QLatin1String("1") || c == QLatin1String("6")) {
        iedRecord = new CsIedModelRecord(connectionType);
    } else if (c == QLatin1String("2")) {
        cardRecord = new CsCardModelRecord(connectionType);
    } else if (c == QLatin1String("3")) {
        rtuRecord = new CsRtuModelRecord;
        rtuRecord->ConnectionType = connectionType;
        // Follows the assignment of ConnectionType, since the constructor was given none;
        // copyContent keeps the same order.
        rtuRecord->updateSlotCount();
    } else if (c == QLatin1String("4") || c == QLatin1String("8")) {
        cpuRecord = new CsCpuModelRecord(connectionType);
    } else if (c == QLatin1String("5") && connectionType == QLatin1String("PS")) {
        // Category 5 covers several accessories, so the connection type decides as well. The
        // comparison is exact, including upper and lower case.
        psRecord = new CsPSModelRecord(connectionType);
    } else if (c == QLatin1String("5") && connectionType == QLatin1String("CHARGER")) {
        chargerRecord = new CsChargerModelRecord(connectionType);
    } else if (c == QLatin1String("7")) {
        modemRecord = new CsModemModelRecord(connectionType);
    }
}

bool GModelViewItem::hasRecord() const
{
    return rtuRecord || cardRecord || cpuRecord || iedRecord || psRecord || chargerRecord || modemRecord;
}

void GModelViewItem::load(int elementId, int id)
{
    // Set before any read, so the tile keeps the id it stands for even when the steps below give
    // up.
    modelId = id;
    bool found = false;
    // Here a failed read and a missing element end alike: no record is made and no dialog is
    // shown.
    if (!readKind(elementId, &found) || !found)
        return;
    createRecord();
    if (elementId == 0)
        return;
    QSqlQuery *query = sharedQuery();
    if (!query)
        return;
    setRecordElement(*this, elementId);
    visitRecord(*this, [id, query](auto *record) { return record->load(id, *query); }, false);
    // Only IED models have points; they are read in a second step after the model's own row.
    if (iedRecord)
        iedRecord->loadPoints(*query);
    reloadNameAndImage();
}

// 0 when the tile holds no record.
int GModelViewItem::recordElementId() const
{
    return visitRecord(*this, [](auto *record) { return record->DeviceId; }, 0);
}

// Only the picture is fetched here; the name needs no reload because recordName takes it from the
// record at each drawing.
void GModelViewItem::reloadNameAndImage()
{
    if (!hasRecord() || !gGlobal || !gGlobal->query)
        return;
    const QString path = gGlobal->selectValue(QStringLiteral("CsElement"), QStringLiteral("imagepath"),
                                              QStringLiteral("id"), recordElementId());
    // An element without a picture path gets the general device picture. A stored path goes
    // through confinedImagePath, whose result may be empty, and then no file is loaded.
    const QString file = path.isEmpty() ? QStringLiteral("images/system/device.png")
                                        : confinedImagePath(QStringLiteral("images/") + path);
    // Cleared first, so that an empty file name does not leave the picture of an earlier call;
    // draw skips a null picture.
    image = QPixmap();
    if (!file.isEmpty())
        image.load(file);
}

// Inserts or updates, decided by the record's Id: 0 means that it has no row yet. NotDone is also
// the answer when there is no record or no query, and nothing was tried then.
GGlobal::ChangeOutcome GModelViewItem::saveModel()
{
    QSqlQuery *query = sharedQuery();
    if (!query || !hasRecord())
        return GGlobal::ChangeOutcome::NotDone;
    // Yields the row's id, or 0 for failure, which makes the change below report false. For
    // example, a new record that gets Id 57 from its insert yields 57; if that is rolled back, Id
    // returns to 0 and the next save inserts again instead of updating a row that does not exist.
    const auto store = [this, query](auto *record) {
        if (record->Id != 0)
            return record->update(*query) ? record->Id : 0;
        // A model row that does not stand leaves the record new again.
        GGlobal::afterRollback(*query, [record] { record->Id = 0; });
        if (record->insert(*query) <= 0)
            return 0;
        // The new row can be recognised by its id: should the answer to the COMMIT be lost, a
        // count of 1 shows that the insert stands. The check can only be built after the insert,
        // when Id is known.
        const QString check = QLatin1String("select count(*) from CsModel where Id = ") + QString::number(record->Id);
        GGlobal::confirmCommitBy(*query, GDb::countCheck(check, 1));
        return record->Id;
    };
    // An update leaves no mark of its own: when its COMMIT's answer is lost,
    // its outcome stays not known.
    int id = 0;
    // The null argument means no check for the change as a whole; an insert has registered its own
    // in store.
    const GGlobal::ChangeOutcome outcome = GGlobal::commitChange(
            *query, [&] { return (id = visitRecord(*this, store, 0)) != 0; }, nullptr);
    // With any other outcome modelId keeps its old value, so it does not name a row that was not
    // confirmed.
    if (outcome == GGlobal::ChangeOutcome::Done)
        modelId = id;
    return outcome;
}

GGlobal::ChangeOutcome GModelViewItem::deleteModel()
{
    QSqlQuery *query = sharedQuery();
    if (!query || !hasRecord())
        return GGlobal::ChangeOutcome::NotDone;
    // A record that was never stored has no row to remove and counts as success.
    const auto removeRow = [query](auto *record) {
        return record->Id == 0 || record->remove(*query, record->Id);
    };
    const int id = modelId;
    // The model row and, for an IED, its points go in one change. The check expects a count of 0
    // for the id, the mirror image of the insert's check in saveModel. The tile and its record
    // object remain; taking them out of the view is left to the caller.
    return GGlobal::commitChange(
            *query,
            [&] {
                const bool ok = visitRecord(*this, removeRow, true);
                if (ok && iedRecord && iedRecord->Id != 0)
                    iedRecord->removePoints(*query);
                return ok;
            },
            GDb::countCheck(QLatin1String("select count(*) from CsModel where Id = ") + QString::number(id), 0));
}

// Lends the record's pointer without copying: the content is usable only as long as this tile
// lives, and edits to the record show through it.
GModelContent GModelViewItem::modelContent() const
{
    GModelContent content;
    content.elementId = recordElementId();
    content.rtu = rtuRecord;
    content.cpu = cpuRecord;
    content.card = cardRecord;
    content.ied = iedRecord;
    if (psRecord)
        content.accessory = psRecord;
    else if (chargerRecord)
        content.accessory = chargerRecord;
    else if (modemRecord)
        content.accessory = modemRecord;
    return content;
}

// --- drawing ---------------------------------------------------------------------

bool GModelViewItem::hitTest(double, double py, double)
{
    // Only the height counts, so a tile is hit across the full width of the view. The band matches
    // the 5 pixel margin of the selection and is open at the top: with top 100 and height 60,
    // QRect's bottom is 159 and 96 to 165 hit. A tile starting at 170 takes over at 166, so
    // neighbours 10 apart neither overlap nor leave a gap.
    return screenRect.top() - 5 < py && py <= screenRect.bottom() + 6;
}

QString GModelViewItem::recordName() const
{
    return visitRecord(*this, [](auto *record) { return record->Name; }, QString());
}

QString GModelViewItem::kindLine() const
{
    // tr is called at each request, so the text follows a change of language at the next drawing.
    const char *line = tileKind(*this).line;
    return line ? tr(line) : QString();
}

QString GModelViewItem::definitionSection() const
{
    const char *section = tileKind(*this).section;
    return section ? QString::fromLatin1(section) : QString();
}

// Empty for racks, power supplies, chargers and modems, which have no configuration dialog;
// openConfigDialog then does nothing.
QString GModelViewItem::dialogName() const
{
    if (iedRecord)
        return category == QLatin1String("6") ? QStringLiteral("PowerMeterSetDlg") : QStringLiteral("IedDeviceSetDlg");
    if (cardRecord) {
        const QString &kind = connectionType;
        if (kind == QLatin1String("ACI4") || kind == QLatin1String("ACI8") || kind == QLatin1String("ACI12"))
            return QStringLiteral("ACICardSetDlg");
        if (kind == QLatin1String("ACV4") || kind == QLatin1String("ACV8") || kind == QLatin1String("ACV12"))
            return QStringLiteral("ACVCardSetDlg");
        // Every card type not listed above, whatever its connection type.
        return QStringLiteral("IOCardSetDlg");
    }
    if (cpuRecord)
        return QStringLiteral("rtusetdlg");
    return QString();
}

void GModelViewItem::draw(QPainter *p, double offX, double offY)
{
    // The offsets have opposite signs: offX is subtracted, offY is added, so a positive offY moves
    // the tile down.
    const int left = int(x - offX);
    const int top = int(y + offY);
    const int width = int(w);
    const int height = int(h);
    // Remembered for hitTest and drawSelection, which work with the position of the latest
    // drawing. After a scroll or a new layout they are right only once draw has run again.
    screenRect = QRect(left, top, width, height);

    p->save();
    p->setPen(kBoxPen);
    p->drawRect(left, top, 40, height);
    if (hasRecord()) {
        p->setPen(textColor);
        const QString connection = visitRecord(*this, [](auto *record) { return record->ConnectionType; }, QString());
        p->drawText(left + 44, top + 11, recordName());
        p->drawText(left + 44, top + 25, connection);
        p->drawText(left + 44, top + 39, kindLine());
    }
    if (!image.isNull()) {
        int pw = image.width();
        int px = left + 20 - pw / 2;
        // A picture narrower than the 40 pixel box keeps its width and is centred: 30 wide starts
        // at left + 5. From 40 on it is squeezed to 20 and starts at left + 10, again centred.
        if (pw >= 40) {
            pw = 20;
            px = left + 10;
        }
        int ph = image.height();
        int py = top + height / 2 - ph / 2;
        // The height is treated on its own, so proportions may change. In a box 60 high, a picture
        // 64 high is drawn 30 high, starting 15 below the top.
        if (height <= ph) {
            ph = height / 2;
            py = top + height / 4;
        }
        p->drawPixmap(QRect(px, py, pw, ph), image);
    }
    p->restore();
}

// Uses the tile's layout position and the given dy, not screenRect, so it does not depend on an
// earlier draw. Pen and brush are those the caller has set.
void GModelViewItem::drawFrame(QPainter *p, double, double dy)
{
    p->drawRect(int(x - 10), int(y + dy - 5), int(selectionWidth + x - 10), int(h + 10));
}

void GModelViewItem::drawSelection(QPainter *p)
{
    const int left = screenRect.left() - 10;
    const int top = screenRect.top() - 5;
    const int width = selectionWidth;
    const int height = int(h) + 10;
    // Besides skipping an empty area, this keeps half at 1 or more, and half is the divisor in the
    // loop.
    if (width <= 1 || height <= 1)
        return;
    p->save();
    const int bottom = top + height;
    const int half = height / 2;
    // Each pass draws one line from the top and its mirror from the bottom, until they meet in the
    // middle. The factor falls from 1.0 to 0.85: with height 70, half is 35, and the red part goes
    // from 186 at the edges to 158 in the middle. Multiplying 0.15 by i first keeps the division
    // in floating point.
    for (int i = 0; i <= half; ++i) {
        const double factor = 1.0 - 0.15 * i / half;
        p->setPen(QColor(int(kSelectionFill.red() * factor), int(kSelectionFill.green() * factor),
                         int(kSelectionFill.blue() * factor)));
        p->drawLine(left, top + i, left + width, top + i);
        p->drawLine(left, bottom - i, left + width, bottom - i);
    }
    // The outline comes after the fill, which would otherwise paint over it.
    p->setPen(kSelectionOutline);
    p->drawLine(left, top, left + width, top);
    p->drawLine(left, top, left, bottom);
    p->drawLine(left + width, top, left + width, bottom);
    p->drawLine(left, bottom, left + width, bottom);
    p->restore();
}

QString GModelViewItem::tipText()
{
    return tr("This is the device");
}

QString GModelViewItem::tipTitle()
{
    return tr("This is the device");
}

// Shifts the layout position only; screenRect follows with the next draw.
void GModelViewItem::move(double dx, double dy)
{
    x += dx;
    y += dy;
}

// --- menu and export --------------------------------------------------------------

void GModelViewItem::buildContextMenu(QMenu *menu)
{
    addMenuEntry(menu, 1, QStringLiteral("./images/system/import.png"), tr("Import Model Library"));
    QAction *exportEntry = addMenuEntry(menu, 2, QStringLiteral("./images/system/export.png"),
                                        tr("Export This Model Library"));
    // An empty category means that the element's kind was never read, so there is no model to
    // export. menuActivated tests the same condition again.
    exportEntry->setEnabled(!category.isEmpty());
}

void GModelViewItem::menuActivated(int id)
{
    // Acts on the export entry alone; the import entry, id 1, has no effect here.
    if (id == 2 && !category.isEmpty())
        exportModel();
}

// Upper and lower case do not matter and another suffix is kept: "a.DB" stays, "a" becomes "a.db"
// and "a.txt" becomes "a.txt.db".
QString GModelViewItem::libraryFileName(const QString &name)
{
    return name.endsWith(QLatin1String(".db"), Qt::CaseInsensitive) ? name : name + QLatin1String(".db");
}

void GModelViewItem::exportModel()
{
    QString fileName;
    for (;;) {
        // The dialog's own overwrite question is switched off because it would test the name as
        // typed. The name may still gain its suffix, so the question is asked below for the file
        // that will really be written.
        fileName = GFileDialog::getSaveFileName(dialogParent(), tr("Export Model Library"), QStringLiteral("./tmp"),
                                                tr("Library-Files (*.db)\nAll files (*.*)"),
                                                QFileDialog::DontConfirmOverwrite);
        if (fileName.isEmpty())
            return;
        fileName = libraryFileName(fileName);
        if (!QFileInfo::exists(fileName))
            break;
        GMessageBox box(GMessageBox::Warning, tr("Warning"),
                        tr("The file that you selected is exist.\r\nAre you sure to continue and repalce the "
                           "existing file?\r\nSelected: ")
                                + QFileInfo(fileName).fileName(),
                        GMessageBox::Yes | GMessageBox::Retry | GMessageBox::Cancel, dialogParent());
        // Enter leads back to the file choice and Escape gives up, so an existing file is replaced
        // only on an explicit Yes.
        box.setDefaultButton(GMessageBox::Retry);
        box.setEscapeButton(GMessageBox::Cancel);
        const int answer = box.exec();
        if (answer == GMessageBox::Yes)
            break;
        if (answer != GMessageBox::Retry)
            return;
    }
    exportLibraryFile(fileName);
}

int GModelViewItem::exportLibraryFile(const QString &fileName)
{
    // Handles pending events, such as repainting where the file dialog stood, before the export
    // keeps the thread busy.
    QCoreApplication::processEvents();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The export is asked for by modelId, not from the record in memory. 0 is success; without the
    // global object the result is 1, a failure.
    const int result = gGlobal ? gGlobal->exportLibrary(fileName, modelId) : 1;
    // Restored before the message box opens, so that the user does not answer it under the wait
    // cursor.
    QApplication::restoreOverrideCursor();
    const QString &changes = GExchange::lastChanges();
    GMessageBox box(GMessageBox::Information, tr("Tips"),
                    result != 0            ? tr("Export Model Library Failed!")
                    : changes.isEmpty()    ? tr("Export Model Library success!")
                                           : tr("Export Model Library success!") + QLatin1String("\r\n\r\n") + changes,
                    GMessageBox::NoButton, dialogParent());
    box.addButton(tr("Ok"), GMessageBox::AcceptRole);
    box.exec();
    return result;
}

// --- properties ----------------------------------------------------------------------

void GModelViewItem::setupProperties(GProObject *obj)
{
    obj->setTarget(this);
    obj->setMode(GProObject::LibraryMode);
    // A tile without a record has no section; the panel then gets its target and mode but no
    // definitions.
    const QString section = definitionSection();
    if (!section.isEmpty())
        obj->parseDefineFile(section, QString());
}

QVariant GModelViewItem::getProperty(const QString &key)
{
    // The record's type selects both the table and the further parameters. Without a record the
    // result is an invalid QVariant.
    return visitRecord(*this, [&key](auto *record) {
        return getRecordField(fieldsOf(record), record, key, furtherOf(record));
    }, QVariant());
}

bool GModelViewItem::setProperty(const QString &key, const QVariant &value)
{
    if (!hasRecord())
        return true;
    // Serves twice: to recognise an unchanged value, which costs no database write, and to restore
    // the record if the save fails.
    const QVariant current = getProperty(key);
    if (sameFieldValue(current, value))
        return false;
    const auto setField = [this, &key](const QVariant &to) {
        visitRecord(*this, [&key, &to](auto *record) {
            return setRecordField(fieldsOf(record), record, key, to, furtherOf(record));
        }, false);
    };
    setField(value);
    // A change the database did not take leaves the model, and the panel, as
    // the database holds it; one whose outcome is not known keeps the value.
    const GGlobal::ChangeOutcome outcome = saveModel();
    // Puts back the old value in memory only; no second save is needed because the database never
    // took the new one.
    if (outcome == GGlobal::ChangeOutcome::NotDone)
        setField(current);
    // Comes after the possible restoration, so the panel reads the value that finally holds.
    if (gGlobal && gGlobal->propertyHub)
        gGlobal->propertyHub->refreshValue();
    reloadNameAndImage();
    GChangeNotice::tell(nullptr, tr("Warning"), outcome, tr("The model could not be saved to the database."));
    return outcome != GGlobal::ChangeOutcome::NotDone;
}

// --- configuration dialog ---------------------------------------------------------------

// Every accepted dialog writes the model at once, the CPU card's too: its
// dialog keeps the protocol values in the record only.
void GModelViewItem::openConfigDialog()
{
    const QString name = dialogName();
    if (name.isEmpty())
        return;
    // The dialog works on this tile's record, so an accepted one leaves its values there for
    // saveModel to write. A cancelled dialog writes nothing.
    if (GModelDialogs::run(this, name))
        GChangeNotice::tell(nullptr, tr("Warning"), saveModel(), tr("The model could not be saved to the database."));
}

// --- Save As Model ------------------------------------------------------------------------

// The tile's element stays the model's device type: when the device's element
// was missing, the user chose another one while the tile was made, and the
// model belongs to that one and its manufacturer.
bool GModelViewItem::copyContent(const GModelContent &content)
{
    const int elementId = recordElementId();
    // The device's manufacturer is right only while the element is the same; for another element
    // the manufacturer is looked up. Without a database the device's value is kept.
    const auto manuOf = [&](int deviceManuId) {
        if (elementId == content.elementId || !gGlobal || !gGlobal->query)
            return deviceManuId;
        return gGlobal->selectIntValue(QStringLiteral("CsElement"), QStringLiteral("ManuId"), QStringLiteral("Id"),
                                       elementId);
    };
    // The connection type belongs to the element. When the user chose another one, the type that
    // readKind found for it must stay, so the branches below copy it only for the same element.
    const bool sameElement = elementId == content.elementId;
    // Source and tile must be of the same kind; otherwise the test falls through and the tile
    // stays unchanged. Only the record in memory is filled, so the caller still has to save it.
    if (content.rtu && rtuRecord) {
        const CsRtuModelRecord &from = *content.rtu;
        rtuRecord->ManuId = manuOf(from.ManuId);
        if (sameElement)
            rtuRecord->ConnectionType = from.ConnectionType;
        // The slot count is brought in line with the connection type before the parameters are
        // decoded into the rack.
        rtuRecord->updateSlotCount();
        // Encoding the source and decoding the text here carries the parameters over without
        // listing them one by one; the other kinds use the same way.
        rtuRecord->decodeConfigParam1(from.encodeConfigParam1());
        rtuRecord->Name = from.Name;
        return true;
    }
    if (content.cpu && cpuRecord) {
        const CsCpuModelRecord &from = *content.cpu;
        cpuRecord->ManuId = manuOf(from.ManuId);
        if (sameElement)
            cpuRecord->ConnectionType = from.ConnectionType;
        cpuRecord->decodeConfigParam1(from.encodeConfigParam1());
        cpuRecord->decodeConfigParam2(from.encodeConfigParam2());
        cpuRecord->Name = from.Name;
        cpuRecord->Description = from.Description;
        return true;
    }
    if (content.card && cardRecord) {
        const CsCardModelRecord &from = *content.card;
        cardRecord->ManuId = manuOf(from.ManuId);
        cardRecord->Name = from.Name;
        cardRecord->Description = from.Description;
        cardRecord->ConfigParam2 = from.ConfigParam2;
        cardRecord->decodeConfigParam1(from.encodeConfigParam1());
        cardRecord->decodeConfigChsParam1(from.encodeConfigChsParam1());
        return true;
    }
    if (content.ied && iedRecord) {
        const CsIedModelRecord &from = *content.ied;
        iedRecord->ManuId = manuOf(from.ManuId);
        if (sameElement)
            iedRecord->ConnectionType = from.ConnectionType;
        iedRecord->decodeConfigParam1(from.encodeConfigParam1());
        iedRecord->Name = from.Name;
        iedRecord->Description = from.Description;
        iedRecord->ConfigParam2 = from.ConfigParam2;
        iedRecord->ConfigParam3 = from.ConfigParam3;
        iedRecord->ConfigParam4 = from.ConfigParam4;
        iedRecord->ConfigChsParam4 = from.ConfigChsParam4;
        iedRecord->ConfigParam5 = from.ConfigParam5;
        iedRecord->ConfigLayout = from.ConfigLayout;
        return true;
    }
    // With none of the three records the result is a null pointer, since casting a null pointer
    // keeps it null, and the test below fails.
    CsAccessoryModelRecord *accessory = psRecord ? static_cast<CsAccessoryModelRecord *>(psRecord)
            : chargerRecord ? static_cast<CsAccessoryModelRecord *>(chargerRecord)
                            : static_cast<CsAccessoryModelRecord *>(modemRecord);
    if (content.accessory && accessory) {
        const CsAccessoryModelRecord &from = *content.accessory;
        accessory->ManuId = manuOf(from.ManuId);
        if (sameElement)
            accessory->ConnectionType = from.ConnectionType;
        accessory->Name = from.Name;
        accessory->Description = from.Description;
        return true;
    }
    // Reached when the content and the tile are of different kinds or one of them is empty.
    return false;
}
