#pragma once

#include "gmeta.h"

#include <QColor>
#include <QPixmap>
#include <QRect>

#include <functional>

class GGraphView;

// What every item of the rack diagram shares: a position in diagram
// coordinates and a size, the screen rectangle of its last drawing (which hit
// tests and the selection outline use), the picture of its device type, the
// changed flag of its record, and the property write through its record's
// field setter. The rack, the CPU card, the cards, the IEDs and meters, the
// power supply, charger and modem, and the ports and sockets derive from it.
class GDevice : public GMeta
{
    Q_OBJECT

public:
    GDevice(double width, double height);

    // Strictly inside the screen rectangle; the tolerance plays no part.
    bool hitTest(double x, double y, double tolerance) override;
    void drawFrame(QPainter *p, double dx, double dy) override;
    void drawSelection(QPainter *p) override;
    void move(double dx, double dy) override;
    QVariant getProperty(const QString &key) override { return recordField(key); }
    // Stores the value when the key is one the record holds and the field
    // would change; sets changed and answers true only then.
    bool setProperty(const QString &key, const QVariant &value) override;
    void setupProperties(GProObject *obj) override;
    // "Save As Model": stores the device as a new model of the component
    // library and refers to it. The ports, made from no model, have none.
    virtual void saveAsModel() {}
    // "Find Model": shows the device's model in the component library.
    virtual void findModel() {}

    // Reloads the picture of the device type: "images/" followed by the
    // element's ImagePath, else images/system/device.png.
    void loadImage();

    bool changed = false;
    QPixmap image;
    QRect screenRect;
    double x = 20.0;
    double y = 20.0;
    double w;
    double h;

    static const QColor kBodyColor;
    static const QColor kLineColor;
    static const QColor kBackground;

    // Draws a caption into its box, in a smaller font where the text would
    // not fit otherwise (a translated caption may be longer than the box).
    static void drawFittedText(QPainter *p, const QRect &box, int flags, const QString &text);

    // A device made from a library model takes the model's name, description,
    // element, manufacturer, category and connection type, and refers to the
    // model.
    template <class DeviceRecord, class ModelRecord>
    static void copyFromModel(DeviceRecord *record, const ModelRecord &model)
    {
        record->Name = model.Name;
        record->Description = model.Description;
        record->ManuId = model.ManuId;
        record->DeviceId = model.DeviceId;
        record->Category = model.Category;
        record->ConnectionType = model.ConnectionType;
        record->ModelId = model.Id;
    }
    // "Save As Model" gives the new model the device's name, description,
    // element, manufacturer and category; the model is made with the
    // device's connection type.
    template <class ModelRecord, class DeviceRecord>
    static void copyToModel(ModelRecord *model, const DeviceRecord &record)
    {
        model->Name = record.Name;
        model->Description = record.Description;
        model->ManuId = record.ManuId;
        model->DeviceId = record.DeviceId;
        model->Category = record.Category;
    }

protected:
    virtual QVariant recordField(const QString &key) const = 0;
    virtual bool storeRecordField(const QString &key, const QVariant &value) = 0;
    virtual QString definitionSection() const = 0;
    virtual QString excludePattern() const { return QString(); }
    // The device type (CsElement id) whose picture the device shows.
    virtual int elementId() const = 0;

    // Sets the screen rectangle for a drawing in a view scrolled by
    // (offX, offY): the device's size at its scrolled position.
    QRect placeOnScreen(double offX, double offY);
    // The card-like drawing: a filled rectangle at the device's screen
    // position, the picture scaled into it and the caption in the band near
    // its bottom.
    void drawBody(QPainter *p, double offX, double offY, const QColor &fill, const QString &caption);
    // The outline one pixel outside a screen rectangle.
    static void drawOutline(QPainter *p, const QRect &r);
    static bool strictlyInside(const QRect &r, double x, double y);

    // The delete entry: asks the question; on "Ok" hands the device to the
    // active project window, which takes it off the diagram. False when the
    // user cancelled or no project window is active.
    // beforeRemoval runs after the confirmation, when a window will take the
    // device.
    bool confirmAndDelete(const QString &question, const std::function<void()> &beforeRemoval = {});
    // The menu that a card, an IED and the power supply, charger and modem
    // share: "Configuration" (entry 1), the entries ownEntries adds, the
    // delete entry (2), "Save As Model" (3) and "Find Model" (4).
    void buildModelMenu(QMenu *menu, const QString &deleteText,
                        const std::function<void(QMenu *)> &ownEntries = {});
    // Carries out entry 1 to 4 of that menu; the delete entry asks
    // deleteQuestion and runs beforeRemoval as confirmAndDelete does.
    void modelMenuActivated(int id, const QString &deleteQuestion,
                            const std::function<void()> &beforeRemoval = {});
    // After "Save As Model" made model modelId: the device refers to it and
    // the project is modified. modelId 0 tells the user that no model could
    // be made.
    bool finishSaveAsModel(int modelId, int *recordModelId);
    // A model keeps its channel or setup-register names in one "@"-joined
    // text: false, after telling the user which name cannot be stored, when
    // one holds "@".
    static bool namesFitModel(const QStringList &names);
};
