#pragma once

#include "gdevice.h"

#include <QList>

class CsPoint;
struct CsCardDeviceRecord;
struct CsCardModelRecord;

// An I/O or AC card in a slot of the rack. A card owns no points: its channels
// are the open project's free points of its slot, chosen by its kind (AI and
// AO points from 4 x slot, DI, DO and ACC points from 8 x slot; an AC card of
// 8 or 12 channels also takes the AI points of the next one or two slots).
class GCardDevice : public GDevice
{
    Q_OBJECT

public:
    // A card loaded from its CsDevice row (none for 0).
    explicit GCardDevice(int deviceId);
    // A new card made from a card model, for the slot; its channels take the
    // model's channel texts (and factors, for the kinds that carry them).
    GCardDevice(const CsCardModelRecord &model, int slot);
    ~GCardDevice() override;

    CsCardDeviceRecord *getRecord() const { return record; }
    int slot() const;
    // The card kind (the record's ConnectionType); empty without a record.
    QString cardType() const;
    // The card's channels: the pool points of its kind and slot, in channel
    // order (empty for a kind outside the table or without an open project).
    QList<CsPoint *> channels() const;
    // Refills the record's point list with the channels.
    void collectPoints();
    // Writes every channel point; the result of the last write, false for a
    // card without channels.
    bool updatePoints();
    // Channel i takes the name (and factors, where carried) of entry i.
    void applyModelChannels(const QList<CsPoint *> &modelChannels);
    // Empties the channels (names; factors back to 1 and 0).
    void clearSlotPoints();
    // The channel texts joined by the byte 0x07, the channels emptied after.
    QString takeSlotData();
    // Writes a text of takeSlotData to the channels of the card's slot.
    void putSlotData(const QString &data);
    // Renumbers the channel references of the card's kind from its slot to
    // newSlot (marking them with "j", which the rack removes afterwards) and
    // makes newSlot the card's slot.
    void moveSlotReferences(int newSlot);
    // Whether the kind carries engineering factors with its channels.
    static bool carriesFactors(const QString &kind);

    void draw(QPainter *p, double offX, double offY) override;
    QString tipText() override { return QStringLiteral("This is an I/O Card Device"); }
    QString tipTitle() override { return tr("Information"); }
    void buildContextMenu(QMenu *menu) override;
    void menuActivated(int id) override;
    int typeId() override { return CardType; }
    GMeta *clone() override { return new GCardDevice(0); }
    void openConfigDialog() override;

    void saveAsModel() override;
    void findModel() override;

    CsCardDeviceRecord *record;

protected:
    QVariant recordField(const QString &key) const override;
    bool storeRecordField(const QString &key, const QVariant &value) override;
    QString definitionSection() const override { return QStringLiteral("csCardDevice"); }
    int elementId() const override;

private:
    bool isAcKind() const;
};
