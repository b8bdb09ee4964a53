/*
 * Holds the descriptors of the selected target and routes reads and writes to it, as a GGraph in
 * diagram mode and as a GMeta otherwise. Mode and target must therefore match: if the cast fails
 * or the target is gone, a read gives an invalid QVariant and a write returns false.
 * parseDefineFile fills the list from a definition section, and clear or the destructor deletes
 * what was appended.
 */
#include "gproobject.h"

#include "gconfreader.h"
#include "ggraph.h"
#include "glanguagemanager.h"
#include "gmeta.h"
#include "gproitem.h"

#include <QRegularExpression>

GProObject::GProObject() = default;

GProObject::~GProObject()
{
    qDeleteAll(m_items);
}

void GProObject::clear()
{
    qDeleteAll(m_items);
    m_items.clear();
}

void GProObject::append(GProItem *item)
{
    // A null item is dropped, so the list holds no null entries.
    if (item)
        m_items.append(item);
}

GProItem *GProObject::at(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

QVariant GProObject::getValue(const QString &key) const
{
    if (m_mode == DiagramMode) {
        auto *graph = qobject_cast<GGraph *>(m_target.data());
        return graph ? graph->getProperty(key) : QVariant();
    }
    auto *item = qobject_cast<GMeta *>(m_target.data());
    return item ? item->getProperty(key) : QVariant();
}

bool GProObject::setValue(const QString &key, const QVariant &value)
{
    bool stored = false;
    if (m_mode == DiagramMode) {
        if (auto *graph = qobject_cast<GGraph *>(m_target.data()))
            stored = graph->setProperty(key, value);
    } else if (auto *item = qobject_cast<GMeta *>(m_target.data())) {
        stored = item->setProperty(key, value);
    }
    if (stored)
        Q_EMIT sigRefreshView(m_mode);
    return stored;
}

void GProObject::refreshValue()
{
    Q_EMIT sigRefreshValue();
}

QString GProObject::tableDefinitionFile()
{
    return gLanguageManager ? gLanguageManager->getConfFile(GLanguageManager::TableConf)
                            : QStringLiteral("./init/csTable_en.conf");
}

void GProObject::parseDefineFile(const QString &section, const QString &excludePattern)
{
    QList<QStringList> lines;
    QString problem;
    const QString file = tableDefinitionFile();
    // A failed read is only reported; the loop below still runs over whatever lines holds then.
    if (!readConfSection(file, section, lines, &problem))
        noticeDefinitionFileProblem(file, problem);
    checkTableDefinitionFile(file);

    QRegularExpression exclude;
    if (!excludePattern.isEmpty())
        exclude = QRegularExpression(excludePattern, QRegularExpression::CaseInsensitiveOption);
    for (const QStringList &fields : std::as_const(lines)) {
        // The pattern may match anywhere in the key: "name" leaves out "Name" and also "FileName".
        if (!excludePattern.isEmpty() && exclude.match(fields.value(0)).hasMatch())
            continue;
        append(new GProItem(this, fields.join(QLatin1Char('@'))));
    }
}
