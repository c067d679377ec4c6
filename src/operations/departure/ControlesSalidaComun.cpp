/*
 * Lays out, fits and locks the departure grids, and turns a design procedure's answer into plain
 * values. Formatear empties a grid and sets its columns, so it comes before the filling, while
 * AjustarColumnas and Bloquear work on what the grid holds and come after it. LeerDisenio returns
 * bare texts by position, which Encendido and LeerFechaHora then read as a switch or a moment.
 */
#include "ControlesSalidaComun.h"

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "ui/ColorWindows.h"
#include "ui/clsGrilla.h"

namespace {
namespace ControlesSalidaComunInterno {

// The cell's own padding, in characters, beside its widest text.
constexpr double kMargen = 1.5;

} // namespace ControlesSalidaComunInterno
} // namespace

namespace ControlesSalidaComun {

QColor Color(qint64 colorWindows) { return ColorDeWindows(colorWindows); }

void Formatear(vaSpread* grilla, const QList<Columna>& columnas)
{
    grilla->SetReDraw(false);
    grilla->SetMaxRows(0);
    grilla->SetMaxCols(int(columnas.size()));
    for (int i = 0; i < columnas.size(); ++i) {
        const int col = i + 1;
        const Columna& c = columnas.at(i);
        grilla->SetColHidden(col, c.ancho == 0);
        if (c.ancho > 0)
            grilla->SetColWidth(col, c.ancho);
        // Row -1 addresses the whole column: the grid has no rows at this point, so the alignment
        // has to sit on the column itself.
        grilla->Celdas(col, -1, col, -1).SetTypeHAlign(c.alineacion);
        grilla->SetText(col, 0, QString::fromUtf8(c.titulo));
    }
    grilla->SetReDraw(true);
}

void AjustarColumnas(vaSpread* grilla)
{
    for (int col = 1; col <= grilla->MaxCols(); ++col)
        if (!grilla->ColHidden(col))
            grilla->SetColWidth(col, grilla->MaxTextColWidth(col) + ControlesSalidaComunInterno::kMargen);
}

void Bloquear(vaSpread* grilla)
{
    // An empty grid would give the range 1 to 0, so it is skipped.
    if (grilla->MaxRows() > 0 && grilla->MaxCols() > 0)
        grilla->Celdas(1, 1, grilla->MaxCols(), grilla->MaxRows()).SetLock(true);
}

QStringList LeerDisenio(ClsAplicacion& app, QWidget* ventana, const QString& procedimiento, const QStringList& columnas)
{
    app.CargarControlesMR(ventana, Llamada(procedimiento).Texto(app.Empresa).Texto(app.Legajo).Texto(app.Agencia), false);
    QStringList valores;
    for (int i = 0; i < columnas.size(); ++i) {
        if (!app.HayMasResultados(false))
            return valores;
        // The flag is true only on the read of the last name: with eight names, at i = 7.
        const bool ultima = i + 1 == columnas.size();
        if (!app.ConsultarSQLMR(ultima, Sentencia::Pendiente(), false))
            return valores;
        valores << app.Campo(columnas.at(i));
    }
    return valores;
}

// Text that is not a number converts to 0 and so counts as off; "1" is on, "0", "-1" and "" are
// off.
bool Encendido(const QString& valor) { return valor.trimmed().toDouble() > 0; }

QDateTime LeerFechaHora(const QString& texto)
{
    const QString t = texto.trimmed();
    // The whole text must match a format, and the first match wins. A date alone is tried last and
    // gives midnight.
    for (const char* formato : {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "d/M/yyyy H:mm", "yyyy-MM-dd HH:mm:ss.zzz",
                                "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm", "dd/MM/yyyy"}) {
        const QDateTime valor = QDateTime::fromString(t, QString::fromLatin1(formato));
        if (valor.isValid())
            return valor;
    }
    return {};
}

} // namespace ControlesSalidaComun
