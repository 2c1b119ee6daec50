// The one crossing between the engine's UTF-8 byte strings and Qt's texts.
#pragma once

#include <QString>
#include <string>

namespace saltwise {

// UTF-8 bytes to a Qt text.
QString ToQString(const std::string& text);

// A Qt text to UTF-8 bytes.
std::string ToStdString(const QString& text);

}  // namespace saltwise
