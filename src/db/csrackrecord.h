#pragma once

#include <QString>

class QSqlQuery;

// The places a rack offers, whatever its subrack model: what a stored slot or
// position of a device must lie in for any rack to take it. A power meter
// outside the rack stores a negative position (the diagram stores -10000).
namespace CsRackPlaces {
constexpr int kCardSlots = 16;
constexpr int kIedPositions = 10;
constexpr int kPowerMeterPositions = 7;
constexpr int kLowestModemSlot = -1;
constexpr int kLowestMeterPosition = -10000;
} // namespace CsRackPlaces

// The fifteen rack parameters that the RTU rack device and the rack model
// share, kept in ConfigParam1 as one "@"-joined text in this order. All are
// texts as the property panel edits them; the field names are the property
// keys of the rack object.
struct CsRtuParameters
{
    QString Description;
    QString StationName = QStringLiteral("BRIMEL");
    QString Version = QStringLiteral("1.00");
    QString DcDebounceTime = QStringLiteral("20");
    QString AcDebounceTime = QStringLiteral("50");
    QString HoldLastValue = QStringLiteral("0");
    QString MoveGlobalStatusTo = QStringLiteral("0");
    QString GlobalStatusBitMask = QStringLiteral("0");
    QString BroadCastLength = QStringLiteral("0");
    QString StartAoPointNo = QStringLiteral("1");
    QString IOCardErrorStatus = QStringLiteral("0");
    QString ChatterChanges = QStringLiteral("0");
    QString ChatterTime = QStringLiteral("10");
    QString ChatterLockOut = QStringLiteral("4");
    QString SystemFrequency = QStringLiteral("1");

    // The fifteen fields joined by "@", none before the first or after the last.
    QString encodeConfigParam1() const;
    // Sets the fifteen fields from such a text; a missing field becomes empty,
    // fields after the fifteenth are ignored.
    void decodeConfigParam1(const QString &text);
    // The field of a property key ("StationName" ...); null for a key that
    // names none of the fifteen.
    QString *parameter(const QString &key);
    const QString *parameter(const QString &key) const;

    // Number of card slots of a subrack code (exact, case-sensitive match);
    // false for a code that is none of the six.
    static bool slotCountOf(const QString &subrackCode, int *slotCount);

protected:
    ~CsRtuParameters() = default;   // not deleted through this base
};

// The RTU rack of a project: one CsDevice row of category "3".
struct CsRtuDeviceRecord : CsRtuParameters
{
    int Id = 0;
    QString Name = QStringLiteral("Ostrale");
    int ProjectId = 0;
    int DeviceId = 0;
    int ManuId = 0;
    int SlotCount = 0;          // worked out from ConnectionType
    QString ConnectionType;     // the subrack code
    QString Category;           // stored as a number
    int ModelId = 1;

    // Sets SlotCount from ConnectionType; an unknown code keeps the value.
    void updateSlotCount();

    bool load(int id, QSqlQuery &query);
    int insert(QSqlQuery &query);   // the new id, 0 on failure
    bool update(QSqlQuery &query);  // never writes ProjectId, ConnectionType, Category
    bool remove(QSqlQuery &query, int id);
};

// A rack model of the component library: one CsModel row. Its subrack code
// and category come from its element.
struct CsRtuModelRecord : CsRtuParameters
{
    CsRtuModelRecord() { Description = QStringLiteral("none"); }

    int Id = 0;
    int ManuId = 0;
    int DeviceId = 0;
    QString Category;           // set by the component library
    QString ConnectionType;     // the element's subrack code, read by load
    int SlotCount = 0;
    QString Name = QStringLiteral("none");

    void updateSlotCount();

    bool load(int id, QSqlQuery &query);
    int insert(QSqlQuery &query);   // the new id, 0 on failure
    bool update(QSqlQuery &query);  // Name and ConfigParam1 only
    bool remove(QSqlQuery &query, int id);
};
