/*
 * Runs a command of the board as a fixed chain of checks around a dialog. The chained setters only
 * record what the command needs; nothing is tested until Ejecutar, which goes through rights,
 * company, row, state refusals and lock in that order and stops at the first that fails. The
 * record read from the focused row is kept in the object, so refusals, lock, dialog and unlock all
 * work on the same service. AbrirDialogo and the two result readers are the usual body of the
 * function handed to Ejecutar.
 */
#include "ComandoTablero.h"

#include "frmServiciosEnVenta.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "ui/ConjuntoPermisos.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/RegistroVentanas.h"

// The board is kept as a plain pointer and not owned, so it must outlive the command.
ComandoTablero::ComandoTablero(frmServiciosEnVenta* tablero) : m_tablero(tablero) {}

ComandoTablero& ComandoTablero::Derecho(const QString& nombre)
{
    m_derechos << nombre;
    return *this;
}

ComandoTablero& ComandoTablero::PermisoPorNombre(const QString& permiso)
{
    m_permisos << permiso;
    return *this;
}

// Shares one field with EmpresaNoVacia: when both are called, the last one counts.
ComandoTablero& ComandoTablero::EmpresaValida()
{
    m_empresa = Empresa::Valida;
    return *this;
}

ComandoTablero& ComandoTablero::EmpresaNoVacia()
{
    m_empresa = Empresa::NoVacia;
    return *this;
}

ComandoTablero& ComandoTablero::AceptaFilaDeGrupo()
{
    m_requiereFila = false;
    return *this;
}

// Takes precedence over AceptaFilaDeGrupo, as the row guard is then not called at all. Refusals
// and a lock would work on an empty record.
ComandoTablero& ComandoTablero::SinFila()
{
    m_sinFila = true;
    return *this;
}

ComandoTablero& ComandoTablero::Rechazar(const std::function<bool(const ServicioSeleccionado&)>& condicion, const QString& texto)
{
    m_rechazos << RechazoEstado{condicion, texto};
    return *this;
}

// The condition captures this, so the command must run from the object it was built on; a copy
// would still point to the first one. The empty text is what makes the refusal silent.
ComandoTablero& ComandoTablero::DerechoTras(const QString& nombre)
{
    return Rechazar([this, nombre](const ServicioSeleccionado&) { return !m_tablero->Derechos->Tiene(nombre); }, QString());
}

ComandoTablero& ComandoTablero::EmpresaValidaTras()
{
    // The condition is the reverse of the Valida case in EmpresaAceptada, because a refusal
    // applies when its condition is true.
    return Rechazar(
        [this](const ServicioSeleccionado&) {
            return m_tablero->cmbEmpresa->currentText().isEmpty()
                || !FuncionesVarias::ComboValidarCodigoOpcional(false, m_tablero->cmbEmpresa);
        },
        QStringLiteral("Debe seleccionar una empresa para acceder a esta opción"));
}

ComandoTablero& ComandoTablero::RechazarEliminado()
{
    return Rechazar([](const ServicioSeleccionado& s) { return s.EstadoVenta() == EstadoServicio::Eliminado; },
                    QStringLiteral("No se puede realizar esta operación con servicios eliminados"));
}

ComandoTablero& ComandoTablero::RechazarInactivo()
{
    return Rechazar([](const ServicioSeleccionado& s) { return s.EstadoVenta() == EstadoServicio::Inactivo; },
                    QStringLiteral("El servicio se encuentra inactivo"));
}

ComandoTablero& ComandoTablero::RechazarFueraDeLinea(const QString& texto)
{
    return Rechazar([](const ServicioSeleccionado& s) { return s.EstadoVenta() == EstadoServicio::FueraDeLinea; }, texto);
}

ComandoTablero& ComandoTablero::RechazarVacioDeLinea(const QString& texto)
{
    return Rechazar([](const ServicioSeleccionado& s) { return s.EstadoVenta() == EstadoServicio::VacioDeLinea; }, texto);
}

ComandoTablero& ComandoTablero::RechazarVinculado()
{
    return Rechazar([](const ServicioSeleccionado& s) { return s.Vinculado(); },
                    QStringLiteral("El Servicio se encuentra Vinculado a otro Servicio."));
}

ComandoTablero& ComandoTablero::RechazarPreVinculado(bool ya)
{
    return Rechazar([](const ServicioSeleccionado& s) { return s.PreVinculado(); },
                    ya ? QStringLiteral("El Servicio ya se encuentra Pre-Vinculado a otro Servicio.")
                       : QStringLiteral("El Servicio se encuentra Pre-Vinculado a otro Servicio."));
}

ComandoTablero& ComandoTablero::RechazarSinPersonal()
{
    return Rechazar([](const ServicioSeleccionado& s) { return !s.TienePersonal(); }, QStringLiteral("No hay personal asignado"));
}

// Storing the code is what turns locking on; without it Bloqueado and Desbloquear do nothing.
ComandoTablero& ComandoTablero::Bloquear(const QString& operacion, BloqueoServicios::Procedimiento procedimiento)
{
    m_operacion = operacion;
    m_procedimiento = procedimiento;
    return *this;
}

// Has an effect only together with Bloquear. The function runs after the refusals and may answer
// nullopt, in which case one service is locked.
ComandoTablero& ComandoTablero::BloquearTambien(
    const std::function<std::optional<ClaveServicio>(const ServicioSeleccionado&)>& segundo)
{
    m_segundo = segundo;
    return *this;
}

ComandoTablero& ComandoTablero::MensajeBloqueo(const std::function<QString(const BloqueoServicios::ResultadoPar&)>& mensaje)
{
    m_mensajeBloqueo = mensaje;
    return *this;
}

// Every listed right is needed, and empty lists allow the command.
bool ComandoTablero::Permitido()
{
    for (const QString& d : std::as_const(m_derechos))
        if (!m_tablero->Derechos->Tiene(d))
            return false;
    for (const QString& p : std::as_const(m_permisos))
        if (!m_tablero->TienePermiso(p))
            return false;
    return true;
}

bool ComandoTablero::EmpresaAceptada()
{
    switch (m_empresa) {
    case Empresa::No: return true;
    case Empresa::Valida:
        if (!m_tablero->cmbEmpresa->currentText().isEmpty()
            && FuncionesVarias::ComboValidarCodigoOpcional(false, m_tablero->cmbEmpresa))
            return true;
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar una empresa para acceder a esta opción"));
        return false;
    case Empresa::NoVacia:
        // Blanks count as empty here, but the text is not checked against the list.
        if (!m_tablero->cmbEmpresa->currentText().trimmed().isEmpty())
            return true;
        Plataforma::MsgBox(QStringLiteral("Se debe seleccionar una empresa"), vb::vbCritical, QStringLiteral("Servicios en Venta"),
                           m_tablero);
        return false;
    }
    return false;
}

// Stops at the first refusal that applies, so the order of the setters decides which message
// appears.
bool ComandoTablero::EstadoAceptado()
{
    for (const RechazoEstado& r : std::as_const(m_rechazos)) {
        if (r.condicion(m_servicio)) {
            if (!r.texto.isEmpty())
                FuncionesVarias::MostrarMensaje(r.texto);
            return false;
        }
    }
    return true;
}

bool ComandoTablero::Bloqueado()
{
    if (!m_operacion)
        return true;
    BloqueoServicios::ResultadoPar r;
    // Kept in a member so that Desbloquear releases this same key without asking the function
    // again.
    m_segundoBloqueado = m_segundo ? m_segundo(m_servicio) : std::nullopt;
    if (m_segundoBloqueado) {
        r = BloqueoServicios::BloquearPar(m_procedimiento, m_servicio.Clave(), *m_segundoBloqueado, *m_operacion);
    } else {
        r.Primero = BloqueoServicios::Bloquear(m_procedimiento, m_servicio.Clave(), *m_operacion);
        // Both results start at 1 and Otorgado needs two zeros, so the service that was not asked
        // for must count as granted.
        r.Segundo = 0;
    }
    if (r.Otorgado())
        return true;
    QString texto;
    // A text of the command's own replaces both defaults; if it is empty, the refusal shows
    // nothing.
    if (m_mensajeBloqueo)
        texto = m_mensajeBloqueo(r);
    else
        texto = m_segundoBloqueado ? r.Mensaje() : BloqueoServicios::Mensaje(m_procedimiento, r.Primero);
    if (!texto.isEmpty())
        FuncionesVarias::MostrarMensaje(texto);
    return false;
}

// Ejecutar calls this only after a granted lock. The answers of the server are ignored.
void ComandoTablero::Desbloquear()
{
    if (!m_operacion)
        return;
    BloqueoServicios::Desbloquear(m_servicio.Clave(), *m_operacion);
    if (m_segundoBloqueado)
        BloqueoServicios::Desbloquear(*m_segundoBloqueado, *m_operacion);
}

// Each step is noted before it is tried, so Detenido tells where the command stopped: a refused
// lock returns false and leaves Bloqueo. True means the dialog function was run, even if it
// answered false.
bool ComandoTablero::Ejecutar(const std::function<bool(const ServicioSeleccionado&)>& dialogo)
{
    m_paso = Paso::Derecho;
    if (!Permitido())
        return false;
    m_paso = Paso::Empresa;
    if (!EmpresaAceptada())
        return false;
    m_paso = Paso::Fila;
    if (!m_sinFila && !m_tablero->ValidarFilaSeleccionada(m_requiereFila))
        return false;
    m_servicio = m_sinFila ? ServicioSeleccionado() : m_tablero->LeerServicioSeleccionado();
    m_paso = Paso::Estado;
    if (!EstadoAceptado())
        return false;
    m_paso = Paso::Bloqueo;
    if (!Bloqueado())
        return false;
    m_paso = Paso::Dialogo;
    const bool exito = dialogo(m_servicio);
    // The search runs while the lock is still held. The unlock uses the stored record, so it does
    // not matter which row has the focus afterwards.
    if (exito)
        m_tablero->BuscarServicios();
    Desbloquear();
    m_paso = Paso::Terminado;
    return true;
}

bool ComandoTablero::AbrirDialogo(frmServiciosEnVenta* tablero, const char* clase, const std::function<void(Ventana&)>& preparar,
                                  const std::function<bool(Ventana&)>& resultado, bool conDesign)
{
    std::unique_ptr<Ventana> dialogo = RegistroVentanas::Crear(clase, tablero);
    if (!dialogo)
        return false;
    // Cleared before preparar and the dialog run, so that a success left by an earlier dialog is
    // not taken for this one's.
    tablero->Exito = false;
    if (preparar)
        preparar(*dialogo);
    // When Design answers false the window is not shown, but its result is still read and it is
    // still unloaded.
    if (!conDesign || dialogo->Design())
        Plataforma::MostrarModal(dialogo.get());
    // Read before Descargar, while the dialog still holds its values. Without a resultado the
    // answer is false and no search follows.
    const bool exito = resultado ? resultado(*dialogo) : false;
    dialogo->Descargar();
    return exito;
}

bool ComandoTablero::ExitoDelDialogo(Ventana& dialogo) { return dialogo.Leer("Exito").toBool(); }

bool ComandoTablero::ExitoDelTablero(Ventana& dialogo)
{
    // The cast gives null when the caller is no board, which counts as no success.
    auto* tablero = qobject_cast<frmServiciosEnVenta*>(dialogo.Llamador());
    return tablero && tablero->Exito;
}
