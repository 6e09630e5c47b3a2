#pragma once

#include <QAbstractListModel>
#include <QQmlEngine>

#include <functional>

/// A list whose rows are gadgets, made only when a delegate asks for them under the one role `record`.
class RecordModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Models belong to their frames")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    /// `recordAt` takes a row number and returns that row's gadget.
    template<std::invocable<int> RecordAt>
    explicit RecordModel(RecordAt recordAt)
        : m_recordAt([recordAt](int row) { return QVariant::fromValue(recordAt(row)); })
    {
    }

    int count() const { return m_count; }
    /// Another list altogether: views start afresh.
    void reset(qsizetype count);
    /// The same list with other contents, and perhaps longer or shorter: views keep their place.
    void refresh(qsizetype count);
    void refresh() { refresh(m_count); }

    int rowCount(const QModelIndex &parent) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    std::function<QVariant(int)> m_recordAt;
    int m_count = 0;
};
