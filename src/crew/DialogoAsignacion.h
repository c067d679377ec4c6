#pragma once
// The pieces the dialogs that book crew on a service share (the crew
// assignment, the single-seat assignment and the pre-assignment): the
// service's header of framed values, the role buttons, the frame of the
// off-line trip's crew, and the overlap panels that take the candidates'
// place when the person (or a member of the pair) is on another service
// then. Each dialog makes the pieces it has, where its form has them; the
// others stay null.

#include <QColor>
#include <optional>

#include "ui/Ventana.h"

class QFrame;
class QLabel;
class QPushButton;
class vaSpread;

class DialogoAsignacion : public Ventana {
    Q_OBJECT
public:
    // The roles of the role buttons (TipoAsignacion).
    enum Rol { Conductor1 = 0, Conductor2 = 1, Auxiliar = 2, Pareja = 3 };

    QFrame* Frame3D1 = nullptr;
    QLabel* LblSerCod = nullptr;
    QLabel* LblFecSal = nullptr;
    QLabel* LblHorSal = nullptr;
    QLabel* LblIntNro = nullptr;
    QLabel* LblKms = nullptr;
    QPushButton* cmdTipoAsigC1 = nullptr;
    QPushButton* cmdTipoAsigC2 = nullptr;
    QPushButton* cmdTipoAsigAza = nullptr;
    QPushButton* cmdTipoAsigPar = nullptr;
    QFrame* fraFueraLinea = nullptr;
    QLabel* lblConductor1 = nullptr;
    QLabel* lblConductor2 = nullptr;
    QLabel* lblAzafata = nullptr;
    QLabel* lblEmpresaConductor1 = nullptr;
    QLabel* lblEmpresaConductor2 = nullptr;
    QLabel* lblEmpresaAzafata = nullptr;
    QFrame* fraSuperposicion = nullptr;
    vaSpread* grdSolapados = nullptr;
    QLabel* lblSeleccionados = nullptr;
    QLabel* lblMensaje = nullptr;
    QFrame* fraSuperposicionParejas = nullptr;
    vaSpread* grdSuperposicionP1 = nullptr;
    QLabel* lblConductorP1 = nullptr;
    vaSpread* grdSuperposicionP2 = nullptr;
    QLabel* lblConductorP2 = nullptr;
    QLabel* lblMensajeSuperposicionP = nullptr;

protected:
    using Ventana::Ventana;

    // A label that shows a value: framed, at least AnchoValores wide.
    QLabel* Valor(const char* nombre);
    // A label framed on a background of its own, as in a legend.
    static QLabel* Leyenda(QLabel* etiqueta, const QColor& fondo);
    // The header frame with the service, date and hour values and, with
    // unidad, the bus and kilometres.
    void CrearCabecera(bool unidad);
    // "Cond. &1", "Cond. &2", "A&uxiliar", "&Pareja".
    void CrearRoles();
    // The off-line crew frame, hidden and laid out: a title and the company
    // and name values of each role; fondo paints the values.
    void CrearFueraLinea(std::optional<QColor> fondo = std::nullopt);
    // Both overlap panels, hidden and laid out; nombresEnNegrita: the pair's
    // names bold like its message.
    void CrearSuperposicion(bool nombresEnNegrita);
    // A bold title inside a frame.
    static QLabel* Titulo(QWidget* marco, const char* texto);

    int AnchoValores = 70;
};
