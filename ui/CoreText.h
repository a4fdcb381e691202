// The core's texts, which it holds in UTF-8, as the window's widgets take them.
#pragma once

#include <QString>

#include <string_view>

namespace zelka {

inline QString Utf8Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace zelka
