/*
 * Moves passengers between two services on one board and saves the result as a batch. Service 1
 * comes from the caller's properties and loads with the window; service 2 is picked through
 * cmdSeleccionar_Click, which locks it before showing it. The m_bloqueado2 flag and the key stored
 * beside it record the lock held, and LiberarServicio2 gives it back after a save, on a change of
 * service, on hiding or on destruction. Moves stay on the board until cmdAceptar_Click sends them.
 */
#include "frmServiciosRevolear2.h"

#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "frmServiciosRevolearSel.h"
#include "platform/Modal.h"
#include "ui/clsDistribucion.h"
#include "ui/board/GrillaPasajeros.h"
#include "ui/board/TableroPasajeros.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmServiciosRevolear2Interno {

// Sent with both the lock and the release of service 2, so the two calls name the same operation.
const QString kOperacion = QStringLiteral("TRP");

// Day first, whatever order the date was read in; an invalid date gives an empty string.
QString Mostrada(const QDateTime& fecha) { return fecha.toString(QStringLiteral("dd/MM/yyyy HH:mm")); }

} // namespace frmServiciosRevolear2Interno
} // namespace

frmServiciosRevolear2::frmServiciosRevolear2(QWidget* padre)
    : Ventana(padre, QStringLiteral("Traspaso de Pasajeros"))
{
    // The board opens the window maximized.
    Opciones.Centrar = false;
    Tablero = new TableroPasajeros(TableroPasajeros::Uso::Traspaso, this);
    cmdSeleccionar = Control<QPushButton>("cmdSeleccionar", QStringLiteral("&Seleccionar"));
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    // The check box starts off: any free row of the stretch is taken.
    Tablero->Disponer({cmdSeleccionar});

    namespace F = Formulario;
    F::Poner(this, F::Columna({F::Control(Tablero).Estira(1), F::Botones({}, {cmdAceptar, cmdCancelar})}).Margenes(4));

    connect(cmdSeleccionar, &QPushButton::clicked, this, &frmServiciosRevolear2::cmdSeleccionar_Click);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmServiciosRevolear2::cmdAceptar_Click);
    // Closing also hides the window, and hideEvent then releases service 2, so no release is
    // needed here.
    connect(cmdCancelar, &QPushButton::clicked, this, &QWidget::close);
    connect(Tablero, &TableroPasajeros::Soltado, this, &frmServiciosRevolear2::Soltado);
    // The passengers moved between the services are the work.
    NoSonCambios({this});
}

// Covers a window destroyed while it still holds the lock; if it was already released, the call
// does nothing.
frmServiciosRevolear2::~frmServiciosRevolear2() { LiberarServicio2(); }

bool frmServiciosRevolear2::Form_Load()
{
    using namespace frmServiciosRevolear2Interno;
    TableroPasajeros& t = *Tablero;
    t.Preparar();
    t.Servicio1 = {ServicioEmpresa1.trimmed(), ServicioCodigo1.trimmed(), ServicioCalidad1.trimmed(),
                   TableroPasajeros::LeerFecha(ServicioFecha1, true)};
    t.lblCodigoServicio1->setText(ServicioCodigo1);
    t.lblFecha1->setText(Mostrada(t.Servicio1.Fecha));
    t.PrepararGrillaBoletos();
    t.optInfoNada->setChecked(true);
    if (!CargarServicio(1))
        return false;
    t.GrillaActiva1 = true;
    return true;
}

// Loads one side, 1 or 2, from the key the board holds for it, so t.Servicio1 or t.Servicio2 must
// be filled beforehand. Both sides use the same stored procedure.
bool frmServiciosRevolear2::CargarServicio(int lado)
{
    TableroPasajeros& t = *Tablero;
    const TableroPasajeros::ClaveServicio& s = t.Servicio(lado);
    const Llamada carga = Llamada(QStringLiteral("Servicios_Revoleo_Cargar2")).Texto(s.Empresa).Texto(s.Codigo).FechaHora(s.Fecha);
    if (!t.CargarLado(lado, carga))
        return false;
    if (lado == 2)
        t.optInfoNada->setChecked(true);
    return true;
}

void frmServiciosRevolear2::LiberarServicio2()
{
    if (!m_bloqueado2)
        return;
    // The flag drops before the call, so a second call, such as the one from hideEvent after a
    // save, returns at once. The release uses the key stored when locking, not the
    // ServicioEmpresa2 group of properties.
    m_bloqueado2 = false;
    if (ClsAplicacion* app = Aplicacion())
        TableroPasajeros::BloquearServicio(*app, false, m_empresaBloqueada, m_codigoBloqueado, m_salidaBloqueada,
                                           frmServiciosRevolear2Interno::kOperacion);
}

void frmServiciosRevolear2::hideEvent(QHideEvent* evento)
{
    // However the window closes, service 2 is given back.
    if (!evento->spontaneous())
        LiberarServicio2();
    Ventana::hideEvent(evento);
}

void frmServiciosRevolear2::cmdSeleccionar_Click()
{
    using namespace frmServiciosRevolear2Interno;
    TableroPasajeros& t = *Tablero;
    // Disabled while the picker is open, so that a second one cannot be started.
    cmdSeleccionar->setEnabled(false);
    t.QuitarSeleccion(t.grdServicio1, true);
    t.QuitarSeleccion(t.grdServicio2, true);
    auto picker = std::make_unique<frmServiciosRevolearSel>(this);
    picker->EmpresaDestino = ServicioEmpresa1;
    picker->ServicioDestino = ServicioCodigo1;
    picker->FechaDestino = t.Servicio1.Fecha;
    Plataforma::MostrarModal(picker.get());
    update();
    cmdSeleccionar->setEnabled(true);
    // The answers are copied out before picker.reset() destroys the dialog that holds them.
    const bool exito = picker->Exito;
    const TableroPasajeros::ClaveServicio nuevo{picker->ServicioEmpresa.trimmed(), picker->ServicioCodigo.trimmed(),
                                                picker->ServicioCalidad.trimmed(),
                                                TableroPasajeros::LeerFecha(picker->ServicioFecha, true)};
    const QString fechaTexto = picker->ServicioFecha;
    picker.reset();
    if (!exito)
        return;

    // The new service is locked before the one shown is let go: a refusal
    // leaves the window as it was, with the lock it held.
    const bool mismo = m_bloqueado2 && nuevo.Codigo == m_codigoBloqueado && nuevo.Empresa == m_empresaBloqueada
                       && nuevo.Fecha == m_salidaBloqueada;
    // Picking the service already locked makes no lock call, since this window holds it; the code
    // below still reloads it.
    if (!mismo) {
        if (!TableroPasajeros::BloquearServicio(*Aplicacion(), true, nuevo.Empresa, nuevo.Codigo, nuevo.Fecha, kOperacion))
            return;
        // Must run before the key fields are overwritten, because it releases the service they
        // name.
        LiberarServicio2();
        m_bloqueado2 = true;
        m_empresaBloqueada = nuevo.Empresa;
        m_codigoBloqueado = nuevo.Codigo;
        m_salidaBloqueada = nuevo.Fecha;
    }
    ServicioEmpresa2 = nuevo.Empresa;
    ServicioCodigo2 = nuevo.Codigo;
    ServicioFecha2 = fechaTexto;
    ServicioCalidad2 = nuevo.Calidad;
    t.Servicio2 = nuevo;
    t.MostrarInformacion(0, 0);
    // Another service 2 discards every move made so far.
    if (!t.Papelera.isEmpty() || !t.lblCodigoServicio2->text().trimmed().isEmpty())
        CargarServicio(1);
    t.Papelera.clear();
    t.ActualizarPapelera();
    t.lblCodigoServicio2->setText(ServicioCodigo2);
    t.lblFecha2->setText(Mostrada(nuevo.Fecha));
    // Comes last, since it loads from the t.Servicio2 assigned above.
    CargarServicio(2);
}

// The board builds the batch from its items; the window adds the company of service 1, the user,
// and the caller's FormaAlta and ProcedimientoAlta.
LoteLlamadas frmServiciosRevolear2::LoteTraspaso() const
{
    return Tablero->LoteTraspaso(ServicioEmpresa1, Aplicacion()->Usuario, FormaAlta, ProcedimientoAlta);
}

void frmServiciosRevolear2::cmdAceptar_Click()
{
    // Checked before the batch is built, so nothing is sent while an item lies in the bin.
    if (!Tablero->Papelera.isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No se puede realizar el traspaso debido a que han \r\n"
                                                       "quedado boletos/reservas/stock en la papelera"));
        return;
    }
    const LoteLlamadas lote = LoteTraspaso();
    const RespuestaGrabacion respuesta = RespuestaGrabacion::Grabar(*Aplicacion(), lote);
    // A refused save leaves the window open with its moves and the lock on service 2, ready for
    // another attempt.
    if (!respuesta.Informar(QStringLiteral("No se pudo realizar el traspaso")))
        return;
    FuncionesVarias::MostrarMensaje(QStringLiteral("Los cambios fueron realizados con éxito"));
    // The lock is held until the save has succeeded and the user has been told.
    LiberarServicio2();
    CerrarGuardado();
}

bool frmServiciosRevolear2::HayCambiosSinGuardar() const { return Tablero->HayMovimientos(); }

// Read and written straight on the board, so the caller may set it before the window loads.
bool frmServiciosRevolear2::OrigenSobreButacas() const { return Tablero->OrigenSobreButacasAlPrincipio; }

void frmServiciosRevolear2::SetOrigenSobreButacas(bool valor) { Tablero->OrigenSobreButacasAlPrincipio = valor; }

ZOLM_VENTANA(frmServiciosRevolear2)

#include "moc_frmServiciosRevolear2.cpp"
