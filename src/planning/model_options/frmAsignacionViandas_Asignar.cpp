// The meal types dialog's editing: assigning the selected meal type with a
// delivery place to the selected section cells, removing assignments, the
// place of a row changed, and the items of a meal type.
#include "frmAsignacionViandas.h"

#include "frmAsignacionViandas_Consulta.h"
#include "frmLugaresDeEntrega.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"
#include "ui/ColorWindows.h"

namespace {
namespace frmAsignacionViandas_AsignarInterno {

// The stop code a section's origin or destination text begins with.
QString Parada(const vaSpread* g, int col, int fila) { return g->GetText(col, fila).left(3).trimmed(); }

} // namespace frmAsignacionViandas_AsignarInterno
} // namespace

// Trims before and after taking the code, so stray spaces do not make equal places look different.
// CargarAsignaciones keeps the result as the row's original place.
QString frmAsignacionViandas::CodigoLugar(const QString& lugar) { return CuadroCombo::CodigoDe(lugar.trimmed()).trimmed(); }

// The meal type is checked first, so at most one message appears, and the focus goes to the grid
// that lacks a selection. A block lying only in the fixed columns counts as none, because
// BloqueTramos narrows it to nothing.
bool frmAsignacionViandas::ValidarGrillasSeleccion()
{
    if (!grdViandas->HayFilaElegida()) {
        Plataforma::MsgBox(QStringLiteral("Debe seleccionar un Item de Vianda para ser asignado"), vb::vbInformation, windowTitle());
        grdViandas->setFocus();
        return false;
    }
    if (BloqueTramos().Vacio()) {
        Plataforma::MsgBox(QStringLiteral("Debe seleccionar uno o mas Tramos/Calidad para ser asignado"), vb::vbInformation,
                           windowTitle());
        grdTramos->setFocus();
        return false;
    }
    return true;
}

// The arguments must arrive trimmed, since only the grid's side is trimmed here. Hidden rows are
// searched too, so an assignment removed earlier is found and can be revived instead of added
// twice. Among duplicates the first row wins. 0 can stand for none because row 0 holds the
// headings.
int frmAsignacionViandas::ExisteAsignacion(const QString& origen, const QString& destino, const QString& calidad)
{
    vaSpread* g = grdRel;
    for (int fila = 1; fila <= g->MaxRows(); ++fila)
        if (g->GetText(ROrigen, fila).trimmed() == origen && g->GetText(RDestino, fila).trimmed() == destino
            && g->GetText(RCalidad, fila).trimmed() == calidad) {
            g->SetRow(fila);
            return fila;
        }
    return 0;
}

void frmAsignacionViandas::Asignar()
{
    namespace I = frmAsignacionViandas_AsignarInterno;
    MarcarCambio();
    if (!ValidarGrillasSeleccion())
        return;
    QString lugar;
    {
        // The dialog lives only inside this block, so the chosen place is copied out before it
        // goes. Accion starts at 0 and reads 1 when no place was chosen, which ends the command
        // with both grids untouched.
        frmLugaresDeEntrega lugares(this);
        lugares.Empresa = Empresa;
        lugares.Accion = 0;
        lugares.Cargar();
        lugares.CargarGrilla();
        Plataforma::MostrarModal(&lugares);
        if (lugares.Accion == 1) {
            Plataforma::MsgBox(QStringLiteral("No ha seleccionado un Lugar de Entrega, no se realizará la asignación"),
                               vb::vbInformation, windowTitle());
            return;
        }
        const int activa = lugares.grd->ActiveRow();
        // Code, space, description: the same shape as the entries of m_listaLugares, so
        // CodigoLugar can take the code from either.
        lugar = lugares.grd->GetText(lugares.m_lColCodigo, activa).trimmed() + QLatin1Char(' ')
                + lugares.grd->GetText(lugares.m_lColDescripcion, activa).trimmed();
    }
    const int tipo = grdViandas->ActiveRow();
    const QString id = grdViandas->GetText(VId, tipo).trimmed();
    const QString codigo = grdViandas->GetText(VCodigo, tipo).trimmed();
    const QString descripcion = grdViandas->GetText(VDescripcion, tipo).trimmed();
    const QColor color = ColorDeWindows(grdViandas->GetText(VColor, tipo));
    const Bloque b = BloqueTramos();
    vaSpread* r = grdRel;
    for (int fila = b.fila; fila <= b.fila2; ++fila)
        for (int col = b.col; col <= b.col2; ++col) {
            // The key is made of stop codes, the first three characters of the section's texts:
            // ABC Central gives ABC. The class from the column's heading completes it.
            const QString origen = I::Parada(grdTramos, TOrigen, fila);
            const QString destino = I::Parada(grdTramos, TDestino, fila);
            const QString orden = grdTramos->GetText(TOrden2, fila).trimmed();
            const QString calidad = grdTramos->GetText(col, 0).trimmed();
            int rel = ExisteAsignacion(origen, destino, calidad);
            if (rel == 0) {
                rel = r->MaxRows() + 1;
                r->SetMaxRows(rel);
                r->SetText(REntidad, rel, QString::number(m_porModelo ? ModeloId : ServicioID));
                r->SetText(ROrden, rel, orden);
                r->SetText(ROrigen, rel, origen);
                r->SetText(RDestino, rel, destino);
                r->SetText(RCalidad, rel, calidad);
                r->SetText(RMarca, rel, QStringLiteral("I"));
                r->Celdas(1, rel, RVianda, rel).SetLock(true);
                ConfigurarCeldaLugar(rel);
            } else {
                // The row may be one that QuitarAsignacion hid with D. Showing it again and
                // putting U in place of the mark turns the removal into a change.
                r->SetRowHidden(rel, false);
                r->SetText(RMarca, rel, QStringLiteral("U"));
            }
            r->SetText(RViandaId, rel, id);
            r->SetText(RVianda, rel, descripcion);
            r->SetText(RLugar, rel, lugar);
            // The sections are not queried again, so the cell is updated here to agree with its
            // row below.
            grdTramos->SetText(col, fila, codigo + QLatin1Char(' ') + descripcion);
            grdTramos->Celda(col, fila).SetBackColor(color).SetForeColor(color);
        }
    // The cells show their meal, not the selection over it.
    grdTramos->clearSelection();
}

void frmAsignacionViandas::QuitarAsignacion()
{
    namespace I = frmAsignacionViandas_AsignarInterno;
    MarcarCambio();
    vaSpread* r = grdRel;
    if (r->MaxRows() < 1 || r->SelBlockRow() <= 0 || r->SelBlockRow2() <= 0)
        return;
    const Bloque b = BloqueTramos();
    // An empty block runs neither loop to a cell, so nothing is cleared. A cell without an
    // assignment is still blanked, and the loop goes on to the next.
    for (int fila = b.fila; fila <= b.fila2; ++fila)
        for (int col = b.col; col <= b.col2; ++col) {
            grdTramos->SetText(col, fila, QString());
            grdTramos->Celda(col, fila).SetBackColor(QColor(255, 255, 255)).SetForeColor(QColor(255, 255, 255));
            const int rel = ExisteAsignacion(I::Parada(grdTramos, TOrigen, fila), I::Parada(grdTramos, TDestino, fila),
                                             grdTramos->GetText(col, 0).trimmed());
            if (rel == 0)
                continue;
            if (r->GetText(RMarca, rel) == QLatin1String("I")) {
                r->DeleteRows(rel, 1);
                continue;
            }
            // A stored row has to stay, hidden, so that the save can still send its removal.
            r->SetText(RMarca, rel, QStringLiteral("D"));
            r->SetRowHidden(rel, true);
            int visible = 0;
            // The search made the hidden row current, so the active cell moves to the nearest
            // visible row below, or failing that above. If row 3 was hidden and 4 is hidden too,
            // it goes to 5; with none visible below, to 2. With none at all it is not moved.
            for (int f = rel + 1; f <= r->MaxRows() && visible == 0; ++f)
                if (!r->RowHidden(f))
                    visible = f;
            for (int f = rel - 1; f >= 1 && visible == 0; --f)
                if (!r->RowHidden(f))
                    visible = f;
            if (visible > 0)
                r->SetActiveCell(RLugar, visible);
        }
    grdTramos->clearSelection();
}

void frmAsignacionViandas::VerItems(int col, int fila)
{
    if (col != VItems || fila < 1 || fila > grdViandas->MaxRows())
        return;
    frmAsignacionViandas_Consulta consulta(this);
    // Id and TipoVianda must be set before the dialog is shown, because its load reads both.
    consulta.Id = grdViandas->GetText(VId, fila).trimmed().toInt();
    consulta.TipoVianda = grdViandas->GetText(VCodigo, fila).trimmed() + QStringLiteral(" - ")
                          + grdViandas->GetText(VDescripcion, fila).trimmed();
    Plataforma::MostrarModal(&consulta);
}
