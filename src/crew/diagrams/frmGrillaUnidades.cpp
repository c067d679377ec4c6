/*
 * Draws the services of each bus as coloured bars on a time grid and lets the user pick a bar to
 * see its detail and assign a bus or crew. A search checks the dates, takes the range and prepares
 * the grid, then turns each query row into a bar on the first row of that bus with room, or on a
 * new one. The text painted into a bar is also its key: selecting a cell loads the detail from it,
 * and hovering cuts the help text out of it. Bar colour carries state too, because selection reads
 * it back.
 */
#include "frmGrillaUnidades.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "GrillaDiagrama.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/Mensajes.h"
#include "platform/fpDateTime.h"
#include "platform/vaSpread.h"
#include "ui/Formulario.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmGrillaUnidadesInterno {

// The label columns come first, so time cells start at column kRotulos + 1, which is 5.
constexpr int kRotulos = 4;
constexpr int kInterno = 1, kCalidad = 2, kAsientos = 3, kChasis = 4;

} // namespace frmGrillaUnidadesInterno
} // namespace

// The two bar colours look the same on screen but must stay different: 65280 is pure green and
// 65281 adds one unit of red. Seleccion compares a cell's background with the second to recognise
// an out-of-line service.
frmGrillaUnidades::frmGrillaUnidades(QWidget* padre)
    : DiagramaAsignacion(padre, QStringLiteral("Diagrama Unidades"),
                         {.Grilla = "grdUnidades",
                          .Rotulos = frmGrillaUnidadesInterno::kRotulos,
                          .FormLlamador = 3,
                          .CodigoCalidad = "lblCodCalidad",
                          .MensajesPorCampo = true,
                          .PreguntaUnidad = "El servicio ya tiene asignado una unidad.  ¿Desea cambiarla?",
                          .IconoPregunta = vb::vbCritical}),
      ColorBarra(ColorDeWindows(65280)), ColorBarraFueraDeLinea(ColorDeWindows(65281))
{
    // Wide enough for twenty letters M, matching the twenty characters AyudaDeCelda shows at most.
    lblAyudaPersonal = Control<QLabel>("lblAyudaPersonal");
    lblAyudaPersonal->setMinimumWidth(lblAyudaPersonal->fontMetrics().horizontalAdvance(QStringLiteral("M")) * 20 + 8);
    lblEmpresaChasis->setParent(fraParametros);
    lblEmpresaChasis->hide();

    namespace F = Formulario;
    PonerDatos(F::Campos({{"Servicio", lblServicio, lblEmpresaServicio},
                          {"Fecha Salida", F::Control(lblFecha).Ocupa(2)},
                          {"Calidad", F::Control(lblCalidad).Ocupa(2)},
                          {"Chasis", F::Control(lblChasis).Ocupa(2)},
                          {cmdAsignarInterno, F::Control(lblInterno).Ocupa(2)}})
                   .Espaciado(4, 2),
               {cmdAsignarPersonal, cmdImprimir});
    PonerDiagrama(lblAyudaPersonal);

    connect(cmdImprimir, &QPushButton::clicked, this, &frmGrillaUnidades::Imprimir);
    connect(Grilla, &GrillaDiagrama::CambioCelda, this, &frmGrillaUnidades::Seleccion);
    Grilla->SetColumnaClave(frmGrillaUnidadesInterno::kChasis);
    Grilla->SetTitulos({QStringLiteral("Interno")});
    LimpiarPanel();
}

frmGrillaUnidades::~frmGrillaUnidades() = default;

bool frmGrillaUnidades::Form_Load()
{
    IniciarDiagrama();
    return true;
}

void frmGrillaUnidades::Buscar()
{
    Cargar();
    // With invalid dates the search ends here, before the range is taken or the grid is prepared.
    if (!ValidarFechas())
        return;
    TomarRango();
    // Redraw stays off while the grid is rebuilt; Llenar(true) turns it on again at the end.
    Grilla->SetReDraw(false);
    PrepararGrilla();
    Llenar(true);
}

// Returns with redraw still off, so the caller has to turn it back on.
void frmGrillaUnidades::LlenarDeNuevo() { Llenar(false); }

// ---- filling

void frmGrillaUnidades::Llenar(bool redibujar)
{
    namespace I = frmGrillaUnidadesInterno;
    ClsAplicacion& app = *Aplicacion();
    const Llamada llamada =
        LlamadaRango(QStringLiteral("Unidades_Diagrama_Grilla2"));
    const bool hay = app.ConsultarSQL(llamada);
    CursorEspera espera;
    Grilla->SetReDraw(false);
    if (hay) {
        const Resultado datos(app);
        const int cInterno = datos.Columna("Interno"), cChasis = datos.Columna("Chasis"), cCadena = datos.Columna("Cadena"),
                  cAsientos = datos.Columna("CantAsientos"), cCalidad = datos.Columna("Calidad"), cCol1 = datos.Columna("Col1"),
                  cCol2 = datos.Columna("Col2"), cFuera = datos.Columna("ServicioFuera");
        for (int r = 1; r <= datos.Filas(); ++r) {
            // A row is left out unless both column values parse as numbers; Col2 is not even read
            // when Col1 fails.
            const std::optional<int> c1 = Numero(datos.Vista(cCol1, r));
            const std::optional<int> c2 = c1 ? Numero(datos.Vista(cCol2, r)) : std::nullopt;
            if (!c1 || !c2)
                continue;
            AgregarRegistro(datos.Texto(cInterno, r), datos.Vista(cChasis, r).trimmed().toString(), datos.Texto(cCadena, r),
                            datos.Texto(cAsientos, r), datos.Texto(cCalidad, r), *c1, *c2,
                            datos.Vista(cFuera, r).trimmed() == QLatin1String("1"));
        }
    }
    // Runs even when the query gave nothing, as does the redraw below it.
    InformarDudosos();
    if (redibujar)
        Grilla->SetReDraw(true);
}

void frmGrillaUnidades::Rotular(int fila, const QString& interno, const QString& chasis, const QString& asientos,
                                const QString& calidad)
{
    namespace I = frmGrillaUnidadesInterno;
    // Takes the height last kept by Zoomeado, so rows added later match the zoom.
    Grilla->SetAltoFila(fila, AltoFila);
    Grilla->SetTexto(I::kChasis, fila, chasis);
    Grilla->SetTexto(I::kAsientos, fila, asientos);
    Grilla->SetTexto(I::kCalidad, fila, calidad);
    Grilla->SetTexto(I::kInterno, fila, interno);
}

void frmGrillaUnidades::AgregarRegistro(const QString& interno, const QString& chasis, const QString& cadena,
                                        const QString& asientos, const QString& calidad, int col1, int col2, bool fuera)
{
    // Only a pair of negatives is dropped here; a single negative goes on to CeldasDeBarra.
    if (col1 < 0 && col2 < 0)
        return;
    // A bus without a bar: an empty row and its own.
    const auto nuevoBloque = [&] {
        // With 6 rows the grid grows to 8: row 7 stays blank as a separator and row 8 gets the
        // labels.
        Grilla->SetMaxRows(Grilla->MaxRows() + 2);
        Grilla->SetAltoFila(Grilla->MaxRows() - 1, AltoFila);
        Rotular(Grilla->MaxRows(), interno, chasis, asientos, calidad);
        return Grilla->MaxRows();
    };
    // 999 in both columns marks a bus with no service to draw, so it gets labels and no bar.
    if (col1 == 999 && col2 == 999) {
        nuevoBloque();
        return;
    }
    int s, e;
    // The offset of 3 skips the labels: a Col1 of 2 asks for column 5, the first time cell. When
    // CeldasDeBarra refuses the pair, the record adds nothing.
    if (!CeldasDeBarra(col1 + 3, col2 + 3, &s, &e))
        return;
    // One free hour before the bar and the whole bar: a bar never covers
    // another, and a bus's rows stay together.
    const int antes = std::max(frmGrillaUnidadesInterno::kRotulos + 1, s - 1);
    // For a bar in cells 8 to 10 the search covers 7 to 10; for one starting at 5 it begins at 5,
    // since column 4 is a label. Zero means no row of this bus has room.
    int fila = FilaConLugar(chasis, antes, e);
    if (fila == 0)
        fila = nuevoBloque();
    Rotular(fila, interno, chasis, asientos, calidad);
    const QColor color = fuera ? ColorBarraFueraDeLinea : ColorBarra;
    Grilla->PintarBloque(fila, s, e, color, color, cadena);
}

// ---- selection and detail

void frmGrillaUnidades::Seleccion(int col, int fila)
{
    // Clicking a label leaves the current selection and panel as they are.
    if (col < frmGrillaUnidadesInterno::kRotulos + 1)
        return;
    lblFueraDeLinea->setText(Grilla->Fondo(col, fila) == ColorBarraFueraDeLinea ? QStringLiteral("1") : QStringLiteral("0"));
    const QString clave = Grilla->Texto(col, fila);
    lblInfo->setText(clave);
    if (!clave.trimmed().isEmpty()) {
        // Every cell of a bar holds the same key, so moving along it does not query again.
        if (clave != ClaveCargada) {
            CargarDetalle(clave);
            ClaveCargada = clave;
        }
        cmdAsignarInterno->setEnabled(true);
        cmdAsignarPersonal->setEnabled(true);
        return;
    }
    // An empty cell clears the detail and forgets the key, so returning to the same bar loads it
    // afresh.
    LimpiarPanel();
    ClaveCargada.clear();
    grdCaminos->SetMaxRows(0);
    grdRecorrido->SetMaxRows(0);
    cmdAsignarInterno->setEnabled(false);
    cmdAsignarPersonal->setEnabled(false);
}

Llamada frmGrillaUnidades::LlamadaDetalle(const QString& clave) const
{
    return Llamada(QStringLiteral("Unidades_Diagrama_Consulta2")).Texto(clave).Texto(EmpresaDeLlamadas(clave));
}

QList<QLabel*> frmGrillaUnidades::EtiquetasDelPanel() const
{
    return DiagramaAsignacion::EtiquetasDelPanel() << lblEmpresaServicio << lblChasis;
}

QString frmGrillaUnidades::EmpresaServicioDialogo() const { return lblEmpresaServicio->text(); }

QString frmGrillaUnidades::EmpresaDistribucionAnterior() const { return EmpresaDeLlamadas(); }

// Reloads whether bus or crew changed, because a new bus can move the bar to another bus's rows.
void frmGrillaUnidades::DespuesDeAsignar(bool) { Recargar(true); }

// ---- hover, zoom and print

void frmGrillaUnidades::AyudaDeCelda(int col, int fila)
{
    if (fila < 1 || fila > Grilla->MaxRows() || col < frmGrillaUnidadesInterno::kRotulos + 1)
        return;
    // Shows characters 24 to 43 of the key. A shorter key gives what is left, and an empty cell
    // blanks the label.
    lblAyudaPersonal->setText(Grilla->Texto(col, fila).mid(23, 20));
}

void frmGrillaUnidades::Zoomeado(bool horizontal)
{
    // Keeps the zoomed size, read from the last column or row, for later fills. With no rows there
    // is no height to read, so the old one stays.
    if (horizontal)
        AnchoColumna = Grilla->AnchoColumna(Grilla->MaxCols());
    else if (Grilla->MaxRows() > 0)
        AltoFila = Grilla->AltoFila(Grilla->MaxRows());
}

void frmGrillaUnidades::Imprimir()
{
    namespace I = frmGrillaUnidadesInterno;
    DiagramaAsignacion::Imprimir(QStringLiteral("UnidadesDiagramaReporte.rpt"),
                                 {EmpresaDelReporte().left(3), FechaDiaPrimero(FechaDesde), FechaDiaPrimero(FechaHasta)});
}

ZOLM_VENTANA(frmGrillaUnidades)

#include "moc_frmGrillaUnidades.cpp"
