/*
 * Hashes text with Qt's SHA-256 and writes the digest in hexadecimal.
 */
#include "tools/SHA.h"

#include <QCryptographicHash>

QString SHA::getSHA(const QString &text)
{
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex();
}
