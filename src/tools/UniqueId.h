#pragma once

#include <QUuid>

/// 36 characters: upper-case hexadecimal digits in groups joined by hyphens.
inline QString createUniqueId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}
