#pragma once

#include <QVariant>

class CsPoint;
class CsPointAiRecord;
class CsPointDiRecord;
class CsPointDoRecord;
class CsPointAccRecord;
class CsPointAoRecord;
class CsPointAiModelRecord;
class CsPointDiModelRecord;
class CsPointDoModelRecord;
class CsPointAccModelRecord;
class CsIedSetupRecord;
class CsIedSetupModelRecord;

// The point fields by the keys of the point-table columns. A getter answers
// the invalid value for a null point or a key its class does not have; a
// setter writes nothing and answers false then. Texts go into int fields by
// their decimal reading (0 when it fails), into double fields by their real
// reading. "SeqNum" and "SlotDesc" are read only.
QVariant getAiPointValue(CsPointAiRecord *point, const char *key);
QVariant getDiPointValue(CsPointDiRecord *point, const char *key);
QVariant getDoPointValue(CsPointDoRecord *point, const char *key);
QVariant getAccPointValue(CsPointAccRecord *point, const char *key);
QVariant getAoPointValue(CsPointAoRecord *point, const char *key);
QVariant getAiModelPointValue(CsPointAiModelRecord *point, const char *key);
QVariant getDiModelPointValue(CsPointDiModelRecord *point, const char *key);
QVariant getDoModelPointValue(CsPointDoModelRecord *point, const char *key);
QVariant getAccModelPointValue(CsPointAccModelRecord *point, const char *key);
// There is no AO point of a model: always the invalid value.
QVariant getAoModelPointValue(CsPoint *point, const char *key);
QVariant getSetupPointValue(CsIedSetupRecord *point, const char *key);
QVariant getSetupModelPointValue(CsIedSetupModelRecord *point, const char *key);

bool setAiPointValue(CsPointAiRecord *point, const char *key, const QVariant &value);
bool setDiPointValue(CsPointDiRecord *point, const char *key, const QVariant &value);
bool setDoPointValue(CsPointDoRecord *point, const char *key, const QVariant &value);
bool setAccPointValue(CsPointAccRecord *point, const char *key, const QVariant &value);
bool setAoPointValue(CsPointAoRecord *point, const char *key, const QVariant &value);
bool setAiModelPointValue(CsPointAiModelRecord *point, const char *key, const QVariant &value);
bool setDiModelPointValue(CsPointDiModelRecord *point, const char *key, const QVariant &value);
bool setDoModelPointValue(CsPointDoModelRecord *point, const char *key, const QVariant &value);
bool setAccModelPointValue(CsPointAccModelRecord *point, const char *key, const QVariant &value);
bool setAoModelPointValue(CsPoint *point, const char *key, const QVariant &value);
bool setSetupPointValue(CsIedSetupRecord *point, const char *key, const QVariant &value);
bool setSetupModelPointValue(CsIedSetupModelRecord *point, const char *key, const QVariant &value);

// The getter and setter of any point by its type number (0 to 11, see
// CsPoint); a point of another type is answered like a null one.
QVariant getPointValue(CsPoint *point, const char *key);
bool setPointValue(CsPoint *point, const char *key, const QVariant &value);

// A register number as the IED tables show it: "0x" and lower-case hex digits
// when hex, else decimal.
QString registerText(int value, bool hex);
// A number read with the automatic base ("0x" hex, a leading "0" octal, else
// decimal); ok tells whether the text was one.
int readAutoBase(const QString &text, bool *ok = nullptr);
