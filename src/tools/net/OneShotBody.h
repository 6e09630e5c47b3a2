#pragma once

#include <QIODevice>

/// A request body that cannot be rewound.
/// When a connection closes before the answer, Qt sends the request again on its own, even a POST that the server
/// has already acted on. With this body it reports a failure instead, so that no order is placed twice.
class OneShotBody : public QIODevice
{
public:
    explicit OneShotBody(QByteArray bytes)
        : m_bytes(std::move(bytes))
    {
        open(ReadOnly | Unbuffered);
    }

    bool isSequential() const override { return true; }
    qint64 size() const override { return m_bytes.size(); }
    qint64 bytesAvailable() const override { return m_bytes.size() - m_taken; }
    bool reset() override { return m_taken == 0; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (bytesAvailable() == 0) {
            return -1;
        }
        const qint64 count = std::min(maxSize, bytesAvailable());
        std::copy_n(m_bytes.constData() + m_taken, count, data);
        m_taken += count;
        return count;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_taken = 0;
};
