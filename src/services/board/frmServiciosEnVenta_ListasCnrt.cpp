// The regulator's passenger lists on the board: the alert frame recounted
// after every search and its blinking picture, the popup's submenu with the
// update, rectify, resend and history entries, and the export, management
// and print commands of the side bar.

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QStyle>
#include <QTimer>

#include "ComandoTablero.h"
#include "frmServiciosEnVenta.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "platform/CuadroCombo.h"
#include "platform/GrillaDatos.h"
#include "platform/Mensajes.h"
#include "ui/ConjuntoPermisos.h"
#include "ui/EstadoListaCNRT.h"
#include "ui/FuncionesVarias.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmServiciosEnVenta_ListasCnrtInterno {

// "yyyy-MM-dd hh:nn" of a grid date and time ("dd/mm/yyyy hh:nn"); empty when it is none.
QString FechaLista(const QString& texto)
{
    // Text that LeerFechaHora cannot read gives an invalid date, and the empty result then goes on
    // to the procedure and the dialog as a blank date. For example "05/03/2024 14:30" comes out as
    // "2024-03-05 14:30".
    const QDateTime valor = ServicioSeleccionado::LeerFechaHora(texto.trimmed());
    return valor.isValid() ? valor.toString(QStringLiteral("yyyy-MM-dd HH:mm")) : QString();
}

} // namespace frmServiciosEnVenta_ListasCnrtInterno
} // namespace

// Only the first character after trimming counts as the state, so " S - algo" gives "S" and a
// blank cell gives an empty string, which means no list. The case is kept: a lower-case "s"
// matches none of the counted states.
QString frmServiciosEnVenta::EstadoListaCNRT(QStringView texto) { return texto.trimmed().left(1).toString(); }

// Must run before the first ActualizarAlertasListasCNRT, which uses the labels and the timer
// without testing them. fraAlertasCNRT has to exist by then and have a parent widget, because both
// get their fixed size here.
void frmServiciosEnVenta::CrearAlertasCNRT()
{
    lblTituloAlertasCNRT = new QLabel(QStringLiteral("Listas de Pasajeros CNRT - Alertas"), fraAlertasCNRT);
    lblTituloAlertasCNRT->setObjectName(QStringLiteral("lblTituloAlertasCNRT"));
    QFont negrita = lblTituloAlertasCNRT->font();
    negrita.setBold(true);
    lblTituloAlertasCNRT->setFont(negrita);
    imgAlertaCNRT = new QLabel(fraAlertasCNRT);
    imgAlertaCNRT->setObjectName(QStringLiteral("imgAlertaCNRT"));
    imgAlertaCNRT->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    imgAlertaCNRT->setFixedSize(34, 34);
    lblRectificada = new QLabel(fraAlertasCNRT);
    lblRectificada->setObjectName(QStringLiteral("lblRectificada"));
    lblRechazada = new QLabel(fraAlertasCNRT);
    lblRechazada->setObjectName(QStringLiteral("lblRechazada"));
    lblActualizacion = new QLabel(fraAlertasCNRT);
    lblActualizacion->setObjectName(QStringLiteral("lblActualizacion"));
    // The minimum width is measured on the longest of the three texts with a four-digit count, so
    // the size taken below already has room for counts up to 9999.
    for (QLabel* l : {lblRectificada, lblRechazada, lblActualizacion}) {
        QPalette paleta = l->palette();
        paleta.setColor(QPalette::WindowText, Qt::red);
        l->setPalette(paleta);
        // As large as its longest count from the start: the frame keeps one size.
        l->setMinimumSize(l->fontMetrics().horizontalAdvance(QStringLiteral("H - Actualización Rechazada (0000)")),
                          l->fontMetrics().height());
    }
    auto* capa = new QGridLayout(fraAlertasCNRT);
    capa->setContentsMargins(4, 2, 4, 2);
    capa->setVerticalSpacing(0);
    capa->addWidget(lblTituloAlertasCNRT, 0, 0, 1, 2);
    capa->addWidget(imgAlertaCNRT, 1, 0, 3, 1, Qt::AlignCenter);
    capa->addWidget(lblRectificada, 1, 1);
    capa->addWidget(lblRechazada, 2, 1);
    capa->addWidget(lblActualizacion, 3, 1);
    fraAlertasCNRT->hide();
    // Its place in the filter row is as large as the frame, shown or not.
    const QSize medida = fraAlertasCNRT->sizeHint();
    // Frame and parent are pinned to the same size, so showing or hiding the frame after a search
    // does not move the other filters.
    fraAlertasCNRT->setFixedSize(medida);
    fraAlertasCNRT->parentWidget()->setFixedSize(medida);

    // The timer is only prepared here and stays stopped. ActualizarAlertasListasCNRT starts it
    // when there is something to alert about and stops it again when there is not.
    tmrAlertaListas = new QTimer(this);
    tmrAlertaListas->setObjectName(QStringLiteral("tmrAlertaListas"));
    tmrAlertaListas->setInterval(1000);
    connect(tmrAlertaListas, &QTimer::timeout, this, &frmServiciosEnVenta::tmrAlertaListas_Timer);
}

// ---- the alert frame

bool frmServiciosEnVenta::ActualizarAlertasListasCNRT()
{
    // The counts are rebuilt from zero on each call. Rows with the states "S", "S", "H" and an
    // empty one give s = 2, r = 0, h = 1 and a result of true.
    int s = 0, r = 0, h = 0;
    bool hayLista = false;
    // A grid without this column gives a negative index: the loop is skipped, the frame is hidden
    // and the result is false.
    const int columna = dxDBGrid1->ColumnaDeCampo(QStringLiteral("CNRTListaEstado"));
    for (int f = 0; columna >= 0 && f < dxDBGrid1->CantidadFilas(); ++f) {
        const QString estado = EstadoListaCNRT(dxDBGrid1->ValorEnColumna(f, columna));
        if (estado.isEmpty())
            continue;
        // Set for a state of any letter, also one that is not counted below. The result therefore
        // says that some row has a list, not that some row needs an alert.
        hayLista = true;
        if (estado == u"S")
            ++s;
        else if (estado == u"R")
            ++r;
        else if (estado == u"H")
            ++h;
    }
    // One count above zero is enough to show the frame, and all three labels are rewritten
    // together, so a state without rows reads "(0)" instead of keeping an older number.
    if (s > 0 || r > 0 || h > 0) {
        lblRectificada->setText(QStringLiteral("S - Rectificada con Errores (") + QString::number(s) + u')');
        lblRechazada->setText(QStringLiteral("R - Rechazadas (") + QString::number(r) + u')');
        lblActualizacion->setText(QStringLiteral("H - Actualización Rechazada (") + QString::number(h) + u')');
        tmrAlertaListas->start();
        fraAlertasCNRT->show();
    } else {
        tmrAlertaListas->stop();
        fraAlertasCNRT->hide();
    }
    return hayLista;
}

// isHidden looks at the picture's own flag. isVisible would also be false while a parent is
// hidden, and the toggle would then stop alternating.
void frmServiciosEnVenta::tmrAlertaListas_Timer() { imgAlertaCNRT->setVisible(imgAlertaCNRT->isHidden()); }

// ---- the submenu

void frmServiciosEnVenta::PrepararMenuListasCNRT()
{
    // Without a focused row each field reads as empty text, which leads to the disabled submenu
    // below.
    const auto valor = [this](const char* campo) {
        return dxDBGrid1->ValorEnfocado(QLatin1String(campo)).value_or(QString());
    };
    const QString automatica = valor("CNRTListaPaxAutom").trimmed();
    const QString estadoServicio = valor("Est.");
    static const QStringList kSinLista = {QStringLiteral("IN"), QStringLiteral("VL"), QStringLiteral("FL"),
                                          QStringLiteral("SE")};
    // Disabling the submenu's own action is enough to close off its entries, so their states are
    // left as they were. The comparisons are exact, and estadoServicio is not trimmed.
    if (automatica.isEmpty() || automatica == u"False" || kSinLista.contains(estadoServicio)) {
        mnuListasPasajerosCNRT->menuAction()->setEnabled(false);
        return;
    }
    mnuListasPasajerosCNRT->menuAction()->setEnabled(HayListasCNRT);
    // The leading :: picks the global name from the header, while the argument calls the member
    // function of the same name. The single state letter decides which of the three entries are
    // enabled.
    const auto acciones = ::EstadoListaCNRT::AccionesDe(EstadoListaCNRT(valor("CNRTListaEstado")));
    mnuActualizarLista->setEnabled(acciones.actualizar);
    mnuRectificarLista->setEnabled(acciones.rectificar);
    mnuReenviarLista->setEnabled(acciones.reenviar);
}

namespace {
namespace frmServiciosEnVenta_ListasCnrtInterno {

// Update, rectify and resend: the server's answer under the entry's title,
// and a new search only when it did it.
void AccionLista(frmServiciosEnVenta* tablero, const QString& procedimiento, const QString& titulo)
{
    ClsAplicacion& app = *tablero->Aplicacion();
    // toLongLong gives 0 for text that is not a number, so an empty id goes out as 0 and the
    // answer to that call is handled like any other.
    const QString id = tablero->dxDBGrid1->ValorEnfocado(QStringLiteral("ID")).value_or(QString()).trimmed();
    const RespuestaGrabacion r =
        RespuestaGrabacion::Grabar(app, Llamada(procedimiento).Entero(id.toLongLong()).Texto(app.Usuario.toUpper()));
    // Tested before the code is looked at, since without an answer row there is no code to judge.
    // A negative RetornoEjecucion means the error is already on screen, and a second message is
    // left out.
    if (r.EstadoRespuesta() == RespuestaGrabacion::Estado::SinRespuesta) {
        // The driver showed its error; no answer row is no success.
        if (app.RetornoEjecucion() >= 0)
            Plataforma::MsgBox(QStringLiteral("El servidor no respondió a la operación"), vb::vbCritical, titulo,
                               tablero);
        return;
    }
    // Code 0 is success. The message comes before the search, so the user reads the answer first
    // and then sees the refreshed rows. With any other code the grid is left as it is.
    if (r.Codigo() == 0) {
        Plataforma::MsgBox(r.Mensaje(), vb::vbInformation, titulo, tablero);
        tablero->EjecutarBusqueda();
    } else {
        Plataforma::MsgBox(r.Mensaje(), vb::vbCritical, titulo, tablero);
    }
}

} // namespace frmServiciosEnVenta_ListasCnrtInterno
} // namespace

// The three entries share AccionLista and differ only in the procedure and in the title of the
// messages.
void frmServiciosEnVenta::mnuActualizarLista_Click()
{
    frmServiciosEnVenta_ListasCnrtInterno::AccionLista(this, QStringLiteral("CNRT_Lista_Actualizar"),
                                                       QStringLiteral("Actualizar Lista"));
}

void frmServiciosEnVenta::mnuRectificarLista_Click()
{
    frmServiciosEnVenta_ListasCnrtInterno::AccionLista(this, QStringLiteral("CNRT_Lista_Rectificar"),
                                                       QStringLiteral("Rectificación Lista"));
}

void frmServiciosEnVenta::mnuReenviarLista_Click()
{
    frmServiciosEnVenta_ListasCnrtInterno::AccionLista(this, QStringLiteral("CNRT_Lista_Reenviar"),
                                                       QStringLiteral("Reenviar Lista"));
}

void frmServiciosEnVenta::mnuHistorialEnvios_Click()
{
    const auto valor = [this](const char* campo) {
        return dxDBGrid1->ValorEnfocado(QLatin1String(campo)).value_or(QString());
    };
    // The row's values are read into locals before the query, so the dialog gets the row that was
    // focused at the click.
    const QString codigo = valor("Codigo"), empresa = valor("HD_Empresa"), categoria = valor("CL."),
                  clase = valor("TL."), id = valor("ID");
    const QString inicio = frmServiciosEnVenta_ListasCnrtInterno::FechaLista(valor("HD_Fecha"));
    const QString fin = frmServiciosEnVenta_ListasCnrtInterno::FechaLista(valor("FechaLlegada"));

    QString listaNro, origen, destino;
    ClsAplicacion& app = *Aplicacion();
    // The procedure is asked by company and by departure and arrival time, not by service, so its
    // answer can hold lists of other services and has to be searched for this id.
    if (app.ConsultarSQL(
            Llamada(QStringLiteral("CNRT_Listas_Get2")).Texto(empresa).Texto(inicio).Texto(fin).Texto(QString()))) {
        app.MoveFirst();
        for (int i = 0; i < app.cantidad(); ++i, app.MoveNext()) {
            // The first row with the same id wins. When none matches, or the query fails, the list
            // number, origin and destination stay empty and the dialog opens all the same.
            if (app.Campo(QStringLiteral("HD_ServicioId")).trimmed() == id.trimmed()) {
                listaNro = app.Campo(QStringLiteral("ListaNro")).trimmed();
                origen = app.Campo(QStringLiteral("Origen")).trimmed();
                destino = app.Campo(QStringLiteral("Destino")).trimmed();
                break;
            }
        }
    }
    // The lambda holds the locals by reference, so it must have run before this method returns.
    ComandoTablero::AbrirDialogo(
        this, "frmListasEstadosCNRT",
        [&](Ventana& v) {
            v.Fijar("Servicio", codigo)
                .Fijar("Empresa", empresa)
                .Fijar("Categoria", categoria)
                .Fijar("Clase", clase)
                .Fijar("Origen", origen)
                .Fijar("Destino", destino)
                .Fijar("FechaInicio", inicio)
                .Fijar("FechaFin", fin)
                .Fijar("ListaNro", listaNro)
                .Fijar("ServicioID", id);
        },
        {}, false);
}

// ---- the side-bar commands

void frmServiciosEnVenta::ExportarListasPasajerosCNRT()
{
    if (!ValidarFilaSeleccionada(true))
        return;
    // The saved search's key is what ties the dialog to the rows on the board. It is passed as a
    // number in Conexion, and a blank key ends the command before any dialog opens.
    const QString clave = GrabarBusqueda();
    if (clave.trimmed().isEmpty())
        return;
    ComandoTablero::AbrirDialogo(
        this, "frmListadoPasajerosCNRT",
        [&](Ventana& v) { v.Fijar("Empresa", cmbEmpresa->currentText()).Fijar("Conexion", clave.trimmed().toInt()); },
        {}, false);
}

void frmServiciosEnVenta::GestionarListasCNRT()
{
    // Works on the company filter alone, so unlike the export and the print it asks for no
    // selected row.
    ComandoTablero::AbrirDialogo(
        this, "frmListasCNRT", [this](Ventana& v) { v.Fijar("Empresa", cmbEmpresa->currentText()); }, {}, false);
}

void frmServiciosEnVenta::ImprimirListaCNRT()
{
    if (!ValidarFilaSeleccionada(true))
        return;
    const ServicioSeleccionado servicio = LeerServicioSeleccionado();
    const ClsAplicacion& app = *Aplicacion();
    QString archivo;
    // archivo is filled by the call and is used only when it returns true. A false result is
    // reported as a service without a list.
    if (FuncionesVarias::ObtenerListaCNRTPdf(app.Base, app.Servidor, app.FuenteODBC, app.CNRTPaxLogin,
                                             app.CNRTPaxPassword, qint32(servicio.Id.trimmed().toLongLong()), archivo))
        FuncionesVarias::AbrirArchivo(true, archivo, this);
    else
        Plataforma::MsgBox(QStringLiteral("El Servicio seleccionado no tiene lista CNRT para imprimir"), vb::vbOKOnly,
                           QString(), this);
}
