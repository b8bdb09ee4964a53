#pragma once

#include "gvaluehelpers.h"

#include <QLatin1String>
#include <QString>
#include <QVariant>

#include <cstddef>

// The property keys of a record, each named once with the member it stands
// for. A device lists its keys in a table,
//
//     const GRecordField<CsCardDeviceRecord> kCardFields[] = {
//         {"Name", &CsCardDeviceRecord::Name},
//         {"ModelId", &CsCardDeviceRecord::ModelId},
//     };
//
// and reads and writes by key through getRecordField and setRecordField: a
// text member reads as a string and an int member as an int, and both are
// written through the conversions of gvaluehelpers.h, so that a value
// converts the same way for every device. Keys compare with case.
template <typename Record>
struct GRecordField
{
    constexpr GRecordField(const char *name, QString Record::*member) : key(name), text(member) {}
    constexpr GRecordField(const char *name, int Record::*member) : key(name), number(member) {}

    const char *key;
    QString Record::*text = nullptr;
    int Record::*number = nullptr;
};

// A record whose table holds all its keys has no further text fields.
struct GNoFurtherFields
{
    template <typename Record>
    QString *operator()(Record *, const QString &) const { return nullptr; }
};

// The entry of key in the table; nullptr for a key outside it.
template <typename Record, std::size_t N>
const GRecordField<Record> *findRecordField(const GRecordField<Record> (&fields)[N], const QString &key)
{
    for (const GRecordField<Record> &field : fields) {
        if (key == QLatin1String(field.key))
            return &field;
    }
    return nullptr;
}

// The value of key; for a key outside the table, the text further(record, key)
// finds (a record that keeps more text fields by name, such as the CPU card's
// parameters). Invalid for a null record or a key that neither knows.
template <typename Record, std::size_t N, typename Further = GNoFurtherFields>
QVariant getRecordField(const GRecordField<Record> (&fields)[N], const Record *record, const QString &key,
                        Further further = {})
{
    if (!record)
        return QVariant();
    if (const GRecordField<Record> *field = findRecordField(fields, key))
        return field->text ? stringToVariant(record->*field->text) : intToVariant(record->*field->number);
    if (const QString *text = further(record, key))
        return stringToVariant(*text);
    return QVariant();
}

// Writes value into the field of key, as getRecordField finds it; false, with
// nothing written, for a null record or a key that neither knows.
template <typename Record, std::size_t N, typename Further = GNoFurtherFields>
bool setRecordField(const GRecordField<Record> (&fields)[N], Record *record, const QString &key, const QVariant &value,
                    Further further = {})
{
    if (!record)
        return false;
    if (const GRecordField<Record> *field = findRecordField(fields, key)) {
        if (field->text)
            variantToString(&(record->*field->text), value);
        else
            variantToInt(&(record->*field->number), value);
        return true;
    }
    if (QString *text = further(record, key)) {
        variantToString(text, value);
        return true;
    }
    return false;
}
