#pragma once

#include <QString>

namespace PhoneNumber {

/// Without brackets, hyphens and white space.
QString bare(const QString &text);
/// In the layout "# (###) ###-##-##", as far as the text goes.
QString masked(const QString &text);

} // namespace PhoneNumber
