/*
 * Tells views about changes in the number of rows, while the records themselves are fetched by row
 * on demand.
 */
#include "components/RecordModel.h"

void RecordModel::reset(qsizetype count)
{
    beginResetModel();
    m_count = static_cast<int>(count);
    endResetModel();
    Q_EMIT countChanged();
}

void RecordModel::refresh(qsizetype count)
{
    const int before = m_count;
    const int after = static_cast<int>(count);
    // Rows are added or taken at the end only: going from 5 to 3 removes rows 3 and 4, then
    // reports 0 to 2 as changed. The count changes between the begin and end calls, as views
    // expect.
    if (after > before) {
        beginInsertRows({}, before, after - 1);
        m_count = after;
        endInsertRows();
    } else if (after < before) {
        beginRemoveRows({}, after, before - 1);
        m_count = after;
        endRemoveRows();
    }
    if (const int kept = std::min(before, after); kept > 0) {
        Q_EMIT dataChanged(index(0), index(kept - 1));
    }
    if (after != before) {
        Q_EMIT countChanged();
    }
}

int RecordModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_count;
}

QVariant RecordModel::data(const QModelIndex &index, int role) const
{
    return index.isValid() && index.row() < m_count && role == Qt::UserRole ? m_recordAt(index.row()) : QVariant();
}

QHash<int, QByteArray> RecordModel::roleNames() const
{
    return {{Qt::UserRole, "record"}};
}
