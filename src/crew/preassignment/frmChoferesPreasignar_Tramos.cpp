// The stage grid of the pre-assignment window: the stages of the service with
// the crew booked on each, a bar of colour per run of one person; the rows
// chosen are the stage range of the next booking, and the column chosen can
// switch the role.
#include "frmChoferesPreasignar.h"

#include <QLabel>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias.h"

namespace {
namespace frmChoferesPreasignar_TramosInterno {

// Grey marks the stop columns; the two bar colours alternate by the parity of the run number
// counted in FormatearTramos, and white stands for a stage with no person booked.
const QColor kGrisParadas(212, 212, 212);
const QColor kBarraPar(250, 150, 200);
const QColor kBarraImpar(200, 100, 150);
const QColor kBlanco(255, 255, 255);

// Looks for the heading in row 0, ignoring case and outer blanks. Columns count from 1, so 0 is
// free to mean "not found", and callers test for > 0 before using the result.
int Columna(const vaSpread* grilla, const char* encabezado)
{
    const QString buscado = QString::fromUtf8(encabezado);
    for (int col = 1; col <= grilla->MaxCols(); ++col)
        if (grilla->GetText(col, 0).trimmed().compare(buscado, Qt::CaseInsensitive) == 0)
            return col;
    return 0;
}

} // namespace frmChoferesPreasignar_TramosInterno
} // namespace

// Reads the chosen rows before the load, because the load refills the grid. With rows 3 to 8
// chosen and only 5 rows coming back, the selection becomes 3 to 5; with nothing chosen it covers
// all the rows.
void frmChoferesPreasignar::RecargarTramos()
{
    // The stages chosen stay chosen over the reload.
    const int primera = grdRecorrido->SelBlockRow();
    const int ultima = grdRecorrido->SelBlockRow2();
    Aplicacion()->CargarSQL2(grdRecorrido,
                             Llamada(QStringLiteral("Servicios_Tramos_Personal_Preasignar_Gri"))
                                 .Texto(EmpresaServicio)
                                 .Texto(CodigoServicio)
                                 .FechaHora(Salida()),
                             false, true, false);
    FormatearTramos();
    if (grdRecorrido->MaxRows() > 0 && ColumnaRolDesde > 0)
        grdRecorrido->SetSelection(ColumnaRolDesde, std::max(1, primera), ColumnaRolHasta,
                                   ultima <= 0 || ultima > grdRecorrido->MaxRows() ? grdRecorrido->MaxRows() : ultima);
}

// Locates the columns by heading again after each load and then paints. The other methods here
// work from the Col fields set in this one, so it has to run before them; a heading that is
// missing leaves its field at 0.
void frmChoferesPreasignar::FormatearTramos()
{
    using namespace frmChoferesPreasignar_TramosInterno;
    vaSpread* g = grdRecorrido;
    ColOrden = Columna(g, "Orden");
    ColOrigen = Columna(g, "Origen");
    ColDestino = Columna(g, "Destino");
    ColDescOrigen = Columna(g, "DescOrigen");
    ColDescDestino = Columna(g, "DescDestino");
    ColRol1 = Columna(g, "1");
    ColRol2 = Columna(g, "2");
    ColRolA = Columna(g, "A");
    ColDatos1 = Columna(g, "Datos Conductor 1");
    ColDatos2 = Columna(g, "Datos Conductor 2");
    ColDatosA = Columna(g, "Datos Auxiliar");
    g->SetReDraw(false);
    // The two description columns get no width but keep their text, which MostrarAyudaTramo reads
    // for the tooltip.
    const std::pair<int, double> anchos[] = {{ColOrigen, 6}, {ColDestino, 6}, {ColRol1, 3},  {ColRol2, 3},
                                             {ColRolA, 3},   {ColDatos1, 16}, {ColDatos2, 16}, {ColDatosA, 16},
                                             {ColDescOrigen, 0}, {ColDescDestino, 0}};
    for (const auto& [col, ancho] : anchos)
        if (col > 0)
            g->SetColWidth(col, ancho);
    const int filas = g->MaxRows();
    if (filas > 0 && ColOrigen > 0 && ColDestino >= ColOrigen)
        g->Celdas(ColOrigen, 1, ColDestino, filas).SetBackColor(kGrisParadas);
    // A bar per run of one person, the runs alternating; the person's data
    // written on the run's first row only (a blank stage does not end a run).
    for (int col : {ColRol1, ColRol2, ColRolA}) {
        if (col <= 0)
            continue;
        QString anterior;
        // The first person raises the counter to 2, an even run. Down a column, A, A, blank, A is
        // a single run 2, with the blank row in white; A, B, A gives runs 2, 3 and 4, since only
        // the previous person is remembered.
        int tramada = 1;
        for (int fila = 1; fila <= filas; ++fila) {
            const QString texto = g->GetText(col, fila).trimmed();
            QColor fondo = kBlanco;
            if (!texto.isEmpty()) {
                if (texto != anterior) {
                    anterior = texto;
                    ++tramada;
                } else if (col + 3 <= g->MaxCols()) {
                    // The data column is taken to stand three places to the right of its role
                    // column, so the order 1, 2, A and then the three data columns must hold in
                    // the answer. On the later rows of a run the text takes its own background
                    // colour: it is still in the cell but can't be seen.
                    const QColor datos = g->Efectivo(col + 3, fila).fondo;
                    g->Celda(col + 3, fila).SetForeColor(datos.isValid() ? datos : kBlanco);
                }
                fondo = tramada % 2 == 0 ? kBarraPar : kBarraImpar;
            }
            // Text and background share one colour, so the person's key vanishes into the bar.
            // ValidarConductorRepetido still reads it from the cell.
            g->Celda(col, fila).SetBackColor(fondo).SetForeColor(fondo);
        }
    }
    g->SetReDraw(true);
}

// Turns the assignment type into the columns of the selection: a pair spans columns 1 and 2, the
// other types take a single column. Rows out of range are widened to the whole service, so 0 and 0
// on 12 stages become 1 and 12.
void frmChoferesPreasignar::SeleccionarTramosRol()
{
    switch (TipoAsignacion) {
    case Conductor2:
        ColumnaRolDesde = ColumnaRolHasta = ColRol2;
        break;
    case Auxiliar:
        ColumnaRolDesde = ColumnaRolHasta = ColRolA;
        break;
    case Pareja:
        ColumnaRolDesde = ColRol1;
        ColumnaRolHasta = ColRol2;
        break;
    default:
        ColumnaRolDesde = ColumnaRolHasta = ColRol1;
        break;
    }
    if (FilaDesde <= 0)
        FilaDesde = 1;
    if (FilaHasta <= 0 || FilaHasta > grdRecorrido->MaxRows())
        FilaHasta = grdRecorrido->MaxRows();
    if (grdRecorrido->MaxRows() > 0 && ColumnaRolDesde > 0)
        grdRecorrido->SetSelection(ColumnaRolDesde, FilaDesde, ColumnaRolHasta, FilaHasta);
}

// Takes the block just dragged, in either direction, and either switches the role or pulls the
// selection back to the columns of the current role.
void frmChoferesPreasignar::TramosSoltados(int col, int fila, int col2, int fila2)
{
    if (col > col2)
        std::swap(col, col2);
    if (fila > fila2)
        std::swap(fila, fila2);
    grdRecorrido->SetReDraw(false);
    // The block must match the role's columns exactly, first and last. The test a > 0 keeps a
    // column that was not found from matching a drag that starts at column 0.
    const auto exacto = [&](int a, int b) { return a > 0 && col == a && col2 == b; };
    // -1 means no change of role. The chain offers a role only if it is not the current one and,
    // except for Conductor1, only while its button is enabled.
    int rol = -1;
    if (TipoAsignacion != Pareja && cmdTipoAsigPar->isEnabled() &&
        (exacto(ColRol1, ColRol2) || exacto(ColDatos1, ColDatos2)))
        rol = Pareja;
    else if (TipoAsignacion != Conductor1 && (exacto(ColRol1, ColRol1) || exacto(ColDatos1, ColDatos1)))
        rol = Conductor1;
    else if (TipoAsignacion != Conductor2 && cmdTipoAsigC2->isEnabled() &&
             (exacto(ColRol2, ColRol2) || exacto(ColDatos2, ColDatos2)))
        rol = Conductor2;
    else if (TipoAsignacion != Auxiliar && cmdTipoAsigAza->isEnabled() &&
             (exacto(ColRolA, ColRolA) || exacto(ColDatosA, ColDatosA)))
        rol = Auxiliar;
    if (rol >= 0) {
        // The rows are stored ahead of the role change, in the fields SeleccionarTramosRol selects
        // from. That method also corrects a row of 0, left by a drag over the headings.
        FilaDesde = fila;
        FilaHasta = fila2;
        CambiarTipoAsignacion(rol);
    } else if (ColumnaRolDesde > 0) {
        grdRecorrido->SetSelection(ColumnaRolDesde, fila <= 0 ? 1 : fila, ColumnaRolHasta,
                                   fila2 <= 0 ? grdRecorrido->MaxRows() : fila2);
    }
    grdRecorrido->SetReDraw(true);
}

void frmChoferesPreasignar::MostrarAyudaTramo(int col, int fila)
{
    // The text stays empty outside the two stop columns and the data rows, which removes the
    // tooltip of the cell visited before.
    QString texto;
    if (fila >= 1 && fila <= grdRecorrido->MaxRows()) {
        if (col == ColOrigen && ColDescOrigen > 0)
            texto = grdRecorrido->GetText(ColDescOrigen, fila).trimmed();
        else if (col == ColDestino && ColDescDestino > 0)
            texto = grdRecorrido->GetText(ColDescDestino, fila).trimmed();
    }
    grdRecorrido->setToolTip(texto);
}

// Turns the selected rows into the stage numbers OrdenDesde and OrdenHasta, which change only when
// the check passes. No selection means the whole service; an empty grid gives last row 0 against
// first row 1 and is refused.
bool frmChoferesPreasignar::ValidarTramos()
{
    const int filas = grdRecorrido->MaxRows();
    int primera = grdRecorrido->SelBlockRow();
    int ultima = grdRecorrido->SelBlockRow2();
    if (primera <= 0)
        primera = 1;
    if (ultima <= 0 || ultima > filas)
        ultima = filas;
    if (ultima < primera || ColOrden <= 0) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No seleccionó un tramo válido"));
        return false;
    }
    OrdenDesde = grdRecorrido->GetText(ColOrden, primera).trimmed().toInt();
    OrdenHasta = grdRecorrido->GetText(ColOrden, ultima).trimmed().toInt();
    return true;
}

// columnaRol names the column to search, the one where the person must not appear already. A value
// other than "1" or "2", or an empty key, passes without a search. Every stage is looked at, not
// only the chosen ones.
bool frmChoferesPreasignar::ValidarConductorRepetido(const QString& empresa, const QString& legajo,
                                                     const QString& columnaRol, const QString& nombre)
{
    const int col = columnaRol == QLatin1String("1") ? ColRol1 : columnaRol == QLatin1String("2") ? ColRol2 : 0;
    // The key is built the way the cells are compared: company "ABC Norte" with legajo "1234"
    // gives "ABC1234".
    const QString clave = (empresa.left(3) + legajo).trimmed();
    if (col <= 0 || clave.isEmpty())
        return true;
    for (int fila = 1; fila <= grdRecorrido->MaxRows(); ++fila) {
        const QString celda = grdRecorrido->GetText(col, fila).trimmed();
        if (!celda.isEmpty() && celda.compare(clave, Qt::CaseInsensitive) == 0) {
            FuncionesVarias::MostrarMensaje(QStringLiteral("El conductor '") + nombre.trimmed() +
                                            QStringLiteral("' no puede estar como conductor 1 y 2 en el mismo servicio"));
            return false;
        }
    }
    return true;
}
