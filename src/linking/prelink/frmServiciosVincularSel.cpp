/*
 * Searches the services that depart within a range and returns the chosen row as text. Form_Load
 * fills the range from the first service's date and calls Buscar directly, while the button
 * reaches it through the checks of cmdBuscar_Click. Buscar fills the upper grid and CargarCaminos
 * the lower one, with m_filaCaminos remembering which row the lower grid belongs to. The inputs
 * must be set before the form loads, because the first search already uses them. The results are
 * written in cmdAceptar_Click, after the server's check.
 */
#include "frmServiciosVincularSel.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "FechasVinculo.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/fpDateTime.h"
#include "platform/vaSpread.h"
#include "ui/CursorEspera.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/GrillaCandidatos.h"
#include "ui/RegistroVentanas.h"

// Creates the controls before the layout, which receives their pointers and so needs them to
// exist.
frmServiciosVincularSel::frmServiciosVincularSel(QWidget* padre)
    : SeleccionVinculo(padre, QStringLiteral("Seleccionar Servicio"))
{
    fpFechaDesde = Control<fpDateTime>("fpFechaDesde");
    fpHoraDesde = Control<fpDateTime>("fpHoraDesde");
    fpFechaHasta = Control<fpDateTime>("fpFechaHasta");
    fpHoraHasta = Control<fpDateTime>("fpHoraHasta");
    for (fpDateTime* hora : {fpHoraDesde, fpHoraHasta})
        hora->SetFormato(QStringLiteral("HH:mm"));
    cmdIgual = Control<QPushButton>("cmdIgual", QStringLiteral("="));
    cmdIgual->setToolTip(QStringLiteral("Iguala fecha desde y fecha hasta"));
    cmdBuscar = Control<QPushButton>("cmdBuscar", QStringLiteral("&Buscar"));
    lblCodigoServicio1 = Control<QLabel>("lblCodigoServicio1");
    lblFecha1 = Control<QLabel>("lblFecha1");
    lblPlanoMicro = Control<QLabel>("lblPlanoMicro");
    lblNroOrdenServicio1 = Control<QLabel>("lblNroOrdenServicio1");
    for (QLabel* l : {lblCodigoServicio1, lblFecha1, lblPlanoMicro, lblNroOrdenServicio1})
        l->setFrameShape(QFrame::StyledPanel);
    // Moving between columns of one row does not repeat the query: the lower grid is reloaded when
    // the row differs from the one it shows.
    grdServicios = CrearGrillas("grdServicios", [this](int fila) {
        if (fila != m_filaCaminos)
            CargarCaminos(fila);
    });
    CrearBotones();

    namespace F = Formulario;
    F::Poner(this, F::Columna({
                       F::Fila({"&Desde", fpFechaDesde, fpHoraDesde, F::Espacio(12), "&Hasta", fpFechaHasta, fpHoraHasta, cmdIgual,
                                F::Espacio(12), cmdBuscar, F::Estirar()}),
                       F::Fila({"Servicio 1:", lblCodigoServicio1, lblFecha1, F::Espacio(12), "Plano Micro:", lblPlanoMicro,
                                F::Espacio(12), "Nro. Orden", lblNroOrdenServicio1, F::Estirar()}),
                       F::Control(grdServicios).Estira(3),
                       F::Fila({"Búsqueda:", F::Control(lblBusqueda).Estira(1)}),
                       F::Control(grdCaminos).Estira(2),
                       F::Botones({}, {cmdAceptar, cmdCancelar}),
                   }));

    // Copies the date and leaves both hours alone, so with 00:00 and 23:59 the range becomes that
    // whole day.
    connect(cmdIgual, &QPushButton::clicked, this, [this] { fpFechaHasta->SetFecha(fpFechaDesde->Fecha()); });
    connect(cmdBuscar, &QPushButton::clicked, this, &frmServiciosVincularSel::cmdBuscar_Click);
    NoSonCambios({this});
}

frmServiciosVincularSel::~frmServiciosVincularSel() = default;

// m_fechaDestino must be read before Buscar, which sends it to the server and does not parse
// FechaDestino again.
bool frmServiciosVincularSel::Form_Load()
{
    VaciarGrillas();
    FuncionesVarias::ConfigurarFecha(fpFechaDesde);
    FuncionesVarias::ConfigurarFecha(fpFechaHasta);
    m_fechaDestino = FechasVinculo::Leer(FechaDestino, true);
    // The range takes the day alone: a first service that leaves at 22:30 still gives a search
    // from 00:00 to 23:59 of its day.
    fpFechaDesde->SetFecha(m_fechaDestino.date());
    fpHoraDesde->SetValue(QStringLiteral("00:00"));
    fpFechaHasta->SetFecha(fpFechaDesde->Fecha());
    fpHoraHasta->SetValue(QStringLiteral("23:59"));
    lblCodigoServicio1->setText(ServicioDestino);
    lblFecha1->setText(FechasVinculo::DiaPrimero(m_fechaDestino));
    lblPlanoMicro->setText(ServicioDistribucionCodigo.trimmed());
    lblNroOrdenServicio1->setText(ServicioNroOrden1);
    Buscar();
    return true;
}

// Cells are found by column name, so the names used in this class must match the columns that the
// search procedure returns.
QString frmServiciosVincularSel::Celda(const QString& columna, int fila) const { return m_candidatos->Celda(columna, fila); }

// Each failed check puts the focus on the date to correct and leaves the grids as they were.
void frmServiciosVincularSel::cmdBuscar_Click()
{
    if (fpFechaDesde->Vacio()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe ingresar una fecha válida"));
        fpFechaDesde->setFocus();
        return;
    }
    if (fpFechaHasta->Vacio()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe ingresar una fecha válida"));
        fpFechaHasta->setFocus();
        return;
    }
    // Hours count in the comparison: on one day, 18:00 to 06:00 is refused, while two equal
    // moments are accepted.
    if (QDateTime(fpFechaDesde->Fecha(), fpHoraDesde->Hora()) > QDateTime(fpFechaHasta->Fecha(), fpHoraHasta->Hora())) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("La fecha desde debe ser anterior o igual a la fecha hasta"));
        fpFechaDesde->setFocus();
        return;
    }
    Buscar();
}

// Expects both dates to be filled in and in order; its callers see to that.
void frmServiciosVincularSel::Buscar()
{
    CursorEspera espera;
    const QDateTime desde(fpFechaDesde->Fecha(), fpHoraDesde->Hora());
    const QDateTime hasta(fpFechaHasta->Fecha(), fpHoraHasta->Hora());
    Aplicacion()->CargarSQL2(grdServicios,
                             Llamada(QStringLiteral("Servicios_Vincular_SelServicio2"))
                                 .Texto(EmpresaDestino)
                                 .Texto(ServicioDestino)
                                 .FechaHora(m_fechaDestino)
                                 .FechaHora(desde)
                                 .FechaHora(hasta),
                             false, true, false);
    const int filas = grdServicios->MaxRows();
    // The range is given as first column, first row, last column, last row. The minimum keeps it
    // inside a grid of one column, and an empty grid is skipped because it has no row 1.
    if (filas > 0)
        grdServicios->Celdas(1, 1, std::min(2, grdServicios->MaxCols()), filas).SetBackColor(palette().color(QPalette::Light));
    m_candidatos->Formatear(ServicioDistribucionEmpresa, ServicioDistribucionCodigo);
    // Row numbers now stand for other services. Without the reset, landing on the same row number
    // as before would look like no change and skip the load of its journey.
    m_filaCaminos = 0;
    grdCaminos->SetMaxRows(0);
    // Loads the first row's journey here instead of waiting for the cursor to move; with no rows
    // the lower grid stays empty.
    if (filas > 0)
        CargarCaminos(1);
}

// The row is noted before the query, so the grid's callback for that same row does not ask for it
// again. Camino is cut to its first three characters: "ABC 12" is sent as "ABC".
void frmServiciosVincularSel::CargarCaminos(int fila)
{
    CursorEspera espera;
    m_filaCaminos = fila;
    Aplicacion()->CargarSQL(grdCaminos,
                            Llamada(QStringLiteral("ca_Gri_Hor"))
                                .Texto(EmpresaDestino)
                                .Texto(Celda(QStringLiteral("Camino"), fila).left(3))
                                .Texto(Celda(QStringLiteral("Hora"), fila)),
                            false, true);
}

void frmServiciosVincularSel::cmdAceptar_Click()
{
    // Row 0 means that there is no row to accept; the dialog stays open.
    const int fila = m_candidatos->Elegida();
    if (fila == 0)
        return;
    const QDateTime fechaFila = FechasVinculo::Leer(Celda(QStringLiteral("FechaServicio"), fila));
    // The check comes before any result is written, so after a refusal the user can pick another
    // row and the results still hold their earlier values. Company and code are trimmed for this
    // call.
    if (!GrillaCandidatos::Verificar(Llamada(QStringLiteral("Servicios_Vincular_Verifica_Recorrido"))
                                         .Texto(EmpresaDestino)
                                         .Texto(ServicioDestino)
                                         .Texto(FechasVinculo::DiaPrimero(m_fechaDestino))
                                         .Texto(Celda(QStringLiteral("Empresa"), fila).trimmed())
                                         .Texto(Celda(QStringLiteral("Codigo"), fila).trimmed())
                                         .Texto(FechasVinculo::DiaPrimero(fechaFila))))
        return;
    // The results keep the cells' text as it stands in the grid, untrimmed, and the date is the
    // cell's own text, not the value parsed above.
    m_empresa = Celda(QStringLiteral("Empresa"), fila);
    m_codigo = Celda(QStringLiteral("Codigo"), fila);
    m_fecha = Celda(QStringLiteral("FechaServicio"), fila);
    ServicioCalidad = Celda(QStringLiteral("Cal"), fila);
    m_nroOrden = Celda(QStringLiteral("Nro. Orden"), fila);
    // Marked before closing, so the success is already set when the window goes away.
    m_exito = true;
    close();
}

ZOLM_VENTANA(frmServiciosVincularSel)

#include "moc_frmServiciosVincularSel.cpp"
