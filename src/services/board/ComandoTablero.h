#pragma once
// The order every command of the board follows, in one place: the right,
// the company, the focused row, the record of the service, the state
// refusals, the lock, the dialog, its result, the search again and the
// unlock. A command says which steps it takes and with which values:
//
//   ComandoTablero(tablero)
//       .Derecho("cmdAsignarUnidades")
//       .RechazarEliminado()
//       .RechazarInactivo()
//       .Bloquear(OperacionBloqueo::Asignacion)
//       .Ejecutar([&](const ServicioSeleccionado& s) {
//           return ComandoTablero::AbrirDialogo(tablero, "frmMicrosAsignar",
//               [&](Ventana& v) { v.Fijar("EmpresaServicio", s.Empresa).Fijar("FormLlamador", 0); },
//               ComandoTablero::ExitoDelTablero);
//       });
//
// A refusal is shown with the standard box and ends the command; a missing
// right ends it silently. The dialog answers true when it changed data: the
// board then searches again. A command that locked unlocks whatever the
// dialog answered; a refused lock opens nothing and unlocks nothing.

#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "BloqueoServicios.h"
#include "ServicioSeleccionado.h"

class Ventana;
class frmServiciosEnVenta;

class ComandoTablero {
public:
    // Where a command stopped.
    enum class Paso { Derecho, Empresa, Fila, Estado, Bloqueo, Dialogo, Terminado };

    explicit ComandoTablero(frmServiciosEnVenta* tablero);

    // 1. The command's right in the board's set (a hidden "Permisos" button
    // of the original), and rights asked by name in the board's subsystem.
    ComandoTablero& Derecho(const QString& nombre);
    ComandoTablero& PermisoPorNombre(const QString& permiso);
    // 2. The company filter must name an item of its list ("Debe seleccionar
    // una empresa para acceder a esta opción"), or only not be empty ("Se
    // debe seleccionar una empresa", in a box titled "Servicios en Venta").
    ComandoTablero& EmpresaValida();
    ComandoTablero& EmpresaNoVacia();
    // 3. A heading row is accepted (the guard still asks for a search).
    ComandoTablero& AceptaFilaDeGrupo();
    // No row guard at all: the command runs before a search too (its record stays empty).
    ComandoTablero& SinFila();
    // 5. The refusals, tested in the order they are added.
    ComandoTablero& RechazarEliminado();
    ComandoTablero& RechazarInactivo();
    // Off-line ("FL") and empty runs ("VL") with the command's own sentence.
    ComandoTablero& RechazarFueraDeLinea(const QString& texto);
    ComandoTablero& RechazarVacioDeLinea(const QString& texto);
    ComandoTablero& RechazarVinculado();
    ComandoTablero& RechazarPreVinculado(bool ya = false);
    ComandoTablero& RechazarSinPersonal();
    ComandoTablero& Rechazar(const std::function<bool(const ServicioSeleccionado&)>& condicion, const QString& texto);
    // A right tested among the refusals, in its place: missing, it ends the command silently.
    ComandoTablero& DerechoTras(const QString& nombre);
    // The company filter tested among the refusals ("Debe seleccionar una
    // empresa para acceder a esta opción").
    ComandoTablero& EmpresaValidaTras();
    // 6. The lock of the service and, when the function names one, of a
    // second service (its return or the other of a link), with the texts
    // the command shows for a refusal (by default the procedure's, naming
    // "Servicio A" and "Servicio B" when two are locked).
    ComandoTablero& Bloquear(const QString& operacion,
                             BloqueoServicios::Procedimiento procedimiento = BloqueoServicios::Procedimiento::Asignacion);
    ComandoTablero& BloquearTambien(const std::function<std::optional<ClaveServicio>(const ServicioSeleccionado&)>& segundo);
    ComandoTablero& MensajeBloqueo(const std::function<QString(const BloqueoServicios::ResultadoPar&)>& mensaje);

    // 4 and 7 to 10: reads the focused service and runs the dialog, which
    // answers whether the board must search again. True when the dialog ran.
    bool Ejecutar(const std::function<bool(const ServicioSeleccionado&)>& dialogo);

    Paso Detenido() const { return m_paso; }
    // The record read in step 4.
    const ServicioSeleccionado& Servicio() const { return m_servicio; }

    // Opens a window of another subsystem as the board's dialog: made through
    // the named-window registry with the board as its caller, given its
    // properties, shown modally when its Design answers true, read and unloaded.
    // The board's Exito is cleared first, for the dialogs that write it. Without
    // conDesign the dialog is shown without its Design.
    static bool AbrirDialogo(frmServiciosEnVenta* tablero, const char* clase, const std::function<void(Ventana&)>& preparar,
                             const std::function<bool(Ventana&)>& resultado, bool conDesign = true);
    // The usual results: the dialog's own Exito, or the board's that the dialog writes.
    static bool ExitoDelDialogo(Ventana& dialogo);
    static bool ExitoDelTablero(Ventana& dialogo);

private:
    bool Permitido();
    bool EmpresaAceptada();
    bool EstadoAceptado();
    bool Bloqueado();
    void Desbloquear();

    struct RechazoEstado {
        std::function<bool(const ServicioSeleccionado&)> condicion;
        QString texto;
    };
    enum class Empresa { No, Valida, NoVacia };

    frmServiciosEnVenta* m_tablero;
    QStringList m_derechos;
    QStringList m_permisos;
    Empresa m_empresa = Empresa::No;
    bool m_requiereFila = true;
    bool m_sinFila = false;
    QList<RechazoEstado> m_rechazos;
    std::optional<QString> m_operacion;
    BloqueoServicios::Procedimiento m_procedimiento = BloqueoServicios::Procedimiento::Asignacion;
    std::function<std::optional<ClaveServicio>(const ServicioSeleccionado&)> m_segundo;
    std::function<QString(const BloqueoServicios::ResultadoPar&)> m_mensajeBloqueo;
    std::optional<ClaveServicio> m_segundoBloqueado;
    ServicioSeleccionado m_servicio;
    Paso m_paso = Paso::Derecho;
};
