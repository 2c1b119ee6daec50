/*
 * Converts by way of Qt's own functions, which use UTF-8 both ways.
 */
#include "window/text.h"

namespace saltwise {

QString ToQString(const std::string& text) {
    return QString::fromStdString(text);
}

std::string ToStdString(const QString& text) {
    return text.toStdString();
}

}  // namespace saltwise
