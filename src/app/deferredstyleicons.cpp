#include "app/deferredstyleicons.h"

#include <QApplication>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>
#include <utility>

CDeferredIconEngine::CDeferredIconEngine(std::function<QIcon()> pfnMake) : m_pfnMake(std::move(pfnMake)) {}

const QIcon& CDeferredIconEngine::Icon() {
    if (!m_icon) m_icon = m_pfnMake();
    return *m_icon;
}

void CDeferredIconEngine::paint(QPainter* pPainter, const QRect& rect, QIcon::Mode mode, QIcon::State state) {
    // The caller has already aligned the rectangle to the icon's actual size.
    Icon().paint(pPainter, rect, Qt::AlignCenter, mode, state);
}

QSize CDeferredIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return Icon().actualSize(size, mode, state);
}

QPixmap CDeferredIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    // The caller asks in device pixels and sets the pixel ratio itself.
    return Icon().pixmap(size, 1.0, mode, state);
}

QList<QSize> CDeferredIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state) {
    return Icon().availableSizes(mode, state);
}

bool CDeferredIconEngine::isNull() { return Icon().isNull(); }

QIconEngine* CDeferredIconEngine::clone() const {
    auto* pCopy = new CDeferredIconEngine(m_pfnMake);
    pCopy->m_icon = m_icon;
    return pCopy;
}

QIcon CDeferredIconStyle::standardIcon(StandardPixmap nIcon, const QStyleOption* pOption,
                                       const QWidget* pWidget) const {
    if (nIcon != SP_ToolBarHorizontalExtensionButton && nIcon != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(nIcon, pOption, pWidget);
    // The arrow's image depends on the layout direction at the time of asking.
    QStyleOption option;
    option.direction = pOption ? pOption->direction : QGuiApplication::layoutDirection();
    QPointer<QStyle> pBase = baseStyle();
    QPointer<const QWidget> pAsker = pWidget;
    return QIcon(new CDeferredIconEngine([pBase, pAsker, nIcon, option] {
        return pBase ? pBase->standardIcon(nIcon, &option, pAsker.data()) : QIcon();
    }));
}

void InstallDeferredIconStyle() {
    if (dynamic_cast<CDeferredIconStyle*>(QApplication::style())) return;
    QStyle* pBase = QStyleFactory::create(QApplication::style()->name());
    if (!pBase) return;
    QApplication::setStyle(new CDeferredIconStyle(pBase));
}
