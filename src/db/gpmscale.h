#pragma once

#include "gcolumndef.h"

#include <QList>
#include <QString>
#include <QStringList>

class CsPoint;
class QSqlQuery;
struct GProtocolRowDef;

// The scale factors of a power meter's AI and ACC points. Each point's unit
// (its ValueType, shown by the unit column of its table) names a quantity;
// the factor of the quantity follows from the meter's configuration values
// (its CT and PT ratios, rated current, wiring and separate voltage). The
// meter's dialog sets the factors on every change of the configuration and on
// Save; a record brought to today's layout gets them again the same way.
namespace GPmScale {

// The rows of a meter kind's configuration table (rows from 0, -1 for none)
// that the rules read: the current factor is the CT ratio (PM2: CT primary;
// PM3: CT primary over CT secondary), the voltage factor the PT ratio (PM2:
// PT primary; PM3: PT primary over PT secondary), the current code the rated
// current (PM1: its current input; PM2 and PM3: the CT secondary current sent
// to the meter), the power code the wiring, the separate voltage the PT
// secondary voltage. The definitions lay their rows out to match.
struct Rows
{
    int current;
    int currentDivisor;
    int voltage;
    int voltageDivisor;
    int currentCode;
    int powerCode;
    int separate;
};
// Null for a kind without rules.
const Rows *rows(const QString &kind);

// What the rules read from a meter's configuration.
struct Inputs
{
    double current = 0;
    double voltage = 0;
    int currentCode = 0;
    int powerCode = 0;
    double separate = 0;
};

// The inputs of a kind's configuration values, one a row (values[r] the
// value of row r, defs[r] its definition; a row beyond the values reads its
// default). False for a kind without rules.
bool inputs(const QString &kind, const QStringList &values, const QList<const GProtocolRowDef *> &defs,
            Inputs *in);

// The factor text of a unit as its table cell shows it (a unit shown with
// its name in brackets, "<local name> (active power)", is known by the
// bracketed name); empty for a kind without rules. Any unit the rules do
// not name ("None" among them) keeps the raw value: factor 1.
QString factorText(const QString &kind, const QString &unit, const Inputs &in);

// The factors of a meter's points for its "@"-joined configuration values, as
// the dialog sets them: for each point its factor and offset 0, by the unit
// its table's unit column shows (sections "csIedAi" and "csIedAcc", with
// "Model" for a library model's points).
class Rule
{
public:
    Rule(const QString &kind, const QString &configuration, bool model);
    // Whether the rules apply: a meter kind whose definitions are found.
    bool applies() const { return m_applies; }
    // The factor of an AI (acc false) or ACC point of the ValueType; empty
    // when the point keeps its factor.
    QString factorText(bool acc, int valueType) const;
    // Sets the points' EngFactor and EngOffset.
    void apply(const QList<CsPoint *> &ai, const QList<CsPoint *> &acc) const;
    // Writes the factors of the stored points of a library model (owner the
    // model's id) or project device ("ProjectId = p and DeviceId = d");
    // changed (when given) receives the number of points whose factor or
    // offset changed.
    bool store(QSqlQuery &query, const QString &owner, int *changed = nullptr) const;

private:
    bool m_applies = false;
    bool m_model = false;
    QString m_kind;
    Inputs m_inputs;
    GColumnDef m_units[2];   // the unit columns of the AI and ACC tables
};

} // namespace GPmScale
