/*
 * Lets the user mark many services in a grid as active or inactive and then sends the marked
 * changes to the server one row at a time. Design loads the grid and finds its columns;
 * MarcarSeleccionados only writes the wanted state into the "Estado Nuevo" cells, which hold the
 * pending work until cmdGuardar_Click confirms it and AplicarCambios reads it back.
 * CambiarEstadoFila turns the server's answer into a result and a text, shown as colour and
 * message in the "Mensajes" column. Marking and applying also set m_pendientes, which
 * cmdCancelar_Click tests, and Exito tells the caller that a run was made.
 */
#include "frmServiciosEstadosModificarMasivo.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "platform/Mensajes.h"
#include "platform/TeclasVb.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmServiciosEstadosModificarMasivoInterno {

// Backgrounds of the message cell after a run: green for a changed row, pink for a refused one,
// yellow for a row that was not sent.
const QColor kCambiado(185, 255, 185);
const QColor kNoCambiado(242, 174, 189);
const QColor kSinCambios(244, 247, 170);
const FormaRespuesta kPorPosicion{1, 2};

// Takes the first word of the company text: " 12 Norte" gives "12". Trimming comes first because a
// leading blank would make the first section empty; empty text gives an empty code.
QString CodigoEmpresa(const QString& texto)
{
    const QString t = texto.trimmed();
    return t.section(QLatin1Char(' '), 0, 0);
}

} // namespace frmServiciosEstadosModificarMasivoInterno
} // namespace

frmServiciosEstadosModificarMasivo::frmServiciosEstadosModificarMasivo(QWidget* padre)
    : Ventana(padre, QStringLiteral("Cambio de Estados Masivo - Servicios en Venta"))
{
    auto* marco = Control<QGroupBox>("fraServicios", QStringLiteral("Servicios"));
    grdServicios = Control<vaSpread>("grdServicios");
    FuncionesVarias::ConfigurarGrilla(grdServicios);
    panBusqueda = Control<QFrame>("panBusqueda");
    lblBusqueda = Control<QLabel>("lblBusqueda");
    chkCambioEspecial = Control<QCheckBox>("chkCambioEspecial", QStringLiteral("Cambio Especial"));
    auto* nota = Control<QLabel>("lblCambioEspecial",
                                 QStringLiteral("Habilita modificar el estado de servicios aunque tenga boletos vendidos, "
                                                "reservas o butacas stockeadas."));
    nota->setWordWrap(true);
    cmdActivar = Control<QPushButton>("cmdActivar", QStringLiteral("  &Activar"));
    cmdInactivar = Control<QPushButton>("cmdInactivar", QStringLiteral("&Inactivar"));
    cmdCopiarAlPortapapeles = Control<QPushButton>("cmdCopiarAlPortapapeles", QStringLiteral("Copiar Grilla al Portapapeles"));
    cmdGuardar = Control<QPushButton>("cmdGuardar", QStringLiteral("&Guardar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));

    auto* busqueda = new QHBoxLayout(panBusqueda);
    busqueda->setContentsMargins(0, 0, 0, 0);
    busqueda->addWidget(new QLabel(QStringLiteral("Búsqueda:"), panBusqueda));
    busqueda->addWidget(lblBusqueda, 1);
    auto* enMarco = new QVBoxLayout(marco);
    enMarco->addWidget(grdServicios, 1);
    enMarco->addWidget(panBusqueda);
    auto* cambios = new QHBoxLayout;
    cambios->addWidget(chkCambioEspecial);
    cambios->addWidget(nota, 1);
    cambios->addWidget(cmdActivar);
    cambios->addWidget(cmdInactivar);
    cambios->addWidget(cmdCopiarAlPortapapeles);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(cmdGuardar);
    botones->addWidget(cmdCancelar);
    botones->addWidget(cmdVolver);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(marco, 1);
    capa->addLayout(cambios);
    capa->addLayout(botones);
    resize(900, 560);

    connect(cmdActivar, &QPushButton::clicked, this, [this] { MarcarSeleccionados(QStringLiteral("AC")); });
    connect(cmdInactivar, &QPushButton::clicked, this, [this] { MarcarSeleccionados(QStringLiteral("IN")); });
    connect(cmdGuardar, &QPushButton::clicked, this, &frmServiciosEstadosModificarMasivo::cmdGuardar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmServiciosEstadosModificarMasivo::cmdCancelar_Click);
    connect(cmdVolver, &QPushButton::clicked, this, &frmServiciosEstadosModificarMasivo::cmdVolver_Click);
    // "Cancelar" takes the marks off and stays; "Volver" leaves, asking about marks not applied.
    Opciones.Salida = cmdVolver;
    Opciones.AlSalirConCambios = {QStringLiteral("Hay cambios sin aplicar.¿Desea volver de todos modos?"), vb::vbYesNo | vb::vbCritical,
                                  QStringLiteral("Atención")};
    NoSonCambios({this});
    connect(cmdCopiarAlPortapapeles, &QPushButton::clicked, this,
            [this] { FuncionesVarias::GrillaCopiarAlPortapapeles(grdServicios, false); });
    // Row 0 is the header line and column 0 the row headings, so just a click on a real column's
    // header picks the column to search; a double click there sorts by it.
    connect(grdServicios, &vaSpread::Click, this, [this](int col, int fila) {
        if (fila == 0 && col > 0) {
            m_busqueda.SetColumnaBusqueda(col);
            m_busqueda.SetearColumnaBusqueda();
        }
    });
    connect(grdServicios, &vaSpread::DblClick, this, [this](int col, int fila) {
        if (fila == 0 && col > 0)
            m_busqueda.OrdenarFilasGrilla(col);
    });
    connect(grdServicios, &vaSpread::KeyPress, this, [this](int* codigo) {
        m_busqueda.ProcesarBusqueda(*codigo);
        // Escape with no search to clear goes on to the window, which it cancels.
        if (*codigo != Plataforma::Tecla::Escape)
            *codigo = 0;
    });
}

// The permission loop must come after HabilitarBotones(true), which would otherwise switch the
// four buttons back on for a user without PermisoModificarEstadosMasivo. The special-change box is
// left as HabilitarBotones set it, since it depends on another permission.
bool frmServiciosEstadosModificarMasivo::Design()
{
    Cargar();
    m_pendientes = false;
    HabilitarBotones(true);
    m_busqueda.SetGrilla(grdServicios);
    m_busqueda.SetLabelBusqueda(lblBusqueda);
    m_busqueda.SetColumnaBusqueda(2);
    CargarGrilla();
    for (QPushButton* b : {cmdActivar, cmdInactivar, cmdGuardar, cmdCancelar})
        b->setEnabled(PermisoModificarEstadosMasivo);
    return true;
}

// Finds a column by its header text. A negative result becomes 0, so 0 means "not there" and can
// be tested as false, as CargarGrilla does before it formats a column.
int frmServiciosEstadosModificarMasivo::Columna(const QString& cabecera) const
{
    QString nombre = cabecera;
    return std::max(FuncionesVarias::GrillaBuscarColumna(grdServicios, nombre), 0);
}

// Loads the services and then looks up each column by name, so the procedure may return them in
// another order without a change here. The rest of the class works with these numbers, so they
// must be found again after a new load.
void frmServiciosEstadosModificarMasivo::CargarGrilla()
{
    // toLongLong gives 0 for an empty or non-numeric Conexion, and that 0 is what is sent.
    Aplicacion()->CargarSQL(grdServicios,
                                   Llamada(QStringLiteral("Servicios_Modificar_Estados_Masivo_Grilla"))
                                       .Entero(Conexion.trimmed().toLongLong()),
                                   false, true);
    m_colEmpresa = Columna(QStringLiteral("Empresa"));
    m_colCodigo = Columna(QStringLiteral("Código"));
    m_colFecha = Columna(QStringLiteral("Fecha"));
    m_colHora = Columna(QStringLiteral("Hora"));
    m_colFechaSP = Columna(QStringLiteral("FechaSP"));
    m_colDia = Columna(QStringLiteral("Dia"));
    m_colOri = Columna(QStringLiteral("Ori"));
    m_colDes = Columna(QStringLiteral("Des"));
    m_colEstadoActual = Columna(QStringLiteral("Estado Actual"));
    m_colEstadoSP = Columna(QStringLiteral("EstadoSP"));
    m_colEstadoNuevo = Columna(QStringLiteral("Estado Nuevo"));
    m_colMensajes = Columna(QStringLiteral("Mensajes"));
    grdServicios->SetSelectBlockOptions(0);
    grdServicios->SetOperationMode(ModoOperacion::SeleccionExtendida);
    if (grdServicios->MaxRows() > 0)
        grdServicios->SetActiveCell(1, 1);
    // Wide enough for their headers in this grid's font.
    if (m_colEstadoActual)
        grdServicios->SetColWidth(m_colEstadoActual, 13);
    if (m_colEstadoNuevo)
        grdServicios->SetColWidth(m_colEstadoNuevo, 13);
    // Kept hidden until a run has results to show; AplicarCambios widens it to 50 and reveals it.
    if (m_colMensajes) {
        grdServicios->SetColWidth(m_colMensajes, 23);
        grdServicios->SetColHidden(m_colMensajes, true);
    }
    const int filas = grdServicios->MaxRows();
    if (m_colHora)
        grdServicios->Celdas(m_colHora, 1, m_colHora, filas).SetFontBold(true).SetForeColor(QColor(0, 0, 255));
    for (int col : {m_colOri, m_colDes})
        if (col)
            grdServicios->Celdas(col, 1, col, filas).SetForeColor(QColor(0, 0, 255));
    if (grdServicios->isEnabled() && grdServicios->isVisible())
        grdServicios->setFocus();
}

// Switches the four action buttons together; "Volver" and the clipboard copy stay usable. The
// special-change box also needs PermisoExtraordinario, and it is unticked on each call so that an
// override has to be chosen anew.
void frmServiciosEstadosModificarMasivo::HabilitarBotones(bool habilitar)
{
    for (QPushButton* b : {cmdGuardar, cmdActivar, cmdInactivar, cmdCancelar})
        b->setEnabled(habilitar);
    chkCambioEspecial->setEnabled(habilitar && PermisoExtraordinario);
    chkCambioEspecial->setChecked(false);
}

// Writes the wanted state into the selected rows without calling the server. Marks from earlier
// calls stay in rows outside the selection, so one save can mix both kinds: activate rows 1 and 2,
// then inactivate row 5, and three marks wait. Marking a row again replaces its earlier mark.
void frmServiciosEstadosModificarMasivo::MarcarSeleccionados(const QString& estado)
{
    const int filas = grdServicios->MaxRows();
    for (int f = 1; f <= filas; ++f)
        grdServicios->SetText(m_colMensajes, f, QString());
    m_pendientes = false;
    if (grdServicios->FilasSeleccionadas().isEmpty()) {
        Plataforma::MsgBox(QStringLiteral("Debe seleccionar algún servicio para poder Activar / Inactivar."), vb::vbCritical,
                           QStringLiteral("Atención"), this);
        return;
    }
    // These two words are read back by AplicarCambios, which compares them exactly; changing one
    // here means changing it there.
    const QString texto = estado == QLatin1String("AC") ? QStringLiteral("Activo") : QStringLiteral("Inactivo");
    for (int f = 1; f <= filas; ++f) {
        // A selected row that is hidden is left out, so the user does not mark a service that is
        // not on view.
        if (!grdServicios->FilaSeleccionada(f) || grdServicios->RowHidden(f))
            continue;
        grdServicios->SetText(m_colEstadoNuevo, f, texto);
        grdServicios->Celdas(m_colEstadoNuevo, f, m_colEstadoNuevo, f).SetFontBold(true);
        m_pendientes = true;
    }
}

bool frmServiciosEstadosModificarMasivo::HayCambiosMarcados() const
{
    for (int f = 1; f <= grdServicios->MaxRows(); ++f)
        if (!grdServicios->GetText(m_colEstadoNuevo, f).trimmed().isEmpty())
            return true;
    return false;
}

void frmServiciosEstadosModificarMasivo::cmdGuardar_Click()
{
    if (!HayCambiosMarcados()) {
        Plataforma::MsgBox(QStringLiteral("No hay cambios por confirmar."), vb::vbInformation, QStringLiteral("Atención"), this);
        return;
    }
    if (grdServicios->FilasSeleccionadas().isEmpty()) {
        Plataforma::MsgBox(QStringLiteral("Debe seleccionar algún servicio a modificar."), vb::vbCritical, QStringLiteral("Atención"),
                           this);
        return;
    }
    if (Plataforma::MsgBox(QStringLiteral("¿Desea confirmar la Activación/Inactivación de los servicios seleccionados?"),
                           vb::vbYesNo | vb::vbQuestion, windowTitle(), this)
        == vb::vbYes)
        AplicarCambios();
}

// Goes through the rows by their marks, not by the selection, which only has to be non-empty. A
// refused row does not stop the loop: its reason goes into its own cell and the next row is tried,
// so a run may change some services and not others.
void frmServiciosEstadosModificarMasivo::AplicarCambios()
{
    namespace I = frmServiciosEstadosModificarMasivoInterno;
    const int filas = grdServicios->MaxRows();
    grdServicios->SetColWidth(m_colMensajes, 50);
    for (int f = 1; f <= filas; ++f)
        grdServicios->SetText(m_colMensajes, f, QString());
    if (grdServicios->FilasSeleccionadas().isEmpty())
        return;
    const QString usuario = Aplicacion()->Usuario;
    for (int f = 1; f <= filas; ++f) {
        const QString marca = grdServicios->GetText(m_colEstadoNuevo, f).trimmed();
        const QString estado = marca == QLatin1String("Activo")     ? QStringLiteral("AC")
                             : marca == QLatin1String("Inactivo") ? QStringLiteral("IN")
                                                                  : QString();
        // Starting values for a row that needs no call: no mark, or a mark equal to the current
        // state. With "Activo" marked and EstadoSP "AC", both sides are "AC", so the row stays
        // yellow with "Sin Cambios."
        QColor color = I::kSinCambios;
        QString mensaje = QStringLiteral("Sin Cambios.");
        if (!estado.isEmpty() && estado != grdServicios->GetText(m_colEstadoSP, f).trimmed()) {
            // The company is the row's code, not the company box's text (every company of an office may be listed).
            const QString empresa = m_colEmpresa ? grdServicios->GetText(m_colEmpresa, f).trimmed() : I::CodigoEmpresa(Empresa);
            mensaje.clear();
            // The date sent is the FechaSP cell, not the "Fecha" one; mensaje comes back filled
            // for success and for failure.
            const bool cambiado = CambiarEstadoFila(empresa, grdServicios->GetText(m_colCodigo, f).trimmed(),
                                                    grdServicios->GetText(m_colFechaSP, f).trimmed(), estado, usuario, mensaje);
            color = cambiado ? I::kCambiado : I::kNoCambiado;
        }
        grdServicios->SetText(m_colMensajes, f, mensaje);
        grdServicios->Celdas(m_colMensajes, f, m_colMensajes, f)
            .SetBackColor(color)
            .SetCellBorder(LadoBorde::Derecho | LadoBorde::Inferior, Qt::black, EstiloBorde::Solido);
    }
    grdServicios->SetColHidden(m_colMensajes, false);
    Plataforma::MsgBox(QStringLiteral("Proceso finalizado. En la grilla se detalla el resultado por cada servicio."),
                       vb::vbInformation, windowTitle(), this);
    Exito = true;
    m_pendientes = false;
    // The marks stay beside their results, so the buttons go off to keep the same marks from being
    // sent twice; the grid can still be read and copied.
    HabilitarBotones(false);
}

// Asks the server for one row's change and returns whether it took place, with the text for the
// row in mensaje. It asks no question of its own: the ticked "Cambio Especial" box stands for the
// "yes" that the single-service window asks for on codes 1 and 2. At most two calls are made, the
// plain one and one override.
bool frmServiciosEstadosModificarMasivo::CambiarEstadoFila(const QString& empresa, const QString& codigo, const QString& fecha,
                                                          const QString& estado, const QString& usuario, QString& mensaje)
{
    namespace I = frmServiciosEstadosModificarMasivoInterno;
    ClsAplicacion& app = *Aplicacion();
    mensaje.clear();
    const bool haciaInactivo = estado == QLatin1String("IN");
    const auto llamada = [&](const QString& nuevo) {
        return Llamada(QStringLiteral("Servicios_Estado_Modificar2")).Texto(empresa).Texto(codigo).Texto(fecha).Texto(nuevo).Texto(usuario);
    };
    const RespuestaGrabacion r =
        RespuestaGrabacion::Grabar(app, llamada(haciaInactivo ? QStringLiteral("IN") : QStringLiteral("AC")), I::kPorPosicion);
    if (r.EstadoRespuesta() == RespuestaGrabacion::Estado::SinRespuesta) {
        // The driver's error was shown; the row says it too, not a blank.
        mensaje = QStringLiteral("Estado NO Modificado: ") + app.UltimoErrorDriver().trimmed();
        return false;
    }
    const bool especial = chkCambioEspecial->isChecked();
    // Code 0 accepts, 1 and 2 are refusals that an override may lift, and other codes just carry a
    // message.
    switch (r.Codigo()) {
    case 0: mensaje = QStringLiteral("Estado Modificado."); return true;
    case 1: {
        // "Cambio Especial" confirms an activation only.
        if (!especial || haciaInactivo) {
            mensaje = QStringLiteral("Estado NO Modificado: Servicio afectado por otro usuario.");
            return false;
        }
        // This procedure takes no state argument, and its answer is read with the default form
        // instead of kPorPosicion, so Aceptada() decides here rather than a code.
        const RespuestaGrabacion activada = RespuestaGrabacion::Grabar(
            app, Llamada(QStringLiteral("Servicios_Estado_Activar")).Texto(empresa).Texto(codigo).Texto(fecha).Texto(usuario));
        if (!activada.Aceptada()) {
            mensaje = QStringLiteral("Estado NO Modificado: ") + activada.Mensaje().trimmed();
            return false;
        }
        mensaje = QStringLiteral("Estado Modificado: Servicio afectado por otro usuario (especial)");
        return true;
    }
    case 2: {
        // "Cambio Especial" forces an inactivation only.
        if (!especial || !haciaInactivo) {
            mensaje = QStringLiteral("Estado NO Modificado: Servicio con boletos vendidos.");
            return false;
        }
        // The same procedure again with a trailing 1. A row marked "Inactivo" with the box ticked
        // and a first answer of 2 leads here; a 0 this time makes the row green, another code or
        // no answer pink.
        const RespuestaGrabacion forzada = RespuestaGrabacion::Grabar(app, llamada(QStringLiteral("IN")).Entero(1), I::kPorPosicion);
        if (forzada.EstadoRespuesta() != RespuestaGrabacion::Estado::SinRespuesta && forzada.Codigo() == 0) {
            mensaje = QStringLiteral("Estado Modificado: Servicio con boletos vendidos.");
            return true;
        }
        // Code 1 can still come back from the forced call and names the other user; the remaining
        // cases, no answer included, keep the sold-tickets text.
        mensaje = forzada.EstadoRespuesta() != RespuestaGrabacion::Estado::SinRespuesta && forzada.Codigo() == 1
                    ? QStringLiteral("Estado NO Modificado: Servicio afectado por otro usuario. (especial)")
                    : QStringLiteral("Estado NO Modificado: Servicio con boletos vendidos.");
        return false;
    }
    default:
        // Any other refusal names its reason.
        mensaje = QStringLiteral("Estado NO Modificado: ") + r.Mensaje().trimmed();
        return false;
    }
}

// Empties the marks and the messages and hides the message column again, so HayCambiosMarcados
// returns false afterwards. EstadoSP stays as loaded, because dropping marks changes nothing on
// the server.
void frmServiciosEstadosModificarMasivo::LimpiarMarcas()
{
    for (int f = 1; f <= grdServicios->MaxRows(); ++f) {
        grdServicios->SetText(m_colMensajes, f, QString());
        grdServicios->SetText(m_colEstadoNuevo, f, QString());
    }
    grdServicios->SetColHidden(m_colMensajes, true);
}

void frmServiciosEstadosModificarMasivo::cmdCancelar_Click()
{
    if (!m_pendientes) {
        Plataforma::MsgBox(QStringLiteral("No hay cambios a cancelar."), vb::vbInformation, QStringLiteral("Atención"), this);
        return;
    }
    if (Plataforma::MsgBox(QStringLiteral("Hay cambios sin aplicar. ¿Desea cancelar de todos modos?"), vb::vbYesNo | vb::vbCritical,
                           QStringLiteral("Atención"), this)
        == vb::vbYes) {
        LimpiarMarcas();
        m_pendientes = false;
    }
}

void frmServiciosEstadosModificarMasivo::cmdVolver_Click() { close(); }

// Marks left behind tell the board nothing changed.
void frmServiciosEstadosModificarMasivo::reject()
{
    // Read before PuedeSalir, so that it reflects the marks as they were when leaving was asked
    // for; Exito is touched only after leaving is allowed.
    const bool habia = HayCambiosSinGuardar();
    if (!PuedeSalir())
        return;
    if (habia)
        Exito = false;
    Ventana::reject();
}

ZOLM_VENTANA(frmServiciosEstadosModificarMasivo)

#include "moc_frmServiciosEstadosModificarMasivo.cpp"
