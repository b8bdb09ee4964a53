#pragma once

#include <QList>
#include <QString>

class QSqlQuery;
class CsPoint;
class CsPointAiRecord;
struct CsProjectRecord;

// The I/O and AC card kinds (the connection type of a category "2" device,
// the number being the channel count): AI4, AO4, DI8, DO4, DO5, DO8, ACC8,
// ACI4, ACI8, ACI12, ACV4, ACV8, ACV12. A kind is compared exactly (case
// counts). A card at zero-based slot s uses consecutive points of one list
// of the project's free-point pool, from point s x 4 (AI and AO lists) or
// s x 8 (DI, DO and ACC lists), one per channel.
namespace CsCardKinds {

enum class Pool { None, Ai, Di, Ao, Do, Acc };

// Channels of the kind; 0 for a text outside the table.
int channelCount(const QString &kind);
// The pool list the kind takes its points from; None outside the table.
Pool pool(const QString &kind);
// Points of a pool list per slot: 4 for AI and AO, 8 for DI, DO and ACC.
int pointsPerSlot(Pool pool);
// The project's pool points that a card of the kind at the zero-based slot
// uses, in channel order. Positions past the end of the pool list are left
// out; a negative slot or a kind outside the table gives none. The points
// stay owned by the project record.
QList<CsPoint *> poolPoints(const CsProjectRecord &project, const QString &kind, int slot);

} // namespace CsCardKinds

// A card model of the component library: one CsModel row. Each channel is
// an AI point record of which the model uses Name (the channel text, "-" by
// default), EngFactor and EngOffset; the record owns them.
struct CsCardModelRecord
{
    explicit CsCardModelRecord(const QString &kind);
    ~CsCardModelRecord();
    CsCardModelRecord(const CsCardModelRecord &) = delete;
    CsCardModelRecord &operator=(const CsCardModelRecord &) = delete;

    int Id = 0;
    QString Name = QStringLiteral("none");
    int ManuId = 0;
    int DeviceId = 0;
    QString Category;                 // set by the owner ("2")
    QString ConnectionType;           // the card kind
    QString Description;
    QString ConfigParam2;             // the AC card's configuration list
    QString defaultChsParam1;         // the kind's default factors, not applied by the constructor
    QList<CsPointAiRecord *> channels;

    bool load(int id, QSqlQuery &query);
    int insert(QSqlQuery &query);   // the new id, 0 on failure
    bool update(QSqlQuery &query);  // never writes DeviceId or ManuId
    bool remove(QSqlQuery &query, int id);

    // Channel texts joined by "@".
    QString encodeConfigParam1() const;
    // Piece k names channel k; channels past the last piece keep their
    // names, pieces past the last channel are ignored.
    void decodeConfigParam1(const QString &text);
    // "factor,offset" per channel joined by "@", for AI4 and the AC kinds;
    // the empty text for any other kind.
    QString encodeConfigChsParam1() const;
    // Sets factor and offset of the channels from such a text (AI4 and the
    // AC kinds only); a missing or malformed number reads as 0.
    void decodeConfigChsParam1(const QString &text);
};

// A card in the rack of a project: one CsDevice row of category "2".
struct CsCardDeviceRecord
{
    int Id = 0;
    QString Name = QStringLiteral("noname");
    QString Description;
    int ProjectId = 0;          // written by insert only, never read
    int DeviceId = 0;
    int ManuId = 0;
    int ModelId = 0;
    QString Category;           // "2", written by insert only
    QString ConnectionType;     // the card kind, written by insert only
    int ConfigParam1 = 0;       // the zero-based slot, stored as decimal text
    QString ConfigParam2;
    QList<CsPoint *> points;    // the card's pool points; not owned

    bool load(int id, QSqlQuery &query);
    int insert(QSqlQuery &query);   // the new id, 0 on failure
    bool update(QSqlQuery &query);
    // Deletes the one row; the points stay in the project's pool.
    bool remove(QSqlQuery &query, int id);

    // Refills points with the project's pool points of the card's kind and
    // slot.
    void collectPoints(const CsProjectRecord &project);
};
