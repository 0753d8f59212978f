#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QProxyStyle>
#include <functional>
#include <optional>

// An icon made by its factory the first time it is drawn or measured:
// creating it costs nothing, so a widget may hold an icon it seldom shows.
class CDeferredIconEngine : public QIconEngine {
public:
    explicit CDeferredIconEngine(std::function<QIcon()> pfnMake);

    void paint(QPainter* pPainter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    bool isNull() override;
    QIconEngine* clone() const override;

private:
    const QIcon& Icon();

    std::function<QIcon()> m_pfnMake;
    std::optional<QIcon> m_icon;
};

// The application's style with the tool bar extension arrows made on first
// use: the menu bar and the tool bar each ask for one when created, and the
// style reads it from an image file, which loads the image format plugins
// long before the arrow (shown only when a bar overflows) is ever drawn.
class CDeferredIconStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap nIcon, const QStyleOption* pOption = nullptr,
                       const QWidget* pWidget = nullptr) const override;
};

// Wraps the application's current style (the platform's or the one asked for
// on the command line) in a CDeferredIconStyle; call before the first widget.
void InstallDeferredIconStyle();
