#pragma once

#include "gglobal.h"

#include "gmeta.h"
#include "gmodelsource.h"

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QString>

struct CsCardModelRecord;
struct CsChargerModelRecord;
struct CsCpuModelRecord;
struct CsIedModelRecord;
struct CsModemModelRecord;
struct CsPSModelRecord;
struct CsRtuModelRecord;

// A tile of the component library: one model (a CsModel row) of one device
// type (a CsElement row). The tile holds the model record of its category,
// draws itself as a picture box with three text lines, answers the property
// panel (each accepted edit writes the model at once), opens the
// configuration dialog of its kind, exports its model to a library file and
// deletes it. The diagram reads the category, connection type and record
// through GModelSource when the tile is dropped.
//
// Exactly one record pointer is set, the one of the category: "1" and "6" an
// IED model (power-meter flag 0 or 1), "2" a card, "3" a rack, "4" and "8" a
// CPU card, "5" a power supply ("PS") or charger ("CHARGER"), "7" a modem.
// A tile of any other kind has no record and ignores every edit.
class GModelViewItem : public GMeta, public GModelSource
{
    Q_OBJECT

public:
    // A tile without element, category or record (what clone makes).
    GModelViewItem();
    // The stored model modelId of the element; with modelId 0 a new, unsaved
    // model of the element with the record's defaults. A new model whose
    // element cannot be found asks the user to choose another one; valid
    // tells whether the tile got a category, unreadable that the element
    // could not be read from the database.
    GModelViewItem(int elementId, int modelId);
    ~GModelViewItem() override;

    // --- GMeta ---
    bool hitTest(double x, double y, double tolerance) override;
    void draw(QPainter *p, double offX, double offY) override;
    void drawFrame(QPainter *p, double dx, double dy) override;
    QString tipText() override;
    QString tipTitle() override;
    void drawSelection(QPainter *p) override;
    void buildContextMenu(QMenu *menu) override;
    void menuActivated(int id) override;
    void setupProperties(GProObject *obj) override;
    QVariant getProperty(const QString &key) override;
    bool setProperty(const QString &key, const QVariant &value) override;
    int typeId() override { return ModelTileType; }
    GMeta *clone() override { return new GModelViewItem; }
    void openConfigDialog() override;

    // --- GModelSource ---
    QString modelCategory() const override { return category; }
    QString modelConnectionType() const override { return connectionType; }
    GModelContent modelContent() const override;

    void load(int elementId, int modelId);
    // Reloads the picture of the element.
    void reloadNameAndImage();
    // Inserts the model when it was never stored, else updates its row; the
    // model id follows the record's. The outcome of the change
    // (GGlobal::commitChange).
    GGlobal::ChangeOutcome saveModel();
    // Deletes the model's row and points (one change); the tile stays.
    GGlobal::ChangeOutcome deleteModel();
    void setSelectionWidth(int width) { selectionWidth = width; }
    // Takes what a device hands to "Save As Model" into the tile's record:
    // element, manufacturer, connection type, name, description and the
    // kind's settings. False when the content is of another kind.
    bool copyContent(const GModelContent &content);

    // Writes the model to a library file; shows the outcome. The result of
    // GGlobal::exportLibrary.
    int exportLibraryFile(const QString &fileName);
    // A library file name: ".db" appended unless the name ends in it (any
    // letter case).
    static QString libraryFileName(const QString &name);

    // The record's Name and ConnectionType, the kind line (empty without a
    // record), as the tile draws them.
    QString recordName() const;
    QString kindLine() const;
    // The property section of the kind; empty for a tile without one.
    QString definitionSection() const;
    // The configuration dialog's object name; empty for kinds without one.
    QString dialogName() const;

    int modelId = 0;
    QString category;
    QString connectionType;
    CsRtuModelRecord *rtuRecord = nullptr;
    CsCardModelRecord *cardRecord = nullptr;
    CsCpuModelRecord *cpuRecord = nullptr;
    CsIedModelRecord *iedRecord = nullptr;
    CsPSModelRecord *psRecord = nullptr;
    CsChargerModelRecord *chargerRecord = nullptr;
    CsModemModelRecord *modemRecord = nullptr;
    QColor textColor;
    QPixmap image;
    int selectionWidth = 0;
    bool valid = false;
    bool unreadable = false;
    QRect screenRect;
    double x = 10.0;
    double y = 5.0;
    double w = 120.0;
    double h = 40.0;

public Q_SLOTS:
    void move(double dx, double dy) override;

private:
    // Category and connection type of the element; false when the statement
    // failed (logged). found tells whether a row came back.
    bool readKind(int elementId, bool *found);
    void createRecord();
    bool hasRecord() const;
    int recordElementId() const;
    void exportModel();
};
