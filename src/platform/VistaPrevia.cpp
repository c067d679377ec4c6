#include "VistaPrevia.h"

#include <QAction>
#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QStyle>

#include "Modal.h"

namespace Plataforma {

int MostrarVistaPrevia(QPrintPreviewDialog* vista)
{
    // Where no window manager maximizes it, it takes the work area by itself,
    // within the title bar and borders the style draws.
    const QWidget* abridor = Abridor(vista->parentWidget());
    if (const QScreen* pantalla = abridor && abridor->screen() ? abridor->screen() : QGuiApplication::primaryScreen()) {
        const QStyle* estilo = vista->style();
        const int borde = estilo->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, vista);
        const int titulo = estilo->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, vista);
        vista->setGeometry(pantalla->availableGeometry() - QMargins(borde, titulo + borde, borde, borde));
    }
    vista->setWindowState((vista->windowState() & ~(Qt::WindowMinimized | Qt::WindowFullScreen)) | Qt::WindowMaximized);
    // The dialog's own "Fit width", so its tool bar shows the zoom it has.
    if (auto* ancho = vista->findChild<QAction*>(QStringLiteral("fitWidthAction")))
        ancho->trigger();
    else if (auto* pagina = vista->findChild<QPrintPreviewWidget*>())
        pagina->setZoomMode(QPrintPreviewWidget::FitToWidth);
    return MostrarModal(vista);
}

} // namespace Plataforma
