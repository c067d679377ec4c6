#include "VistaLegible.h"

#include <QGraphicsView>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>

#include "Usuario.h"

namespace VistaLegible {

QString Revisar(QWidget* w)
{
    auto* vista = qobject_cast<QPrintPreviewDialog*>(w);
    if (!vista)
        return QStringLiteral("no print preview");
    Usuario::Asentar();
    if (!vista->isVisible())
        return QStringLiteral("the preview is not shown");
    const QScreen* pantalla = vista->screen() ? vista->screen() : QGuiApplication::primaryScreen();
    const QRect area = pantalla->availableGeometry();
    // A desktop's title bar and borders take a few dozen pixels at most.
    constexpr int kMarco = 64;
    const QSize tamano = vista->size();
    if (tamano.width() < area.width() - kMarco || tamano.height() < area.height() - kMarco)
        return QStringLiteral("a %1 x %2 window on a %3 x %4 work area")
            .arg(tamano.width()).arg(tamano.height()).arg(area.width()).arg(area.height());
    auto* pagina = vista->findChild<QPrintPreviewWidget*>();
    auto* lienzo = pagina ? pagina->findChild<QGraphicsView*>() : nullptr;
    if (!lienzo)
        return QStringLiteral("no page drawn");
    // Fitted to the width, the page's width on the screen is the view's, but
    // for the margin the preview leaves around it (a tenth or so); the page
    // fitted into the window whole, or at a thumbnail's size, is far less.
    const double anchoPagina = vista->printer()->pageLayout().fullRect(QPageLayout::Inch).width() * pagina->logicalDpiX();
    const double ajusteAlAncho = lienzo->viewport()->width() / anchoPagina;
    if (pagina->zoomFactor() < 0.8 * ajusteAlAncho)
        return QStringLiteral("the page drawn at %1 %, fitted to the width it is %2 %")
            .arg(pagina->zoomFactor() * 100, 0, 'f', 1).arg(ajusteAlAncho * 100, 0, 'f', 1);
    return {};
}

} // namespace VistaLegible
