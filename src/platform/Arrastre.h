#pragma once
// Manual drag of a whole control, as the windows use it: Iniciar() starts
// dragging the source control (with its drag icon as the pointer); the
// control under the pointer at the release gets the drop, each control on the
// way the drag-over states. A control takes part by owning a ReceptorArrastre.

#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QPointer>

class QWidget;

namespace Plataforma {

// Drag-over states.
namespace EstadoArrastre {
constexpr int Entra = 0, Sale = 1, Sobre = 2;
}

class ReceptorArrastre : public QObject {
    Q_OBJECT
public:
    explicit ReceptorArrastre(QWidget* control);
    QWidget* Control() const;
    // The receptor of a widget or of its nearest ancestor that has one.
    static ReceptorArrastre* De(QWidget* widget);

Q_SIGNALS:
    // Coordinates are the control's.
    void DragDrop(QWidget* origen, int x, int y);
    void DragOver(QWidget* origen, int x, int y, int estado);
};

namespace Arrastre {
// The icon's hot spot at puntoCaliente; (-1, -1) its centre.
void Iniciar(QWidget* origen, const QPixmap& icono = QPixmap(), QPoint puntoCaliente = QPoint(-1, -1));
void Cancelar();
bool EnCurso();
QWidget* Origen();
}

} // namespace Plataforma
