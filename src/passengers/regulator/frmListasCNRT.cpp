/*
 * Shows the passenger lists that match a set of filters and acts on the one in the current row.
 * BuscarListasCNRT sends the filters to the server, refills the grid, then formats it, colours it
 * and sets the three action buttons. The commands keep no copy of a list: they read the current
 * row by column name through Dato, with FilaActual giving 0 when there is none, so the column
 * names of the server's answer must match those used here. ArchivoPdf links cmdImprimir_Click,
 * which obtains the file, with the menu entries that open, print or move it.
 */
#include "frmListasCNRT.h"

#include <QAction>
#include <QCheckBox>
#include <QCursor>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>

#include "ArchivosListas.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "platform/CuadroCombo.h"
#include "platform/DialogoGuardar.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/vaSpread.h"
#include "ui/ComboBusqueda.h"
#include "ui/EstadoListaCNRT.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmListasCNRTInterno {

const QString kTituloBusqueda = QStringLiteral("Búsqueda de Servicios en Venta");

struct DatosAccion {
    const char* procedimiento;
    const char* titulo;
};

// accion indexes the table directly, so it must be 0, 1 or 2, and the rows must keep the order of
// the Accion values cast to int in AccionLista. The strings are literals, so the returned copy
// stays valid.
DatosAccion De(int accion)
{
    static const DatosAccion datos[] = {{"CNRT_Lista_Actualizar", "Actualizar Lista"},
                                        {"CNRT_Lista_Rectificar", "Rectificación Lista"},
                                        {"CNRT_Lista_Reenviar", "Reenviar Lista"}};
    return datos[accion];
}

bool Permitida(int accion, const QString& estado)
{
    // The same numbering as De: 0 asks for actualizar, 1 for rectificar, and any other value falls
    // to reenviar.
    const auto acciones = EstadoListaCNRT::AccionesDe(estado);
    return accion == 0 ? acciones.actualizar : accion == 1 ? acciones.rectificar : acciones.reenviar;
}

} // namespace frmListasCNRTInterno
} // namespace

frmListasCNRT::frmListasCNRT(QWidget* padre) : Ventana(padre, QStringLiteral("Listas CNRT"))
{
    auto* fraFiltros = Control<QGroupBox>("fraFiltros");
    cmbEmpresa = Control<CuadroCombo>("cmbEmpresa");
    cmbEmpresa->setMinimumContentsLength(22);
    cmdSeleccionarEmpresa = Control<QPushButton>("cmdSeleccionarEmpresa");
    cmbEmpresaTransportista = Control<CuadroCombo>("cmbEmpresaTransportista");
    cmbEmpresaTransportista->setMinimumContentsLength(22);
    cmdSeleccionarTrasportista = Control<QPushButton>("cmdSeleccionarTrasportista");
    cmbEstadosLista = Control<CuadroCombo>("cmbEstadosLista");
    cmbEstadosLista->setMinimumContentsLength(22);
    chkListasAutomaticas = Control<QCheckBox>("chkListasAutomaticas", QStringLiteral("Listas &Automaticas"));
    chkListasAutomaticas->setChecked(true);
    Te_fec_desde = Control<fpDateTime>("Te_fec_desde");
    TE_fec_hasta = Control<fpDateTime>("TE_fec_hasta");
    txtHoraDesde = Control<fpDateTime>("txtHoraDesde");
    txtHoraHasta = Control<fpDateTime>("txtHoraHasta");
    for (fpDateTime* hora : {txtHoraDesde, txtHoraHasta}) {
        hora->SetFormato(QStringLiteral("HH:mm"));
        hora->setMaximumWidth(56);
    }
    for (fpDateTime* fecha : {Te_fec_desde, TE_fec_hasta})
        fecha->setMaximumWidth(100);
    cmdIgual = Control<QPushButton>("cmdIgual", QStringLiteral("="));
    cmdIgual->setToolTip(QStringLiteral("Iguala fecha desde y fecha hasta"));
    cmdIgual->setMaximumWidth(30);
    B_Buscar = Control<QPushButton>("B_Buscar", QStringLiteral("&Buscar"));

    auto* fraLista = Control<QGroupBox>("fraLista");
    grdListasCNRT = Control<vaSpread>("grdListasCNRT");
    grdListasCNRT->SetMaxRows(0);
    grdListasCNRT->SetMaxCols(0);
    auto* panBusqueda = Control<QWidget>("panBusqueda");
    lblBusqueda = Control<QLabel>("lblBusqueda");
    cmdCopiarAlPortapapeles = Control<QPushButton>("cmdCopiarAlPortapapeles");
    cmdCopiarAlPortapapeles->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    cmdCopiarAlPortapapeles->setToolTip(QStringLiteral("Copiar Grilla al Portapapeles"));

    auto* fraAcciones = Control<QGroupBox>("fraAcciones");
    cmdActualizarLista = Control<QPushButton>("cmdActualizarLista", QStringLiteral("Actuali&zar Lista"));
    cmdRectificarLista = Control<QPushButton>("cmdRectificarLista", QStringLiteral("Rectificar &Lista"));
    cmdReenviarLista = Control<QPushButton>("cmdReenviarLista", QStringLiteral("&Reenviar Lista"));
    cmdVerEstados = Control<QPushButton>("cmdVerEstados", QStringLiteral("H&istorial Envios"));
    cmdImprimir = Control<QPushButton>("cmdImprimir", QStringLiteral("Descargar Lista PD&F"));
    cmdMostrar = Control<QPushButton>("cmdMostrar", QStringLiteral("Ver &Pasajeros"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    // No list is current yet; HabilitarAccionesLista turns on those that the chosen row's state
    // allows. The commands for history, PDF and passengers stay enabled and check the row when
    // clicked.
    for (QPushButton* b : {cmdActualizarLista, cmdRectificarLista, cmdReenviarLista})
        b->setEnabled(false);

    mnuPdf = new QMenu(this);
    mnuPdf->setObjectName(QStringLiteral("mnuPdf"));
    mnuAbrir = mnuPdf->addAction(QStringLiteral("Abrir"));
    mnuAbrir->setObjectName(QStringLiteral("mnuAbrir"));
    mnuGuardar = mnuPdf->addAction(QStringLiteral("Guardar ..."));
    mnuGuardar->setObjectName(QStringLiteral("mnuGuardar"));
    mnuPdf->addSeparator();
    mnuImprimir = mnuPdf->addAction(QStringLiteral("Imprimir"));
    mnuImprimir->setObjectName(QStringLiteral("mnuImprimir"));
    // The PDF's entries take no part in the rights.
    for (QAction* entrada : {mnuAbrir, mnuGuardar, mnuImprimir})
        entrada->setProperty("HelpContextID", 666);

    namespace F = Formulario;
    F::Poner(panBusqueda, F::Fila({"Búsqueda:", F::Control(lblBusqueda).Estira(1)}).Margenes(0));
    F::Poner(this, F::Columna({
        F::Marco(fraFiltros, F::Campos({
            {"&Empresa", cmbEmpresa, cmdSeleccionarEmpresa, "&Desde", Te_fec_desde, txtHoraDesde, cmdIgual,
             chkListasAutomaticas},
            {"&Transportista", cmbEmpresaTransportista, cmdSeleccionarTrasportista, "&Hasta", TE_fec_hasta,
             txtHoraHasta},
            {"E&stado", cmbEstadosLista, F::Elemento(), F::Elemento(), F::Elemento(), F::Elemento(), F::Elemento(),
             B_Buscar},
        })),
        F::Marco(fraLista, F::Columna({
            F::Control(grdListasCNRT).Estira(1),
            F::Fila({F::Control(panBusqueda).Estira(1), cmdCopiarAlPortapapeles}),
        })).Estira(1),
        F::Marco(fraAcciones, F::Botones({cmdActualizarLista, cmdRectificarLista, cmdReenviarLista, cmdVerEstados,
                                          cmdImprimir, cmdMostrar},
                                         {cmdVolver})),
    }));
    resize(FuncionesVarias::TwipsAPixeles(17000, this, Qt::Horizontal),
           FuncionesVarias::TwipsAPixeles(9465, this, Qt::Vertical));

    // Common settings, copied for each combo and then changed in the copy, so a change here
    // reaches all three.
    const ComboBusqueda::Opciones opciones{.ModoGrafico = false,
                                           .AlEscribir = ComboBusqueda::Validar::Opcional,
                                           .Enter = ComboBusqueda::ConEnter::BuscaTexto,
                                           .AlSalir = ComboBusqueda::Salida::VaciaSiInvalido};
    auto empresa = opciones;
    empresa.Titulo = QStringLiteral("Empresa");
    empresa.Ayuda = QStringLiteral("CTRL-S para la selección de empresas");
    ComboBusqueda::Unir(cmbEmpresa, cmdSeleccionarEmpresa, empresa);
    auto transportista = opciones;
    transportista.Titulo = QStringLiteral("Empresa Transportista");
    ComboBusqueda::Unir(cmbEmpresaTransportista, cmdSeleccionarTrasportista, transportista);
    auto estado = opciones;
    estado.CtrlS = ComboBusqueda::Atajo::Ninguno;
    ComboBusqueda::Unir(cmbEstadosLista, nullptr, estado);

    m_busqueda.Enlazar(grdListasCNRT);
    // Mouse and keyboard can both move the current row, so each of these signals sets the action
    // buttons again. HabilitarAccionesLista works only from the grid's present state, so running
    // it twice for one gesture gives the same result.
    connect(grdListasCNRT, &vaSpread::Click, this, [this] { HabilitarAccionesLista(); });
    connect(grdListasCNRT, &vaSpread::DblClick, this, [this] { HabilitarAccionesLista(); });
    connect(grdListasCNRT, &vaSpread::KeyPress, this, [this] { HabilitarAccionesLista(); });
    connect(grdListasCNRT, &vaSpread::KeyUp, this, [this] { HabilitarAccionesLista(); });

    connect(cmdIgual, &QPushButton::clicked, this, [this] { TE_fec_hasta->SetFecha(Te_fec_desde->Fecha()); });
    // Only this button passes through ValidarFiltrosListas: Form_Load and the reload after an
    // action call BuscarListasCNRT directly, without its messages.
    connect(B_Buscar, &QPushButton::clicked, this, [this] {
        if (ValidarFiltrosListas())
            BuscarListasCNRT();
    });
    connect(cmdCopiarAlPortapapeles, &QPushButton::clicked, this,
            [this] { FuncionesVarias::GrillaCopiarAlPortapapeles(grdListasCNRT, false); });
    connect(cmdActualizarLista, &QPushButton::clicked, this, &frmListasCNRT::cmdActualizarLista_Click);
    connect(cmdRectificarLista, &QPushButton::clicked, this, &frmListasCNRT::cmdRectificarLista_Click);
    connect(cmdReenviarLista, &QPushButton::clicked, this, &frmListasCNRT::cmdReenviarLista_Click);
    connect(cmdVerEstados, &QPushButton::clicked, this, &frmListasCNRT::cmdVerEstados_Click);
    connect(cmdMostrar, &QPushButton::clicked, this, &frmListasCNRT::cmdMostrar_Click);
    connect(cmdImprimir, &QPushButton::clicked, this, &frmListasCNRT::cmdImprimir_Click);
    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::close);
    // ArchivoPdf is read when the entry is chosen, not when it is connected, so after Guardar both
    // entries use the file's new place.
    connect(mnuAbrir, &QAction::triggered, this, [this] { FuncionesVarias::AbrirArchivo(false, ArchivoPdf, this); });
    connect(mnuImprimir, &QAction::triggered, this, [this] { FuncionesVarias::AbrirArchivo(true, ArchivoPdf, this); });
    connect(mnuGuardar, &QAction::triggered, this, &frmListasCNRT::mnuGuardar_Click);
    NoSonCambios({this});
}

bool frmListasCNRT::Form_Load()
{
    m_busqueda.SetGrilla(grdListasCNRT);
    m_busqueda.SetLabelBusqueda(lblBusqueda);
    m_busqueda.SetColumnaBusqueda(3);
    // The filters must hold their values before BuscarListasCNRT reads them: today from 00:00 to
    // 23:59, then the combos and the company.
    const QDate hoy = RelojSistema::Hoy();
    Te_fec_desde->SetFecha(hoy);
    TE_fec_hasta->SetFecha(hoy);
    txtHoraDesde->SetValue(QStringLiteral("00:00"));
    txtHoraHasta->SetValue(QStringLiteral("23:59"));
    CargarDisenoListas();
    {
        // The block keeps the combo's signals off while its text is checked and ends before the
        // search, so they work again from there.
        const QSignalBlocker bloqueo(cmbEmpresa);
        FuncionesVarias::ComboValidarCodigo(cmbEmpresa);
    }
    BuscarListasCNRT();
    return true;
}

void frmListasCNRT::CargarDisenoListas()
{
    ClsAplicacion& app = *NEEDED1::Aplicacion;
    // The order counts: the controls are loaded first, then Empresa is put in the combo, then it
    // is checked, so the text checked is Empresa and not one the load left there.
    app.CargarControlesMR(this, Llamada(QStringLiteral("frmListasCNRT_Design")).Texto(app.Empresa).Texto(app.Legajo),
                          true);
    const QSignalBlocker bloqueo(cmbEmpresa);
    cmbEmpresa->setEditText(Empresa);
    FuncionesVarias::ComboValidarCodigo(cmbEmpresa);
}

bool frmListasCNRT::ValidarFiltrosListas()
{
    if (cmbEmpresa->currentText().trimmed().isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral(" Debe seleccionar una empresa"));
        if (cmbEmpresa->isEnabled())
            cmbEmpresa->setFocus();
        return false;
    }
    const QDate desde = Te_fec_desde->Fecha(), hasta = TE_fec_hasta->Fecha();
    if (hasta < desde) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("La Fecha Desde debe ser menor que Fecha Hasta"));
        return false;
    }
    // Both ends count: from the 1st to the 3rd is 2 + 1 = 3 days and runs unasked, to the 4th is 4
    // and needs a Yes. A No returns false, so the grid keeps the previous search.
    const qint64 dias = desde.daysTo(hasta) + 1;
    if (dias <= 3)
        return true;
    return Plataforma::MsgBox(QStringLiteral("Seleccionó un rango de ") + QString::number(dias) + QStringLiteral(" días.") +
                                  u'\n' +
                                  QStringLiteral("Se recomienda no ingresar un rango mayor a 3 días para evitar demoras.") +
                                  u'\n' + QStringLiteral("¿Desea continuar con la operación? "),
                              vb::vbYesNo, frmListasCNRTInterno::kTituloBusqueda, this) == vb::vbYes;
}

void frmListasCNRT::BuscarListasCNRT()
{
    // Joins a date and an hour into one text: with the starting filters, the day followed by 00:00
    // or by 23:59.
    const auto momento = [](const fpDateTime* fecha, const fpDateTime* hora) {
        return fecha->Fecha().toString(QStringLiteral("yyyy-MM-dd")) + u' ' + hora->text();
    };
    // The arguments go in this order: company, from, to, the automatic lists' flag as 1 or 0,
    // carrier and state. The combos send their whole text, and an empty carrier or state is sent
    // as empty text.
    NEEDED1::Aplicacion->CargarSQL(grdListasCNRT,
                                   Llamada(QStringLiteral("CNRT_Listas_Get2"))
                                       .Texto(cmbEmpresa->currentText())
                                       .Texto(momento(Te_fec_desde, txtHoraDesde))
                                       .Texto(momento(TE_fec_hasta, txtHoraHasta))
                                       .Entero(chkListasAutomaticas->isChecked() ? 1 : 0)
                                       .Texto(cmbEmpresaTransportista->currentText())
                                       .Texto(cmbEstadosLista->currentText()),
                                   false, false);
    // The check column, the frozen columns and the colours depend on the columns and rows just
    // loaded, so both steps follow every load.
    FormatearGrillaListas();
    PintarEstadosListas();
    // The commands follow the row the search leaves current (none without rows).
    HabilitarAccionesLista();
}

void frmListasCNRT::FormatearGrillaListas()
{
    vaSpread* g = grdListasCNRT;
    g->Celdas(-1, -1, -1, -1).SetLock(true);
    QString automatica = QStringLiteral("Automatica");
    // Looked up by heading, as the answer fixes where the column stands; without such a column,
    // col is not positive and the step is skipped.
    const int col = FuncionesVarias::GrillaBuscarColumna(g, automatica);
    if (col > 0)
        ClsAplicacion::ConfigurarColumnaCheck(g, col);
    // An answer with fewer than three columns freezes only those it has.
    g->SetColsFrozen(std::min(3, g->MaxCols()));
}

void frmListasCNRT::PintarEstadosListas()
{
    for (int f = 1; f <= grdListasCNRT->MaxRows(); ++f) {
        if (grdListasCNRT->RowHidden(f))
            continue;
        const auto estado = FuncionesVarias::GrillaDatoLeer(grdListasCNRT, QStringLiteral("EstadoCodigo"), f);
        // A missing EstadoCodigo gives no value and is treated as an empty state. When ColorDe
        // gives an invalid colour, the row keeps the look it has.
        const QColor color = EstadoListaCNRT::ColorDe(estado.value_or(QString()));
        if (color.isValid())
            FuncionesVarias::GrillaColorearFila(grdListasCNRT, f, color);
    }
}

int frmListasCNRT::FilaActual() const
{
    // Row 0 stands for no current row, so callers can test the number as a condition. With 5 rows,
    // an active row of 5 is returned as it is, while 0 or 6 gives 0, and an empty grid gives 0
    // whatever its active row says.
    const int fila = grdListasCNRT->ActiveRow();
    return grdListasCNRT->MaxRows() > 0 && fila >= 1 && fila <= grdListasCNRT->MaxRows() ? fila : 0;
}

QString frmListasCNRT::Dato(const QString& columna) const
{
    // Empty text can mean no current row, no value for that column or an empty cell; callers that
    // must know whether there is a row ask FilaActual first.
    const int fila = FilaActual();
    return fila ? FuncionesVarias::GrillaDatoLeer(grdListasCNRT, columna, fila).value_or(QString()) : QString();
}

void frmListasCNRT::HabilitarAccionesLista()
{
    const QString estado = Dato(QStringLiteral("EstadoCodigo"));
    const auto acciones = EstadoListaCNRT::AccionesDe(FilaActual() ? estado : QString());
    cmdActualizarLista->setEnabled(acciones.actualizar);
    cmdRectificarLista->setEnabled(acciones.rectificar);
    cmdReenviarLista->setEnabled(acciones.reenviar);
}

void frmListasCNRT::cmdActualizarLista_Click() { AccionLista(Accion::Actualizar); }
void frmListasCNRT::cmdRectificarLista_Click() { AccionLista(Accion::Rectificar); }
void frmListasCNRT::cmdReenviarLista_Click() { AccionLista(Accion::Reenviar); }

// Common path of the three buttons: check the row, run the action's procedure for its service,
// show the answer and, on success, load the list again. The Accion value chooses both the
// procedure and the title.
void frmListasCNRT::AccionLista(Accion accion)
{
    namespace I = frmListasCNRTInterno;
    // The row's state is looked at again: the command may come from a key
    // or a row that changed since the buttons were set.
    if (!FilaActual() || !I::Permitida(int(accion), Dato(QStringLiteral("EstadoCodigo"))))
        return;
    ClsAplicacion& app = *NEEDED1::Aplicacion;
    const I::DatosAccion datos = I::De(int(accion));
    const QString titulo = QString::fromUtf8(datos.titulo);
    const RespuestaGrabacion r = RespuestaGrabacion::Grabar(
        app, Llamada(QLatin1String(datos.procedimiento)).Entero(Dato(QStringLiteral("ServicioId")).trimmed().toLongLong())
                 .Texto(app.Usuario));
    if (r.EstadoRespuesta() == RespuestaGrabacion::Estado::SinRespuesta) {
        // No answer came. The message is shown only when RetornoEjecucion is not negative; a
        // negative value leaves without one. The grid is not reloaded in either case.
        if (app.RetornoEjecucion() >= 0)
            Plataforma::MsgBox(QStringLiteral("El servidor no respondió a la operación"), vb::vbCritical, titulo, this);
        return;
    }
    // Code 0 is success and any other a refusal; both show the message of the answer, but only
    // success loads the list again.
    if (r.Codigo() == 0) {
        Plataforma::MsgBox(r.Mensaje(), vb::vbInformation, titulo, this);
        // The list read again, the same list chosen (or none), the commands following it.
        FuncionesVarias::GrillaRecargar(grdListasCNRT, {QStringLiteral("ServicioId"), QStringLiteral("ListaNro")},
                                        [this] { BuscarListasCNRT(); });
        // BuscarListasCNRT set the buttons during the reload, before GrillaRecargar chose the
        // earlier list again, so they are set once more for the row now current.
        HabilitarAccionesLista();
    } else {
        Plataforma::MsgBox(r.Mensaje(), vb::vbCritical, titulo, this);
    }
}

void frmListasCNRT::cmdMostrar_Click()
{
    // toLongLong gives 0 for blank or non-numeric text, so a row without a usable service number
    // opens nothing.
    if (!FilaActual() || Dato(QStringLiteral("ServicioId")).trimmed().toLongLong() == 0)
        return;
    Ventana* v = RegistroVentanas::Instancia("frmListasPasajerosCNRT");
    if (!v)
        return;
    // The properties are found by name and must be set before MostrarModal, since the window shows
    // them when it loads. The column names, some with spaces, must be written as the grid has
    // them. IdOperador does not come from the row: it is fixed at 0.
    v->Fijar("ServicioID", Dato(QStringLiteral("ServicioId")).trimmed().toLongLong())
        .Fijar("ListaNro", Dato(QStringLiteral("ListaNro")))
        .Fijar("NroCNRT", Dato(QStringLiteral("CNRT Nro")))
        .Fijar("ClaseModalidad", Dato(QStringLiteral("Clase Modalidad")))
        .Fijar("FechaInicio", Dato(QStringLiteral("Fecha Inicio")))
        .Fijar("FechaFin", Dato(QStringLiteral("Fecha Fin")))
        .Fijar("Categoria", Dato(QStringLiteral("Categoria")))
        .Fijar("Origen", Dato(QStringLiteral("Origen")))
        .Fijar("Destino", Dato(QStringLiteral("Destino")))
        .Fijar("Dominio", Dato(QStringLiteral("Dominio")))
        .Fijar("IdOperador", QStringLiteral("0"));
    Plataforma::MostrarModal(v);
    v->Descargar();
}

void frmListasCNRT::cmdVerEstados_Click()
{
    if (!FilaActual())
        return;
    Ventana* v = RegistroVentanas::Instancia("frmListasEstadosCNRT");
    if (!v)
        return;
    // Empresa is the combo's present text, the rest the row's. ServicioID goes as text here, while
    // cmdMostrar_Click passes a number.
    v->Fijar("Servicio", Dato(QStringLiteral("Codigo")))
        .Fijar("Empresa", cmbEmpresa->currentText())
        .Fijar("Categoria", Dato(QStringLiteral("Categoria")))
        .Fijar("Clase", Dato(QStringLiteral("Clase Modalidad")))
        .Fijar("Origen", Dato(QStringLiteral("Origen")))
        .Fijar("Destino", Dato(QStringLiteral("Destino")))
        .Fijar("FechaInicio", Dato(QStringLiteral("Fecha Inicio")))
        .Fijar("FechaFin", Dato(QStringLiteral("Fecha Fin")))
        .Fijar("ListaNro", Dato(QStringLiteral("ListaNro")))
        .Fijar("ServicioID", Dato(QStringLiteral("ServicioId")));
    Plataforma::MostrarModal(v);
    v->Descargar();
}

void frmListasCNRT::cmdImprimir_Click()
{
    if (!FilaActual())
        return;
    const ClsAplicacion& app = *NEEDED1::Aplicacion;
    // Success leaves the file's path in ArchivoPdf, where the menu entries look for it. popup
    // returns at once, so nothing is opened, moved or printed until the user picks an entry.
    if (FuncionesVarias::ObtenerListaCNRTPdf(app.Base, app.Servidor, app.FuenteODBC, app.CNRTPaxLogin,
                                             app.CNRTPaxPassword,
                                             qint32(Dato(QStringLiteral("ServicioId")).trimmed().toLongLong()),
                                             ArchivoPdf))
        mnuPdf->popup(QCursor::pos());
    else
        Plataforma::MsgBox(QStringLiteral("No hay archivo PDF generado"), vb::vbOKOnly, QString(), this);
}

void frmListasCNRT::mnuGuardar_Click()
{
    if (ArchivoPdf.isEmpty() || !QFileInfo::exists(ArchivoPdf))
        return;
    const QString destino = Plataforma::PedirArchivoGuardar(
        this, {.nombre = QStringLiteral("DialogPdf"), .titulo = QStringLiteral("Guardar Lista PDF"),
               .filtro = QStringLiteral("*.pdf"), .propuesto = QFileInfo(ArchivoPdf).fileName()});
    if (destino.isEmpty())
        return;
    // Saving onto itself must stop here: the code below removes the destination first, which would
    // delete the PDF itself.
    if (QFileInfo(destino).absoluteFilePath() == QFileInfo(ArchivoPdf).absoluteFilePath())
        return;
    QFile viejo(destino);
    // The file is moved, not copied. QFile::rename does not overwrite, so an old file is removed
    // first; if that fails, the || skips the move and viejo holds the reason. The static rename
    // leaves no error text, hence the general sentence.
    if ((viejo.exists() && !viejo.remove()) || !QFile::rename(ArchivoPdf, destino)) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No se pudo guardar la lista en ") + destino + u'\n' +
                                        (viejo.error() != QFileDevice::NoError ? viejo.errorString()
                                                                               : QStringLiteral("El archivo no pudo moverse.")));
        return;
    }
    // The menu entries follow the file to its new place, and a second Guardar starts from there.
    ArchivoPdf = destino;
}

ZOLM_VENTANA(frmListasCNRT)

#include "moc_frmListasCNRT.cpp"
