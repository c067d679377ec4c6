/*
 * Records what happened with the contract services of one day: the user searches, types into the
 * green cells of the grid and saves. Consultar loads the rows, BuscarColumnas finds the headers
 * again and FormatearGrilla decides which cells can be edited, in that order. CambioCelda keeps
 * the two time columns well formed, using m_horas as the memory of the last accepted times and
 * m_cargando to ignore changes made by the program. Grabar sends the open rows in one batch and
 * searches again. The reports query the database with the filters, which is why the full one saves
 * first.
 */
#include "frmViajesEspecialesContratoServiciosEventos.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTime>

#include "FiltrosContratos.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "platform/ArchivosPrograma.h"
#include "platform/ControlReporte.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/fpDoubleSingle.h"
#include "platform/vaSpread.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/FuncionesVarias_Reportes.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmViajesEspecialesContratoServiciosEventosInterno {

// How a column is treated: plain text, a check box, a time, or hidden. Here the kind hides a
// column, not its width.
enum class Celda { Texto, Casilla, Hora, Oculta };
struct Diseno {
    const char* encabezado;
    double ancho;
    Celda celda;
    AlineacionH alineacion;
};
// The order is the grid's order, and it matters: a closed row is coloured from "Eliminado" to "Ref
// Tráfico", so a column placed between them is coloured too. The hidden ones at the end carry the
// identifiers that Grabar sends and the state that FilaCerrada reads.
const Diseno kDiseno[] = {
    {"Eliminado", 8, Celda::Casilla, AlineacionH::Centro},
    {"Cliente", 8, Celda::Texto, AlineacionH::Izquierda},
    {"Contrato", 9, Celda::Texto, AlineacionH::Izquierda},
    {"Empresa", 8, Celda::Texto, AlineacionH::Centro},
    {"Servicio", 8, Celda::Texto, AlineacionH::Centro},
    {"Nro Orden", 9, Celda::Texto, AlineacionH::Centro},
    {"Tipo Serv", 12, Celda::Texto, AlineacionH::Izquierda},
    {"Origen Ida", 22, Celda::Texto, AlineacionH::Izquierda},
    {"Destino Ida", 22, Celda::Texto, AlineacionH::Izquierda},
    {"Ida Sale", 12, Celda::Texto, AlineacionH::Centro},
    {"Ida Llega", 12, Celda::Texto, AlineacionH::Centro},
    {"Ida Hora Sale", 12, Celda::Hora, AlineacionH::Centro},
    {"Origen Vta", 22, Celda::Texto, AlineacionH::Izquierda},
    {"Destino Vta", 22, Celda::Texto, AlineacionH::Izquierda},
    {"Vta Sale", 12, Celda::Texto, AlineacionH::Centro},
    {"Vta Llega", 12, Celda::Texto, AlineacionH::Centro},
    {"Vta Hora Llega", 12, Celda::Hora, AlineacionH::Centro},
    {"Conductor 1", 12, Celda::Texto, AlineacionH::Centro},
    {"Conductor 2", 12, Celda::Texto, AlineacionH::Izquierda},
    {"Emp Int", 9, Celda::Texto, AlineacionH::Izquierda},
    {"Interno", 9, Celda::Texto, AlineacionH::Izquierda},
    {"Nro Coche", 9, Celda::Texto, AlineacionH::Izquierda},
    {"Obs.", 22, Celda::Texto, AlineacionH::Izquierda},
    {"Ref Tráfico", 22, Celda::Texto, AlineacionH::Izquierda},
    {"ContratoId", 0, Celda::Oculta, AlineacionH::Izquierda},
    {"ContratoServicioId", 0, Celda::Oculta, AlineacionH::Izquierda},
    {"ServicioId", 0, Celda::Oculta, AlineacionH::Izquierda},
    {"ContratoServicioEventoId", 0, Celda::Oculta, AlineacionH::Izquierda},
    {"Estado", 0, Celda::Oculta, AlineacionH::Izquierda},
};
// Cells the user can edit.
const QColor kVerde(209, 253, 208);
// Rows that are closed to editing.
const QColor kCerrada(255, 217, 215);
const QString kSinEmpresa = QStringLiteral("Debe Seleccionar una empresa");
const QString kSinFecha = QStringLiteral("Debe Ingresar la Fecha a Consultar");

// Packs a cell into one number, column in the upper 32 bits and row in the lower: column 12, row 3
// gives 51539607555. Two cells therefore never share a key.
qint64 Clave(int col, int fila) { return (qint64(col) << 32) | quint32(fila); }

// A time as the cells keep it, "hh:nn"; empty when the text is none.
QString Hora(const QString& texto)
{
    const QString t = texto.trimmed();
    // The first pattern that fits wins, and the result has one form: "7:05" and "0705" both give
    // "07:05", while "25:00" fits none and gives an empty text.
    for (const char* formato : {"HH:mm", "H:mm", "HHmm"}) {
        const QTime h = QTime::fromString(t, QString::fromLatin1(formato));
        if (h.isValid())
            return h.toString(QStringLiteral("HH:mm"));
    }
    return QString();
}

} // namespace frmViajesEspecialesContratoServiciosEventosInterno
} // namespace

const QStringList& frmViajesEspecialesContratoServiciosEventos::Encabezados()
{
    static const QStringList lista = FiltrosContratos::Encabezados(frmViajesEspecialesContratoServiciosEventosInterno::kDiseno);
    return lista;
}

// FormatearGrilla unlocks just these columns, and Grabar sends each of them. A header added here
// must also be added to the call in Grabar, or what is typed there won't be saved.
const QStringList& frmViajesEspecialesContratoServiciosEventos::Editables()
{
    static const QStringList lista = {QStringLiteral("Eliminado"),     QStringLiteral("Nro Orden"),
                                      QStringLiteral("Ida Hora Sale"), QStringLiteral("Vta Hora Llega"),
                                      QStringLiteral("Nro Coche"),     QStringLiteral("Obs."),
                                      QStringLiteral("Ref Tráfico")};
    return lista;
}

// Creates the controls and menus and connects them. The grid gets its headers here, so Form_Load
// can look up the columns before any search has been made.
frmViajesEspecialesContratoServiciosEventos::frmViajesEspecialesContratoServiciosEventos(QWidget* padre)
    : Ventana(padre, QStringLiteral("Viajes Especiales - Registro de Eventos"), QStringLiteral("Servicios en Venta"))
{
    cmbEmpresa = Control<CuadroCombo>("cmbEmpresa");
    cmdSeleccionarEmpresa = Control<QPushButton>("cmdSeleccionarEmpresa");
    cmbCliente = Control<CuadroCombo>("cmbCliente");
    cmdSeleccionarCliente = Control<QPushButton>("cmdSeleccionarCliente");
    cmbContratoTipo = Control<CuadroCombo>("cmbContratoTipo");
    cmdSeleccionarContratoTipo = Control<QPushButton>("cmdSeleccionarContratoTipo");
    for (CuadroCombo* c : {cmbEmpresa, cmbCliente, cmbContratoTipo})
        c->setMinimumContentsLength(22);
    fpContratoNro = Control<fpDoubleSingle>("fpContratoNro");
    fpFecha = Control<fpDateTime>("fpFecha");
    cmdBuscar = Control<QPushButton>("cmdBuscar", QStringLiteral("&Buscar"));
    fraColumnas = Control<QGroupBox>("fraColumnas", QStringLiteral("Ocultar / Mostrar Columnas"));
    chkOcultarCliente = Control<QCheckBox>("chkOcultarCliente", QStringLiteral("Cliente"));
    chkOcultarEmpServicio = Control<QCheckBox>("chkOcultarEmpServicio", QStringLiteral("Emp Servicio"));
    chkOcultarDestino = Control<QCheckBox>("chkOcultarDestino", QStringLiteral("Datos Destino"));
    chkOcultarIdaLlegada = Control<QCheckBox>("chkOcultarIdaLlegada", QStringLiteral("Ida llegada"));
    chkOcultarConductor2 = Control<QCheckBox>("chkOcultarConductor2", QStringLiteral("Conductor 2"));
    chkOcultarEmpInterno = Control<QCheckBox>("chkOcultarEmpInterno", QStringLiteral("Emp Interno"));
    cmdMostrarTodas = Control<QPushButton>("cmdMostrarTodas", QStringLiteral("Mostrar Todo"));
    grServicios = Control<vaSpread>("grServicios");
    FiltrosContratos::PonerEncabezados(grServicios, Encabezados());
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Guardar"));
    cmdImprimir = Control<QPushButton>("cmdImprimir", QStringLiteral("&Imprimir"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    mnuInforme = new QMenu(QStringLiteral("Informe"), this);
    mnuInforme->setObjectName(QStringLiteral("mnuInforme"));
    mnuFormatoReducido = mnuInforme->addAction(QStringLiteral("Formato Reducido (Control)"));
    mnuFormatoReducido->setObjectName(QStringLiteral("mnuFormatoReducido"));
    mnuFormatoCompleto = mnuInforme->addAction(QStringLiteral("Formato Completo"));
    mnuFormatoCompleto->setObjectName(QStringLiteral("mnuFormatoCompleto"));
    mnuColumnas = new QMenu(QStringLiteral("Columnas"), this);
    mnuColumnas->setObjectName(QStringLiteral("mnuColumnas"));
    mnuOcultarCol = mnuColumnas->addAction(QStringLiteral("Ocultar Columna"));
    mnuOcultarCol->setObjectName(QStringLiteral("mnuOcultarCol"));
    // The menus take no part in the rights.
    for (QAction* a : {mnuFormatoReducido, mnuFormatoCompleto, mnuOcultarCol})
        a->setProperty("HelpContextID", 666);

    namespace F = Formulario;
    auto* filtros = new QGroupBox(this);
    F::Poner(filtros, F::Campos({
        {"Empresa: ", cmbEmpresa, cmdSeleccionarEmpresa, "Fecha de Servicio : ", fpFecha},
        {"Cliente: ", cmbCliente, cmdSeleccionarCliente, "Contrato Nro:", fpContratoNro},
        {"Tipo de Contrato: ", cmbContratoTipo, cmdSeleccionarContratoTipo, F::Estirar(), cmdBuscar},
    }));
    F::Poner(fraColumnas, F::Campos({
        {chkOcultarCliente, chkOcultarEmpServicio},
        {chkOcultarDestino, chkOcultarIdaLlegada},
        {chkOcultarConductor2, chkOcultarEmpInterno},
        {F::Estirar(), cmdMostrarTodas},
    }));
    auto* nota = new QLabel(QStringLiteral("* Click sobre el titulo de la columna para ocultar"), this);
    F::Poner(this, F::Columna({F::Fila({F::Control(filtros).Estira(1), fraColumnas}), F::Control(grServicios).Estira(1),
                               F::Fila({nota, F::Estirar(), cmdAceptar, cmdImprimir, cmdVolver})}));
    resize(1300, 660);

    FiltrosContratos::UnirCombos(cmbEmpresa, cmdSeleccionarEmpresa, cmbCliente, cmdSeleccionarCliente, cmbContratoTipo,
                                 cmdSeleccionarContratoTipo);
    connect(cmdBuscar, &QPushButton::clicked, this, &frmViajesEspecialesContratoServiciosEventos::Consultar);
    // The test for an empty grid lives in the button, not in Grabar, which would send a batch
    // without any service rows.
    connect(cmdAceptar, &QPushButton::clicked, this, [this] {
        if (grServicios->MaxRows() < 1) {
            FuncionesVarias::MostrarMensaje(QStringLiteral("No hay Servicios."));
            return;
        }
        Grabar(false);
    });
    connect(cmdImprimir, &QPushButton::clicked, this, [this] {
        if (grServicios->MaxRows() < 1) {
            FuncionesVarias::MostrarMensaje(QStringLiteral("No existen registros para imprimir."));
            return;
        }
        // Opens the menu at the button's lower left corner; each of its entries starts one of the
        // two reports.
        mnuInforme->popup(cmdImprimir->mapToGlobal(QPoint(0, cmdImprimir->height())));
    });
    connect(mnuFormatoReducido, &QAction::triggered, this, [this] { ImprimirInforme(true); });
    connect(mnuFormatoCompleto, &QAction::triggered, this, &frmViajesEspecialesContratoServiciosEventos::ImprimirCompleto);
    connect(mnuOcultarCol, &QAction::triggered, this, &frmViajesEspecialesContratoServiciosEventos::OcultarColumnaRecordada);
    // Uses clicked, which a call to click() also emits and setChecked() doesn't; MostrarTodas
    // relies on this. A checked box means its columns are hidden.
    for (QCheckBox* interruptor : Interruptores())
        connect(interruptor, &QCheckBox::clicked, this, [this, interruptor] {
            for (const QString& encabezado : ColumnasDe(interruptor))
                MostrarColumna(interruptor->isChecked(), Columna(encabezado));
        });
    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::close);
    // The events typed into the services; the rest chooses and shows them.
    NoSonCambios({this});
    VigilarCambios({grServicios});
    connect(cmdMostrarTodas, &QPushButton::clicked, this, &frmViajesEspecialesContratoServiciosEventos::MostrarTodas);
    // Just the position of the press is passed on; PresionGrilla works out the cell from it.
    connect(grServicios, &vaSpread::MouseDown, this,
            [this](int, int, int x, int y) { PresionGrilla(QPoint(x, y)); });
    connect(grServicios, &vaSpread::Change, this, &frmViajesEspecialesContratoServiciosEventos::CambioCelda);
}

QList<QCheckBox*> frmViajesEspecialesContratoServiciosEventos::Interruptores() const
{
    // In the order "Mostrar Todo" walks them.
    return {chkOcultarCliente,    chkOcultarEmpServicio, chkOcultarDestino,
            chkOcultarIdaLlegada, chkOcultarConductor2,  chkOcultarEmpInterno};
}

QStringList frmViajesEspecialesContratoServiciosEventos::ColumnasDe(const QCheckBox* interruptor) const
{
    if (interruptor == chkOcultarCliente)
        return {QStringLiteral("Cliente"), QStringLiteral("Contrato")};
    if (interruptor == chkOcultarEmpServicio)
        return {QStringLiteral("Empresa")};
    if (interruptor == chkOcultarIdaLlegada)
        return {QStringLiteral("Ida Llega")};
    // Covers the stops and times of the return leg; "Destino Ida" isn't among them.
    if (interruptor == chkOcultarDestino)
        return {QStringLiteral("Origen Vta"), QStringLiteral("Destino Vta"), QStringLiteral("Vta Sale"),
                QStringLiteral("Vta Llega")};
    if (interruptor == chkOcultarConductor2)
        return {QStringLiteral("Conductor 2")};
    if (interruptor == chkOcultarEmpInterno)
        return {QStringLiteral("Emp Int")};
    return {};
}

// Fills the filters, leaves the company of the caller and today's date in them, and shows an
// empty, formatted grid. No search is run until the user asks for it.
bool frmViajesEspecialesContratoServiciosEventos::Form_Load()
{
    setWindowTitle(windowTitle() + QStringLiteral(" - Empresa: ") + EmpresaNombre);
    ClsAplicacion& app = *Aplicacion();
    {
        // The three combos stay silent while they are filled and reset. The braces end the
        // blocking, so the company text set further down does send its signals.
        const QSignalBlocker e(cmbEmpresa), c(cmbCliente), t(cmbContratoTipo);
        app.CargarControlesMR(this,
                              Llamada(QStringLiteral("frmViajesEspecialesContratoServiciosEventos_Design"))
                                  .Texto(app.Empresa)
                                  .Texto(app.Legajo),
                              true);
        // Clears whatever entry the filling selected, so client and contract type begin without a
        // choice.
        for (CuadroCombo* combo : {cmbEmpresa, cmbCliente, cmbContratoTipo})
            combo->setCurrentIndex(-1);
    }
    FiltrosContratos::ConfigurarNumero(fpContratoNro);
    FuncionesVarias::ConfigurarFecha(fpFecha);
    cmbEmpresa->setEditText(EmpresaCodigo);
    FuncionesVarias::ComboValidarCodigoOpcional(false, cmbEmpresa);
    fpFecha->SetFecha(RelojSistema::Hoy());
    // Must come before FormatearGrilla, which sees no columns at all while the map is empty.
    BuscarColumnas();
    FormatearGrilla();
    grServicios->SetMaxRows(0);
    return true;
}

// Rebuilds the map from header to column number. The key is copied before the search, so it stays
// equal to the designed header even if the search changes its argument.
void frmViajesEspecialesContratoServiciosEventos::BuscarColumnas()
{
    m_columnas.clear();
    for (QString encabezado : Encabezados()) {
        const QString clave = encabezado;
        m_columnas.insert(clave, FuncionesVarias::GrillaBuscarColumna(grServicios, encabezado));
    }
}

// Company and date are required, for the search and the reports alike. Client, contract type and
// contract number may be left blank and go out as they are.
bool frmViajesEspecialesContratoServiciosEventos::FiltrosCompletos()
{
    if (cmbEmpresa->currentText().trimmed().isEmpty()) {
        FuncionesVarias::MostrarMensaje(frmViajesEspecialesContratoServiciosEventosInterno::kSinEmpresa);
        cmbEmpresa->setFocus();
        return false;
    }
    if (!fpFecha->Fecha().isValid()) {
        FuncionesVarias::MostrarMensaje(frmViajesEspecialesContratoServiciosEventosInterno::kSinFecha);
        return false;
    }
    return true;
}

// Replaces the rows with those of the filters, once the user's pending edits may be dropped. It
// also runs after each save, to show the rows as the database now has them.
void frmViajesEspecialesContratoServiciosEventos::Consultar()
{
    // Another search replaces the events edited.
    if (!PuedeDescartarCambios())
        return;
    // The old rows go before the filters are checked, so a search with a missing company or date
    // leaves the grid empty instead of showing rows that don't match the filters.
    grServicios->SetMaxRows(0);
    CambiosGuardados();
    // The remembered times are keyed by row number, and after a new load the same number can be
    // another service.
    m_horas.clear();
    if (!FiltrosCompletos())
        return;
    const QDate dia = fpFecha->Fecha();
    // One day is asked for as a range, from 00:00 to 23:59 of the chosen date. ImprimirInforme
    // passes the same six values in the same order, so a filter added here has to be added there.
    const Llamada busqueda = Llamada(QStringLiteral("Viajes_Especiales_Contratos_Servicios_Eventos_Grilla"))
                                 .Texto(FuncionesVarias::ComboObtenerCodigo(cmbEmpresa))
                                 .Texto(FuncionesVarias::ComboObtenerCodigo(cmbCliente))
                                 .Texto(FuncionesVarias::ComboObtenerCodigo(cmbContratoTipo))
                                 .Texto(FiltrosContratos::DiaPrimero(dia, QStringLiteral("00:00")))
                                 .Texto(FiltrosContratos::DiaPrimero(dia, QStringLiteral("23:59")))
                                 .Texto(FiltrosContratos::TextoNumero(fpContratoNro));
    // While this is true CambioCelda ignores changes, so the load can't be taken for typing.
    m_cargando = true;
    Aplicacion()->CargarSQL(grServicios, busqueda, false, true);
    m_cargando = false;
    if (grServicios->MaxRows() < 1) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No existen datos para la fecha especificada."));
        return;
    }
    // The columns are looked up again after the load and before formatting, so the formats go to
    // the places the headers hold now.
    BuscarColumnas();
    FormatearGrilla();
}

// FormatearGrilla locks rows by this test and Grabar skips them by it, so what can't be edited
// isn't sent either. A blank state counts as closed.
bool frmViajesEspecialesContratoServiciosEventos::FilaCerrada(int fila) const
{
    // Only an open row ("0") is recorded; any other state is closed.
    return grServicios->GetText(Columna(QStringLiteral("Estado")), fila).trimmed() != QLatin1String("0");
}

// Works in layers, each overriding the one before: column formats, a lock on everything, the
// editable columns opened and coloured green, and last the closed rows coloured and locked again.
// Changing the order would leave closed rows open to typing.
void frmViajesEspecialesContratoServiciosEventos::FormatearGrilla()
{
    namespace I = frmViajesEspecialesContratoServiciosEventosInterno;
    vaSpread* g = grServicios;
    const int filas = g->MaxRows();
    // Raised here and lowered on the last line. A return in between would leave it up, and
    // CambioCelda would then ignore what the user types.
    m_cargando = true;
    g->SetReDraw(false);
    g->SetOperationMode(ModoOperacion::Normal);
    for (const auto& d : I::kDiseno) {
        const int col = Columna(QString::fromUtf8(d.encabezado));
        if (col < 1)
            continue;
        if (d.celda == I::Celda::Oculta) {
            g->SetColHidden(col, true);
            continue;
        }
        // The design gives the least width; a longer text widens the column to one more than its
        // own width. For 22, a text of 30 gives 31 and one of 10 keeps 22.
        g->SetColWidth(col, qMax(d.ancho, g->MaxTextColWidth(col) + 1));
        if (filas < 1)
            continue;
        RangoSpread celdas = g->Celdas(col, 1, col, filas);
        switch (d.celda) {
        case I::Celda::Casilla:
            celdas.SetCellType(TipoCelda::Casilla).SetTypeCheckCenter(true).SetTypeCheckText(QString());
            break;
        case I::Celda::Hora:
            // Five characters are enough for "07:05" and for the short forms that Hora accepts.
            celdas.SetCellType(TipoCelda::Hora).SetTypeMaxEditLen(5);
            break;
        default:
            celdas.SetCellType(TipoCelda::Edicion);
            break;
        }
        celdas.SetTypeHAlign(d.alineacion);
    }
    if (filas > 0) {
        // Locks the identifiers and plan data along with the rest; the loop below then opens the
        // editable columns one by one.
        g->Celdas(1, 1, g->MaxCols(), filas).SetLock(true);
        for (const QString& encabezado : Editables()) {
            const int col = Columna(encabezado);
            if (col > 0)
                g->Celdas(col, 1, col, filas)
                    .SetBackColor(I::kVerde)
                    .SetCellBorder(LadoBorde::Derecho | LadoBorde::Inferior, Qt::black, EstiloBorde::Solido)
                    .SetLock(false);
        }
        const int primera = Columna(QStringLiteral("Eliminado")), ultima = Columna(QStringLiteral("Ref Tráfico"));
        for (int f = 1; f <= filas; ++f) {
            for (const char* hora : {"Ida Hora Sale", "Vta Hora Llega"}) {
                const int col = Columna(QString::fromUtf8(hora));
                // Notes each loaded time as the first value to fall back on, before the user has
                // typed anything. Closed rows are noted too, as this comes before the test that
                // skips rows.
                m_horas.insert(I::Clave(col, f), g->GetText(col, f).trimmed());
            }
            if (!FilaCerrada(f) || primera < 1 || ultima < primera)
                continue;
            // The colour covers the visible part of the row and replaces the green given to its
            // editable cells.
            g->Celdas(primera, f, ultima, f)
                .SetBackColor(I::kCerrada)
                .SetCellBorder(LadoBorde::Derecho | LadoBorde::Inferior, Qt::black, EstiloBorde::Solido);
            // The lock runs over the full row and undoes the unlocking done by column above.
            g->Celdas(1, f, g->MaxCols(), f).SetLock(true);
        }
    }
    g->SetReDraw(true);
    m_cargando = false;
}

// Called after a cell changes. It puts times into one form and restores the last good one when the
// text isn't a time, so Grabar can send these cells without checking them.
void frmViajesEspecialesContratoServiciosEventos::CambioCelda(int col, int fila)
{
    namespace I = frmViajesEspecialesContratoServiciosEventosInterno;
    // Skips the program's own writes and the heading row, whose number is 0.
    if (m_cargando || fila < 1)
        return;
    if (col != Columna(QStringLiteral("Ida Hora Sale")) && col != Columna(QStringLiteral("Vta Hora Llega")))
        return;
    // A time cell takes only a time of one day, hours and minutes; anything
    // else gives the cell back its last time.
    const QString texto = grServicios->GetText(col, fila).trimmed();
    const QString hora = I::Hora(texto);
    // With 08:30 remembered, typing "9:15" stores and shows "09:15"; typing "99:99" after that
    // brings "09:15" back. Clearing the cell is accepted and remembered, so a bad entry after it
    // returns to blank.
    const QString valor = texto.isEmpty() ? QString() : hora.isEmpty() ? m_horas.value(I::Clave(col, fila)) : hora;
    m_horas.insert(I::Clave(col, fila), valor);
    // Writes only when the cell differs from the accepted text, which is compared untrimmed so
    // that stray blanks are removed as well.
    if (valor != grServicios->GetText(col, fila)) {
        // SetText can raise Change again; the flag makes that second call return at once.
        m_cargando = true;
        grServicios->SetText(col, fila, valor);
        m_cargando = false;
    }
}

// Sends one batch: the TmpDel call, a TmpIns call for each open row, and InsUpd at the end. The
// order has to stay, because the last call carries nothing but the user and depends on the row
// calls before it. Open rows go whether or not they were edited. Returns true only when the save
// was accepted, and silencioso leaves out just the success message.
bool frmViajesEspecialesContratoServiciosEventos::Grabar(bool silencioso)
{
    vaSpread* g = grServicios;
    ClsAplicacion& app = *Aplicacion();
    LoteLlamadas lote;
    lote << Llamada(QStringLiteral("Viajes_Especiales_Contrato_Servicios_Eventos_TmpDel"));
    // Reads a cell by its header, trimmed, so the batch doesn't depend on column positions.
    const auto celda = [this, g](const char* encabezado, int fila) {
        return g->GetText(Columna(QString::fromUtf8(encabezado)), fila).trimmed();
    };
    for (int f = 1; f <= g->MaxRows(); ++f) {
        if (FilaCerrada(f))
            continue;
        // A check box never touched can read as empty; it is sent as "0", the same as not ticked.
        const QString eliminado = celda("Eliminado", f);
        lote << Llamada(QStringLiteral("Viajes_Especiales_Contrato_Servicios_Eventos_TmpIns"))
                    .Texto(celda("ContratoId", f))
                    .Texto(celda("ContratoServicioEventoId", f))
                    .Texto(celda("ContratoServicioId", f))
                    .Texto(celda("Nro Orden", f))
                    .Texto(celda("Ida Hora Sale", f))
                    .Texto(celda("Vta Hora Llega", f))
                    .Texto(celda("Nro Coche", f))
                    .Texto(celda("Obs.", f))
                    .Texto(celda("Ref Tráfico", f))
                    .Texto(eliminado.isEmpty() ? QStringLiteral("0") : eliminado);
    }
    lote << Llamada(QStringLiteral("Viajes_Especiales_Contrato_Servicios_Eventos_InsUpd")).Texto(app.Usuario);
    // A refused save says why once; the edits stay on the grid so the user can mend them.
    if (!RespuestaGrabacion::Grabar(app, lote).Informar(QStringLiteral("No se pudieron guardar los eventos")))
        return false;
    if (!silencioso)
        FuncionesVarias::MostrarMensaje(QStringLiteral("Los Eventos se guardaron correctamente."), vb::vbInformation);
    // Consultar begins by asking whether edits may be dropped, so the edits just saved must stop
    // counting as changes before it is called.
    CambiosGuardados();
    Consultar();
    return true;
}

// This report shows stored data, so the edits have to be saved first. Declining the question or
// failing to save stops the printing; the save says nothing when it succeeds, as the report
// follows directly.
void frmViajesEspecialesContratoServiciosEventos::ImprimirCompleto()
{
    if (Plataforma::MsgBox(QStringLiteral("El formato Completo guardará los cambios antes de imprimir.")
                               + QLatin1Char('\n')
                               + QStringLiteral("                ¿ Desea continuar ?                         "),
                           vb::vbYesNo + vb::vbCritical, QStringLiteral("Atención"), this)
        != vb::vbYes)
        return;
    if (!Grabar(true))
        return;
    ImprimirInforme(false);
}

// Prepares and starts a report for the filters. The reduced format uses its own report file and
// one extra formula, and it doesn't save, so edits still on the grid won't appear in it.
void frmViajesEspecialesContratoServiciosEventos::ImprimirInforme(bool reducido)
{
    if (!FiltrosCompletos())
        return;
    // A report control given to the window is used first; if there is none, or the object is of
    // another type, the cast gives null and the program's own control takes its place.
    auto* reporte = qobject_cast<Plataforma::ControlReporte*>(ObjetoCrystal.data());
    if (!reporte)
        reporte = FuncionesVarias::ControlReportePrograma();
    if (!reporte)
        return;
    // Clears the control before it is filled, so settings from a report printed earlier don't mix
    // with these.
    NEEDED1::LimpiarReporte(reporte);
    reporte->ReportFileName = Plataforma::CarpetaPrograma()
                              + (reducido ? QStringLiteral("\\Viajes_Especiales_Contrato_Servicios_Eventos_Control_RPT.rpt")
                                          : QStringLiteral("\\Viajes_Especiales_Contrato_Servicios_Eventos_RPT.rpt"));
    FuncionesVarias::ReporteAsignarBaseDatos(reporte, true, QString());
    // The filters as they stand now, not the rows on screen.
    const QDate dia = fpFecha->Fecha();
    // The position in the array is what identifies each filter, so the indexes must follow the
    // order the report expects.
    reporte->StoredProcParam[0] = FuncionesVarias::ComboObtenerCodigo(cmbEmpresa);
    reporte->StoredProcParam[1] = FuncionesVarias::ComboObtenerCodigo(cmbCliente);
    reporte->StoredProcParam[2] = FuncionesVarias::ComboObtenerCodigo(cmbContratoTipo);
    reporte->StoredProcParam[3] = FiltrosContratos::DiaPrimero(dia, QStringLiteral("00:00"));
    reporte->StoredProcParam[4] = FiltrosContratos::DiaPrimero(dia, QStringLiteral("23:59"));
    reporte->StoredProcParam[5] = FiltrosContratos::TextoNumero(fpContratoNro);
    reporte->Formulas[0] = QStringLiteral("fUsuario = ") + FuncionesVarias::EntreComillas(Aplicacion()->Usuario);
    reporte->Formulas[1] = QStringLiteral("fFechaHoy= ")
                           + FuncionesVarias::EntreComillas(RelojSistema::Ahora().toString(QStringLiteral("dd/MM/yyyy HH:mm")));
    if (reducido)
        reporte->Formulas[2] = QStringLiteral("fFormatoControl= '1'");
    // A destination of file set beforehand is respected; any other is turned into the window.
    if (reporte->Destination != Plataforma::ControlReporte::crptToFile)
        reporte->Destination = Plataforma::ControlReporte::crptToWindow;
    reporte->WindowState = 2;
    // Comes last, after the file, database, filters and formulas have all been set.
    reporte->SetAction(1);
}

// The flag works against the name: true hides the column and false shows it. A header the grid
// lacks gives a column below 1 and is ignored.
void frmViajesEspecialesContratoServiciosEventos::MostrarColumna(bool ocultar, int col)
{
    if (col > 0)
        grServicios->SetColHidden(col, ocultar);
}

// Shows the columns of all six boxes, in two ways that depend on the state of the box.
void frmViajesEspecialesContratoServiciosEventos::MostrarTodas()
{
    for (QCheckBox* interruptor : Interruptores()) {
        if (interruptor->isChecked()) {
            interruptor->click();   // its handler shows its columns
            continue;
        }
        // An unticked box doesn't prove its columns are visible: the menu on the heading hides a
        // column without ticking anything. They are therefore shown directly.
        for (const QString& encabezado : ColumnasDe(interruptor))
            MostrarColumna(false, Columna(encabezado));
    }
}

// Opens the hide menu when the press falls on the heading of a column that some check box
// controls. Presses on data rows, on other headings or outside the cells open nothing.
void frmViajesEspecialesContratoServiciosEventos::PresionGrilla(const QPoint& punto)
{
    int col = 0, fila = 0;
    if (!grServicios->GetCellFromScreenCoord(&col, &fila, punto))
        return;
    // Kept in a member because popup() returns at once, and the menu's action runs later without
    // knowing which column was pressed.
    m_columnaRecordada = col;
    if (fila != 0 || col < 1)
        return;
    for (QCheckBox* interruptor : Interruptores())
        for (const QString& encabezado : ColumnasDe(interruptor))
            if (Columna(encabezado) == col) {
                mnuColumnas->popup(grServicios->mapToGlobal(punto));
                return;
            }
}

// Hides the one column pressed, not the whole group of its check box, and leaves the box as it
// was. The column is then forgotten, so the action can't hide it again without a new press.
void frmViajesEspecialesContratoServiciosEventos::OcultarColumnaRecordada()
{
    if (m_columnaRecordada > 0)
        MostrarColumna(true, m_columnaRecordada);
    m_columnaRecordada = 0;
}

ZOLM_VENTANA(frmViajesEspecialesContratoServiciosEventos)

#include "moc_frmViajesEspecialesContratoServiciosEventos.cpp"
