// The application's style with the menu bar's extension icon read on first
// use. The extension button shows only when the menus do not fit side by side,
// yet every menu bar asks the style for its icon when it is created, and
// reading an icon from its file makes Qt load every image format plugin to
// tell the file's format. Everything else is left to the style it wraps.
#pragma once

#include <QProxyStyle>

namespace saltwise {

class TDeferredIconStyle : public QProxyStyle {
public:
    // Wraps `base`, the style the application has chosen, and takes it over.
    explicit TDeferredIconStyle(QStyle* base);

    // The base style's icon; the menu bar extension's icon is only read from
    // the base style when it is first drawn or measured.
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace saltwise
